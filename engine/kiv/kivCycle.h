// Cycles: small timed objects that drive the shown cel of a prop. A cycle
// is handed to its prop (kivProp::SetCycle), which owns it and runs it every
// frame; every cycleTicks ticks it steps the cel by its direction and its
// kind decides what happens at the ends of the loop. A cycle that ends
// wakes the script that started it (its caller) and deletes itself through
// its prop's setter, so nothing of it may be used after its end.
//
// The family:
//   kivForward          +1, shows cel 0 after the last cel; never ends
//   kivReverseWithCue   -1, wakes the caller and shows the last cel after
//                       cel 0; never ends
//   kivCycleForwardTo   +1 to a target cel, then ends
//   kivCycleReverseTo   -1 to a target cel, then ends
//   kivBegLoop          -1 to cel 0, then ends
//   kivEndLoop          +1 to the last cel, then ends
//   kivOscillate        +1, turns round at either end; never ends
//   kivToggle           alternates two cels every frame; never ends
//
// A cycle that runs to a target ends on the first step that reaches or
// passes it: a target outside the loop counts as the nearest cel of the
// loop, and a prop already on its target ends at the first step instead of
// waiting for a cel it can never show.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"

class kivDue;
class kivProp;

class kivCycle : public kivObject {
 public:
  // No prop, direction 0, inactive; lastTick = the game's frame tick.
  explicit kivCycle(kivScript* caller = nullptr);
  ~kivCycle() override;
  kivCycle(const kivCycle&) = delete;
  kivCycle& operator=(const kivCycle&) = delete;

  // Attaches to the prop (called by kivProp::SetCycle) and starts.
  virtual void Init(kivProp* cycleProp);
  // The base end: wakes the caller (in the pass under way when
  // wakesInPass is set), stops, and has the prop delete this cycle. Kinds
  // that never end override it.
  virtual void ReachedEnd();
  // One frame; the base cycle does nothing.
  virtual void DoFrame();
  // When DoFrame next acts. A cycle that does not say asks for every pass
  // while it is active; the stepping kinds ask for their next step.
  virtual void NoteDue(kivDue& due) const;
  // Whether a frame run now, in the pass that attached this cycle, would
  // act at once (start what was queued, or end); the plane then runs it in
  // the same pass rather than a pass later. The base and the stepping
  // kinds wait for their next step.
  virtual bool IsDueNow() const { return false; }

  kivProp* GetProp() const { return prop; }
  kivScript* GetCaller() const { return caller.Get(); }
  int32_t GetDirection() const { return direction; }
  int32_t IsActive() const { return active; }
  int32_t GetLastCel() const { return lastCel; }

 protected:
  // The shared step: true with the next cel when this frame changes the
  // cel (a step is due and the direction moves it).
  bool Step(int32_t& next);
  // The tick of the next step that Step would take.
  void NoteStepDue(kivDue& due) const;

  kivProp* prop = nullptr;
  kivScriptLink caller;
  bool wakesInPass = false;
  int32_t direction = 0;
  int32_t lastTick = 0;
  int32_t lastCel = 0;
  int32_t active = 0;
};

class kivForward : public kivCycle {
 public:
  explicit kivForward(kivScript* caller = nullptr);
  void ReachedEnd() override;
  void DoFrame() override;
  void NoteDue(kivDue& due) const override { NoteStepDue(due); }
};

// The reversing cycles' common base; it adds nothing.
class kivReverse : public kivCycle {
 protected:
  explicit kivReverse(kivScript* caller);
};

class kivReverseWithCue : public kivReverse {
 public:
  explicit kivReverseWithCue(kivScript* caller = nullptr);
  // Wakes the caller and wraps to the last cel.
  void ReachedEnd() override;
  void DoFrame() override;
  void NoteDue(kivDue& due) const override { NoteStepDue(due); }
};

// Cycles that run to a target cel and end there.
class kivCycleTo : public kivCycle {
 public:
  void DoFrame() override;
  void NoteDue(kivDue& due) const override { NoteStepDue(due); }
  // May be set before or after Init.
  void SetTarget(int32_t cel) { targetCel = cel; }
  int32_t GetTarget() const { return targetCel; }

 protected:
  kivCycleTo(int32_t target, kivScript* caller, int32_t step);
  int32_t targetCel = 0;
};

class kivCycleForwardTo : public kivCycleTo {
 public:
  kivCycleForwardTo(int32_t target, kivScript* caller);
  explicit kivCycleForwardTo(kivScript* caller = nullptr);
};

class kivCycleReverseTo : public kivCycleTo {
 public:
  kivCycleReverseTo(int32_t target, kivScript* caller);
};

class kivBegLoop : public kivCycleTo {
 public:
  explicit kivBegLoop(kivScript* caller = nullptr);
  void Init(kivProp* cycleProp) override;
};

class kivEndLoop : public kivCycleTo {
 public:
  explicit kivEndLoop(kivScript* caller = nullptr);
  void Init(kivProp* cycleProp) override;
};

class kivOscillate : public kivCycle {
 public:
  kivOscillate();
  // Turns round; the cel does not change in that interval.
  void ReachedEnd() override;
  void DoFrame() override;
  void NoteDue(kivDue& due) const override { NoteStepDue(due); }
};

class kivToggle : public kivCycle {
 public:
  explicit kivToggle(kivScript* caller = nullptr);
  kivToggle(int32_t a, int32_t b, kivScript* caller = nullptr);
  // Every frame while active, without a tick test: celA, or celB when celA
  // is already shown.
  void DoFrame() override;

  int32_t celA = 0;
  int32_t celB = 0;
};
