/*
 * Turns mouse input on the cards, the stock and the two buttons into calls on the current GinGame,
 * which checks the person's moves again before it makes them. A card handles the press in Press,
 * follows the pointer while dragging and settles the drop in Release; it keeps the game's dragging
 * flag in step so that UpdateManualSort leaves the hand alone meanwhile. The Shift flag kept here
 * is what makes both buttons ignore a click.
 */
#include "games/cribgin/gin/GinCard.h"

#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "games/cribgin/gin/GinGame.h"
#include "shell/cards/CardLook.h"
#include "shell/cards/RectanglesOverlap.h"

namespace {

bool gShiftHeld = false;

bool Shift(const kivEvent& event) { return (event.modifiers & kivEvent::kShift) != 0; }

}  // namespace

bool GinShiftHeld() { return gShiftHeld; }
void SetGinShiftHeld(bool held) { gShiftHeld = held; }

// --- The card ----------------------------------------------------------------------

bool GinCard::InPersonsHand() const {
  GinGame* game = TheGinGame();
  return game && game->table.seats[game->BottomSeat()].hand.Contains(GetCard());
}

int32_t GinCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  const bool hit = HitTestEvent(event) != 0;
  if (!hit && !dragging) return 0;
  GinGame* game = TheGinGame();
  // A drag can outlast the person's right to act. The card then goes back and the game's flag is
  // cleared, or UpdateManualSort would stay blocked. A press that hits a card is claimed even out
  // of turn.
  if (!game || !game->PersonMayAct() || game->busy) {
    if (dragging) {
      ReturnFromDrag();
      if (game) game->dragging = 0;
    }
    if (event.type == kivEvent::kMouseDown && hit) event.claimed = 1;
    return event.claimed;
  }
  switch (event.type) {
    case kivEvent::kMouseDown:
      event.claimed = 1;
      if (!dragging) Press(event);
      break;
    case kivEvent::kMouseMove:
      if (!dragging) break;
      event.claimed = 1;
      FollowDrag(event);
      if (rearrangeDrag) game->SpreadHand(this, event.x, false);
      break;
    case kivEvent::kMouseUp:
      if (!dragging || !(event.modifiers & kivEvent::kLeftButton)) break;
      event.claimed = 1;
      Release(event);
      break;
    default:
      break;
  }
  return event.claimed;
}

// The right button is a shortcut that starts no drag: it discards from a full hand or takes the
// top discard. The left button takes the top discard at once, or starts a drag: a re-order (Shift
// and manual sort, in the draw phases too) or a discard.
void GinCard::Press(kivEvent& event) {
  GinGame& game = *TheGinGame();
  const GinTableState& t = game.table;
  const bool mine = InPersonsHand();
  const bool top = GetCard() == game.DiscardTop();
  const bool discardTurn = t.phase == gin::kUpcardDiscard || t.phase == gin::kDiscard;
  if (event.modifiers & kivEvent::kRightButton) {
    if (Shift(event)) return;
    if (mine && discardTurn && t.seats[game.BottomSeat()].hand.Size() == gin::kFullHand)
      game.PersonDiscards(GetCard());
    else if (top && game.drawAllowed)
      game.PersonTakesDiscard();
    return;
  }
  if (!(event.modifiers & kivEvent::kLeftButton)) return;
  if (top && game.drawAllowed && !Shift(event)) {
    game.PersonTakesDiscard();
    return;
  }
  if (!mine) return;
  if (game.ManualSort() && Shift(event)) {
    rearrangeDrag = 1;
    BeginDrag(event, kDragPriority);
    game.dragging = 1;
    game.SpreadHand(this, event.x, false);
    return;
  }
  if (!discardTurn) return;
  rearrangeDrag = 0;
  BeginDrag(event, kDragPriority);
  game.dragging = 1;
}

// The card's rectangle, not the pointer, decides the drop: touching the pile discards, touching
// the hand's band re-orders, and other drops send the card back. The drag ends before
// PersonDiscards because that move starts the card's flight.
void GinCard::Release(kivEvent& event) {
  GinGame& game = *TheGinGame();
  const int32_t w = GetWidth(), h = GetHeight();
  const bool onPile = RectanglesOverlap(GetX(), GetY(), GetX() + w, GetY() + h, gin::kDiscardX,
                                        gin::kDiscardY, gin::kDiscardX + w, gin::kDiscardY + h);
  const int32_t band = gin::kPersonHandY;
  const bool inBand = RectanglesOverlap(GetX(), GetY(), GetX() + w, GetY() + h, 0, band, 640, band + h);
  game.dragging = 0;
  if (!rearrangeDrag && onPile) {
    EndDrag();
    game.PersonDiscards(GetCard());
    return;
  }
  if (rearrangeDrag && inBand) {
    EndDrag();
    game.MoveCardInHand(GetCard(), event.x);
  } else {
    ReturnFromDrag();
  }
  rearrangeDrag = 0;
  // Both calls are forced: after a re-order drag spread is already set, after a discard drag it is
  // already clear, and an unforced call would return without laying out the cards.
  if (Shift(event) && game.ManualSort())
    game.SpreadHand(nullptr, 0, true);
  else
    game.CloseHand(true);
}

// --- The stock ---------------------------------------------------------------------

GinStock::GinStock() = default;

GinStock::~GinStock() { DeleteOwned(thickness); }

void GinStock::Init() {
  SetView(CurrentCardBack());
  SetCel(0);
  SetPosition(gin::kStockX, gin::kStockY);
  kivView::Init();
  SetPriority(50);
  Hide();
  MakeOwned(thickness);
  thickness->SetView(kThickViews[2]);
  thickness->SetCel(0);
  thickness->SetPosition(gin::kStockX - 10, gin::kStockY);
  thickness->Init();
  thickness->SetPriority(1);
  thickness->Hide();
}

// With 12 cards kind is 2 and the back lies at kStockX + 1; with 8 it is 1, at kStockX - 1 and two
// pixels lower. A single card shows no thickness.
void GinStock::ShowCount(int32_t cards) {
  count = cards;
  if (count <= 0) {
    HideStock();
    return;
  }
  SetView(CurrentCardBack());
  SetCel(0);
  const int32_t kind = count > 10 ? 2 : count > 5 ? 1 : 0;
  static constexpr int32_t kOffsetX[3] = {7, 9, 11}, kOffsetY[3] = {4, 2, 0};
  const int32_t baseX = gin::kStockX - 10;
  if (thickness) {
    thickness->SetView(kThickViews[kind]);
    thickness->SetCel(0);
    thickness->SetPosition(baseX, gin::kStockY);
    if (count > 1)
      thickness->Show();
    else
      thickness->Hide();
  }
  SetPosition(baseX + kOffsetX[kind], gin::kStockY + kOffsetY[kind]);
  Show();
}

void GinStock::HideStock() {
  Hide();
  if (thickness) thickness->Hide();
}

// A draw needs both press and release on the stock. The press asks only for an idle game; turn and
// phase are checked at the release. A release elsewhere must still get through to clear pressed.
int32_t GinStock::HandleEvent(kivEvent& event) {
  if (event.claimed || !IsShown()) return 0;
  const bool hit = HitTestEvent(event) != 0;
  if (!hit && !pressed) return 0;
  GinGame* game = TheGinGame();
  const uint32_t buttons = kivEvent::kLeftButton | kivEvent::kRightButton;
  if (event.type == kivEvent::kMouseDown && (event.modifiers & buttons)) {
    if (game && !game->busy && !(event.modifiers & kivEvent::kShift) && !pressed) {
      pressed = 1;
      event.claimed = 1;
    }
    return event.claimed;
  }
  if (event.type != kivEvent::kMouseUp || !pressed) return 0;
  pressed = 0;
  event.claimed = 1;
  if (!hit || !game || !game->PersonMayAct() || !game->drawAllowed) return 1;
  if (game->table.phase == gin::kDraw)
    game->PersonDrawsStock();
  else if (game->table.phase == gin::kUpcard)
    ShowMessageBox("You must pass or take the upcard.", "Gin Rummy", plat::MB_OK);
  return 1;
}

// --- The buttons -------------------------------------------------------------------

void GinKnockButton::DoClick(int32_t) {
  // Knocking only declares it; the next discard carries the knock.
  if (GinShiftHeld()) return;
  Disable();
  if (GinGame* game = TheGinGame()) game->PersonKnocks();
}

void GinPassButton::DoClick(int32_t) {
  if (GinShiftHeld()) return;
  Disable();
  if (GinGame* game = TheGinGame()) game->PersonPasses();
}
