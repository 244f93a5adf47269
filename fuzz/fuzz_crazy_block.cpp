// The Crazy Eights saved block (396 bytes from a saved-game file): any
// block the check passes is read into a table, written out and read once
// more; the second block must equal the first one written, the table must
// hold its 52 cards, and the computer player, asked to go on, must answer
// a legal card or none only when nothing is legal.
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyAI.h"
#include "games/family/crazyeights/CrazyRecord.h"
#include "games/family/crazyeights/CrazyRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace crazy;
  const bool sound = CheckBlock(data, size).empty();
  Table table;
  SavedFlags flags;
  if (ReadBlock(data, size, table, flags) != sound) __builtin_trap();
  if (!sound) return 0;
  if (CardsOnTable(table) != kCards) __builtin_trap();
  uint8_t first[kBlockSize];
  WriteBlock(table, flags, first);
  Table again;
  SavedFlags againFlags;
  if (!ReadBlock(first, kBlockSize, again, againFlags)) __builtin_trap();
  uint8_t second[kBlockSize];
  WriteBlock(again, againFlags, second);
  for (size_t i = 0; i < kBlockSize; ++i)
    if (first[i] != second[i]) __builtin_trap();
  Random random;
  random.Seed(static_cast<uint32_t>(size));
  CrazyComputer computer;
  for (int16_t skill = 0; skill <= 2; ++skill) {
    const Choice choice = computer.ChooseCard(table, skill, random);
    const Hand& hand = table.CurrentSeat().hand;
    if (choice.card == kNoCard ? HasPlayableCard(table, hand) : !CanPlay(table, hand, choice.card))
      __builtin_trap();
    if (choice.suit < 0 || choice.suit >= kSuits) __builtin_trap();
  }
  return 0;
}
