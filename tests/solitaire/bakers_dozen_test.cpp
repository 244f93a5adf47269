// Baker's Dozen in the solitaire room: the seeded deal, face-up Kings sent
// to the bottom of their columns, the moves the piles allow, the end test,
// the "Two cards face down" option and a saved game restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/games/BakersDozen.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class BakersGame : public tabletest::TableGameWorld {
 protected:
  BakersGame() : TableGameWorld(BakersDozen::kNumber) {}
  // A stacked deal: card k of column c is the (13 k + c)-th dealt; the
  // named cards go there, the other places are filled with the rest.
  void StackColumns(const std::vector<std::pair<int32_t, CardId>>& placed) {
    std::vector<CardId> order(52, CardId{0, 0});
    std::vector<bool> used(64, false);
    for (const auto& [slot, id] : placed) {
      order[static_cast<size_t>(slot)] = id;
      used[static_cast<size_t>(16 * id.suit + id.rank)] = true;
    }
    int32_t next = 0;
    for (CardId& id : order) {
      if (id.rank != 0) continue;
      while (used[static_cast<size_t>(16 * (next / 13) + next % 13 + 1)]) ++next;
      id = {next % 13 + 1, next / 13};
      ++next;
    }
    Stack(order);
  }
  static int32_t Slot(int32_t column, int32_t k) { return 13 * k + column; }
};

TEST_F(BakersGame, TheSeededDealLaysFourCardsInEachColumn) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::string all;
  for (int32_t c = 0; c < 13; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(P(c)->Size(), 4);
    all += tabletest::PileCodes(P(c)) + " ";
    for (int32_t k = 1; k < 4; ++k) {
      SolCard* card = P(c)->CardAt(k);
      EXPECT_EQ(card->GetY(), P(c)->homeY + 17 * k);
      EXPECT_EQ(card->GetPriority(), k + 5);
    }
  }
  EXPECT_EQ(all,
            "23223a04 2d3d131b 0d260b35 37340a08 11393631 12330618 1d011419 21163c09 05382925 "
            "1528320c 072a031a 3b24022c 1c27172b ");
  EXPECT_EQ(G()->stock, nullptr);
  for (int32_t f = 13; f < 17; ++f) EXPECT_EQ(P(f)->Size(), 0);
}

TEST_F(BakersGame, FaceUpKingsGoToTheBottom) {
  StackColumns({{Slot(0, 1), {13, kSpades}},
                {Slot(0, 3), {13, kHearts}},
                {Slot(1, 0), {13, kClubs}},
                {Slot(2, 2), {13, kDiamonds}}});
  EnterAndDeal();
  // Column 0: both Kings at the bottom, the one found last lowest.
  EXPECT_EQ(tabletest::PlainRank(*P(0)->CardAt(0)), 13);
  EXPECT_EQ(P(0)->CardAt(0)->GetSuit(), kHearts);
  EXPECT_EQ(P(0)->CardAt(1)->GetSuit(), kSpades);
  EXPECT_FALSE(P(0)->CardAt(2)->IsFaceUp());  // the face-down card, above them now
  EXPECT_EQ(P(0)->CardAt(2)->GetY(), 16 + 34);
  // Column 1: the King was dealt face down and stays.
  EXPECT_EQ(P(1)->CardAt(0)->GetSuit(), kClubs);
  EXPECT_FALSE(P(1)->CardAt(0)->IsFaceUp());
  // Column 2: the third card moves to the bottom.
  EXPECT_EQ(P(2)->CardAt(0)->GetSuit(), kDiamonds);
  EXPECT_EQ(P(2)->CardAt(0)->GetY(), 16);
  EXPECT_EQ(P(2)->CardAt(0)->GetPriority(), 5);
}

TEST_F(BakersGame, ColumnsBuildDownOneByOneAndStayEmpty) {
  EnterAndDeal();
  struct Case {
    const char* what;
    std::vector<CardId> column;  // pile 1, bottom first
    CardId card;                 // the top of pile 0
    int32_t target;
    bool taken;
  };
  const std::vector<CardId> eleven = {{2, kClubs},  {3, kClubs},  {4, kClubs}, {5, kClubs},
                                      {6, kClubs},  {7, kClubs},  {8, kClubs}, {9, kClubs},
                                      {10, kClubs}, {11, kClubs}, {9, kHearts}};
  const Case cases[] = {
      {"one lower, other suit", {{9, kHearts}}, {8, kSpades}, 1, true},
      {"one lower, same suit", {{9, kHearts}}, {8, kHearts}, 1, true},
      {"two lower", {{9, kHearts}}, {7, kSpades}, 1, false},
      {"one higher", {{9, kHearts}}, {10, kSpades}, 1, false},
      {"an empty column", {}, {13, kSpades}, 1, false},
      {"a column of eleven", eleven, {8, kSpades}, 1, false},
      {"an Ace home", {}, {1, kSpades}, 13, true},
      {"a two on its Ace", {{1, kSpades}}, {2, kSpades}, 13, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.column) Put(id, c.target == 13 ? 13 : 1);
    Put(c.card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
}

TEST_F(BakersGame, TheEndTestAndALostGame) {
  EnterAndDeal();
  ClearTable();
  Put({9, kHearts}, 0);
  Put({7, kSpades}, 1);
  EXPECT_EQ(G()->HasLegalMove(), 0);
  Put({8, kClubs}, 2);
  EXPECT_EQ(G()->HasLegalMove(), 1);  // the eight onto the nine
  ClearTable();
  Put({9, kHearts}, 0);
  Put({1, kDiamonds}, 1);
  EXPECT_EQ(G()->HasLegalMove(), 1);  // the Ace home
  RightClick(P(1)->GetTopCard());
  EXPECT_EQ(P(13)->Size(), 1);
  EXPECT_EQ(G()->GetScore(), 1);
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(BakersGame, TwoCardsFaceDownDealsAgainBeforeTheFirstMove) {
  EnterAndDeal();
  EXPECT_FALSE(P(5)->CardAt(1)->IsFaceUp() && P(5)->CardAt(0)->IsFaceUp());
  SetOptions(1);
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  auto* b = dynamic_cast<BakersDozen*>(G());
  ASSERT_TRUE(b->TwoFaceDown());
  int32_t faceDown = 0;
  for (int32_t c = 0; c < 13; ++c) {
    for (int32_t k = 0; k < 4; ++k) faceDown += P(c)->CardAt(k)->IsFaceUp() ? 0 : 1;
  }
  EXPECT_EQ(faceDown, 26);
}

TEST_F(BakersGame, ASavedGameComesBackAsItWas) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::vector<std::string> before;
  for (int32_t i = 0; i < 17; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(G()->GetSavedGameNumber(), 101);
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 17; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(G()->IsUnplayed());
}

}  // namespace
