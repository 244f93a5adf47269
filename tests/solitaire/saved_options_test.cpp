// A saved game is played under the options it was saved with: for every
// game with options, a game dealt with option bits X is saved, the profile
// is set to bits Y and a new game dealt under them, and the saved game is
// opened: every pile's rules (and the stock's draw count) equal those of
// the deal under X, and the profile holds X again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolHand.h"
#include "solitaire/Stock.h"
#include "tests/solitaire/table_games_world.h"

namespace {

// The games with options and how many option bits each has (their Settings
// page's check boxes).
struct GameOptions {
  int32_t game;
  int32_t bits;
};
constexpr GameOptions kGamesWithOptions[] = {
    {100, 1}, {101, 1}, {102, 1}, {103, 1}, {104, 2}, {105, 1}, {106, 2}, {107, 1}, {108, 1},
    {109, 2}, {110, 2}, {111, 1}, {112, 2}, {114, 2}, {115, 2}, {116, 1}, {117, 1}, {118, 1},
    {119, 2}, {120, 1}, {121, 4}, {122, 2}, {124, 1}, {125, 1}, {126, 1}, {127, 1}, {128, 1},
    {129, 1},
};

class SavedOptionsTest : public tabletest::TableGameWorld {
 protected:
  SavedOptionsTest() : TableGameWorld(100) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  }
  void SetBits(int32_t game, uint8_t bits) {
    number = game;
    SetOptions(bits);
  }
  uint8_t ProfileBits(int32_t game) {
    uint8_t block[404] = {};
    GetProfileGameBlock(0, this->game->profile, block, sizeof block);
    return block[4 * (game - 100) + 3];
  }
  // Every pile's rule fields, and the stock's draw count, as one text.
  std::string Rules() const {
    std::string text;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      const SolHand& p = *P(i);
      const bool outline = p.GetOutlineView() != nullptr && p.GetOutlineView()->IsShown();
      text += std::to_string(i) + ":" + std::to_string(p.GetKind()) + "," +
              std::to_string(p.capacity) + "," + std::to_string(p.buildRule) + "," +
              std::to_string(p.rankStep) + "," + std::to_string(p.wraps) + "," +
              std::to_string(p.emptyRule) + "," + std::to_string(p.baseRank) + "," +
              std::to_string(p.runRule) + "," + std::to_string(p.leaveRule) + "," +
              (outline ? "o" : "-") + " ";
    }
    if (G()->stock != nullptr) text += "draw " + std::to_string(G()->stock->GetDrawCount());
    return text;
  }
};

TEST_F(SavedOptionsTest, AnOpenedGameIsPlayedUnderItsSavedOptions) {
  EnterAndDeal();
  for (const GameOptions& g : kGamesWithOptions) {
    const auto all = static_cast<uint8_t>((1u << g.bits) - 1);
    const uint8_t pairs[][2] = {{all, 0}, {0, all}};
    for (const auto& pair : pairs) {
      const uint8_t saved = pair[0], later = pair[1];
      SCOPED_TRACE("game " + std::to_string(g.game) + " saved with " + std::to_string(saved));
      SetBits(g.game, saved);
      RoomSol::SetGameNumber(g.game);
      Room()->SwitchGame();
      ASSERT_TRUE(RunUntilIdle(3000));
      const std::string rules = Rules();
      const std::vector<uint8_t> record = SaveRecord();
      SetBits(g.game, later);
      Redeal();
      LoadRecord(record);
      EXPECT_EQ(Rules(), rules);
      EXPECT_EQ(ProfileBits(g.game), saved);
    }
  }
}

}  // namespace
