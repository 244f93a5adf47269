// The card tables asleep: a table waiting for the person wakes the frame
// loop for what it shows (the turn blink, the characters' idle tracks) and
// hardly ever for nothing. Each table is entered and left to its computer
// players until it rests; then half a minute of idle waits is run and the
// passes that presented nothing are counted. What still costs such a pass
// is a script's wait running out into a step that shows nothing at once
// (a seat's idle loop between its tracks, the person's portrait).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

constexpr uint64_t kQuietMs = 30000;

struct Table {
  const char* name;
  int32_t room;
};

class IdleTablesTest : public tricktest::TrickRoomWorld, public ::testing::WithParamInterface<Table> {
 protected:
  void SetUp() override {
    SetUpRoomWorld([](UserProfile& r) {
      r.characterSpeech = 1;
      r.soundEffects = 1;
    });
  }

  struct Count {
    int32_t passes = 0;
    int32_t unseen = 0;  // passes that presented nothing
  };
  // Half a minute of the frame loop with idle waits as long as it asks.
  Count RunQuietly() {
    Backend().SetWaitLimit(UINT64_MAX);
    Count count;
    const uint64_t end = Now() + kQuietMs;
    while (Now() < end) {
      const uint64_t presented = Backend().PresentCount();
      if (!game->DoFrame()) {
        Backend().AdvanceClock(1);
        continue;
      }
      ++count.passes;
      if (Backend().PresentCount() == presented) ++count.unseen;
    }
    return count;
  }
};

TEST_P(IdleTablesTest, AWaitingTableWakesForWhatItShows) {
  Enter(GetParam().room);
  ASSERT_NE(CurrentBoardRoom(), nullptr);
  // The deal, the computer players' turns, their lines.
  Frames(3000);
  const Count count = RunQuietly();
  // Something shows (the turn blink, the idle tracks)...
  EXPECT_GT(count.passes, 30) << GetParam().name;
  // ...and fewer than three passes in ten, and fewer than one and a half a
  // second, show nothing. Before a pass ran the track queued in it and the
  // script its end woke, and before tracks said when their cel changes,
  // these tables had about two such passes a second.
  EXPECT_LE(count.unseen * 10, count.passes * 3)
      << GetParam().name << ": " << count.unseen << " of " << count.passes << " passes showed nothing";
  EXPECT_LT(count.unseen * 1000, static_cast<int64_t>(kQuietMs) * 3 / 2) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Tables, IdleTablesTest,
                         ::testing::Values(Table{"Hearts", kRoomHearts}, Table{"Spades", kRoomSpades},
                                           Table{"Bridge", kRoomBridge}, Table{"Poker", kRoomPoker},
                                           Table{"Gin", kRoomGinRummy},
                                           Table{"Cribbage", kRoomCribbage}),
                         [](const ::testing::TestParamInfo<Table>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
