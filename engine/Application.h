// The application object: owns the engine's services, creates them in a
// fixed order, runs the frame loop and tears everything down again.
#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "platform/Types.h"

class Sounder;
class Timer;
class Window;
class ResourceManager;
class List;
class IniFile;
class Random;
class kivDue;
class kivGame;

class VApplication : public Object {
 public:
  VApplication();
  ~VApplication() override;

  // Creates the services and the game, runs the frame loop until the quit
  // flag is set, deletes them again; returns the exit code.
  virtual int32_t Run();
  // Once per frame pass and from every modal loop: sound service (and, in
  // Application, one window message and the joystick mouse).
  virtual void HandleEvents();
  // When HandleEvents next has work of its own (the sound player's).
  virtual void NoteDue(kivDue& due) const;
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;

  // Cuts every resource manager's cache while the bytes in use exceed the
  // budget; -1 means the memory budget.
  void PurgeResources(int32_t budget);

  Sounder* sounder = nullptr;
  Timer* timer = nullptr;
  Window* window = nullptr;
  ResourceManager* resourceManager = nullptr;
  List* managers = nullptr;
  IniFile* settings = nullptr;
  Random* random = nullptr;
  int32_t busy = 0;
  int32_t exitCode = 0;
};

class Application : public VApplication {
 public:
  Application();
  ~Application() override;

  void HandleEvents() override;
  // The sound player's, and every pass while the joystick moves the mouse.
  void NoteDue(kivDue& due) const override;
  void BeginBusy() override;
  void EndBusy() override;

  // The sleep that ends every working frame pass.
  static void PaceFrame();
  // The same for a pass that started at `start` (milliseconds).
  static void PaceFrom(uint32_t start);
  // Ends a pass that found nothing due at the next tick instead of
  // PaceFrame: waits in the platform for the next message or the start of
  // the due tick (at most kMaxIdleMs), and after a message until the start
  // of the tick in which a loop passing every tick would have taken it.
  // Data on the due's sockets counts as a message.
  static void IdleUntil(const kivDue& due);
  static constexpr uint32_t kMaxIdleMs = 1000;
  // The millisecond pacing: how long a pass that started at `start` and is
  // now at `now` must still sleep (0 when less than 2 ms would remain).
  static uint32_t PaceWait(uint32_t start, uint32_t now);
  static void ChangeDisplayMode();

  // Joystick mouse emulation of one pass (public for tests).
  void EmulateMouseWithJoystick();
  int32_t JoystickAcceleration() const { return joyAcceleration; }

 private:
  // IdleUntil's wait; false when the platform could not wait.
  static bool WaitForDue(const kivDue& due);

  struct JoystickState {
    plat::JoystickPos current, previous;
  };
  JoystickState* joysticks = nullptr;
  int32_t joystickCount = 0;
  int32_t joyAcceleration = 1;
};

// The application, set once its constructor has returned; null before.
extern VApplication* gApplication;

// Process entry: the game's own WinMain. Returns the exit code.
int WinMain(const char* commandLine);

// The program's random numbers from the application's generator.
int32_t GetRandom(int32_t n);
int32_t GetRandomInRange(int32_t low, int32_t high);
