// The card actors of the Cribbage table: each shows one card of the deck
// (actor i shows deck position i once the deal is in). The person drags a
// card of his hand into the crib tray or onto the play area, or right-
// clicks it there; every such action becomes the game's move.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/cribgin/PlayingCard.h"
#include "games/tricks/TrickCardActor.h"

class CribbageCard : public TrickCard {
 public:
  // The trick card showing a Cribbage card (the ace drawn as the face
  // set's ace).
  static Card TrickCardOf(cribgin::PlayingCard card);

  void SetPlayingCard(cribgin::PlayingCard card) {
    playing = card;
    SetCard(TrickCardOf(card));
  }
  cribgin::PlayingCard GetPlayingCard() const { return playing; }

 protected:
  bool MayTakeMouse() const override;
  void RightClicked() override;
  void Dropped(const kivEvent& event, bool inTrickArea) override;

 private:
  cribgin::PlayingCard playing{};
};
