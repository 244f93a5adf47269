/*
 * Turns peg positions into pixels and drawing priorities, keeping no state but two lookup tables.
 * SeatTrack first maps a seat to its track; the hole and match places then depend on the track
 * alone. InZoneA tells which parts of the tracks lie on top, and SwapPegPriority turns that into
 * numbers after a peg has moved.
 */
#include "games/cribgin/cribbage/CribbageBoard.h"

#include "games/cribgin/cribbage/CribbageHoles.h"

namespace cribbage {

namespace {

// Zone A: the outer track's holes 1-36 and 82-121 and the inner track's
// 37-81; the pegs of zone A lie above those of zone B where they cross.
bool InZoneA(int32_t track, int32_t hole) {
  const bool outerPart = hole <= 36 || hole >= 82;
  return track == kOuterTrack ? outerPart : !outerPart;
}

}  // namespace

int32_t SeatTrack(const Table& t, int32_t seat) {
  return seat == 0 ? t.options.pegTrack : 1 - t.options.pegTrack;
}

std::array<int32_t, 3> StartPriorities(const Table& t, int32_t seat) {
  if (SeatTrack(t, seat) == kOuterTrack) return {4, 5, 6};
  return {1, 2, 3};
}

// Each table is built on the first call and then stays, so the returned reference may be kept.
const HoleTable& HoleTableOf(int32_t track) {
  static const HoleTable outer = [] {
    HoleTable t{};
    for (size_t h = 0; h < t.size(); ++h) t[h] = {holes::kOuter[h].x, holes::kOuter[h].y};
    return t;
  }();
  static const HoleTable inner = [] {
    HoleTable t{};
    for (size_t h = 0; h < t.size(); ++h) t[h] = {holes::kInner[h].x, holes::kInner[h].y};
    return t;
  }();
  return track == kOuterTrack ? outer : inner;
}

BoardPoint PegPlace(int32_t track, int32_t peg, int32_t hole) {
  // A hole of 0 or out of range falls through to the start holes, and a bad peg index to peg 0.
  if (hole >= 1 && hole <= kGameHoles) return HoleTableOf(track)[static_cast<size_t>(hole - 1)];
  return {holes::kStartX[track == kOuterTrack], holes::kStartY[peg < 0 || peg > 2 ? 0 : peg]};
}

BoardPoint MatchPegPlace(int32_t track, int32_t gamesWon) {
  if (gamesWon < 1) return PegPlace(track, 2, 0);
  const int32_t games = gamesWon > kMatchGames ? kMatchGames : gamesWon;
  return {holes::kMatchX[games - 1], holes::kMatchY[track == kOuterTrack]};
}

BoardPoint ColourPiecePlace(bool bottom) { return {143, bottom ? 374 : 76}; }

// Zone A gives 5 and 6, zone B 3 and 4. On the outer track a peg moved to 40 with the other at 38
// gets 3 against 4; moved to 50 with the other at 45 it gets 4 against 3.
PegPriorities SwapPegPriority(int32_t track, int32_t moving, int32_t other, int32_t otherNow) {
  PegPriorities p{0, otherNow};
  if (track == kInnerTrack && moving == 37 && other == 36) return {5, 6};
  if (track == kInnerTrack && moving == 82 && other == 81) return {4, 3};
  const bool early = moving <= 42 || moving >= 84;
  const bool otherAtStart = other == 0;
  if (InZoneA(track, moving)) {
    if (!InZoneA(track, other)) {
      p.moving = 6;
    } else {
      p.moving = early ? 5 : 6;
      p.other = early ? 6 : 5;
    }
  } else if (InZoneA(track, other)) {
    p.moving = 3;
  } else {
    p.moving = early ? 3 : 4;
    p.other = early ? 4 : 3;
  }
  if (otherAtStart) p.other = otherNow;
  return p;
}

}  // namespace cribbage
