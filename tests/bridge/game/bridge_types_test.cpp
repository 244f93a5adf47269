// The value types: codes, fallbacks and the bit sets.
#include <gtest/gtest.h>

#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgeTypes.h"
#include "tests/bridge/game/BridgeTestText.h"

using bridge_test::HandOf;

TEST(BridgeTypes, FallbacksOfBytesThatAreNoCode) {
  // The cycle wraps from the ace to the two, and a byte outside the thirteen ranks takes the same
  // exit.
  EXPECT_EQ(BridgeRank::Ace.GetNext(), BridgeRank::Two);
  EXPECT_EQ(BridgeRank(0x33).GetNext(), BridgeRank::Two);
  EXPECT_EQ(BridgeRank::King.GetNext(), BridgeRank::Ace);
  // An empty holding answers with its extremes crossed, highest Two and lowest Ace. Count() has to
  // be asked first, since Two is also the true answer for a holding of the bare two.
  EXPECT_EQ(BridgeHolding().GetHighestRank(), BridgeRank::Two);
  EXPECT_EQ(BridgeHolding().GetLowestRank(), BridgeRank::Ace);
  EXPECT_EQ(BridgeCard().GetSuit(), BridgeSuit::Spades);
  EXPECT_EQ(BridgeCard().GetRank(), BridgeRank::Ace);
  // Pass carries no bid, and neither does contract 0, yet both yield 0x75, seven no trump. That is
  // a real bid as well, so the result alone does not show that a bid was made.
  EXPECT_EQ(BridgeCall::Pass.GetBid().GetValue(), 0x75);
  EXPECT_EQ(BridgeContract(0).GetBid().GetValue(), 0x75);
  // A bid's code has the level in the high four bits and the strain in the low four: 0x42 is four
  // diamonds. All bids share BidKind, whereas Double is its own kind.
  EXPECT_EQ(BridgeCall(0x42).GetKind(), BridgeCall::BidKind);
  EXPECT_EQ(BridgeCall::Double.GetKind(), BridgeCall::Double);
  EXPECT_EQ(BridgeCall(0x99).GetLevel(), BridgeLevel::One);
  EXPECT_EQ(BridgeCall(0x99).GetStrain(), BridgeStrain::Clubs);
  // No trump has no suit and falls back to clubs, so the way from strain to suit and back does not
  // restore it.
  EXPECT_EQ(BridgeStrain::NoTrump.GetSuit(), BridgeSuit::Clubs);
  EXPECT_EQ(BridgeStrain::Hearts.GetSuit(), BridgeSuit::Hearts);
  EXPECT_EQ(BridgeSuit(0x77).GetStrain(), BridgeStrain::NoTrump);
  EXPECT_EQ(BridgeSuit::Diamonds.GetStrain(), BridgeStrain::Diamonds);
  EXPECT_EQ(BridgeLevel::Seven.GetNumber(), 7);
  EXPECT_EQ(BridgeLevel(0).GetNumber(), 7);
  EXPECT_EQ(BridgeLevel::Three.GetNumber(), 3);
  EXPECT_EQ(BridgeStrain(9).GetNumber(), 1);
  EXPECT_EQ(BridgeStrain::NoTrump.GetNumber(), 5);
}

TEST(BridgeTypes, ContractDoublingAndBid) {
  struct Case {
    uint8_t code;
    BridgeDoubling doubling;
    uint8_t bid;
  };
  // A contract packs the doubling into the two bits its bid leaves free, 0x80 and 0x08. Both set
  // is undoubled, 0x08 alone doubled, 0x80 alone redoubled; masking with 0x77 leaves the bid. So
  // 0x9D is 0x15 with both bits, and 0x19 is 0x11 with 0x08. Code 0 is no contract and gets the
  // fallback bid.
  const Case cases[] = {{0x00, BridgeDoubling::None, 0x75},
                        {0x9D, BridgeDoubling::Undoubled, 0x15},
                        {0x1D, BridgeDoubling::Doubled, 0x15},
                        {0x95, BridgeDoubling::Redoubled, 0x15},
                        {0x19, BridgeDoubling::Doubled, 0x11},
                        {0xF5, BridgeDoubling::Redoubled, 0x75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(BridgeContract(c.code).GetDoubling(), c.doubling);
    EXPECT_EQ(BridgeContract(c.code).GetBid().GetValue(), c.bid);
  }
  EXPECT_EQ(BridgeContract(BridgeCall(0x15), BridgeDoubling::Undoubled).GetValue(), 0x9D);
}

TEST(BridgeTypes, OrderOfCodes) {
  // With the level in the high bits, plain byte order is bidding order: one no trump, 0x15, comes
  // before two clubs, 0x21.
  EXPECT_EQ(BridgeCall(0x15).IsLess(BridgeCall(0x21)), 1);
  // The range also runs over bytes that are no bids, between one level's no trump and the next
  // level's clubs, so IsBid() filters them. Pass sorts above every bid, which means IsLess alone
  // cannot tell whether a call outbids another.
  for (uint8_t bid = 0x11; bid <= 0x75; ++bid) {
    if (!BridgeCall(bid).IsBid()) continue;
    EXPECT_EQ(BridgeCall(bid).IsLess(BridgeCall::Pass), 1);
  }
  EXPECT_EQ(BridgeRank::Nine.IsLess(BridgeRank::Ten), 1);
  EXPECT_EQ(BridgeRank::Ten.IsGreaterOrEqual(BridgeRank::Ten), 1);
  EXPECT_EQ(BridgeSuit::Clubs.IsLess(BridgeSuit::Diamonds), 1);
  EXPECT_EQ(BridgeStrain::Spades.IsLess(BridgeStrain::NoTrump), 1);
  BridgeCard card(0x22);
  // 0xFF is the empty value for cards and calls alike; SetNone() returns the card, which allows
  // the chained read.
  EXPECT_EQ(card.SetNone().GetValue(), 0xFF);
  EXPECT_EQ(BridgeCall().GetValue(), 0xFF);
  // A card is the suit in the high four bits and the rank, two = 1 to ace = 13, in the low four:
  // spades 0x40 plus 13 gives 0x4D.
  EXPECT_EQ(BridgeCard(BridgeRank::Ace, BridgeSuit::Spades).GetValue(), 0x4D);
  EXPECT_EQ(BridgeCall(BridgeLevel::Seven, BridgeStrain::NoTrump).GetValue(), 0x75);
}

TEST(BridgeTypes, SortOrderAlternatesColours) {
  EXPECT_LT(BridgeSuit::Diamonds.GetSortOrder(), BridgeSuit::Clubs.GetSortOrder());
  EXPECT_LT(BridgeSuit::Clubs.GetSortOrder(), BridgeSuit::Hearts.GetSortOrder());
  EXPECT_LT(BridgeSuit::Hearts.GetSortOrder(), BridgeSuit::Spades.GetSortOrder());
  // A byte that is no suit gets a place inside the order, not one before or after it.
  EXPECT_EQ(BridgeSuit(0).GetSortOrder(), 2);
}

TEST(BridgeTypes, SeatsAndSides) {
  struct Case {
    BridgeSeat seat, next, previous, partner;
    BridgeSide side;
  };
  const BridgeSeat N = BridgeSeat::North, E = BridgeSeat::East, S = BridgeSeat::South,
                   W = BridgeSeat::West;
  const Case cases[] = {{N, E, W, S, BridgeSide::NorthSouth},
                        {E, S, N, W, BridgeSide::EastWest},
                        {S, W, E, N, BridgeSide::NorthSouth},
                        {W, N, S, E, BridgeSide::EastWest},
                        {BridgeSeat(0x77), N, S, E, BridgeSide::EastWest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat.GetValue());
    EXPECT_EQ(c.seat.GetNext(), c.next);
    EXPECT_EQ(c.seat.GetPrevious(), c.previous);
    EXPECT_EQ(c.seat.GetPartner(), c.partner);
    EXPECT_EQ(c.seat.GetSide(), c.side);
  }
  EXPECT_EQ(BridgeSide::NorthSouth.GetOther(), BridgeSide::EastWest);
  // An unknown side is treated as North-South, so its opposite is East-West.
  EXPECT_EQ(BridgeSide(9).GetOther(), BridgeSide::EastWest);
  EXPECT_EQ(BridgeSide::EastWest.GetOther(), BridgeSide::NorthSouth);
  // Seat codes 0 to 3 must survive the round trip, since they are a separate numbering from the
  // stored byte.
  for (uint32_t code = 0; code < 4; ++code) {
    EXPECT_EQ(BridgeSeat::FromSeatCode(code).GetSeatCode(), code);
  }
}

TEST(BridgeTypes, Holdings) {
  // Bit 0 is the two and bit 12 the ace, so 0x1005 has bits 0, 2 and 12 set.
  BridgeHolding holding(0x1005);  // ace, four, two
  EXPECT_EQ(holding.Count(), 3);
  EXPECT_EQ(holding.GetHighestRank(), BridgeRank::Ace);
  EXPECT_EQ(holding.GetLowestRank(), BridgeRank::Two);
  BridgeHolding copy = holding;
  // Removing a rank that is not held changes nothing, so the ace's removal on the next line still
  // starts from the full holding.
  EXPECT_EQ(copy.RemoveRank(BridgeRank::King), holding);
  EXPECT_EQ(copy.RemoveRank(BridgeRank::Ace).GetMask(), 0x0005);
  // Only 13 bits count: of 0xFFFF the top three drop out and the two goes, leaving 0x1FFE.
  EXPECT_EQ(BridgeHolding(0xFFFF).RemoveRank(BridgeRank::Two).GetMask(), 0x1FFE);
  EXPECT_EQ(BridgeHolding(0x0001).GetHighestRank(), BridgeRank::Two);
  EXPECT_EQ(BridgeHolding(0x1000).GetLowestRank(), BridgeRank::Ace);
  EXPECT_EQ(BridgeHolding(0x3).Union(BridgeHolding(0x6)).GetMask(), 0x7);
  // 1 + ranks above that are not held.
  EXPECT_EQ(BridgeRank::Ace.CountHigherMissing(BridgeHolding()), 1);
  // 0x1800 is ace and king, so nothing above the queen is missing and the result is 1. With the
  // ace alone the king is missing and it is 2. For the two and an empty holding it is 1 + 12 = 13.
  EXPECT_EQ(BridgeRank::Queen.CountHigherMissing(BridgeHolding(0x1800)), 1);
  EXPECT_EQ(BridgeRank::Queen.CountHigherMissing(BridgeHolding(0x1000)), 2);
  EXPECT_EQ(BridgeRank::Two.CountHigherMissing(BridgeHolding()), 13);
  EXPECT_EQ(BridgeRank::Ace.GetOrderFromAce(), 1);
  EXPECT_EQ(BridgeRank::Two.GetOrderFromAce(), 13);
}

TEST(BridgeTypes, CardSets) {
  BridgeCardSet set;
  set.AddCard(BridgeCard(0x4D));
  set.AddCard(BridgeCard(0x11));
  EXPECT_EQ(set.GetHolding(BridgeSuit::Spades).GetMask(), 0x1000);
  // Suit byte 0 is read as clubs and finds the two added as 0x11.
  EXPECT_EQ(set.GetHolding(BridgeSuit(0)).GetMask(), 0x0001);
  BridgeCardSet all;
  all.Fill();
  EXPECT_EQ(all.Count(), 52);
  // Both cards of the set are in the full deck, so exactly two leave, and adding them back must
  // not count any card twice.
  all.RemoveSet(set);
  EXPECT_EQ(all.Count(), 50);
  all.AddSet(set);
  EXPECT_EQ(all.Count(), 52);
  all.Clear();
  EXPECT_EQ(all.IsEmpty(), 1);
}

TEST(BridgeTypes, SuitLengthsAndBalance) {
  struct Case {
    std::initializer_list<const char*> cards;
    int32_t longest, shortest, balanced;
  };
  // Longest and shortest alone do not settle balance: 5-3-3-2 and 5-4-2-2 both give 5 and 2, but
  // only the first is balanced. The middle lengths have to be looked at too.
  const Case cases[] = {
      // 5-3-3-2 and 4-4-3-2 are balanced.
      {{"SA", "SK", "SQ", "SJ", "S10", "HA", "HK", "HQ", "DA", "DK", "DQ", "CA", "CK"}, 5, 2, 1},
      {{"SA", "SK", "SQ", "SJ", "HA", "HK", "HQ", "HJ", "DA", "DK", "DQ", "CA", "CK"}, 4, 2, 1},
      // 4-4-4-1, 5-4-2-2 and 6-3-2-2 are not.
      {{"SA", "SK", "SQ", "SJ", "HA", "HK", "HQ", "HJ", "DA", "DK", "DQ", "DJ", "CK"}, 4, 1, 0},
      {{"SA", "SK", "SQ", "SJ", "S10", "HA", "HK", "HQ", "HJ", "DA", "DK", "CA", "CK"}, 5, 2, 0},
      {{"SA", "SK", "SQ", "SJ", "S10", "S9", "HA", "HK", "HQ", "DA", "DK", "CA", "CK"}, 6, 2, 0},
  };
  for (const Case& c : cases) {
    const BridgeSuitLengths lengths = HandOf(c.cards).GetSuitLengths();
    EXPECT_EQ(lengths.GetLongest(), c.longest);
    EXPECT_EQ(lengths.GetShortest(), c.shortest);
    EXPECT_EQ(lengths.IsBalanced(), c.balanced);
    EXPECT_GE(lengths.GetLongest(), lengths.GetSecondLongest());
    EXPECT_GE(lengths.GetSecondLongest(), lengths.GetThirdLongest());
    EXPECT_GE(lengths.GetThirdLongest(), lengths.GetShortest());
  }
  // Lengths that come from no hand are not balanced, although no suit is longer than another.
  EXPECT_EQ(BridgeSuitLengths().IsBalanced(), 0);
  // The 5-4-2-2 hand ties each length to its suit, which the sorted getters above cannot show.
  const BridgeSuitLengths lengths = HandOf(cases[3].cards).GetSuitLengths();
  EXPECT_EQ(lengths.GetLength(BridgeSuit::Spades), 5);
  EXPECT_EQ(lengths.GetLength(BridgeSuit::Hearts), 4);
  EXPECT_EQ(lengths.GetLength(BridgeSuit::Diamonds), 2);
  EXPECT_EQ(lengths.GetLength(BridgeSuit::Clubs), 2);
}
