// The Current Standings box of the card tables only tells: Escape closes
// it like every other dialog, and a Go To command while it is up closes
// it and goes, where any other command is refused as behind every modal
// dialog.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/MenuBar.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

constexpr int32_t kStandings = 40185;
constexpr int32_t kMainScreen = 40153;
constexpr int32_t kSettings = 40165;

class StandingsBox : public tricktest::TrickRoomWorld, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    Enter(GetParam());
    Frames(120);
  }
  bool ModalUp() const {
    kivRoom* room = game->GetRoom();
    return room && room->GetModalPlane() && room->GetModalPlane()->IsShown();
  }
  void OpenStandings() {
    Command(kStandings);
    ASSERT_TRUE(ModalUp());
  }
};

TEST_P(StandingsBox, ClosesWithEscape) {
  OpenStandings();
  Backend().QueueKey(Now() + 20, plat::VK_ESCAPE, 27);
  Frames(10);
  EXPECT_FALSE(ModalUp());
  EXPECT_EQ(game->GetRoomNumber(), GetParam());
}

TEST_P(StandingsBox, GivesWayToGoToButNotToOtherCommands) {
  OpenStandings();
  Command(kSettings);
  EXPECT_TRUE(ModalUp()) << "the standings stay up in front of the Settings command";
  // The table holds still behind the box: whether leaving asks first (a
  // computer may have begun the game) is known now.
  const int32_t asks = CurrentBoardRoom()->IsPreGame() ? 0 : 1;
  Command(kMainScreen, asks);
  Frames(5);
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
}

INSTANTIATE_TEST_SUITE_P(Tables, StandingsBox,
                         ::testing::Values(kRoomHearts, kRoomEuchre, kRoomMemoryMatch));

}  // namespace
