// The rooms that frame a run: the intro film room and the end room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "shell/RoomEnd.h"
#include "shell/RoomIntro.h"
#include "tests/shell/ShellWorld.h"

namespace {

using shelltest::ShellWorld;

// --- End room --------------------------------------------------------------------

using EndRoomTest = ShellWorld;

TEST_F(EndRoomTest, TheClosingPicturesTakeTurns) {
  struct Case {
    const char* stored;  // "LastSplash" before, null = not set
    int32_t picture;
    int32_t next;
  };
  const Case cases[] = {{nullptr, 1332, 1}, {"0", 1332, 1}, {"1", 8144, 2},  {"2", 8145, 3},
                        {"3", 8146, 0},     {"7", 1332, 1}, {"-2", 1332, 1}, {"junk", 1332, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" +
                                            std::string(c.stored ? "LastSplash=" : "") +
                                            (c.stored ? c.stored : "") + "\r\n");
    Enter(9004);
    ASSERT_NE(game->GetRoom(), nullptr);
    EXPECT_EQ(game->GetRoom()->GetPicture(), c.picture);
    EXPECT_EQ(game->GetRoom()->GetPlane(0)->GetPicture(), c.picture);
    EXPECT_EQ(Setting("LastSplash", -1), c.next);
    Enter(9014);
  }
}

TEST_F(EndRoomTest, QuitsByItselfAfterFiveSeconds) {
  Enter(9004);
  uint64_t start = Now();
  int32_t passes = RunUntilQuit(1000);
  EXPECT_EQ(game->GetQuit(), 1);
  // Five seconds are 300 ticks; the script takes two passes to start its wait.
  EXPECT_GE(passes, 300);
  EXPECT_LE(passes, 303);
  EXPECT_GE(Now() - start, 5000u);
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(EndRoomTest, AKeyOrAClickEndsTheWait) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "key" : "click");
    delete game;
    game = new Game();
    gGame = game;
    Enter(9004);
    Frames(30);
    if (key)
      Backend().QueueKey(Now() + 1, plat::VK_SPACE, ' ');
    else
      Backend().QueueClick(Now() + 1, 300, 200);
    EXPECT_LE(RunUntilQuit(1000), 6);
    EXPECT_EQ(game->GetQuit(), 1);
  }
}

TEST_F(EndRoomTest, EveryEventIsClaimed) {
  Enter(9004);
  for (int32_t type : {kivEvent::kMouseMove, kivEvent::kMouseUp, kivEvent::kKeyDown}) {
    kivEvent e;
    e.type = type;
    e.plane = game->GetRoom()->GetPlane(0);
    EXPECT_EQ(game->GetRoom()->HandleEvent(e), 1);
    EXPECT_EQ(e.claimed, 1);
  }
  // None of them ended the wait.
  EXPECT_GE(RunUntilQuit(1000), 290);
}

// --- Intro room --------------------------------------------------------------------

// A video device that plays a film of `length` positions, advancing by
// `step` each time it is asked.
struct FilmRecord {
  std::string opened;
  int32_t length = 1000;
  int32_t step = 100;
  int32_t position = 0;
  int32_t mode = 526;
  int32_t placedX = -1, placedY = -1;
  bool shown = false, playing = false, closed = false;
  bool openFails = false;
};
FilmRecord* gFilm = nullptr;

class FakeFilm : public FilmPlayer {
 public:
  bool Open(const std::string& path) override {
    gFilm->opened = path;
    return !gFilm->openFails;
  }
  void GetSourceSize(int32_t& width, int32_t& height) override {
    width = 320;
    height = 240;
  }
  void Place(int32_t x, int32_t y, int32_t, int32_t) override {
    gFilm->placedX = x;
    gFilm->placedY = y;
  }
  void Show() override { gFilm->shown = true; }
  void Play() override { gFilm->playing = true; }
  int32_t GetLength() override { return gFilm->length; }
  int32_t GetPosition() override { return gFilm->position += gFilm->step; }
  int32_t GetMode() override { return gFilm->mode; }
  void Close() override { gFilm->closed = true; }
};

std::unique_ptr<FilmPlayer> MakeFakeFilm() { return std::make_unique<FakeFilm>(); }

class IntroTest : public ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    film = FilmRecord();
    gFilm = &film;
  }
  void TearDown() override {
    ShellWorld::TearDown();
    gFilm = nullptr;
  }
  void WithFilm() {
    SetFilmPlayerFactory(&MakeFakeFilm);
    folders.WriteUserFile("VARDEK.AVI", "film");
  }
  // Passes until the intro has gone on to another room (at most `limit`).
  int32_t RunIntro(int32_t limit) {
    int32_t passes = 0;
    while (game->GetRoomNumber() == 9002 && passes < limit) {
      Frame();
      ++passes;
    }
    return passes;
  }
  FilmRecord film;
};

TEST_F(IntroTest, WithoutAVideoDeviceTheStartRoomFollowsAtOnce) {
  folders.WriteUserFile("VARDEK.AVI", "film");
  Enter(9002);
  EXPECT_EQ(app->sounder, nullptr);  // no sound during the intro
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_NE(app->sounder, nullptr);  // the sound player is back
}

TEST_F(IntroTest, WithoutAFilmFileTheStartRoomFollowsAtOnce) {
  SetFilmPlayerFactory(&MakeFakeFilm);
  Enter(9002);
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_EQ(film.opened, "");
}

TEST_F(IntroTest, TheFilmPlaysCentredToItsEnd) {
  WithFilm();
  Enter(9002);
  EXPECT_EQ(film.opened, "VARDEK.AVI");
  EXPECT_TRUE(film.shown);
  EXPECT_TRUE(film.playing);
  plat::Rect client = Backend().ClientRect();
  EXPECT_EQ(film.placedX, (client.Width() - 320) / 2);
  EXPECT_EQ(film.placedY, (client.Height() - 240) / 2);
  // Ten looks at the position, six ticks apart.
  int32_t passes = RunIntro(200);
  EXPECT_GE(passes, 9 * 6);
  EXPECT_LE(passes, 10 * 6 + 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_TRUE(film.closed);
}

TEST_F(IntroTest, AKeySkipsTheFilm) {
  WithFilm();
  film.step = 1;
  Enter(9002);
  Frames(20);
  Backend().QueueKey(Now() + 1, plat::VK_ESCAPE, 27);
  EXPECT_LE(RunIntro(200), 8);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_NE(app->sounder, nullptr);
}

TEST_F(IntroTest, AStoppedDeviceEndsTheFilmAndTracesItsMode) {
  WithFilm();
  film.step = 1;
  film.mode = 525;
  StartDebugCapture();
  Enter(9002);
  EXPECT_LE(RunIntro(20), 3);
  std::vector<std::string> lines = StopDebugCapture();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "525\n"), lines.end());
  EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(IntroTest, AFilmThatDoesNotOpenIsSkipped) {
  WithFilm();
  film.openFails = true;
  Enter(9002);
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(IntroTest, TheFilmIsLookedForBesideTheProgramThenOnTheDisc) {
  Startup().discDrive = 'D';
  EXPECT_EQ(RoomIntro::FindFilm(), "");
  folders.WriteDataFile("disc/VARDEK.AVI", "film");
  EXPECT_EQ(RoomIntro::FindFilm(), "D:\\VARDEK.AVI");
  Startup().discDrive = 0;
  EXPECT_EQ(RoomIntro::FindFilm(), "");
  folders.WriteUserFile("vardek.avi", "film");
  EXPECT_EQ(RoomIntro::FindFilm(), "VARDEK.AVI");
}

class IntroAsStartRoomTest : public IntroTest {
 protected:
  std::string ExtraSettings() const override { return "Room=9002\r\n"; }
};

TEST_F(IntroAsStartRoomTest, TheIntroNamedAsStartRoomIsShownOnce) {
  Frame();
  EXPECT_EQ(game->GetRoomNumber(), 9002);
  RunIntro(5);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  Frames(10);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
}

class IntroToGameTest : public IntroTest {
 protected:
  std::string ExtraSettings() const override { return "Room=7\r\n"; }
};

TEST_F(IntroToGameTest, TheIntroGoesOnToTheStartRoom) {
  Enter(9002);
  RunIntro(5);
  EXPECT_EQ(game->GetRoomNumber(), 7);
}

}  // namespace
