// The rooms that frame a run: the intro film room and the end room.
#include <gtest/gtest.h>

#include <algorithm>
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

// Each stored number picks the picture and the number saved for the next run. A stored 2 shows
// 8145 and leaves 3; 3 shows 8146 and wraps to 0. Values out of range and text that is no number
// behave like 0, and so does a missing key.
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
    // The whole file is written anew, so the number saved by the case before is gone. With no
    // stored value the key is left out, and an empty line stands in its place.
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" +
                                            std::string(c.stored ? "LastSplash=" : "") +
                                            (c.stored ? c.stored : "") + "\r\n");
    Enter(9004);
    ASSERT_NE(game->GetRoom(), nullptr);
    EXPECT_EQ(game->GetRoom()->GetPicture(), c.picture);
    EXPECT_EQ(game->GetRoom()->GetPlane(0)->GetPicture(), c.picture);
    // The fallback of -1 matches none of the expected numbers, so a key that was never written
    // fails here.
    EXPECT_EQ(Setting("LastSplash", -1), c.next);
    // Going to another room makes the next Enter(9004) a real change of room.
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
  // The end room quits without putting a question to the player.
  EXPECT_TRUE(Backend().MessageBoxes().empty());
}

TEST_F(EndRoomTest, AKeyOrAClickEndsTheWait) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "key" : "click");
    // The first pass ends with the quit flag set, so each pass needs a new Game. Both the
    // fixture's pointer and gGame are set to it, or one would still refer to the deleted object.
    delete game;
    game = new Game();
    gGame = game;
    Enter(9004);
    // Thirty passes are half a second, far short of the 300 of the full wait. Quitting within six
    // more can therefore come from the input alone.
    Frames(30);
    if (key)
      Backend().QueueKey(Now() + 1, plat::VK_SPACE, ' ');
    else
      Backend().QueueClick(Now() + 1, 300, 200);
    EXPECT_LE(RunUntilQuit(1000), 6);
    EXPECT_EQ(game->GetQuit(), 1);
  }
}

// These events go straight to the room's HandleEvent and not through the backend's queue. At least
// 290 of the 300 passes must still be left afterwards.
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

// The intro on the headless backend's video device, which plays a film of
// the length the test sets on the virtual clock.
class IntroTest : public ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    Film().width = 320;
    Film().height = 240;
    Film().length = 1000;
  }
  plat::HeadlessFilmScript& Film() { return Backend().Film(); }
  const plat::HeadlessFilmRecord& Log() { return Backend().FilmLog(); }
  // The text in the file is no real film. The file has to exist to be found, while size, length
  // and mode come from the film script.
  void WithFilm() { folders.WriteUserFile("VARDEK.AVI", "film"); }
  // Passes until the intro has gone on to another room (at most `limit`).
  int32_t RunIntro(int32_t limit) {
    int32_t passes = 0;
    while (game->GetRoomNumber() == 9002 && passes < limit) {
      Frame();
      ++passes;
    }
    return passes;
  }
  // The client area is read at each call, so the result follows a resized window. In a 640 by 480
  // client, a film of 320 by 240 gets the rectangle 160, 120, 480, 360.
  plat::Rect Centred(int32_t width, int32_t height) {
    plat::Rect client = Backend().ClientRect();
    int32_t x = (client.Width() - width) / 2, y = (client.Height() - height) / 2;
    return {x, y, x + width, y + height};
  }
};

TEST_F(IntroTest, WithoutAVideoDeviceTheStartRoomFollowsAtOnce) {
  WithFilm();
  Film().available = false;
  Enter(9002);
  EXPECT_EQ(app->sounder, nullptr);  // no sound during the intro
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_NE(app->sounder, nullptr);  // the sound player is back
  EXPECT_EQ(Log().devices, 0);
}

// Here the video device is opened, unlike in the test above, but it is given no film.
TEST_F(IntroTest, WithoutAFilmFileTheStartRoomFollowsAtOnce) {
  Enter(9002);
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_EQ(Log().devices, 1);
  EXPECT_EQ(Log().opened, "");
  EXPECT_NE(app->sounder, nullptr);
}

TEST_F(IntroTest, TheFilmPlaysCentredToItsEnd) {
  WithFilm();
  Enter(9002);
  EXPECT_EQ(app->sounder, nullptr);
  EXPECT_EQ(Log().opened, "VARDEK.AVI");
  EXPECT_TRUE(Log().shown);
  EXPECT_TRUE(Log().played);
  EXPECT_TRUE(Log().notify);
  EXPECT_EQ(Log().placed, Centred(320, 240));
  // A second of film, looked at every six ticks (100 ms).
  uint64_t start = Now();
  int32_t passes = RunIntro(200);
  // The film's 1000 ms are 60 ticks, so the tenth look finds it finished. One look and a few
  // passes are allowed for where the first look falls.
  EXPECT_GE(passes, 9 * 6);
  EXPECT_LE(passes, 10 * 6 + 3);
  EXPECT_GE(Now() - start, 1000u);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_FALSE(Log().open);
  EXPECT_EQ(Log().closes, 1);
  EXPECT_NE(app->sounder, nullptr);
}

TEST_F(IntroTest, TheFilmIsCentredAgainEverySixTicks) {
  WithFilm();
  Film().length = 60000;
  Enter(9002);
  int32_t before = Log().places;
  // Thirty passes hold five looks; one more or less depends on when the last look before them was.
  Frames(6 * 5);
  EXPECT_GE(Log().places - before, 4);
  EXPECT_LE(Log().places - before, 6);
  // The window grows: the next look puts the film in the new middle.
  plat::Rect outer = Backend().WindowRect();
  Backend().MoveWindow(outer.left, outer.top, outer.Width() + 200, outer.Height() + 100);
  // Seven passes hold at least one look, wherever the six-tick count stands.
  Frames(7);
  EXPECT_EQ(Log().placed, Centred(320, 240));
  EXPECT_NE(Log().placed.left, (640 - 320) / 2);
  EXPECT_EQ(game->GetRoomNumber(), 9002);
}

TEST_F(IntroTest, AKeyOrAClickSkipsTheFilm) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "key" : "click");
    WithFilm();
    Film().length = 60000;
    Enter(9002);
    Frames(20);
    if (key)
      Backend().QueueKey(Now() + 1, plat::VK_ESCAPE, 27);
    else
      Backend().QueueClick(Now() + 1, 320, 240);
    EXPECT_LE(RunIntro(200), 8);
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    EXPECT_FALSE(Log().open);
    EXPECT_NE(app->sounder, nullptr);
  }
}

// The film script changes the device's mode after 300 ms, which is 18 ticks. The next look comes
// at most six ticks later, so an ending mode is noticed by about pass 24. The other modes must
// leave the film running for all 120 passes and trace nothing.
TEST_F(IntroTest, ADeviceThatStopsEndsTheFilmAndTracesItsMode) {
  struct Case {
    int32_t mode;
    bool ends;
  };
  const Case cases[] = {{524, true}, {525, true}, {529, true}, {528, false}, {526, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WithFilm();
    Film().length = 60000;
    Film().mode = c.mode;
    Film().modeAt = 300;
    StartDebugCapture();
    Enter(9002);
    int32_t passes = RunIntro(120);
    std::vector<std::string> lines = StopDebugCapture();
    std::string traced = std::to_string(c.mode) + "\n";
    bool tracedMode = std::find(lines.begin(), lines.end(), traced) != lines.end();
    EXPECT_EQ(tracedMode, c.ends);
    if (c.ends) {
      EXPECT_GE(passes, 18);  // it played until the device stopped
      EXPECT_LE(passes, 30);
      EXPECT_EQ(game->GetRoomNumber(), 9000);
    } else {
      EXPECT_EQ(game->GetRoomNumber(), 9002);
      // Leaves the intro that is still running, so that the next case enters it from another room.
      Enter(9000);
    }
  }
}

TEST_F(IntroTest, AFilmThatDoesNotOpenIsSkipped) {
  WithFilm();
  Film().opens = false;
  Enter(9002);
  EXPECT_LE(RunIntro(5), 3);
  EXPECT_EQ(game->GetRoomNumber(), 9000);
  EXPECT_FALSE(Log().played);
  EXPECT_NE(app->sounder, nullptr);
}

// The disc counts when there is both a drive letter and a file on it; either one alone finds
// nothing. The last step shows that letter case does not matter, as vardek.avi is found and
// reported as VARDEK.AVI.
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

// Going on to the start room would lead back into the intro here, so 9000 must be taken instead.
// The ten further passes would show a loop.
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
