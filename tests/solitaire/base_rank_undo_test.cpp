// The games whose first foundation card chooses the base rank of all the
// foundations and whose undo of that card chooses again: no rank is left
// chosen, so another rank may start the foundations next, as on a fresh
// deal. (Fortress keeps the chosen rank over an undo by its rules.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solitaire/games/Shamrock.h"
#include "solitaire/games/Terrace.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::kClubs;
using tabletest::kHearts;

struct BaseRankGame {
  const char* name;
  int32_t number;
  int32_t column;      // a pile that takes a card put on it
  int32_t foundation;  // an empty foundation
};

class BaseRankUndo : public tabletest::TableGameWorld,
                     public ::testing::WithParamInterface<BaseRankGame> {
 protected:
  BaseRankUndo() : TableGameWorld(GetParam().number) {}
};

TEST_P(BaseRankUndo, UndoingTheFirstFoundationCardLetsAnotherRankStart) {
  SetOptions(0);  // any rank may start the foundations
  EnterAndDeal();
  const BaseRankGame& g = GetParam();
  ClearTable();
  // A nine that fits on a ten keeps a move open, so the game goes on.
  Put({10, kHearts}, g.column + 3);
  Put({9, kClubs}, g.column + 4);
  Put({7, kHearts}, g.column);
  DragToPile(P(g.column)->GetTopCard(), P(g.foundation));
  ASSERT_EQ(P(g.foundation)->Size(), 1);
  EXPECT_EQ(P(g.foundation)->baseRank, 7);
  Undo();
  ASSERT_EQ(P(g.foundation)->Size(), 0);
  for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
    if (P(i)->GetKind() == SolHand::kFoundation) {
      EXPECT_EQ(P(i)->baseRank, 0) << i;
    }
  }
  // Another rank now starts them, and chooses the base rank again.
  Put({4, kClubs}, g.column);
  SolCard* four = P(g.column)->GetTopCard();
  EXPECT_TRUE(P(g.foundation)->CanAccept(four));
  DragToPile(four, P(g.foundation));
  EXPECT_EQ(four->GetPile(), P(g.foundation));
  EXPECT_EQ(P(g.foundation)->baseRank, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Games, BaseRankUndo,
    ::testing::Values(BaseRankGame{"Shamrocks", Shamrock::kNumber, 0, Shamrock::kFirstFoundation},
                      BaseRankGame{"Terrace", Terrace::kNumber, 0, Terrace::kFirstFoundation}),
    [](const ::testing::TestParamInfo<BaseRankGame>& info) { return std::string(info.param.name); });

}  // namespace
