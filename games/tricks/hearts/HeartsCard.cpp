/*
 * Turns the local player's mouse actions on cards, tray and OK button into calls on the Hearts
 * game. The seat's passed flag decides what an action means: until it is set a card moves between
 * hand and tray, afterwards it is played. The tray owns its button, creates it in Init and
 * switches both views together.
 */
#include "games/tricks/hearts/HeartsCard.h"

#include <algorithm>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRules.h"

namespace {

bool InTray(const HeartsSeat& s, Card card) {
  return std::find(s.tray.begin(), s.tray.end(), card) != s.tray.end();
}

}  // namespace

// --- The card ----------------------------------------------------------------------

bool HeartsCard::MayTakeMouse() const {
  HeartsGame* game = TheHeartsGame();
  if (!game || !game->CanUserAct() || seat < 0 || seat >= trick::kSeatCount) return false;
  const HeartsTable& t = game->table;
  const HeartsSeat& owner = t.seats[seat];
  if (!owner.played.IsNull() || t.AllPlayed() || !game->IsLocalPlayer(seat)) return false;
  // When everyone has passed only the seat to move may act; until then the tray must be showing
  // and this seat must not have passed.
  if (hearts::AllPassed(t)) return seat == t.current;
  return game->tray && game->tray->IsShown() && !owner.passed;
}

void HeartsCard::RightClicked() {
  HeartsGame& game = *TheHeartsGame();
  if (!game.table.seats[seat].passed)
    game.UserTogglesTray(seat, GetCard());
  else
    game.UserPlays(GetCard());
}

void HeartsCard::Dropped(const kivEvent&, bool inTrickArea) {
  HeartsGame& game = *TheHeartsGame();
  const HeartsSeat& owner = game.table.seats[seat];
  if (!owner.passed) {
    ReturnFromDrag();
    // Toggles only if the drop changes the card's place; a tray card dropped in the centre again
    // just slides back.
    if (inTrickArea != InTray(owner, GetCard())) game.UserTogglesTray(seat, GetCard());
    return;
  }
  int32_t reason = 0;
  if (inTrickArea && hearts::IsLegalPlay(game.table, seat, GetCard(), &reason)) {
    EndDrag();
    // A legal drop ends the drag where it is and sends the card's code as a move, so the table is
    // not changed here.
    game.SendMoveByte(hearts::kMovePlay, GetCard().code);
    return;
  }
  ReturnFromDrag();
  // A drop outside the centre counts as a change of mind and gives no message.
  if (inTrickArea) game.ShowInvalidPlay(reason);
}

// --- The tray and its button -------------------------------------------------------

void HeartsOKButton::DoClick(int32_t) {
  if (gGame && gGame->GetSound()) gGame->GetSound()->Play(kClickSound);
  HeartsGame* game = TheHeartsGame();
  if (!game) return;
  if (game->tray) game->tray->HideTray();
  // The tray is gone by now in either case, but cards are passed only for a local seat whose turn
  // it is and that has not passed yet.
  if (game->IsLocalPlayer(game->table.current) && !game->table.seats[game->table.current].passed)
    game->UserPassesTray();
}

HeartsTray::HeartsTray() = default;

HeartsTray::~HeartsTray() { DeleteOwned(button); }

void HeartsTray::Init() {
  SetView(kView);
  SetCel(0);
  SetPosition(kX, kY);
  kivView::Init();
  SetPriority(1);
  Hide();
  MakeOwned(button);
  button->SetButtonView(HeartsOKButton::kView);
  button->SetPosition(kButtonX, kButtonY);
  button->InitWithSize(0, 0);
  button->SetPriority(2);
  button->SetHotKey(kHotKey);
  button->Disable();
  button->Hide();
}

void HeartsTray::ShowTray() {
  Show();
  // Before Init there is no button, and only the tray itself is shown.
  if (!button) return;
  // The button starts out disabled at each showing, even if it was enabled when the tray was last
  // seen.
  button->Disable();
  button->Show();
}

void HeartsTray::HideTray() {
  Hide();
  if (!button) return;
  button->Disable();
  button->Hide();
}
