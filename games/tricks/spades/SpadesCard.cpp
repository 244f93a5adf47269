#include "games/tricks/spades/SpadesCard.h"

#include "engine/kiv/kivEvent.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRules.h"

bool SpadesCard::Playable() const {
  SpadesGame* game = TheSpadesGame();
  if (!game || !game->CanUserAct() || seat < 0 || seat >= trick::kSeatCount) return false;
  const SpadesTable& t = game->table;
  return t.seats[seat].played.IsNull() && spades::AllHaveBid(t) && !t.AllPlayed() &&
         seat == t.current && t.seats[seat].hand.Contains(GetCard());
}

int32_t SpadesCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  if (event.type == kivEvent::kMouseDown && HitTestEvent(event)) event.claimed = 1;
  if (!Playable()) {
    if (dragging) ReturnFromDrag();
    return 0;
  }
  SpadesGame& game = *TheSpadesGame();
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (!event.claimed || dragging) break;
      if (event.modifiers & kivEvent::kRightButton)
        game.UserPlays(GetCard());
      else if (event.modifiers & kivEvent::kLeftButton)
        BeginDrag(event, kDragPriority);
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

void SpadesCard::Release(kivEvent& event) {
  event.claimed = 1;
  // A card let go while the pointer is off it (a fast drag) goes back to
  // the hand rather than staying where it was left.
  if (!HitTestEvent(event)) {
    ReturnFromDrag();
    return;
  }
  SpadesGame& game = *TheSpadesGame();
  const bool centre = trick::IsInTrickArea(*this) != 0;
  int32_t reason = 0;
  if (centre && spades::IsLegalPlay(game.table, seat, GetCard(), &reason)) {
    EndDrag();
    game.SendMove(spades::kMovePlay, GetCard().code);
    return;
  }
  ReturnFromDrag();
  if (centre) game.ShowInvalidPlay(reason);
}
