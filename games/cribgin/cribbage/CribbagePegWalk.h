// The walk of a peg to its new hole: it is lifted (its cels run to the
// lifted one), carried hole by hole along its track (a scoring peg jumps
// over its partner that way, so the two leapfrog up the board), set down
// (the cels run back) and tapped home with the peg's sound. The walk is
// the room script's child: when it is done it removes itself, which wakes
// the room script for its next state.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/kiv/kivScript.h"
#include "games/cribgin/cribbage/CribbageBoard.h"

class kivActor;

class PegWalkScript : public kivScript {
 public:
  // `path` holds the places the peg passes, its new hole last; it ends at
  // `priority` (the order where the tracks cross).
  PegWalkScript(kivScript* parent, kivActor* peg, std::vector<cribbage::BoardPoint> path, int32_t priority);
  void ChangeState(int32_t newState) override;

  // The holes a scoring peg passes from `from` to `to` (each hole after
  // `from`, `to` last), as places of its picture's corner.
  static std::vector<cribbage::BoardPoint> TrackPath(int32_t track, int32_t peg, int32_t from, int32_t to);

 private:
  enum State : int32_t { kLift = 0, kStep = 1, kSetDown = 2, kDone = 3 };
  kivScript* parent;
  kivActor* peg;
  std::vector<cribbage::BoardPoint> path;
  size_t next = 0;
  int32_t priority;
};
