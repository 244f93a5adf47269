// Fast 21 (130) and Best 21 (131) in the solitaire room: the blackjack
// count as a table, the stacked deal turning the current card, columns of
// 21 and five-card hands cleared, the refused card and its penalty, the
// discard, the round scores, the round transitions at 30,000 and 120,000,
// the win, the statistics of a finished game, and a saved round opened
// again (byte-identical, with its time exactly as saved).
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/kiv/kivProp.h"
#include "solitaire/SolArcadeDisplay.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolStandings.h"
#include "solitaire/games/Fun.h"
#include "solitaire/games/Zip.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

TEST(BlackjackCount, AcesCountElevenOrOneAndBest21BustsToZero) {
  struct Case {
    const char* what;
    std::vector<int32_t> ranks;  // from the top card down
    uint16_t fast, best;
  };
  const Case cases[] = {
      {"A, K", {13, 1}, 21, 21},
      {"A, A, 9", {9, 1, 1}, 21, 21},
      {"A, 9, A, K", {13, 1, 9, 1}, 21, 21},
      {"K, Q, A, A", {1, 1, 12, 13}, 22, 0},
      {"10, 5, A, 5", {5, 1, 5, 10}, 21, 21},
      {"2, 3, 4, 5, 6", {6, 5, 4, 3, 2}, 20, 20},
      {"a high ace", {14, 13}, 21, 21},
      {"nothing", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SolArcadeDisplay::BlackjackCount(c.ranks, false), c.fast);
    EXPECT_EQ(SolArcadeDisplay::BlackjackCount(c.ranks, true), c.best);
  }
}

TEST(ArcadeRounds, TheRoundAfterTheThirdNeedsThePace) {
  const ArcadeRules fast = {4, 30000, 10, 40000};
  const ArcadeRules best = {4, 120000, 100, 160000};
  struct Case {
    const ArcadeRules* rules;
    int32_t round, total, next;
  };
  const Case cases[] = {
      {&fast, 1, 0, 2},     {&fast, 2, 100, 3},    {&fast, 3, 29999, 1},  {&fast, 3, 30000, 4},
      {&fast, 4, 90000, 1}, {&best, 3, 119999, 1}, {&best, 3, 120000, 4}, {&best, 4, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.round) + " " + std::to_string(c.total));
    EXPECT_EQ(ArcadeGame::NextRound(*c.rules, c.round, c.total), c.next);
  }
}

class BlackjackWorld : public tabletest::TableGameWorld {
 protected:
  explicit BlackjackWorld(int32_t game) : TableGameWorld(game) {}
  BlackjackGame* B() const { return dynamic_cast<BlackjackGame*>(G()); }
  SolCard* Current() const { return P(B()->CurrentPile())->GetTopCard(); }
  // Drags the current card onto a pile and lets the check run.
  void Play(int32_t pile) {
    DragToPile(Current(), P(pile));
    RunUntilIdle(600);
  }
  // Opened and saved again at once (no time passes), the record is the
  // same byte for byte.
  void ExpectSaveOpenSaveIdentical(const std::vector<uint8_t>& saved) {
    std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
    G()->ReadSaveRecord();
    EXPECT_EQ(SaveRecord(), saved);
    RunUntilIdle(600);
  }
  std::vector<uint8_t> SaveAndCheck() {
    std::vector<uint8_t> saved = SaveRecord();
    EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()),
              SolSaveRecord::Error::kNone);
    return saved;
  }
};

class Fast21 : public BlackjackWorld {
 protected:
  Fast21() : BlackjackWorld(Zip::kNumber) {}
  Zip* Z() const { return dynamic_cast<Zip*>(G()); }
};

TEST_F(Fast21, TheStockTurnsTheCurrentCardAndTheColumnsWait) {
  Stack({{1, kSpades}, {13, kSpades}});
  EnterAndDeal();
  ASSERT_NE(Z(), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 6);
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(P(c)->Size(), 0);
    EXPECT_EQ(P(c)->homeX, 183 + 73 * c);
    EXPECT_EQ(P(c)->homeY, 135);
  }
  ASSERT_EQ(P(4)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*Current()), 1);
  EXPECT_TRUE(Current()->IsFaceUp());
  EXPECT_EQ(Current()->GetX(), 310);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  EXPECT_EQ(G()->round, 1);
  EXPECT_EQ(G()->secondsLeft, 90);
  EXPECT_EQ(G()->countdownStarted, 0);
  EXPECT_FALSE(G()->GetUndoButton()->IsShown());
  // The first card on a column starts the clock; the King then makes 21,
  // which clears the column.
  Play(0);
  EXPECT_EQ(G()->countdownStarted, 1);
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*Current()), 13);
  Play(0);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(Z()->GetTwentyOneCount(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 49);
  // 2 placed cards and one 21.
  EXPECT_EQ(G()->GetRoundScore(), 200 + 1000);
  Play(1);
  Play(1);
  RightClick(Current());
  DrawnShot("fast21");
}

TEST_F(Fast21, FiveCardHandsAndTwentyOnesAreCleared) {
  Stack({{2, kSpades},
         {3, kSpades},
         {4, kSpades},
         {5, kSpades},
         {6, kSpades},
         {10, kHearts},
         {5, kHearts},
         {1, kHearts},
         {5, kClubs}});
  EnterAndDeal();
  for (int32_t i = 0; i < 5; ++i) Play(1);
  EXPECT_EQ(P(1)->Size(), 0);
  EXPECT_EQ(Z()->GetFiveCardCount(), 1);
  // 10, 5, A, 5 is 21 with four cards.
  for (int32_t i = 0; i < 4; ++i) Play(2);
  EXPECT_EQ(P(2)->Size(), 0);
  EXPECT_EQ(Z()->GetTwentyOneCount(), 1);
  EXPECT_EQ(G()->GetRoundScore(), 900 + 750 + 1000);
}

TEST_F(Fast21, ACardOverTwentyOneIsRefusedAndCosts100EveryTime) {
  Stack({{10, kSpades}, {9, kSpades}, {5, kHearts}, {2, kClubs}});
  EnterAndDeal();
  Play(3);
  Play(3);
  ASSERT_EQ(P(3)->Size(), 2);
  const int32_t before = G()->GetRoundScore();
  Play(3);  // 19 + 5 = 24: refused
  EXPECT_EQ(P(3)->Size(), 2);
  EXPECT_EQ(P(4)->Size(), 1);
  EXPECT_EQ(Z()->GetBustCount(), 1);
  EXPECT_EQ(G()->GetRoundScore(), before - 100);
  Play(3);
  EXPECT_EQ(Z()->GetBustCount(), 2);
  // The five goes to another column; the two then fits the first (21).
  Play(0);
  Play(3);
  EXPECT_EQ(P(3)->Size(), 0);
  EXPECT_EQ(Z()->GetTwentyOneCount(), 1);
}

TEST_F(Fast21, TheDiscardTakesThreeCardsAndRightClicksGoThere) {
  EnterAndDeal();
  for (int32_t i = 0; i < 3; ++i) {
    RightClick(Current());
    EXPECT_EQ(P(5)->Size(), i + 1);
  }
  SolCard* kept = Current();
  RightClick(kept);
  EXPECT_EQ(P(5)->Size(), 3);
  EXPECT_EQ(Current(), kept);
  // A drag onto the full discard is refused too.
  Play(5);
  EXPECT_EQ(Current(), kept);
}

TEST_F(Fast21, TakingTheScoreAddsTheTimeBonusAndTheRoundsFollow) {
  EnterAndDeal();
  Play(0);
  G()->secondsLeft = 45;
  const int32_t round1 = G()->GetRoundScore();
  G()->EndRound();
  EXPECT_EQ(G()->totalScore, round1 + 450);
  EXPECT_FALSE(G()->gameOver);
  EXPECT_LT(RunUntilStandings(60), 60);
  // The next deal is round 2 with the total kept: though no card of it
  // has moved, the game is under way (leaving it asks first).
  Redeal();
  EXPECT_EQ(G()->round, 2);
  EXPECT_EQ(G()->totalScore, round1 + 450);
  EXPECT_EQ(G()->secondsLeft, 90);
  EXPECT_TRUE(G()->IsUnplayed());
  EXPECT_EQ(Room()->IsPreGame(), 0);
  // A time-out gives no bonus; round 3 below 30,000 ends the game.
  G()->round = 3;
  G()->totalScore = 1000;
  G()->secondsLeft = -1;
  G()->EndRound();
  EXPECT_EQ(G()->totalScore, 1000);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
  Redeal();
  EXPECT_EQ(G()->round, 1);
  EXPECT_EQ(G()->totalScore, 0);
  EXPECT_EQ(Room()->IsPreGame(), 1);  // nothing is at stake in a new game
}

TEST_F(Fast21, AFourthRoundAbove39999Wins) {
  EnterAndDeal();
  G()->round = 4;
  G()->totalScore = 39990;
  G()->secondsLeft = 1;
  G()->EndRound();
  EXPECT_EQ(G()->totalScore, 40000);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
}

TEST_F(Fast21, PlacingEveryCardAdds10000AndEndsTheRound) {
  EnterAndDeal();
  // Every card the stock turns goes to the discard's place one way or
  // another: here the columns take what fits, the rest is discarded while
  // it can be, and the round's score counts the cards placed.
  G()->stock->SetCount(0);
  G()->deck->SetNextCard(-1);
  SolCard* last = Current();
  Play(0);
  EXPECT_EQ(last->GetPile(), P(0));
  EXPECT_TRUE(G()->gameOver || Z()->RoundEnded());
  EXPECT_EQ(B()->CardsPlaced(), 52);
  EXPECT_GE(G()->totalScore, 10000 + 5200);
}

TEST_F(Fast21, AFinishedGameIsCountedInTheStatistics) {
  Solitaire_Game::SetStandingsOpener(&OpenSolStandings);
  EnterAndDeal();
  const uint32_t before = solstats::ReadWord(Zip::kNumber);
  G()->round = 3;
  G()->totalScore = 10;
  G()->EndRound();
  RunUntilIdle(200);
  Frames(5);
  EXPECT_EQ(solstats::ReadWord(Zip::kNumber) >> 16, (before >> 16) + 1);
  EXPECT_EQ(solstats::ReadWord(Zip::kNumber) & 0xFFFF, before & 0xFFFF);
}

TEST_F(Fast21, ASavedRoundOpensAsItWasWithItsTimeAndThreeDiscards) {
  EnterAndDeal();
  Play(0);
  Play(1);
  for (int32_t i = 0; i < 3; ++i) RightClick(Current());
  ASSERT_EQ(P(5)->Size(), 3);
  G()->secondsLeft = 37;
  G()->round = 2;
  G()->totalScore = 12345;
  const std::vector<uint8_t> saved = SaveAndCheck();
  ASSERT_EQ(saved.size(), 1388u);
  EXPECT_EQ(saved[124], Zip::kNumber);
  std::string piles;
  for (int32_t p = 0; p < 6; ++p) piles += tabletest::PileCodes(P(p)) + "|";
  Redeal();
  LoadRecord(saved);
  std::string after;
  for (int32_t p = 0; p < 6; ++p) after += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(after, piles);
  EXPECT_EQ(G()->secondsLeft, 37);
  EXPECT_EQ(G()->round, 2);
  EXPECT_EQ(G()->totalScore, 12345);
  ExpectSaveOpenSaveIdentical(saved);
  // Opening it again does not gain a second either.
  LoadRecord(saved);
  EXPECT_EQ(G()->secondsLeft, 37);
  // A damaged round number is refused.
  std::vector<uint8_t> bad = saved;
  bad[Zip::kRoundAt] = 9;
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), bad.data(), bad.size()), SolSaveRecord::Error::kOwnValue);
}

// A saved round's bust count and total are only known not to be negative:
// whatever a file holds, the round score and the total stay at the ends
// of 32 bits instead of wrapping round (shown, taken and added up).
TEST_F(Fast21, TheLargestSavedCountsAndTotalsNeitherWrapNorOverflow) {
  EnterAndDeal();
  Play(0);
  const std::vector<uint8_t> saved = SaveAndCheck();
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  constexpr int32_t kBonus = 90 * 10;  // 90 seconds left
  struct Case {
    int32_t busts, total, totalAfter;
  } cases[] = {
      {kMost, 0, kLeast + kBonus},
      {0, kMost, kMost},
      {kMost, kMost, kLeast + kMost + kBonus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.busts) + " " + std::to_string(c.total));
    std::vector<uint8_t> bytes = saved;
    for (int32_t i = 0; i < 4; ++i) {
      bytes[Zip::kBustAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.busts) >> (8 * i));
      bytes[Zip::kTotalAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.total) >> (8 * i));
    }
    ASSERT_EQ(SolSaveRecord::CheckFor(*G(), bytes.data(), bytes.size()),
              SolSaveRecord::Error::kNone);
    LoadRecord(bytes);
    ASSERT_EQ(Z()->GetBustCount(), c.busts);
    if (c.busts == kMost) {
      EXPECT_EQ(G()->GetRoundScore(), kLeast);
    }
    G()->secondsLeft = 90;
    G()->EndRound();
    EXPECT_EQ(G()->totalScore, c.totalAfter);
    Redeal();
  }
}

class Best21 : public BlackjackWorld {
 protected:
  Best21() : BlackjackWorld(Fun::kNumber) {}
};

TEST_F(Best21, ColumnsScoreTheirCountAndTwentyOneEarns10000More) {
  Stack({{1, kSpades}, {13, kSpades}, {9, kHearts}, {8, kHearts}});
  EnterAndDeal();
  ASSERT_NE(dynamic_cast<Fun*>(G()), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 7);
  EXPECT_EQ(P(4)->homeX, 147 + 73 * 4);
  EXPECT_EQ(G()->secondsLeft, 45);
  Play(0);
  Play(0);
  EXPECT_EQ(P(0)->Size(), 2);
  EXPECT_EQ(B()->CountOf(0), 21);
  Play(1);
  Play(1);
  EXPECT_EQ(G()->GetRoundScore(), 2100 + 10000 + 1700);
  DrawnShot("best21");
}

TEST_F(Best21, AColumnOverTwentyOneEndsTheRoundAndScoresNothing) {
  Stack({{10, kSpades}, {5, kSpades}, {10, kHearts}, {7, kClubs}});
  EnterAndDeal();
  Play(0);
  Play(0);
  Play(1);  // the ten of hearts alone scores 1000
  const int32_t bonus = 100 * G()->secondsLeft;
  Play(0);  // 15 + 10... the seven makes 22: busted
  EXPECT_EQ(P(0)->Size(), 3);
  EXPECT_EQ(B()->CountOf(0), 0);
  EXPECT_FALSE(G()->HasLegalMove());
  EXPECT_TRUE(dynamic_cast<Fun*>(G())->RoundEnded());
  EXPECT_EQ(G()->totalScore, 1000 + bonus);
  EXPECT_EQ(P(5)->Size(), 0);  // no card comes up after the bust
}

// An ended round already holds its score in the total: it is not saved
// (opened, it would end and count again); the next round is.
TEST_F(Best21, AnEndedRoundIsNotSavedUntilTheNextRoundBegins) {
  EnterAndDeal();
  Play(0);
  EXPECT_EQ(G()->SaveRefusal(), nullptr);
  G()->EndRound();
  EXPECT_NE(G()->SaveRefusal(), nullptr);
  EXPECT_LT(RunUntilStandings(60), 60);
  Redeal();
  ASSERT_EQ(G()->round, 2);
  EXPECT_EQ(G()->SaveRefusal(), nullptr);
}

TEST_F(Best21, TheDiscardTakesOneCard) {
  EnterAndDeal();
  RightClick(Current());
  EXPECT_EQ(P(6)->Size(), 1);
  SolCard* kept = Current();
  RightClick(kept);
  EXPECT_EQ(Current(), kept);
  EXPECT_EQ(P(6)->Size(), 1);
}

TEST_F(Best21, TheFourthRoundNeeds120000AndAbove159999Wins) {
  EnterAndDeal();
  G()->round = 3;
  G()->totalScore = 120000;
  G()->secondsLeft = 0;
  ASSERT_FALSE(G()->gameOver);
  G()->EndRound();
  EXPECT_EQ(G()->totalScore, 120000);
  EXPECT_FALSE(G()->gameOver);
  Redeal();
  EXPECT_EQ(G()->round, 4);
  G()->totalScore = 159999;
  G()->secondsLeft = 0;
  G()->EndRound();
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
  Redeal();
  EXPECT_EQ(G()->round, 1);
  G()->round = 4;
  G()->totalScore = 160000;
  EXPECT_TRUE(G()->IsWon());
}

TEST_F(Best21, ASavedRoundOpensAsItWas) {
  EnterAndDeal();
  Play(0);
  Play(2);
  RightClick(Current());
  G()->secondsLeft = 20;
  const std::vector<uint8_t> saved = SaveAndCheck();
  ASSERT_EQ(saved.size(), 1400u);
  EXPECT_EQ(saved[136], Fun::kNumber);
  std::string piles;
  for (int32_t p = 0; p < 7; ++p) piles += tabletest::PileCodes(P(p)) + "|";
  Redeal();
  LoadRecord(saved);
  std::string after;
  for (int32_t p = 0; p < 7; ++p) after += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(after, piles);
  EXPECT_EQ(G()->secondsLeft, 20);
  ExpectSaveOpenSaveIdentical(saved);
}

}  // namespace
