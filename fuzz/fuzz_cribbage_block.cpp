// The Cribbage state block (144 bytes after the saved-game header): any
// block the check passes is read into a table, written out and read once
// more; the second block must equal the first one written, and the game
// must go on from it: the computer player, asked for the seat to act,
// answers a move the dispatcher takes.
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cribbage;
  if (!CheckStateBlock(data, size)) return 0;
  Table table;
  if (!ReadStateBlock(data, size, table)) __builtin_trap();
  const StateBlock first = FillStateBlock(table);
  Table again;
  if (!ReadStateBlock(first.data(), first.size(), again)) __builtin_trap();
  if (FillStateBlock(again) != first) __builtin_trap();
  Random random;
  random.Seed(static_cast<uint32_t>(data[0]));
  const Phase phase = CurrentPhase(table);
  if (phase == Phase::kDiscard) {
    const int32_t seat = NextDiscarder(table);
    if (seat < 0) __builtin_trap();
    const DiscardChoice c = ChooseDiscard(table, seat, 2, random);
    if (!ApplyMove(table, MakeDiscardMove(seat, c.first, c.second)).applied) __builtin_trap();
  } else if (phase == Phase::kPegging) {
    const int32_t index = ChoosePegCard(table, 2, random);
    if (!ApplyMove(table, index < 0 ? MakeGoMove() : MakePlayMove(index)).applied) __builtin_trap();
  } else if (phase == Phase::kCut) {
    CutStarter(table);
  }
  return 0;
}
