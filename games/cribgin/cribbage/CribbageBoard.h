// The peg board at the right of the Cribbage table, in game-area pixels:
// an outer and an inner track of 121 holes each (up the left column, over
// the top bend, down the right column, round the bottom bend and up the
// middle to the game hole), the start holes of the three pegs, the match
// holes for the games won, and the colour piece beside each seat.
#pragma once
#include <array>
#include <cstdint>

#include "games/cribgin/cribbage/CribbageState.h"

namespace cribbage {

struct BoardPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const BoardPoint&) const = default;
};

enum Track : int32_t { kInnerTrack = 0, kOuterTrack = 1 };

using HoleTable = std::array<BoardPoint, kGameHoles>;

// The seat's track: seat 0 has the option's, seat 1 the other.
int32_t SeatTrack(const Table& t, int32_t seat);
// The pegs' drawing priorities at the start: 4, 5, 6 on the outer track,
// 1, 2, 3 on the inner one.
std::array<int32_t, 3> StartPriorities(const Table& t, int32_t seat);

// Hole h (1-121) of a track is entry h - 1.
const HoleTable& HoleTableOf(int32_t track);
// A scoring peg's place: hole 0 is its start hole (peg 0 or 1).
BoardPoint PegPlace(int32_t track, int32_t peg, int32_t hole);
// The match peg: games won 1-7 in the match holes, 0 its start hole.
BoardPoint MatchPegPlace(int32_t track, int32_t gamesWon);
// The colour piece beside the bottom or the top seat.
BoardPoint ColourPiecePlace(bool bottom);

// The drawing priorities of the two scoring pegs after the moving one has
// reached its hole, so that they overlap rightly where the tracks cross.
// `moving`/`other` are the pegs' holes; the other's priority is left as it
// is while it stands at its start hole.
struct PegPriorities {
  int32_t moving = 0;
  int32_t other = 0;
};
PegPriorities SwapPegPriority(int32_t track, int32_t moving, int32_t other, int32_t otherNow);

}  // namespace cribbage
