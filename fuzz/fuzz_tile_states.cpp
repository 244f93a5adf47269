// The saved states of the tile games: any bytes as a Davivud Aveze block
// (3,516 bytes) and as a Gravity Tiles block (1,020 bytes). A block the
// check takes must decode, and its encoding must pass the check again;
// the check itself never reads outside the block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mahjong/GravityBoard.h"
#include "mahjong/TilematchState.h"

namespace {

std::vector<uint8_t> Padded(const uint8_t* data, size_t size, size_t want) {
  std::vector<uint8_t> block(want, 0);
  for (size_t i = 0; i < size && i < want; ++i) block[i] = data[i];
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)mjstate::Check(data, size);
  (void)gravity::Check(data, size);
  std::vector<uint8_t> tiles = Padded(data, size, mjstate::kBlockSize);
  if (mjstate::Check(tiles.data(), tiles.size()) == mjstate::Problem::kNone) {
    mjstate::State s;
    if (!mjstate::Decode(tiles.data(), tiles.size(), s)) __builtin_trap();
    std::vector<uint8_t> again(mjstate::kBlockSize);
    mjstate::Encode(s, again.data());
    if (mjstate::Check(again.data(), again.size()) != mjstate::Problem::kNone) __builtin_trap();
  }
  std::vector<uint8_t> board = Padded(data, size, gravity::kStateSize);
  if (gravity::Check(board.data(), board.size())) {
    gravity::State s;
    if (!gravity::Decode(board.data(), board.size(), s)) __builtin_trap();
    std::vector<uint8_t> again(gravity::kStateSize);
    gravity::Encode(s, again.data());
    if (!gravity::Check(again.data(), again.size())) __builtin_trap();
  }
  return 0;
}
