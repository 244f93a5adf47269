// The working record of one call decision: the auction, hand and score facts
// the bidding rules may read, and the 38 ratings they write. Plain data that
// lives on the decision's stack; nothing in it is allocated.
#pragma once
#include <array>
#include <cstdint>

#include "bridge/ai/AuctionCode.h"
#include "bridge/ai/BidCall.h"

namespace bid {

class BidRule;

// The longest legal auction: three passes, then 35 bids each followed by
// double, redouble and two passes, and the closing pass (319 calls).
inline constexpr int kMaxCalls = 320;

// An auction as the engine reads it: the dealer and the calls in calling
// order (call position p is calls[p - 1]).
struct BidAuction {
  uint8_t dealer = kNorth;
  int16_t count = 0;
  std::array<uint8_t, kMaxCalls> calls{};

  // Appends a call; an auction that is full ignores it.
  void Add(uint8_t call);
  // The call at position p (from 1); a pass for a position outside the calls.
  uint8_t At(int position) const;
  // The seat to call: the dealer advanced by the calls made.
  uint8_t NextCaller() const;
  // The seat that made the call at position p.
  uint8_t CallerAt(int position) const;
  // The current contract's bid, 0 while nobody has bid.
  uint8_t ContractBid() const;
  // 0 undoubled (or no contract), 1 doubled, 2 redoubled.
  int ContractDoubling() const;
  // The seat of the last bid; the dealer when nobody has bid.
  uint8_t LastBidder() const;
};

// A hand as four 13-bit masks by suit index (0 clubs .. 3 spades), bit
// rank - 1 (the two bit 0 .. the ace bit 12).
struct BidHand {
  std::array<uint16_t, 4> suits{};

  bool Has(int suitIndex, int rank) const { return (suits[suitIndex] >> (rank - 1)) & 1; }
  int Length(int suitIndex) const;
};

inline constexpr int kAce = 13, kKing = 12, kQueen = 11, kJack = 10;

struct BidContext {
  const BidAuction* auction = nullptr;
  // Auction facts.
  uint8_t bidder = kNorth;
  int16_t position = 1;
  int32_t weBidLast = 1;
  AuctionCode ourCode = 0;
  AuctionCode theirCode = 0;
  // Score facts.
  int32_t weVulnerable = 0;
  int32_t theyVulnerable = 0;
  int32_t ourPartScore = 0;
  // Hand facts.
  BidHand hand;
  std::array<int32_t, 4> length{};  // by suit index
  std::array<int32_t, 4> sorted{};  // longest first
  int32_t hcp = 0;
  std::array<int32_t, 4> suitPoints{};  // by suit index
  int32_t distributionPoints = 0;
  int32_t aces = 0;
  int32_t kings = 0;
  // Which calls are legal now (filled from the auction's own legality test).
  std::array<bool, kCallCount> legal{};
  // The ratings: -1 illegal, 0 not considered, 1 and 2 lesser, 3 chosen.
  std::array<int32_t, kCallCount> ratings{};
  int32_t decided = 0;
  // Arguments of the rules that take them (the slam answers): the agreed
  // trump strain and the strain of partner's answer, 0 when unset.
  int32_t trump = 0;
  int32_t answer = 0;
  // The last rule row that rated a call, for traces and test failures.
  const BidRule* lastRule = nullptr;
  int32_t lastRow = -1;

  int Longest() const { return sorted[0]; }
  int Shortest() const { return sorted[3]; }
  bool Balanced() const { return sorted[0] <= 5 && sorted[2] >= 3 && sorted[3] >= 2; }
};

// Fills bidder, position, weBidLast and the two codes from the auction.
void BuildAuctionCodes(BidContext& ctx);
// Fills the auction facts (BuildAuctionCodes) and then the hand facts from
// ctx.hand.
void EvaluateHand(BidContext& ctx);
// The length and shortness points of four suit lengths.
int DistributionPoints(const std::array<int32_t, 4>& lengths);

}  // namespace bid
