// The Pinochle computer player: a pure decider over the table. It bids and
// names trump from one evaluation of the hand (the meld it would lay down
// for each trump, its aces and tens, its length), melds its whole hand,
// always trades the dix, and chooses its card by its skill (0 Beginner, 1
// Intermediate, 2 Expert: the seat's `skill`) and the game type: ace
// leads and simple follows at the low levels, the card-counting rules of
// the partnership and four-hand experts, and the two phases of Two-Hand
// Pinochle, where it holds back the cards of its melds while the stock
// lasts. The experts of the four-handed types also play each legal card's
// hand out (by the hand score it brings, against the others played at
// every skill and as players who always give their lowest or highest
// card) and leave the rules' card for a better one. Its answers become
// moves like the person's (PinochleMoves.h).
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleState.h"

class PinochleAI {
 public:
  // The value of the player's hand for its best trump; sets the seat's
  // preferred trump (a later suit wins a tie; Double Pack needs a marriage
  // in trump).
  static int16_t EvaluateHand(PinochleTable& t, int32_t player);
  // The bid of the player now: 0 a pass, else above the high bid.
  static int16_t ChooseBid(const PinochleTable& t, int32_t player, Random& random);
  static int16_t ChooseTrump(const PinochleTable& t, int32_t player);
  // The meld move of the player: his whole hand melded for the trump.
  static PinochleMove MeldFor(const PinochleTable& t, int32_t player);
  // Two-Hand Pinochle: the taker's one meld after a trick (every card
  // selected, the first meld found); answers its points.
  static int32_t TwoHandMeld(PinochleTable& t, int32_t player);
  // The index in the player's hand of the card to play (-1 an empty hand).
  static int32_t ChoosePlay(const PinochleTable& t, int32_t player);
};

namespace pinochle {

// The card-counting inferences of the partnership and four-hand rules,
// made for `me` by reading every hand (shown cards are the meld laid down).
struct Inference {
  const PinochleTable& t;
  int32_t me;

  int32_t Lho() const;
  int32_t Rho() const;
  int32_t PartnerOf() const;
  int16_t Trump() const { return t.trumpSuit; }

  int32_t CountShownInSuit(int32_t player, int32_t suit) const;
  int32_t CountHiddenCards(int32_t player) const;
  int32_t CountOutstanding(int32_t suit) const;
  int32_t Mine(int32_t suit) const;
  // The highest order of the suit in any hand (0 none).
  int16_t TopOrder(int32_t suit) const;
  bool HoldsTop(int32_t suit) const;
  // Copies of the card of that order and suit among all hands, and those
  // that are mine or shown by `a` and `b`.
  int32_t CopiesHeld(int32_t order, int32_t suit) const;
  bool TrumpsAccountedFor() const;
  bool IsVoidIn(int32_t seat, int32_t suit) const;
  int16_t HighestPossible(int32_t seat, int32_t suit) const;
  bool OpponentsOutOfSuit(int32_t suit) const;
  bool OpponentsHoldSuit(int32_t suit) const;
  bool LeftOpponentFollows(int32_t suit) const;
  bool IsSafeLead(int32_t suit) const;
  bool Shows(int32_t player, int32_t suit) const { return CountShownInSuit(player, suit) > 0; }

 private:
  // The two seats other than `a` and me, from my left.
  void OtherTwo(int32_t a, int32_t& f, int32_t& g) const;
};

}  // namespace pinochle
