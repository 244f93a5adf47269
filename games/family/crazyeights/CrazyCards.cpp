/*
 * Turns mouse events and table state into card movement and pictures. Cards and stock first ask
 * the running CrazyGame whether a person may act, then hand the play or the draw back to it. The
 * deck owns the 52 card objects and maps a card code to one of them, while both piles read their
 * counts from the game's table, so no second count has to be kept in step.
 */
#include "games/family/crazyeights/CrazyCards.h"

#include <ctime>

#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivScript.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "shell/cards/CardLook.h"

using namespace crazy;

// --- CrazyCard ---

void CrazyCard::ShowSide(bool face) {
  SetCel(0);
  if (face) {
    ShowFace();
  } else {
    SetBackView(CurrentCardBack());
    ShowBack();
  }
}

// Both paths wake the caller: the jump by setting its ticks to 0, the flight through the kivMoveTo
// that receives it. A caller that stops its own ticks and waits relies on this.
void CrazyCard::FlyTo(int32_t x, int32_t y, int32_t ticks, kivScript* caller) {
  if (ticks <= 0) {
    SetMotion(nullptr);
    SetPosition(x, y);
    if (caller) caller->SetTicks(0);
    return;
  }
  moveTicks = ticks;
  SetMotion(new kivMoveTo(caller, x, y));
}

int32_t CrazyCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  CrazyGame* game = TheCrazyGame();
  if (!IsShown() || !game) return 0;
  if (!game->PersonMayPlay(this)) {
    if (dragging) {
      // Input ended under the drag: back to its place.
      dragging = 0;
      SetPriority(savedPriority);
      SetPosition(homeX, homeY);
    }
    // A press on a card that can't be played now is still claimed, so it isn't passed on as
    // unhandled.
    if (event.type == kivEvent::kMouseDown && HitTestEvent(event)) event.claimed = 1;
    return event.claimed;
  }
  if (event.type == kivEvent::kMouseDown && (event.modifiers & kivEvent::kRightButton) && HitTestEvent(event)) {
    event.claimed = 1;
    // The right press goes to PersonPlays without a legality test here, unlike the drag below,
    // which asks IsLegal first.
    game->PersonPlays(this);
    return 1;
  }
  if (PavixCard::HandleEvent(event) != 1 || event.type != kivEvent::kMouseUp) return event.claimed;
  // Let go: played when the whole card lies in the table's centre.
  const plat::Rect r = GetDrawnRect();
  // The whole drawn rectangle must lie inside the area; a card with one edge outside goes home.
  const bool inCentre = r.left >= CrazyGame::kPlayAreaLeft && r.right <= CrazyGame::kPlayAreaRight &&
                        r.top >= CrazyGame::kPlayAreaTop && r.bottom <= CrazyGame::kPlayAreaBottom;
  if (!(inCentre && game->IsLegal(this) && game->PersonPlays(this))) {
    SetPriority(savedPriority);
    SetPosition(homeX, homeY);
  }
  return 1;
}

// --- CrazyDeck ---

namespace {
uint32_t gFixedSeed = 0;
}  // namespace

void CrazyDeck::SetFixedSeed(uint32_t seed) { gFixedSeed = seed; }

CrazyDeck::CrazyDeck() {
  // A fixed seed of 0 means none is set, so 0 can't itself be used as a test seed.
  random->Seed(gFixedSeed != 0 ? gFixedSeed : static_cast<uint32_t>(std::time(nullptr)));
  for (int32_t suit = kSuits - 1; suit >= 0; --suit) {
    for (int32_t rank = kKing; rank >= kAce; --rank) {
      auto* card = new CrazyCard();
      AddCard(card, rank, suit, 0);
      card->SetCel(0);
      card->Hide();
      // Thirteen slots per suit with ranks counted from 1: suit 2, rank 5 lands in slot 2 * 13 + 5
      // - 1 = 30. Find uses the same formula, so the two must change together.
      byIndex[static_cast<size_t>(suit * 13 + rank - 1)] = card;
    }
  }
  nextCard = kCards - 1;
}

CrazyDeck::~CrazyDeck() {
  for (CrazyCard*& card : byIndex) {
    delete card;
    card = nullptr;
  }
  RemoveAll();
}

CrazyCard* CrazyDeck::Find(Code code) const {
  // This test keeps the index below inside the array, and gives callers a null card for a code
  // that names none.
  if (!IsCardCode(code)) return nullptr;
  return byIndex[static_cast<size_t>(SuitOf(code) * 13 + RankOf(code) - 1)];
}

void CrazyDeck::ForEach(const std::function<void(CrazyCard&)>& visit) const {
  for (CrazyCard* card : byIndex)
    if (card) visit(*card);
}

// --- CrazyStock ---

int16_t CrazyStock::GetCardCount() const {
  const CrazyGame* game = TheCrazyGame();
  return game ? game->table.StockCount() : 0;
}

int32_t CrazyStock::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  CrazyGame* game = TheCrazyGame();
  if (!game || !game->PersonMayDraw()) {
    // Losing the right to draw forgets a press already begun, so a release after the turn has
    // moved on draws nothing.
    pressed = 0;
    return 0;
  }
  const bool over = HitTestEvent(event) != 0;
  if (event.type == kivEvent::kMouseDown && over) {
    event.claimed = 1;
    if (event.modifiers & kivEvent::kRightButton) {
      // Drawing ends the pre-game phase, after which SettingsChanged no longer restarts the game
      // for a new player count.
      game->preGame = 0;
      game->DrawCard(1);
    } else {
      pressed = 1;
    }
    return 1;
  }
  if (event.type == kivEvent::kMouseUp && pressed) {
    // The press is spent wherever the button is released; off the pile nothing is drawn and the
    // event stays unclaimed.
    pressed = 0;
    if (over) {
      event.claimed = 1;
      game->preGame = 0;
      game->DrawCard(1);
      return 1;
    }
  }
  return 0;
}

// --- CrazyTalon ---

int16_t CrazyTalon::GetCardCount() const {
  const CrazyGame* game = TheCrazyGame();
  return game ? game->table.talonCount : 0;
}

void CrazyTalon::Refresh() {
  CrazyGame* game = TheCrazyGame();
  if (!game) return;
  if (kivView* overlay = game->OverlayView()) overlay->Hide();
  if (kivView* effect = game->EffectActor()) effect->Hide();
  CrazyCard* top = game->CardFor(game->table.topCard);
  if (!top) {
    Hide();
    if (thicknessView) thicknessView->Hide();
    return;
  }
  top->SetFaceView(CardFaceView(CurrentCardFaceSet(), RankOf(top->Code()), SuitOf(top->Code())));
  top->ShowFace();
  // The pile borrows the top card's picture and the card object itself is hidden, so the card
  // isn't drawn a second time.
  SetView(top->GetFaceView());
  SetCel(0);
  top->Hide();
  if (GetCardCount() < 3) {
    if (thicknessView) thicknessView->Hide();
    SetPosition(homeX, homeY);
    Show();
  } else {
    UpdateImage(CardFaceStyle());
  }
}
