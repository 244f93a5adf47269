// The Memory Match saved block (352 bytes from a saved-game file): a block
// the check passes is decoded and written out again byte for byte; the
// game it holds is then played on through the rules, pair by pair, and
// every state between two turns must pass the check again, until the game
// is over.
#include <cstddef>
#include <cstdint>

#include "games/family/memory/MemoryRecord.h"
#include "games/family/memory/MemoryRules.h"

namespace {

// The first two cards on the table with one pair number (or none).
bool NextPair(const memory::MemoryState& s, int32_t& a, int32_t& b) {
  for (a = 0; a < s.cards; ++a) {
    if (!s.OnTable(a)) continue;
    for (b = a + 1; b < s.cards; ++b)
      if (s.OnTable(b) && s.pair[static_cast<size_t>(a)] == s.pair[static_cast<size_t>(b)])
        return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace memory;
  const bool sound = Check(data, size) == Problem::kNone;
  MemoryState s;
  if (Decode(data, size, s) != sound) __builtin_trap();
  if (!sound) return 0;
  uint8_t block[kSavedBlockSize];
  Encode(s, block);
  for (size_t i = 0; i < kSavedBlockSize; ++i)
    if (block[i] != data[i]) __builtin_trap();
  for (int32_t turn = 0; turn < kMaxCards && !IsGameOver(s); ++turn) {
    if (IsRoundOver(s)) break;
    int32_t a = 0, b = 0;
    if (NextPair(s, a, b)) {
      if (TurnCard(s, a) != TurnResult::kFirst) __builtin_trap();
      if (TurnCard(s, b) != TurnResult::kMatch) __builtin_trap();
    } else {
      // Without a pair only a lone wild card can be left.
      for (a = 0; a < s.cards && !s.OnTable(a); ++a) {
      }
      if (TurnCard(s, a) != TurnResult::kLoneWild) __builtin_trap();
    }
    TakeTurned(s);
    Encode(s, block);
    if (Check(block, kSavedBlockSize) != Problem::kNone) __builtin_trap();
  }
  return 0;
}
