#include "engine/kiv/kivDue.h"

#include <algorithm>

#include "engine/Timer.h"

void kivDue::AtTick(int64_t tick) {
  due = std::min(due, std::max(tick, int64_t{passTick} + 1));
}

void kivDue::AtPassStart(uint32_t ms) {
  // Signed distance of the 32-bit clock: right across its wrap.
  if (static_cast<int32_t>(ms - passStart) <= 0) {
    NextPass();
    return;
  }
  // The first tick that starts at or after ms.
  AtTick(int64_t{TicksFromMilliseconds(ms - 1)} + 1);
}

void kivDue::AtClock(uint32_t ms) {
  if (static_cast<int32_t>(ms - passStart) <= 0) {
    NextPass();
    return;
  }
  AtTick(TicksFromMilliseconds(ms));
}

void kivDue::OnSocket(int socket) {
  if (socket < 0) return;
  if (std::find(sockets, sockets + socketCount, socket) != sockets + socketCount) return;
  if (socketCount == kMaxSockets) {
    NextPass();
    return;
  }
  sockets[socketCount++] = socket;
}

uint64_t MillisecondsUntilTick(int64_t tick, uint32_t now) {
  if (tick <= int64_t{TicksFromMilliseconds(now)}) return 0;
  // Ticks are 3 * ms / 50: tick t starts at ms = ceil(50 t / 3).
  uint64_t at = (static_cast<uint64_t>(tick) * 50 + 2) / 3;
  return at > now ? at - now : 0;
}
