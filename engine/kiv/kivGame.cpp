/*
 * Drives the game one frame at a time and owns the current room, the script and two sound objects.
 * A working pass changes rooms if asked, then runs the script, the room or its modal plane, the
 * session, the input events and the window update, in that order. At its end it gathers every due
 * time into a kivDue and either idles until the earliest one or sleeps to the next tick.
 * RequestRoom only records a number; the change happens at the start of the next working pass,
 * never in the middle of one.
 */
#include "engine/kiv/kivGame.h"

#include <algorithm>
#include <cstdio>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/Timer.h"
#include "engine/Window.h"
#include "engine/kivSound.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "platform/Backend.h"

kivGame* gGame = nullptr;

namespace {

constexpr int32_t kEndRoom = 9004;

// The first two fields are timer ticks, while passStart is in backend milliseconds, so the two
// kinds must not be compared with each other.
struct PassClock {
  uint32_t previousTick = 0;
  uint32_t currentTick = 0;
  uint32_t passStart = 0;
};

PassClock& Clock() {
  static PassClock clock;
  return clock;
}

uint32_t LiveTicks() {
  if (gApplication && gApplication->timer) return gApplication->timer->GetTicks();
  return EngineTicks();
}

VWindow* MainWindow() { return gApplication ? gApplication->window : nullptr; }

bool IsKeyEvent(const kivEvent& e) {
  return e.type == kivEvent::kKeyChar || e.type == kivEvent::kKeyDown ||
         e.type == kivEvent::kKeyUp;
}

}  // namespace

uint32_t FramePassStart() { return Clock().passStart; }

kivGame::kivGame() {
  BeginWait();
  frameTick = static_cast<int32_t>(LiveTicks());
  // Seeding the clock with the construction tick makes a first DoFrame within that same tick
  // return false instead of counting as a frame.
  Clock().currentTick = static_cast<uint32_t>(frameTick);
  if (gApplication && gApplication->settings)
    pendingRoom = gApplication->settings->GetInt("Room", 9000);
  else
    pendingRoom = 9000;
  sound = new kivSound();
  prioritySound = new kivSound();
  if (prioritySound) prioritySound->SetPriority(1);
}

kivGame::~kivGame() {
  // The qualified call makes plain that no override runs from a destructor. The room goes first,
  // while the script, the sounds and gGame are still in place for whatever its teardown uses.
  kivGame::StartRoom(-1);
  delete script;
  script = nullptr;
  delete sound;
  sound = nullptr;
  delete prioritySound;
  prioritySound = nullptr;
  if (gGame == this) gGame = nullptr;
}

void kivGame::Run() {
  while (!quit) {
    // A pass that did its work has already waited inside DoFrame, so only a pass that found the
    // tick unchanged sleeps here.
    if (DoFrame()) continue;
    if (!plat::HasBackend()) continue;
    plat::Backend& backend = plat::Get();
    backend.Sleep(MillisecondsToNextTick(Clock().currentTick, backend.Milliseconds()));
  }
}

bool kivGame::DoFrame() {
  PassClock& clock = Clock();
  clock.previousTick = clock.currentTick;
  clock.passStart = plat::HasBackend() ? plat::Get().Milliseconds() : 0;
  uint32_t t = LiveTicks();
  clock.currentTick = t;
  if (t == clock.previousTick) return false;

  // The ticks an idle wait left out count as frames: they would have been.
  passFrames = 1;
  // If the last pass idled at tick 100 and this one wakes at tick 130, passFrames becomes 30. The
  // lower bound of 1 also covers a clock that went backwards.
  if (lastPassIdled)
    passFrames = static_cast<int32_t>(std::clamp<int64_t>(int64_t{t} - clock.previousTick, 1, 60000));
  frameTick = static_cast<int32_t>(t);
  if (pendingRoom != -1) {
    previousRoom = roomNumber;
    roomNumber = pendingRoom;
    // Cleared before StartRoom runs, so a room requested during the change stays pending for the
    // next pass instead of being wiped.
    pendingRoom = -1;
    StartRoom(roomNumber);
  }
  if (script) script->DoFrame();
  if (room) {
    if (kivPlane* modal = room->GetModalPlane())
      modal->DoFrame();
    else
      room->DoFrame();
  }
  Hooks().SessionDoFrame();
  if (gApplication) gApplication->HandleEvents();
  if (VWindow* w = MainWindow()) w->Update();
  // Gathered after the events are handled, so a room change or quit they asked for already counts
  // as work for the next pass and prevents a long idle.
  kivDue due(frameTick, clock.passStart);
  NoteDue(due);
  lastPassIdled = due.Idle();
  if (lastPassIdled)
    Application::IdleUntil(due);
  else
    Application::PaceFrame();
  return true;
}

void kivGame::NoteDue(kivDue& due) const {
  if (quit || pendingRoom != -1) due.NextPass();
  Hooks().SessionNoteDue(due);
  if (script) script->NoteDue(due);
  if (room) {
    if (const kivPlane* modal = room->GetModalPlane())
      modal->NoteDue(due);
    else
      room->NoteDue(due);
  }
  if (gApplication) gApplication->NoteDue(due);
}

void kivGame::RequestRoom(int32_t number) { pendingRoom = number; }

void kivGame::StartRoom(int32_t /*number*/) {
  // This base version only tears the old room down and ignores the number; it builds no new room.
  if (room) {
    // No sound outlives its room (none is stopped when the sound player is
    // already gone, at exit).
    if (gApplication && gApplication->sounder) gApplication->sounder->StopChannel(-1, 1);
    // The room is no longer current while it is torn down, so nothing it
    // deletes can reach it through the game.
    kivRoom* old = room;
    room = nullptr;
    delete old;
    DeletePendingFeatures();
  }
  if (gApplication) gApplication->PurgeResources(0);
  if (VWindow* w = MainWindow()) w->ClearDirtyRects();
}

int32_t kivGame::HandleEvent(kivEvent& event) {
  // While a chat log is set, key events go to it alone: the room does not get them even if the log
  // leaves them unclaimed.
  if (chatLog && IsKeyEvent(event)) {
    chatLog->HandleEvent(event);
  } else if (room) {
    room->HandleEvent(event);
  }
  return event.claimed;
}

int32_t kivGame::RequestQuit(int32_t force) {
  if (Hooks().SessionStartingUp()) return 0;
  if (quit || force) {
    quit = 1;
  } else {
    char text[256];
    std::snprintf(text, sizeof text, "Are you sure you want to quit\n%s?", kProductTitle);
    int32_t answer = ShowMessageBox(text, "Quitting",
                                    plat::MB_TASKMODAL | plat::MB_ICONQUESTION | plat::MB_YESNO);
    if (answer == plat::IDYES) {
      // A confirmed quit first leads to room 9004, and only a second confirmation inside that room
      // sets the quit flag. From room 9000, Yes sets pendingRoom to 9004 and the function returns
      // 1 although quit is still 0.
      if (roomNumber == kEndRoom)
        quit = 1;
      else
        RequestRoom(kEndRoom);
    }
  }
  return (quit || pendingRoom == kEndRoom) ? 1 : 0;
}

void kivGame::SetWindowTitle(const char* text) {
  char title[256];
  if (text)
    std::snprintf(title, sizeof title, "%s - %s", kProductDisplayTitle, text);
  else
    std::snprintf(title, sizeof title, "%s", kProductDisplayTitle);
  if (gApplication && gApplication->window) gApplication->window->SetTitle(title);
}

void kivGame::BeginWait() {
  ready = 0;
  if (gApplication) gApplication->BeginBusy();
}

void kivGame::EndWait() {
  ready = 1;
  if (gApplication) gApplication->EndBusy();
}

uint32_t kivGame::GetTimerTicks() const { return LiveTicks(); }

void kivGame::SetScript(kivScript* s) {
  // The game owns its script: the previous one is deleted before the new one is initialised, and
  // null leaves the game without a script.
  delete script;
  script = s;
  if (script) script->Init(this);
}
