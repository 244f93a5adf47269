// Aces Up in the solitaire room: the seeded deal and the stock's turn of
// one card per column, who takes which card, the end test, a won and a
// lost game, the "No waste pile" option and a saved game restored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/games/AcesUp.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class AcesUpGame : public tabletest::TableGameWorld {
 protected:
  AcesUpGame() : TableGameWorld(AcesUp::kNumber) {}
  AcesUp* A() const { return dynamic_cast<AcesUp*>(G()); }
  // An empty table with no stock left: only what the case puts there.
  void Bare() {
    ClearTable();
    G()->stock->SetCount(0);
  }
};

TEST_F(AcesUpGame, TheSeededDealAndEachClickPutOneCardOnEveryColumn) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(A(), nullptr);
  std::string tops;
  for (int32_t c = 0; c < 4; ++c) tops += tabletest::PileCodes(P(c));
  EXPECT_EQ(tops, "24142738");
  EXPECT_EQ(G()->stock->GetCount(), 48);
  EXPECT_EQ(G()->stock->GetDrawCount(), 4);
  EXPECT_EQ(P(4)->Size() + P(5)->Size(), 0);
  EXPECT_EQ(G()->GetScore(), 0);
  ClickStock();
  for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(P(c)->Size(), 2) << c;
  EXPECT_EQ(G()->stock->GetCount(), 44);
  ClickStock();
  for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(P(c)->Size(), 3) << c;
  // One undo takes back the four cards of the last click.
  Undo();
  for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(P(c)->Size(), 2) << c;
  EXPECT_EQ(G()->stock->GetCount(), 44);
}

TEST_F(AcesUpGame, WhoTakesACard) {
  EnterAndDeal();
  struct Case {
    const char* what;
    uint8_t options;
    std::vector<std::pair<CardId, int32_t>> table;  // card, pile, bottom first
    CardId card;                                    // a column's top card
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"a higher card of the suit on top of another column",
       0,
       {{{5, kHearts}, 0}, {{9, kHearts}, 1}},
       {5, kHearts},
       5,
       true},
      {"the higher card lies under another top",
       0,
       {{{5, kHearts}, 0}, {{9, kHearts}, 1}, {{2, kClubs}, 1}},
       {5, kHearts},
       5,
       false},
      {"a lower card of the suit does not help",
       0,
       {{{5, kHearts}, 0}, {{4, kHearts}, 1}},
       {5, kHearts},
       5,
       false},
      {"an ace is never discarded",
       0,
       {{{1, kHearts}, 0}, {{13, kHearts}, 1}},
       {1, kHearts},
       5,
       false},
      {"a king goes under an ace",
       0,
       {{{13, kHearts}, 0}, {{1, kHearts}, 1}},
       {13, kHearts},
       5,
       true},
      {"the waste takes any card", 0, {{{5, kHearts}, 0}}, {5, kHearts}, 4, true},
      {"no waste pile", 1, {{{5, kHearts}, 0}}, {5, kHearts}, 4, false},
      {"a full waste",
       0,
       {{{2, kClubs}, 4},
        {{3, kClubs}, 4},
        {{4, kClubs}, 4},
        {{5, kClubs}, 4},
        {{6, kClubs}, 4},
        {{5, kHearts}, 0}},
       {5, kHearts},
       4,
       false},
      {"an empty column takes any card",
       0,
       {{{5, kHearts}, 0}, {{7, kSpades}, 0}},
       {7, kSpades},
       2,
       true},
      {"a column with a card takes none",
       0,
       {{{5, kHearts}, 0}, {{4, kHearts}, 2}},
       {5, kHearts},
       2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.options);
    G()->RefreshPiles();
    Bare();
    for (const auto& [id, pile] : c.table) Put(id, pile);
    EXPECT_EQ(P(c.target)->CanAccept(Find(c.card)), c.taken);
  }
}

TEST_F(AcesUpGame, TheEndTestFindsEveryKindOfMove) {
  EnterAndDeal();
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{2, kSpades}, 0}, {{3, kClubs}, 1}, {{4, kDiamonds}, 2}, {{5, kHearts}, 3}};
  auto fullWaste = [this] {
    const CardId waste[5] = {{6, kClubs}, {7, kClubs}, {8, kClubs}, {9, kClubs}, {10, kClubs}};
    for (const CardId& id : waste) Put(id, 4);
  };
  struct Case {
    const char* what;
    uint8_t options;
    bool wasteFull;
    int32_t stockLeft;
    std::vector<std::pair<CardId, int32_t>> extra;
    int32_t expected;
  };
  const Case cases[] = {
      {"nothing moves", 0, true, 0, {}, 0},
      {"the stock holds cards", 0, true, 4, {}, 1},
      {"the waste has room", 0, false, 0, {}, 1},
      {"no waste pile and nothing else", 1, false, 0, {}, 0},
      {"two tops of one suit", 0, true, 0, {{{7, kSpades}, 3}}, 1},
      {"a same suit below the top does not count",
       0,
       true,
       0,
       {{{7, kSpades}, 3}, {{6, kHearts}, 3}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.options);
    G()->RefreshPiles();
    Bare();
    for (const auto& [id, pile] : dead) Put(id, pile);
    if (c.wasteFull) fullWaste();
    for (const auto& [id, pile] : c.extra) Put(id, pile);
    G()->stock->SetCount(c.stockLeft);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  // An empty column counts only while another column holds two cards.
  SetOptions(0);
  Bare();
  fullWaste();
  Put({2, kSpades}, 0);
  Put({3, kClubs}, 1);
  Put({4, kDiamonds}, 2);
  EXPECT_EQ(G()->HasLegalMove(), 0);
  Put({5, kHearts}, 2);
  EXPECT_EQ(G()->HasLegalMove(), 1);
}

TEST_F(AcesUpGame, TheLastDiscardWinsWithFiftyTwo) {
  EnterAndDeal();
  Bare();
  // 47 cards already discarded, the four aces in the columns and the King
  // of spades over the ace of clubs.
  int32_t discarded = 0;
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 2; rank <= 13; ++rank) {
      if (suit == kSpades && rank == 13) continue;
      Put({rank, suit}, 5);
      ++discarded;
    }
  }
  ASSERT_EQ(discarded, 47);
  G()->foundationCount = 47;
  Put({1, kSpades}, 0);
  Put({1, kClubs}, 1);
  Put({13, kSpades}, 1);
  Put({1, kDiamonds}, 2);
  Put({1, kHearts}, 3);
  EXPECT_EQ(G()->IsWon(), 0);
  RightClick(P(1)->GetTopCard());
  EXPECT_EQ(P(5)->Size(), 48);
  EXPECT_EQ(G()->IsWon(), 1);
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(AcesUpGame, AGameWithoutMovesEndsAsLost) {
  EnterAndDeal();
  Bare();
  const CardId waste[5] = {{6, kClubs}, {7, kClubs}, {8, kClubs}, {9, kClubs}, {10, kClubs}};
  for (const CardId& id : waste) Put(id, 4);
  Put({2, kSpades}, 0);
  Put({3, kClubs}, 1);
  Put({4, kDiamonds}, 2);
  Put({13, kDiamonds}, 3);
  Put({5, kHearts}, 3);
  // The King of diamonds lies under the five of hearts, so the four of
  // diamonds cannot go; the four tops differ in suit: the table is dead.
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  EXPECT_EQ(G()->IsWon(), 0);
  EXPECT_GE(RunUntilStandings(400), 95);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(AcesUpGame, NoWastePileHidesItAndADropThereGoesBack) {
  SetOptions(1);
  EnterAndDeal();
  ASSERT_TRUE(A()->NoWastePile());
  EXPECT_FALSE(P(4)->GetOutlineView()->IsShown());
  SolCard* card = P(0)->GetTopCard();
  DragToPile(card, P(4));
  EXPECT_EQ(P(4)->Size(), 0);
  EXPECT_EQ(card->GetPile(), P(0));
  // Switched off before the first move, the waste is back at once.
  SetOptions(0);
  Room()->SettingsChanged();
  EXPECT_FALSE(A()->NoWastePile());
  EXPECT_TRUE(P(4)->GetOutlineView()->IsShown());
  DragToPile(card, P(4));
  EXPECT_EQ(P(4)->Size(), 1);
  EXPECT_EQ(G()->GetScore(), 0);  // nothing discarded
}

TEST_F(AcesUpGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  SetOptions(1);
  EnterAndDeal();
  ClickStock();
  ClickStock();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 6; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 100);
  SetOptions(0);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 6; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 40);
  EXPECT_TRUE(A()->NoWastePile());  // the saved option came back
  EXPECT_FALSE(P(4)->GetOutlineView()->IsShown());
}

}  // namespace
