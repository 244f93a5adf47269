// The Hearts state record (a saved game's block): any 208 bytes that pass
// the record's check are read into a table, written out again and read
// once more; the second record must equal the first one written, and the
// computer player, asked for the seat to move, must answer a card of that
// seat's hand or none.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "games/tricks/hearts/HeartsRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!hearts::CheckRecord(data, size)) return 0;
  HeartsTable table;
  table.deck = FreshDeckOrder();
  hearts::ReadRecord(data, table);
  std::array<uint8_t, hearts::kRecordSize> first{}, second{};
  hearts::FillRecord(table, hearts::kNoComputerIndex, first.data());
  if (!hearts::CheckRecord(first.data(), first.size())) __builtin_trap();
  HeartsTable again;
  again.deck = table.deck;
  hearts::ReadRecord(first.data(), again);
  hearts::FillRecord(again, hearts::kNoComputerIndex, second.data());
  if (first != second) __builtin_trap();
  if (table.IsDealing() || table.trickNumber < 1 || table.trickNumber > hearts::kTricksPerHand)
    return 0;
  const int32_t seat = hearts::FindCurrentPlayer(table);
  table.current = static_cast<int16_t>(seat);
  if (table.seats[seat].hand.Empty() || !table.seats[seat].played.IsNull()) return 0;
  Random random;
  random.Seed(static_cast<uint32_t>(size));
  HeartsAI ai;
  ai.tracing = false;
  if (!hearts::AllPassed(table)) return 0;
  const Card card = ai.ChooseCard(table, seat, random);
  if (!card.IsNull() && !table.seats[seat].hand.Contains(card)) __builtin_trap();
  return 0;
}
