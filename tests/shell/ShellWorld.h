// The world of the shell tests: the application with its window, resources
// and sound player on the headless backend, the shell's hooks, and the
// shell's Game, whose frame loop the tests run on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/IniFile.h"
#include "engine/ResourceManager.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/ShellHooks.h"
#include "shell/StandInRooms.h"
#include "tests/support/EngineApp.h"
#include "tests/support/FixedProgramSeed.h"
#include "tests/support/TestEnvironment.h"

namespace shelltest {

using enginetest::CopyBuiltArchive;
using enginetest::PlaceBuiltArchive;

// The card games counted as built in the scenery tests: every one but
// Bridge and Pinochle, whose lobby spots must lead nowhere.
inline constexpr int32_t kBuiltCardGames[] = {
    kRoomSolitaire, kRoomCribbage,   kRoomHearts, kRoomSpades,      kRoomOldMaid, kRoomGinRummy,
    kRoomEuchre,    kRoomCrazyEights, kRoomWar,   kRoomPoker,       kRoomMemoryMatch, kRoomGoFish};

// Makes the shell's own stand-in of a room, installed as that room's maker
// so the room counts as built.
inline kivRoom* MakeBuiltStandIn(int32_t number, int32_t) {
  const RoomInfo* info = FindRoomInfo(number);
  return info ? new StandInRoom(*info) : nullptr;
}
inline void MarkCardGamesBuilt(bool built) {
  for (int32_t room : kBuiltCardGames) SetRoomMaker(room, built ? &MakeBuiltStandIn : nullptr);
}

// Undoes everything a test may have installed in the shell's globals.
inline void ResetShellGlobals() {
  Game::SetProfileWriter(nullptr);
  Game::SetTooManyLoginsOpener(nullptr);
  Game::SetGettingStartedOpener(nullptr);
  SetSolitaireLink(SolitaireLink());
  gZARN = nullptr;
  SetHooks(nullptr);
}

// The start of a saved game (game id, the ten seat records and some bytes
// after them) whose first seat is the person `name`: enough for the file
// to count as that player's.
inline std::string SavedGameSeating(const std::string& name) {
  std::string bytes(400, '\0');
  bytes[0] = 2;  // Hearts
  bytes[1] = 1;  // seat 0: a person
  bytes[3] = 3;  // the picture
  bytes.replace(5, name.size(), name);
  return bytes;
}

// The program's random numbers are seeded from the test's name, not the
// clock (see FixedProgramSeed); a test's own SetFixedClockSeed wins.
class ShellWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" + ExtraSettings());
    app = enginetest::StartEngineApp({.show = true, .sounder = true});
    ASSERT_NE(app, nullptr);
    SetHooks(&hooks);
    game = new Game();
    gGame = game;
  }
  void TearDown() override {
    enginetest::StopEngineApp(app, game);
    ResetShellGlobals();
  }
  // Settings lines ("Key=value\r\n") added to the test's VARDEK.INI.
  virtual std::string ExtraSettings() const { return ""; }

  plat::HeadlessBackend& Backend() const { return headless.Backend(); }
  uint64_t Now() const { return Backend().Clock(); }

  // One working frame pass (the clock moves on to the next tick first);
  // counted passes are ticks, so no idle wait may leave ticks out.
  void Frame() {
    Backend().SetWaitLimit(0);
    while (!game->DoFrame()) Backend().AdvanceClock(1);
  }
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count && !game->GetQuit(); ++i) Frame();
  }
  // Requests a room and runs the pass that builds it.
  void Enter(int32_t number) {
    game->RequestRoom(number);
    Frame();
  }
  // Frame passes until the game quits (at most `limit`); the passes run.
  int32_t RunUntilQuit(int32_t limit) {
    int32_t passes = 0;
    while (!game->GetQuit() && passes < limit) {
      Frame();
      ++passes;
    }
    return passes;
  }
  // Frame passes until `done` holds, at most `limit`; whether it came.
  bool RunUntil(const std::function<bool()>& done, int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Sends a menu command; `boxes` message boxes it opens are answered with
  // Return (Yes or OK), one after the other.
  void Command(int32_t number, int32_t boxes = 0) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(number);
    uint64_t t = Now() + 20;
    Backend().QueueAt(t, m);
    for (int32_t i = 0; i < boxes; ++i) Backend().QueueKey(t += 300, plat::VK_RETURN, 13);
    while (Now() <= t + 40) Frame();
  }
  // The picture as it stands, kept when VARDEK_SHOTS names a folder.
  void Shot(const std::string& name) const { WriteShot(Backend(), name); }
  // As Shot, two frames on, so the picture shows what the last step drew
  // (the frames run only when pictures are kept).
  void DrawnShot(const std::string& name) {
    if (std::getenv("VARDEK_SHOTS") == nullptr) return;
    Frames(2);
    Shot(name);
  }
  int32_t Setting(const char* key, int32_t def) { return app->settings->GetInt(key, def); }

  enginetest::FixedProgramSeed programSeed;
  TestFolders folders;
  HeadlessScope headless;
  ShellHooks hooks;
  Application* app = nullptr;
  Game* game = nullptr;
};

}  // namespace shelltest
