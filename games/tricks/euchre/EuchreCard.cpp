/*
 * Lets the user's cards be played or discarded with the mouse. Right clicks and drops both branch
 * on the room script's state: during the pick-up they move a card in or out of the tray, during
 * play they send it as a move. The tray holds at most one card this way, and the table's discard
 * mark names it. The OK button turns that mark into the discard move, so a card in the tray is
 * still part of the hand until then.
 */
#include "games/tricks/euchre/EuchreCard.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivMotion.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "shell/Game.h"

namespace {

// Without a game the speed is 0, the value ReturnHome also passes to place a card at once.
int32_t GameSpeed() { return TheGame() ? TheGame()->GetGameSpeed() : 0; }

// Sends the card to (x, y): a motion without a caller at the game speed,
// or placed at once.
void Fly(EuchreCard& card, int32_t x, int32_t y) { card.MoveCardTo(x, y, nullptr, GameSpeed()); }

}  // namespace

// --- The card ----------------------------------------------------------------------

void EuchreCard::Reset() {
  SetMotion(nullptr);
  EndDrag();
}

void EuchreCard::SaveHome() {
  homeX = GetX();
  homeY = GetY();
  homePriority = GetPriority();
}

// The stacking priority is restored along with the position, so the card slips back between its
// neighbours in the fan. SaveHome must have run before.
void EuchreCard::ReturnHome(bool fly) {
  SetPriority(homePriority);
  if (fly)
    Fly(*this, homeX, homeY);
  else
    MoveCardTo(homeX, homeY, nullptr, 0);
}

bool EuchreCard::MayTakeMouse() const {
  const EuchreGame* game = TheEuchreGame();
  return game && !game->IsCardLocked(*this);
}

void EuchreCard::RightClicked() { RightClick(TheEuchreGame()->ScriptState()); }

void EuchreCard::DragStarts() {
  EuchreGame& game = *TheEuchreGame();
  // Saving the home here would record the tray's spot, and a refused drop would then send the card
  // back to the tray. Taking it out also brings the count to 0, so the same card can be dropped in
  // again.
  if (game.ScriptState() == EuchreGame::kPickUp && game.table.discardMark == GetCard()) {
    // Out of the tray: the card keeps its home in the hand.
    SetMotion(nullptr);
    if (game.discardTray) game.discardTray->RemoveCard(*this, false);
    return;
  }
  SaveHome();
}

void EuchreCard::Dropped(const kivEvent& event, bool) {
  EndDrag();
  Drop(event, TheEuchreGame()->ScriptState());
}

void EuchreCard::PutBack() {
  EndDrag();
  ReturnHome(false);
}

void EuchreCard::RightClick(int32_t state) {
  EuchreGame& game = *TheEuchreGame();
  DiscardTray* tray = game.discardTray;
  if (state == EuchreGame::kPickUp) {
    if (!tray) return;
    // Only an empty tray takes a card. With one inside, a right click on that card returns it, and
    // a click on another does nothing until the tray is free.
    if (tray->Count() == 0) {
      SaveHome();
      tray->AddCard(*this);
    } else if (game.table.discardMark == GetCard()) {
      tray->RemoveCard(*this, true);
    }
    return;
  }
  if (state == EuchreGame::kNextPlay && game.CheckUserPlay(GetCard())) {
    // The move carries a place in the current hand, not the card itself, so the index is looked up
    // just before sending.
    const int32_t index = game.HandOf(game.table.current).IndexOf(GetCard());
    game.SendPlay(index);
  }
}

void EuchreCard::Drop(const kivEvent& event, int32_t state) {
  EuchreGame& game = *TheEuchreGame();
  DiscardTray* tray = game.discardTray;
  if (state == EuchreGame::kPickUp) {
    if (tray && tray->Count() == 0 && tray->IsShown() && tray->HitTestEvent(event))
      tray->AddCard(*this);
    else
      ReturnHome(false);
    return;
  }
  if (state != EuchreGame::kNextPlay) return;
  // The area test comes first, so a card let go outside the centre goes home without the
  // follow-suit message.
  if (EuchreGame::IsInPlayArea(*this) && game.CheckUserPlay(GetCard())) {
    game.SendPlay(game.HandOf(game.table.current).IndexOf(GetCard()));
    return;
  }
  ReturnHome(false);
}

// --- The discard tray --------------------------------------------------------------

void DiscardTrayOkayButton::DoClick(int32_t) {
  Disable();
  EuchreGame* game = TheEuchreGame();
  if (!game) return;
  game->table.awaitingUser = 0;
  if (game->discardTray) game->discardTray->HideTray();
  // HideTray resets the count but leaves the discard mark alone, so it can still be read here. A
  // null mark, or a card the current hand doesn't hold, sends nothing.
  const Card marked = game->table.discardMark;
  if (marked.IsNull() || !game->HandOf(game->table.current).Contains(marked)) return;
  game->SendMoveBytes(euchre::kMoveDiscard, marked.code);
}

DiscardTray::~DiscardTray() { DeleteOwned(button); }

void DiscardTray::Init() {
  SetView(kView);
  SetCel(0);
  SetPosition(kX, kY);
  kivView::Init();
  SetPriority(1);
  Hide();
  count = 0;
  if (!button) {
    MakeOwned(button);
    button->SetButtonView(DiscardTrayOkayButton::kView);
    button->SetPosition(kButtonX, kButtonY);
    button->InitWithSize(0, 0);
    button->SetPriority(2);
    button->SetHotKey(kHotKey);
  }
  button->Disable();
  button->Hide();
}

void DiscardTray::ShowTray() {
  Show();
  count = 0;
  if (!button) return;
  button->Disable();
  button->Show();
}

void DiscardTray::HideTray() {
  Hide();
  count = 0;
  if (button) {
    button->Disable();
    button->Hide();
  }
}

void DiscardTray::AddCard(EuchreCard& card) {
  EuchreGame* game = TheEuchreGame();
  ++count;
  if (game) game->table.discardMark = card.GetCard();
  // The first card gets priority 11, above the tray at 1 and its button at 2.
  card.SetPriority(count + 10);
  Fly(card, kDropX, kDropY);
  if (button) button->Enable();
}

void DiscardTray::RemoveCard(EuchreCard& card, bool returnHome) {
  EuchreGame* game = TheEuchreGame();
  // The mark is cleared only if it names this card, so removing one card can't wipe the mark of
  // another.
  if (game && game->table.discardMark == card.GetCard()) game->table.discardMark = Card();
  if (count > 0) --count;
  if (returnHome) card.ReturnHome(true);
  if (button) button->Disable();
}
