// The debug log: DEBUGLOG.TXT appears only when "DebugStringToFile" is on,
// afresh on each run, and lines are cut at 511 characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/DebugLog.h"
#include "tests/engine/controls_test_world.h"

namespace {

class DebugLogTest : public ctltest::World {
 protected:
  void SetUp() override {
    // The log's state outlives a single test, so it is reset before the world starts and again
    // after it is gone. Otherwise one test's log would carry over into the next.
    ResetDebugLogForTests();
    World::SetUp();
  }
  void TearDown() override {
    World::TearDown();
    ResetDebugLogForTests();
  }
  bool LogExists() const { return std::filesystem::exists(folders.User() + "/DEBUGLOG.TXT"); }
};

class DebugLogOffTest : public DebugLogTest {};

class DebugLogOnTest : public DebugLogTest {
 protected:
  std::string ExtraSettings() const override { return "DebugStringToFile=1\r\n"; }
};

TEST_F(DebugLogOffTest, NoFileWhileTheSettingIsOff) {
  DebugPrint("Max Memory used = %d.\n", 12);
  EXPECT_FALSE(LogExists());
}

TEST_F(DebugLogOnTest, FirstLineCreatesTheLogAfresh) {
  // A leftover file must be replaced and not appended to.
  folders.WriteUserFile("DEBUGLOG.TXT", "from an earlier run\n");
  DebugPrint("first %d\n", 1);
  DebugPrint("%s\n", std::string(600, 'x').c_str());
  std::string log = folders.ReadUserFile("DEBUGLOG.TXT");
  EXPECT_EQ(log.rfind("first 1\n", 0), 0u);
  EXPECT_EQ(log.find("earlier"), std::string::npos);
  // The second line is 601 characters with its newline. Cutting it at 511 drops 90 of them, the
  // newline included, so the file holds 8 + 511 = 519.
  EXPECT_EQ(log.size(), std::string("first 1\n").size() + 511);
}

}  // namespace
