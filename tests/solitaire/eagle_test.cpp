// Eagle Wing in the solitaire room: the deal with its trunk and starter,
// wings of at most three cards that move whole builds, the refill of an
// emptied wing and its undo, the single redeal (and its undo), the end
// test, the trunk option and a saved game restored.
#include "solitaire/games/Eagle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/SolButtons.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Checks Eagle by playing it through the room and by questioning tables laid by hand. Wings are
// piles 0 to 7, the waste is 8, the trunk 9 and the foundations 10 to 13. Tests of the deal, the
// redeal and saving work on dealt cards, while the rule and end tests first clear the table, set a
// base rank and put down just the cards a case needs. Both kinds must finish EnterAndDeal first,
// since the piles, the stock and the redeal button come from the running game.
class EagleGame : public tabletest::TableGameWorld {
 protected:
  EagleGame() : TableGameWorld(Eagle::kNumber) {}
  Eagle* E() const { return dynamic_cast<Eagle*>(G()); }
  // A table laid by hand has no starter to fix the base rank, and each foundation keeps its own
  // copy, so all four are set together.
  void SetBase(int32_t rank) {
    for (int32_t f = 10; f < 14; ++f) P(f)->baseRank = rank;
  }
};

TEST_F(EagleGame, TheDealLaysWingsStarterAndTrunk) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string dealt;
  for (int32_t w = 0; w < 8; ++w) {
    ASSERT_EQ(P(w)->Size(), 1);
    dealt += tabletest::PileCodes(P(w));
  }
  dealt += " " + tabletest::PileCodes(P(10)) + " " + tabletest::PileCodes(P(9));
  // Two characters stand for one card: sixteen for the eight wings, two for the starter, then 28
  // for the trunk from bottom to top.
  EXPECT_EQ(dealt, "2313263711120121 05 15073b1c223d0b34393314163828");
  EXPECT_EQ(P(9)->Size(), 14);
  EXPECT_TRUE(P(9)->GetTopCard()->IsFaceUp());
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(P(f)->baseRank, P(10)->GetTopCard()->GetRank());
  // 8 wing cards, 1 starter and 14 trunk cards leave 52 - 23 = 29. The starter already lies on a
  // foundation, which gives the score of 1 below.
  EXPECT_EQ(G()->stock->GetCount(), 29);
  EXPECT_EQ(G()->stock->GetDrawCount(), 1);
  EXPECT_EQ(G()->GetScore(), 1);
  EXPECT_FALSE(E()->GetResetButton()->IsShown());
}

TEST_F(EagleGame, WhatThePilesTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<CardId> below;
    CardId card;  // the top of wing 0
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"down in suit", {{9, kHearts}}, {8, kHearts}, 1, true},
      {"down in another suit", {{9, kHearts}}, {8, kDiamonds}, 1, false},
      {"a King onto an Ace", {{1, kHearts}}, {13, kHearts}, 1, true},
      {"a wing of three is full",
       {{11, kHearts}, {10, kHearts}, {9, kHearts}},
       {8, kHearts},
       1,
       false},
      {"an empty wing takes any card", {}, {4, kClubs}, 1, true},
      {"the base rank home", {}, {5, kSpades}, 11, true},
      {"another rank home", {}, {6, kSpades}, 11, false},
      {"the waste takes no dragged card", {}, {4, kClubs}, 8, false},
      {"the trunk takes nothing", {}, {4, kClubs}, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    // With base rank 5, the five of spades may open the empty foundation 11 and the six may not.
    SetBase(5);
    for (const CardId& id : c.below) Put(id, c.target);
    // The card lies alone on wing 0, so it is a whole build and only the target pile can refuse
    // it.
    Put(c.card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
  // Only a whole build is picked up.
  ClearTable();
  Put({10, kHearts}, 0);
  Put({9, kHearts}, 0);
  Put({8, kHearts}, 0);
  // Wing 1 is empty and would take any card, so this drag fails because the nine has the ten of
  // its build beneath it. Dragging the ten then carries all three.
  Drag(P(0)->CardAt(1), P(1)->homeX + 10, P(1)->homeY + 5);
  EXPECT_EQ(P(1)->Size(), 0);
  Drag(P(0)->CardAt(0), P(1)->homeX + 10, P(1)->homeY + 5);
  EXPECT_EQ(P(1)->Size(), 3);
}

TEST_F(EagleGame, AnEmptiedWingIsRefilledFromTheTrunkAndOneUndoPutsBothBack) {
  EnterAndDeal();
  ClearTable();
  SetBase(5);
  Put({2, kClubs}, 9);
  // The seven is put down last and so lies on top of the trunk; it is the card that must fill wing
  // 3.
  Put({7, kDiamonds}, 9);
  Put({5, kSpades}, 3);
  // The five is the base rank, so the click sends it to foundation 10 and empties wing 3. The
  // refill belongs to the same move, which is why one undo is enough.
  RightClick(P(3)->GetTopCard());
  EXPECT_EQ(P(10)->Size(), 1);
  ASSERT_EQ(P(3)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*P(3)->GetTopCard()), 7);
  EXPECT_EQ(P(9)->Size(), 1);
  Undo();
  EXPECT_EQ(P(10)->Size(), 0);
  EXPECT_EQ(tabletest::PlainRank(*P(3)->GetTopCard()), 5);
  EXPECT_EQ(P(9)->Size(), 2);
  EXPECT_EQ(G()->GetScore(), 0);
}

TEST_F(EagleGame, OneRedealAndItsUndoBringsTheButtonBack) {
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) {
    EXPECT_EQ(G()->HasLegalMove(), 1);
    ClickStock();
  }
  EXPECT_TRUE(E()->GetResetButton()->IsShown());
  EXPECT_FALSE(E()->RedealUsed());
  EXPECT_EQ(G()->HasLegalMove(), 1);  // the redeal is still to come
  std::string waste = tabletest::PileCodes(P(8));
  E()->GetResetButton()->DoClick(0);
  EXPECT_TRUE(E()->RedealUsed());
  EXPECT_EQ(G()->stock->GetCount(), 29);
  while (G()->stock->GetCount() > 0) ClickStock();
  EXPECT_FALSE(E()->GetResetButton()->IsShown());  // never again
  // Undo every turn of the second pass, then the redeal itself.
  for (int32_t i = 0; i < 29; ++i) Undo();
  // The 29 undos match the 29 single-card turns of the second pass. The redeal is a move of its
  // own, so its flag stays set until the thirtieth undo.
  EXPECT_EQ(G()->stock->GetCount(), 29);
  EXPECT_TRUE(E()->RedealUsed());
  Undo();
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_FALSE(E()->RedealUsed());
  EXPECT_TRUE(E()->GetResetButton()->IsShown());
  EXPECT_EQ(tabletest::PileCodes(P(8)), waste);  // the waste in its old order
}

TEST_F(EagleGame, TheEndTestAfterTheRedeal) {
  EnterAndDeal();
  // Base rank 2; four wings hold cards that fit nowhere.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{9, kHearts}, 0},  {{9, kDiamonds}, 1},  {{5, kHearts}, 2},  {{5, kDiamonds}, 3},
      {{11, kHearts}, 4}, {{11, kDiamonds}, 5}, {{13, kSpades}, 6}, {{7, kClubs}, 7}};
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> extra;
    int32_t expected;
  };
  const Case cases[] = {
      {"nothing moves", {}, 0},
      {"a wing top home", {{{2, kClubs}, 7}}, 1},
      {"a wing top onto another", {{{8, kHearts}, 7}}, 1},
      {"a two-card build onto a single card", {{{8, kHearts}, 7}, {{7, kHearts}, 7}}, 1},
      {"the trunk top home", {{{2, kSpades}, 9}}, 1},
      {"the waste top home", {{{2, kSpades}, 8}}, 1},
      {"the waste top onto a wing", {{{8, kDiamonds}, 8}}, 1},
      {"the waste top onto a full wing",
       {{{8, kHearts}, 0}, {{7, kHearts}, 0}, {{6, kHearts}, 8}},
       0},
  };
  auto lay = [&](const std::vector<std::pair<CardId, int32_t>>& extra) {
    ClearTable();
    // An empty stock leaves no card to turn, so the result depends on the piles and the redeal
    // alone.
    G()->stock->SetCount(0);
    SetBase(2);
    // The dead cards go down first, so an extra card lands on top of its wing. In the two-card
    // case wing 7 becomes 7 of clubs, 8 and 7 of hearts; the two hearts join the nine on wing 0
    // and just reach the limit of three.
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : extra) Put(id, pile);
  };
  // Until the one redeal is made the game goes on, even without a move.
  lay({});
  EXPECT_EQ(G()->HasLegalMove(), 1);
  E()->GetResetButton()->DoClick(0);  // an empty waste: the redeal is used up
  // The flag has to outlast ClearTable, because lay runs again for each case and an unused redeal
  // would turn every expected 0 into 1.
  ASSERT_TRUE(E()->RedealUsed());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(c.extra);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
}

TEST_F(EagleGame, TheLongTrunkDealsAgainBeforeTheFirstMove) {
  EnterAndDeal();
  SetOptions(1);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  // The changed option deals a new game here because no move has been made. Three more trunk cards
  // come out of the stock: 8 + 1 + 17 + 26 = 52.
  EXPECT_TRUE(E()->SeventeenCardTrunk());
  EXPECT_EQ(P(9)->Size(), 17);
  EXPECT_EQ(G()->stock->GetCount(), 26);
}

TEST_F(EagleGame, ASavedGameComesBackWithItsRedeal) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  E()->GetResetButton()->DoClick(0);
  ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 14; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const int32_t base = P(10)->baseRank;
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 108);
  // Byte 260 of the record holds the used redeal and byte 261 the base rank; neither can be read
  // from the cards in the piles alone.
  EXPECT_EQ(saved[260], 1);
  EXPECT_EQ(saved[261], base);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  // The new deal clears the flag, so finding it set after LoadRecord shows that it came from the
  // record.
  EXPECT_FALSE(E()->RedealUsed());
  LoadRecord(saved);
  for (int32_t i = 0; i < 14; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(E()->RedealUsed());
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(P(f)->baseRank, base);
  EXPECT_FALSE(E()->GetResetButton()->IsShown());
}

}  // namespace
