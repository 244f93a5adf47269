// A Bridge card on the table: the person plays it by a right click or by
// dragging it into the middle of the table, while the table asks for a
// card of the hand it lies in (the person's own, or dummy's when the person
// declares). An illegal card gives "You must follow suit" and stays.
//
// Main thread only.
#pragma once

#include "games/tricks/TrickCardActor.h"

class BridgeCardActor : public TrickCard {
 protected:
  bool MayTakeMouse() const override;
  void RightClicked() override;
  void Dropped(const kivEvent& event, bool inTrickArea) override;
};
