// 3 Towers (146), Sum 11 (147) and Pick 2 (148) in the solitaire room,
// each from a stacked deal: the layout and its cover links, a play and a
// refused one, the scoring of runs, peaks, sums, pairs and sequences, the
// stock click that refills the grid or puts the waste card under the
// stock, the round's end with its bonus, the round thresholds, the win, and
// a saved round opened again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/games/ElevenUp.h"
#include "solitaire/games/TakeTwo.h"
#include "solitaire/games/Tritowers.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// The deal order of a grid game: `spots` cards on the grid's spots in
// order (a rank of 0 takes the next card of `fill` instead), then the
// waste card, then the stock's first cards.
std::vector<CardId> GridDeal(const std::vector<CardId>& grid, CardId waste,
                             const std::vector<CardId>& stock = {}) {
  std::vector<CardId> order = grid;
  order.push_back(waste);
  for (const CardId& id : stock) order.push_back(id);
  return order;
}

class GridWorld : public tabletest::TableGameWorld {
 protected:
  explicit GridWorld(int32_t game) : TableGameWorld(game) {}
  GridGame* Grid() const { return dynamic_cast<GridGame*>(G()); }
  // A left click on a card (the press marks it, the release plays it).
  void ClickCard(SolCard* card) {
    ASSERT_NE(card, nullptr);
    // Near its top: the lower part of a grid card lies under the row below.
    const int32_t x = card->GetX() + 27, y = card->GetY() + 10;
    Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
  SolCard* OnSpot(int32_t s) const { return Grid()->CardOnSpot(s); }
  SolCard* WasteTop() const { return P(GridGame::kWaste)->GetTopCard(); }
  // Every grid card but those on the given spots leaves the table.
  void RemoveAllBut(const std::vector<int32_t>& kept) {
    std::vector<SolCard*> gone;
    for (int32_t s = 0; s < Grid()->SpotCount(); ++s) {
      if (std::find(kept.begin(), kept.end(), s) == kept.end() && OnSpot(s) != nullptr)
        gone.push_back(OnSpot(s));
    }
    for (SolCard* card : gone) {
      Grid()->UnlinkFrom(card);
      P(0)->RemoveCard(card);
      card->Hide();
    }
  }
  void ExpectSaveOpenSaveIdentical() {
    const std::vector<uint8_t> saved = SaveRecord();
    EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()),
              SolSaveRecord::Error::kNone);
    std::string before;
    for (int32_t p = 0; p < 2; ++p) before += tabletest::PileCodes(P(p)) + "|";
    const int32_t seconds = G()->secondsLeft;
    Redeal();
    std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
    G()->ReadSaveRecord();
    EXPECT_EQ(SaveRecord(), saved);
    RunUntilIdle(600);
    std::string after;
    for (int32_t p = 0; p < 2; ++p) after += tabletest::PileCodes(P(p)) + "|";
    EXPECT_EQ(after, before);
    EXPECT_EQ(G()->secondsLeft, seconds);
    EXPECT_EQ(G()->countdownStarted, 0);
  }
};

// --- 3 Towers --------------------------------------------------------------------------

// Eighteen covered cards (none of them near the bottom row's ranks), the
// bottom row 4 6 3 7 2 8 9 10 J Q of hearts, the waste a five of spades
// and the stock's first card a nine of spades.
std::vector<CardId> TowersDeal() {
  std::vector<CardId> grid;
  const int32_t suits[] = {kClubs, kDiamonds};
  for (int32_t i = 0; i < 18; ++i) grid.push_back({13 - i % 9, suits[i / 9]});
  for (int32_t rank : {4, 6, 3, 7, 2, 8, 9, 10, 11, 12}) grid.push_back({rank, kHearts});
  return GridDeal(grid, {5, kSpades}, {{9, kSpades}});
}

class TowersTest : public GridWorld {
 protected:
  TowersTest() : GridWorld(Tritowers::kNumber) {}
  Tritowers* T() const { return dynamic_cast<Tritowers*>(G()); }
};

TEST_F(TowersTest, TheDealBuildsThreeTowersOverTheirLinks) {
  Stack(TowersDeal());
  EnterAndDeal();
  ASSERT_NE(T(), nullptr);
  ASSERT_EQ(P(0)->Size(), 28);
  ASSERT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 23);
  EXPECT_EQ(G()->round, 1);
  EXPECT_EQ(G()->secondsLeft, 60);
  EXPECT_EQ(OnSpot(0)->GetX(), 110);
  EXPECT_EQ(OnSpot(27)->GetX(), 560);
  EXPECT_EQ(OnSpot(27)->GetY(), 210);
  for (int32_t s = 0; s < 28; ++s) EXPECT_EQ(OnSpot(s)->IsFaceUp(), s >= 18) << s;
  EXPECT_EQ(OnSpot(0)->GetCoverLink(SolCard::kLeftNow), OnSpot(3));
  EXPECT_EQ(OnSpot(0)->GetCoverLink(SolCard::kRightDealt), OnSpot(4));
  EXPECT_EQ(OnSpot(9)->GetCoverLink(SolCard::kLeftNow), OnSpot(18));
  EXPECT_EQ(OnSpot(9)->GetCoverLink(SolCard::kRightNow), OnSpot(19));
  EXPECT_EQ(OnSpot(20)->GetCoverLink(SolCard::kLeftNow), nullptr);
  EXPECT_GT(OnSpot(27)->GetPriority(), OnSpot(0)->GetPriority());
  ClickCard(OnSpot(18));
  ClickCard(OnSpot(20));
  DrawnShot("three_towers");
}

TEST_F(TowersTest, RunsAreScoredAndAStockClickStartsANewOne) {
  Stack(TowersDeal());
  EnterAndDeal();
  // A free card that does not fit starts the clock and stays.
  ClickCard(OnSpot(25));  // the ten of hearts on the five
  EXPECT_EQ(G()->countdownStarted, 1);
  EXPECT_EQ(P(0)->Size(), 28);
  // 4, 3, 2 of hearts: a run of three.
  ClickCard(OnSpot(18));
  ClickCard(OnSpot(20));
  ClickCard(OnSpot(22));
  EXPECT_EQ(P(1)->Size(), 4);
  EXPECT_EQ(T()->RunLength(0), 3);
  ClickStock();
  EXPECT_EQ(tabletest::PlainRank(*WasteTop()), 9);
  EXPECT_EQ(G()->dealClicks, 1);
  // 8, 7 of hearts: a run of two.
  ClickCard(OnSpot(23));
  ClickCard(OnSpot(21));
  EXPECT_EQ(T()->RunLength(1), 2);
  EXPECT_EQ(G()->GetRoundScore(), 600 + 300 - 100);
  // A card covered by one card only stays face down and cannot be played.
  EXPECT_FALSE(OnSpot(9)->IsFaceUp());
  EXPECT_FALSE(OnSpot(10)->IsFaceUp());
  // Both cards over spot 11 are gone (spots 20 and 21): it turned up.
  EXPECT_TRUE(OnSpot(11)->IsFaceUp());
  EXPECT_EQ(OnSpot(11)->GetCoverLink(SolCard::kLeftNow), nullptr);
}

// A round opened while its clock was running waits, with the time it was
// saved with, for the first play; then the clock runs again.
TEST_F(TowersTest, ARoundOpenedWhileItsClockRanWaitsForTheFirstPlay) {
  Stack(TowersDeal());
  EnterAndDeal();
  ClickCard(OnSpot(25));  // starts the clock
  ASSERT_EQ(G()->countdownStarted, 1);
  const uint64_t started = Now();
  while (Now() < started + 2500) Frame();
  const int32_t seconds = G()->secondsLeft;
  ASSERT_LT(seconds, 60);
  LoadRecord(SaveRecord());
  EXPECT_EQ(G()->countdownStarted, 0);
  const uint64_t opened = Now();
  while (Now() < opened + 3000) Frame();
  EXPECT_EQ(G()->secondsLeft, seconds);
  ClickCard(OnSpot(18));
  EXPECT_EQ(G()->countdownStarted, 1);
}

// Opened just as the clock's tenths ran out, before the second they
// announced was counted: the round keeps the seconds it was saved with.
TEST_F(TowersTest, ARoundOpenedAsASecondRunsOutKeepsItsTime) {
  Stack(TowersDeal());
  EnterAndDeal();
  ClickCard(OnSpot(25));  // starts the clock
  kivScript* digit = G()->tenthsDigit->GetScript();
  ASSERT_NE(digit, nullptr);
  for (int32_t i = 0; i < 600 && digit->GetDeadline() == 0; ++i) Frame();
  ASSERT_NE(digit->GetDeadline(), 0) << "no second was announced";
  const int32_t seconds = G()->secondsLeft;
  LoadRecord(SaveRecord());
  for (int32_t i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(G()->secondsLeft, seconds);
}

TEST_F(TowersTest, AKingPlaysOnAnAceAndAnAceOnAKing) {
  std::vector<CardId> grid;
  for (int32_t i = 0; i < 18; ++i) grid.push_back({2 + i % 6, i / 6});
  for (int32_t rank : {13, 1, 9, 9, 10, 10, 11, 11, 12, 12}) grid.push_back({rank, kHearts});
  grid[21] = {9, kSpades};
  grid[23] = {10, kSpades};
  grid[25] = {11, kSpades};
  grid[27] = {12, kSpades};
  Stack(GridDeal(grid, {1, kSpades}));
  EnterAndDeal();
  ClickCard(OnSpot(18));  // the King on the Ace
  EXPECT_EQ(tabletest::PlainRank(*WasteTop()), 13);
  ClickCard(OnSpot(19));  // the Ace on the King
  EXPECT_EQ(tabletest::PlainRank(*WasteTop()), 1);
}

TEST_F(TowersTest, PeaksAreMarkedInTheOrderTheyAreCleared) {
  Stack(TowersDeal());
  EnterAndDeal();
  // The middle peak freed by hand, and the waste one rank from it.
  SolCard* peak = OnSpot(1);
  for (SolCard::CoverLink side : {SolCard::kLeftNow, SolCard::kRightNow})
    peak->SetCoverLink(side, nullptr);
  peak->ShowFace();
  const int32_t rank = tabletest::PlainRank(*peak);
  Put({rank == 13 ? 12 : rank + 1, kSpades}, GridGame::kWaste);
  ClickCard(peak);
  ASSERT_EQ(peak->GetPile(), P(1));
  ASSERT_NE(T()->GetPeakMarker(0), nullptr);
  EXPECT_TRUE(T()->GetPeakMarker(0)->IsShown());
  EXPECT_EQ(T()->GetPeakMarker(0)->GetX(), 180);
  EXPECT_FALSE(T()->GetPeakMarker(1)->IsShown());
  EXPECT_EQ(T()->PeaksCleared(), 1);
  // All three peaks gone: 5000 + 10000 + 15000.
  for (int32_t s : {0, 2}) {
    SolCard* card = OnSpot(s);
    P(0)->RemoveCard(card);
    card->Hide();
  }
  EXPECT_EQ(T()->PeaksCleared(), 3);
  EXPECT_EQ(G()->GetRoundScore() - 50 * 2, 30000);
}

TEST_F(TowersTest, TheRoundsEndTheGameAtTheirThresholds) {
  EnterAndDeal();
  struct Case {
    int32_t round, total;
    bool over, won;
  };
  const Case cases[] = {{2, 49999, true, false},
                        {2, 50000, false, false},
                        {3, 74999, true, false},
                        {3, 75000, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.round) + " " + std::to_string(c.total));
    Redeal();
    G()->round = c.round;
    G()->totalScore = c.total;
    G()->secondsLeft = -1;  // timed out: no bonus
    G()->EndRound();
    EXPECT_EQ(G()->totalScore, c.total);
    EXPECT_EQ(G()->gameOver != 0, c.over);
    EXPECT_EQ(G()->IsWon() != 0, c.won);
    RunUntilIdle(200);
  }
  Redeal();
  G()->round = 2;
  G()->totalScore = 50000;
  G()->EndRound();
  Redeal();
  EXPECT_EQ(G()->round, 3);
}

TEST_F(TowersTest, ClearingTheTowersEndsTheRoundWithTheTimeBonus) {
  Stack(TowersDeal());
  EnterAndDeal();
  // Every tower card but one goes; the last free card is played.
  SolHand* towers = P(0);
  while (towers->Size() > 1) {
    SolCard* card = towers->CardAt(0);
    Grid()->UnlinkFrom(card);
    towers->RemoveCard(card);
    card->Hide();
  }
  SolCard* last = towers->GetTopCard();
  last->SetCoverLink(SolCard::kLeftNow, nullptr);
  last->SetCoverLink(SolCard::kRightNow, nullptr);
  last->ShowFace();
  const int32_t rank = tabletest::PlainRank(*last);
  Put({rank == 1 ? 2 : rank - 1, kSpades}, GridGame::kWaste);
  G()->secondsLeft = 30;
  const int32_t before = G()->GetRoundScore();
  ClickCard(last);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_TRUE(T()->RoundEnded());
  EXPECT_EQ(G()->totalScore, before + 50 * 2 + 3000);
}

TEST_F(TowersTest, ASavedRoundOpensWithItsLinksRunsAndTime) {
  Stack(TowersDeal());
  EnterAndDeal();
  ClickCard(OnSpot(18));
  ClickCard(OnSpot(20));
  ClickStock();
  G()->secondsLeft = 41;
  ExpectSaveOpenSaveIdentical();
  EXPECT_EQ(T()->RunLength(0), 2);
  EXPECT_EQ(G()->dealClicks, 1);
  EXPECT_EQ(OnSpot(9)->GetCoverLink(SolCard::kLeftNow), nullptr);
  EXPECT_EQ(OnSpot(9)->GetCoverLink(SolCard::kRightNow), OnSpot(19));
  // A damaged link is refused with the rest of the record.
  std::vector<uint8_t> bad = SaveRecord();
  bad[5] = 77;
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), bad.data(), bad.size()), SolSaveRecord::Error::kOwnValue);
}

// --- Sum 11 ----------------------------------------------------------------------------

// The grid's free cards at the deal are spots 7, 20 and 21 (and the
// waste): spot 7 a nine of clubs, spot 20 a Queen of diamonds, spot 21 an
// Ace of spades, spot 16 (freed when spot 20 goes) a ten of spades.
std::vector<CardId> ElevenDeal() {
  std::vector<CardId> grid;
  for (int32_t i = 0; i < 22; ++i)
    grid.push_back({2 + i % 7, i < 7 ? kClubs : i < 14 ? kHearts : kDiamonds});
  grid[7] = {9, kClubs};
  grid[16] = {10, kSpades};
  grid[20] = {12, kDiamonds};
  grid[21] = {1, kSpades};
  return GridDeal(grid, {11, kHearts}, {{5, kSpades}, {6, kSpades}});
}

class ElevenTest : public GridWorld {
 protected:
  ElevenTest() : GridWorld(ElevenUp::kNumber) {}
  ElevenUp* E() const { return dynamic_cast<ElevenUp*>(G()); }
};

TEST_F(ElevenTest, SumsOfElevenGoAndCourtCardsCountOne) {
  Stack(ElevenDeal());
  EnterAndDeal();
  ASSERT_NE(E(), nullptr);
  ASSERT_EQ(P(0)->Size(), 22);
  EXPECT_EQ(G()->stock->GetCount(), 29);
  EXPECT_EQ(G()->secondsLeft, 90);
  for (int32_t s = 0; s < 22; ++s) EXPECT_TRUE(OnSpot(s)->IsFaceUp()) << s;
  EXPECT_TRUE(GridGame::IsCovered(OnSpot(0)));
  EXPECT_FALSE(GridGame::IsCovered(OnSpot(7)));
  // A covered card is ignored.
  ClickCard(OnSpot(16));
  EXPECT_TRUE(E()->GetSelection().empty());
  // Jack (the waste), Queen and nine: 1 + 1 + 9.
  ClickCard(WasteTop());
  ClickCard(OnSpot(20));
  ASSERT_EQ(E()->GetSelection().size(), 2u);
  // Clicking a chosen card unchooses it; then again.
  ClickCard(OnSpot(20));
  EXPECT_EQ(E()->GetSelection().size(), 1u);
  ClickCard(OnSpot(20));
  ClickCard(OnSpot(7));
  EXPECT_EQ(E()->GetSumsMade(), 1);
  EXPECT_TRUE(E()->GetSelection().empty());
  EXPECT_EQ(OnSpot(7), nullptr);
  EXPECT_EQ(OnSpot(20), nullptr);
  // The waste card went too: the stock dealt the next without a click.
  EXPECT_EQ(tabletest::PlainRank(*WasteTop()), 5);
  EXPECT_EQ(G()->dealClicks, 0);
  EXPECT_EQ(G()->stock->GetCount(), 28);
  EXPECT_EQ(E()->GetRowRemoved(2), 1);
  EXPECT_EQ(E()->GetRowRemoved(5), 1);
  // Ace and ten (spot 16, freed): another sum.
  ClickCard(OnSpot(21));
  ClickCard(OnSpot(16));
  EXPECT_EQ(E()->GetSumsMade(), 2);
  ClickCard(OnSpot(17));
  DrawnShot("sum_eleven");
  EXPECT_EQ(G()->GetRoundScore(), 100 * (15 * 2 + 4 + 1 + 2 + 1));
}

TEST_F(ElevenTest, AStockClickMovesTheWasteCardIntoTheFirstFreeSpot) {
  Stack(ElevenDeal());
  EnterAndDeal();
  // With every spot taken the waste card goes under the stock.
  SolCard* waste = WasteTop();
  ClickCard(OnSpot(21));  // chosen; the click clears it
  ClickStock();
  EXPECT_TRUE(E()->GetSelection().empty());
  EXPECT_EQ(G()->stock->GetCount(), 29);
  EXPECT_EQ(waste->GetPile(), nullptr);
  EXPECT_EQ(G()->dealClicks, 1);
  EXPECT_EQ(G()->GetRoundScore(), -200);
  // Spot 12 emptied: the next stock click places the waste card there,
  // over spots 6 and 2, and free itself.
  SolCard* gone = OnSpot(12);
  Grid()->UnlinkFrom(gone);
  P(0)->RemoveCard(gone);
  gone->Hide();
  SolCard* moving = WasteTop();
  ClickStock();
  ASSERT_EQ(OnSpot(12), moving);
  EXPECT_EQ(OnSpot(6)->GetCoverLink(SolCard::kRightNow), moving);
  EXPECT_EQ(OnSpot(2)->GetCoverLink(SolCard::kLeftNow), moving);
  EXPECT_FALSE(GridGame::IsCovered(moving));
  EXPECT_EQ(moving->GetPriority(), 12 + 6);
}

TEST_F(ElevenTest, AClearedGridEndsTheRoundAndTheThresholdsHold) {
  Stack(ElevenDeal());
  EnterAndDeal();
  RemoveAllBut({16, 21});
  ASSERT_EQ(OnSpot(20), nullptr);
  // Spot 21's Ace and the ten left on spot 16 make the last sum.
  G()->secondsLeft = 12;
  ClickCard(OnSpot(21));
  ClickCard(OnSpot(16));
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_TRUE(E()->RoundEnded());
  EXPECT_EQ(G()->totalScore, 100 * (15 + 2 + 1) + 10000 + 1200);
  struct Case {
    int32_t round, total;
    bool over, won;
  };
  const Case cases[] = {{2, 79999, true, false},
                        {2, 80000, false, false},
                        {3, 119999, true, false},
                        {3, 120000, true, true}};
  for (const Case& c : cases) {
    Redeal();
    G()->round = c.round;
    G()->totalScore = c.total;
    G()->secondsLeft = 0;
    G()->EndRound();
    EXPECT_EQ(G()->gameOver != 0, c.over) << c.total;
    EXPECT_EQ(G()->IsWon() != 0, c.won) << c.total;
    RunUntilIdle(200);
  }
}

TEST_F(ElevenTest, ASavedRoundOpensAsItWas) {
  Stack(ElevenDeal());
  EnterAndDeal();
  ClickCard(WasteTop());
  ClickCard(OnSpot(20));
  ClickCard(OnSpot(7));
  ClickStock();
  G()->secondsLeft = 70;
  ExpectSaveOpenSaveIdentical();
  EXPECT_EQ(E()->GetSumsMade(), 1);
  EXPECT_EQ(E()->GetRowRemoved(2), 1);
  EXPECT_EQ(G()->dealClicks, 1);
  // More stock clicks than the stock has cards are refused with the rest
  // of the record (each costs 200 points of the round score).
  std::vector<uint8_t> bad = SaveRecord();
  bad[ElevenUp::kClicksAt] = ElevenUp::kStockCards + 1;
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), bad.data(), bad.size()),
            SolSaveRecord::Error::kOwnValue);
}

// --- Pick 2 -----------------------------------------------------------------------------

// The free cards at the deal are spots 28-32 (and the waste): sevens of
// spades and clubs, an eight of spades, a King of spades and a nine of
// clubs; the waste an Ace of hearts.
std::vector<CardId> PickDeal() {
  std::vector<CardId> grid;
  const int32_t ranks[] = {2, 3, 4, 5, 6, 10, 11};
  for (int32_t i = 0; i < 28; ++i) grid.push_back({ranks[i % 7], i / 7});
  for (const CardId& id :
       std::vector<CardId>{{7, kSpades}, {7, kClubs}, {8, kSpades}, {13, kSpades}, {9, kClubs}})
    grid.push_back(id);
  return GridDeal(grid, {1, kHearts}, {{12, kHearts}, {13, kHearts}});
}

class PickTest : public GridWorld {
 protected:
  PickTest() : GridWorld(TakeTwo::kNumber) {}
  TakeTwo* T() const { return dynamic_cast<TakeTwo*>(G()); }
};

TEST_F(PickTest, PairsAndSequencesScoreAndAMismatchMovesTheChoice) {
  Stack(PickDeal());
  EnterAndDeal();
  ASSERT_NE(T(), nullptr);
  ASSERT_EQ(P(0)->Size(), 33);
  EXPECT_EQ(G()->stock->GetCount(), 18);
  EXPECT_EQ(OnSpot(6)->GetX(), 173);
  EXPECT_EQ(OnSpot(6)->GetY(), 121);
  EXPECT_EQ(OnSpot(0)->GetCoverLink(SolCard::kLeftNow), nullptr);
  EXPECT_EQ(OnSpot(0)->GetCoverLink(SolCard::kRightNow), OnSpot(6));
  EXPECT_EQ(OnSpot(6)->GetCoverLink(SolCard::kLeftNow), OnSpot(11));
  // A seven and a nine: the choice moves to the nine.
  ClickCard(OnSpot(28));
  EXPECT_EQ(T()->GetSelectedCard(), OnSpot(28));
  EXPECT_TRUE(T()->GetSelectionMarker()->IsShown());
  ClickCard(OnSpot(32));
  EXPECT_EQ(T()->GetSelectedCard(), OnSpot(32));
  // Two sevens: a pair.
  ClickCard(OnSpot(28));
  ClickCard(OnSpot(29));
  EXPECT_EQ(T()->GetPairsMade(), 1);
  EXPECT_EQ(OnSpot(28), nullptr);
  EXPECT_FALSE(T()->GetSelectionMarker()->IsShown());
  // The King and the waste's Ace: a sequence; the stock deals the waste.
  ClickCard(OnSpot(31));
  ClickCard(WasteTop());
  EXPECT_EQ(T()->GetSequencesMade(), 1);
  EXPECT_EQ(tabletest::PlainRank(*WasteTop()), 12);
  EXPECT_EQ(G()->stock->GetCount(), 17);
  EXPECT_EQ(G()->GetRoundScore(), 3000 + 500);
  ClickCard(OnSpot(30));
  DrawnShot("pick_two");
}

TEST_F(PickTest, AStockClickRefillsTheGridOrGoesUnderTheStock) {
  Stack(PickDeal());
  EnterAndDeal();
  SolCard* waste = WasteTop();
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 18);
  EXPECT_EQ(waste->GetPile(), nullptr);
  // A card placed at 233, 121 (spot 7) is the right link of the card at
  // 203, 91 and the left link of the card at 263, 91.
  SolCard* gone = OnSpot(7);
  Grid()->UnlinkFrom(gone);
  P(0)->RemoveCard(gone);
  gone->Hide();
  SolCard* moving = WasteTop();
  ClickStock();
  ASSERT_EQ(OnSpot(7), moving);
  EXPECT_EQ(OnSpot(1)->GetCoverLink(SolCard::kRightNow), moving);
  EXPECT_EQ(OnSpot(2)->GetCoverLink(SolCard::kLeftNow), moving);
  EXPECT_FALSE(GridGame::IsCovered(moving));
}

TEST_F(PickTest, ATotalReachedBeforeTheLastRoundIsNoWin) {
  EnterAndDeal();
  G()->round = 2;
  G()->totalScore = 120000;
  G()->secondsLeft = 0;
  G()->EndRound();
  EXPECT_FALSE(G()->IsWon());
  EXPECT_FALSE(G()->gameOver);
  RunUntilStandings(200);
  Redeal();
  EXPECT_EQ(G()->round, 3);
  G()->EndRound();
  EXPECT_TRUE(G()->IsWon());
  EXPECT_TRUE(G()->gameOver);
  Redeal();
  G()->round = 2;
  G()->totalScore = 79999;
  G()->secondsLeft = 0;
  G()->EndRound();
  EXPECT_TRUE(G()->gameOver);
}

TEST_F(PickTest, AClearedGridEndsTheRoundWith10000) {
  Stack(PickDeal());
  EnterAndDeal();
  RemoveAllBut({30, 32});
  G()->secondsLeft = 5;
  SolCard* a = OnSpot(30);
  SolCard* b = OnSpot(32);
  ASSERT_EQ(tabletest::PlainRank(*a), 8);
  ClickCard(a);
  ClickCard(b);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_TRUE(T()->RoundEnded());
  EXPECT_EQ(G()->totalScore, 500 + 10000 + 500);
}

TEST_F(PickTest, ASavedRoundOpensAsItWas) {
  Stack(PickDeal());
  EnterAndDeal();
  ClickCard(OnSpot(28));
  ClickCard(OnSpot(29));
  ClickStock();
  G()->secondsLeft = 33;
  ExpectSaveOpenSaveIdentical();
  EXPECT_EQ(T()->GetPairsMade(), 1);
}

}  // namespace
