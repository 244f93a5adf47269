// The computer player's choices in small stacked positions.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageFlow.h"

namespace cribbage {
namespace {

// Seat 1 is to peg with these ranks after the pile's ranks (played by seat
// 0, whose hand holds them and `rest`).
Table Position(const std::vector<int32_t>& pile, const std::vector<int32_t>& mine,
               const std::vector<int32_t>& rest) {
  Table t;
  t.handsDealt = 1;
  t.dealer = 0;
  int32_t used[14] = {};
  // Each further card of a rank takes the next suit, so the cards are distinct: two tens get suits
  // 0 and 1. A position can hold at most four cards of a rank, counting the king used as starter.
  auto card = [&used](int32_t rank) { return PlayingCard::Of(rank, used[rank]++); };
  for (int32_t r : pile) {
    const PlayingCard c = card(r);
    t.At(0).hand.InsertByRank(c);
    AddToPile(t.pegging, c, 0);
  }
  for (int32_t r : rest) t.At(0).hand.InsertByRank(card(r));
  for (int32_t r : mine) t.At(1).hand.InsertByRank(card(r));
  t.starter = card(13);
  t.current = 1;
  return t;
}

int32_t RankPlayed(const Table& t, int32_t skill, uint32_t seed = 1) {
  Random random;
  // A fresh generator for each call makes the choice depend on the arguments alone.
  random.Seed(seed);
  const int32_t i = ChoosePegCard(t, skill, random);
  // Ranks start at 1, so 0 can stand for a go.
  return i < 0 ? 0 : t.Current().hand.At(i).Rank();
}

TEST(CribbageAI, GoWithoutAPlayableCardAndTheOnlyCardAtOnce) {
  // The count is 29: a 5 or 6 would pass 31. In the next position the 2 makes exactly 31 and is
  // the only playable card.
  EXPECT_EQ(RankPlayed(Position({10, 10, 9}, {5, 6}, {1}), 2), 0);
  EXPECT_EQ(RankPlayed(Position({10, 10, 9}, {2, 6}, {1}), 2), 2);
}

TEST(CribbageAI, TakesTheFifteenAndTheThirtyOne) {
  for (int32_t skill = 0; skill <= 2; ++skill) {
    // 10 and 5 make fifteen; below, 24 and 7 make thirty-one.
    EXPECT_EQ(RankPlayed(Position({10}, {5, 2, 9}, {3}), skill), 5) << skill;
    EXPECT_EQ(RankPlayed(Position({10, 10, 4}, {7, 1, 3}, {3}), skill), 7) << skill;
  }
}

TEST(CribbageAI, AfterAGoPairsAndKeepsThePairRoyal) {
  // The count is 14. With seat 0 out by its go, a 4 pairs at 18 and the second 4 can follow at 22
  // for a pair royal.
  Table t = Position({10, 4}, {4, 4, 9}, {});
  t.At(0).saidGo = 1;
  EXPECT_EQ(RankPlayed(t, 2), 4);
}

TEST(CribbageAI, OnlyTheBeginnerWavers) {
  const Table t = Position({}, {1, 4, 7, 12}, {3, 5, 8, 9});
  for (int32_t skill : {1, 2}) {
    std::set<int32_t> ranks;
    for (uint32_t seed = 1; seed <= 20; ++seed) ranks.insert(RankPlayed(t, skill, seed));
    EXPECT_EQ(ranks.size(), 1u) << skill;
  }
  std::set<int32_t> beginner;
  for (uint32_t seed = 1; seed <= 20; ++seed) beginner.insert(RankPlayed(t, 0, seed));
  // Twenty seeds have to produce exactly two different ranks: the beginner varies, but not over
  // the whole hand.
  EXPECT_EQ(beginner.size(), 2u);
}

// Six cards of seat 0, dealer or not.
Table Six(const std::vector<PlayingCard>& cards, int32_t dealer) {
  Table t;
  t.handsDealt = 1;
  t.dealer = dealer;
  for (PlayingCard c : cards) t.At(0).hand.InsertByRank(c);
  return t;
}

TEST(CribbageAI, TheDealerValuesTheCribAndTheOtherGuardsIt) {
  // 2, 3, 4, 9 kept; 5 and 10 laid make a fifteen in the crib.
  const std::vector<PlayingCard> cards = {PlayingCard::Of(2, 0), PlayingCard::Of(3, 1),
                                          PlayingCard::Of(4, 2), PlayingCard::Of(5, 3),
                                          PlayingCard::Of(9, 0), PlayingCard::Of(10, 1)};
  for (int32_t skill : {1, 2}) {
    // Hand order: 2 3 4 5 9 10; laying positions 3 and 5.
    const int32_t asDealer = DiscardValue(Six(cards, 0), 0, skill, 3, 5);
    // The same cards and the same discard with only the dealer changed, so any difference comes
    // from whose crib receives the 5 and 10.
    const int32_t asPone = DiscardValue(Six(cards, 1), 0, skill, 3, 5);
    EXPECT_GT(asDealer, asPone) << skill;
  }
}

TEST(CribbageAI, TheExpertKeepsLowCards) {
  const std::vector<PlayingCard> cards = {PlayingCard::Of(1, 0),  PlayingCard::Of(1, 1),
                                          PlayingCard::Of(2, 2),  PlayingCard::Of(4, 3),
                                          PlayingCard::Of(12, 0), PlayingCard::Of(13, 1)};
  // Subtracting the skill 1 value below leaves just what the expert adds. The asserted 17, 16 and
  // 14 equal 18 minus the ranks 1, 2 and 4, and total 64.
  const Table t = Six(cards, 0);
  // Laying the queen and king keeps two aces, a two and a four.
  EXPECT_EQ(DiscardValue(t, 0, 2, 4, 5) - DiscardValue(t, 0, 1, 4, 5), 2 * 17 + 16 + 14);
  Random random;
  const DiscardChoice c = ChooseDiscard(t, 0, 2, random);
  // The higher position comes first, so removing it does not shift the lower one.
  EXPECT_GT(c.first, c.second);
}

}  // namespace
}  // namespace cribbage
