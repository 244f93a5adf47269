#include "engine/Timer.h"

#include "platform/Backend.h"

namespace {

// The longest time between two ticks (a tick is 16 or 17 ms).
constexpr uint32_t kMaxTickWaitMs = 17;

}  // namespace

uint32_t TicksFromMilliseconds(uint32_t ms) { return (3u * ms) / 50u; }

uint32_t EngineTicks() {
  if (!plat::HasBackend()) return 0;
  return TicksFromMilliseconds(plat::Get().Milliseconds());
}

uint32_t MillisecondsUntilTickAfter(uint32_t tick, uint32_t now) {
  // The first millisecond from now whose tick count passes `tick`, looked
  // for within one tick's time only: the last tick before a wrap of the
  // tick count is never passed, and a search beyond it would not end.
  for (uint32_t wait = 0; wait <= kMaxTickWaitMs; ++wait)
    if (TicksFromMilliseconds(now + wait) > tick) return wait;
  return 0;
}

uint32_t MillisecondsToNextTick(uint32_t tick, uint32_t now) {
  uint32_t wait = MillisecondsUntilTickAfter(tick, now);
  return wait == 0 ? 1 : wait;
}

uint32_t Timer::GetTicks() { return EngineTicks(); }
