// Eliminator in the solitaire room: the seeded deal, the foundation and
// reserve rules against Klondike's (a table of cases), the options, the
// empty-foundation bonus and a whole game played home with the right
// button.
#include "solitaire/games/Eliminator.h"

#include <gtest/gtest.h>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Checks Eliminator on dealt tables and on tables laid by hand, and records each call that would
// open the standings. Columns are piles 0 to 3, the reserve is 4 and the eight foundations are 5
// to 12. The fixture installs the recorder, whose list is a function static and so outlives a
// single test. A deal order queued before EnterAndDeal fixes the cards for the whole-game and undo
// tests, while the rule tests clear the table after the deal and put down their own.
std::vector<int32_t>& Standings() {
  static std::vector<int32_t> calls;
  return calls;
}
// Keeps the record number in place of opening the standings, so a test can check both that the
// game asked for them and how often.
void RecordStandings(Solitaire_Game&, int32_t record) { Standings().push_back(record); }

class EliminatorTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Eliminator::kNumber);
    Solitaire_Game::SetStandingsOpener(&RecordStandings);
    // The list still holds what an earlier test recorded, so it is emptied before each one.
    Standings().clear();
  }
  void TearDown() override {
    // The opener is set for the class, not for one game, and would stay in force for later tests
    // if it were not taken out here.
    Solitaire_Game::SetStandingsOpener(nullptr);
    PileGameWorld::TearDown();
  }
  Eliminator* E() const { return dynamic_cast<Eliminator*>(G()); }
};

TEST_F(EliminatorTest, TheSeedOneDealFillsFourColumnsOfThirteenInTurn) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("eliminator_deal");
  ASSERT_NE(E(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t k = 0; k < 4; ++k) {
    ASSERT_EQ(Pile(k)->Size(), 13);
    for (int32_t j = 0; j < 13; ++j) {
      SolCard* card = Pile(k)->CardAt(j);
      // The deal takes codes from the end of the list and goes round the columns, so card j of
      // column k is number 4 * j + k. For column 2, card 3 that is 14, which reads index 37.
      EXPECT_EQ(card->GetCode(), codes[static_cast<size_t>(51 - (4 * j + k))]) << k << "/" << j;
      EXPECT_TRUE(card->IsFaceUp());
      EXPECT_EQ(card->GetY(), 40 + 17 * j);
    }
  }
  for (int32_t p = 4; p < 13; ++p) EXPECT_EQ(Pile(p)->Size(), 0);
  EXPECT_EQ(E()->stock, nullptr);
  // All 52 cards are on the table, so the deck has no next card.
  EXPECT_EQ(E()->deck->GetNextCard(), -1);
  EXPECT_TRUE(E()->IsUnplayed());
  EXPECT_GT(E()->startTick, 0);
  EXPECT_FALSE(Pile(4)->GetOutlineView()->IsShown());
}

// Which pile takes which card; foundations hold one card first.
TEST_F(EliminatorTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    uint32_t options;
    CardId onPile;  // rank 0: the pile stays empty
    int32_t pile;
    CardId card;
    int32_t from;  // the card's pile
    bool accepted;
  };
  const Case cases[] = {
      {"an empty foundation takes any card", 0, {0, 0}, 5, {7, kHearts}, 0, true},
      {"one rank up, any suit", 0, {6, kSpades}, 5, {7, kHearts}, 0, true},
      {"one rank down, any suit", 0, {8, kClubs}, 5, {7, kHearts}, 0, true},
      {"two ranks apart", 0, {9, kClubs}, 5, {7, kHearts}, 0, false},
      {"a King on an Ace", 0, {1, kClubs}, 5, {13, kHearts}, 0, true},
      {"an Ace on a King", 0, {13, kClubs}, 5, {1, kHearts}, 0, true},
      {"alternating: same colour refused", 1, {12, kClubs}, 5, {13, kSpades}, 0, false},
      {"alternating: red Queen takes black King", 1, {12, kHearts}, 5, {13, kSpades}, 0, true},
      {"alternating: red Ace takes black King", 1, {1, kDiamonds}, 5, {13, kSpades}, 0, true},
      {"a column takes nothing", 0, {8, kClubs}, 1, {7, kHearts}, 0, false},
      {"an empty column takes nothing", 0, {0, 0}, 1, {7, kHearts}, 0, false},
      {"no reserve without the option", 0, {0, 0}, 4, {7, kHearts}, 0, false},
      {"the reserve takes a column card", 2, {0, 0}, 4, {7, kHearts}, 0, true},
      {"a full reserve refuses", 2, {2, kClubs}, 4, {7, kHearts}, 0, false},
      {"the reserve card goes home", 2, {6, kClubs}, 5, {7, kHearts}, 4, true},
      {"the reserve card never goes to a column", 2, {8, kClubs}, 1, {7, kHearts}, 4, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOptions();
    // Bit 1 of a case stands for option 0 and bit 2 for option 1. The restart brings them into
    // force, and its deal has to finish before ClearTable, or cards would still be arriving.
    if (c.options & 1u) SetOption(0);
    if (c.options & 2u) SetOption(1);
    E()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    ClearTable();
    // Rank 0 is no real card; it marks a case whose target pile stays empty.
    if (c.onPile.rank != 0) Put(c.onPile, c.pile);
    SolCard* card = Put(c.card, c.from);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(EliminatorTest, TheReserveOptionShowsItsOutlineAndOpensAMove) {
  SetOption(1);
  EnterAndDeal();
  EXPECT_TRUE(E()->OneCardReserve());
  EXPECT_TRUE(Pile(4)->GetOutlineView()->IsShown());
  EXPECT_EQ(Pile(4)->emptyRule, SolHand::kEmptyAny);
  EXPECT_EQ(E()->GetOption(1), 1);
  EXPECT_EQ(E()->GetOption(0), 0);
  // An empty reserve is always a move.
  ClearTable();
  Put({7, kHearts}, 0);
  // Every foundation holds a card that neither the seven nor a two fits.
  const CardId tops[8] = {{10, kSpades}, {10, kClubs}, {11, kSpades}, {11, kClubs},
                          {12, kSpades}, {12, kClubs}, {5, kSpades},  {5, kClubs}};
  for (int32_t f = 0; f < 8; ++f) Put(tops[f], 5 + f);
  EXPECT_EQ(E()->HasLegalMove(), 1);
  // The two fills the reserve and so removes the one move there was.
  Put({2, kSpades}, 4);
  EXPECT_EQ(E()->HasLegalMove(), 0);
  Put({8, kSpades}, 6);  // the column's seven fits it
  EXPECT_EQ(E()->HasLegalMove(), 1);
}

TEST_F(EliminatorTest, SettingsApplyAtOnceBeforeTheFirstMove) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  SetOption(0);
  SetOption(1);
  room->SettingsChanged();
  // The new build rule reaches the foundations without a restart.
  EXPECT_EQ(Pile(5)->buildRule, SolHand::kBuildUpOrDownOtherColour);
  EXPECT_TRUE(Pile(4)->GetOutlineView()->IsShown());
  EXPECT_EQ(Pile(0)->Size(), 13);  // no new deal
}

TEST_F(EliminatorTest, EachEmptyFoundationAddsTenOnceAtTheWin) {
  EnterAndDeal();
  ClearTable();
  for (int32_t suit = 0; suit < 4; ++suit) {
    // Four full suits on piles 5 to 8 leave 9 to 12 empty, which is worth 4 * 10 on top of the 52
    // cards.
    for (int32_t rank = 1; rank <= 13; ++rank) Put({rank, suit}, 5 + suit);
  }
  // The win depends on this counter, not on the cards lying in the piles: with 51 the game is not
  // won although all 52 are on foundations.
  E()->foundationCount = 51;
  EXPECT_EQ(E()->IsWon(), 0);
  E()->foundationCount = 52;
  EXPECT_EQ(E()->IsWon(), 1);
  EXPECT_EQ(E()->GetScore(), 92);
  // IsWon itself adds the bonus, so asking a second time must leave the score at 92 and not raise
  // it to 132.
  EXPECT_EQ(E()->IsWon(), 1);
  EXPECT_EQ(E()->GetScore(), 92);
}

TEST_F(EliminatorTest, AGamePlayedHomeWithTheRightButtonIsWon) {
  // Column k holds suit k from the King at the bottom to the Ace on top.
  for (int32_t j = 0; j < 13; ++j) {
    // Each pass queues one row across the four columns, from the Kings down. This has to happen
    // before EnterAndDeal, which deals from the queue.
    for (int32_t k = 0; k < 4; ++k) soltest::DealOrder().push_back({13 - j, k});
  }
  EnterAndDeal();
  EXPECT_EQ(Pile(0)->GetTopCard()->GetRank(), 1);
  for (int32_t k = 0; k < 4; ++k) {
    // Ace to King of suit 0 fills pile 5 first. The next Ace follows on the King because ranks
    // wrap and suits do not matter, so the other seven foundations stay empty.
    for (int32_t n = 0; n < 13; ++n) RightClick(Pile(k)->GetTopCard());
  }
  // Each Ace went on the King before it: one foundation holds everything.
  EXPECT_EQ(Pile(5)->Size(), 52);
  EXPECT_EQ(E()->GetScore(), 52 + 7 * Eliminator::kEmptyFoundationBonus);
  EXPECT_EQ(E()->gameOver, 1);
  Frames(5);
  // A single entry shows that the standings were asked for once.
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(EliminatorTest, SaveRestoreAndUndo) {
  for (int32_t j = 0; j < 13; ++j) {
    for (int32_t k = 0; k < 4; ++k) soltest::DealOrder().push_back({13 - j, k});
  }
  EnterAndDeal();
  SolCard* ace = Pile(2)->GetTopCard();
  RightClick(ace);
  ASSERT_EQ(ace->GetPile(), Pile(5));
  EXPECT_EQ(E()->GetScore(), 1);
  // The move passed in plays another Ace from column 0, which changes the table that the restore
  // has to bring back.
  ExpectSaveRestoreKeepsTable([this] { RightClick(Pile(0)->GetTopCard()); });
  EXPECT_EQ(ace->GetPile(), Pile(5));
  // This Ace cannot lie on the Ace in pile 5, so it goes to another foundation, and its undo
  // leaves pile 5 alone.
  RightClick(Pile(1)->GetTopCard());
  E()->UndoMove();
  RightClick(Pile(2)->GetTopCard());
  ASSERT_EQ(Pile(5)->Size(), 2);  // the two of diamonds on its ace
  E()->UndoMove();
  E()->UndoMove();  // nothing before the restore
  // The Ace was played before the save. Had its move still been in the undo history, the second
  // undo would have emptied the pile.
  EXPECT_EQ(Pile(5)->Size(), 1);
  // A fresh deal's undo: the ace back to its column.
  E()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  ace = Pile(2)->GetTopCard();
  RightClick(ace);
  E()->UndoMove();
  EXPECT_EQ(ace->GetPile(), Pile(2));
  // The Ace returns to the thirteenth place of its column, at 40 + 17 * 12 = 244.
  EXPECT_EQ(ace->GetY(), 40 + 17 * 12);
  EXPECT_EQ(E()->GetScore(), 0);
}

}  // namespace
