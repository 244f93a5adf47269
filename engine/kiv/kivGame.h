// The one game object: owns the current room, performs room changes, runs
// one frame pass per tick of the 60 Hz clock, and is the entry of every
// input event and of the quit request.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivDue;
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
  // had changed). A pass that leaves nothing due at the next tick ends
  // waiting for input or the earliest due time (kivDue.h) instead of
  // sleeping one tick.
  virtual bool DoFrame();
  // When the next pass has work: a pending room change, the quit flag, the
  // network session, the game script, the room (only its modal plane
  // while one is up) and the application's own services.
  void NoteDue(kivDue& due) const;
  // The frames this pass stands for: 1, plus the ticks that the idle wait
  // before it left out. What counts frames adds this, so it counts as it
  // would if every tick had passed.
  int32_t GetPassFrames() const { return passFrames; }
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

 private:
  int32_t passFrames = 1;
  bool lastPassIdled = false;
};

// The game, null until the application has created it.
extern kivGame* gGame;

// The millisecond time at which the current frame pass started.
uint32_t FramePassStart();
