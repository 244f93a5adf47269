// Colorado in the solitaire room: the deal of twenty single cards, what the
// piles take (one suit per foundation row), the refill of an emptied pile
// from the stock and its undo, the one-card pile and the end test.
#include "solitaire/games/Colorado.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "solitaire/Stock.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Tableau piles are numbered 0 to 19. Foundations are addressed by offset within their row, so kUp
// + 1 is the neighbour of kUp.
constexpr int32_t kUp = Colorado::kFirstUpFoundation;
constexpr int32_t kDown = Colorado::kFirstDownFoundation;
constexpr int32_t kWaste = Colorado::kWaste;

// Two packs are in play, so a rank and suit name two cards. The fixture adds what the tests need
// to tell the copies apart and to place one particular copy on a pile.
class ColoradoGame : public tabletest::TableGameWorld {
 protected:
  ColoradoGame() : TableGameWorld(Colorado::kNumber) {}
  // The second card of that rank and suit (the other deck's).
  SolCard* FindSecond(CardId id) const {
    // The twin is found by excluding the pointer that Find returns, so the two calls never give
    // the same card. The result is null if the deck has no other copy. A game must already be
    // running, as its deck is searched.
    SolCard* first = Find(id);
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (c != first && tabletest::PlainRank(*c) == id.rank && c->GetSuit() == id.suit) return c;
    }
    return nullptr;
  }
  void PutCard(SolCard* card, int32_t pile) {
    // The flag makes the card arrive as part of a deal rather than as a player's move, and it is
    // cleared again before a test asks about the rules. Callers clear the table first, so the card
    // is not left lying on a second pile.
    G()->dealing = 1;
    P(pile)->AddCard(card);
    G()->dealing = 0;
    card->SetPosition(P(pile)->GetNextX(), P(pile)->GetNextY());
    card->ShowFace();
  }
};

TEST_F(ColoradoGame, TheDealPutsOneCardOnEachTableauPile) {
  // The hook has to be in place before EnterAndDeal, which shuffles and deals in one go; the codes
  // checked below depend on that order.
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(G(), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 29);
  EXPECT_EQ(G()->deck->Size(), 104);
  ASSERT_NE(G()->stock, nullptr);
  // Two packs less one card for each tableau pile: 104 - 20 = 84.
  EXPECT_EQ(G()->stock->GetCount(), 84);
  std::string codes;
  for (int32_t p = 0; p < 20; ++p) {
    ASSERT_EQ(P(p)->Size(), 1) << p;
    EXPECT_TRUE(P(p)->CardAt(0)->IsFaceUp());
    // The deal takes the deck from its end, so pile 0 gets index 103 and pile 19 gets index 84,
    // leaving 0 to 83 for the stock. Piles stand ten to a row, 57 apart: pile 13 is at x = 70 + 57
    // * 3 = 241, y = 300.
    EXPECT_EQ(P(p)->CardAt(0), G()->deck->SolCardAt(103 - p));
    EXPECT_EQ(P(p)->homeX, 70 + 57 * (p % 10));
    EXPECT_EQ(P(p)->homeY, p < 10 ? 180 : 300);
    codes += tabletest::PileCodes(P(p));
  }
  for (int32_t p = kWaste; p < 29; ++p) EXPECT_EQ(P(p)->Size(), 0);
  EXPECT_EQ(P(kUp)->homeX, 70);
  EXPECT_EQ(P(kDown)->homeX, 412);
  EXPECT_EQ(P(kWaste)->homeX, 13);
  // Two hex digits for each card, so these are the first six piles; 2b is suit 2, rank 11.
  EXPECT_EQ(codes.substr(0, 12), "2b1532083d26");
  EXPECT_EQ(G()->GetScore(), 0);
  // The table as the player sees it, when VARDEK_SHOTS names a folder.
  if (const char* folder = std::getenv("VARDEK_SHOTS")) {
    // The click changes the table, so the picture is taken only after all the checks on the fresh
    // deal.
    ClickStock();
    Frames(2);
    Backend().WritePng(std::string(folder) + "/colorado_deal.png");
  }
}

TEST_F(ColoradoGame, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  // Puts a card on the one-card pile, so the record differs from a fresh deal: one card lies there
  // and the stock holds 83 instead of 84.
  ClickStock();
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 3604u);
  EXPECT_EQ(saved[2340], 139);
  // A pile is saved as one byte per card, the card's index in the deck, with 0xFF after the last.
  // Indices end at 103, so none can be mistaken for the end mark.
  EXPECT_EQ(saved[0], G()->deck->IndexOf(P(0)->GetTopCard()));
  EXPECT_EQ(saved[1], 0xFF);
  EXPECT_EQ(saved[2000], G()->deck->IndexOf(P(kWaste)->GetTopCard()));
  EXPECT_EQ(saved[2001], 0xFF);
  std::string piles;
  // The separator keeps the pile boundaries in the string, so a card restored to a neighbouring
  // pile would still show as a difference.
  for (int32_t p = 0; p < 29; ++p) piles += tabletest::PileCodes(P(p)) + "|";
  Redeal();
  LoadRecord(saved);
  std::string after;
  for (int32_t p = 0; p < 29; ++p) after += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(after, piles);
  EXPECT_EQ(G()->stock->GetCount(), 83);
}

TEST_F(ColoradoGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> table;  // first copies, on piles
    CardId card;  // the second copy of it when `second`, else the first
    bool second;
    int32_t from;  // the card lies here first
    int32_t target;
    bool taken;
  };
  // The starting pile matters as much as the target: the 4 of diamonds is refused on the 9 of
  // clubs from pile 0 but accepted from the one-card pile. Foundations do not wrap, so an Ace
  // cannot follow a King downwards, and a suit heading one foundation is barred from starting
  // another in that row.
  const Case cases[] = {
      {"an Ace starts an up foundation", {}, {1, kSpades}, false, 0, kUp, true},
      {"a King starts a down foundation", {}, {13, kSpades}, false, 0, kDown, true},
      {"no Two on an empty up foundation", {}, {2, kSpades}, false, 0, kUp, false},
      {"the next rank up in suit", {{{1, kSpades}, kUp}}, {2, kSpades}, false, 0, kUp, true},
      {"up in another suit", {{{1, kSpades}, kUp}}, {2, kHearts}, false, 0, kUp, false},
      {"the next rank down in suit", {{{13, kHearts}, kDown}}, {12, kHearts}, false, 0, kDown,
       true},
      {"a second Ace of spades refused by the row",
       {{{1, kSpades}, kUp}}, {1, kSpades}, true, 0, kUp + 1, false},
      {"another suit's Ace on the row", {{{1, kSpades}, kUp}}, {1, kHearts}, false, 0, kUp + 1,
       true},
      {"an Ace on the King of its suit",
       {{{13, kSpades}, kDown}}, {1, kSpades}, false, 0, kDown, false},
      {"a second King of hearts refused by the row",
       {{{13, kHearts}, kDown}}, {13, kHearts}, true, 0, kDown + 1, false},
      {"a tableau card onto another tableau pile", {{{9, kClubs}, 1}}, {4, kDiamonds}, false, 0,
       1, false},
      {"the one-card pile's card onto any tableau pile", {{{9, kClubs}, 1}}, {4, kDiamonds}, false,
       kWaste, 1, true},
      {"the one-card pile's card onto an empty pile", {}, {4, kDiamonds}, false, kWaste, 2, true},
      {"nothing dropped on the one-card pile", {}, {4, kDiamonds}, false, 0, kWaste, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : c.table) Put(id, pile);
    // The second copy is needed where the first already lies on a foundation; moving that one
    // instead would undo the position being tested.
    SolCard* card = c.second ? FindSecond(c.card) : Find(c.card);
    ASSERT_NE(card, nullptr);
    PutCard(card, c.from);
    // Only the rule is asked and no card moves, so each case depends on nothing but the table set
    // up for it.
    EXPECT_EQ(P(c.target)->CanAccept(card), c.taken);
  }
}

TEST_F(ColoradoGame, AnEmptiedPileIsRefilledAndOneUndoTakesBothBack) {
  std::vector<CardId> order = {{1, kSpades}};
  Stack(order);
  EnterAndDeal();
  SolCard* ace = P(0)->GetTopCard();
  ASSERT_EQ(tabletest::PlainRank(*ace), 1);
  // Indices 103 down to 84 went to the twenty piles, so 83 is the next stock card. It is noted
  // before the drag, which already deals it.
  SolCard* next = G()->deck->SolCardAt(83);
  DragTop(0, kUp);
  EXPECT_EQ(P(kUp)->GetTopCard(), ace);
  EXPECT_EQ(G()->GetScore(), 1);
  ASSERT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(P(0)->GetTopCard(), next);
  EXPECT_EQ(G()->stock->GetCount(), 83);
  // One undo has to reverse both the move and the refill it caused; otherwise the pile would hold
  // two cards or the stock would stay at 83.
  Undo();
  EXPECT_EQ(P(kUp)->Size(), 0);
  EXPECT_EQ(P(0)->GetTopCard(), ace);
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 84);
  EXPECT_EQ(G()->GetScore(), 0);
}

TEST_F(ColoradoGame, TheStockTurnsOneCardAndWaitsWhileItLies) {
  EnterAndDeal();
  ClickStock();
  EXPECT_EQ(P(kWaste)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 83);
  // The second click must change nothing, since the one-card pile is still occupied.
  ClickStock();
  EXPECT_EQ(P(kWaste)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 83);
  // Its card onto a tableau pile frees the pile for the next turn.
  DragTop(kWaste, 5);
  EXPECT_EQ(P(5)->Size(), 2);
  // Unlike a tableau pile, this one is not refilled by itself; it stays empty until the stock is
  // clicked again.
  EXPECT_EQ(P(kWaste)->Size(), 0);
  ClickStock();
  EXPECT_EQ(P(kWaste)->Size(), 1);
}

// A second Ace of a suit that already heads an up foundation goes nowhere,
// even with an up foundation still empty: no move is left.
TEST_F(ColoradoGame, TheEndTestCountsNoCardEveryFoundationRefuses) {
  EnterAndDeal();
  ClearTable();
  // With the stock empty, only the cards on the table can provide a move.
  G()->stock->SetCount(0);
  Put({1, kHearts}, kUp);
  Put({1, kClubs}, kUp + 1);
  Put({1, kSpades}, kUp + 2);
  PutCard(FindSecond({1, kHearts}), 0);
  // Many tableau piles are empty here, yet shifting the Ace to one of them does not count as a
  // move.
  EXPECT_FALSE(G()->HasLegalMove());
  // No foundation in the up row is headed by diamonds yet, so this Ace can start the empty one.
  Put({1, kDiamonds}, 1);
  EXPECT_TRUE(G()->HasLegalMove());
}

TEST_F(ColoradoGame, TheEndTestLooksAtRankAndSuitOnly) {
  EnterAndDeal();
  ClearTable();
  G()->stock->SetCount(0);
  Put({5, kHearts}, 0);
  EXPECT_FALSE(G()->HasLegalMove());
  // Put sets the 4 down without asking the rules, which would admit only an Ace on an empty up
  // foundation. The 5 of hearts on pile 0 now has somewhere to go.
  Put({4, kHearts}, kUp);
  EXPECT_TRUE(G()->HasLegalMove());
  ClearTable();
  Put({13, kClubs}, kWaste);
  EXPECT_TRUE(G()->HasLegalMove());
  EXPECT_FALSE(G()->IsWon());
  // Winning is judged by the count of cards home, both packs making 104, and not by what lies on
  // the foundations, which are empty here.
  G()->foundationCount = 104;
  EXPECT_TRUE(G()->IsWon());
}

}  // namespace
