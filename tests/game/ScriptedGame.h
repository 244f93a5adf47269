// What the scripted whole-program runs share: the headless backend of the
// run under way, pictures kept for a person to look at, a click on a
// control, a Game that steps through a script on the virtual clock, and the
// fixture that hands the script its backend.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivFeature.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "tests/game/GameRun.h"
#include "tests/support/TestEnvironment.h"

namespace gametest {

// The backend of the run under way, null between runs: the shell makes the
// script's Game, which finds its backend here.
inline plat::HeadlessBackend*& RunBackend() {
  static plat::HeadlessBackend* backend = nullptr;
  return backend;
}

// With VARDEK_SHOTS naming a folder, the picture as it stands now goes
// there as NAME.png.
inline void Shot(const std::string& name) {
  if (RunBackend() != nullptr) WriteShot(*RunBackend(), name);
}

// Queues a click at `at` on the middle of feature `f` of a plane whose
// corner is at (left, top).
inline void ClickOn(uint64_t at, const kivFeature* f, int32_t left = 0, int32_t top = 0,
                    bool right = false) {
  const plat::Rect r = f->GetRect();
  RunBackend()->QueueClick(at, left + (r.left + r.right) / 2, top + (r.top + r.bottom) / 2, right);
}

// A Game played by a script of steps: on each frame once the clock has
// reached `until`, Act takes the step at hand and Next names the following
// one and when it may start.
template <class Step>
class ScriptedGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    if (!worked || RunBackend() == nullptr) return worked;
    const uint64_t now = RunBackend()->Clock();
    if (now >= until) Act(now);
    return worked;
  }

 protected:
  virtual void Act(uint64_t now) = 0;
  void Next(Step s, uint64_t at) {
    step = s;
    until = at;
  }
  // Back in the main lobby at the script's end: notes it in `backInLobby`
  // and asks to quit. False while the player is elsewhere.
  bool QuitInLobby(bool& backInLobby) {
    if (GetRoomNumber() != kRoomMainLobby) return false;
    backInLobby = true;
    RequestQuit(1);
    return true;
  }

  Step step{};
  uint64_t until = 0;
};

// The fixture of a scripted run: its backend is the script's while the
// test runs.
class ScriptedRun : public GameRun {
 protected:
  ScriptedRun() { RunBackend() = &Backend(); }
  void TearDown() override {
    GameRun::TearDown();
    RunBackend() = nullptr;
  }
};

}  // namespace gametest
