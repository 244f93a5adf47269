#include "games/tricks/hearts/HeartsCard.h"

#include <algorithm>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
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

bool HeartsCard::Playable() const {
  HeartsGame* game = TheHeartsGame();
  if (!game || !game->CanUserAct() || seat < 0 || seat >= trick::kSeatCount) return false;
  const HeartsTable& t = game->table;
  const HeartsSeat& owner = t.seats[seat];
  if (!owner.played.IsNull() || t.AllPlayed() || !game->IsLocalPlayer(seat)) return false;
  if (hearts::AllPassed(t)) return seat == t.current;
  return game->tray && game->tray->IsShown() && !owner.passed;
}

int32_t HeartsCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  if (event.type == kivEvent::kMouseDown && HitTestEvent(event)) event.claimed = 1;
  if (!Playable()) {
    if (dragging) ReturnFromDrag();
    return 0;
  }
  HeartsGame& game = *TheHeartsGame();
  const HeartsSeat& owner = game.table.seats[seat];
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (!event.claimed) break;
      if ((event.modifiers & kivEvent::kRightButton) && !dragging) {
        if (!owner.passed)
          game.UserTogglesTray(seat, GetCard());
        else
          game.UserPlays(GetCard());
      } else if ((event.modifiers & kivEvent::kLeftButton) && !dragging) {
        BeginDrag(event, kDragPriority);
      }
      break;
    case kivEvent::kMouseMove:
      if (dragging) FollowDrag(event);
      break;
    case kivEvent::kMouseUp:
      if (dragging && (event.modifiers & kivEvent::kLeftButton)) Release(event);
      break;
    default:
      break;
  }
  return event.claimed;
}

void HeartsCard::Release(kivEvent& event) {
  HeartsGame& game = *TheHeartsGame();
  if (!HitTestEvent(event)) {
    ReturnFromDrag();
    return;
  }
  event.claimed = 1;
  const bool centre = trick::IsInTrickArea(*this) != 0;
  const HeartsSeat& owner = game.table.seats[seat];
  if (!owner.passed) {
    ReturnFromDrag();
    if (centre != InTray(owner, GetCard())) game.UserTogglesTray(seat, GetCard());
    return;
  }
  int32_t reason = 0;
  if (centre && hearts::IsLegalPlay(game.table, seat, GetCard(), &reason)) {
    EndDrag();
    game.SendMoveByte(hearts::kMovePlay, GetCard().code);
    return;
  }
  ReturnFromDrag();
  if (centre) game.ShowInvalidPlay(reason);
}

// --- The tray and its button -------------------------------------------------------

void HeartsOKButton::DoClick(int32_t) {
  if (gGame && gGame->GetSound()) gGame->GetSound()->Play(kClickSound);
  HeartsGame* game = TheHeartsGame();
  if (!game) return;
  if (game->tray) game->tray->HideTray();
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
  if (!button) return;
  button->Disable();
  button->Show();
}

void HeartsTray::HideTray() {
  Hide();
  if (!button) return;
  button->Disable();
  button->Hide();
}
