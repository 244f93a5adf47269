// The rules of Zivode Razir (tile concentration) as plain data: the grids
// (4 x 4, 6 x 4, 6 x 6), the pairs each deals, the score factor and the
// score of a game played alone, the judging delays, the peek of a
// head-to-head round and its blackout rounds, and the game's 72-byte saved
// state with a check of every field. The room's table shows and paces what
// these rules decide.
//
//   0   peek (i32)              4   matches to win (i16)
//   6   grid width, height      10  36 cells, a face id each, row-major
//                                   six to a row; 255 = empty
//   46  mode (1 alone, 2 head to head), player to move (1, 2), tile set,
//       round, the current run, the longest run, the round starter (0 for
//       player 1, 1 for player 2) (seven i16)
//   60  player 1's and player 2's matches, player 1's misses, triplets and
//       current run, padding (six i16)
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zivode {

constexpr size_t kStateSize = 72;
constexpr int32_t kMaxCells = 36;
constexpr int32_t kRowStride = 6;
constexpr uint8_t kEmptyCell = 255;
constexpr int32_t kAlone = 1;
constexpr int32_t kHeadToHead = 2;
constexpr int32_t kMarkers = 6;

// 4 x 4, 6 x 4 and 6 x 6 are the grids.
bool IsGrid(int32_t width, int32_t height);
// The face ids of the pairs a grid of `tiles` tiles deals (none for a
// number that is no grid).
const std::vector<int32_t>& PairFaces(int32_t tiles);
// A face's partner: the same face, or for a flower or season (ids above
// 135) the next one of its kind.
int32_t Partner(int32_t face);
// The faces of the tiles in list order before the shuffle: pair k on
// tiles 2k and 2k + 1.
std::vector<int32_t> DealtFaces(int32_t tiles);
// Two tiles match when their kinds (face / 4) are the same.
bool Match(int32_t faceA, int32_t faceB);

// The score of a game alone: factor f (4, 8 or 14 by the grid), each
// match f, each miss -trunc(f / 2), each triplet trunc(1.5 f).
struct Score {
  int32_t factor = 0;
  int32_t perMatch = 0, perMiss = 0, perTriplet = 0;
  int32_t matchPoints = 0, missPoints = 0, tripletPoints = 0;
  int32_t total = 0;
};
int32_t ScoreFactor(int32_t tiles);
Score ScoreAlone(int32_t tiles, int32_t matches, int32_t misses, int32_t triplets);

// Ticks before a turned pair is judged (speed: the game speed 0-10).
int32_t JudgeDelay(bool match, int32_t speed);
// Every third round shows no faces; the peek shortens from 300 ticks by
// 60 every three rounds, to 60 from round 12 on.
bool IsBlackoutRound(int32_t round);
int32_t PeekTicks(int32_t round);

struct State {
  int32_t peek = 0;
  int32_t toWin = 20;
  int32_t width = 4, height = 4;
  std::array<uint8_t, kMaxCells> cells{};
  int32_t mode = kAlone;
  int32_t toMove = 1;
  int32_t tileSet = 0;
  int32_t round = 1;
  int32_t run = 0;
  int32_t longestRun = 0;
  int32_t starter = 0;
  int32_t matches[2] = {};
  int32_t misses = 0;
  int32_t triplets = 0;
  int32_t playerRun = 0;
};
constexpr int32_t CellOf(int32_t column, int32_t row) { return row * kRowStride + column; }

void Encode(const State& state, uint8_t* block);
// False when the block is shorter than kStateSize.
bool Decode(const uint8_t* block, size_t size, State& out);

// Why a block is refused; kNone for one the game can take.
enum class Problem {
  kNone,
  kSize,
  kPeek,
  kToWin,
  kGrid,
  kCell,
  kUnpaired,
  kMode,
  kToMove,
  kTileSet,
  kRound,
  kRuns,
  kStarter,
  kCounts,
};
// Checks every field: the options among their values, cells outside the
// grid empty and inside it faces of the grid's deal (no face more often
// than dealt, every kind an even number of times), the players and
// counts within their ranges; alone, the matches are the pairs missing
// from the grid and the runs and triplets follow from them.
Problem Check(const uint8_t* block, size_t size);

}  // namespace zivode
