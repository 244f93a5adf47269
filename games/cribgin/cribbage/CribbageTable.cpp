// The pictures of the Cribbage table following the plain table: the seats,
// the board and its pegs, the hands, the crib, the pegging rows, the tray,
// the Go button, the count and the pegging banner; and the person's cards.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/cribgin/cribbage/CribbageBoard.h"
#include "games/cribgin/cribbage/CribbageCard.h"
#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/CribbagePegWalk.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "engine/Startup.h"
#include "shell/Game.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

using namespace cribbage;
using cribgin::PlayingCard;

namespace {

constexpr int32_t kCardSound = 4020;
constexpr int32_t kFanStep = 20;
constexpr int32_t kCardWidth = 54, kCardHeight = 76;
constexpr int32_t kHandX = 179;
// Indexed by seat, like the row and play tops: seat 0 is at the bottom, seat 1 at the top.
constexpr int32_t kHandY[kSeats] = {341, 46};
constexpr int32_t kRowY[kSeats] = {244, 145};
constexpr int32_t kRowX = 235;
constexpr int32_t kTrayX = 227, kTrayY = 162, kTrayWidth = 186, kTrayHeight = 118;
// The slots are 15 apart and a card is 54 wide, so the second card covers most of the first;
// PlaceHand gives it the higher priority.
constexpr int32_t kTraySlotX[2] = {277, 292};
constexpr int32_t kTraySlotY = 190;
// The area a card is dropped on to play it, per seat.
constexpr int32_t kPlayTop[kSeats] = {252, 120};

// The game is looked up at the click rather than kept in the button, so a click with no game
// standing does nothing. GoButton works the same way.
class TrayButton : public kivButton {
 public:
  void DoClick(int32_t) override {
    if (CribbageGame* g = TheCribbageGame()) g->TrayOkay();
  }
};

class GoButton : public kivButton {
 public:
  void DoClick(int32_t) override {
    if (CribbageGame* g = TheCribbageGame()) g->GoPressed();
  }
};

Game* Shell() { return TheGame(); }

void PlayRoomSound(int32_t number) {
  BoardRoom* room = CurrentBoardRoom();
  if (room && room->sound) room->sound->Play(number);
}

// Tells whether a card with its top left corner at x, y shares any area with the rectangle.
// Touching edges do not count: against a left edge of 220 a card at x 166 ends at 220 and misses,
// one at 167 hits.
bool Overlaps(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x < right && x + kCardWidth > left && y < bottom && y + kCardHeight > top;
}

// The table's pictures stand in the room's plane, which deletes them.
kivView* MakeTableView(int32_t view, int32_t x, int32_t y, int32_t priority) {
  auto* v = new kivView();
  v->SetView(view);
  v->SetCel(0);
  v->SetPosition(x, y);
  v->Init();
  v->SetPriority(priority);
  v->Hide();
  return v;
}

kivText* MakeTableText(int32_t x, int32_t y, int32_t w, int32_t font, int32_t priority) {
  auto* t = new kivText();
  t->SetFont(font);
  t->SetWidth(w);
  t->SetHeight(15);
  t->SetJustify(17);
  t->SetText("");
  t->Init();
  t->SetPosition(x, y);
  t->SetPriority(priority);
  t->Hide();
  return t;
}

}  // namespace

// --- Building ----------------------------------------------------------------------

void CribbageGame::MakeSeats() {
  // The signed-in person at the bottom, a computer character at the top
  // (the Players dialog changes either).
  const std::string user = Shell() ? Shell()->GetUserName() : std::string();
  // Seat 0 takes the person and the user's name, which stays empty without a shell; seat 1 takes a
  // random computer character and no name.
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const int32_t y = seat == 0 ? 322 : 24;
    BoardCharacter* c = seat == 0
                            ? new BoardCharacter(57, y, 0, kPersonCharacter, 0, false, user.c_str())
                            : new BoardCharacter(57, y, 0, kRandomCharacter, 0, true, nullptr);
    characters[static_cast<size_t>(seat)] = c;
    if (c) c->Show();
  }
}

void CribbageGame::BuildBoard() {
  // The deck makes its cards through this function, so each one is a CribbageCard. The static_cast
  // in ActorOf relies on that.
  deck = std::make_unique<TrickDeck>([] { return new CribbageCard(); });
  boardView = MakeTableView(kBoardView, 481, 0, 1);
  boardView->Show();
  deckView = MakeTableView(CurrentCardBack(), 41, 192, 2);
  deckEdge = MakeTableView(kDeckEdgeView, 30, 192, 1);
  countBox = MakeTableView(kCountBoxView, 117, 196, 1);
  countText = MakeTableText(138, 205, 75, 4, 2);
  trayView = MakeTableView(kTrayView, kTrayX, kTrayY, 1);
  trayButton = new TrayButton();
  trayButton->SetButtonView(kTrayOkayView);
  trayButton->SetPosition(263, 285);
  trayButton->InitWithSize(0, 0);
  trayButton->SetPriority(2);
  trayButton->SetHotKey('o');
  // Both buttons start disabled and hidden. ShowTray brings this one out and enables it once two
  // cards are chosen; ShowCountBox shows the Go button but does not enable it.
  trayButton->Disable();
  trayButton->Hide();
  goButton = new GoButton();
  goButton->SetButtonView(kGoView);
  goButton->SetPosition(117, 239);
  goButton->InitWithSize(0, 0);
  goButton->SetPriority(5);
  goButton->SetHotKey('g');
  goButton->Disable();
  goButton->Hide();
  banner = MakeTableView(kBannerViews[0], 228, 265, 50);
  for (size_t i = 0; i < bannerTexts.size(); ++i)
    bannerTexts[i] = MakeTableText(243, 273, 150, 2, 51);
  // One marker for each pegging card, parked off the board. PlacePile uses them to dim finished
  // series and MarkOtherHand to cover a hand at the show, so the two uses share the same pictures.
  for (kivView*& m : markers) m = MakeTableView(kMarkerView, -100, -100, 1);
  for (int32_t seat = 0; seat < kSeats; ++seat)
    for (size_t p = 0; p < 4; ++p) {
      // The view here is only a first picture: PlacePeg sets the view again by colour and kind
      // each time it places a peg. Indices 0 and 1 are the scoring pegs, 2 the match peg and 3 the
      // colour piece.
      auto* a = new kivActor();
      a->SetView(kPegViews[0]);
      a->SetCel(0);
      a->Init();
      a->Hide();
      pegs[static_cast<size_t>(seat)][p] = a;
    }
}

// Disposes of the open dialogs and clears the pointers. The clearing matters because ShowStandings
// takes a set pointer to mean that its dialog is still open and would refuse to open another.
void CribbageGame::ForgetDialogs() {
  if (scoreDialog) scoreDialog->Dispose();
  if (standingsDialog) standingsDialog->Dispose();
  if (mugginsDialog) mugginsDialog->Dispose();
  scoreDialog = nullptr;
  standingsDialog = nullptr;
  mugginsDialog = nullptr;
}

void CribbageGame::ShowStandings() {
  if (standingsDialog || !characters[0]) return;
  standingsDialog = CribStandingsDialog::Open(*this);
}

// Finds the picture of a card by searching the deck, and gives null when there is no deck or no
// such card. Callers test for null before they use the result.
CribbageCard* CribbageGame::ActorOf(PlayingCard card) const {
  if (!deck) return nullptr;
  for (int32_t i = 0; i < deck->Size(); ++i)
    if (auto* c = static_cast<CribbageCard*>(deck->CardAt(i)); c && c->GetPlayingCard() == card)
      return c;
  return nullptr;
}

void CribbageGame::RedrawBacks() {
  if (deckView) deckView->SetView(CurrentCardBack());
  if (!deck) return;
  // Only cards now lying face down are redrawn; a hidden card must stay hidden and an open one
  // must keep its face.
  deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && !c.IsFaceUp()) c.ShowBack();
  });
}

void CribbageGame::RedrawFaces() {
  if (!deck) return;
  deck->ForEach([](TrickCard& c) {
    if (c.IsShown() && c.IsFaceUp()) c.ShowFace();
  });
}

// --- Cards -------------------------------------------------------------------------

bool CribbageGame::FacesShown(int32_t seat) const {
  // Both hands of a shared table show their backs between turns; the
  // person's own, else; at the show every hand is open.
  if (CurrentPhase(table) == Phase::kShow || CurrentPhase(table) == Phase::kHandOver ||
      CurrentPhase(table) == Phase::kGameOver)
    return true;
  // On a shared table only the seat to act is open, and only while the game waits for its move, so
  // neither player sees the other's cards as the turn passes. The show was tested first and opens
  // both hands here too.
  if (SharedTable()) return waitingForUser && seat == table.current;
  // A network game shows each player his own hand only.
  if (IsNetworkGame()) return seat == LocalSeat();
  return IsPerson(seat);
}

void CribbageGame::HideCards() {
  if (deck) deck->HideAll();
  for (kivView* m : markers)
    if (m) m->Hide();
  if (deckView) deckView->Hide();
  if (deckEdge) deckEdge->Hide();
}

// Puts every card picture where the plain table says it belongs. The deck appears only once a hand
// has been dealt. During the show PlacePile hides the markers of the played cards, so
// MarkOtherHand has to come after this, or its marks are lost.
void CribbageGame::PlaceCards() {
  if (deckView && table.handsDealt > 0) deckView->Show();
  if (deckEdge && table.handsDealt > 0) deckEdge->Show();
  LayOutHands();
  PlaceCrib();
  PlacePile();
}

// Lays out one seat's hand from the table. Cards already pegged are left to PlacePile until the
// show, when the whole hand comes back. Only the drawing order is rearranged here: the Hand keeps
// its own order, because moves, the tray and the pegging code name cards by hand position.
void CribbageGame::PlaceHand(int32_t seat) {
  const Hand& h = table.At(seat).hand;
  const bool open = FacesShown(seat);
  const bool show = CurrentPhase(table) == Phase::kShow ||
                    CurrentPhase(table) == Phase::kHandOver ||
                    CurrentPhase(table) == Phase::kGameOver;
  std::vector<int32_t> order;
  for (int32_t i = 0; i < h.size; ++i)
    if (show || !IsPlayed(table.pegging, h.At(i))) order.push_back(i);
  if (table.options.rankOrder == kRankOrderDescending) std::reverse(order.begin(), order.end());
  // With no rank order the person's arrangement is stored nowhere but in the pictures, so the x
  // positions must be read before the loop below moves the cards.
  if (table.options.rankOrder == kRankOrderNone && IsPerson(seat))
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
      CribbageCard* ca = ActorOf(h.At(a));
      CribbageCard* cb = ActorOf(h.At(b));
      return ca && cb && ca->IsShown() && cb->IsShown() && ca->GetX() < cb->GetX();
    });
  int32_t slot = 0;
  for (int32_t i : order) {
    CribbageCard* c = ActorOf(h.At(i));
    // A card being dragged is left where it is and takes no slot, so the others close up around
    // it.
    if (!c || c->IsDragging()) continue;
    if (open)
      c->ShowFace();
    else
      c->ShowBack();
    c->seat = seat;
    // A tray card takes no slot either: with position 1 in the tray, positions 0, 2 and 3 stand at
    // x 179, 199 and 219.
    if (TrayHolds(h.At(i))) continue;
    c->SetMotion(nullptr);
    c->SetPosition(kHandX + kFanStep * slot, kHandY[seat]);
    c->SetPriority(10 + slot++);
  }
  // The tray's cards lie in their slots.
  const Seat& s = table.At(seat);
  // Counts the cards laid, not the choice fields, so a lone second choice (cribIndex1 -1,
  // cribIndex2 4) lies in the first slot at x 277.
  int32_t n = 0;
  for (int32_t index : {s.cribIndex1, s.cribIndex2})
    if (!s.discarded && index >= 0 && index < h.size)
      if (CribbageCard* c = ActorOf(h.At(index))) {
        c->SetPosition(kTraySlotX[n], kTraySlotY);
        c->SetPriority(11 + n++);
      }
}

// The area of a full hand of six for the bottom seat: x from 179 to 179 + 20 * 5 + 54 = 333, y
// from 341 to 417. It does not shrink as cards are played.
plat::Rect CribbageGame::OwnHandArea() {
  constexpr int32_t kHandCards = 6;
  return {kHandX, kHandY[0], kHandX + kFanStep * (kHandCards - 1) + kCardWidth,
          kHandY[0] + kCardHeight};
}

void CribbageGame::LayOutHands() {
  for (int32_t seat = 0; seat < kSeats; ++seat) PlaceHand(seat);
}

void CribbageGame::PlaceCrib() {
  // The crib lies closed until it is counted. Besides the phases, lastCount.crib opens it, so it
  // is also open when the latest count was the crib's.
  const bool open = CurrentPhase(table) == Phase::kHandOver ||
                    CurrentPhase(table) == Phase::kGameOver ||
                    (CurrentPhase(table) == Phase::kShow && table.shown >= 3) || lastCount.crib;
  for (int32_t i = 0; i < table.crib.size; ++i) {
    CribbageCard* c = ActorOf(table.crib.At(i));
    if (!c) continue;
    c->SetMotion(nullptr);
    // An open crib is fanned by 20 and a closed one stacked by 3, so its fourth card lies at x 419
    // or 368. It sits 15 above the dealer's hand row.
    c->SetPosition(359 + (open ? kFanStep * i : 3 * i), kHandY[table.dealer] - 15);
    c->SetPriority(20 + i);
    if (open)
      c->ShowFace();
    else
      c->ShowBack();
  }
}

// Lays the played cards in one row per seat, in the order played. At the show the cards belong to
// the hands again, so this only hides the markers and leaves the cards where PlaceHand put them.
void CribbageGame::PlacePile() {
  const bool show = CurrentPhase(table) == Phase::kShow ||
                    CurrentPhase(table) == Phase::kHandOver ||
                    CurrentPhase(table) == Phase::kGameOver;
  std::array<int32_t, kSeats> next = {kRowX, kRowX};
  const Pegging& p = table.pegging;
  for (int32_t i = 0; i < p.cardsPlayed; ++i) {
    const int32_t seat = p.seats[static_cast<size_t>(i)];
    CribbageCard* c = ActorOf(p.cards[static_cast<size_t>(i)]);
    kivView* marker = markers[static_cast<size_t>(i)];
    const int32_t x = next[static_cast<size_t>(seat)];
    // The row moves on even when a card has no picture, so later cards keep their places: a seat's
    // third card is always at 235 + 2 * 20 = 275.
    next[static_cast<size_t>(seat)] += kFanStep;
    if (!c || show) {
      if (marker) marker->Hide();
      continue;
    }
    c->ShowFace();
    c->SetPriority(30 + i);
    c->SetPosition(x, kRowY[seat]);
    // The cards before the count started again are dimmed.
    if (marker) {
      // With five cards played and a series of two, SeriesStart is 3 and cards 0 to 2 are dimmed.
      // The markers of the current series are hidden in case they were left from earlier.
      if (i < p.SeriesStart()) {
        marker->SetPosition(x, kRowY[seat]);
        marker->SetPriority(31 + i);
        marker->Show();
      } else {
        marker->Hide();
      }
    }
  }
}

// At the show the hand that is not being counted lies under the markers,
// so the counted cards stand out.
void CribbageGame::MarkOtherHand(int32_t countedSeat) {
  for (kivView* m : markers)
    if (m) m->Hide();
  // A negative seat only clears the marks.
  if (countedSeat < 0) return;
  const Hand& h = table.At(1 - countedSeat).hand;
  size_t used = 0;
  for (int32_t i = 0; i < h.size && used < markers.size(); ++i) {
    CribbageCard* c = ActorOf(h.At(i));
    kivView* marker = markers[used];
    if (!c || !marker || !c->IsShown()) continue;
    marker->SetPosition(c->GetX(), c->GetY());
    marker->SetPriority(c->GetPriority() + 1);
    marker->Show();
    // Moves on only when a marker was used, so a card without a shown picture does not waste one.
    ++used;
  }
}

// Looks only at the seat to act and only before its discard is laid. Cards of the other seat are
// not found in that hand and give false.
bool CribbageGame::TrayHolds(PlayingCard card) const {
  const Seat& s = table.Current();
  if (s.discarded || CurrentPhase(table) != Phase::kDiscard) return false;
  const int32_t i = s.hand.IndexOf(card);
  return i >= 0 && (i == s.cribIndex1 || i == s.cribIndex2);
}

void CribbageGame::ShowTray(bool show) {
  if (!trayView) return;
  if (!show) {
    trayView->Hide();
    trayButton->Disable();
    trayButton->Hide();
    return;
  }
  trayView->Show();
  trayButton->Show();
  const Seat& s = table.Current();
  // The tray can be confirmed only with both choices made; ToggleTray calls this after each change
  // to keep the button in step.
  if (s.cribIndex1 >= 0 && s.cribIndex2 >= 0)
    trayButton->Enable();
  else
    trayButton->Disable();
}

// Puts a card into the tray or takes it back. The first free choice is filled: after choosing
// positions 2 and 5 and taking 2 back, choosing 0 gives 0 and 5. With both filled a third card
// changes nothing, so QuickPlayCard and DropCard check for room first. Position and rank are set
// and cleared together.
void CribbageGame::ToggleTray(PlayingCard card) {
  Seat& s = table.Current();
  const int32_t i = s.hand.IndexOf(card);
  if (i < 0) return;
  PlayRoomSound(kCardSound);
  if (i == s.cribIndex1) {
    s.cribIndex1 = -1, s.cribRank1 = 0;
  } else if (i == s.cribIndex2) {
    s.cribIndex2 = -1, s.cribRank2 = 0;
  } else if (s.cribIndex1 < 0) {
    s.cribIndex1 = i, s.cribRank1 = card.Rank();
  } else if (s.cribIndex2 < 0) {
    s.cribIndex2 = i, s.cribRank2 = card.Rank();
  }
  PlaceHand(table.current);
  ShowTray(true);
}

// --- The person --------------------------------------------------------------------

bool CribbageGame::MayPickCard(PlayingCard card) const {
  // The common gate for clicks and drops: it must be a person's turn with no move still running,
  // and the card must be in that hand and not yet pegged.
  if (!waitingForUser || moveInProgress || !IsPerson(table.current)) return false;
  const Seat& s = table.Current();
  if (!s.hand.Contains(card) || IsPlayed(table.pegging, card)) return false;
  const Phase phase = CurrentPhase(table);
  return (phase == Phase::kDiscard && !s.discarded) || phase == Phase::kPegging;
}

void CribbageGame::QuickPlayCard(PlayingCard card) {
  if (!MayPickCard(card)) return;
  if (CurrentPhase(table) == Phase::kDiscard) {
    const Seat& s = table.Current();
    // A card in the tray can always be taken back, but a new one goes in only while a choice is
    // free.
    if (TrayHolds(card) || s.cribIndex1 < 0 || s.cribIndex2 < 0) ToggleTray(card);
    return;
  }
  const int32_t i = table.Current().hand.IndexOf(card);
  if (Fits(table.pegging, card.PipValue())) HandleMove(MakePlayMove(i));
}

// Handles a card let go at x, y and returns whether the drop was accepted. Before the discard a
// card that changes sides between hand and tray is toggled; in the pegging it must overlap the
// seat's play area and fit the count.
bool CribbageGame::DropCard(PlayingCard card, int32_t x, int32_t y) {
  if (!MayPickCard(card)) return false;
  if (CurrentPhase(table) == Phase::kDiscard) {
    const bool onTray = Overlaps(x, y, kTrayX, kTrayY, kTrayX + kTrayWidth, kTrayY + kTrayHeight);
    const Seat& s = table.Current();
    const bool room = s.cribIndex1 < 0 || s.cribIndex2 < 0;
    if (onTray != TrayHolds(card) && (!onTray || room)) {
      ToggleTray(card);
      return true;
    }
    // Moved within the hand: the order None keeps where the card was put.
    PlaceHand(table.current);
    // False only for a card dropped on a full tray that does not hold it. A tray card dropped on
    // the tray again goes back to its slot and counts as accepted.
    return !onTray || TrayHolds(card);
  }
  const int32_t top = kPlayTop[table.current];
  if (!Overlaps(x, y, 220, top, 360, top + 80) || !Fits(table.pegging, card.PipValue()))
    return false;
  return HandleMove(MakePlayMove(table.Current().hand.IndexOf(card)));
}

void CribbageGame::TrayOkay() {
  const Seat& s = table.Current();
  // Tests both choices again although the button is disabled without them, so that a move with a
  // position of -1 is never built.
  if (!waitingForUser || s.discarded || s.cribIndex1 < 0 || s.cribIndex2 < 0) return;
  room.IdleChatter(1);
  HandleMove(MakeDiscardMove(table.current, s.cribIndex1, s.cribIndex2));
}

void CribbageGame::GoPressed() {
  if (!waitingForUser || !IsPerson(table.current)) return;
  HandleMove(MakeGoMove());
}

// --- Count, banner, turn -----------------------------------------------------------

void CribbageGame::ShowCountBox() {
  if (!countBox) return;
  const bool pegging = CurrentPhase(table) == Phase::kPegging;
  if (!pegging) {
    countBox->Hide();
    countText->Hide();
    goButton->Hide();
    return;
  }
  // Long enough for any count: 7 characters of text, at most 11 for the number and the closing
  // zero make 19.
  char text[24];
  std::snprintf(text, sizeof text, "Count: %d", table.pegging.count);
  countText->SetText(text);
  countBox->Show();
  countText->Show();
  goButton->Show();
}

void CribbageGame::HideBanner() {
  if (banner) banner->Hide();
  for (kivText* t : bannerTexts)
    if (t) t->Hide();
}

// A computer character says its Go aloud when speech is on (and the
// resources are not reduced); the banner shows it otherwise.
bool CribbageGame::GoSaidAloud(int32_t seat) const {
  return !IsPerson(seat) && !SharedTable() && Shell() && Shell()->GetCharacterSpeech() &&
         !Startup().reducedResources;
}

void CribbageGame::ShowPegBanner(const MoveResult* r, bool heels, int32_t goSide) {
  if (!banner) return;
  std::vector<std::string> lines;
  char text[40];
  // The seat decides whether the banner stands low or high. It starts as the seat to act and is
  // replaced by the dealer for heels, by the seat that moved, or by the seat that gets the point
  // for a Go.
  int32_t seat = table.current;
  if (heels) {
    lines.push_back("Heels for 2");
    seat = table.dealer;
  } else if (r) {
    seat = r->seat;
    const PegScore& p = r->peg;
    if (p.fifteen) lines.push_back("Fifteen for 2");
    // pairs holds points, not the number of cards: 2, 6 or 12.
    if (p.pairs == 2) lines.push_back("Pair for 2");
    if (p.pairs == 6) lines.push_back("Three of a kind for 6");
    if (p.pairs == 12) lines.push_back("Four of a kind for 12");
    if (p.run) {
      std::snprintf(text, sizeof text, "Run of %d for %d", p.run, p.run);
      lines.push_back(text);
    }
    if (p.thirtyOne) lines.push_back("Thirty-One for 2");
    if (p.lastCard) lines.push_back("Last Card for 1");
    if (r->turn.pointSeat >= 0) {
      lines.push_back("Go for 1");
      seat = r->turn.pointSeat;
    } else if (r->kind == kMovePlayer && lines.empty() && !r->card.code && !GoSaidAloud(r->seat)) {
      lines.push_back("Go");
    }
  }
  (void)goSide;
  if (lines.empty()) return;
  // There are banner pictures for one to three lines, so further lines are dropped from the end.
  // Two lines use the second picture, and for seat 0 its texts stand at y 273 and 291.
  lines.resize(std::min<size_t>(lines.size(), 3));
  const int32_t y = seat == 0 ? 265 : 165;
  banner->SetView(kBannerViews[lines.size() - 1]);
  banner->SetCel(0);
  banner->SetPosition(228, y);
  banner->Show();
  for (size_t i = 0; i < bannerTexts.size(); ++i) {
    if (i >= lines.size()) {
      bannerTexts[i]->Hide();
      continue;
    }
    bannerTexts[i]->SetText(lines[i].c_str());
    bannerTexts[i]->SetPosition(243, y + 8 + 18 * static_cast<int32_t>(i));
    bannerTexts[i]->Show();
  }
}

void CribbageGame::ShowTurn() { room.SetTurnCharacter(Character(table.current)); }

// --- Pegs --------------------------------------------------------------------------

void CribbageGame::PlacePeg(int32_t seat, int32_t peg, int32_t fromHole, kivScript* walker) {
  // Sets the picture, place and priority of one peg. With a walker and animations on, the move and
  // the priority are handed to a PegWalkScript; otherwise the peg is put in place at once.
  kivActor* a = pegs[static_cast<size_t>(seat)][static_cast<size_t>(peg)];
  if (!a) return;
  const Seat& s = table.At(seat);
  const int32_t colour = seat == 0 ? table.options.pegColour : 1 - table.options.pegColour;
  const int32_t track = SeatTrack(table, seat);
  BoardPoint at;
  int32_t priority = 500;
  int32_t hole = 0;
  if (peg == 3) {
    a->SetView(kPieceViews[colour]);
    at = ColourPiecePlace(seat == 0);
  } else {
    a->SetView(kPegViews[colour]);
    // The match peg stays at its start outside a seven-game match.
    const int32_t games = table.options.sevenGameMatch ? s.gamesWon : 0;
    hole = peg == 2 ? games : s.pegHoles[static_cast<size_t>(peg)];
    at = peg == 2 ? MatchPegPlace(track, games) : PegPlace(track, peg, hole);
    priority = peg == 2 ? (track == kOuterTrack ? 5 : 6) : s.pegPriority[static_cast<size_t>(peg)];
  }
  a->SetCel(0);
  a->SetCycle(nullptr);
  a->Show();
  // A peg's picture is centred on its hole.
  at.x -= 3, at.y -= 3;
  if (walker && Shell() && Shell()->GetAnimations()) {
    // A scoring peg is carried hole by hole; the match peg goes straight
    // to its match hole.
    std::vector<BoardPoint> path;
    if (peg < 2 && hole > fromHole) path = PegWalkScript::TrackPath(track, peg, fromHole, hole);
    // Without a hole by hole path, as for the match peg or a scoring peg that does not move
    // forward, the walk has the final place as its only step.
    if (path.empty()) path.push_back(at);
    a->SetMotion(nullptr);
    walker->SetChild(new PegWalkScript(walker, a, std::move(path), priority));
    return;
  }
  a->SetPriority(priority);
  a->SetMotion(nullptr);
  a->SetPosition(at.x, at.y);
}

// Brings all pegs in line with the table and then arms the next state. A negative nextState places
// them without a walk and arms nothing.
void CribbageGame::PlacePegs(bool animate, int32_t nextState, int32_t ticks) {
  kivScript* script = Script();
  // Pegs put straight in place (a restored game, new settings) end a walk
  // still under way.
  if (!animate && script && dynamic_cast<PegWalkScript*>(script->GetChild())) script->SetChild(nullptr);
  bool moving = false;
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    const Seat& s = table.At(seat);
    for (int32_t peg = 0; peg < 4; ++peg) {
      const int32_t hole = peg < 2    ? s.pegHoles[static_cast<size_t>(peg)]
                           : peg == 2 ? s.gamesWon
                                      : 0;
      const bool changed =
          peg < 3 &&
          pegShown[static_cast<size_t>(seat)][static_cast<size_t>(std::min(peg, 2))] != hole;
      // One walk at most is started in a call, as each would become the script's child. Once one
      // is moving, other changed pegs go straight to their places.
      const bool walk = animate && changed && !moving && script && nextState >= 0;
      const int32_t from = peg < 3 ? pegShown[static_cast<size_t>(seat)][static_cast<size_t>(peg)] : 0;
      PlacePeg(seat, peg, from, walk ? script : nullptr);
      if (walk && Shell() && Shell()->GetAnimations()) moving = true;
      // Remembers what is now on the board, so that the next call sees only new changes and a walk
      // starts from the right hole.
      if (peg < 3) pegShown[static_cast<size_t>(seat)][static_cast<size_t>(peg)] = hole;
    }
  }
  if (nextState < 0) return;
  // A finished game overrides the state asked for, so the caller need not check whether the points
  // just pegged ended it.
  if (table.gameOver) nextState = kGameOverState;
  // While a peg walks, -1 is passed in place of the tick count; the caller's ticks apply only when
  // nothing moves.
  Arm(nextState, moving ? -1 : ticks);
}
