// The holes of the Cribbage peg board in game-area pixels, as plain data
// with no dependencies, so that the game's board and the resource builder's
// picture of it share one copy: the outer and the inner track, 121 holes
// each, hole h at entry h - 1 (up the left column, over the top bend, down
// the right column, round the bottom bend, up the middle to the game hole).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace cribbage::holes {

struct Hole {
  int32_t x = 0;
  int32_t y = 0;
};

// The heights of the holes of a column, from the bottom up; the right
// column runs the same holes from the top down.
inline constexpr int32_t kLeftColumn[36] = {
    323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243, 235, 228, 220, 213, 203, 195, 188,
    180, 173, 163, 155, 148, 140, 133, 123, 116, 108, 100, 93,  83,  76,  68,  60,  53,  43};
inline constexpr int32_t kOuterRight[37] = {
    43,  53,  61,  68,  76,  83,  93,  101, 108, 116, 123, 133, 140, 148, 156, 163, 173, 181, 188,
    195, 203, 213, 220, 228, 235, 243, 253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
inline constexpr int32_t kInnerRight[37] = {
    43,  53,  60,  68,  75,  83,  93,  100, 108, 115, 123, 133, 140, 148, 155, 163, 173, 180, 188,
    195, 203, 213, 220, 228, 235, 243, 253, 260, 268, 275, 283, 293, 300, 308, 315, 323, 333};
inline constexpr int32_t kOuterMiddle[36] = {
    333, 323, 315, 308, 300, 293, 283, 275, 268, 260, 253, 243, 235, 228, 220, 213, 203, 195,
    188, 180, 173, 163, 155, 148, 140, 133, 123, 115, 108, 100, 93,  83,  75,  68,  61,  53};
inline constexpr Hole kOuterTop[8] = {{498, 29}, {506, 16}, {518, 6},  {532, 1},
                                      {547, 1},  {562, 7},  {573, 16}, {581, 30}};
inline constexpr Hole kInnerTop[8] = {{510, 34}, {515, 24}, {523, 17}, {534, 13},
                                      {545, 13}, {556, 17}, {564, 24}, {569, 34}};
inline constexpr Hole kOuterBottom[3] = {{576, 350}, {559, 358}, {541, 350}};
inline constexpr Hole kInnerBottom[3] = {{567, 342}, {558, 346}, {549, 342}};
inline constexpr Hole kGameHole = {539, 33};

constexpr std::array<Hole, 121> BuildTrack(bool outer) {
  std::array<Hole, 121> t{};
  size_t h = 0;
  for (int32_t y : kLeftColumn) t[h++] = {outer ? 495 : 507, !outer && y == 116 ? 115 : y};
  for (const Hole& p : outer ? kOuterTop : kInnerTop) t[h++] = p;
  for (int32_t y : outer ? kOuterRight : kInnerRight) t[h++] = {outer ? 583 : 571, y};
  for (const Hole& p : outer ? kOuterBottom : kInnerBottom) t[h++] = p;
  for (int32_t y : kOuterMiddle) t[h++] = {outer ? 534 : 546, !outer && y == 61 ? 60 : y};
  t[h] = kGameHole;
  return t;
}

inline constexpr std::array<Hole, 121> kOuter = BuildTrack(true);
inline constexpr std::array<Hole, 121> kInner = BuildTrack(false);
// The start holes of pegs 0-2 (x by track, y by peg) and the match holes.
inline constexpr int32_t kStartX[2] = {507, 495};  // inner, outer
inline constexpr int32_t kStartY[3] = {338, 347, 356};
inline constexpr int32_t kMatchX[7] = {500, 513, 526, 539, 553, 566, 579};
inline constexpr int32_t kMatchY[2] = {393, 381};  // inner, outer

}  // namespace cribbage::holes
