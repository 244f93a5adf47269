// Actors: props that can also move. After the prop's frame an actor runs
// its motion, which walks it to a target point in steps. An actor owns its
// motion.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivProp.h"

class kivMotion;

class kivActor : public kivProp {
 public:
  kivActor();
  // Deletes the motion, then the prop part.
  ~kivActor() override;

  // The prop's frame, then the motion's (read anew).
  void DoFrame() override;
  void NoteDue(kivDue& due) const override;

  // Deletes the current motion (without waking its caller), stores the new
  // one and starts it from the actor's position. Null only deletes.
  void SetMotion(kivMotion* newMotion);
  kivMotion* GetMotion() const { return motion.get(); }

  // Ticks between two motion steps.
  int32_t moveTicks = 4;
  // Pixels per motion step; 0 means 25, a negative value its absolute value.
  int32_t stepSize = 25;

 protected:
  std::unique_ptr<kivMotion> motion;

 private:
  bool* destroyedWatch = nullptr;
};
