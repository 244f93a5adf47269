// Saved-game file reader: reads any bytes as a saved game, with the block
// size taken from the game id the file names, and a block check over a
// small card layout. A file that reads must write out to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialogs/SavedGameFile.h"

namespace {

// A block of 8 deck indices of a 52-card deck, then 8 card codes, then a
// count byte of at most 8, as a game's own check would test its block.
bool CheckCards(const uint8_t* bytes, size_t size) {
  if (size < 17) return false;
  return savedgame::AreValidDeckIndices(bytes, 8, 52) &&
         savedgame::AreValidCardCodes(bytes + 8, 8) &&
         savedgame::IsValidCount(static_cast<int8_t>(bytes[16]), 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  savedgame::Header header;
  if (savedgame::ReadHeader(data, size, header) != savedgame::ReadError::kNone) return 0;
  // The block size the file's game would pass; solitaire records vary, so
  // the rest of the file is taken as the block there.
  size_t blockSize = savedgame::BlockSizeOf(header.gameId);
  if (blockSize == 0) blockSize = size - savedgame::kHeaderSize;
  std::vector<uint8_t> block(blockSize);
  savedgame::Header read;
  savedgame::ReadError error =
      savedgame::ReadFile(data, size, header.gameId, blockSize, &CheckCards, read, block.data());
  if (error != savedgame::ReadError::kNone) return 0;
  std::vector<uint8_t> again = savedgame::EncodeFile(read, block.data(), block.size());
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  return 0;
}
