// The Spades card the local player drags to the table or right-clicks. A
// card of the player whose turn it is to play turns the mouse into the
// game's calls: a right click plays it when the rules allow, else the
// reason is shown; a card dragged and dropped in the table's centre is
// played the same way, and anywhere else (or refused) it goes back to its
// place in the hand.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickCardActor.h"

class SpadesCard : public TrickCard {
 public:
  // Above the player's own fan (which lies above the seated figures).
  static constexpr int32_t kDragPriority = 200;
  int32_t HandleEvent(kivEvent& event) override;

 private:
  // The card may take the event now: the user may act, the card is in the
  // hand of the local player to play, every bid is in, the trick is open.
  bool Playable() const;
  void Release(kivEvent& event);
};
