/*
 * Init divides the way to the target into equal fractional steps, DoFrame takes one whenever
 * moveTicks ticks have passed, and NoteDue reports that same moment so the game can idle in
 * between. SetTarget must come before Init, because a later change does not alter the steps
 * already computed.
 */
#include "engine/kiv/kivMotion.h"

#include <algorithm>
#include <cstdlib>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivDue.h"

namespace {

constexpr int64_t kDefaultStepSize = 25;
// Arrival: within this many pixels on both axes (less than 5).
constexpr int64_t kArrivalWindow = 5;

int32_t Truncate(float value) {
  // Converting an out-of-range float to an integer is undefined in C++, so both ends are clamped
  // first.
  if (!(value > -2147483648.0f)) return INT32_MIN;  // also NaN
  if (value >= 2147483647.0f) return INT32_MAX;
  return static_cast<int32_t>(value);
}

}  // namespace

kivMotion::kivMotion(kivScript* motionCaller) : caller(motionCaller) {}

kivMotion::~kivMotion() = default;

void kivMotion::SetTarget(int32_t tx, int32_t ty) {
  targetX = tx;
  targetY = ty;
}

void kivMotion::Init(kivActor* motionActor) {
  actor = motionActor;
  active = actor ? 1 : 0;
  if (!actor) return;
  x = static_cast<float>(actor->GetX());
  y = static_cast<float>(actor->GetY());
  stepX = static_cast<float>(targetX) - x;
  stepY = static_cast<float>(targetY) - y;
  int64_t size = actor->stepSize == 0 ? kDefaultStepSize : std::llabs(actor->stepSize);
  // The longer axis sets the number of steps. From (100, 100) to (200, 150) with size 25 there are
  // 100 / 25 = 4 steps of (25, 12.5).
  int64_t longest = std::max(std::llabs(Truncate(stepX)), std::llabs(Truncate(stepY)));
  int64_t steps = longest / size;
  // A way shorter than one step, or an actor with moveTicks 0, is covered in a single step.
  if (steps == 0 || actor->moveTicks == 0) steps = 1;
  stepX /= static_cast<float>(steps);
  stepY /= static_cast<float>(steps);
  stepsLeft = static_cast<int32_t>(std::min<int64_t>(steps, INT32_MAX));
  lastTick = kivFrameTick();
}

void kivMotion::DoFrame() {
  if (!active || !actor) return;
  int32_t now = kivFrameTick();
  if (std::llabs(static_cast<int64_t>(now) - lastTick) < actor->moveTicks) return;
  lastTick = now;
  x += stepX;
  y += stepY;
  if (stepsLeft > 0) --stepsLeft;
  actor->SetPosition(Truncate(x), Truncate(y));
  bool near = std::llabs(static_cast<int64_t>(Truncate(x)) - targetX) < kArrivalWindow &&
              std::llabs(static_cast<int64_t>(Truncate(y)) - targetY) < kArrivalWindow;
  if (near || stepsLeft == 0) ReachedTarget();
}

void kivMotion::NoteDue(kivDue& due) const {
  if (!active || !actor) return;
  int32_t now = kivFrameTick();
  // A clock that went backwards would put the computed tick too far ahead, so the motion asks for
  // the next pass instead.
  if (now < lastTick)
    due.NextPass();
  else
    due.AtTick(int64_t{lastTick} + actor->moveTicks);
}

void kivMotion::ReachedTarget() {
  caller.Wake();
  active = 0;
  if (!actor) return;
  actor->SetPosition(targetX, targetY);
  // Only the owning actor deletes the motion; nothing of it is used after.
  if (actor->GetMotion() == this) actor->SetMotion(nullptr);
}

kivMoveTo::kivMoveTo(kivScript* motionCaller, int32_t tx, int32_t ty) : kivMotion(motionCaller) {
  SetTarget(tx, ty);
}
