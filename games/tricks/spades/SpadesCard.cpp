/*
 * Turns a right click or a drop on a card into a play; a legal drop goes out as a move and changes
 * nothing in the table here.
 */
#include "games/tricks/spades/SpadesCard.h"

#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRules.h"

bool SpadesCard::MayTakeMouse() const {
  SpadesGame* game = TheSpadesGame();
  if (!game || !game->CanUserAct() || seat < 0 || seat >= trick::kSeatCount) return false;
  const SpadesTable& t = game->table;
  return t.seats[seat].played.IsNull() && spades::AllHaveBid(t) && !t.AllPlayed() &&
         seat == t.current && t.seats[seat].hand.Contains(GetCard());
}

void SpadesCard::RightClicked() { TheSpadesGame()->UserPlays(GetCard()); }

void SpadesCard::Dropped(const kivEvent&, bool inTrickArea) {
  SpadesGame& game = *TheSpadesGame();
  int32_t reason = 0;
  // For a drop outside the trick area the rules are not asked, and the card goes back without a
  // message.
  if (inTrickArea && spades::IsLegalPlay(game.table, seat, GetCard(), &reason)) {
    EndDrag();
    game.SendMoveByte(spades::kMovePlay, GetCard().code);
    return;
  }
  ReturnFromDrag();
  if (inTrickArea) game.ShowInvalidPlay(reason);
}
