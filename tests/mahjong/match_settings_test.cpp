// The Zivode Razir page of the Settings dialog in the real room, used with
// the mouse: with one player signed in the head-to-head options are locked
// and say why, and a new grid chosen before the first tile deals at once;
// with two signed in but a one-player game stored, the peek can be clicked
// but OK does not store it; during a game every option is locked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialogs/RulesDialog.h"
#include "engine/kiv/kivEvent.h"
#include "tests/mahjong/match_world.h"

namespace {

// Where the page's controls stand (plane-local).
constexpr int32_t kPeek[2] = {41, 68};
constexpr int32_t kTwenty[2] = {41, 116};
constexpr int32_t kSixBySix[2] = {41, 282};

class MatchSettings : public mjtest::MatchWorld {
 protected:
  void TearDown() override {
    if (gRulesDialog) gRulesDialog->Cancel();
    Frames(2);
    MatchWorld::TearDown();
  }
  RulesDialog* Open() {
    RulesDialog* d = OpenRulesDialog();
    Frames(2);
    return d;
  }
  std::string HelpAt(const int32_t* at) {
    kivEvent e;
    e.type = kivEvent::kMouseMove;
    e.x = at[0] + 5;
    e.y = at[1] + 5;
    e.plane = gRulesDialog;
    const char* text = gRulesDialog->HelpFor(e);
    return text ? text : "";
  }
  void ClickAt(const int32_t* at) {
    Backend().QueueClick(Now() + 1, gRulesDialog->left + at[0] + 5, gRulesDialog->top + at[1] + 5);
    Frames(4);
  }
  void PressOk() {
    Backend().QueueKey(Now() + 1, plat::VK_RETURN, 13);
    Frames(6);
  }
};

TEST_F(MatchSettings, OnePlayerLocksTheHeadToHeadOptionsAndANewGridDealsAtOnce) {
  MakeMatchPlayer(0, "Ann", 4, 4);
  SignIn(0, 0);
  EnterWithSeed(1);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_NE(Open(), nullptr);
  Shot("zivode_settings");
  EXPECT_EQ(HelpAt(kPeek), "The peek option is only available in a two-player game.");
  EXPECT_EQ(HelpAt(kTwenty), "This option is only available in a two-player game.");
  EXPECT_EQ(HelpAt(kSixBySix),
            "When this button is selected, 36 tiles are laid out in six rows of six.");
  ClickAt(kPeek);
  ClickAt(kSixBySix);
  PressOk();
  EXPECT_EQ(gRulesDialog, nullptr);
  EXPECT_EQ(GameBlockI16(game->profile, 16, 2), 6);
  EXPECT_EQ(GameBlockI16(game->profile, 16, 4), 6);
  EXPECT_EQ(GameBlockI32(game->profile, 16, 8), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Match()->GetTiles().Size(), 36);
}

TEST_F(MatchSettings, AStoredOnePlayerGameKeepsItsPeekAndTheGameLocksEverything) {
  MakeMatchPlayer(0, "Ann", 4, 4);
  MakeMatchPlayer(1, "Bob", 4, 4);
  SignIn(0, 0);
  SignIn(1, 1);
  EnterWithSeed(1);
  ASSERT_TRUE(Match()->HeadToHead());
  // Two people signed in, but the block says one player.
  BlockWriter(game->profile.GameBlock(16), 512).WriteI16(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(HelpAt(kPeek),
            "When this button is selected, at the start of a round the cards will briefly turn "
            "over revealing the card images. Every third round they won't turn over.");
  ClickAt(kPeek);
  PressOk();
  EXPECT_EQ(GameBlockI32(game->profile, 16, 8), 0);
  // During a game the options are locked.
  BlockWriter(game->profile.GameBlock(16), 512).WriteI16(2);
  Match()->notStarted = 0;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(HelpAt(kPeek),
            "The peek option can only be selected at the start of a new two-player game.");
  EXPECT_EQ(HelpAt(kTwenty),
            "Winning pairs can only be selected at the start of a new two player game.");
  EXPECT_EQ(HelpAt(kSixBySix), "Grid layout can only be selected at the start of a new game.");
  ClickAt(kSixBySix);
  PressOk();
  EXPECT_EQ(GameBlockI16(game->profile, 16, 2), 4);
}

}  // namespace
