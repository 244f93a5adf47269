// Beleaguered Castle in the solitaire room: the Aces dealt to the
// foundations first, the seeded rows, the moves the piles allow with and
// without "Build foundations in suit", the end test, a scripted win and a
// saved game restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/games/BelCastle.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Leaves the shuffle to each test: the seeded hook where card codes are compared, a stacked order
// for the win, and laid cards where only the rules matter.
class BelCastleGame : public tabletest::TableGameWorld {
 protected:
  BelCastleGame() : TableGameWorld(BelCastle::kNumber) {}
};

TEST_F(BelCastleGame, TheAcesStartTheFoundationsAndTheRowsHoldSix) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  for (int32_t f = 8; f < 12; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(P(f)->Size(), 1);
    EXPECT_EQ(P(f)->GetTopCard()->GetRank(), 1);
    EXPECT_EQ(P(f)->GetTopCard()->GetSuit(), f - 8);
  }
  std::string rows;
  for (int32_t r = 0; r < 8; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(P(r)->Size(), 6);
    for (int32_t k = 0; k < 6; ++k) {
      EXPECT_TRUE(P(r)->CardAt(k)->IsFaceUp());
      // Rows fan to the right by 20, so the sixth card lies 100 from the row's home.
      EXPECT_EQ(P(r)->CardAt(k)->GetX(), P(r)->homeX + 20 * k);
    }
    rows += tabletest::PileCodes(P(r)) + " ";
  }
  EXPECT_EQ(rows,
            "233b141b3218 131c160d031d 2622380a0209 373d28361725 120b2a06040c 053424192d1a "
            "1539273c352c 07333a29082b ");
  // The four dealt Aces already count one each. With 8 rows of 6 they use up the 52 cards, so
  // there is no stock.
  EXPECT_EQ(G()->GetScore(), 4);
  EXPECT_EQ(G()->stock, nullptr);
}

TEST_F(BelCastleGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    uint8_t options;
    std::vector<CardId> below;  // on the target, bottom first
    CardId card;                // the top of row 0
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"a red two on the black Ace", 0, {{1, kSpades}}, {2, kHearts}, 8, true},
      {"in suit only the Ace's suit", 1, {{1, kSpades}}, {2, kHearts}, 8, false},
      {"in suit the same suit", 1, {{1, kSpades}}, {2, kSpades}, 8, true},
      {"a three on an Ace", 0, {{1, kSpades}}, {3, kSpades}, 8, false},
      {"down by one onto a row", 0, {{9, kHearts}}, {8, kHearts}, 1, true},
      {"down by two", 0, {{9, kHearts}}, {7, kHearts}, 1, false},
      {"a King into an empty row", 0, {}, {13, kClubs}, 1, true},
      {"a Queen into an empty row", 0, {}, {12, kClubs}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.options);
    // The deal came before this case's option, so the piles are refreshed to take it up before
    // CanAccept is asked. ClearTable then removes the dealt Aces too, so a foundation case lays
    // its own.
    G()->RefreshPiles();
    ClearTable();
    for (const CardId& id : c.below) Put(id, c.target);
    Put(c.card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
}

TEST_F(BelCastleGame, TheEndTestLooksAtEveryRow) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> table;
    bool fillRows;  // the other rows get cards that fit nowhere
    int32_t expected;
  };
  // The lone King counts as a move although it only goes from one row to another empty one.
  const Case cases[] = {
      {"nothing fits", {{{9, kHearts}, 0}, {{7, kSpades}, 1}, {{1, kClubs}, 8}}, true, 0},
      {"a row top home", {{{2, kHearts}, 0}, {{1, kClubs}, 8}}, true, 1},
      {"a row top onto another", {{{9, kHearts}, 0}, {{8, kSpades}, 1}}, true, 1},
      {"a King and an empty row", {{{13, kHearts}, 0}}, false, 1},
      {"a King under a card does not count", {{{13, kHearts}, 0}, {{5, kSpades}, 0}}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : c.table) Put(id, pile);
    if (c.fillRows) {
      // A Jack would need a Queen, and a three would need a four or a foundation at two. No case
      // has these, so the fill cards add no move of their own and only keep the rows from being
      // empty.
      const CardId fill[] = {{11, kDiamonds}, {11, kClubs},   {11, kHearts},
                             {11, kSpades},   {3, kDiamonds}, {3, kClubs}};
      int32_t next = 0;
      for (int32_t r = 2; r < 8; ++r) Put(fill[next++], r);
      if (P(1)->Size() == 0) Put({3, kHearts}, 1);
    }
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
}

TEST_F(BelCastleGame, SendingEveryCardHomeWinsWithFiftyTwo) {
  // Each row holds two ranks of the four suits, the low ranks last: the
  // rows deal round by round, so the top cards are the last six dealt.
  std::vector<CardId> order;
  for (int32_t round = 0; round < 6; ++round) {
    for (int32_t row = 0; row < 8; ++row) {
      // Row r holds suit r % 4; rows 0-3 the high ranks 13..8, rows 4-7 7..2.
      const int32_t suit = row % 4;
      // Round 0 deals the 13s and 7s, round 5 the 8s and 2s on top; row 6 in round 5 gets rank 2
      // of suit 2. The 48 cards leave out the Aces, which the deal sends to the foundations.
      const int32_t rank = row < 4 ? 13 - round : 7 - round;
      order.push_back({rank, suit});
    }
  }
  Stack(order);
  EnterAndDeal();
  ASSERT_EQ(G()->GetScore(), 4);
  // Rows 4 to 7 come first: they bring each suit from 2 to 7, and the eights on top of rows 0 to 3
  // need a seven to land on. The inner loop clicks until the row is empty, so every click has to
  // take its card home.
  for (int32_t row : {4, 5, 6, 7, 0, 1, 2, 3}) {
    while (P(row)->Size() > 0) RightClick(P(row)->GetTopCard());
  }
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_EQ(G()->IsWon(), 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(BelCastleGame, ASavedGameComesBackWithItsScore) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  SetOptions(1);
  EnterAndDeal();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 12; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 102);
  // Option and shuffle are changed before the redeal, so that the in-suit rule and the piles seen
  // after loading come from the record and not from the table left behind.
  SetOptions(0);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 12; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->GetScore(), 4);
  auto* castle = dynamic_cast<BelCastle*>(G());
  // Both the game's answer and the foundation's own buildRule must follow the record.
  EXPECT_TRUE(castle->FoundationsInSuit());
  EXPECT_EQ(P(8)->buildRule, SolHand::kBuildUpSuit);
}

}  // namespace
