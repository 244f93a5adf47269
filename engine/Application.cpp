#include "engine/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/IniFile.h"
#include "engine/List.h"
#include "engine/MessageBox.h"
#include "engine/Pixels.h"
#include "engine/Random.h"
#include "engine/ResourceManager.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Timer.h"
#include "engine/Window.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Instance.h"

VApplication* gApplication = nullptr;

namespace {

constexpr uint32_t kAxisLow = 16384;
constexpr uint32_t kAxisHigh = 49152;
constexpr int32_t kMaxAcceleration = 80;

void PurgeThroughApplication(int32_t budget) {
  if (gApplication) gApplication->PurgeResources(budget);
}

void ReadPatchVersion(StartupValues& v) {
  IniFile version(v.programFolder + "tarvel.inf", "Ident");
  char text[32];
  version.GetString("PatchVersion", "0.0.0.0", text, sizeof text);
  v.patchVersion = text;
}

}  // namespace

VApplication::VApplication() {
  StartupValues& v = Startup();
  random = new Random();
  if (random) random->Seed(ClockSeed());
  managers = new List();
  settings = new IniFile(v.programFolder + "VARDEK.INI", "Settings");
  if (v.discDrive != 0) settings->WriteInt("CDDrive", static_cast<uint8_t>(v.discDrive));
  ReadPatchVersion(v);
  v.outputResources = settings->GetInt("OutputResources", 0);
  v.listResources = settings->GetInt("ListResources", 0);
  v.changeDisplay = settings->GetInt("ChangeDisplay", 0);
  v.useDirectDraw = settings->GetInt("UseDirectDraw", 0);
  SetAllocatorPurgeHook(&PurgeThroughApplication);
}

VApplication::~VApplication() {
  SetAllocatorPurgeHook(nullptr);
  delete settings;
  settings = nullptr;
  delete random;
  random = nullptr;
  delete managers;
  managers = nullptr;
}

int32_t VApplication::Run() {
  timer = new Timer();
  // The resource manager opens the built-in archives and registers itself
  // in `managers`.
  resourceManager = new ResourceManager();
  window = new Window();
  if (window) window->Create();
  sounder = new Sounder();
  gGame = Hooks().CreateGame();
  if (gGame) gGame->Run();

  // The sounder goes first, then the game, the resource manager, the window
  // and the timer. The pointer is cleared before the sounder is deleted:
  // whatever plays or stops a sound from here on (the rooms torn down with
  // the game) finds no sound player and does nothing.
  Sounder* player = sounder;
  sounder = nullptr;
  delete player;
  delete gGame;
  gGame = nullptr;
  delete resourceManager;
  resourceManager = nullptr;
  delete window;
  window = nullptr;
  delete timer;
  timer = nullptr;
  return exitCode;
}

void VApplication::HandleEvents() {
  if (sounder) sounder->Service();
}

void VApplication::NoteDue(kivDue& due) const {
  if (sounder) sounder->NoteDue(due);
}

void VApplication::PurgeResources(int32_t budget) {
  int64_t limit = budget == -1 ? Startup().memoryBudget : budget;
  if (!managers) return;
  // Each live resource manager cuts its cache in turn while the total
  // exceeds the budget.
  for (Object* o = managers->First(); o && Memory().bytesInUse > limit; o = managers->Next()) {
    static_cast<ResourceManager*>(o)->Purge(limit);
  }
}

Application::Application() {
  BuildBlendTable();
  if (Startup().changeDisplay) ChangeDisplayMode();
  joystickCount = plat::Get().JoystickCount();
  if (joystickCount > 0) {
    joysticks = new JoystickState[joystickCount];
    for (int32_t i = 0; i < joystickCount; ++i) {
      plat::Get().ReadJoystick(i, joysticks[i].current);
      plat::Get().ReadJoystick(i, joysticks[i].previous);
    }
  }
  Startup().useJoystick = settings->GetInt("UseJoystick", 0);
}

Application::~Application() {
  delete[] joysticks;
  joysticks = nullptr;
}

void Application::ChangeDisplayMode() {
  // This platform lists no display modes to switch to, so the display stays
  // as it is (and no result line is written); the depth is read again.
  Startup().desktopBitsPerPixel = plat::Get().GetScreen().bitsPerPixel;
}

void Application::HandleEvents() {
  VApplication::HandleEvents();
  plat::Message msg;
  if (plat::Get().PeekMessage(msg) && window) window->WindowProc(msg);
  if (Startup().useJoystick && joystickCount > 0) EmulateMouseWithJoystick();
}

void Application::NoteDue(kivDue& due) const {
  VApplication::NoteDue(due);
  if (Startup().useJoystick && joystickCount > 0) due.NextPass();
}

void Application::EmulateMouseWithJoystick() {
  plat::Backend& backend = plat::Get();
  JoystickState& joy = joysticks[0];
  if (!backend.ReadJoystick(0, joy.current)) return;
  int32_t x = 0, y = 0;
  backend.GetCursorPos(x, y);
  auto click = [&](uint32_t bit, plat::MsgKind down, plat::MsgKind up) {
    bool now = (joy.current.buttons & bit) != 0;
    bool before = (joy.previous.buttons & bit) != 0;
    if (now == before || !window) return;
    plat::Message msg;
    msg.kind = now ? down : up;
    msg.x = x;
    msg.y = y;
    window->WindowProc(msg);
  };
  click(1, plat::MsgKind::LButtonDown, plat::MsgKind::LButtonUp);
  click(2, plat::MsgKind::RButtonDown, plat::MsgKind::RButtonUp);

  const plat::JoystickPos& p = joy.current;
  bool centred = p.x > kAxisLow && p.x < kAxisHigh && p.y > kAxisLow && p.y < kAxisHigh;
  joyAcceleration =
      centred ? 1 : (joyAcceleration < kMaxAcceleration ? joyAcceleration + 1 : kMaxAcceleration);
  int32_t step = joyAcceleration / 8;
  auto move = [&](int32_t dx, int32_t dy) {
    backend.SetCursorPos(x + dx, y + dy);
    backend.GetCursorPos(x, y);
  };
  if (p.x > kAxisHigh) move(step, 0);
  if (p.x < kAxisLow) move(-step, 0);
  if (p.y > kAxisHigh) move(0, step);
  if (p.y < kAxisLow) move(0, -step);
  joy.previous = joy.current;
}

uint32_t Application::PaceWait(uint32_t start, uint32_t now) {
  int32_t wait = static_cast<int32_t>(start - now + 10);
  if (wait < 2) wait = 0;
  return static_cast<uint32_t>(wait);
}

void Application::PaceFrame() { PaceFrom(FramePassStart()); }

void Application::PaceFrom(uint32_t start) {
  if (!plat::HasBackend()) return;
  plat::Backend& backend = plat::Get();
  // A pass lasts at least ten milliseconds, and nothing happens before the
  // next tick anyway: one sleep covers both, so an idle game wakes once a
  // tick instead of twice.
  uint32_t now = backend.Milliseconds();
  uint32_t wait =
      std::max(PaceWait(start, now), MillisecondsUntilTickAfter(TicksFromMilliseconds(start), now));
  if (wait > 0) backend.Sleep(wait);
}

void Application::IdleUntil(const kivDue& due) {
  if (!plat::HasBackend()) return;
  plat::Backend& backend = plat::Get();
  if (!backend.WatchSockets(due.Sockets(), due.SocketCount())) {
    // Data could come on a socket the platform cannot watch: the pass
    // ends as a busy one does.
    PaceFrom(due.PassStart());
    return;
  }
  const bool waited = WaitForDue(due);
  backend.WatchSockets(nullptr, 0);
  if (!waited) PaceFrom(due.PassStart());
}

bool Application::WaitForDue(const kivDue& due) {
  plat::Backend& backend = plat::Get();
  uint32_t now = backend.Milliseconds();
  // The wait ends at the start of a tick: the due one, or the last one
  // within kMaxIdleMs.
  int64_t latest = TicksFromMilliseconds(now + kMaxIdleMs);
  uint64_t until = MillisecondsUntilTick(std::min(due.Tick(), latest), now);
  const uint32_t wake = now + static_cast<uint32_t>(std::min<uint64_t>(until, kMaxIdleMs));
  bool message = false;
  while (!message && static_cast<int32_t>(wake - now) > 0) {
    message = backend.WaitMessage(wake - now);
    uint32_t before = now;
    now = backend.Milliseconds();
    // The platform cannot wait now (a test holds its clock).
    if (!message && now == before) return false;
  }
  if (!message) return true;
  // The message would have waited for the first tick that starts at or
  // after its arrival; so does the next pass.
  bool tickStart = TicksFromMilliseconds(now - 1) != TicksFromMilliseconds(now);
  uint32_t rest = tickStart ? 0 : MillisecondsUntilTickAfter(TicksFromMilliseconds(now), now);
  rest = std::max(rest, PaceWait(due.PassStart(), now));
  if (rest > 0) backend.Sleep(rest);
  return true;
}

void Application::BeginBusy() {
  busy = 1;
  if (window) window->SetGameCursor(window->GetGameCursor());
}

void Application::EndBusy() {
  busy = 0;
  if (window) window->SetGameCursor(window->GetGameCursor());
}

namespace {

// Takes the instance lock; false (after saying why) when the game must not
// run: another copy runs on this folder, or nothing can tell whether one
// does (two copies would overwrite each other's profiles and saved games).
bool LockUserFolder() {
  plat::InstanceLock lock = plat::TakeInstanceLock();
  if (lock == plat::InstanceLock::kHeld) {
    // Nothing else of the game writes here now: what a killed write left
    // behind can go.
    int32_t stale = plat::RemoveStaleTemporaryFiles();
    if (stale > 0) DebugPrint("Removed %d unfinished temporary files\n", stale);
    return true;
  }
  std::string text;
  if (lock == plat::InstanceLock::kRunning) {
    text = std::string(kProductTitle) + " is already running.";
  } else {
    text = std::string(kProductTitle) + " cannot lock its folder\n" + plat::UserFolder() +
           "\nso it cannot tell whether another copy of the game is using it.  Two copies would "
           "overwrite each other's players and saved games, so the game does not start.";
  }
  ShowSystemMessageBox(text.c_str(), kProductTitle,
                       plat::MB_OK | plat::MB_ICONERROR | plat::MB_TASKMODAL);
  return false;
}

}  // namespace

int WinMain(const char* commandLine) {
  if (!LockUserFolder()) return 0;
  const char* line = commandLine ? commandLine : "";
  Startup().commandLine = line;
  // Hosting or joining from the command line goes to network play too.
  if (std::strstr(line, "-startNetGame") || std::strstr(line, "-netHost") ||
      std::strstr(line, "-netJoin"))
    Startup().netReturnRoom = 9000;
  if (std::strstr(line, "-relogin")) Startup().relogin = 1;
  if (!RunStartupChecks()) {
    plat::ReleaseInstanceLock();
    return 0;
  }
  auto* app = new Application();
  int result = 0;
  if (app) {
    gApplication = app;
    result = app->Run();
    delete app;
    gApplication = nullptr;
  }
  plat::ReleaseInstanceLock();
  return result;
}

int32_t GetRandom(int32_t n) {
  if (n == 0 || !gApplication || !gApplication->random) return 0;
  return static_cast<int32_t>(gApplication->random->Next(static_cast<uint32_t>(n)));
}

int32_t GetRandomInRange(int32_t low, int32_t high) {
  if (low == high + 1) return low;
  return low + GetRandom(high - low + 1);
}
