// A Cribbage state record from the other machine of a network game, with
// the move it carries: a record the network check refuses must leave the
// table it would be read into as it was; a record it takes must be read
// into a table on which the move it carries, made by the seat the check
// names, is one the dispatcher applies (the options before a game's first
// deal, the 52 cards dealt, two crib cards of the hand, a card that fits
// the count, a Go when none does).
#include <cstddef>
#include <cstdint>

#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/cribbage/CribbageRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cribbage;
  // The table the record would replace: a game in its second hand.
  Table table;
  ResetForGame(table);
  table.gameNumber = 3;
  table.handsDealt = 2;
  table.dealer = 1;
  table.current = 1;
  const StateBlock before = FillStateBlock(table);
  int32_t seat = -1;
  if (!CheckReceivedRecord(data, size, seat)) {
    // Refused: nothing of it is read.
    if (seat != -1 || FillStateBlock(table) != before) __builtin_trap();
    return 0;
  }
  if (!ReadRecordTable(data, table)) __builtin_trap();
  const Move move = RecordMove(data);
  if (move[0] == kMoveNone) {
    if (seat != -1) __builtin_trap();
    return 0;
  }
  if (seat != table.current) __builtin_trap();
  if (!ApplyMove(table, move).applied) __builtin_trap();
  return 0;
}
