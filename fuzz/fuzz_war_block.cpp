// The War saved block (640 bytes from a saved-game file): any block the
// check passes is read into a table, written out and read once more; the
// second block must equal the first one written, the table must hold its
// 52 cards, and the game played on from it must keep them, never overrun
// its event queue and come to an end or stay within the plays it is given.
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/family/war/WarRecord.h"
#include "games/family/war/WarRules.h"
#include "games/family/war/WarSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace war;
  const bool sound = CheckRecord(data, size) == RecordFault::kNone;
  WarTable table;
  for (WarPlayerState& p : table.players) p.isComputer = 1;
  int32_t winning = -1;
  if (ReadRecord(data, size, table, winning) != sound) __builtin_trap();
  if (!sound) return 0;
  if (winning < 0 || winning > 2 || !CardsConserved(table)) __builtin_trap();
  uint8_t first[kRecordSize];
  WriteRecord(table, winning, first);
  WarTable again;
  for (WarPlayerState& p : again.players) p.isComputer = 1;
  int32_t againWinning = -1;
  if (!ReadRecord(first, kRecordSize, again, againWinning)) __builtin_trap();
  uint8_t second[kRecordSize];
  WriteRecord(again, againWinning, second);
  for (size_t i = 0; i < kRecordSize; ++i)
    if (first[i] != second[i]) __builtin_trap();
  Random random;
  random.Seed(static_cast<uint32_t>(size));
  TableOptions options;
  options.winning = winning;
  options.chatterLevel = 16;
  GameResult result;
  PlayOn(table, options, random, 300, result);
  if (!result.cardsConserved || result.refusedEvents != 0 || !CardsConserved(table)) __builtin_trap();
  return 0;
}
