// Small Pinochle tables for the tests: cards by name ("AS", "10H", "9D"),
// hands given as lists of names, a table of a type dealt by hand, and one
// dealt from a shuffled pack.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/Random.h"
#include "games/tricks/CardList.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle_test {

inline Card C(const std::string& name) {
  const std::string rank = name.substr(0, name.size() - 1);
  const char suit = name.back();
  const int32_t s = suit == 'D' ? 1 : suit == 'C' ? 2 : suit == 'H' ? 3 : 4;
  int32_t r = 0;
  if (rank == "J") r = 11;
  else if (rank == "Q") r = 12;
  else if (rank == "K") r = 13;
  else if (rank == "A") r = 14;
  else r = std::stoi(rank);
  return Card::Of(r, s);
}

inline void Give(PinochleSeat& seat, std::initializer_list<const char*> cards) {
  pinochle::ClearHand(seat);
  for (const char* c : cards) pinochle::InsertSorted(seat, C(c));
}

// A table of the type ready for its first trick (South won any auction,
// everybody melded and had his dix turn), the hands empty, every seat a
// computer of `skill`.
inline PinochleTable Table(int16_t type, int16_t trump, int16_t skill = 2) {
  PinochleTable t;
  for (int32_t p = 0; p < 4; ++p) {
    t.Seat(p).kind = 1;
    t.Seat(p).skill = skill;
  }
  pinochle::NewGame(t, type);
  t.trumpSuit = trump;
  t.trickNumber = 1;
  t.dealer = 0;
  t.leader = 1;
  t.nextCard = type == pinochle::kTwoHand ? pinochle::kTwoHandStockLeft : -1;
  for (int32_t p = 0; p < 4; ++p) t.Seat(p).hasMelded = t.Seat(p).dixDone = 1;
  t.trumpChosen = 1;
  if (pinochle::IsAuctionType(type)) {  // South won the auction
    t.highBidder = 0;
    t.Seat(0).holdsBid = 1;
    for (int32_t p = 1; p < 4; ++p) t.Seat(p).hasPassed = 1;
  }
  return t;
}

// A new game of the type, every seat a computer, dealt from a pack
// shuffled with `seed` (false when the deal was refused).
inline bool DealShuffled(PinochleTable& t, int16_t type, uint32_t seed) {
  t = PinochleTable{};
  for (int32_t p = 0; p < 4; ++p) t.Seat(p).kind = 1;
  pinochle::NewGame(t, type);
  Random random;
  random.Seed(seed);
  return pinochle::ApplyMove(t, pinochle::DealMove(trick::ShuffledOrder(pinochle::FreshPinochleOrder(type), random)));
}

}  // namespace pinochle_test
