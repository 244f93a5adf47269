// The rules of Gravity Tiles as plain data: a board of 18 columns by 9 rows
// (cell = row x 18 + column), each cell a tile kind 0-4 or empty; the deal,
// the group a click takes, the falls and the column slides, the awards, the
// end test, and the game's 1,020-byte saved state with its check. The room
// shows and animates what these rules decide.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Random;

namespace gravity {

constexpr int32_t kColumns = 18;
constexpr int32_t kRows = 9;
constexpr int32_t kCells = kColumns * kRows;
constexpr int16_t kEmpty = -1;
constexpr int32_t kMaxKinds = 5;
constexpr size_t kStateSize = 1020;
constexpr int32_t kSlidePoints = 25;
constexpr int32_t kClearedPoints = 500;

using Cells = std::array<int16_t, kCells>;

constexpr int32_t CellOf(int32_t column, int32_t row) { return row * kColumns + column; }

// The deal of `kinds` kinds (3-5): cell i of kind i mod kinds, then 324
// swaps drawn from `random` (for each row i mod 9 and column j, with a
// column and then a row drawn at random).
Cells Deal(int32_t kinds, Random& random);

// The cells of the group a click on `cell` takes: the cell, then depth
// first its neighbours of the same kind, left, up, right, down.
std::vector<int32_t> Group(const Cells& board, int32_t cell);
bool HasSameNeighbour(const Cells& board, int32_t cell);
bool AnyMoveLeft(const Cells& board);
int32_t CountTiles(const Cells& board);
int32_t CountKinds(const Cells& board);

// One fall step: every tile whose cell below is empty drops one cell (the
// board as it was before the step decides); true when a tile fell.
bool FallStep(Cells& board);
// One slide step: every column right of the first empty column moves one
// column left; true when a tile moved.
bool SlideStep(Cells& board);

// The points of a group of n tiles with `kinds` kinds: (n - 1)^2 x 1, 1.5
// or 2, truncated; of a kind cleared: 250 / kinds.
int32_t GroupPoints(int32_t n, int32_t kinds);
int32_t KindPoints(int32_t kinds);
// The score after adding points, kept inside the 16-bit field.
int32_t AddPoints(int32_t score, int32_t points);

// The saved state.
struct State {
  Cells deal{};
  Cells board{};
  std::array<int16_t, kCells> removed{};  // kinds in removal order, -1 after the last
  int32_t score = 0;
  int32_t kindsLeft = 0;
  int32_t largestGroup = 0;
  std::array<uint8_t, 40> options{};  // the first 40 bytes of the profile block
};
void Encode(const State& s, uint8_t* block);
bool Decode(const uint8_t* block, size_t size, State& out);
// True when every field is in range: kinds -1 or 0 .. the option's count - 1,
// the board's tiles resting on each other and packed to the left, as many
// removed kinds as empty cells, the score and counts within their fields.
bool Check(const uint8_t* block, size_t size);

}  // namespace gravity
