/*
 * Holds the rules of a game of finding pairs on a small grid: which faces are dealt, what matches,
 * how play is scored and timed, and how a game is saved. Encode and Decode share one fixed field
 * order and must be changed together. Decode only unpacks; Check decodes a block and then tests
 * whether its values could come from a real game, reporting the first problem it finds.
 */
#include "mahjong/MatchRules.h"

#include <algorithm>

#include "engine/ByteReader.h"
#include "shell/BlockWriter.h"

namespace zivode {
namespace {

constexpr int32_t kFirstBonusFace = 136;
constexpr int32_t kFaces = 144;
// Four consecutive faces form a kind, so 144 faces make 36 kinds.
constexpr int32_t kKinds = 36;
// The largest value that fits the signed 16-bit field in which the round is saved.
constexpr int32_t kMaxRound = 32767;

int32_t ReadI16(ByteReader& r) {
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

}  // namespace

// The order matters: 6 by 4 is a grid, 4 by 6 is not.
bool IsGrid(int32_t width, int32_t height) {
  return (width == 4 && height == 4) || (width == 6 && height == 4) ||
         (width == 6 && height == 6);
}

// One face for each pair, so a list has half as many entries as the grid has tiles. Any other
// count gives an empty list.
const std::vector<int32_t>& PairFaces(int32_t tiles) {
  static const std::vector<int32_t> k16 = {0, 52, 104, 108, 124, 132, 136, 138};
  static const std::vector<int32_t> k24 = {8, 32, 36, 60, 76, 92, 128, 132, 136, 138, 140, 142};
  static const std::vector<int32_t> k36 = {4,   16,  28,  44,  56,  68,  72,  84,  96,
                                           112, 120, 124, 128, 132, 136, 138, 140, 142};
  static const std::vector<int32_t> none;
  switch (tiles) {
    case 16:
      return k16;
    case 24:
      return k24;
    case 36:
      return k36;
    default:
      return none;
  }
}

// Below 136 a pair is the same face twice. From 136 on it is two neighbouring faces, such as 136
// and 137.
int32_t Partner(int32_t face) { return face >= kFirstBonusFace ? face + 1 : face; }

std::vector<int32_t> DealtFaces(int32_t tiles) {
  std::vector<int32_t> faces;
  for (int32_t id : PairFaces(tiles)) {
    faces.push_back(id);
    faces.push_back(Partner(id));
  }
  return faces;
}

// Compares kinds, not faces: 136 and 139 both give 34 and match, while 139 and 140 do not.
bool Match(int32_t faceA, int32_t faceB) { return faceA / 4 == faceB / 4; }

int32_t ScoreFactor(int32_t tiles) {
  switch (tiles) {
    case 16:
      return 4;
    case 24:
      return 8;
    case 36:
      return 14;
    default:
      return 0;
  }
}

// With 36 tiles the factor is 14, so a match gives 14, a miss costs 7 and a triplet adds 21. 18
// matches, 5 misses and 2 triplets make 252 - 35 + 42 = 259. The total may be negative.
Score ScoreAlone(int32_t tiles, int32_t matches, int32_t misses, int32_t triplets) {
  Score s;
  s.factor = ScoreFactor(tiles);
  s.perMatch = s.factor;
  s.perMiss = s.factor / 2;
  s.perTriplet = s.factor * 3 / 2;
  s.matchPoints = matches * s.perMatch;
  s.missPoints = -misses * s.perMiss;
  s.tripletPoints = triplets * s.perTriplet;
  s.total = s.matchPoints + s.missPoints + s.tripletPoints;
  return s;
}

// Speed is clamped to 0 to 10, giving 30 to 120 after a match and 60 to 160 after a miss.
int32_t JudgeDelay(bool match, int32_t speed) {
  const int32_t s = std::clamp(speed, 0, 10);
  return match ? s * 9 + 30 : s * 10 + 60;
}

// Rounds 3, 6, 9 and so on; the first test keeps 0 out, which is also divisible by 3.
bool IsBlackoutRound(int32_t round) { return round > 0 && round % 3 == 0; }

// Drops by 60 every third round: 300 up to round 2, 180 in round 7, and 60 from round 12 on, where
// the cap of 4 steps holds it.
int32_t PeekTicks(int32_t round) { return 300 - 60 * std::min(std::max(round, 0) / 3, 4); }

// --- The saved state -----------------------------------------------------------------

void Encode(const State& s, uint8_t* block) {
  BlockWriter w(block, kStateSize);
  w.WriteI32(s.peek);
  for (int32_t v : {s.toWin, s.width, s.height}) w.WriteI16(static_cast<int16_t>(v));
  w.WriteBytes(s.cells.data(), s.cells.size());
  // The closing 0 fills the last two bytes of the block; Decode does not read them back.
  for (int32_t v : {s.mode, s.toMove, s.tileSet, s.round, s.run, s.longestRun, s.starter,
                    s.matches[0], s.matches[1], s.misses, s.triplets, s.playerRun, 0})
    w.WriteI16(static_cast<int16_t>(v));
}

bool Decode(const uint8_t* block, size_t size, State& s) {
  // A longer block is accepted and its tail ignored; Check is stricter and wants the exact size.
  // After a failure s may be partly filled.
  if (block == nullptr || size < kStateSize) return false;
  ByteReader r(block, kStateSize);
  uint32_t peek = 0;
  r.ReadU32(peek);
  s.peek = static_cast<int32_t>(peek);
  s.toWin = ReadI16(r);
  s.width = ReadI16(r);
  s.height = ReadI16(r);
  const uint8_t* cells = nullptr;
  if (!r.ReadBytes(s.cells.size(), cells)) return false;
  std::copy(cells, cells + s.cells.size(), s.cells.begin());
  for (int32_t* v : {&s.mode, &s.toMove, &s.tileSet, &s.round, &s.run, &s.longestRun, &s.starter,
                     &s.matches[0], &s.matches[1], &s.misses, &s.triplets, &s.playerRun})
    *v = ReadI16(r);
  return !r.Failed();
}

namespace {

// The cells: empty outside the grid, inside it faces of the deal, none
// more often than dealt and every kind an even number of times. `tiles`
// gets the number of tiles on the grid.
Problem CheckCells(const State& s, int32_t& tiles) {
  std::array<int32_t, kFaces> dealt{};
  for (int32_t f : DealtFaces(s.width * s.height)) ++dealt[static_cast<size_t>(f)];
  std::array<int32_t, kKinds> kinds{};
  tiles = 0;
  for (int32_t row = 0; row < kRowStride; ++row)
    for (int32_t column = 0; column < kRowStride; ++column) {
      const uint8_t face = s.cells[static_cast<size_t>(CellOf(column, row))];
      if (face == kEmptyCell) continue;
      // The limit on the face must be tested before it is used as an index below.
      if (column >= s.width || row >= s.height || face >= kFaces) return Problem::kCell;
      // Uses up the deal: on 16 tiles face 0 may appear twice, face 136 once, and a face outside
      // the deal fails at once.
      if (--dealt[face] < 0) return Problem::kCell;
      ++kinds[static_cast<size_t>(face / 4)];
      ++tiles;
    }
  // Tiles leave in pairs of one kind, so an odd number left could not have come from play.
  for (int32_t n : kinds)
    if (n % 2 != 0) return Problem::kUnpaired;
  return Problem::kNone;
}

Problem CheckCounts(const State& s, int32_t tiles) {
  for (int32_t v : {s.run, s.longestRun, s.playerRun, s.triplets})
    if (v < 0) return Problem::kRuns;
  // A third match in a row completes a triplet and starts this count again, so only 0 to 2 can
  // occur.
  if (s.playerRun > 2) return Problem::kRuns;
  for (int32_t v : {s.matches[0], s.matches[1], s.misses})
    if (v < 0) return Problem::kCounts;
  if (s.mode == kHeadToHead) {
    if (s.matches[0] > s.toWin || s.matches[1] > s.toWin) return Problem::kCounts;
    return Problem::kNone;
  }
  // Alone the grid is the only round: its missing pairs are the matches.
  const int32_t n = s.width * s.height;
  // On a 4 by 4 grid with 10 tiles left, 6 are gone, so exactly 3 matches must be recorded.
  if (s.matches[1] != 0 || s.matches[0] * 2 != n - tiles) return Problem::kCounts;
  if (s.round != 1 || s.toMove != 1) return Problem::kRound;
  // After a run of 5 the player's run must be 2, and 2 triplets need at least 6 matches.
  if (s.run > s.matches[0] || s.longestRun > s.matches[0] || s.playerRun != s.run % 3 ||
      s.triplets * 3 > s.matches[0])
    return Problem::kRuns;
  return Problem::kNone;
}

}  // namespace

Problem Check(const uint8_t* block, size_t size) {
  State s;
  if (size != kStateSize || !Decode(block, size, s)) return Problem::kSize;
  if (s.peek != 0 && s.peek != 1) return Problem::kPeek;
  if (s.toWin != 20 && s.toWin != 40 && s.toWin != 60) return Problem::kToWin;
  // Must come before CheckCells, which derives the deal from width times height.
  if (!IsGrid(s.width, s.height)) return Problem::kGrid;
  int32_t tiles = 0;
  if (Problem p = CheckCells(s, tiles); p != Problem::kNone) return p;
  if (s.mode != kAlone && s.mode != kHeadToHead) return Problem::kMode;
  if (s.toMove != 1 && s.toMove != 2) return Problem::kToMove;
  if (s.tileSet != 0 && s.tileSet != 1) return Problem::kTileSet;
  if (s.round < 1 || s.round > kMaxRound) return Problem::kRound;
  if (s.starter != 0 && s.starter != 1) return Problem::kStarter;
  return CheckCounts(s, tiles);
}

}  // namespace zivode
