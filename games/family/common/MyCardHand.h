// The base of the family table games' hands (War's); it lists the cards
// a player holds, laid out from the hand's origin.
//
// Main thread only.
#pragma once

#include "shell/cards/Hand.h"

class MyCardHand : public Hand {
 public:
  MyCardHand() = default;
  ~MyCardHand() override = default;
};
