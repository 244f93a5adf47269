// The hand evaluator against what is known of poker hands independently:
// the counts of every five-card hand by category and the 7,462 distinct
// hand values, the edge cases of aces and straights, and the counting road
// it is checked against on random seven-card hands.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_set>

#include "engine/Random.h"
#include "games/poker/PokerCardList.h"

using namespace poker;

namespace {

// The letter's place in the list gives the rank, from 0 for a two to 12 for an ace. Any suit
// letter but c, d or h is read as spades.
CardCode C(const char* text) {
  static const std::string ranks = "23456789TJQKA";
  const CardRank r = static_cast<CardRank>(ranks.find(text[0]));
  const CardSuit s = text[1] == 'c'   ? kClubs
                     : text[1] == 'd' ? kDiamonds
                     : text[1] == 'h' ? kHearts
                                      : kSpades;
  return MakeCode(r, s);
}

PokerHandValue Eval(std::initializer_list<const char*> cards) {
  PokerCardList list;
  for (const char* c : cards) list.AddCode(C(c));
  return list.Evaluate();
}

std::array<CardCode, kDeckSize> Deck() {
  std::array<CardCode, kDeckSize> d{};
  // Thirteen ranks of one suit follow each other, then the next suit: i = 51 gives rank 12 and
  // suit 0x40, the ace of spades.
  for (int32_t i = 0; i < kDeckSize; ++i)
    d[i] = MakeCode(static_cast<CardRank>(i % 13), static_cast<CardSuit>(0x10 * (1 + i / 13)));
  return d;
}

// Together these make 2,598,960, the number of ways to choose 5 cards from 52. Royal flushes are
// counted among the 40 straight flushes.
const std::map<HandCategory, int64_t> kFiveCardCounts = {
    {kStraightFlush, 40}, {kFourOfAKind, 624}, {kFullHouse, 3744},
    {kFlush, 5108},       {kStraight, 10200},  {kThreeOfAKind, 54912},
    {kTwoPair, 123552},   {kPair, 1098240},    {kHighCard, 1302540},
};

TEST(PokerEvaluator, EveryFiveCardHandCountsAsKnown) {
  const auto d = Deck();
  std::map<HandCategory, int64_t> counts;
  std::unordered_set<uint32_t> distinct;
  int64_t royal = 0, mismatches = 0;
  CardCode h[5];
  // Each index starts above the one before it, so every set of five cards comes up once and in one
  // order only.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int e = c + 1; e < 52; ++e)
          for (int f = e + 1; f < 52; ++f) {
            h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e], h[4] = d[f];
            const PokerHandValue v = Evaluate(h, 5);
            ++counts[v.GetCategory()];
            // Hands that tie must pack to the same number and hands that don't must differ, so the
            // size of this set is the number of distinct strengths.
            distinct.insert(v.Packed());
            royal += v.head == kRoyalFlushHead ? 1 : 0;
            // Mismatches are counted and checked once at the end, which keeps a general fault from
            // printing a message for each of millions of hands.
            mismatches += v.Differs(EvaluateByCounts(h, 5));
          }
  EXPECT_EQ(counts, kFiveCardCounts);
  EXPECT_EQ(distinct.size(), 7462u);
  EXPECT_EQ(royal, 4);
  EXPECT_EQ(mismatches, 0);
}

// Both roads agree on random hands of every length up to nine cards.
TEST(PokerEvaluator, QuickRoadMatchesCounting) {
  Random r;
  r.Seed(12345);
  auto d = Deck();
  for (int32_t trial = 0; trial < 60000; ++trial) {
    // Zero to nine cards; the empty hand is compared as well.
    const int32_t n = static_cast<int32_t>(r.Next(10));
    // Shuffles only the first n places, each swapped with itself or a later one, so those cards
    // are all different. The deck stays complete after every trial and needs no reset.
    for (int32_t i = 0; i < n; ++i) std::swap(d[i], d[i + r.Next(static_cast<uint32_t>(52 - i))]);
    ASSERT_EQ(Evaluate(d.data(), n).Packed(), EvaluateByCounts(d.data(), n).Packed()) << "n " << n;
  }
}

// Writes the codes as decimal numbers for a failure message, so the ace of spades, 0x4C, appears
// as 76. Numbers suit this better than card names because some codes are no card.
std::string Listed(const CardCode* h, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += " " + std::to_string(h[i]);
  return s;
}

// Lists that hold a card twice or codes that are no card give the value the
// counting road gives, whichever road the evaluator takes for them.
TEST(PokerEvaluator, RepeatedCardsAndBadCodesMatchCounting) {
  Random r;
  r.Seed(777);
  CardCode h[9];
  for (int32_t trial = 0; trial < 60000; ++trial) {
    // Four ranks in two suits give only eight different cards, so nine real ones must contain a
    // repeat. About one code in eight is a random byte instead, which may or may not be a card.
    const int32_t n = static_cast<int32_t>(r.Next(10));
    // Mostly real cards from a few ranks and suits, so repeats are common,
    // now and then any byte at all.
    for (int32_t i = 0; i < n; ++i)
      h[i] = r.Next(8) == 0 ? static_cast<CardCode>(r.Next(256))
                            : MakeCode(static_cast<CardRank>(r.Next(4) * 4),
                                       static_cast<CardSuit>(0x10 * (1 + r.Next(2))));
    ASSERT_EQ(Evaluate(h, n).Packed(), EvaluateByCounts(h, n).Packed()) << "codes" << Listed(h, n);
  }
}

struct Case {
  std::initializer_list<const char*> cards;
  PokerHandValue expected;
  const char* name;
};

TEST(PokerEvaluator, EdgeCases) {
  // The ace may end a straight at either end but not sit inside one, so J-Q-K-A-2 is only a high
  // card. Of two threes of a kind, the lower serves as the pair of a full house. With three pairs,
  // the fifth card is the higher of the third pair and the odd card: a king beats the fours, but
  // the fours beat a two. Hands of fewer than five cards are valued with the ranks they have.
  const Case cases[] = {
      {{}, PokerHandValue::Of(kHighCard, 0), "High Card"},
      {{"Ah", "2c", "3d", "4s", "5h"}, PokerHandValue::Of(kStraight, 5), "Straight"},
      {{"Th", "Jc", "Qd", "Ks", "Ah"}, PokerHandValue::Of(kStraight, 14), "Straight"},
      {{"Jh", "Qc", "Kd", "As", "2h"},
       PokerHandValue::Of(kHighCard, 14, 13, 12, 11, 2),
       "High Card"},
      {{"As", "2s", "3s", "4s", "5s"}, PokerHandValue::Of(kStraightFlush, 5), "Straight Flush"},
      {{"Th", "Jh", "Qh", "Kh", "Ah"}, PokerHandValue::Of(kStraightFlush, 14), "Royal Flush"},
      {{"9h", "Th", "Jh", "Qh", "Kh"}, PokerHandValue::Of(kStraightFlush, 13), "Straight Flush"},
      // A flush and a straight in different cards: the flush of the suit.
      {{"2h", "5h", "9h", "Jh", "Kh", "Tc", "Qd"},
       PokerHandValue::Of(kFlush, 13, 11, 9, 5, 2),
       "Flush"},
      {{"Kh", "Kc", "Kd", "5s", "5h", "5c", "2d"},
       PokerHandValue::Of(kFullHouse, 13, 5),
       "Full House"},
      {{"Kh", "Kc", "Kd", "5s", "5h", "3c", "3d"},
       PokerHandValue::Of(kFullHouse, 13, 5),
       "Full House"},
      {{"Ah", "Ac", "9d", "9s", "4h", "4c", "Kd"},
       PokerHandValue::Of(kTwoPair, 14, 9, 13),
       "Two Pair"},
      {{"Ah", "Ac", "9d", "9s", "4h", "4c", "2d"},
       PokerHandValue::Of(kTwoPair, 14, 9, 4),
       "Two Pair"},
      {{"7h", "7c", "7d", "7s", "Qh", "Qc", "2d"},
       PokerHandValue::Of(kFourOfAKind, 7, 12),
       "4 Of A Kind"},
      {{"7h", "7c", "7d", "7s"}, PokerHandValue::Of(kFourOfAKind, 7), "4 Of A Kind"},
      {{"7h", "7c", "2d"}, PokerHandValue::Of(kPair, 7, 2), "Pair"},
      {{"As", "Kh", "Qc", "Jd", "Th"}, PokerHandValue::Of(kStraight, 14), "Straight"},
      {{"As", "3h", "5c", "7d", "9h"}, PokerHandValue::Of(kHighCard, 14, 9, 7, 5, 3), "High Card"},
      {{"2h", "2c", "2d", "Kh", "9c"}, PokerHandValue::Of(kThreeOfAKind, 2, 13, 9), "3 Of A Kind"},
  };
  for (const Case& c : cases) {
    const PokerHandValue v = Eval(c.cards);
    // The packed value covers the category and the ranks that break ties. The name is checked
    // separately because a royal flush shares its category with the other straight flushes.
    EXPECT_EQ(v.Packed(), c.expected.Packed()) << c.name;
    EXPECT_STREQ(PokerHandName(v), c.name);
  }
}

TEST(PokerHandValue, OrdersByCategoryThenRanks) {
  PokerHandValue cleared;
  // A value that was never set is below even the weakest real one, so it can start a search for
  // the best hand.
  EXPECT_TRUE(cleared.IsLess(PokerHandValue::Of(kHighCard, 2)));
  EXPECT_TRUE(cleared.Equals(PokerHandValue()));
  const auto kingsFivesQueen = PokerHandValue::Of(kTwoPair, 13, 5, 12);
  const auto kingsFivesJack = PokerHandValue::Of(kTwoPair, 13, 5, 11);
  // The last hex digit, D, is the first rank given, 13.
  EXPECT_EQ(kingsFivesQueen.head, 0x4D);
  EXPECT_TRUE(kingsFivesQueen.IsGreater(kingsFivesJack));
  // The category decides before any rank: three twos beat aces and kings.
  EXPECT_TRUE(
      PokerHandValue::Of(kThreeOfAKind, 2).IsGreater(PokerHandValue::Of(kTwoPair, 14, 13, 12)));
  EXPECT_TRUE(PokerHandValue::Of(kStraight, 14).IsGreater(PokerHandValue::Of(kStraight, 13)));
  // The ace counts low here, which makes the five-high straight the weakest.
  EXPECT_TRUE(PokerHandValue::Of(kStraight, 5).IsLess(PokerHandValue::Of(kStraight, 6)));
  const auto a = PokerHandValue::Of(kPair, 9, 8, 7, 6);
  EXPECT_FALSE(a.IsGreater(a) || a.IsLess(a));
  EXPECT_TRUE(a.IsGreaterOrEqual(a));
}

// All 133,784,560 seven-card hands: by hand (VARDEK_POKER_SEVEN=1); the
// bench counts them too.
TEST(PokerEvaluator, EverySevenCardHandCountsAsKnown) {
  // Only the presence of the variable matters, so setting it to 0 runs the count as well.
  if (!std::getenv("VARDEK_POKER_SEVEN")) GTEST_SKIP() << "set VARDEK_POKER_SEVEN=1";
  const auto d = Deck();
  std::map<HandCategory, int64_t> counts;
  CardCode h[7];
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int e = c + 1; e < 52; ++e)
          for (int f = e + 1; f < 52; ++f)
            for (int g = f + 1; g < 52; ++g)
              for (int k = g + 1; k < 52; ++k) {
                // The seven indices rise strictly, so each set of cards is visited once.
                h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e], h[4] = d[f], h[5] = d[g],
                h[6] = d[k];
                ++counts[Evaluate(h, 7).GetCategory()];
              }
  // In seven cards a pair is more common than a bare high card, the reverse of the five-card
  // counts.
  const std::map<HandCategory, int64_t> expected = {
      {kStraightFlush, 41584}, {kFourOfAKind, 224848}, {kFullHouse, 3473184},
      {kFlush, 4047644},       {kStraight, 6180020},   {kThreeOfAKind, 6461620},
      {kTwoPair, 31433400},    {kPair, 58627800},      {kHighCard, 23294460},
  };
  EXPECT_EQ(counts, expected);
}

}  // namespace
