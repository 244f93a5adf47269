// The meld analysis: the arrangements its search must find, lay-offs, the
// meld ids the grouping and the show-down layout cover, and a sweep of
// random hands against an optimal arrangement finder written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/gin/GinMelds.h"
#include "games/cribgin/gin/GinRules.h"
#include "tests/gin/GinFixtures.h"

using gin::Meld;
using gin::MeldAnalysis;
using gin_test::C;
using gin_test::Hand;

namespace {

// --- The optimal finder: every set and run, the least deadwood over every
// choice of disjoint melds (a search over the hand's subsets) -------------

int32_t Value(Card c) { return c.Rank() > 10 ? 10 : c.Rank(); }

std::vector<uint32_t> AllMelds(const std::vector<Card>& h) {
  std::vector<uint32_t> melds;
  const int32_t n = static_cast<int32_t>(h.size());
  for (int32_t rank = 1; rank <= 13; ++rank) {
    std::vector<int32_t> of;
    for (int32_t i = 0; i < n; ++i)
      if (h[static_cast<size_t>(i)].Rank() == rank) of.push_back(i);
    const int32_t k = static_cast<int32_t>(of.size());
    for (uint32_t sub = 0; sub < (1u << k); ++sub) {
      if (__builtin_popcount(sub) < 3) continue;
      uint32_t mask = 0;
      for (int32_t j = 0; j < k; ++j)
        if (sub & (1u << j)) mask |= 1u << of[static_cast<size_t>(j)];
      melds.push_back(mask);
    }
  }
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t low = 1; low <= 11; ++low)
      for (int32_t high = low + 2; high <= 13; ++high) {
        uint32_t mask = 0;
        bool all = true;
        for (int32_t r = low; r <= high && all; ++r) {
          int32_t at = -1;
          for (int32_t i = 0; i < n; ++i)
            if (h[static_cast<size_t>(i)].Is(r, suit)) at = i;
          if (at < 0) all = false;
          else mask |= 1u << at;
        }
        if (all) melds.push_back(mask);
      }
  return melds;
}

// The least deadwood of the cards in `mask`: its lowest card is either
// deadwood or in one of the melds that hold it.
int32_t Least(uint32_t mask, const std::vector<Card>& h, const std::vector<std::vector<uint32_t>>& meldsOf,
              std::vector<int32_t>& memo) {
  if (mask == 0) return 0;
  if (memo[mask] >= 0) return memo[mask];
  const int32_t low = __builtin_ctz(mask);
  int32_t b = Value(h[static_cast<size_t>(low)]) + Least(mask & ~(1u << low), h, meldsOf, memo);
  for (uint32_t m : meldsOf[static_cast<size_t>(low)])
    if ((m & mask) == m) b = std::min(b, Least(mask & ~m, h, meldsOf, memo));
  return memo[mask] = b;
}

int32_t OptimalDeadwood(const CardList& hand) {
  const std::vector<Card> h(hand.begin(), hand.end());
  const int32_t n = static_cast<int32_t>(h.size());
  std::vector<std::vector<uint32_t>> meldsOf(h.size());
  for (uint32_t m : AllMelds(h)) meldsOf[static_cast<size_t>(__builtin_ctz(m))].push_back(m);
  std::vector<int32_t> memo(1u << n, -1);
  return Least((1u << n) - 1, h, meldsOf, memo);
}

// A meld is a real set or run.
bool IsRealMeld(const Meld& m) {
  if (m.cards.Size() < 3) return false;
  bool sameRank = true, run = true;
  for (int32_t i = 1; i < m.cards.Size(); ++i) {
    sameRank = sameRank && m.cards.At(i).Rank() == m.cards.At(0).Rank();
    run = run && m.cards.At(i).Suit() == m.cards.At(0).Suit() &&
          m.cards.At(i).Rank() == m.cards.At(i - 1).Rank() + 1;
  }
  return (sameRank && m.cards.Size() <= 4) || run;
}

CardList RandomHand(Random& random, int32_t size) {
  CardList order = gin::ShuffledOrder(random);
  CardList hand;
  for (int32_t i = 0; i < size; ++i) hand.Append(order.At(i));
  return hand;
}

}  // namespace

TEST(GinMelds, ArrangementsTheSearchFinds) {
  struct Case {
    const char* hand;
    int32_t deadwood;
    const char* highest;  // the first unmelded card of the highest value, "" none
  };
  const Case cases[] = {
      // Runs alone leave the other 8s (16), the set leaves 7S and 9S (16):
      // the tie goes to the later arrangement, the set.
      {"7S 8S 9S 8C 8D", 16, "9S"},
      // Freeing the 5 of hearts makes 3-4-5 of hearts and three 5s.
      {"5S 5C 5D 5H 3H 4H", 0, ""},
      {"AC 2C 3C", 0, ""},
      {"QS KS AS", 21, "QS"},
      // No meld: every card counts; the first ten-valued card is the highest.
      {"2S 4C 6D 8H TS JC KD", 50, "TS"},
      {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS", 0, ""},
      // Two sets and a run through neither.
      {"3S 3C 3D 9S 9C 9D 5H 6H 7H KC", 10, "KC"},
      // Three sets: the sets alone.
      {"4S 4C 4D 7S 7C 7D JS JC JD 2H", 2, "2H"},
  };
  for (const Case& c : cases) {
    const MeldAnalysis a = MeldAnalysis::Of(Hand(c.hand));
    EXPECT_EQ(a.deadwood, c.deadwood) << c.hand;
    EXPECT_EQ(a.highestDeadwoodCard.IsNull() ? std::string() : gin_test::Text(a.highestDeadwoodCard),
              c.highest)
        << c.hand;
    EXPECT_EQ(a.deadwood, a.deadwoodBeforeLayoffs) << c.hand;
  }
  // The set of 8s wins the tie above.
  const MeldAnalysis tie = MeldAnalysis::Of(Hand("7S 8S 9S 8C 8D"));
  EXPECT_EQ(tie.MeldIdOf(C("8S")), 108);
}

TEST(GinMelds, LayOffsOnTheKnockersMelds) {
  const MeldAnalysis knocker = MeldAnalysis::Of(Hand("5D 6D 7D 9S 9C 9H 2C 3H"));
  const std::vector<Meld> melds = knocker.GroupMelds();
  ASSERT_EQ(melds.size(), 2u);
  struct Case {
    const char* hand;
    int32_t deadwood;
    const char* laidOff;
  };
  const Case cases[] = {
      {"4D 8D KC", 10, "4D 8D"},
      {"3D KC", 13, ""},        // the 3 alone does not reach the run
      {"3D 4D KC", 10, "3D 4D"},
      {"9D QS", 10, "9D"},      // a fourth 9 on the set; 9D also reaches the run
      {"TD QS", 20, ""},
  };
  for (const Case& c : cases) {
    const MeldAnalysis a = MeldAnalysis::Of(Hand(c.hand), &melds);
    EXPECT_EQ(a.deadwood, c.deadwood) << c.hand;
    EXPECT_EQ(gin_test::Text(a.LaidOff()), c.laidOff) << c.hand;
  }
  // Without the knocker's melds (he went gin) nothing lays off.
  EXPECT_EQ(MeldAnalysis::Of(Hand("4D 8D KC")).deadwood, 22);
}

TEST(GinMelds, RunIdsStayInTheGroupingsRange) {
  // Three runs in the last suit searched, and runs in every suit.
  for (const char* text : {"AH 2H 3H 5H 6H 7H 9H TH JH KS", "AS 2S 3S 5C 6C 7C 9D TD JD QH KH",
                           "3S 3C 3D 4S 5S 4C 5C 4D 5D 9H TH"}) {
    const MeldAnalysis a = MeldAnalysis::Of(Hand(text));
    int32_t melded = 0;
    for (Card c : a.Cards()) {
      const int32_t id = a.MeldIdOf(c);
      if (id == 0) continue;
      ++melded;
      EXPECT_TRUE((id >= gin::kFirstRunId && id <= gin::kLastRunId) ||
                  (id >= gin::kFirstSetId && id <= gin::kLastSetId))
          << text << " " << id;
    }
    int32_t grouped = 0;
    for (const Meld& m : a.GroupMelds()) {
      EXPECT_TRUE(IsRealMeld(m)) << text;
      grouped += m.cards.Size();
    }
    EXPECT_EQ(grouped, melded) << text;
    // Every card has a place in the show-down layout, each its own step.
    const std::vector<gin::ShowDownSlot> slots = gin::ShowDownLayout(a);
    EXPECT_EQ(static_cast<int32_t>(slots.size()), a.Cards().Size()) << text;
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_GT(slots[i].step, slots[i - 1].step);
  }
}

TEST(GinMelds, TheOptimalFinderSeesWhatTheSearchMisses) {
  // Three sets are taken alone: the 4 of spades in a run would leave less.
  const CardList hand = Hand("4S 4C 4D 7S 7C 7D JS JC JD 5S 6S");
  EXPECT_EQ(MeldAnalysis::Of(hand).deadwood, 11);
  EXPECT_EQ(OptimalDeadwood(hand), 8);
  EXPECT_EQ(OptimalDeadwood(Hand("7S 8S 9S 8C 8D")), 16);
  EXPECT_EQ(OptimalDeadwood(Hand("5S 5C 5D 5H 3H 4H")), 0);
}

// 50,000 random hands of ten and of eleven cards (two tests, so they run
// side by side).
class GinMeldSweep : public ::testing::TestWithParam<int32_t> {};

TEST_P(GinMeldSweep, RandomHandsAgainstTheOptimalArrangement) {
  const int32_t size = GetParam();
  Random random;
  random.Seed(4711 + static_cast<uint32_t>(size));
  int32_t hands = 0, above = 0, worst = 0;
  for (int32_t n = 0; n < 50000; ++n, ++hands) {
    const CardList hand = RandomHand(random, size);
    const MeldAnalysis a = MeldAnalysis::Of(hand);
    const int32_t optimum = OptimalDeadwood(hand);
    ASSERT_GE(a.deadwood, optimum) << gin_test::Text(hand);
    if (a.deadwood > optimum) {
      ++above;
      worst = std::max(worst, a.deadwood - optimum);
    }
    // The arrangement is real: its melds are sets and runs and the
    // deadwood is the value of the cards outside them.
    int32_t loose = 0;
    for (Card c : a.Deadwood()) loose += Value(c);
    ASSERT_EQ(loose, a.deadwood) << gin_test::Text(hand);
    for (const Meld& m : a.GroupMelds()) ASSERT_TRUE(IsRealMeld(m)) << gin_test::Text(hand);
  }
  std::printf("[ gin melds ] %d hands of %d cards: above the optimum in %d (%.3f%%), by at most %d\n",
              hands, size, above, 100.0 * above / hands, worst);
  RecordProperty("AboveOptimum", above);
}

INSTANTIATE_TEST_SUITE_P(TenAndEleven, GinMeldSweep, ::testing::Values(10, 11));
