// The Spades state record (a saved game's block): any 196 bytes that pass
// the record's check are read into a table, written out again and read
// once more; the second record must equal the first one written (a Double
// Nil bid too), and the computer player, asked for the seat to move, must
// answer a bid or a card of that seat's hand.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/spades/SpadesAI.h"
#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!spades::CheckRecord(data, size)) return 0;
  SpadesTable table;
  table.deck = FreshDeckOrder();
  spades::ReadRecord(data, table);
  std::array<uint8_t, spades::kRecordSize> first{}, second{};
  spades::FillRecord(table, spades::kNoComputerIndex, first.data());
  if (!spades::CheckRecord(first.data(), first.size())) __builtin_trap();
  SpadesTable again;
  again.deck = table.deck;
  spades::ReadRecord(first.data(), again);
  spades::FillRecord(again, spades::kNoComputerIndex, second.data());
  if (first != second) __builtin_trap();
  if (table.IsDealing() || table.trickNumber < 1 || spades::IsHandOver(table)) return 0;
  const int32_t seat = spades::FindCurrentPlayer(table);
  table.current = static_cast<int16_t>(seat);
  Random random;
  random.Seed(static_cast<uint32_t>(size + data[70]));
  SpadesAI ai;
  if (!table.seats[seat].HasBid()) {
    if (!spades::IsBidValue(ai.ChooseBid(table, seat, random))) __builtin_trap();
    return 0;
  }
  if (table.seats[seat].hand.Empty() || !table.seats[seat].played.IsNull()) return 0;
  const Card card = ai.ChooseCard(table, seat, random);
  if (!table.seats[seat].hand.Contains(card)) __builtin_trap();
  return 0;
}
