/*
 * Keeps the rules of a falling-tile board as functions over a flat array of 162 cells, with no
 * state of its own between calls. Group, the falls, the slides and the points each do one part of
 * a move, and the caller puts them together. FallStep and SlideStep move tiles by one cell and
 * report whether something moved, so they are meant to be repeated until they return false, falls
 * before slides. Encode and Decode carry a State to and from a fixed block, and Check uses the
 * same step functions to test that a stored board is at rest.
 */
#include "mahjong/GravityBoard.h"

#include <algorithm>

#include "engine/ByteReader.h"
#include "engine/Random.h"
#include "shell/BlockWriter.h"

namespace gravity {

namespace {

// The deal (0), the board (324), the removed kinds (648), the score
// (972), the kinds left (974), the largest group (976), padding, then
// the profile block's first 40 bytes.
constexpr size_t kOptionsOffset = 980;
constexpr int32_t kMaxScore = 32767;

int32_t Column(int32_t cell) { return cell % kColumns; }
int32_t Row(int32_t cell) { return cell / kColumns; }

// The neighbours in the order the group is gathered: left, up, right, down.
std::vector<int32_t> Neighbours(int32_t cell) {
  std::vector<int32_t> n;
  const int32_t c = Column(cell), r = Row(cell);
  if (c > 0) n.push_back(cell - 1);
  if (r > 0) n.push_back(cell - kColumns);
  if (c < kColumns - 1) n.push_back(cell + 1);
  if (r < kRows - 1) n.push_back(cell + kColumns);
  return n;
}

// Marks the cell before recursing, so each cell enters the group once and the recursion ends after
// at most 162 calls. The order of Neighbours fixes the order of the result.
void Gather(const Cells& board, int32_t cell, int16_t kind, std::vector<bool>& taken,
            std::vector<int32_t>& out) {
  taken[static_cast<size_t>(cell)] = true;
  out.push_back(cell);
  for (int32_t n : Neighbours(cell))
    if (!taken[static_cast<size_t>(n)] && board[static_cast<size_t>(n)] == kind)
      Gather(board, n, kind, taken, out);
}

// Starts from 0, so a read that stores nothing yields 0; Decode asks the reader about failure
// once, at its end.
int16_t ReadI16(ByteReader& r) {
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

}  // namespace

Cells Deal(int32_t kinds, Random& random) {
  Cells board{};
  // The count is clamped before it is used as a divisor. With 4 kinds, 162 cells give kinds 0 and
  // 1 41 tiles each and kinds 2 and 3 40 each; the swaps below keep these counts.
  kinds = std::clamp(kinds, 3, kMaxKinds);
  for (int32_t i = 0; i < kCells; ++i)
    board[static_cast<size_t>(i)] = static_cast<int16_t>(i % kinds);
  // i runs to 18 while i % kRows wraps at 9, so every row is passed over twice: 18 x 18 = 324
  // swaps.
  for (int32_t i = 0; i < kColumns; ++i)
    for (int32_t j = 0; j < kColumns; ++j) {
      // Column and row are drawn in separate statements to fix their order; exchanging them would
      // give another deal from the same random sequence.
      const auto c = static_cast<int32_t>(random.Next(kColumns));
      const auto r = static_cast<int32_t>(random.Next(kRows));
      std::swap(board[static_cast<size_t>(CellOf(j, i % kRows))],
                board[static_cast<size_t>(CellOf(c, r))]);
    }
  return board;
}

std::vector<int32_t> Group(const Cells& board, int32_t cell) {
  std::vector<int32_t> out;
  if (cell < 0 || cell >= kCells || board[static_cast<size_t>(cell)] == kEmpty) return out;
  std::vector<bool> taken(kCells, false);
  Gather(board, cell, board[static_cast<size_t>(cell)], taken, out);
  return out;
}

bool HasSameNeighbour(const Cells& board, int32_t cell) {
  const int16_t kind = board[static_cast<size_t>(cell)];
  if (kind == kEmpty) return false;
  for (int32_t n : Neighbours(cell))
    if (board[static_cast<size_t>(n)] == kind) return true;
  return false;
}

bool AnyMoveLeft(const Cells& board) {
  for (int32_t i = 0; i < kCells; ++i)
    if (HasSameNeighbour(board, i)) return true;
  return false;
}

int32_t CountTiles(const Cells& board) {
  return static_cast<int32_t>(
      std::count_if(board.begin(), board.end(), [](int16_t k) { return k != kEmpty; }));
}

int32_t CountKinds(const Cells& board) {
  bool seen[kMaxKinds] = {};
  // The range test also keeps kEmpty (-1) from being used as an index.
  for (int16_t k : board)
    if (k >= 0 && k < kMaxKinds) seen[k] = true;
  return static_cast<int32_t>(std::count(std::begin(seen), std::end(seen), true));
}

bool FallStep(Cells& board) {
  // Decisions come from the copy, so a stack falls from its lowest tile. With cells 0 and 18
  // filled and 36 empty, this step moves only 18 to 36; cell 0 follows in the next step.
  const Cells before = board;
  bool moved = false;
  for (int32_t cell = 0; cell < kCells - kColumns; ++cell) {
    const size_t here = static_cast<size_t>(cell), below = here + kColumns;
    if (before[here] == kEmpty || before[below] != kEmpty) continue;
    board[below] = before[here];
    board[here] = kEmpty;
    moved = true;
  }
  return moved;
}

bool SlideStep(Cells& board) {
  int32_t gap = -1;
  // Only the bottom cell is tested, which stands for the whole column once all falls are done. The
  // last column is left out because nothing lies to its right.
  for (int32_t c = 0; c < kColumns - 1 && gap < 0; ++c)
    if (board[static_cast<size_t>(CellOf(c, kRows - 1))] == kEmpty) gap = c;
  if (gap < 0) return false;
  bool moved = false;
  // Working left to right empties each column before the next one moves into it. Two adjacent
  // empty columns need two steps to close.
  for (int32_t c = gap + 1; c < kColumns; ++c)
    for (int32_t r = kRows - 1; r >= 0; --r) {
      const size_t from = static_cast<size_t>(CellOf(c, r)), to = from - 1;
      if (board[from] == kEmpty) break;
      board[to] = board[from];
      board[from] = kEmpty;
      moved = true;
    }
  return moved;
}

int32_t GroupPoints(int32_t n, int32_t kinds) {
  // A group of 4 gives 9, which becomes 9, 13 (27 / 2 truncated) or 18 points for 3, 4 or 5 kinds;
  // a single tile gives 0.
  const int32_t square = (n - 1) * (n - 1);
  if (kinds <= 3) return square;
  if (kinds == 4) return square * 3 / 2;
  return square * 2;
}

int32_t KindPoints(int32_t kinds) { return 250 / std::clamp(kinds, 3, kMaxKinds); }

int32_t AddPoints(int32_t score, int32_t points) {
  return std::clamp(score + points, -kMaxScore - 1, kMaxScore);
}

void Encode(const State& s, uint8_t* block) {
  // The order and widths must match Decode: 3 x 324 bytes of cells, three counts, 2 bytes of
  // padding and 40 of options make 1,020. The caller's block must hold them all.
  BlockWriter w(block, kStateSize);
  for (int16_t k : s.deal) w.WriteI16(k);
  for (int16_t k : s.board) w.WriteI16(k);
  for (int16_t k : s.removed) w.WriteI16(k);
  w.WriteI16(static_cast<int16_t>(s.score));
  w.WriteI16(static_cast<int16_t>(s.kindsLeft));
  w.WriteI16(static_cast<int16_t>(s.largestGroup));
  w.WriteI16(0);
  w.WriteBytes(s.options.data(), s.options.size());
}

bool Decode(const uint8_t* block, size_t size, State& s) {
  if (block == nullptr || size < kStateSize) return false;
  ByteReader r(block, kStateSize);
  for (int16_t& k : s.deal) k = ReadI16(r);
  for (int16_t& k : s.board) k = ReadI16(r);
  for (int16_t& k : s.removed) k = ReadI16(r);
  s.score = ReadI16(r);
  s.kindsLeft = ReadI16(r);
  s.largestGroup = ReadI16(r);
  r.Seek(kOptionsOffset);
  const uint8_t* options = nullptr;
  if (!r.ReadBytes(s.options.size(), options)) return false;
  std::copy(options, options + s.options.size(), s.options.begin());
  return !r.Failed();
}

bool Check(const uint8_t* block, size_t size) {
  State s;
  if (size != kStateSize || !Decode(block, size, s)) return false;
  // The kind count is the low byte first, so bytes 4, 0 mean 4.
  const int32_t kinds = s.options[0] | s.options[1] << 8;
  if (kinds < 3 || kinds > kMaxKinds) return false;
  auto valid = [kinds](int16_t k) { return k == kEmpty || (k >= 0 && k < kinds); };
  for (int16_t k : s.deal)
    if (k == kEmpty || !valid(k)) return false;
  for (int16_t k : s.board)
    if (!valid(k)) return false;
  // The board rests: no tile above an empty cell, no column right of an
  // empty one.
  Cells settled = s.board;
  // The steps work on a copy, and the slide is tried only when nothing fell, as it relies on
  // settled columns.
  if (FallStep(settled) || SlideStep(settled)) return false;
  const int32_t empty = kCells - CountTiles(s.board);
  for (int32_t i = 0; i < kCells; ++i) {
    const int16_t k = s.removed[static_cast<size_t>(i)];
    // With 160 tiles left, two cells are empty: entries 0 and 1 must be kinds and entries 2 to 161
    // must be -1.
    if (i < empty ? (k == kEmpty || !valid(k)) : k != kEmpty) return false;
  }
  return s.score >= 0 && s.kindsLeft >= 0 && s.kindsLeft <= kinds && s.largestGroup >= 0 &&
         s.largestGroup <= kCells;
}

}  // namespace gravity
