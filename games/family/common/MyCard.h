// The card of the family table games: a playing card that remembers the
// player who holds it (or held it last). Each game derives its own card
// for its mouse handling.
//
// Main thread only.
#pragma once

#include "shell/cards/PavixCard.h"

class MyCardPlayer;

class MyCard : public PavixCard {
 public:
  // No holder, no face picture until the deck gives it one.
  MyCard() { SetFaceView(0); }
  ~MyCard() override = default;

  MyCardPlayer* GetHolder() const { return holder; }
  // Set whenever the card is dealt or drawn to a player and on restoring a
  // saved game; null while it waits in the deck.
  void SetHolder(MyCardPlayer* player) { holder = player; }

 private:
  MyCardPlayer* holder = nullptr;
};
