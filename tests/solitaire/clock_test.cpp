// Clock in the solitaire room: the deal of four face-down cards to each
// hour and one face up in the middle, a card taken off at its hour with the
// next one turning up, the Kings bringing the stock cards into the middle,
// the end after the fourth King (won or lost), no undo and no stock click,
// the hour marks counting the cards home, and a saved game.
#include "solitaire/games/Clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/kiv/kivView.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

constexpr int32_t kKings = Clock::kKings;
constexpr int32_t kMiddle = Clock::kMiddle;

// A deal order: twelve hours four times round, then the middle card. The
// named cards come first; the hours get them in dealing order.
std::vector<CardId> HoursThenMiddle(const std::vector<std::vector<CardId>>& hours, CardId middle) {
  std::vector<CardId> order;
  for (size_t round = 0; round < 4; ++round) {
    for (const auto& hour : hours) order.push_back(hour[round]);
  }
  order.push_back(middle);
  return order;
}

// Each hour holds the four cards of its own rank.
std::vector<std::vector<CardId>> EveryHourItsOwnCards() {
  std::vector<std::vector<CardId>> hours(12);
  for (int32_t h = 0; h < 12; ++h) {
    for (int32_t j = 0; j < 4; ++j) hours[static_cast<size_t>(h)].push_back({h + 1, j});
  }
  return hours;
}

class ClockTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Clock::kNumber);
  }
  Clock* C() const { return dynamic_cast<Clock*>(G()); }
};

TEST_F(ClockTest, TheSeedOneDealLaysFourFaceDownCardsOnEveryHour) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(C(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t h = 0; h < 12; ++h) {
    SCOPED_TRACE(h);
    ASSERT_EQ(Pile(h)->Size(), 4);
    for (int32_t j = 0; j < 4; ++j) {
      EXPECT_EQ(Pile(h)->CardAt(j)->GetCode(), codes[static_cast<size_t>(51 - (12 * j + h))]);
      EXPECT_FALSE(Pile(h)->CardAt(j)->IsFaceUp());
    }
  }
  ASSERT_EQ(Pile(kMiddle)->Size(), 1);
  EXPECT_EQ(Pile(kMiddle)->GetTopCard()->GetCode(), codes[3]);
  EXPECT_TRUE(Pile(kMiddle)->GetTopCard()->IsFaceUp());
  EXPECT_EQ(Pile(kKings)->Size(), 0);
  ASSERT_NE(G()->stock, nullptr);
  EXPECT_EQ(G()->stock->GetCount(), 3);
  ASSERT_NE(C()->GetBoardView(), nullptr);
  EXPECT_TRUE(C()->GetBoardView()->IsShown());
  EXPECT_FALSE(G()->GetUndoButton()->IsShown());
  Shot("clock_deal");
}

TEST_F(ClockTest, EachPileTakesOnlyItsHour) {
  struct Case {
    const char* what;
    int32_t pile;
    CardId card;
    bool accepted;
  };
  const Case cases[] = {
      {"an Ace at one o'clock", 0, {1, kHearts}, true},
      {"a Jack at eleven", 10, {11, kClubs}, true},
      {"a Queen at twelve", 11, {12, kSpades}, true},
      {"a Queen not at eleven", 10, {12, kSpades}, false},
      {"a King in the Kings' column", kKings, {13, kDiamonds}, true},
      {"nothing else there", kKings, {12, kDiamonds}, false},
      {"the middle takes no dropped card", kMiddle, {5, kDiamonds}, false},
  };
  // A fixed deal: a card already lying on its own hour is refused there.
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolCard* card = Find(c.card);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(ClockTest, ACardAtItsHourIsTakenOffAndTheNextOneTurnsUp) {
  // Hour 5 (pile 4) holds a 7 on top; the middle card is a 5.
  std::vector<std::vector<CardId>> hours = EveryHourItsOwnCards();
  // Swap the 5 of hearts out of hour 5 for the 7 of hearts, which lies on top.
  hours[4] = {{5, kSpades}, {5, kClubs}, {5, kDiamonds}, {7, kHearts}};
  hours[6] = {{7, kSpades}, {7, kClubs}, {7, kDiamonds}, {13, kSpades}};
  soltest::DealOrder() = HoursThenMiddle(hours, {5, kHearts});
  EnterAndDeal();
  SolCard* five = Pile(kMiddle)->GetTopCard();
  ASSERT_EQ(five->GetRank(), 5);
  DragToPile(five, Pile(4));
  // Taken off at once; the 7 below turns up.
  EXPECT_FALSE(five->IsShown());
  EXPECT_EQ(five->GetPile(), nullptr);
  EXPECT_EQ(G()->foundationCount, 1);
  ASSERT_EQ(Pile(4)->Size(), 4);
  SolCard* seven = Pile(4)->GetTopCard();
  EXPECT_EQ(seven->GetRank(), 7);
  EXPECT_TRUE(seven->IsFaceUp());
  // Sent to seven o'clock by the right button: taken off, the card below
  // at five o'clock stays face down.
  RightClick(seven);
  EXPECT_FALSE(seven->IsShown());
  EXPECT_EQ(G()->foundationCount, 2);
  EXPECT_FALSE(Pile(4)->GetTopCard()->IsFaceUp());
  // The King under it at seven o'clock turns up and goes to its column,
  // which brings the first stock card into the middle.
  SolCard* king = Pile(6)->GetTopCard();
  ASSERT_EQ(king->GetRank(), 13);
  EXPECT_TRUE(king->IsFaceUp());
  RightClick(king);
  EXPECT_EQ(king->GetPile(), Pile(kKings));
  EXPECT_EQ(G()->stock->GetCount(), 2);
  ASSERT_EQ(Pile(kMiddle)->Size(), 1);
  EXPECT_TRUE(Pile(kMiddle)->GetTopCard()->IsFaceUp());
  EXPECT_FALSE(Pile(6)->GetTopCard()->IsFaceUp());
  EXPECT_FALSE(G()->gameOver);
}

TEST_F(ClockTest, AnExposedCardAtItsOwnHourWaitsForTheNextClick) {
  std::vector<std::vector<CardId>> hours = EveryHourItsOwnCards();
  // Three o'clock ends in the 3 of hearts; the middle card is the 3 of
  // diamonds, and the 8 of hearts lies below the top.
  hours[2] = {{3, kSpades}, {3, kClubs}, {8, kHearts}, {3, kHearts}};
  hours[7] = {{8, kSpades}, {8, kClubs}, {8, kDiamonds}, {13, kHearts}};
  soltest::DealOrder() = HoursThenMiddle(hours, {3, kDiamonds});
  EnterAndDeal();
  SolCard* middle = Pile(kMiddle)->GetTopCard();
  ASSERT_EQ(middle->GetRank(), 3);
  DragToPile(middle, Pile(2));
  EXPECT_EQ(G()->foundationCount, 1);
  SolCard* exposed = Pile(2)->GetTopCard();
  ASSERT_EQ(exposed->GetRank(), 3);
  EXPECT_TRUE(exposed->IsFaceUp());
  // A right click on it has nowhere to send it; the end test takes it off.
  RightClick(exposed);
  EXPECT_FALSE(exposed->IsShown());
  EXPECT_EQ(G()->foundationCount, 2);
  EXPECT_TRUE(Pile(2)->GetTopCard()->IsFaceUp());
  EXPECT_EQ(Pile(2)->GetTopCard()->GetRank(), 8);
}

// The hour marks of every hour, one o'clock first.
std::vector<int32_t> MarkCels(const Clock& clock) {
  std::vector<int32_t> cels;
  for (int32_t h = 0; h < Clock::kHours; ++h) {
    kivView* mark = clock.GetHourMark(h);
    cels.push_back(mark != nullptr && mark->IsShown() ? mark->GetCel() : -1);
  }
  return cels;
}

TEST_F(ClockTest, TheMarkOfAnHourCountsItsCardsHomeAndRingsACompleteHour) {
  // Five o'clock holds the other three fives over a 7; the middle card is
  // the 5 of hearts, so all four fives go home one after the other.
  std::vector<std::vector<CardId>> hours = EveryHourItsOwnCards();
  hours[4] = {{7, kHearts}, {5, kSpades}, {5, kClubs}, {5, kDiamonds}};
  hours[6] = {{7, kSpades}, {7, kClubs}, {7, kDiamonds}, {13, kSpades}};
  soltest::DealOrder() = HoursThenMiddle(hours, {5, kHearts});
  EnterAndDeal();
  ASSERT_NE(C(), nullptr);
  EXPECT_EQ(MarkCels(*C()), std::vector<int32_t>(12, 0));
  DragToPile(Pile(kMiddle)->GetTopCard(), Pile(4));
  EXPECT_EQ(MarkCels(*C())[4], 1);
  for (int32_t home = 2; home <= 4; ++home) {
    SolCard* exposed = Pile(4)->GetTopCard();
    ASSERT_EQ(exposed->GetRank(), 5);
    RightClick(exposed);
    EXPECT_EQ(MarkCels(*C())[4], home);
  }
  std::vector<int32_t> expected(12, 0);
  expected[4] = 4;
  EXPECT_EQ(MarkCels(*C()), expected);
  EXPECT_EQ(G()->foundationCount, 4);
  Shot("clock_hour_complete");
  // A saved game shows the same marks; a new deal clears them.
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(MarkCels(*C()), expected);
  G()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(MarkCels(*C()), std::vector<int32_t>(12, 0));
}

TEST_F(ClockTest, NoPilePictureLiesUnderTheClockFace) {
  EnterAndDeal();
  ASSERT_NE(C(), nullptr);
  const int32_t face = C()->GetBoardView()->GetPriority();
  for (int32_t i = 0; i < Clock::kPiles; ++i) {
    SCOPED_TRACE(i);
    for (kivView* picture : {Pile(i)->GetStackView(), Pile(i)->GetOutlineView()}) {
      if (picture != nullptr && picture->IsShown()) {
        EXPECT_GT(picture->GetPriority(), face);
      }
    }
  }
}

TEST_F(ClockTest, TheFourthKingEndsTheGame) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  SolCard* k[4] = {Find({13, kSpades}), Find({13, kClubs}), Find({13, kDiamonds}),
                   Find({13, kHearts})};
  for (int32_t i = 0; i < 3; ++i) Put({13, i}, kKings);
  EXPECT_EQ(C()->HasLegalMove(), 1);
  Put({13, kHearts}, kMiddle);
  G()->foundationCount = 20;
  RightClick(k[3]);
  EXPECT_EQ(k[3]->GetPile(), Pile(kKings));
  EXPECT_EQ(C()->HasLegalMove(), 0);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
  EXPECT_EQ(G()->GetScore(), 20);
  G()->foundationCount = 48;
  EXPECT_TRUE(G()->IsWon());
}

TEST_F(ClockTest, TheStockIsNeverClickedAndNothingIsUndone) {
  EnterAndDeal();
  Stock* stock = G()->stock;
  ASSERT_NE(stock, nullptr);
  EXPECT_FALSE(stock->CanDeal());
  const int32_t x = stock->GetX() + 20, y = stock->GetY() + 30;
  Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
  Send(plat::MsgKind::LButtonUp, x, y, 0);
  RunUntilIdle(60);
  EXPECT_EQ(stock->GetCount(), 3);
  SolCard* middle = Pile(kMiddle)->GetTopCard();
  RightClick(middle);
  const auto after = TableCodes();
  G()->UndoMove();
  EXPECT_EQ(TableCodes(), after);
}

TEST_F(ClockTest, ASavedGameComesBackWithItsFaces) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  EXPECT_EQ(G()->GetSaveRecordSize(), Clock::kRecordSize);
  std::vector<int32_t> faces;
  for (int32_t i = 0; i < G()->deck->Size(); ++i)
    faces.push_back(G()->deck->SolCardAt(i)->IsFaceUp());
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  for (int32_t i = 0; i < G()->deck->Size(); ++i)
    EXPECT_EQ(G()->deck->SolCardAt(i)->IsFaceUp(), faces[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->GetSaveRecord()[Clock::kGameNumberByte], Clock::kNumber);
}

}  // namespace
