// The plain state of a Spades table: the four seats with their hands, bids,
// tricks taken, the cards on the table and what the others know of them
// (the suits a seat has shown out of), the two partnerships' scores and
// bags, the deck's order, the pile of the tricks collected in this hand and
// the turn fields. The rules (SpadesRules.h), the scoring (SpadesScoring.h),
// the computer player (SpadesAI.h), the state record (SpadesRecord.h), the
// talk (SpadesTalk.h) and the harness work on it; the table's pictures
// follow it (SpadesGame.h).
//
// Partnerships: North-South (positions 0 and 2) and East-West (3 and 1).
// Each partnership's score and bags are kept by one member, its score
// holder: South for North-South, East for East-West.
#pragma once
#include <cstdint>

#include "games/tricks/TrickState.h"

namespace spades {

constexpr int32_t kTricksPerHand = 13;
// The trick number once the hand's last trick is collected.
constexpr int16_t kHandOver = 14;
constexpr int16_t kNoBid = -1;
constexpr int16_t kNil = 0;
constexpr int16_t kHighestBid = 13;
// A bid move (and, in this system's records, a bid byte) of 100 + bid is a
// Double Nil: Nil bid before looking at the cards.
constexpr int16_t kDoubleNilMark = 100;
constexpr int16_t kWinningScore = 500;
constexpr int16_t kLosingScore = -300;
constexpr int16_t kBagLimit = 10;
constexpr int16_t kComputerKind = 3;

}  // namespace spades

struct SpadesSeat : TrickSeatState {
  int16_t bid = spades::kNoBid;  // -1 before bidding, 0 Nil, 1-13
  int16_t tricks = 0;            // taken this hand
  // Set for the local player while he bids without having looked at his
  // cards; a Nil bid made while it is set is a Double Nil.
  int32_t doubleNil = 0;
  int16_t score = 0;  // the partnership's (meaningful on the score holder)
  int16_t bags = 0;   // the partnership's (on the score holder)
  // The talk's marks: the trumping-in comment was made for this seat this
  // hand; a comment about this seat was made in this trick.
  int32_t ruffComment = 0;
  int32_t trickComment = 0;

  bool HasBid() const { return bid != spades::kNoBid; }
  bool BidNil() const { return bid == spades::kNil; }
  bool BidDoubleNil() const { return bid == spades::kNil && doubleNil != 0; }
  // Bid Nil and has taken no trick yet.
  bool HasCleanNil() const { return bid == spades::kNil && tricks == 0; }
  // Bid Nil and has taken a trick.
  bool HasFailedNil() const { return bid == spades::kNil && tricks > 0; }
};

struct SpadesTable : TrickTableState<SpadesSeat> {
  int32_t personBid = 0;  // a person has bid in this game
};
