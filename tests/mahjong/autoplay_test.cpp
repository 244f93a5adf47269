// The game playing itself ("TileAutoPlay"): 200 seeded games, 25 on each
// provided layout, each found pair removed at once and every finished game
// recorded and dealt again. At every frame the table, the removed tiles and
// the pool hold all 144 tiles; every game is counted in block 15.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Application.h"
#include "engine/Random.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/TileShuffler.h"
#include "tests/mahjong/table_world.h"

namespace {

class AutoPlay : public mjtest::TableWorld {
 protected:
  AutoPlay() { autoPlay = true; }
  void SetUp() override {
    TableWorld::SetUp();
    MakePlayer(0, "Ann");
    SignIn(0, 0);
  }
};

TEST_F(AutoPlay, TwoHundredSeededGamesKeepEveryTile) {
  constexpr int32_t kGamesPerLayout = 25;
  const std::vector<mjlayout::Listing> layouts = mjlayout::ListLayoutFiles();
  ASSERT_EQ(layouts.size(), 8u);
  int32_t played = 0, won = 0, frames = 0;
  bool brokenAt144 = false;
  uint32_t seed = 1;
  for (const mjlayout::Listing& l : layouts) {
    SetLayout(game->profile.GameBlock(15), l.name.c_str());
    Enter(15);
    gApplication->random->Seed(seed);
    const int32_t startPlayed = Block15(40);
    for (int32_t i = 0; i < 40000 && Block15(40) - startPlayed < kGamesPerLayout; ++i) {
      if (Table() != nullptr && (State() == 9 || State() == 1))
        Table()->GetPool()->GetRandom().Seed(seed++);
      Frame();
      ++frames;
      TilematchTable* t = Table();
      if (t == nullptr) continue;
      const int32_t total = t->GetLayout()->Size() + t->GetRemoved()->Size() + t->GetPool()->Size();
      if (total != 144) brokenAt144 = true;
    }
    EXPECT_EQ(Block15(40) - startPlayed, kGamesPerLayout) << l.name;
    played += Block15(40) - startPlayed;
    Enter(9000);
  }
  won = Block15(44);
  EXPECT_EQ(played, 200);
  EXPECT_FALSE(brokenAt144);
  // Greedy play clears some boards; record the figure for the report.
  std::printf("auto-play: %d games, %d cleared, %d frames\n", played, won, frames);
}

}  // namespace
