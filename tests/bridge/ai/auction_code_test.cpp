// Auction codes: the table of examples, the edges of a full code, and random
// auctions against a separately written brute-force coder.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bridge/ai/AuctionCode.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using bid::AuctionCode;

AuctionCode Side(std::string_view calls) {
  bid::BidAuction a = bidtest::Auction(bid::kNorth, calls);
  return bid::EncodeSideCalls(a.calls.data(), a.count);
}

TEST(AuctionCode, ExamplesOfOneSide) {
  struct Case {
    const char* calls;
    AuctionCode code;
  };
  const Case cases[] = {
      {"1H 2H", 0x33},     {"P P", 0xEE},      {"1C 1S", 0x14},      {"1C 2S", 0x19},
      {"1C 3S", 0x1D9},    {"1S 2C", 0x41},    {"1S 3C", 0x46},      {"1S 4C", 0x4D6},
      {"1C 1NT", 0x15},    {"1NT", 0x5},       {"2C", 0x6},          {"2NT", 0xA},
      {"3H", 0xD8},        {"3NT", 0xDA},      {"1H P 2H", 0x3E3},   {"1S 2NT 3S 4S", 0x4A44},
      {"1S 3S 4NT", 0x49A}, {"1C X XX", 0x1BC}, {"7NT", 0xDDDDDA},
  };
  for (const Case& c : cases) EXPECT_EQ(Side(c.calls), c.code) << c.calls;
}

TEST(AuctionCode, ANinthNibbleMakesTheCodeTooLong) {
  EXPECT_EQ(Side("P P P P P P P P"), 0xEEEEEEEEu);
  EXPECT_EQ(Side("P P P P P P P P P"), bid::kAuctionCodeTooLong);
  // A leading 0xE puts the top nibble above 7: a signed test would miss it.
  EXPECT_EQ(Side("P 1C 1D 1H 1S 1NT 2C 2D"), 0xE1234512u);
  EXPECT_EQ(Side("P 1C 1D 1H 1S 1NT 2C 2D 2H"), bid::kAuctionCodeTooLong);
  // The ninth nibble is the 0xD of a jump.
  EXPECT_EQ(Side("P P P P P P P 1C 4C"), bid::kAuctionCodeTooLong);
  EXPECT_EQ(Side("P P P P P 1C 4C"), 0xEEEEE1D6u);
  // Still too long after more calls: never a shorter code that a key matches.
  EXPECT_EQ(Side("P P P P P P P P P 1C"), bid::kAuctionCodeTooLong);
}

struct Facts {
  AuctionCode ours, theirs;
  int position, weBidLast;
};

Facts Codes(uint8_t dealer, std::string_view calls) {
  bid::BidAuction a = bidtest::Auction(dealer, calls);
  bid::BidContext ctx;
  ctx.auction = &a;
  bid::BuildAuctionCodes(ctx);
  return {ctx.ourCode, ctx.theirCode, ctx.position, ctx.weBidLast};
}

TEST(AuctionCode, BothSidesOfAnAuction) {
  struct Case {
    const char* calls;
    Facts facts;
  };
  const Case cases[] = {
      {"", {0, 0, 1, 1}},
      {"P P", {0, 0, 3, 1}},
      {"1NT", {0, 0x5, 2, 0}},
      {"P P 1H", {0, 0x3, 4, 0}},
      {"1H P 2H", {0xE, 0x33, 4, 0}},
      {"1H P 2H P", {0x33, 0xEE, 1, 1}},
      {"1C 1S X", {0x4, 0x1B, 4, 1}},
  };
  for (const Case& c : cases) {
    Facts f = Codes(bid::kNorth, c.calls);
    EXPECT_EQ(f.ours, c.facts.ours) << c.calls;
    EXPECT_EQ(f.theirs, c.facts.theirs) << c.calls;
    EXPECT_EQ(f.position, c.facts.position) << c.calls;
    EXPECT_EQ(f.weBidLast, c.facts.weBidLast) << c.calls;
  }
}

TEST(AuctionCode, OneSideOverflowsAndTheOtherKeepsItsCode) {
  // North and South bid nine times, East and West pass nine times.
  Facts f = Codes(bid::kNorth, "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P 2S P");
  EXPECT_EQ(f.ours, bid::kAuctionCodeTooLong);
  EXPECT_EQ(f.theirs, bid::kAuctionCodeTooLong);
  // One pass fewer: East, to call, has eight passes; North-South nine bids.
  Facts g = Codes(bid::kNorth, "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P 2S");
  EXPECT_EQ(g.ours, 0xEEEEEEEEu);
  EXPECT_EQ(g.theirs, bid::kAuctionCodeTooLong);
}

// The brute-force coder: the calls of each side found by the caller's seat,
// written out as hexadecimal digits, the cheapest level in the strain
// counted from the side's previous bid.
std::string Digits(const std::vector<uint8_t>& calls) {
  std::string digits;
  int level = 0, strain = 5;
  for (uint8_t c : calls) {
    if (c == bid::kPass) digits += 'E';
    else if (c == bid::kDouble) digits += 'B';
    else if (c == bid::kRedouble) digits += 'C';
    else {
      int l = bid::LevelOf(c), s = bid::StrainOf(c);
      int cheapest = s > strain ? level : level + 1;
      if (cheapest < 1) cheapest = 1;
      int jump = l - cheapest;
      if (jump == 0) digits += "0123456789ABCDEF"[s];
      else digits += std::string(size_t(jump - 1), 'D') + "0123456789ABCDEF"[s + 5];
      level = l;
      strain = s;
    }
  }
  return digits;
}

AuctionCode FromDigits(const std::string& digits) {
  if (digits.size() > 8) return bid::kAuctionCodeTooLong;
  return digits.empty() ? 0 : AuctionCode(std::stoul(digits, nullptr, 16));
}

TEST(AuctionCode, RandomAuctionsAgreeWithTheBruteForceCoder) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 3000; ++round) {
    bid::BidAuction a;
    a.dealer = uint8_t(rng() % 4 + 1);
    int length = int(rng() % 24);
    for (int i = 0; i < length; ++i) {
      uint8_t call = bid::kPass;
      int pick = int(rng() % 10);
      if (pick < 4) {
        int base = a.ContractBid() ? bid::IndexOf(a.ContractBid()) : 0;
        if (base < 35) call = bid::CallAt(base + 1 + int(rng() % std::min(4, 35 - base)));
      } else if (pick < 6) {
        call = bidtest::Legal(a, bid::kDouble) ? bid::kDouble : bid::kRedouble;
      }
      if (!bidtest::Legal(a, call)) call = bid::kPass;
      a.Add(call);
    }
    bid::BidContext ctx;
    ctx.auction = &a;
    bid::BuildAuctionCodes(ctx);
    // The caller of each call by walking the seats; its side by the seat.
    int firstBidder = -1;
    std::vector<uint8_t> sideCalls[2];
    uint8_t seat = a.dealer;
    for (int p = 1; p <= a.count; ++p, seat = bid::NextSeat(seat)) {
      if (firstBidder < 0 && bid::IsBid(a.At(p))) firstBidder = bid::SideOf(seat);
      if (firstBidder >= 0) sideCalls[bid::SideOf(seat)].push_back(a.At(p));
    }
    int mine = bid::SideOf(seat);
    AuctionCode ours = firstBidder < 0 ? 0 : FromDigits(Digits(sideCalls[mine]));
    AuctionCode theirs = firstBidder < 0 ? 0 : FromDigits(Digits(sideCalls[1 - mine]));
    ASSERT_EQ(ctx.bidder, seat);
    ASSERT_EQ(ctx.ourCode, ours) << round;
    ASSERT_EQ(ctx.theirCode, theirs) << round;
    // Parity: the side that opened holds the calls an even distance from
    // the opening bid.
    int firstBid = 0;
    for (int p = a.count; p >= 1; --p)
      if (bid::IsBid(a.At(p))) firstBid = p;
    if (firstBid) {
      ASSERT_EQ((a.count + 1 - firstBid) % 2 == 0, bid::SideOf(seat) == firstBidder);
    }
  }
}

TEST(AuctionCode, RatingIndexOfEveryCall) {
  EXPECT_EQ(bid::IndexOf(bid::kPass), 0);
  EXPECT_EQ(bid::IndexOf(bid::MakeBid(1, bid::kClubs)), 1);
  EXPECT_EQ(bid::IndexOf(bid::MakeBid(7, bid::kNoTrump)), 35);
  EXPECT_EQ(bid::IndexOf(bid::kDouble), 36);
  EXPECT_EQ(bid::IndexOf(bid::kRedouble), 37);
  for (int i : {0, -1, -100, 38, 1000}) EXPECT_EQ(bid::CallAt(i), bid::kPass) << i;
  for (int i = 0; i < bid::kCallCount; ++i) EXPECT_EQ(bid::IndexOf(bid::CallAt(i)), i);
}

}  // namespace
