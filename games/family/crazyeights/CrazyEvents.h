// The table events of Crazy Eights: remarks and the small animations over
// the talon that a turn queues (at most four) and the room script plays one
// after the other, waiting for each.
#pragma once
#include <array>
#include <cstdint>

enum class EventKind : int32_t {
  kSpeak = 5,      // value: game situation; valueB: generic situation
  kDirection = 6,  // value: the new direction (1 reversed)
  kTwos = 7,       // value: the cards to draw (2, 4, 6, 8)
  kSkip = 8,
  kQueen = 9,
  kEight = 10,  // value: the named suit
};

struct TableEvent {
  EventKind kind = EventKind::kSpeak;
  int32_t valueA = 0;
  int32_t valueB = -1;
  int32_t wait = 1;
  int32_t player = -1;  // a seat, -2 a random one, -1 nobody
};

// Up to 20 events; the first ones queued run first.
struct EventQueue {
  static constexpr int32_t kCapacity = 20;
  std::array<TableEvent, kCapacity> events{};
  int32_t eventCount = 0;
  int32_t eventNext = 0;

  // False (and nothing queued) when the queue is full.
  bool Add(const TableEvent& e) {
    if (eventCount >= kCapacity) return false;
    events[static_cast<size_t>(eventCount++)] = e;
    return true;
  }
  const TableEvent* Next() {
    return eventNext < eventCount ? &events[static_cast<size_t>(eventNext++)] : nullptr;
  }
  void Clear() { eventCount = eventNext = 0; }
};

// The picture of each Very Crazy event.
int32_t EffectView(EventKind kind, int32_t value);
