// When the next frame pass has work to do. At the end of a pass the frame
// loop asks everything that acts on its own in a pass (scripts, cycles,
// motions, timed polls of rooms and dialogs, the sound player) when it must
// run next. When nothing is due at the next tick, the loop waits in the
// platform for the next input message or the earliest answer instead of
// passing every tick; the passes it leaves out would have changed nothing.
//
// An answer may come early (a pass that finds nothing to do changes
// nothing), never late: what cannot say when it runs asks for the next pass.
//
// Main thread only.
#pragma once
#include <cstdint>

class kivDue {
 public:
  // A collection for the pass of frame tick `passTick` that started at
  // platform time `passStart` (milliseconds).
  kivDue(int32_t passTick, uint32_t passStart) : passTick(passTick), passStart(passStart) {}

  // Something runs in the pass of frame tick `tick`; a tick at or before
  // this pass's means the next pass.
  void AtTick(int64_t tick);
  // Something runs in the first pass whose start time is at least `ms`
  // (it compares FramePassStart with `ms`).
  void AtPassStart(uint32_t ms);
  // Something runs in a pass once the live clock, read during the pass,
  // has reached `ms`: the pass of the tick holding `ms` (one tick early
  // when the pass starts before `ms`, which is harmless).
  void AtClock(uint32_t ms);
  void NextPass() { AtTick(int64_t{passTick} + 1); }
  // Something runs in the pass after data arrives on `socket` (the wait
  // watches it; more than kMaxSockets of them: the next pass).
  void OnSocket(int socket);

  // Whether nothing is due at the next tick (the loop may wait).
  bool Idle() const { return due > int64_t{passTick} + 1; }
  // Whether anything at all is due.
  bool Any() const { return due != kNever; }
  // The earliest tick asked for (kNever when none).
  int64_t Tick() const { return due; }
  int32_t PassTick() const { return passTick; }
  uint32_t PassStart() const { return passStart; }
  const int* Sockets() const { return sockets; }
  int SocketCount() const { return socketCount; }

  static constexpr int64_t kNever = INT64_MAX;
  static constexpr int kMaxSockets = 4;

 private:
  int32_t passTick;
  uint32_t passStart;
  int64_t due = kNever;
  int sockets[kMaxSockets] = {};
  int socketCount = 0;
};

// The first millisecond at or after `now` whose tick is at least `tick`
// (`now` itself when it already is), as a distance from `now`.
uint64_t MillisecondsUntilTick(int64_t tick, uint32_t now);
