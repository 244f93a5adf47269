// The Gin Rummy state record (a saved game's block, a network record): any
// 244 bytes that pass the record's check are read into a table, written
// out again and read once more; the second record must equal the first
// one written, and the computer player, asked for the seat to move, must
// answer a move the rules take.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GinTableState table;
  if (!gin::ReadRecord(data, size, table)) return 0;
  std::array<uint8_t, gin::kRecordSize> first{}, second{};
  gin::FillRecord(table, first.data());
  if (!gin::CheckRecord(first.data(), first.size())) __builtin_trap();
  GinTableState again;
  if (!gin::ReadRecord(first.data(), first.size(), again)) __builtin_trap();
  gin::FillRecord(again, second.data());
  if (first != second) __builtin_trap();
  const int32_t held = table.Current().hand.Size();
  const bool toMove = ((table.phase == gin::kUpcard || table.phase == gin::kDraw) && held == gin::kHandSize) ||
                      ((table.phase == gin::kUpcardDiscard || table.phase == gin::kDiscard) &&
                       held == gin::kFullHand);
  if (!toMove || (table.phase == gin::kDraw && table.StockCount() == 0)) return 0;
  if (table.phase == gin::kUpcard && table.discard.Empty()) return 0;
  Random random;
  random.Seed(static_cast<uint32_t>(size + data[70]));
  GinAI ai(random);
  if (!gin::ApplyMove(table, ai.ChooseMove(table))) __builtin_trap();
  return 0;
}
