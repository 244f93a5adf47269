// A Gin Rummy state record from the other machine of a network game, with
// the move it carries: a record the network check refuses must leave the
// table it would be read into as it was; a record it takes must be read
// into a table on which the move it carries is one the rules apply (the
// settings between hands, a deal of the 52 cards, a pass, a card drawn, a
// card of the hand discarded), made by the seat the check names.
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table the record would replace: a match before its first deal.
  GinTableState table;
  gin::NewMatch(table, gin::kNetworkOptions);
  std::array<uint8_t, gin::kRecordSize> before{}, after{};
  gin::FillRecord(table, before.data());
  int32_t seat = -1;
  if (!gin::CheckReceivedRecord(data, size, seat)) {
    // Refused: nothing of it is read.
    gin::FillRecord(table, after.data());
    if (seat != -1 || before != after) __builtin_trap();
    return 0;
  }
  if (!gin::ReadRecord(data, size, table)) __builtin_trap();
  const GinMove move = gin::RecordMove(data);
  switch (move.Kind()) {
    case gin::kMoveNone:
      if (seat != -1) __builtin_trap();
      return 0;
    case gin::kMoveSettings:
      if (seat != gin::kFirstPlayingSeat || table.phase != gin::kBetweenHands) __builtin_trap();
      return 0;
    case gin::kMoveDeal:
      if (seat != table.dealer || !gin::Deal(table, gin::DealOrder(move))) __builtin_trap();
      return 0;
    default:
      if (seat != table.current || !gin::ApplyMove(table, move)) __builtin_trap();
      return 0;
  }
}
