// Seahaven Towers: the seeded deal, the building rules as a table of
// drops, single cards only, foundations that keep their cards, the
// no-move test, the save record and a game sent home to a win.
#include "solitaire/games/SeaHaven.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Plays Seahaven Towers through the shared table world and checks the piles after each step. Piles
// 0-9 are the columns, 10-13 the cells and 14-17 the foundations, and the tests address them by
// these numbers. Each test calls EnterAndDeal before it touches a pile. The rule, end and win
// tests then clear the table and Put down just the cards they need, while the deal and save tests
// work on the dealt cards.
class SeaHavenGame : public tabletest::TableGameWorld {
 protected:
  SeaHavenGame() : TableGameWorld(SeaHaven::kNumber) {}
};

TEST_F(SeaHavenGame, SeededDealGolden) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string table;
  // An empty pile adds nothing but its space, so the expected text ends in three spaces: one after
  // 2b and one for each empty cell.
  for (int32_t i = 0; i < 14; ++i) table += tabletest::PileCodes(P(i)) + " ";
  // Round the columns from the deck's top, then the two cells.
  EXPECT_EQ(table,
            "230716362d 133b380635 261c281908 37222a3c31 113d242918 120b27321d 01343a0309 "
            "21391b0225 05330d170c 15140a041a 2c 2b   ");
  for (int32_t i = 0; i < 10; ++i) {
    ASSERT_EQ(P(i)->Size(), 5) << i;
    for (int32_t j = 0; j < 5; ++j) EXPECT_TRUE(P(i)->CardAt(j)->IsFaceUp());
  }
  // Ten columns of five use 50 of the 52 cards; the last two go to the first two cells, which
  // leaves nothing for a stock.
  EXPECT_EQ(P(10)->Size(), 1);
  EXPECT_EQ(P(11)->Size(), 1);
  EXPECT_EQ(P(12)->Size() + P(13)->Size(), 0);
  EXPECT_EQ(G()->stock, nullptr);
  // Cards in a column lie 17 apart from y = 130, so the fifth one is at 130 + 68 = 198.
  EXPECT_EQ(P(9)->CardAt(4)->GetY(), 130 + 4 * 17);
  EXPECT_EQ(P(10)->CardAt(0)->GetX(), 209);
  Shot("seahaven_deal");
}

TEST_F(SeaHavenGame, DropsFollowTheBuildingRules) {
  struct Case {
    const char* what;
    int32_t target;
    std::vector<CardId> onTarget;  // bottom first
    CardId moved;
    bool taken;
  };
  // Target 0 is a column, 12 a cell and 14 a foundation. Columns build down in suit and
  // foundations build up in suit from the Ace.
  const Case cases[] = {
      {"one lower in suit on a column", 0, {{9, kHearts}}, {8, kHearts}, true},
      {"one lower of another suit", 0, {{9, kHearts}}, {8, kClubs}, false},
      {"one higher in suit", 0, {{9, kHearts}}, {10, kHearts}, false},
      {"a King on an empty column", 0, {}, {13, kSpades}, true},
      {"a Queen on an empty column", 0, {}, {12, kSpades}, false},
      {"any card in an empty cell", 12, {}, {7, kDiamonds}, true},
      {"no second card in a cell", 12, {{3, kClubs}}, {7, kDiamonds}, false},
      {"an Ace on an empty foundation", 14, {}, {1, kDiamonds}, true},
      {"a Two on an empty foundation", 14, {}, {2, kDiamonds}, false},
      {"up in suit on a foundation", 14, {{1, kDiamonds}}, {2, kDiamonds}, true},
      {"up in another suit on a foundation", 14, {{1, kDiamonds}}, {2, kHearts}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A table left without a move has ended the game: deal afresh.
    Redeal();
    ClearTable();
    for (const CardId& id : c.onTarget) Put(id, c.target);
    // Column 5 is the target of no case, so a card found on its target can only have come there by
    // the drop.
    Put(c.moved, 5);
    SolCard* card = Find(c.moved);
    DragToPile(card, P(c.target));
    EXPECT_EQ(card->GetPile() == P(c.target), c.taken);
  }
}

TEST_F(SeaHavenGame, OnlySingleCardsMoveAndFoundationsKeepTheirs) {
  EnterAndDeal();
  ClearTable();
  Put({9, kHearts}, 0);
  Put({8, kHearts}, 0);
  // The Ten would take the Nine by rank and suit, so the refusal below is due to the Eight lying
  // on the Nine.
  Put({10, kHearts}, 1);
  // The 9 heads a sequence in suit, yet only the top card may be taken.
  DragToPile(Find({9, kHearts}), P(1));
  EXPECT_EQ(Find({9, kHearts})->GetPile(), P(0));
  Put({1, kSpades}, 2);
  DragToPile(Find({1, kSpades}), P(14));
  ASSERT_EQ(Find({1, kSpades})->GetPile(), P(14));
  // Cell 12 is empty and would take any card; it is the foundation that does not give its card up.
  DragToPile(Find({1, kSpades}), P(12));
  EXPECT_EQ(Find({1, kSpades})->GetPile(), P(14));
  EXPECT_EQ(G()->foundationCount, 1);
  // A single Undo reaches the Ace's move home, because the refused drag after it left no step of
  // its own.
  Undo();
  EXPECT_EQ(Find({1, kSpades})->GetPile(), P(2));
  EXPECT_EQ(G()->foundationCount, 0);
}

TEST_F(SeaHavenGame, NoMoveTestCases) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;  // card, pile
    bool legal;
  };
  // Columns 0-9, cells 10-13, foundations 14-17; every cell full unless
  // a case says otherwise.
  const std::vector<std::pair<CardId, int32_t>> fullCells = {
      {{3, kClubs}, 10}, {{12, kHearts}, 11}, {{11, kDiamonds}, 12}, {{7, kSpades}, 13}};
  // The cell cards decide several cases: the Seven of Spades from cell 13 goes onto the Six on
  // foundation 14, or onto the Eight in column 0. Empty columns give no move in the first case, as
  // neither a column nor a cell holds a King.
  const Case cases[] = {
      {"nothing fits", {{{5, kHearts}, 0}, {{9, kSpades}, 1}}, false},
      {"a cell card fits a foundation", {{{5, kHearts}, 0}, {{6, kSpades}, 14}}, true},
      {"a cell card fits a column", {{{8, kSpades}, 0}}, true},
      {"a column top fits a foundation", {{{2, kHearts}, 0}, {{1, kHearts}, 14}}, true},
      {"a column top fits another", {{{6, kHearts}, 0}, {{5, kHearts}, 1}}, true},
      {"a lone King may go to an empty column", {{{13, kSpades}, 0}}, true},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : fullCells) Put(id, pile);
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    // The game is asked directly, without a move being played on the table.
    EXPECT_EQ(G()->HasLegalMove() != 0, c.legal);
  }
  // A free cell with a card in a column is a move.
  ClearTable();
  Put({5, kHearts}, 0);
  EXPECT_TRUE(G()->HasLegalMove());
}

TEST_F(SeaHavenGame, SaveAndRestoreKeepTheTable) {
  EnterAndDeal();
  // Cell 13 is empty after the deal, so this move makes the saved table differ from a freshly
  // dealt one.
  DragToPile(P(3)->GetTopCard(), P(13));
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 18; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  // The new deal replaces the table, so the piles compared below have to come from the record.
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 18; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
}

TEST_F(SeaHavenGame, EveryCardHomeWins) {
  EnterAndDeal();
  ClearTable();
  // Ranks go down from King to Ace, which leaves each suit's Ace on top of its own column.
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 13; rank >= 1; --rank) Put({rank, suit}, suit);
  }
  // Each round sends one rank home in all four suits: round 0 the Aces, round 12 the Kings. Every
  // card clicked is therefore the next one its foundation needs.
  for (int32_t round = 0; round < 13; ++round) {
    for (int32_t suit = 0; suit < 4; ++suit) RightClick(P(suit)->GetTopCard());
  }
  EXPECT_EQ(G()->foundationCount, 52);
  EXPECT_TRUE(G()->IsWon());
  // 600 is the limit handed to the run; a result below it means the standings opened in time.
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
}

}  // namespace
