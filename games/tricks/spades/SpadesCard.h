// The Spades card the local player drags to the table or right-clicks. A
// card of the player whose turn it is to play takes the mouse (the
// trick-table card's handling): a right click plays it when the rules
// allow, else the reason is shown; dropped in the table's centre it is
// played the same way, and anywhere else (or refused) it goes back to its
// place in the hand.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickCardActor.h"

class SpadesCard : public TrickCard {
 protected:
  // The user may act, the card is in the hand of the local player to play,
  // every bid is in and the trick is open.
  bool MayTakeMouse() const override;
  void RightClicked() override;
  void Dropped(const kivEvent& event, bool inTrickArea) override;
};
