/*
 * Queues events in a fixed array, in order. Taking one frees no room: a full queue refuses more
 * until Clear resets both indexes, though the refused count stays.
 */
#include "games/family/war/WarEvents.h"

#include "engine/DebugLog.h"

namespace war {

bool WarEventQueue::Push(const WarEvent& event) {
  if (count >= kCapacity) {
    ++refused;
    DebugPrint("WAR: event queue full, event %d dropped.\n", static_cast<int>(event.kind));
    return false;
  }
  events[static_cast<size_t>(count++)] = event;
  return true;
}

const WarEvent* WarEventQueue::Take() {
  if (readIndex >= count) return nullptr;
  return &events[static_cast<size_t>(readIndex++)];
}

void WarEventQueue::Clear() {
  count = 0;
  readIndex = 0;
}

}  // namespace war
