// The whole program as the tests in this folder start it: every part
// installed, a fresh user folder holding the built archive and the test's
// VARDEK.INI, the shell's hooks making the test's own Game, and WinMain run
// on the headless backend's virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/parts/InstallGame.h"
#include "engine/EngineHooks.h"
#include "engine/Startup.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/ShellHooks.h"
#include "solitaire/RoomSol.h"
#include "tests/shell/ScenarioRun.h"
#include "tests/support/EngineApp.h"
#include "tests/support/FixedProgramSeed.h"
#include "tests/support/TestEnvironment.h"

namespace gametest {

// Starts in room 0 (the solitaire room with a game number set) with the
// player "Ann" signed in again, and quits without asking.
inline constexpr const char* kSolitaireRoomIni =
    "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nRoom=0\r\nLastLogin=Ann\r\n";

// Shell hooks whose game is a new `ScriptedGame`.
template <class ScriptedGame>
class GameHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new ScriptedGame(); }
};

// Queues the menu command `command` at `at`.
inline void QueueCommand(plat::HeadlessBackend& backend, uint64_t at, int32_t command) {
  plat::Message m;
  m.kind = plat::MsgKind::Command;
  m.param1 = static_cast<uint32_t>(command);
  backend.QueueAt(at, m);
}

// Queues a quit at `at`, the safety net of a scripted run that goes wrong.
inline void QueueQuit(plat::HeadlessBackend& backend, uint64_t at) {
  plat::Message stop;
  stop.kind = plat::MsgKind::Quit;
  stop.param1 = 1;
  backend.QueueAt(at, stop);
}

// Queues a left-button drag from (x, y) to (tx, ty) after `now`: the
// press, a move half way, a move to the end and the release, 40 ms apart.
inline void QueueDrag(plat::HeadlessBackend& backend, uint64_t now, int32_t x, int32_t y,
                      int32_t tx, int32_t ty) {
  plat::Message m;
  m.kind = plat::MsgKind::LButtonDown;
  m.x = x;
  m.y = y;
  m.mods = plat::kModLeftButton;
  backend.QueueAt(now + 20, m);
  m.kind = plat::MsgKind::MouseMove;
  m.x = (x + tx) / 2;
  m.y = (y + ty) / 2;
  backend.QueueAt(now + 60, m);
  m.x = tx;
  m.y = ty;
  backend.QueueAt(now + 100, m);
  m.kind = plat::MsgKind::LButtonUp;
  m.mods = 0;
  backend.QueueAt(now + 140, m);
}

// The program's random numbers are seeded from the test's name, not the
// clock (see FixedProgramSeed); a test's own SetFixedClockSeed wins.
class GameRun : public ::testing::Test {
 protected:
  // Call from SetUp, before WinMain: the user folder with the built
  // archive and `ini` as VARDEK.INI, every part installed, `hooks` making
  // the game, and solitaire game `solitaireGame` (-1: none) for the
  // solitaire room. Without `gettingStarted` the Getting Started dialog
  // never opens, so nothing covers the table. The player "Ann" has a
  // profile (user0.log) and the start signs the last player in again.
  void StartWholeGame(ShellHooks& hooks, int32_t solitaireGame, bool gettingStarted,
                      const std::string& ini = kSolitaireRoomIni) {
    Startup() = StartupValues();
    enginetest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", ini);
    InstallGame();
    SetHooks(&hooks);
    if (!gettingStarted) Game::SetGettingStartedOpener(nullptr);
    RoomSol::SetGameNumber(solitaireGame);
    UserProfile ann;
    InitProfileDefaults(ann, kRoomSolitaire);
    for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(ann, g, solitaireGame);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.SetFileName("user0.log");
    shelltest::WriteProfileFile(folders, ann);
    Startup().relogin = 1;
  }
  // As StartWholeGame, starting in the lobby: "Ann" with every game block
  // at its defaults and game speed 1; `adjust` changes her profile before
  // it is written. A quit is queued at `safetyMs` as the safety net of a
  // scripted run that goes wrong.
  void StartInLobby(ShellHooks& hooks, uint64_t safetyMs = 900000,
                    const std::function<void(UserProfile&)>& adjust = {}) {
    StartWholeGame(hooks, -1, false,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    InitProfileDefaults(ann, kRoomMainLobby);
    for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(ann, g, -1);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.gameSpeed = 1;
    ann.SetFileName("user0.log");
    if (adjust) adjust(ann);
    shelltest::WriteProfileFile(folders, ann);
    QueueQuit(Backend(), safetyMs);
  }
  // As StartWholeGame, starting in the lobby, for a card table's run:
  // "Ann" with game speed 1, sounds and speech on and `room`'s game block
  // at its defaults; `adjust` changes her profile before it is written.
  void StartForCardTable(ShellHooks& hooks, int32_t room,
                         const std::function<void(UserProfile&)>& adjust = {}) {
    StartWholeGame(hooks, -1, false,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    InitProfileDefaults(ann, kRoomMainLobby);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.locationRoom = kRoomMainLobby;
    ann.gameSpeed = 1;
    ann.soundEffects = 1;
    ann.characterSpeech = 1;
    ann.SetFileName("user0.log");
    InitProfileGameBlock(ann, room, -1);
    if (adjust) adjust(ann);
    shelltest::WriteProfileFile(folders, ann);
  }
  // Ann's profile as the game left it in her file.
  UserProfile StoredProfile() const {
    UserProfile stored;
    std::string bytes = folders.ReadUserFile("user0.log");
    stored.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return stored;
  }

  void TearDown() override {
    RoomSol::SetGameNumber(-1);
    SetRoomMaker(kRoomSolitaire, nullptr);
    SetSolitaireLink(SolitaireLink());
    Game::SetGettingStartedOpener(nullptr);
    SetHooks(nullptr);
  }

  plat::HeadlessBackend& Backend() const { return headless.Backend(); }

  enginetest::FixedProgramSeed programSeed;
  TestFolders folders;
  HeadlessScope headless;
};

}  // namespace gametest
