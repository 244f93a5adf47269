/*
 * Checks the start-up evaluation: screen, memory and the search for the archive, then the message
 * shown for a finding and the command line switches. Each test prepares files and a headless
 * machine, runs EvaluateStartup or WinMain, and looks at the returned finding and at the global
 * start-up values, which the evaluation fills in. Severity 0 is no finding, 1 a warning, 2 an
 * error the player may pass by answering yes, and 3 ends the start.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/TestEnvironment.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  // The start-up values are global and outlive a test, so each test begins with fresh ones.
  void SetUp() override { Startup() = StartupValues(); }
  void SetScreen(int32_t w, int32_t h, int32_t bits) {
    plat::ScreenInfo screen;
    screen.width = w;
    screen.height = h;
    screen.bitsPerPixel = bits;
    screen.workArea = {0, 0, w, h};
    headless.Backend().SetScreen(screen);
  }
  TestFolders folders;
  HeadlessScope headless;
};

struct ScreenCase {
  int32_t width, height, bits;
  int32_t severity;
  const char* message;
};

// At 600x400 in 8 bits both the size and the colour depth fall short, yet only the depth warning
// comes back, with severity 1 in place of 2. The limit itself passes: 640x480 gives no finding.
TEST_F(StartupTest, ScreenFindingsKeepOnlyTheLast) {
  folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
  const ScreenCase cases[] = {
      {1024, 768, 24, 0, ""},
      {800, 600, 8, 1, "Vardek runs best when run in the video driver is set to 16bit color mode."},
      {600, 400, 8, 1, "Vardek runs best when run in the video driver is set to 16bit color mode."},
      {600, 400, 16, 2, "Vardek requires a screen resolution of 640x480 or larger."},
      {640, 480, 16, 0, ""},
  };
  for (const ScreenCase& c : cases) {
    SetScreen(c.width, c.height, c.bits);
    StartupFinding f = EvaluateStartup();
    EXPECT_EQ(f.severity, c.severity) << c.width << "x" << c.height << "x" << c.bits;
    if (c.severity) {
      EXPECT_EQ(f.message, c.message);
    }
    // The depth is recorded whether or not there is a finding.
    EXPECT_EQ(Startup().desktopBitsPerPixel, c.bits);
  }
}

// The settings name drive 101, the character code of 'e', but the disc is found at 'd', which
// replaces it. The archive's name is written in lower case here and must still match.
TEST_F(StartupTest, FindsTheArchiveOnTheDisc) {
  folders.WriteDataFile("disc/vardek.prf", "PRF");
  folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nCDDrive=101\r\n");
  StartupFinding f = EvaluateStartup();
  EXPECT_EQ(f.severity, 0);
  EXPECT_EQ(Startup().discDrive, 'd');
  EXPECT_EQ(Startup().reducedResources, 0);
  EXPECT_EQ(Startup().programFolder, "\\");
}

TEST_F(StartupTest, FallsBackToTheProgramFolderWithReducedResources) {
  folders.WriteUserFile("VARDEK.PRF", "PRF");
  StartupFinding f = EvaluateStartup();
  EXPECT_EQ(f.severity, 0);
  EXPECT_EQ(Startup().discDrive, 0);
  EXPECT_EQ(Startup().reducedResources, 1);
  // The application does not write "CDDrive" for the program folder.
  { Application app; }
  // Read after the application's block has closed, so anything its destructor writes is in the
  // file too.
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI").find("CDDrive"), std::string::npos);
}

TEST_F(StartupTest, MissingArchiveIsFatal) {
  StartupFinding f = EvaluateStartup();
  EXPECT_EQ(f.severity, 3);
  EXPECT_EQ(f.message, "Cannot locate Vardek. Please re-install.");
  EXPECT_EQ(ReportStartupFinding(f), 0);
  ASSERT_EQ(headless.Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(headless.Backend().MessageBoxes()[0].caption, "Vardek");
}

TEST_F(StartupTest, ReportsBySeverity) {
  plat::HeadlessBackend& b = headless.Backend();
  EXPECT_EQ(ReportStartupFinding({0, ""}), 1);
  EXPECT_TRUE(b.MessageBoxes().empty());

  EXPECT_EQ(ReportStartupFinding({1, "warn"}), 1);
  EXPECT_EQ(b.MessageBoxes().back().caption, "Vardek - WARNING");

  // Answers are used in order: the first serious finding is refused and gives 0, the second is
  // accepted and gives 1.
  b.AnswerMessageBoxes({plat::IDNO, plat::IDYES});
  StartupFinding serious{2, "Vardek requires a screen resolution of 640x480 or larger."};
  EXPECT_EQ(ReportStartupFinding(serious), 0);
  EXPECT_EQ(b.MessageBoxes().back().caption, "Vardek - SERIOUS ERROR");
  EXPECT_EQ(b.MessageBoxes().back().text,
            serious.message +
                "  Serious errors prevent certain aspects of Vardek from working.  Do you wish "
                "to continue?");
  EXPECT_EQ(ReportStartupFinding(serious), 1);
}

// The budget is the physical memory less 4 MB, but at least 8 MB: 64 gives 60, while 9 and 10
// would give 5 and 6 and are raised to 8. Memory counts as low at 9 MB and no longer at 10.
TEST_F(StartupTest, MemoryBudget) {
  folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
  struct Case {
    uint64_t physical;
    int64_t budget;
    int32_t low;
  } cases[] = {{64ull << 20, (64 - 4) << 20, 0}, {9ull << 20, 8 << 20, 1}, {10ull << 20, 8 << 20, 0}};
  for (const Case& c : cases) {
    headless.Backend().SetPhysicalMemory(c.physical);
    EvaluateStartup();
    EXPECT_EQ(Startup().memoryBudget, c.budget);
    EXPECT_EQ(Startup().lowMemory, c.low);
  }
}

TEST_F(StartupTest, ApplicationRecordsTheDiscAndThePatchVersion) {
  folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
  folders.WriteDataFile("tarvel.inf", "[Ident]\r\nPatchVersion=2.5.0.1\r\n");
  EvaluateStartup();
  { Application app; }
  // 100 is the character code of 'd', the drive the disc was found on.
  EXPECT_NE(folders.ReadUserFile("VARDEK.INI").find("CDDrive=100"), std::string::npos);
  EXPECT_EQ(Startup().patchVersion, "2.5.0.1");
}

TEST_F(StartupTest, CommandLineSwitches) {
  const struct {
    const char* line;
    int32_t netRoom, relogin;
  } cases[] = {{"", 0, 0}, {"-relogin", 0, 1}, {"-startNetGame", 9000, 0},
               {"x -relogin -startNetGame", 9000, 1}};
  for (const auto& c : cases) {
    // Without this, a switch set by one line would still be seen in the next case.
    Startup() = StartupValues();
    // No archive: WinMain stops after the start-up checks.
    headless.Backend().AnswerMessageBoxes({plat::IDOK});
    EXPECT_EQ(WinMain(c.line), 0);
    EXPECT_EQ(Startup().netReturnRoom, c.netRoom) << c.line;
    EXPECT_EQ(Startup().relogin, c.relogin) << c.line;
  }
}

}  // namespace
