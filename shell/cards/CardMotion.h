// The motion that flies a card to a target point above every other card:
// while it moves the card is drawn at priority 1000, and on arrival it is
// put exactly on the target and gets its own priority back. Unlike the
// base motion it stays attached to the card after its arrival (inactive),
// and it wakes its caller only while its wake flag is set.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivMotion.h"

class kivActor;
class kivScript;

class CardMotion : public kivMotion {
 public:
  static constexpr int32_t kFlyingPriority = 1000;

  // The target is set with the motion's SetTarget before the actor takes it.
  explicit CardMotion(kivScript* caller = nullptr);

  // The base start, then the card's priority is saved and raised.
  void Init(kivActor* motionActor) override;
  // Wakes the caller (when the flag is set), stops, puts the card on the
  // target and gives it back its priority; the motion stays on the card.
  void ReachedTarget() override;

  void SetWakeCaller(int32_t flag) { wakeCaller = flag; }
  int32_t GetWakeCaller() const { return wakeCaller; }
  int32_t GetSavedPriority() const { return savedPriority; }

 private:
  int32_t wakeCaller = 1;
  int32_t savedPriority = 0;
};
