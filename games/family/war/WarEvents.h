// The queue of War table events. Everything visible that follows a
// comparison (cards flying to the winner, shots, explosions, tanks
// driving, reinforcements, helicopter reports, the win banner, remarks and
// the pauses between them) is written by the rules as events and then
// played one at a time by the room.
//
// The queue has room for the longest resolution a game can produce (a
// chain of wars that brings all 52 cards onto the table queues about 260
// events) with a wide margin; should it ever be full, further events are
// refused and counted rather than written past its end.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace war {

enum EventKind : int32_t {
  kCardFlight = 0,     // a x, b y, c face up
  kTurnFaceUp = 1,     // the card, where it lies
  kHideCard = 2,       // the card
  kPause = 3,          // a ticks
  kPlaySound = 4,      // a sound, b 1 room sound A, else B
  kRemark = 5,         // a situation, b generic situation
  kHit = 6,            // a side: a tank of the other side destroys one of side a
  kMiss = 7,           // a side: a tank of the other side fires at side a and misses
  kReinforcement = 8,  // a side
  kAdvance = 9,        // a side
  kRetreat = 10,       // a side
  kToTopPile = 11,     // a x, b y, c face up: the card joins the top player's pile
  kToBottomPile = 12,  // the same for the bottom player
  kReport = 13,        // a side that lost a tank, b sound
  kWinHelicopter = 14,
  kRefresh = 15,  // the count texts and pile pictures
};

struct WarEvent {
  int32_t kind = kPause;
  int32_t a = 0, b = 0, c = 0;
  int32_t spare = 0;
  int32_t wait = 0;  // the room waits for the event to finish
  uint8_t card = 0;  // the card code of the card kinds
};

class WarEventQueue {
 public:
  static constexpr int32_t kCapacity = 400;

  // Appends the event; false (and the refusal counted) when the queue is
  // full.
  bool Push(const WarEvent& event);
  // The next event to play, or null when every queued event has been
  // taken; taking it moves the read index on.
  const WarEvent* Take();
  void Clear();

  int32_t Count() const { return count; }
  int32_t ReadIndex() const { return readIndex; }
  bool Empty() const { return readIndex >= count; }
  int32_t Refused() const { return refused; }
  const WarEvent& At(int32_t i) const { return events[static_cast<size_t>(i)]; }

 private:
  std::array<WarEvent, kCapacity> events{};
  int32_t count = 0;
  int32_t readIndex = 0;
  int32_t refused = 0;
};

}  // namespace war
