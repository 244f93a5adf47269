#include "engine/Timer.h"

#include "platform/Backend.h"

uint32_t TicksFromMilliseconds(uint32_t ms) { return (3u * ms) / 50u; }

uint32_t EngineTicks() {
  if (!plat::HasBackend()) return 0;
  return TicksFromMilliseconds(plat::Get().Milliseconds());
}

uint32_t Timer::GetTicks() { return EngineTicks(); }
