// The games with a redeal: undoing it puts the waste back as it was, card
// for card in its order (the redeal had put it under the stock, where the
// deck keeps the cards in another order).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solitaire/SolButtons.h"
#include "solitaire/games/Betsy.h"
#include "solitaire/games/Canfield.h"
#include "solitaire/games/Eagle.h"
#include "solitaire/games/Klondike.h"
#include "solitaire/games/PileGame.h"
#include "solitaire/games/RedBlack.h"
#include "solitaire/games/Sultan.h"
#include "tests/solitaire/table_games_world.h"

namespace {

// Runs one test over six games that share a redeal button: the stock is clicked empty, the waste's
// order noted, the redeal taken and undone, and the order compared. Each entry gives the name
// shown for the test, the game's number and the index of its waste pile.
struct RedealGame {
  const char* name;
  int32_t number;
  int32_t waste;
};

class RedealUndo : public tabletest::TableGameWorld,
                   public ::testing::WithParamInterface<RedealGame> {
 protected:
  // The base class needs the game number when it is built, so it is read from the parameter here
  // and not in SetUp.
  RedealUndo() : TableGameWorld(GetParam().number) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  }
};

TEST_P(RedealUndo, UndoingTheRedealGivesTheWasteItsOrderBack) {
  SetOptions(0);
  EnterAndDeal();
  // The limit of 200 clicks makes a stock that never empties fail at the next line and not hang
  // the test.
  for (int32_t i = 0; i < 200 && G()->stock->GetCount() > 0; ++i) ClickStock();
  ASSERT_EQ(G()->stock->GetCount(), 0);
  SolHand* waste = P(GetParam().waste);
  // A waste with one card would look the same in any order.
  ASSERT_GT(waste->Size(), 2);
  const std::string before = tabletest::PileCodes(waste);
  auto* game = dynamic_cast<PileGame*>(G());
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->GetResetButton(), nullptr);
  ASSERT_TRUE(game->GetResetButton()->IsShown());
  game->GetResetButton()->DoClick(0);
  RunUntilIdle(600);
  // Shows that the redeal really took the cards; a waste left untouched would pass the last check.
  ASSERT_EQ(waste->Size(), 0);
  Undo();
  EXPECT_EQ(tabletest::PileCodes(waste), before);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RedealUndo,
    ::testing::Values(RedealGame{"RedAndBlack", RedBlack::kNumber, RedBlack::kWaste},
                      RedealGame{"Sultan", Sultan::kNumber, Sultan::kWaste},
                      RedealGame{"BetsyRoss", Betsy::kNumber, Betsy::kWaste},
                      RedealGame{"Canfield", Canfield::kNumber, Canfield::kWaste},
                      RedealGame{"EagleWing", Eagle::kNumber, Eagle::kWaste},
                      RedealGame{"Klondike", Klondike::kNumber, Klondike::kWaste}),
    [](const ::testing::TestParamInfo<RedealGame>& info) { return std::string(info.param.name); });

}  // namespace
