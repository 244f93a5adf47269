// Scorpion: the seeded deal, the building rules as a table of cases, runs
// dragged from the middle of a column, the three-card stock with its undo,
// the end test, the score, the options and the save record.
#include "solitaire/games/Scorpion.h"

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

class ScorpionGame : public tabletest::TableGameWorld {
 protected:
  ScorpionGame() : TableGameWorld(Scorpion::kNumber) {}
  Scorpion* S() const { return dynamic_cast<Scorpion*>(G()); }
  std::string Faces(int32_t pile) const {
    std::string faces;
    for (int32_t i = 0; i < P(pile)->Size(); ++i)
      faces += P(pile)->CardAt(i)->IsFaceUp() ? 'U' : 'D';
    return faces;
  }
  // Puts a whole suit from King (bottom) down to Ace on the column.
  void PutSuit(int32_t suit, int32_t column) {
    for (int32_t rank = 13; rank >= 1; --rank) Put({rank, suit}, column);
  }
};

TEST_F(ScorpionGame, SeededDealGolden) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string table;
  for (int32_t i = 0; i < 7; ++i) table += tabletest::PileCodes(P(i)) + " ";
  // Dealt round the columns from the deck's top.
  EXPECT_EQ(table,
            "23213d380d3208 13050b280a0331 2615342a360218 3707392406171d 113b3327190409 "
            "121c143a3c2d25 0122161b29350c ");
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Faces(i), "DDUUUUU") << i;
  for (int32_t i = 4; i < 7; ++i) EXPECT_EQ(Faces(i), "UUUUUUU") << i;
  EXPECT_EQ(G()->stock->GetCount(), 3);
  EXPECT_EQ(P(6)->CardAt(6)->GetY(), 13 + 6 * 17);
  EXPECT_EQ(P(6)->homeX, 515);
  EXPECT_EQ(G()->GetScore(), 0);
  Shot("scorpion_deal");
}

TEST_F(ScorpionGame, ColumnsBuildDownInSuitWithTheKingOnTheAce) {
  struct Case {
    const char* what;
    bool kingsOnly;
    std::vector<CardId> column;  // bottom first; empty: an empty column
    CardId moved;
    bool taken;
  };
  const Case cases[] = {
      {"one lower in suit", false, {{9, kHearts}}, {8, kHearts}, true},
      {"one lower, other suit", false, {{9, kHearts}}, {8, kDiamonds}, false},
      {"two lower in suit", false, {{9, kHearts}}, {7, kHearts}, false},
      {"one higher in suit", false, {{9, kHearts}}, {10, kHearts}, false},
      {"a King on the Ace of its suit", false, {{1, kClubs}}, {13, kClubs}, true},
      {"any card on an empty column", false, {}, {5, kSpades}, true},
      {"a King on an empty column, kings only", true, {}, {13, kSpades}, true},
      {"another card on an empty column, kings only", true, {}, {5, kSpades}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.kingsOnly ? 2 : 0);
    Redeal();
    ClearTable();
    for (const CardId& id : c.column) Put(id, 0);
    Put(c.moved, 5);
    SolCard* card = Find(c.moved);
    DragToPile(card, P(0));
    EXPECT_EQ(card->GetPile() == P(0), c.taken);
  }
}

TEST_F(ScorpionGame, AFullColumnTakesNoMore) {
  EnterAndDeal();
  ClearTable();
  PutSuit(kSpades, 0);
  for (int32_t rank = 13; rank >= 5; --rank) Put({rank, kClubs}, 0);
  ASSERT_EQ(P(0)->Size(), 22);
  Put({4, kClubs}, 1);
  DragToPile(Find({4, kClubs}), P(0));
  EXPECT_EQ(Find({4, kClubs})->GetPile(), P(1));
}

TEST_F(ScorpionGame, AnyFaceUpCardMovesWithEverythingAboveIt) {
  EnterAndDeal();
  ClearTable();
  Put({6, kHearts}, 0);
  Put({5, kHearts}, 1);
  Put({2, kClubs}, 1);
  Put({12, kSpades}, 1);
  DragToPile(Find({5, kHearts}), P(0));
  EXPECT_EQ(P(0)->Size(), 4);
  EXPECT_EQ(P(1)->Size(), 0);
  EXPECT_EQ(P(0)->GetTopCard(), Find({12, kSpades}));
  Undo();
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(P(1)->Size(), 3);
}

TEST_F(ScorpionGame, TheStockGivesOneCardToEachOfTheFirstThreeColumns) {
  EnterAndDeal();
  const std::vector<int32_t> sizes = {P(0)->Size(), P(1)->Size(), P(2)->Size(), P(3)->Size()};
  ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_EQ(P(0)->Size(), sizes[0] + 1);
  EXPECT_EQ(P(1)->Size(), sizes[1] + 1);
  EXPECT_EQ(P(2)->Size(), sizes[2] + 1);
  EXPECT_EQ(P(3)->Size(), sizes[3]);
  SolCard* onFirst = P(0)->GetTopCard();
  Undo();
  EXPECT_EQ(G()->stock->GetCount(), 3);
  EXPECT_EQ(P(0)->Size(), sizes[0]);
  EXPECT_EQ(P(2)->Size(), sizes[2]);
  // The next click starts at the first column again, with the same cards.
  ClickStock();
  EXPECT_EQ(P(0)->GetTopCard(), onFirst);
  EXPECT_EQ(P(3)->Size(), sizes[3]);
}

TEST_F(ScorpionGame, FourWholeSuitsWinAndScore52) {
  EnterAndDeal();
  ClickStock();
  ClearTable();
  PutSuit(kSpades, 0);
  PutSuit(kClubs, 2);
  PutSuit(kDiamonds, 4);
  PutSuit(kHearts, 6);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->GetScore(), 52);
  // A whole suit on top of a face-down card is no finished column.
  ClearTable();
  PutSuit(kSpades, 0);
  PutSuit(kClubs, 2);
  PutSuit(kDiamonds, 4);
  Put({13, kHearts}, 6);
  Find({13, kHearts})->ShowBack();
  for (int32_t rank = 12; rank >= 1; --rank) Put({rank, kHearts}, 5);
  EXPECT_FALSE(G()->IsWon());
}

TEST_F(ScorpionGame, RunsInSuitScoreTheirLength) {
  EnterAndDeal();
  ClickStock();
  ClearTable();
  // 9-8-7 of hearts (3), a break, 4-3 of clubs (2); a lone card 0.
  Put({9, kHearts}, 0);
  Put({8, kHearts}, 0);
  Put({7, kHearts}, 0);
  Put({4, kClubs}, 0);
  Put({3, kClubs}, 0);
  Put({12, kSpades}, 1);
  EXPECT_EQ(G()->GetScore(), 5);
  // Face-down cards below the first face-up card never count.
  Put({11, kSpades}, 2);
  Find({11, kSpades})->ShowBack();
  Put({10, kSpades}, 2);
  EXPECT_EQ(G()->GetScore(), 5);
}

TEST_F(ScorpionGame, ThreeFaceDownAndChangingItBeforePlayDealsAgain) {
  SetOptions(1);
  EnterAndDeal();
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(Faces(i), "DDDUUUU") << i;
  SetOptions(0);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Faces(0), "DDUUUUU");
  // Kings only changes the empty rule without a new deal.
  const std::string dealt = tabletest::PileCodes(P(0));
  SetOptions(2);
  Room()->SettingsChanged();
  RunUntilIdle(60);
  EXPECT_EQ(tabletest::PileCodes(P(0)), dealt);
  EXPECT_EQ(P(3)->emptyRule, SolHand::kEmptyKing);
}

TEST_F(ScorpionGame, SaveAndRestoreKeepTheTable) {
  EnterAndDeal();
  ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 7; ++i) piles.push_back(tabletest::PileCodes(P(i)) + Faces(i));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)) + Faces(i), piles[i]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 0);
}

TEST_F(ScorpionGame, NoMoveLeftEndsTheGame) {
  EnterAndDeal();
  ClickStock();
  ClearTable();
  // Seven columns, no card one below another's top in its suit.
  const CardId tops[7] = {{2, kSpades},  {4, kSpades},  {6, kSpades}, {8, kSpades},
                          {10, kSpades}, {12, kSpades}, {2, kHearts}};
  for (int32_t i = 0; i < 7; ++i) Put(tops[i], i);
  EXPECT_FALSE(G()->HasLegalMove());
  Put({5, kSpades}, 6);  // under the 4's column top: a move
  EXPECT_TRUE(G()->HasLegalMove());
}

}  // namespace
