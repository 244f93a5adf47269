// Bowling: the ten-pin bookkeeping of a bowler as a table of games, and
// the game in the solitaire room: the empty lane and the ball pile fed
// one card at a time, the pins' rank order, balls ended by the waste
// piles or a strike, the marks on the sheet, the tenth frame's fresh
// racks, the end after ten frames and a saved lane restored.
#include "solitaire/games/Bowling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/PlayerFiles.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Plays the balls of one bowler by the game's turn rules and returns the
// frame totals (-1 for a total not known yet).
std::vector<int32_t> Play(const std::vector<int32_t>& balls) {
  Bowler bowler(0);
  for (int32_t pins : balls) {
    if (bowler.frameIndex > Bowler::kLastFrame) break;
    bowler.RecordBall(pins);
    const BowlingFrame& frame = bowler.frames[static_cast<size_t>(bowler.frameIndex)];
    const int32_t ball = bowler.ballIndex;
    if (bowler.frameIndex == Bowler::kLastFrame) {
      const bool more = ball == 0 || (ball == 1 && (frame.IsStrike() || frame.IsSpare()));
      bowler.ballIndex = more ? ball + 1 : 0;
      if (!more) ++bowler.frameIndex;
    } else if (ball == 1 || pins == 10) {
      bowler.ballIndex = 0;
      ++bowler.frameIndex;
    } else {
      bowler.ballIndex = 1;
    }
  }
  std::vector<int32_t> totals;
  for (const BowlingFrame& frame : bowler.frames)
    totals.push_back(frame.totalKnown ? frame.total : -1);
  return totals;
}

TEST(BowlerScore, FramesAreScoredByTenPinRules) {
  struct Case {
    const char* what;
    std::vector<int32_t> balls;
    std::vector<int32_t> totals;
  };
  const Case cases[] = {
      {"a perfect game",
       std::vector<int32_t>(12, 10),
       {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
      {"every frame a spare of fives",
       std::vector<int32_t>(21, 5),
       {15, 30, 45, 60, 75, 90, 105, 120, 135, 150}},
      {"open frames", std::vector<int32_t>(20, 3), {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
      {"a strike waits for two balls", {10, 3, 4}, {17, 24, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"a strike not yet followed", {10, 3}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"a spare waits for one ball", {6, 4, 7}, {17, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"a zero frame is a known total",
       {0, 0, 10, 10, 10},
       {0, 30, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"an open tenth frame",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Play(c.balls), c.totals);
  }
}

class BowlingGame : public tabletest::TableGameWorld {
 protected:
  BowlingGame() : TableGameWorld(Bowling::kNumber) {}
  Bowling* B() const { return dynamic_cast<Bowling*>(G()); }
  Bowler* First() const { return B()->GetBowler(0); }
  std::string Mark(int32_t slot) const {
    kivText* mark = First()->sheet->GetMark(slot);
    return mark != nullptr ? mark->GetText() : "";
  }
  // Knocks down the pins listed (one card each) and fills waste piles.
  void Ball(const std::vector<int32_t>& pins, int32_t waste11, int32_t waste12) {
    int32_t next = 0;
    const CardId filler[] = {{13, kSpades}, {13, kClubs}, {13, kDiamonds},
                             {12, kSpades}, {12, kClubs}, {12, kDiamonds}};
    for (int32_t pin : pins) Put({pin + 1, kHearts}, pin);
    for (int32_t i = 0; i < waste11; ++i) Put(filler[next++], 11);
    for (int32_t i = 0; i < waste12; ++i) Put(filler[next++], 12);
    G()->CheckGameOver();
  }
  void Clear() {
    ClearTable();
    G()->stock->SetCount(52);
  }
};

TEST_F(BowlingGame, TheLaneStartsEmptyAndTheStockFeedsTheBall) {
  EnterAndDeal();
  ASSERT_NE(B(), nullptr);
  for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(P(i)->Size(), 0) << i;
  EXPECT_EQ(G()->stock->GetCount(), 52);
  EXPECT_TRUE(First()->sheet->IsShown());
  const std::string name = First()->sheet->GetName()->GetText();
  EXPECT_LE(name.size(), 3u);
  for (char c : name) EXPECT_FALSE(c >= 'a' && c <= 'z') << name;
  EXPECT_EQ(B()->GetBowlerCount(), 1);
  EXPECT_FALSE(B()->GetBowler(1)->sheet->IsShown());
  ClickStock();
  EXPECT_EQ(P(10)->Size(), 1);
  ClickStock();  // the ball pile is full
  EXPECT_EQ(P(10)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 51);
  // A right click sends the ball to a free pin.
  RightClick(P(10)->GetTopCard());
  int32_t down = 0;
  for (int32_t pin = 0; pin < 10; ++pin) down += P(pin)->Size();
  EXPECT_EQ(down, 1);
}

TEST_F(BowlingGame, EmptyPinsKeepTheRanksRising) {
  EnterAndDeal();
  Clear();
  Put({5, kSpades}, 1);
  Put({9, kSpades}, 3);
  Put({7, kHearts}, 10);
  struct Case {
    int32_t pin;
    int32_t rank;
    bool taken;
  };
  const Case cases[] = {{2, 6, true},  {2, 8, true},  {2, 5, false}, {2, 9, false},
                        {0, 1, true},  {0, 4, true},  {0, 5, false}, {4, 10, true},
                        {9, 13, true}, {9, 9, false}, {1, 5, true},  {1, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pin " << c.pin << " rank " << c.rank);
    Put({c.rank, kDiamonds}, 10);
    EXPECT_EQ(P(c.pin)->CanAccept(P(10)->GetTopCard()), c.taken);
    P(10)->RemoveCard(P(10)->GetTopCard());
  }
}

TEST_F(BowlingGame, WastePilesEndTheBallsOfAFrame) {
  EnterAndDeal();
  Clear();
  Ball({0, 1, 2, 3}, 3, 0);  // four pins, then waste pile 11 full
  EXPECT_EQ(First()->frames[0].pins[0], 4);
  EXPECT_EQ(First()->ballIndex, 1);
  EXPECT_EQ(Mark(0), "4");
  EXPECT_EQ(G()->GetMoveCounter(), 0);  // a ball cannot be undone
  Ball({4, 5}, 0, 3);                   // two more pins before waste pile 12 is full
  EXPECT_EQ(First()->frames[0].pins[1], 2);
  EXPECT_EQ(Mark(1), "2");
  EXPECT_EQ(Mark(2), "6");
  EXPECT_EQ(First()->frameIndex, 1);
  // A new rack: the lane empty and the deck back in the stock.
  for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(P(i)->Size(), 0) << i;
  EXPECT_EQ(G()->stock->GetCount(), 52);
  // With two-card waste piles two cards end the first ball.
  SetOptions(1);
  G()->RefreshPiles();  // played: no change before the next game
  EXPECT_EQ(P(11)->capacity, 3);
  Redeal();
  EXPECT_EQ(P(11)->capacity, 2);
  Ball({0}, 2, 0);
  EXPECT_EQ(First()->ballIndex, 1);
}

TEST_F(BowlingGame, AStrikeEndsTheFrame) {
  EnterAndDeal();
  Clear();
  Ball({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0);
  EXPECT_EQ(Mark(0), "X");
  EXPECT_EQ(First()->frameIndex, 1);
  EXPECT_EQ(First()->ballIndex, 0);
}

// The count of the cards on the waste piles follows a new rack: the piles
// are empty again.
TEST_F(BowlingGame, ANewRackLeavesNoCardCountedOnTheWastePiles) {
  Stack({{5, kHearts}});
  EnterAndDeal();
  ClickStock();
  ASSERT_EQ(P(Bowling::kBall)->Size(), 1);
  DragToPile(P(Bowling::kBall)->GetTopCard(), P(Bowling::kFirstWaste));
  ASSERT_EQ(P(Bowling::kFirstWaste)->Size(), 1);
  EXPECT_EQ(G()->foundationCount, 1);
  Ball({}, 2, 0);  // the first waste pile is full: the ball is over
  Ball({}, 0, 3);  // so is the frame: a new rack
  ASSERT_EQ(First()->frameIndex, 1);
  for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(P(i)->Size(), 0) << i;
  EXPECT_EQ(G()->foundationCount, 0);
}

TEST_F(BowlingGame, TheTenthFrameRenewsTheRackAndTheGameEnds) {
  EnterAndDeal();
  for (int32_t f = 0; f < 9; ++f) {
    Ball({}, 3, 0);
    Ball({}, 0, 3);
  }
  ASSERT_EQ(First()->frameIndex, 9);
  Ball({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0);  // a strike: a fresh rack
  EXPECT_EQ(First()->ballIndex, 1);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(P(i)->Size(), 0);
  EXPECT_EQ(Mark(27), "X");
  Ball({0, 1, 2}, 3, 0);  // ball 2 meets the pins left
  EXPECT_EQ(First()->ballIndex, 2);
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(G()->gameOver, 0);
  Ball({3, 4}, 0, 3);
  EXPECT_EQ(First()->frames[9].pins[2], 2);
  EXPECT_EQ(First()->frames[9].total, 15);
  EXPECT_EQ(G()->gameOver, 1);
  EXPECT_EQ(G()->score, 15);
  EXPECT_EQ(G()->GetFinalScore(), 15);
  EXPECT_EQ(G()->IsWon(), 0);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(BowlingGame, ASavedLaneComesBackWithEmptySheets) {
  EnterAndDeal();
  Clear();
  Put({3, kHearts}, 0);
  Put({5, kHearts}, 4);
  Put({12, kSpades}, 11);
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 103);
  EXPECT_EQ(saved[152], 1);
  Redeal();
  LoadRecord(saved);
  EXPECT_EQ(tabletest::PileCodes(P(0)), "33");
  EXPECT_EQ(P(4)->Size(), 1);
  EXPECT_EQ(P(11)->Size(), 1);
  EXPECT_EQ(First()->frameIndex, 0);
  EXPECT_EQ(B()->GetCurrentBowler(), 0);
}

// Three people bowl in turn: each has a sheet with a name, the turn goes
// round after every frame, every sheet is scored by ten-pin rules on its
// own, and a saved lane brings all three bowlers back.
class ThreeBowlers : public BowlingGame {
 protected:
  void SetUp() override {
    BowlingGame::SetUp();
    InstallBoardSave();
    const char* const names[3] = {"Ann", "Bea", "Cy"};
    for (int32_t i = 0; i < 3; ++i) {
      UserProfile person;
      game->InitUserProfile(person);
      person.SetUserName(names[i]);
      person.picture = static_cast<uint8_t>(2 + i);
      ASSERT_TRUE(players::WritePlayerFile(i, person));
      SignedInPlayer& slot = game->players[i];
      slot.SetName(names[i]);
      slot.kind = SignedInPlayer::kPerson;
      slot.picture = person.picture;
      slot.index = static_cast<uint8_t>(i);
      if (i == 0) {
        ASSERT_TRUE(game->SignInProfile(person, "user0.log"));
      }
    }
  }
  void TearDown() override {
    BoardRoom::SetBoardSaveFactory(nullptr);
    BowlingGame::TearDown();
  }
  std::string SheetName(int32_t i) const {
    BowlingScoreSheet* sheet = B()->GetBowler(i)->sheet;
    return sheet != nullptr && sheet->GetName() != nullptr ? sheet->GetName()->GetText() : "";
  }
};

TEST_F(ThreeBowlers, TurnsRotateEachSheetScoresAndASavedLaneKeepsThem) {
  EnterAndDeal();
  ASSERT_EQ(B()->GetBowlerCount(), 3);
  const char* const shown[3] = {"ANN", "BEA", "CY"};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(B()->GetBowler(i)->sheet->IsShown()) << i;
    EXPECT_EQ(SheetName(i), shown[i]);
    EXPECT_TRUE(G()->GetPlayer(i)->IsPerson()) << i;
    EXPECT_FALSE(G()->GetPlayer(i)->IsFigureShown()) << i;
  }
  EXPECT_FALSE(B()->GetBowler(3)->sheet->IsShown());
  // Ann strikes; Bea knocks 4 then 2; Cy 9 then a spare.
  Clear();
  Ball({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0);
  EXPECT_EQ(B()->GetCurrentBowler(), 1);
  EXPECT_EQ(B()->GetMarker()->GetY(), B()->GetBowler(1)->sheet->GetY());
  Ball({0, 1, 2, 3}, 3, 0);
  EXPECT_EQ(B()->GetCurrentBowler(), 1);
  Ball({4, 5}, 0, 3);
  EXPECT_EQ(B()->GetCurrentBowler(), 2);
  Ball({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3, 0);
  Ball({9}, 0, 3);
  EXPECT_EQ(B()->GetCurrentBowler(), 0);
  // Ann's second frame: 3 and 3 makes her strike 16.
  Ball({0, 1, 2}, 3, 0);
  Ball({3, 4, 5}, 0, 3);
  EXPECT_EQ(B()->GetBowler(0)->frames[0].total, 16);
  EXPECT_EQ(B()->GetBowler(0)->frames[1].total, 22);
  EXPECT_EQ(B()->GetBowler(1)->frames[0].total, 6);
  EXPECT_FALSE(B()->GetBowler(2)->frames[0].totalKnown);  // a spare waits for a ball
  EXPECT_EQ(B()->GetBowler(2)->frames[0].pins[1], 1);
  EXPECT_EQ(B()->GetBowler(0)->frameIndex, 2);
  EXPECT_EQ(B()->GetBowler(1)->frameIndex, 1);
  EXPECT_EQ(B()->GetCurrentBowler(), 1);
  // The saved lane keeps every bowler's seat.
  Room()->WriteSavePlayers();
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(saved[152], 3);
  game->players[1].Empty(1);
  game->players[2].Empty(2);
  Redeal();
  LoadRecord(saved);
  EXPECT_EQ(B()->GetBowlerCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(G()->GetPlayer(i)->IsPerson()) << i;
    EXPECT_EQ(SheetName(i), shown[i]);
    EXPECT_TRUE(B()->GetBowler(i)->sheet->IsShown()) << i;
    EXPECT_FALSE(G()->GetPlayer(i)->IsFigureShown()) << i;
  }
  EXPECT_EQ(B()->GetCurrentBowler(), 0);
}

}  // namespace
