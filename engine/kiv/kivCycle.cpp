/*
 * Steps a prop's cel on the frame tick. The stepping kinds ask Step for the next cel, then show it
 * through the prop or call ReachedEnd, which wraps, turns round or finishes the cycle; kivToggle
 * bypasses Step. NoteStepDue announces the tick at which Step will act, so the two must use the
 * same timing.
 */
#include "engine/kiv/kivCycle.h"

#include <algorithm>
#include <cstdlib>

#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivProp.h"

// ---------------------------------------------------------------------------
// kivCycle

kivCycle::kivCycle(kivScript* cycleCaller) : caller(cycleCaller), lastTick(kivFrameTick()) {}

kivCycle::~kivCycle() = default;

void kivCycle::Init(kivProp* cycleProp) {
  prop = cycleProp;
  // lastTick is left alone here, so the first step is counted from the cycle's construction, not
  // from its attachment.
  lastCel = prop ? prop->GetLastCel() : 0;
  active = prop ? 1 : 0;
}

void kivCycle::ReachedEnd() {
  if (wakesInPass)
    caller.WakeInPass();
  else
    caller.Wake();
  // Cleared even when the prop now holds another cycle, so that this one cannot step or end again.
  active = 0;
  // Only the owning prop deletes the cycle; nothing of it is used after.
  if (prop && prop->GetCycle() == this) prop->SetCycle(nullptr);
}

void kivCycle::DoFrame() {}

void kivCycle::NoteDue(kivDue& due) const {
  if (active && prop) due.NextPass();
}

void kivCycle::NoteStepDue(kivDue& due) const {
  if (!active || !prop || direction == 0) return;
  int32_t now = kivFrameTick();
  // Step compares the distance either way; a last step "ahead" of the
  // frame tick (a clock that went back) steps at once.
  if (now < lastTick)
    due.NextPass();
  else
    due.AtTick(int64_t{lastTick} + prop->cycleTicks);
}

bool kivCycle::Step(int32_t& next) {
  if (!active || !prop) return false;
  // The loop may have changed since Init (kivView::SetLoop).
  lastCel = prop->GetLastCel();
  int32_t now = kivFrameTick();
  int32_t current = prop->GetCel();
  next = current;
  // With lastTick 100 and cycleTicks 6, tick 105 changes nothing and 106 steps. A late pass at 110
  // moves one cel only, and the next step is due at 116.
  if (std::llabs(static_cast<int64_t>(now) - lastTick) >= prop->cycleTicks) {
    lastTick = now;
    next = current + direction;
  }
  return next != current;
}

// ---------------------------------------------------------------------------
// kivForward

kivForward::kivForward(kivScript* cycleCaller) : kivCycle(cycleCaller) { direction = 1; }

void kivForward::ReachedEnd() {
  if (prop) prop->SetCel(0);
}

void kivForward::DoFrame() {
  int32_t next = 0;
  if (!Step(next)) return;
  if (next > lastCel)
    ReachedEnd();
  else
    prop->SetCel(next);
}

// ---------------------------------------------------------------------------
// kivReverse, kivReverseWithCue

kivReverse::kivReverse(kivScript* cycleCaller) : kivCycle(cycleCaller) { direction = -1; }

kivReverseWithCue::kivReverseWithCue(kivScript* cycleCaller) : kivReverse(cycleCaller) {}

void kivReverseWithCue::ReachedEnd() {
  // Unlike the base end, this leaves active set and the prop's cycle in place, so stepping goes on
  // from the last cel.
  caller.Wake();
  if (prop) prop->SetCel(lastCel);
}

void kivReverseWithCue::DoFrame() {
  int32_t next = 0;
  if (!Step(next)) return;
  if (next < 0)
    ReachedEnd();
  else
    prop->SetCel(next);
}

// ---------------------------------------------------------------------------
// kivCycleTo and its kinds

kivCycleTo::kivCycleTo(int32_t target, kivScript* cycleCaller, int32_t step)
    : kivCycle(cycleCaller), targetCel(target) {
  direction = step;
}

void kivCycleTo::DoFrame() {
  int32_t next = 0;
  if (!Step(next)) return;
  // With lastCel 5 a target of 9 becomes 5. The inner max keeps the upper bound from dropping
  // below 0, which std::clamp does not allow.
  int32_t target = std::clamp(targetCel, 0, std::max(0, lastCel));
  bool arrived = direction >= 0 ? next >= target : next <= target;
  if (!arrived) {
    prop->SetCel(next);
    return;
  }
  prop->SetCel(target);
  // Must stay last: the base end has the prop delete this cycle.
  ReachedEnd();
}

kivCycleForwardTo::kivCycleForwardTo(int32_t target, kivScript* cycleCaller)
    : kivCycleTo(target, cycleCaller, 1) {}

kivCycleForwardTo::kivCycleForwardTo(kivScript* cycleCaller) : kivCycleTo(0, cycleCaller, 1) {}

kivCycleReverseTo::kivCycleReverseTo(int32_t target, kivScript* cycleCaller)
    : kivCycleTo(target, cycleCaller, -1) {}

kivBegLoop::kivBegLoop(kivScript* cycleCaller) : kivCycleTo(0, cycleCaller, -1) {}

void kivBegLoop::Init(kivProp* cycleProp) {
  kivCycle::Init(cycleProp);
  direction = -1;
  targetCel = 0;
}

kivEndLoop::kivEndLoop(kivScript* cycleCaller) : kivCycleTo(0, cycleCaller, 1) {}

void kivEndLoop::Init(kivProp* cycleProp) {
  kivCycle::Init(cycleProp);
  direction = 1;
  // Fixed at Init: if the loop later grows, the cycle still ends at the old last cel.
  targetCel = lastCel;
}

// ---------------------------------------------------------------------------
// kivOscillate, kivToggle

kivOscillate::kivOscillate() : kivCycle(nullptr) { direction = 1; }

void kivOscillate::ReachedEnd() { direction = -direction; }

void kivOscillate::DoFrame() {
  int32_t next = 0;
  if (!Step(next)) return;
  // With lastCel 3 the cels run 2, 3, 3, 2, 1, 0, 0, 1, because the step past an end only flips
  // the direction.
  if (next > lastCel || next < 0)
    ReachedEnd();
  else
    prop->SetCel(next);
}

kivToggle::kivToggle(kivScript* cycleCaller) : kivCycle(cycleCaller) {}

kivToggle::kivToggle(int32_t a, int32_t b, kivScript* cycleCaller)
    : kivCycle(cycleCaller), celA(a), celB(b) {}

void kivToggle::DoFrame() {
  if (!active || !prop) return;
  // A prop showing neither cel goes to celA first.
  prop->SetCel(prop->GetCel() == celA ? celB : celA);
}
