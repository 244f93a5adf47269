// The saved states of the tile games: any bytes as a Davivud Aveze block
// (3,516 bytes), a Gravity Tiles block (1,020 bytes) and a Zivode Razir
// block (72 bytes). A block the check takes must decode, and its encoding
// must pass the check again; the check itself never reads outside the
// block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mahjong/GravityBoard.h"
#include "mahjong/MatchRules.h"
#include "mahjong/TilematchState.h"

namespace {

std::vector<uint8_t> Padded(const uint8_t* data, size_t size, size_t want) {
  std::vector<uint8_t> block(want, 0);
  for (size_t i = 0; i < size && i < want; ++i) block[i] = data[i];
  return block;
}

// The input padded to one game's block: when its check takes it, it
// decodes and its encoding is taken again.
template <class State, class Accepts, class Decode, class Encode>
void RoundTrip(const uint8_t* data, size_t size, size_t blockSize, Accepts accepts, Decode decode,
               Encode encode) {
  std::vector<uint8_t> block = Padded(data, size, blockSize);
  if (!accepts(block.data(), block.size())) return;
  State s;
  if (!decode(block.data(), block.size(), s)) __builtin_trap();
  std::vector<uint8_t> again(blockSize);
  encode(s, again.data());
  if (!accepts(again.data(), again.size())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)mjstate::Check(data, size);
  (void)gravity::Check(data, size);
  (void)zivode::Check(data, size);
  RoundTrip<mjstate::State>(
      data, size, mjstate::kBlockSize,
      [](const uint8_t* b, size_t n) { return mjstate::Check(b, n) == mjstate::Problem::kNone; },
      mjstate::Decode, mjstate::Encode);
  RoundTrip<gravity::State>(data, size, gravity::kStateSize, gravity::Check, gravity::Decode,
                            gravity::Encode);
  RoundTrip<zivode::State>(
      data, size, zivode::kStateSize,
      [](const uint8_t* b, size_t n) { return zivode::Check(b, n) == zivode::Problem::kNone; },
      zivode::Decode, zivode::Encode);
  return 0;
}
