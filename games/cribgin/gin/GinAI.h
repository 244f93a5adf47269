// The Gin Rummy computer player: a pure decider over the table's state. In
// the first turn it takes the upcard or passes, then it draws from the
// discard pile when the card fits its melds (or, early, when a low card or
// a near meld makes it worth having), else from the stock; it knocks as
// soon as its deadwood allows, with gin when it can, and otherwise throws
// the unmelded card it rates lowest: a card with neighbours and partners
// in the hand is kept, and a card the person is likely to use (its
// neighbours still live, or seen in the person's hand) is held back.
//
// The skill (0 beginner, 1 intermediate, 2 expert) changes two things: a
// beginner rates only the first candidate's neighbours, and breaks ties by
// taking the earlier candidate. Every decision analyses the hand as it is
// now.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/gin/GinMelds.h"
#include "games/cribgin/gin/GinRules.h"
#include "games/cribgin/gin/GinState.h"

// The ratings of one candidate discard.
struct GinRating {
  Card card;
  int32_t keepRating = 0;
  int32_t dangerRating = 0;
};

// The discard chosen, and whether it is a knock.
struct GinDiscardChoice {
  Card card;
  bool knock = false;
  bool gin = false;
};

class GinAI {
 public:
  explicit GinAI(Random& random) : random(random) {}

  // The move of the current seat in the state's phase: take the upcard or
  // pass (phase 1), draw (phase 3), discard (phases 2 and 4).
  GinMove ChooseMove(const GinTableState& t);

  // The current seat takes the upcard or the discard-pile top.
  bool WantsDiscard(const GinTableState& t);
  // The card the current seat (holding eleven) discards, and the knock.
  GinDiscardChoice PickDiscard(const GinTableState& t);

  // The ratings of the candidates (the hand's unmelded cards in the
  // analysis's order); the discard is the lowest rated.
  std::vector<GinRating> RateCandidates(const GinTableState& t, const gin::MeldAnalysis& a) const;
  // The candidate with the lowest keep rating; ties as the skill says.
  static Card ChooseLowestRated(const std::vector<GinRating>& ratings, int32_t skill);

 private:
  void RateNeighbours(const GinTableState& t, const gin::MeldAnalysis& a,
                      std::vector<GinRating>& ratings) const;
  void RateDanger(const GinTableState& t, std::vector<GinRating>& ratings) const;

  Random& random;
};
