// A Spades state record from another machine of a network game, with the
// move it carries: anything that passes the network check must be a state
// the table can be read from and a move the rules take — a deal of the 52
// cards, a bid the current seat may make, a card of its hand that leaves
// the hand for the table. A refused record is never read at all.
#include <cstddef>
#include <cstdint>

#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t seat = -1;
  if (!spades::CheckReceivedRecord(data, size, seat)) return 0;
  SpadesTable table;
  table.deck = FreshDeckOrder();
  const spades::RecordContents contents = spades::ReadRecord(data, table);
  const SpadesMove& move = contents.move;
  if (move.Kind() == spades::kMoveNone) return 0;
  if (seat != spades::FindCurrentPlayer(table)) __builtin_trap();
  table.current = static_cast<int16_t>(seat);
  switch (move.Kind()) {
    case spades::kMoveDeal: {
      CardList order;
      for (size_t i = 1; i <= static_cast<size_t>(trick::kDeckSize); ++i)
        order.Append(Card(move.Data(i)));
      if (!spades::ApplyDeal(table, order)) __builtin_trap();
      break;
    }
    case spades::kMoveBid:
      if (!spades::ApplyBid(table, move.Data(1))) __builtin_trap();
      break;
    case spades::kMovePlay: {
      const Card card(move.Data(1));
      spades::PlayCard(table, seat, card);
      if (table.seats[seat].hand.Contains(card) || table.seats[seat].played != card)
        __builtin_trap();
      break;
    }
    default:
      break;
  }
  return 0;
}
