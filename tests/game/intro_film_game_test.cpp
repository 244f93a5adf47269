// The intro film in the whole program: WinMain on the headless backend with
// the "Room" setting naming the intro and the built film on the disc. The
// film plays (with no sound player of the game's own meanwhile), the lobby
// follows when it ends, or at once after a click; the sound player is back
// in the lobby.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "tests/game/GameRun.h"

namespace {

struct RoomEntered {
  int32_t room;
  uint64_t at;
  bool sounder;  // the application had a sound player when it was built
};

struct IntroLog {
  plat::HeadlessBackend* backend = nullptr;
  std::vector<RoomEntered> rooms;
  bool soundDuringFilm = false;
};

class IntroRunGame : public Game {
 public:
  explicit IntroRunGame(IntroLog* log) : log(log) {}
  void StartRoom(int32_t number) override {
    Game::StartRoom(number);
    log->rooms.push_back({GetRoomNumber(), log->backend->Clock(), gApplication->sounder != nullptr});
  }
  bool DoFrame() override {
    bool ran = Game::DoFrame();
    if (ran && GetRoomNumber() == kRoomIntro && gApplication->sounder) log->soundDuringFilm = true;
    return ran;
  }
  IntroLog* log;
};

class IntroRunHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new IntroRunGame(&log); }
  IntroLog log;
};

class IntroFilmRun : public gametest::GameRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, -1, false,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nRoom=9002\r\n");
    ASSERT_NO_FATAL_FAILURE(enginetest::PlaceBuiltArchive(folders, "VARDEK.AVI"));
    hooks.log.backend = &Backend();
    Backend().Film().length = 3000;
  }
  // The intro came first without a sound player of the game's own; the
  // lobby followed `played` ms into the film (or at `at`, when not 0) with
  // the sound player back; the film was closed.
  void ExpectFilmThenLobby(uint64_t played, uint64_t at = 0) {
    const IntroLog& log = hooks.log;
    ASSERT_GE(log.rooms.size(), 2u);
    EXPECT_EQ(log.rooms[0].room, kRoomIntro);
    EXPECT_FALSE(log.rooms[0].sounder);
    EXPECT_FALSE(log.soundDuringFilm);
    EXPECT_NE(log.rooms[1].room, kRoomIntro);
    uint64_t from = at ? at : log.rooms[0].at + played;
    EXPECT_GE(log.rooms[1].at, from);
    EXPECT_LT(log.rooms[1].at, from + 300);
    EXPECT_TRUE(log.rooms[1].sounder);
    const plat::HeadlessFilmRecord& film = Backend().FilmLog();
    // The film on the disc's drive (found by the start-up search as "d").
    ASSERT_EQ(film.opened.size(), 13u);
    EXPECT_EQ(film.opened.substr(1), ":\\VARDEK.AVI");
    EXPECT_EQ(film.opened[0] | 0x20, 'd');
    EXPECT_TRUE(film.shown);
    EXPECT_TRUE(film.played);
    EXPECT_TRUE(film.notify);
    EXPECT_FALSE(film.open);
    EXPECT_EQ(film.closes, 1);
  }

  IntroRunHooks hooks;
};

TEST_F(IntroFilmRun, TheFilmPlaysToItsEndThenTheLobby) {
  gametest::QueueQuit(Backend(), 6000);
  EXPECT_EQ(WinMain(""), 0);
  ExpectFilmThenLobby(3000);
}

TEST_F(IntroFilmRun, AClickDuringTheFilmGoesOnToTheLobby) {
  Backend().QueueClick(1500, 320, 240);
  gametest::QueueQuit(Backend(), 6000);
  EXPECT_EQ(WinMain(""), 0);
  ExpectFilmThenLobby(0, 1500);
}

}  // namespace
