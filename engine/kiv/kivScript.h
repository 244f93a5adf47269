// Scripts: the engine's unit of sequential behaviour. A script is a
// numbered state machine; its next state runs when its timer (in frame
// ticks, 60 per second) expires, or when something it waits for (a cycle,
// a motion, a sound, a child script) wakes it with SetTicks(0).
//
// Every timed sequence of the system is a subclass that overrides
// ChangeState: it calls the base first and then acts on the new state. A
// script belongs to a client (a prop, a room, the game object or a parent
// script), which runs one step of it per frame pass (DoFrame) and deletes it.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivObject.h"

class kivDue;
class kivScript;

// A link to a script that is cleared when the script is destroyed, so a
// waker (a cycle, a motion, a sound, another script) never calls a deleted
// script. Links do not own their script and cannot be copied.
class kivScriptLink {
 public:
  kivScriptLink() = default;
  explicit kivScriptLink(kivScript* target) { Set(target); }
  ~kivScriptLink() { Set(nullptr); }
  kivScriptLink(const kivScriptLink&) = delete;
  kivScriptLink& operator=(const kivScriptLink&) = delete;

  // Points the link at `target` (null clears it).
  void Set(kivScript* target);
  kivScript* Get() const { return script; }
  // Wakes the linked script (SetTicks(0)), when there is one.
  void Wake() const;
  // As Wake, and the script's next state runs in the pass under way when
  // its client has run already (kivScript::WakeInPass).
  void WakeInPass() const;

 private:
  friend class kivScript;
  kivScript* script = nullptr;
  kivScriptLink* previous = nullptr;
  kivScriptLink* next = nullptr;
};

class kivScript : public kivObject {
 public:
  // State -1, no timer, no child, no client. With a caller, this script
  // records itself as the caller's callee and wakes the caller when it is
  // destroyed.
  explicit kivScript(kivScript* caller = nullptr);
  // Deletes the child chain, wakes the caller, and clears every link that
  // still points at this script.
  ~kivScript() override;
  kivScript(const kivScript&) = delete;
  kivScript& operator=(const kivScript&) = delete;

  // The base stores the state; subclasses call it first, then act.
  virtual void ChangeState(int32_t newState);
  // The next state is due `ticks` frame ticks from the current frame tick;
  // SetTicks(0) is the wake-up call (the next state runs at the next step).
  virtual void SetTicks(int32_t ticks);
  // The wake-up call of a track that ended (kivRailCycle): the next state
  // runs at the next step, and a prop whose frame has already run in this
  // pass runs the step in it too (kivPlane::DoFrame), instead of a pass
  // later.
  void WakeInPass();
  // Nothing pending.
  virtual void ClearTicks();
  // The next expiry enters state n (it does not arm the timer).
  virtual void SetNextState(int32_t n);

  // Stores the client and arms the script, so state 0 runs at the next step.
  void Init(kivObject* scriptClient);
  void SetSeconds(int32_t seconds) { SetTicks(seconds * 60); }
  int32_t GetState() const { return state; }
  int32_t GetDeadline() const { return deadline; }
  // Deletes the current child and stores the new one (null: none); a new
  // child gets this script as its client and is armed.
  void SetChild(kivScript* newChild);
  kivScript* GetChild() const { return child.get(); }
  kivScript* GetCaller() const { return caller.Get(); }
  kivScript* GetCallee() const { return callee; }
  kivObject* GetClient() const { return client; }

  // One script step: the deepest child's timer runs (the script itself
  // when it has no child). A due timer is cleared; its next state runs
  // unless the game is quitting. Nothing of a script deleted inside its own
  // ChangeState is touched afterwards.
  void DoFrame();
  // Whether a WakeInPass of the deepest child waits for its step (its
  // timer untouched since).
  bool IsDueNow() const;
  // When DoFrame next runs a state: the deepest child's NoteDeadline.
  void NoteDue(kivDue& due) const;

 protected:
  // When this script's timer runs out: its deadline. A script whose next
  // state only polls something that says when it can change may answer
  // that instead.
  virtual void NoteDeadline(kivDue& due) const;

 private:
  friend class kivScriptLink;

  std::unique_ptr<kivScript> child;
  kivScript* callee = nullptr;  // the last script constructed with this one as caller
  kivObject* client = nullptr;
  kivScriptLink caller;
  int32_t state = -1;
  int32_t deadline = 0;            // frame tick at which the next state is due; 0 = none
  bool wokenInPass = false;        // the deadline is a WakeInPass
  kivScriptLink* links = nullptr;  // every link pointing at this script
};

// The game's frame tick (0 while there is no game).
int32_t kivFrameTick();
