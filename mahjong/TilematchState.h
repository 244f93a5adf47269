// The Davivud Aveze game as a saved game carries it: the 3,516-byte state
// block, read and written field by field (little-endian), with the check a
// block read from a file must pass before it reaches the live game.
//
//   0     options: timer on, tiles face down, game type, tile set, seconds
//         per turn (five i32)
//   20    the player whose turn it is (1 or 2) and that player's seconds left
//   28    player 1's seconds used and matches, then player 2's (four i32)
//   44    144 tile records of 20 bytes: kind (0 on the table, 1 removed,
//         2 in the pool), face, x, y, z (five i32); table tiles first in
//         their list order with their cell, then the removed tiles with
//         their home cell, then the pool in its order
//   2924  the layout's name (16 bytes, zero-terminated)
//   2940  the pool's dealt faces (144 i32)
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mjstate {

constexpr size_t kBlockSize = 3516;
constexpr int32_t kTiles = 144;
constexpr size_t kRecordsOffset = 44;
constexpr size_t kRecordSize = 20;
constexpr size_t kNameOffset = 2924;
constexpr size_t kNameSize = 16;
constexpr size_t kDealtOffset = 2940;

enum TileKind : int32_t { kOnTable = 0, kRemoved = 1, kInPool = 2 };

struct TileRecord {
  int32_t kind = kInPool;
  int32_t face = 0;
  int32_t x = 0, y = 0, z = 0;
};

struct State {
  int32_t timerOn = 0;
  int32_t facesDown = 0;
  int32_t gameType = 1;
  int32_t tileSet = 0;
  int32_t matchTime = 30;
  int32_t currentPlayer = 1;
  int32_t secondsLeft = 0;
  int32_t secondsUsed[2] = {};
  int32_t matches[2] = {};
  std::array<TileRecord, kTiles> tiles{};
  std::string layoutName;
  std::array<int32_t, kTiles> dealtFaces{};
};

void Encode(const State& state, uint8_t* block);
// False when the block is shorter than kBlockSize.
bool Decode(const uint8_t* block, size_t size, State& out);

// Why a block is refused; kNone for a block the game can take.
enum class Problem {
  kNone,
  kSize,
  kOptions,
  kPlayers,
  kTileKind,
  kTileOrder,
  kFace,
  kCell,
  kPlacement,
  kPairs,
  kName,
  kDealtFace,
};

// Checks every field: the options and players within their ranges, the
// records in their order with faces 0-143, every table tile placeable in
// its order on the grid, removed tiles in whole pairs of one kind with
// cells inside the grid, the name terminated within its field.
Problem Check(const uint8_t* block, size_t size);

}  // namespace mjstate
