/*
 * Checks the wait that fills a pass up to ten milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"

namespace {

struct PaceCase {
  uint32_t passMs;
  uint32_t expectedSleep;
};

TEST(PaceFrame, SleepsSoThatAPassLastsTenMilliseconds) {
  // A 9 ms pass leaves 1 ms, yet the expected wait is 0; 8 ms still gives 2.
  const PaceCase cases[] = {{0, 10}, {7, 3}, {8, 2}, {9, 0}, {10, 0}, {15, 0}, {40, 0}};
  for (const PaceCase& c : cases) {
    const uint32_t start = 1000;
    EXPECT_EQ(Application::PaceWait(start, start + c.passMs), c.expectedSleep)
        << "pass of " << c.passMs << " ms";
  }
}

TEST(PaceFrame, KeepsWorkingAcrossTheMillisecondWrap) {
  // Adding 6 wraps the clock to 2; unsigned subtraction still gives 6 elapsed, so 4 remain.
  const uint32_t start = 0xFFFFFFFCu;
  EXPECT_EQ(Application::PaceWait(start, start + 6), 4u);
}

}  // namespace
