// Fixes the program's clock seed for one test: the deals, the shuffles and
// the computer characters' choices that start from ClockSeed come out the
// same on every run, so a fault shows on every run or on none. The seed is
// made from the running test's full name, so each test is fixed but tests
// differ. A test that wants a seed of its own calls SetFixedClockSeed in
// its set-up (which runs after this is made). The clock comes back when
// the test's fixture goes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "tests/support/SeedFromName.h"

namespace enginetest {

// The running test's full name ("Suite.Name/Param"), or "" outside a test.
inline std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return "";
  return std::string(info->test_suite_name()) + "." + info->name();
}

class FixedProgramSeed {
 public:
  FixedProgramSeed() : seed(SeedFromName(CurrentTestName())) { SetFixedClockSeed(seed); }
  ~FixedProgramSeed() { SetFixedClockSeed(0); }
  FixedProgramSeed(const FixedProgramSeed&) = delete;
  FixedProgramSeed& operator=(const FixedProgramSeed&) = delete;

  uint32_t Seed() const { return seed; }

 private:
  uint32_t seed;
};

}  // namespace enginetest
