// Whole games of the computer player against itself through the one move
// dispatcher: every score re-counted by the referee, the saved block read
// back at every decision, the end of a game, the skunks and the match.
#include <gtest/gtest.h>

#include <vector>

#include "games/cribgin/cribbage/CribbageRecord.h"
#include "games/cribgin/cribbage/CribbageSimulation.h"
#include "tests/cribgin/CribbageReferee.h"

namespace cribbage {
namespace {

// The series of the pile's current count with one more card.
std::vector<int32_t> SeriesWith(const Pegging& pile, PlayingCard card) {
  std::vector<int32_t> series;
  for (int32_t i = 0; i < pile.seriesLength; ++i) series.push_back(pile.SeriesRank(i));
  series.push_back(card.Rank());
  return series;
}

// Re-counts every score of the games it watches and adds up what each seat
// was given.
struct RefereeWatch {
  std::array<int32_t, kSeats> earned{};
  int32_t checks = 0;

  void Give(int32_t seat, int32_t points) {
    earned[static_cast<size_t>(seat)] =
        std::min(earned[static_cast<size_t>(seat)] + points, kGameHoles);
  }

  SimulationWatcher Make() {
    SimulationWatcher w;
    w.afterMove = [this](const Table& before, const Move& move, const MoveResult& r) {
      if (move[0] != kMovePlayer || move[1] == kDiscardMove) return;
      if (move[1] == kPlayMove) {
        const bool last = before.pegging.cardsPlayed + 1 == kPegCards;
        ASSERT_EQ(r.peg.Total(), referee::ScorePegging(SeriesWith(before.pegging, r.card), last));
        Give(r.seat, r.peg.Total());
        ++checks;
      }
      // A Go point goes to whoever played the last card of the count.
      if (r.turn.pointSeat >= 0) {
        const int32_t lastSeat =
            move[1] == kPlayMove
                ? r.seat
                : before.pegging.seats[static_cast<size_t>(before.pegging.cardsPlayed - 1)];
        ASSERT_EQ(r.turn.pointSeat, lastSeat);
        Give(r.turn.pointSeat, 1);
      }
    };
    w.afterShow = [this](const Table& before, const ShowCount& c) {
      ASSERT_EQ(c.score.Total(), referee::ScoreShow(c.cards.data(), before.starter, c.crib));
      Give(c.seat, c.score.Total());
      ++checks;
    };
    return w;
  }
};

TEST(CribbageGames, SelfPlayScoresMeetTheReferee) {
  const std::array<SimulatedSeat, kSeats> seats = {SimulatedSeat{false, 2},
                                                   SimulatedSeat{false, 1}};
  int32_t skunks = 0, jacks = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    CribbageSimulation sim(seed);
    RefereeWatch watch;
    int32_t heelsSeat = -1;
    SimulationWatcher w = watch.Make();
    // Heels belong to the dealer: the cut's watcher knows the table.
    w.afterCut = [&](PlayingCard starter, int32_t heels) {
      if (heels == 0) return;
      ASSERT_EQ(starter.Rank(), cribgin::kJack);
      heelsSeat = sim.GetTable().dealer;
      watch.Give(heelsSeat, heels);
      ++jacks;
    };
    sim.SetWatcher(w);
    const SimulationResult r =
        sim.PlayGame(seats, Options{0, static_cast<uint8_t>(seed % 3), 1, 0, 1, 0});
    ASSERT_EQ(r.refused, 0);
    ASSERT_GE(r.winner, 0);
    EXPECT_EQ(r.scores[static_cast<size_t>(r.winner)], kGameHoles);
    EXPECT_EQ(watch.earned, r.scores);
    EXPECT_EQ(r.skunk, SkunkType(kGameHoles, r.scores[static_cast<size_t>(1 - r.winner)]));
    skunks += r.skunk > 0;
  }
  EXPECT_GT(jacks, 0);
  EXPECT_GT(skunks, 0);
}

// At every decision of 100 games the table is saved, opened and saved
// again; the game goes on from the opened table and ends as it would have.
TEST(CribbageGames, SaveAndOpenAtEveryDecisionKeepTheGame) {
  const std::array<SimulatedSeat, kSeats> seats = {SimulatedSeat{false, 2},
                                                   SimulatedSeat{false, 0}};
  int32_t saves = 0;
  for (uint32_t seed = 1000; seed < 1100; ++seed) {
    SCOPED_TRACE(seed);
    const Options options{0,
                          2,
                          1,
                          static_cast<uint8_t>(seed % 2),
                          static_cast<uint8_t>(seed / 2 % 2),
                          static_cast<uint8_t>(seed / 4 % 2)};
    CribbageSimulation plain(seed);
    const SimulationResult expected = plain.PlayGame(seats, options);
    CribbageSimulation reopened(seed);
    SimulationWatcher w;
    w.beforeDecision = [&saves](Table& t) {
      const StateBlock first = FillStateBlock(t);
      ASSERT_TRUE(CheckStateBlock(first.data(), first.size()));
      Table opened;
      ASSERT_TRUE(ReadStateBlock(first.data(), first.size(), opened));
      ASSERT_EQ(FillStateBlock(opened), first);
      t = opened;
      ++saves;
    };
    reopened.SetWatcher(w);
    const SimulationResult again = reopened.PlayGame(seats, options);
    EXPECT_EQ(again.scores, expected.scores);
    EXPECT_EQ(again.hands, expected.hands);
  }
  EXPECT_GT(saves, 5000);
}

TEST(CribbageGames, SkunkLines) {
  struct Case {
    int32_t winner, loser, type;
  };
  const Case cases[] = {{121, 90, 1}, {121, 60, 2}, {121, 91, 0},
                        {121, 61, 1}, {121, 0, 2},  {120, 10, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SkunkType(c.winner, c.loser), c.type) << c.winner << "-" << c.loser;
}

// A show that starts with the non-dealer at 115 and a 12-point hand: he
// pegs out at 121 and nothing more is counted.
TEST(CribbageGames, AGameEndingInTheShowStopsAt121) {
  Table t;
  t.handsDealt = 1;
  t.dealer = 0;
  for (int32_t r : {5, 5, 10, 10}) t.At(1).hand.Append(PlayingCard::Of(r, t.At(1).hand.size));
  for (int32_t r : {1, 3, 7, 9}) t.At(0).hand.Append(PlayingCard::Of(r, 1));
  for (int32_t r : {2, 4, 6, 8}) t.crib.Append(PlayingCard::Of(r, 2));
  t.starter = PlayingCard::Of(13, 3);
  for (int32_t i = 0; i < kPegCards; ++i)
    AddToPile(t.pegging, i < 4 ? t.At(1).hand.At(i) : t.At(0).hand.At(i - 4), i < 4 ? 1 : 0);
  t.At(1).score = 115;
  ASSERT_EQ(CurrentPhase(t), Phase::kShow);
  const ShowCount first = CountNextShow(t, true);
  EXPECT_EQ(first.seat, 1);
  EXPECT_GT(first.score.Total(), 6);
  EXPECT_EQ(first.added, 6);
  EXPECT_EQ(t.At(1).score, kGameHoles);
  EXPECT_EQ(t.gameOver, 1);
  EXPECT_EQ(CountNextShow(t, true).seat, -1);
  EXPECT_EQ(t.At(0).score, 0);
}

TEST(CribbageGames, MatchGamesCountSkunksAndEndAtSeven) {
  Table t;
  t.options.sevenGameMatch = 1;
  t.At(0).gamesWon = 5;
  t.At(0).score = kGameHoles;
  t.At(1).score = 80;
  t.gameOver = 1;
  EXPECT_EQ(SettleGame(t), 1);
  EXPECT_EQ(t.At(0).gamesWon, 7);
  EXPECT_EQ(t.matchOver, 1);
  StartNextGame(t);
  EXPECT_EQ(t.At(0).gamesWon, 0);
  EXPECT_EQ(t.gameNumber, 2);
  EXPECT_EQ(t.At(0).score, 0);
}

TEST(CribbageGames, FirstDealerAlternatesWithTheGameNumber) {
  Random random;
  for (int32_t game = 1; game <= 2; ++game) {
    Table t;
    t.gameNumber = game;
    t.options.firstDealer = kFirstDealerYou;
    StartHand(t);
    ChooseDealer(t, random);
    EXPECT_EQ(t.dealer, game == 1 ? 0 : 1);
    StartHand(t);
    ChooseDealer(t, random);
    EXPECT_EQ(t.dealer, game == 1 ? 1 : 0);  // then every hand alternates
  }
}

}  // namespace
}  // namespace cribbage
