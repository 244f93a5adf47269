/*
 * Runs a peg's walk as a small state machine: lift, one step for each place on the path, set down,
 * done. Each state names its successor before it starts the cycle or motion whose end brings the
 * script on. TrackPath prepares the places for a scoring peg, and the script removes itself from
 * its parent at the end.
 */
#include "games/cribgin/cribbage/CribbagePegWalk.h"

#include <algorithm>
#include <utility>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kivSound.h"
#include "shell/BoardRoom.h"

using cribbage::BoardPoint;

namespace {

constexpr int32_t kPegSound = 4024;
constexpr int32_t kLiftedPriority = 100;
constexpr int32_t kCycleTicks = 3;
// Ticks a hole: a long count is carried a little faster.
constexpr int32_t kStepTicks = 3, kQuickStepTicks = 2, kQuickFrom = 12;
// A peg's picture is centred on its hole.
constexpr int32_t kPegHalf = 3;

}  // namespace

PegWalkScript::PegWalkScript(kivScript* owner, kivActor* actor, std::vector<BoardPoint> places, int32_t finalPriority)
    : kivScript(owner), parent(owner), peg(actor), path(std::move(places)), priority(finalPriority) {}

std::vector<BoardPoint> PegWalkScript::TrackPath(int32_t track, int32_t pegIndex, int32_t from, int32_t to) {
  std::vector<BoardPoint> places;
  // A start below 0 counts as 0, so the first place is hole 1; from 10 to 13 gives 11, 12 and 13.
  // If `to` is not beyond `from`, the path is empty and the peg is lifted and set down where it
  // stands.
  for (int32_t hole = std::max(from, 0) + 1; hole <= to; ++hole) {
    BoardPoint at = cribbage::PegPlace(track, pegIndex, hole);
    at.x -= kPegHalf, at.y -= kPegHalf;
    places.push_back(at);
  }
  return places;
}

void PegWalkScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  // Without a peg the walk goes straight to its end, so the parent is still released.
  if (!peg) newState = kDone;
  switch (newState) {
    case kLift:
      peg->SetPriority(kLiftedPriority);
      peg->cycleTicks = kCycleTicks;
      SetNextState(kStep);
      peg->SetCycle(new kivEndLoop(this));
      break;
    case kStep:
      if (next >= path.size()) {
        SetNextState(kSetDown);
        SetTicks(0);
        break;
      }
      // The whole path's length decides, so the pace stays even: 12 places take 3 ticks a step, 13
      // take 2.
      peg->moveTicks = path.size() > static_cast<size_t>(kQuickFrom) ? kQuickStepTicks : kStepTicks;
      SetNextState(kStep);
      peg->SetMotion(new kivMoveTo(this, path[next].x, path[next].y));
      ++next;
      break;
    case kSetDown:
      peg->SetPriority(priority);
      SetNextState(kDone);
      peg->SetCycle(new kivBegLoop(this));
      break;
    default:
      // The sound comes before the removal, because no member may be touched once the script is
      // deleted.
      if (BoardRoom* room = CurrentBoardRoom(); room && room->sound) room->sound->Play(kPegSound);
      // Deletes this script; its end wakes the room script.
      if (parent) parent->SetChild(nullptr);
      break;
  }
}
