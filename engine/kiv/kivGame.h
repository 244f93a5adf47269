// The one game object: owns the current room, performs room changes, runs
// one frame pass per tick of the 60 Hz clock, and is the entry of every
// input event and of the quit request.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivRoom;
class kivScript;
class kivSound;
class kivEvent;
class kivFeature;

class kivGame : public kivObject {
 public:
  kivGame();
  ~kivGame() override;

  // Frame passes until the quit flag is set. Between passes it waits for
  // the next tick instead of spinning.
  void Run();
  // One pass; returns true when the pass did the frame's work (the tick
  // had changed).
  virtual bool DoFrame();
  virtual void RequestRoom(int32_t number);
  virtual void StartRoom(int32_t number);

  int32_t HandleEvent(kivEvent& event);
  // The network chat window (a feature) that takes key events first.
  void SetChatLog(kivFeature* log) { chatLog = log; }
  kivFeature* GetChatLog() const { return chatLog; }
  int32_t RequestQuit(int32_t force);
  void SetWindowTitle(const char* text);
  void BeginWait();
  void EndWait();
  uint32_t GetTimerTicks() const;

  int32_t GetTick() const { return frameTick; }
  int32_t GetQuit() const { return quit; }
  int32_t GetRoomNumber() const { return roomNumber; }
  int32_t GetPreviousRoom() const { return previousRoom; }
  int32_t GetPendingRoom() const { return pendingRoom; }
  kivRoom* GetRoom() const { return room; }
  int32_t IsReady() const { return ready; }
  void SetScript(kivScript* s);
  kivScript* GetScript() const { return script; }
  kivSound* GetSound() const { return sound; }
  kivSound* GetPrioritySound() const { return prioritySound; }

  // Whether closing the window asks before quitting ("ConfirmQuit").
  int32_t confirmQuit = 1;

 protected:
  // Makes the room current; the game owns it from then on.
  void SetRoom(kivRoom* r) { room = r; }

  kivRoom* room = nullptr;
  kivSound* sound = nullptr;
  kivSound* prioritySound = nullptr;
  int32_t frameTick = 0;
  int32_t quit = 0;
  kivScript* script = nullptr;
  int32_t pendingRoom = -1;
  int32_t previousRoom = -1;
  int32_t roomNumber = -1;
  int32_t ready = 0;
  kivFeature* chatLog = nullptr;
};

// The game, null until the application has created it.
extern kivGame* gGame;

// The millisecond time at which the current frame pass started.
uint32_t FramePassStart();
