/*
 * Fills in the table state's computed answers: a seat's hand as a card list, a level's limits, a
 * seat lookup and the money total.
 */
#include "games/poker/PokerState.h"

namespace poker {

PokerCardList PokerSeat::HandCards() const {
  PokerCardList list;
  for (CardCode c : cards) list.AddCode(c);
  return list;
}

PokerLimits LimitsOfLevel(int32_t level) {
  PokerLimits l;
  switch (level) {
    case 2:
      l = {200, 100, 500, 1000, 0};
      break;
    case 3:
      l = {300, 200, 1000, 2000, 0};
      break;
    case 4:
      l = {500, 500, 2500, 5000, 0};
      break;
    default:
      l = {100, 50, 250, 500, 0};
      break;
  }
  // Set after the switch because each case replaces the whole struct, medium stake included: level
  // 3 gives 250 * 3 = 750.
  l.mediumStake = 250 * level;
  return l;
}

int32_t PokerTable::SeatOfHandSeat(int32_t handSeat) const {
  for (int32_t s = 0; s < kSeatCount; ++s)
    if (seats[s].handSeat == handSeat) return s;
  return 0;
}

int64_t PokerTable::TotalMoney() const {
  int64_t sum = 0;
  for (const auto& s : seats)
    if (s.IsSeated()) sum += s.bankroll;
  return sum;
}

}  // namespace poker
