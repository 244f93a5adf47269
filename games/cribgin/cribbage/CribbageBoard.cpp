#include "games/cribgin/cribbage/CribbageBoard.h"

namespace cribbage {

namespace {

// The heights of the holes of a column, from the bottom up; the right
// column runs the same holes from the top down.
constexpr int32_t kLeftColumn[36] = {323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243, 235,
                                     228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148, 140,
                                     133, 123, 116, 108, 100, 93,  83,  76,  68,  60,  53,  43};
constexpr int32_t kOuterRight[37] = {
    43,  53,  61,  68,  76,  83,  93,  101, 108, 116, 123, 133, 140, 148, 156, 163, 173, 181, 188,
    195, 203, 213, 220, 228, 235, 243, 253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
constexpr int32_t kInnerRight[37] = {
    43,  53,  60,  68,  75,  83,  93,  100, 108, 115, 123, 133, 140, 148, 155, 163, 173, 180, 188,
    195, 203, 213, 220, 228, 235, 243, 253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
constexpr int32_t kOuterMiddle[36] = {333, 323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243,
                                      235, 228, 220, 213, 203, 195, 188, 180, 173, 163, 155, 148,
                                      140, 133, 123, 115, 108, 100, 93,  83,  75,  68,  61,  53};
constexpr BoardPoint kOuterTop[8] = {{498, 29}, {506, 16}, {518, 6},  {532, 1},
                                     {547, 1},  {562, 7},  {573, 16}, {581, 30}};
constexpr BoardPoint kInnerTop[8] = {{510, 34}, {515, 24}, {523, 17}, {534, 13},
                                     {545, 13}, {556, 17}, {564, 24}, {569, 34}};
constexpr BoardPoint kOuterBottom[3] = {{576, 350}, {559, 358}, {541, 350}};
constexpr BoardPoint kInnerBottom[3] = {{567, 342}, {558, 346}, {549, 342}};
constexpr BoardPoint kGameHole = {539, 33};

HoleTable BuildTrack(bool outer) {
  HoleTable t{};
  size_t h = 0;
  for (int32_t y : kLeftColumn) t[h++] = {outer ? 495 : 507, !outer && y == 116 ? 115 : y};
  for (const BoardPoint& p : outer ? kOuterTop : kInnerTop) t[h++] = p;
  for (int32_t y : outer ? kOuterRight : kInnerRight) t[h++] = {outer ? 583 : 571, y};
  for (const BoardPoint& p : outer ? kOuterBottom : kInnerBottom) t[h++] = p;
  for (int32_t y : kOuterMiddle) t[h++] = {outer ? 534 : 546, !outer && y == 61 ? 60 : y};
  t[h] = kGameHole;
  return t;
}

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

const HoleTable& HoleTableOf(int32_t track) {
  static const HoleTable outer = BuildTrack(true);
  static const HoleTable inner = BuildTrack(false);
  return track == kOuterTrack ? outer : inner;
}

BoardPoint PegPlace(int32_t track, int32_t peg, int32_t hole) {
  if (hole >= 1 && hole <= kGameHoles) return HoleTableOf(track)[static_cast<size_t>(hole - 1)];
  return {track == kOuterTrack ? 495 : 507, 338 + 9 * peg};
}

BoardPoint MatchPegPlace(int32_t track, int32_t gamesWon) {
  static constexpr int32_t kMatchX[kMatchGames] = {500, 513, 526, 539, 553, 566, 579};
  if (gamesWon < 1) return PegPlace(track, 2, 0);
  const int32_t games = gamesWon > kMatchGames ? kMatchGames : gamesWon;
  return {kMatchX[games - 1], track == kOuterTrack ? 381 : 393};
}

BoardPoint ColourPiecePlace(bool bottom) { return {143, bottom ? 374 : 76}; }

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
