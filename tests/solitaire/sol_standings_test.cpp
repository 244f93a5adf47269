// The end of a solitaire game: the statistics word, the standings dialog
// in a running, resigned and finished game (a deal counted once), the
// arcade display with its countdown, and the blackjack count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "platform/headless/HeadlessBackend.h"
#include "solitaire/SolArcadeDisplay.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolStandings.h"
#include "tests/solitaire/klondike_world.h"

namespace {

// Builds a statistics word with the games played in the upper 16 bits and the wins or average in
// the lower. Nothing is masked, so low must fit in 16 bits.
uint32_t Word(uint32_t played, uint32_t low) { return played << 16 | low; }

TEST(SolStatistics, TheWordCountsPlayedAndWonOrTheAverage) {
  struct Case {
    int32_t game;
    uint32_t word;
    bool won;
    int32_t score;
    uint32_t expected;
  };
  // Game 116 adds a win to the low half and ignores the score. The averaging games weigh the old
  // average by its count: (1 * 150 + 200) / 2 = 175 and (2 * 10 + 13) / 3 = 11, rounded down. A
  // negative average is stored as 0, since it would otherwise spill into the upper half, and a
  // full half stays at 0xFFFF.
  const Case cases[] = {
      {116, 0, true, 52, Word(1, 1)},
      {116, Word(1, 1), false, 20, Word(2, 1)},
      {116, Word(9, 3), true, 0, Word(10, 4)},
      // Bowling's average after 150 and then 200.
      {103, 0, false, 150, Word(1, 150)},
      {103, Word(1, 150), false, 200, Word(2, 175)},
      // Cribbage Square, Poker Square and Slide average their scores too.
      {107, Word(2, 10), true, 13, Word(3, 11)},
      {120, Word(0, 0), true, 90, Word(1, 90)},
      {125, Word(1, 40), false, 10, Word(2, 25)},
      // Neither half runs over into the other.
      {116, Word(0xFFFF, 0xFFFF), true, 0, Word(0xFFFF, 0xFFFF)},
      {125, Word(3, 0), false, -80, Word(4, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(solstats::CountGame(c.game, c.word, c.won, c.score), c.expected)
        << c.game << " " << std::hex << c.word;
  }
}

TEST(SolStandingsText, TimeAndRoundTitles) {
  EXPECT_EQ(SolStandingsDialog::FormatTime(0), "0 min.   0 sec.");
  // Time is in ticks, 60 to the second. 7559 ticks are 2 minutes with 359 left over, which is 5
  // seconds with the odd 59 ticks dropped.
  EXPECT_EQ(SolStandingsDialog::FormatTime(3600 * 2 + 60 * 5 + 59), "2 min.   5 sec.");
  EXPECT_EQ(SolStandingsDialog::FormatTime(-10), "0 min.   0 sec.");
  struct Case {
    int32_t game, round, total;
    bool recorded, won;
    const char* title;
  };
  // Pairs of totals one point apart fix the score needed to go on: 50000 after round 2 of game
  // 146, 120000 after round 3 of game 131. Winning does not help below that mark. In the last
  // round, 3 for game 146 and 4 for 131, the won flag decides between Winner and Game Over.
  const Case cases[] = {
      {148, 1, 0, false, false, "Round Over"},     {148, 2, 79999, true, false, "Game Over"},
      {147, 2, 80000, true, false, "Round Over"},  {146, 2, 49999, true, false, "Game Over"},
      {146, 2, 50000, true, false, "Round Over"},  {146, 3, 90000, true, true, "Winner"},
      {146, 3, 90000, true, false, "Game Over"},   {130, 3, 29999, true, true, "Game Over"},
      {130, 3, 30000, true, true, "Round Over"},   {131, 3, 119999, true, true, "Game Over"},
      {131, 3, 120000, true, false, "Round Over"}, {131, 4, 200000, true, true, "Winner"},
      {130, 4, 200000, true, false, "Game Over"},  {131, 1, 0, true, true, "Round Over"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SolStandingsDialog::RoundTitle(c.game, c.round, c.total, c.recorded, c.won),
                 c.title)
        << c.game << " round " << c.round << " total " << c.total;
  }
}

TEST(SolArcade, BlackjackCountsTimeLimitsAndRoundCels) {
  // Ranks 11 to 13 count ten, and an ace, given as 1 or 14, counts eleven while that fits: 11 + 1
  // + 9 = 21, but 1 + 9 + 5 = 15. With the flag set, a hand over 21 counts 0, as 10 + 10 + 5 does
  // here.
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({1, 1, 9}, false), 21);
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({13, 12, 5}, false), 25);
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({13, 12, 5}, true), 0);
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({14, 10}, true), 21);
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({1, 9, 5}, true), 15);
  EXPECT_EQ(SolArcadeDisplay::BlackjackCount({}, false), 0);
  EXPECT_EQ(SolArcadeDisplay::TimeLimit(148), 60);
  EXPECT_EQ(SolArcadeDisplay::TimeLimit(146), 60);
  EXPECT_EQ(SolArcadeDisplay::TimeLimit(147), 90);
  EXPECT_EQ(SolArcadeDisplay::TimeLimit(130), 90);
  EXPECT_EQ(SolArcadeDisplay::TimeLimit(131), 45);
  // Game 148 uses the round number itself as the cel, while games 131 and 146 start from cel 0 in
  // round 1.
  EXPECT_EQ(SolArcadeDisplay::RoundCel(148, 3), 3);
  EXPECT_EQ(SolArcadeDisplay::RoundCel(131, 3), 2);
  EXPECT_EQ(SolArcadeDisplay::RoundCel(146, 1), 0);
}

// Stacks the winning deck but does not deal; each test calls EnterAndDeal itself. The deal and the
// clicks then lead to a known score and statistics word.
class SolStandingsTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    KlondikeWorld::SetUp();
    Stack(soltest::WinningLayout());
  }
  // Looks the dialog up on each call instead of keeping a pointer, because OK closes it. The cast
  // of a null pointer is null, so no game and no dialog both give null.
  SolStandingsDialog* Dialog() const {
    return dynamic_cast<SolStandingsDialog*>(K() != nullptr ? K()->standingsDialog : nullptr);
  }
  std::string Title() const {
    SolStandingsDialog* d = Dialog();
    return d != nullptr && d->GetTitle() != nullptr ? d->GetTitle()->GetText() : "";
  }
  uint32_t Stats() const { return solstats::ReadWord(Klondike::kNumber); }
  // The click is followed by two frames so that the closing is done before the caller checks for a
  // missing dialog.
  void PressOk() {
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->GetOkButton()->DoClick(0);
    Frames(2);
  }
};

TEST_F(SolStandingsTest, CurrentStandingsInARunningGameCountNothingAndOnlyClose) {
  EnterAndDeal();
  RightClick(P(3)->GetTopCard());
  Frames(150);
  CurrentRoomSol()->ShowStandings();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Title(), "Current Standings");
  EXPECT_EQ(Dialog()->GetRecord(), 0);
  EXPECT_TRUE(Dialog()->IsShown());
  EXPECT_STREQ(Dialog()->GetScoreText()->GetText(), "1");
  // 150 frames are two and a half seconds, shown as 2; the few extra ticks of the clicks do not
  // reach 3.
  EXPECT_STREQ(Dialog()->GetTimeText()->GetText(), "0 min.   2 sec.");
  EXPECT_STREQ(Dialog()->GetNameText()->GetText(), game->GetUserName().c_str());
  EXPECT_STREQ(Dialog()->GetScoreHeading()->GetText(), "            Score");
  EXPECT_STREQ(Dialog()->GetTimeHeading()->GetText(), "Time");
  EXPECT_STREQ(Dialog()->GetPlayerBox()->GetTitle(), "Player");
  // The third heading may be absent or merely hidden; both are right for a game without rounds.
  EXPECT_FALSE(Dialog()->GetRoundHeading() != nullptr && Dialog()->GetRoundHeading()->IsShown());
  // Asked twice: still one dialog and nothing counted.
  CurrentRoomSol()->ShowStandings();
  EXPECT_EQ(Stats(), 0u);
  PressOk();
  EXPECT_EQ(Dialog(), nullptr);
  // The ace is still on its foundation, so OK closed the dialog without dealing again.
  EXPECT_EQ(P(7)->Size(), 1);  // the deal goes on
  EXPECT_EQ(ScriptState(), 3);
}

// A game carrying more time than a record may hold (the checks refuse such
// a file now; this is the sum itself): the time is added in 64 bits and
// shown at the most, never wrapped round (it overflowed into
// "0 min.   0 sec.").
TEST_F(SolStandingsTest, TheMostTimeShowsWithoutOverflowing) {
  EnterAndDeal();
  // With the saved time already at the top of 32 bits, the frames run below would push a 32-bit
  // sum over. The 60000 minutes shown are 216,000,000 ticks, far below INT32_MAX.
  K()->savedElapsed = INT32_MAX;
  K()->startTick = 1;
  Frames(30);
  CurrentRoomSol()->ShowStandings();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_STREQ(Dialog()->GetTimeText()->GetText(), "60000 min.   0 sec.");
  PressOk();
}

TEST_F(SolStandingsTest, ResignCountsAGameNotWonAndOkDealsAnew) {
  EnterAndDeal();
  RightClick(P(3)->GetTopCard());
  // Asks the game directly with 1, which ends the deal as resigned; the room's call without an
  // argument only asks for the standings.
  K()->ShowStandings(1);
  EXPECT_EQ(Title(), "Game Over");
  EXPECT_EQ(Stats(), Word(1, 0));
  // Current Standings over it: the resigned game stays counted once and
  // its OK still deals anew.
  CurrentRoomSol()->ShowStandings();
  EXPECT_EQ(Title(), "Game Over");
  EXPECT_EQ(Stats(), Word(1, 0));
  PressOk();
  EXPECT_EQ(Dialog(), nullptr);
  ASSERT_TRUE(RunUntilIdle(3000));
  // An empty foundation and seven cards in column 6 show a new deal, as the ace had gone up before
  // the resignation.
  EXPECT_EQ(P(7)->Size(), 0);
  EXPECT_EQ(P(6)->Size(), 7);
}

TEST_F(SolStandingsTest, AFinishedDealIsCountedOnceHoweverOftenTheStandingsShow) {
  EnterAndDeal();
  // The columns are cleared in the order the layout gives, so that each card clicked can go
  // straight up. Together with eight stock turns of three this plays 28 + 24 = 52 cards.
  for (const auto& [column, count] : soltest::WinningColumnOrder()) {
    for (int32_t i = 0; i < count; ++i) RightClick(P(column)->GetTopCard());
  }
  for (int32_t turn = 0; turn < 8; ++turn) {
    ClickStock();
    for (int32_t i = 0; i < 3; ++i) RightClick(P(Klondike::kWaste)->GetTopCard());
  }
  ASSERT_TRUE(K()->IsWon());
  // The dialog does not open at once after the last card, so frames run until it does. The bound
  // makes a dialog that never comes a failure and not a hang.
  for (int32_t i = 0; i < 2000 && Dialog() == nullptr; ++i) Frame();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Title(), "Winner");
  EXPECT_EQ(Dialog()->GetRecord(), 1);
  EXPECT_STREQ(Dialog()->GetScoreText()->GetText(), "52");
  EXPECT_EQ(Stats(), Word(1, 1));
  // "Current Standings" again, twice: the same result, not counted again.
  CurrentRoomSol()->ShowStandings();
  CurrentRoomSol()->ShowStandings();
  EXPECT_EQ(Title(), "Winner");
  EXPECT_EQ(Stats(), Word(1, 1));
  PressOk();
  ASSERT_TRUE(RunUntilIdle(3000));
  // A new deal is a new result: its standings are the running kind again, and looking at them
  // leaves the word at one played and one won.
  EXPECT_EQ(K()->foundationCount, 0);
  CurrentRoomSol()->ShowStandings();
  EXPECT_EQ(Title(), "Current Standings");
  EXPECT_EQ(Stats(), Word(1, 1));
}

// An arcade game without its own class yet: the framework's display and
// countdown still run on an empty table.
class SolArcadeTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    KlondikeWorld::SetUp();
    // The number must be set before the room is entered, since entering is what sets up the game.
    // The pointer can be fetched only after that.
    RoomSol::SetGameNumber(131);  // Best 21
    Enter(kRoomSolitaire);
    ASSERT_TRUE(RunUntilIdle(600));
    g = CurrentSolGame();
    ASSERT_NE(g, nullptr);
  }
  // Borrowed from the running room and not deleted here; null until SetUp has finished.
  Solitaire_Game* g = nullptr;
};

TEST_F(SolArcadeTest, TheDisplayIsBuiltAtSetUp) {
  ASSERT_NE(g->tensDigit, nullptr);
  // The limit for game 131, split over the digits as 4 and 5 with 0 tenths.
  EXPECT_EQ(g->secondsLeft, 45);
  EXPECT_EQ(g->tensDigit->GetCel(), 4);
  EXPECT_EQ(g->unitsDigit->GetCel(), 5);
  EXPECT_EQ(g->tenthsDigit->GetCel(), 0);
  EXPECT_EQ(g->tensDigit->GetX(), 121);
  EXPECT_EQ(g->tenthsDigit->GetY(), 389);
  EXPECT_TRUE(g->scoreDigits[0]->IsShown());
  // Digit 0 is the units place on the right, and a score of zero shows just that one. Each further
  // digit stands 14 pixels to the left, so digit 5 is at 596 - 5 * 14 = 526.
  for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(g->scoreDigits[i]->IsShown()) << i;
  EXPECT_EQ(g->scoreDigits[5]->GetX(), 526);
  EXPECT_FALSE(g->minusSign->IsShown());
  EXPECT_EQ(g->roundView->GetCel(), 0);
  EXPECT_TRUE(g->arcadeFrame->IsShown());
  const plat::MenuItem* backgrounds = Backend().MenuItemFor(SolArcadeDisplay::kBackgroundsCommand);
  ASSERT_NE(backgrounds, nullptr);
  EXPECT_TRUE(backgrounds->grayed);
}

TEST_F(SolArcadeTest, AScoreOfMinusFortyShowsTwoDigitsAndTheSign) {
  SolArcadeDisplay::ShowScoreDigits(*g, -40);
  EXPECT_TRUE(g->scoreDigits[0]->IsShown());
  EXPECT_EQ(g->scoreDigits[0]->GetCel(), 0);
  EXPECT_EQ(g->scoreDigits[0]->GetX(), 596);
  EXPECT_TRUE(g->scoreDigits[1]->IsShown());
  EXPECT_EQ(g->scoreDigits[1]->GetCel(), 4);
  EXPECT_EQ(g->scoreDigits[1]->GetX(), 582);
  for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(g->scoreDigits[i]->IsShown()) << i;
  EXPECT_TRUE(g->minusSign->IsShown());
  // The sign takes the place after the last digit used: 596 - 2 * 14 = 568.
  EXPECT_EQ(g->minusSign->GetX(), 568);
  EXPECT_EQ(g->minusSign->GetCel(), SolArcadeDisplay::kMinusCel);
  Frames(2);
  Shot("arcade_display");
  // Six digits fill every place. Counted from the right, digit 3 is the zero inside 120345 and
  // must still show. The sign left by the negative score has to go.
  SolArcadeDisplay::ShowScoreDigits(*g, 120345);
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(g->scoreDigits[i]->IsShown()) << i;
  EXPECT_EQ(g->scoreDigits[5]->GetCel(), 1);
  EXPECT_EQ(g->scoreDigits[3]->GetCel(), 0);
  EXPECT_FALSE(g->minusSign->IsShown());
}

TEST_F(SolArcadeTest, TheCountdownRunsOncePerSecondAndEndsTheRound) {
  g->StartCountdown();
  EXPECT_EQ(g->tensDigit->GetCel(), 4);
  EXPECT_EQ(g->unitsDigit->GetCel(), 5);
  EXPECT_EQ(g->tenthsDigit->GetCel(), 0);
  // The first second is taken off soon after the start, when the tenths go from 0 to 9, so the
  // clock reads 44.9 and not 45.9.
  Frames(8);
  EXPECT_EQ(g->secondsLeft, 44);
  EXPECT_EQ(g->unitsDigit->GetCel(), 4);
  EXPECT_EQ(g->tenthsDigit->GetCel(), 9);
  // Down to 39: the tens digit rolls from 4 to 3.
  Frames(60 * 5);
  EXPECT_EQ(g->secondsLeft, 39);
  EXPECT_EQ(g->unitsDigit->GetCel(), 9);
  // The tens digit is checked a few frames after the count reaches 39, as it need not turn in the
  // same frame as the units.
  Frames(10);
  EXPECT_EQ(g->tensDigit->GetCel(), 3);
  for (int32_t i = 0; i < 60 * 50 && g->secondsLeft >= 0; ++i) Frame();
  // The count runs one below zero to mark the end, while all the digits stay at 0. The tenths
  // digit must have lost its cycle, or it would keep turning.
  EXPECT_EQ(g->secondsLeft, -1);
  EXPECT_EQ(g->tenthsDigit->GetCycle(), nullptr);
  EXPECT_EQ(g->tenthsDigit->GetCel(), 0);
  EXPECT_EQ(g->unitsDigit->GetCel(), 0);
  EXPECT_EQ(g->tensDigit->GetCel(), 0);
  // A new round fills the clock again.
  g->round = 2;
  // The round is set first because the reset also picks the round picture: round 2 gives cel 1.
  SolArcadeDisplay::ResetCountdown(*g);
  EXPECT_EQ(g->secondsLeft, 45);
  EXPECT_EQ(g->roundView->GetCel(), 1);
  EXPECT_EQ(g->tensDigit->GetCel(), 4);
}

TEST_F(SolArcadeTest, RoundResultsShowTheBonusAndTotals) {
  // The fields are set by hand to give known sums: 12 seconds left make a bonus of 1200, at 100 a
  // second, and the empty table scores 0. In round 1 the total does not affect the title.
  g->secondsLeft = 12;
  g->totalScore = 3400;
  g->round = 1;
  g->ShowStandings(0);
  auto* d = dynamic_cast<SolStandingsDialog*>(g->standingsDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(g->gameOver, 1);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Round Over");
  // An arcade result reuses the two ordinary columns for the bonus and the round's score, and
  // shows the third, hidden in Klondike, for the total.
  EXPECT_STREQ(d->GetScoreHeading()->GetText(), "\t\t\tTime Bonus");
  EXPECT_STREQ(d->GetTimeHeading()->GetText(), "Score This Round");
  EXPECT_STREQ(d->GetRoundHeading()->GetText(), "Total Score");
  EXPECT_STREQ(d->GetScoreText()->GetText(), "1200");
  EXPECT_STREQ(d->GetTimeText()->GetText(), "0");
  EXPECT_STREQ(d->GetRoundScore()->GetText(), "3400");
  EXPECT_TRUE(d->GetRoundHeading()->IsShown());
  EXPECT_TRUE(d->GetRoundScore()->IsShown());
  // The table's score display is updated as well: digit 3 is the thousands place of 3400.
  EXPECT_EQ(g->scoreDigits[3]->GetCel(), 3);
}

}  // namespace
