// The clock of the game: ticks of 1/60 second made from the platform's
// millisecond counter (which counts from process start as unsigned 32
// bits). The application owns the one Timer.
#pragma once
#include <cstdint>

#include "engine/Object.h"

// Ticks for a millisecond count: (3 * ms, kept to 32 bits unsigned) / 50.
// 1000 ms give 60 ticks. The product wraps once ms passes 1,431,655,765
// (about 16.6 days after start); the tick count then falls back near 0.
uint32_t TicksFromMilliseconds(uint32_t ms);

// The live tick count from the platform clock (0 without a backend).
uint32_t EngineTicks();

// Milliseconds from `now` until the clock reaches the tick after `tick`;
// 0 when it already has (or `now` lies more than a tick away, as after a
// wrap).
uint32_t MillisecondsUntilTickAfter(uint32_t tick, uint32_t now);
// The same, but at least 1: how long a loop waiting for the next tick
// sleeps.
uint32_t MillisecondsToNextTick(uint32_t tick, uint32_t now);

class VTimer : public Object {
 public:
  ~VTimer() override = default;
  // The current tick count.
  virtual uint32_t GetTicks() = 0;
};

class Timer : public VTimer {
 public:
  uint32_t GetTicks() override;
};
