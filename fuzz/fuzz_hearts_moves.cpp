// A Hearts state record from another machine of a network game, with the
// move it carries: anything that passes the network check must be a state
// the table can be read from and a move the rules take — a deal of the 52
// cards, a pass of three cards the current seat holds, a card of its hand
// that leaves the hand for the table. A refused record is never read.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "games/tricks/hearts/HeartsRecord.h"
#include "games/tricks/hearts/HeartsRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t seat = -1;
  if (!hearts::CheckReceivedRecord(data, size, seat)) return 0;
  HeartsTable table;
  table.deck = FreshDeckOrder();
  const hearts::RecordContents contents = hearts::ReadRecord(data, table);
  const HeartsMove& move = contents.move;
  if (move.Kind() == hearts::kMoveNone || move.Kind() == hearts::kMoveSettings ||
      move.Kind() == hearts::kMoveSeedAI)
    return 0;
  if (seat != hearts::FindCurrentPlayer(table)) __builtin_trap();
  table.current = static_cast<int16_t>(seat);
  switch (move.Kind()) {
    case hearts::kMoveDeal: {
      CardList order;
      for (size_t i = 1; i <= static_cast<size_t>(trick::kDeckSize); ++i)
        order.Append(Card(move.Data(i)));
      hearts::ApplyDeal(table, order);
      break;
    }
    case hearts::kMovePass: {
      const Card cards[hearts::kTraySlots] = {Card(move.Data(1)), Card(move.Data(2)),
                                              Card(move.Data(3))};
      hearts::MarkPassed(table, seat, cards);
      if (!table.seats[seat].passed) __builtin_trap();
      break;
    }
    case hearts::kMovePlay: {
      const Card card(move.Data(1));
      hearts::PlayCard(table, seat, card);
      if (table.seats[seat].hand.Contains(card) || table.seats[seat].played != card)
        __builtin_trap();
      break;
    }
    default:
      break;
  }
  return 0;
}
