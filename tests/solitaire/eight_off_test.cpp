// Eight Off in the solitaire room: the seeded deal with and without cards
// for the reserve cells, what the piles take (the King rule from a column
// and from a cell, full columns), the end test, a scripted win and a saved
// game restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/games/Eight.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Checks Eight Off on dealt tables and on tables laid by hand. Columns are piles 0 to 7, reserve
// cells 8 to 15 and foundations 16 to 19; there is no stock. Option bit 1 lets only a King into an
// empty column, and bit 2 deals four cards into the cells. The rule cases ask a target pile
// whether it accepts a card, the end test asks the game for any legal move, and the win and save
// tests go through a complete deal.
class EightGame : public tabletest::TableGameWorld {
 protected:
  EightGame() : TableGameWorld(Eight::kNumber) {}
  // Counts both ends, so Sizes(8, 15) gives the eight cells.
  std::vector<int32_t> Sizes(int32_t first, int32_t last) const {
    std::vector<int32_t> sizes;
    for (int32_t i = first; i <= last; ++i) sizes.push_back(P(i)->Size());
    return sizes;
  }
};

TEST_F(EightGame, TheDealFillsTheColumnsOrFourCells) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  // Four columns of seven and four of six use all 52 cards. With the reserve deal it is eight
  // columns of six plus four cells, again 52.
  EXPECT_EQ(Sizes(0, 7), (std::vector<int32_t>{7, 7, 7, 7, 6, 6, 6, 6}));
  EXPECT_EQ(Sizes(8, 15), std::vector<int32_t>(8, 0));
  std::string tops;
  for (int32_t c = 0; c < 8; ++c) {
    EXPECT_TRUE(P(c)->GetTopCard()->IsFaceUp());
    // Each card takes two characters, so a column of seven is cut at 12 and only the code of its
    // top card remains.
    tops += tabletest::PileCodes(P(c)).substr(static_cast<size_t>(2 * (P(c)->Size() - 1)));
  }
  EXPECT_EQ(tops, "0c1a2c2b181d0925");
  EXPECT_EQ(G()->stock, nullptr);
  SetOptions(2);
  Room()->SettingsChanged();  // the reserve deal asks for a new game
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Sizes(0, 7), std::vector<int32_t>(8, 6));
  EXPECT_EQ(Sizes(8, 15), (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(P(8)->GetTopCard()->IsFaceUp());
}

TEST_F(EightGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    uint8_t options;
    std::vector<CardId> below;
    CardId card;
    int32_t from;  // a column or a cell
    int32_t target;
    bool taken;
  };
  std::vector<CardId> eleven;
  // King down to three makes eleven cards. The two of clubs would follow in suit, so only the
  // length of the column can refuse it.
  for (int32_t r = 13; r >= 3; --r) eleven.push_back({r, kClubs});
  const Case cases[] = {
      {"down in suit", 0, {{9, kHearts}}, {8, kHearts}, 0, 1, true},
      {"down in another suit", 0, {{9, kHearts}}, {8, kDiamonds}, 0, 1, false},
      {"no wrap", 0, {{1, kHearts}}, {13, kHearts}, 0, 1, false},
      {"any card into an empty column", 0, {}, {8, kDiamonds}, 0, 1, true},
      {"only a King, from a column", 1, {}, {8, kDiamonds}, 0, 1, false},
      {"only a King, from a cell", 1, {}, {8, kDiamonds}, 9, 1, false},
      {"a King from a cell", 1, {}, {13, kDiamonds}, 9, 1, true},
      {"a column of eleven is full", 0, eleven, {2, kClubs}, 0, 1, false},
      {"any card into an empty cell", 0, {}, {8, kDiamonds}, 0, 12, true},
      {"a full cell", 0, {{3, kSpades}}, {8, kDiamonds}, 0, 12, false},
      {"an Ace home", 0, {}, {1, kDiamonds}, 9, 16, true},
      {"a two of another suit", 0, {{1, kSpades}}, {2, kDiamonds}, 0, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The options take effect on the piles through RefreshPiles, so it must run before CanAccept
    // is asked; otherwise a case would be judged by the rule of the case before it.
    SetOptions(c.options);
    G()->RefreshPiles();
    ClearTable();
    for (const CardId& id : c.below) Put(id, c.target);
    // The source pile matters for the King rule, which is tried both from column 0 and from cell
    // 9.
    Put(c.card, c.from);
    EXPECT_EQ(P(c.target)->CanAccept(P(c.from)->GetTopCard()), c.taken);
  }
}

TEST_F(EightGame, TheEndTestFindsEveryKindOfMove) {
  EnterAndDeal();
  // Every cell full, columns whose tops fit nowhere.
  auto lay = [this](const std::vector<std::pair<CardId, int32_t>>& extra, bool fullCells) {
    ClearTable();
    // Cells and columns hold only odd ranks, so no card finds the next higher one of its suit, and
    // without an Ace nothing can go home.
    const CardId cells[8] = {{9, kSpades}, {9, kClubs}, {7, kSpades}, {7, kClubs},
                             {5, kSpades}, {5, kClubs}, {3, kSpades}, {3, kClubs}};
    // Without fullCells all eight cells stay empty, and that alone must count as a move.
    for (int32_t i = 0; i < 8 && fullCells; ++i) Put(cells[i], 8 + i);
    const CardId tops[8] = {{9, kHearts}, {9, kDiamonds}, {7, kHearts}, {7, kDiamonds},
                            {5, kHearts}, {5, kDiamonds}, {3, kHearts}, {3, kDiamonds}};
    for (int32_t c = 0; c < 8; ++c) Put(tops[c], c);
    // Extras cover the column tops. The eight of hearts on column 3, for example, can go to the
    // nine of hearts on column 0.
    for (const auto& [id, pile] : extra) Put(id, pile);
  };
  struct Case {
    const char* what;
    bool fullCells;
    std::vector<std::pair<CardId, int32_t>> extra;
    int32_t expected;
  };
  const Case cases[] = {
      {"nothing moves", true, {}, 0},
      {"an empty cell", false, {}, 1},
      {"a column top onto another", true, {{{8, kHearts}, 3}}, 1},
      {"a column top home", true, {{{1, kHearts}, 3}}, 1},
      {"a column top on a home Ace", true, {{{1, kHearts}, 16}, {{2, kHearts}, 3}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(c.extra, c.fullCells);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  // A cell card onto a column: the eight of hearts from a cell.
  lay({}, true);
  // The eight takes the place of the nine of spades, so the cells are still full and the only move
  // is from cell 8 onto the nine of hearts in column 0.
  P(8)->RemoveCard(Find({9, kSpades}));
  Put({8, kHearts}, 8);
  EXPECT_EQ(G()->HasLegalMove(), 1);
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 0);
  lay({}, true);
  // On the same dead table as the first case CheckGameOver now ends the game, while the call above
  // left it running because a move remained.
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(EightGame, SendingEveryCardHomeWins) {
  // The deal goes round the columns: column c gets cards c, c + 8, ...;
  // each column holds one suit from the King down, so the Aces lie on top.
  std::vector<CardId> order(52, CardId{0, 0});
  std::vector<std::vector<CardId>> columns(8);
  // Columns 0-3 (seven cards): suit c, K..7; columns 4-7 (six cards):
  // suit c - 4, 6..1.
  for (int32_t c = 0; c < 4; ++c) {
    for (int32_t r = 13; r >= 7; --r) columns[static_cast<size_t>(c)].push_back({r, c});
    for (int32_t r = 6; r >= 1; --r) columns[static_cast<size_t>(c + 4)].push_back({r, c});
  }
  size_t next = 0;
  for (int32_t round = 0; round < 7; ++round) {
    for (size_t c = 0; c < 8; ++c) {
      // The seventh round reaches only columns 0 to 3, as the others hold six cards: 6 * 8 + 4 =
      // 52.
      if (static_cast<size_t>(round) < columns[c].size())
        order[next++] = columns[c][static_cast<size_t>(round)];
    }
  }
  ASSERT_EQ(next, 52u);
  Stack(order);
  EnterAndDeal();
  // Columns 4 to 7 must go first. They give up Ace to six of each suit, and only then does the
  // seven on top of columns 0 to 3 fit at home. The inner loop ends only when its column is empty.
  for (int32_t c : {4, 5, 6, 7, 0, 1, 2, 3}) {
    while (P(c)->Size() > 0) RightClick(P(c)->GetTopCard());
  }
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_EQ(G()->IsWon(), 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(EightGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  // Both options are on when the game is saved and off before the new deal, so the King rule
  // checked at the end has to come from the record.
  SetOptions(3);
  EnterAndDeal();
  std::vector<std::string> before;
  // Twenty piles cover the columns, cells and foundations, which together hold the whole pack.
  for (int32_t i = 0; i < 20; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 109);
  SetOptions(0);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 20; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(P(0)->emptyRule, SolHand::kEmptyKing);
}

}  // namespace
