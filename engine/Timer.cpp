#include "engine/Timer.h"

#include "platform/Backend.h"

uint32_t TicksFromMilliseconds(uint32_t ms) { return (3u * ms) / 50u; }

uint32_t EngineTicks() {
  if (!plat::HasBackend()) return 0;
  return TicksFromMilliseconds(plat::Get().Milliseconds());
}

uint32_t MillisecondsUntilTickAfter(uint32_t tick, uint32_t now) {
  // The first millisecond m with (3 * m) / 50 >= tick + 1.
  uint32_t due = static_cast<uint32_t>((static_cast<uint64_t>(tick) + 1) * 50 / 3);
  while (TicksFromMilliseconds(due) <= tick) ++due;
  uint32_t wait = due - now;
  return wait > 17 ? 0 : wait;
}

uint32_t MillisecondsToNextTick(uint32_t tick, uint32_t now) {
  uint32_t wait = MillisecondsUntilTickAfter(tick, now);
  return wait == 0 ? 1 : wait;
}

uint32_t Timer::GetTicks() { return EngineTicks(); }
