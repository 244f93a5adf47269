// Motions: small timed objects that walk an actor to a target point in
// steps. A motion is handed to its actor (kivActor::SetMotion), which owns
// it and runs it every frame; every moveTicks ticks it moves the actor by
// one step, and within 4 pixels of the target on both axes it arrives:
// the actor is put exactly on the target, the script that started the
// motion (its caller) is woken, and the motion deletes itself through its
// actor's setter, so nothing of it may be used after its arrival.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"

class kivActor;
class kivDue;

class kivMotion : public kivObject {
 public:
  // No actor, inactive, target (0, 0).
  explicit kivMotion(kivScript* caller = nullptr);
  ~kivMotion() override;
  kivMotion(const kivMotion&) = delete;
  kivMotion& operator=(const kivMotion&) = delete;

  // One frame: a step when one is due.
  virtual void DoFrame();
  // The tick of the next step.
  virtual void NoteDue(kivDue& due) const;
  // Wakes the caller, puts the actor on the target and has the actor
  // delete this motion. Subclasses may override it and keep the motion.
  virtual void ReachedTarget();
  // Starts from the actor's position (called by kivActor::SetMotion): the
  // way to the target in steps of the actor's stepSize.
  virtual void Init(kivActor* motionActor);

  // The target of the next Init, in the terms of the actor's SetPosition.
  void SetTarget(int32_t x, int32_t y);
  int32_t GetTargetX() const { return targetX; }
  int32_t GetTargetY() const { return targetY; }
  kivActor* GetActor() const { return actor; }
  kivScript* GetCaller() const { return caller.Get(); }
  int32_t IsActive() const { return active; }

 protected:
  kivActor* actor = nullptr;
  kivScriptLink caller;
  int32_t active = 0;
  int32_t targetX = 0, targetY = 0;
  float x = 0, y = 0;
  float stepX = 0, stepY = 0;
  int32_t lastTick = 0;

 private:
  // Steps still planned: the motion arrives after the last one even when
  // rounding kept it just outside the 4-pixel window.
  int32_t stepsLeft = 0;
};

class kivMoveTo : public kivMotion {
 public:
  kivMoveTo(kivScript* caller, int32_t targetX, int32_t targetY);
};
