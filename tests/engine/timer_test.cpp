#include "engine/Timer.h"

#include <gtest/gtest.h>

#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

TEST(Timer, TicksFromMilliseconds) {
  const std::pair<uint32_t, uint32_t> cases[] = {
      {0, 0},
      {16, 0},
      {17, 1},
      {50, 3},
      {1000, 60},
      {1016, 60},
      {1017, 61},
      {1431655765u, 85899345u},  // 3 * ms is 0xFFFFFFFF: the last tick before the wrap
      {1431655766u, 0},          // 3 * ms wraps to 2
      {1431655782u, 1},          // 3 * ms wraps to 50
      {0xFFFFFFFFu, 85899345u},  // 3 * ms wraps to 0xFFFFFFFD
  };
  for (const auto& [ms, ticks] : cases) EXPECT_EQ(TicksFromMilliseconds(ms), ticks) << ms;
}

TEST(Timer, TheWaitForTheNextTickIsAtMostOneTickAlsoAtTheWrap) {
  struct Case {
    uint32_t tick, now, wait;
  };
  const Case cases[] = {
      {60, 1000, 17},                 // tick 61 begins at 1017
      {60, 1016, 1},
      {60, 1017, 0},                  // already there
      {61, 1000, 0},                  // more than a tick away
      {59, 1000, 0},                  // passed
      {85899344u, 1431655750u, 0},    // tick 85899345 began at 1431655750
      // The last tick before the wrap is never passed: no wait, at once
      // (the loop waiting for the next tick sleeps a millisecond and finds
      // the count wrapped).
      {85899345u, 1431655750u, 0},
      {85899345u, 1431655765u, 0},
      {0, 1431655766u, 16},           // after the wrap, tick 1 at 1431655782
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MillisecondsUntilTickAfter(c.tick, c.now), c.wait) << c.tick << " at " << c.now;
    EXPECT_EQ(MillisecondsToNextTick(c.tick, c.now), c.wait == 0 ? 1u : c.wait);
  }
}

TEST(Timer, WithoutABackendTheClockStandsAtZero) {
  ASSERT_FALSE(plat::HasBackend());
  EXPECT_EQ(EngineTicks(), 0u);
  Timer timer;
  EXPECT_EQ(timer.GetTicks(), 0u);
}

TEST(Timer, FollowsThePlatformClock) {
  plat::Install(plat::MakeHeadlessBackend());
  Timer timer;
  VTimer& clock = timer;
  const uint32_t start = plat::Get().Milliseconds();
  EXPECT_EQ(clock.GetTicks(), TicksFromMilliseconds(start));
  plat::Headless()->AdvanceClock(1000);
  EXPECT_EQ(clock.GetTicks(), TicksFromMilliseconds(start + 1000));
  EXPECT_EQ(EngineTicks(), clock.GetTicks());
  plat::Uninstall();
}

}  // namespace
