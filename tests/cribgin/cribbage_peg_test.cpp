// The pegging: each play's score against the referee, the Go and the
// thirty-one, the last card, and the turn after each.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageRules.h"
#include "tests/cribgin/CribbageReferee.h"

namespace cribbage {
namespace {

Pegging PileOf(const std::vector<int32_t>& ranks) {
  Pegging p;
  for (size_t i = 0; i < ranks.size(); ++i)
    AddToPile(p, PlayingCard::Of(ranks[i], static_cast<int32_t>(i % 4)), 0);
  return p;
}

TEST(CribbagePegging, SequencesScoreTheirLastCard) {
  struct Case {
    std::vector<int32_t> ranks;
    PegScore expected;
  };
  const Case cases[] = {
      {{4, 6, 5}, {2, 0, 0, 3, 0}},     // 15 and a run of three
      {{4, 6, 5, 5}, {0, 0, 2, 0, 0}},  // a pair breaks the run
      {{7, 8}, {2, 0, 0, 0, 0}},
      {{3, 3, 3}, {0, 0, 6, 0, 0}},
      {{2, 2, 2, 2}, {0, 0, 12, 0, 0}},
      {{10, 11, 1, 13}, {0, 2, 0, 0, 0}},  // 31, no run through the ace
      {{1, 3, 2, 5, 4, 7, 6}, {0, 0, 0, 7, 0}},
      {{9, 11, 10}, {0, 0, 0, 3, 0}},
      {{5, 10}, {2, 0, 0, 0, 0}},
      {{8, 6, 7, 9}, {0, 0, 0, 4, 0}},
  };
  for (const Case& c : cases) {
    const Pegging p = PileOf(c.ranks);
    EXPECT_EQ(ScoreLastPlay(p), c.expected) << c.ranks.size();
    EXPECT_EQ(ScoreLastPlay(p).Total(), referee::ScorePegging(c.ranks, false));
    EXPECT_EQ(WhatIfScore(PileOf(std::vector<int32_t>(c.ranks.begin(), c.ranks.end() - 1)),
                          c.ranks.back()),
              ScoreLastPlay(p).Total());
  }
}

TEST(CribbagePegging, RandomSeriesMeetTheReferee) {
  Random random;
  random.Seed(77);
  for (int32_t round = 0; round < 4000; ++round) {
    Pegging p;
    std::vector<int32_t> series;
    for (int32_t n = 0; n < kPegCards; ++n) {
      const int32_t rank = static_cast<int32_t>(random.Next(13)) + 1;
      if (!Fits(p, PlayingCard::Of(rank, 0).PipValue())) {
        RestartCount(p);
        series.clear();
      }
      AddToPile(p, PlayingCard::Of(rank, 0), 0);
      series.push_back(rank);
      ASSERT_EQ(ScoreLastPlay(p).Total(), referee::ScorePegging(series, p.AllPlayed()));
    }
  }
}

// A pegging from a stacked table: both hands of four, the dealer seat 0,
// the non-dealer (seat 1) to lead.
class PeggingTable : public ::testing::Test {
 protected:
  void Deal(const std::vector<int32_t>& seat0, const std::vector<int32_t>& seat1) {
    t = Table();
    t.handsDealt = 1;
    t.dealer = 0;
    t.current = 1;
    int32_t suitsUsed[14] = {};
    auto card = [&suitsUsed](int32_t rank) { return PlayingCard::Of(rank, suitsUsed[rank]++); };
    for (int32_t i = 0; i < 4; ++i) {
      t.At(0).hand.InsertByRank(card(seat0[static_cast<size_t>(i)]));
      t.At(1).hand.InsertByRank(card(seat1[static_cast<size_t>(i)]));
    }
    // The crib and the starter from ranks the hands leave free.
    auto spare = [&suitsUsed, &card]() {
      int32_t rank = 13;
      while (suitsUsed[rank] == 4) --rank;
      return card(rank);
    };
    for (int32_t i = 0; i < 4; ++i) t.crib.Append(spare());
    t.starter = spare();
    t.At(0).discarded = t.At(1).discarded = 1;
  }
  // Plays the rank from the current seat's hand.
  MoveResult Play(int32_t rank) {
    const Hand& h = t.Current().hand;
    for (int32_t i = 0; i < h.size; ++i)
      if (h.At(i).Rank() == rank && !IsPlayed(t.pegging, h.At(i)))
        return ApplyMove(t, MakePlayMove(i));
    ADD_FAILURE() << "no " << rank << " in seat " << t.current;
    return {};
  }
  Table t;
};

TEST_F(PeggingTable, ThirtyOneScoresTwoAndTheOtherLeads) {
  Deal({10, 10, 1, 2}, {10, 1, 3, 4});
  Play(10);  // seat 1: 10
  Play(10);  // seat 0: 20, a pair
  EXPECT_EQ(t.At(0).score, 2);
  Play(1);                        // seat 1: 21
  const MoveResult r = Play(10);  // seat 0: 31
  EXPECT_EQ(r.peg.thirtyOne, 2);
  EXPECT_EQ(t.At(0).score, 4);
  EXPECT_EQ(t.pegging.count, 0);
  EXPECT_EQ(t.current, 1);
}

TEST_F(PeggingTable, GoIsRefusedWhileACardFits) {
  Deal({10, 10, 9, 1}, {11, 12, 13, 2});
  Play(11);                                             // seat 1: 10
  Play(10);                                             // seat 0: 20
  Play(12);                                             // seat 1: 30
  EXPECT_FALSE(ApplyMove(t, MakeGoMove()).applied);     // the ace fits
  EXPECT_FALSE(ApplyMove(t, MakePlayMove(3)).applied);  // the second ten does not
  EXPECT_TRUE(Play(1).applied);
}

TEST_F(PeggingTable, NeitherCanPlayTheLastPlayerScoresAndTheOtherLeads) {
  Deal({10, 10, 9, 8}, {13, 13, 12, 2});
  Play(13);                                         // seat 1: 10
  Play(10);                                         // seat 0: 20
  Play(13);                                         // seat 1: 30
  ASSERT_TRUE(ApplyMove(t, MakeGoMove()).applied);  // seat 0 cannot play
  EXPECT_EQ(t.current, 1);
  EXPECT_EQ(t.At(0).saidGo, 1);
  EXPECT_EQ(t.At(1).playLimit, 2);                  // seat 0 holds nothing below 2
  ASSERT_TRUE(ApplyMove(t, MakeGoMove()).applied);  // nor can seat 1: his Go point
  EXPECT_EQ(t.At(1).score, 1);
  EXPECT_EQ(t.pegging.count, 0);
  EXPECT_EQ(t.current, 0);
  EXPECT_EQ(t.At(0).saidGo, 0);
}

TEST_F(PeggingTable, TheOtherPlaysOnAfterAGo) {
  Deal({10, 10, 5, 8}, {11, 1, 13, 2});
  Play(11);                                         // seat 1: 10
  Play(10);                                         // seat 0: 20
  Play(13);                                         // seat 1: 30
  ASSERT_TRUE(ApplyMove(t, MakeGoMove()).applied);  // seat 0 cannot play
  Play(1);                                          // seat 1: 31 for 2, and he leads again
  EXPECT_EQ(t.At(1).score, 2);
  EXPECT_EQ(t.current, 0);
  EXPECT_EQ(t.pegging.count, 0);
}

TEST_F(PeggingTable, TheHandsLastCardScoresOne) {
  Deal({1, 1, 2, 2}, {3, 3, 4, 4});
  std::vector<int32_t> series;
  while (!t.pegging.AllPlayed()) {
    const Hand& h = t.Current().hand;
    MoveResult r;
    for (int32_t i = 0; i < h.size && !r.applied; ++i) r = ApplyMove(t, MakePlayMove(i));
    ASSERT_TRUE(r.applied);
    series.push_back(r.card.Rank());
    EXPECT_EQ(r.peg.Total(), referee::ScorePegging(series, t.pegging.AllPlayed()));
  }
  EXPECT_EQ(t.pegging.count, 20);
  EXPECT_EQ(t.At(0).lastCard, 1);
  EXPECT_EQ(CurrentPhase(t), Phase::kShow);
}

}  // namespace
}  // namespace cribbage
