/*
 * Sets up and judges a game through the PokerTable it is handed, keeping nothing between calls.
 * Seats need their kinds before money is handed out, because money, level, game end and standings
 * all depend on IsSeated. The level follows the average bankroll, and the game end weighs the
 * person against the other seats.
 */
#include "games/poker/PokerRules.h"

#include <cstdio>
#include <limits>

namespace poker {

void SeatPlayers(PokerTable& t, int32_t players) {
  static constexpr int32_t kOrder[] = {0, 1, 2, 3, 4, 6, 7};
  int32_t i = 0;
  // With 4 players, seats 0, 1 and 2 become computers, and seats 3, 4, 6 and 7 are emptied.
  for (int32_t s : kOrder) t.seats[s].kind = i++ < players - 1 ? kComputer : kEmpty;
  t.seats[kPersonSeat].kind = kPerson;
  for (auto& s : t.seats) s.status = s.IsSeated() ? kPlaying : kOut;
}

void StartGameMoney(PokerTable& t) {
  for (auto& s : t.seats) {
    s.bankroll = s.IsSeated() ? kStartingBankroll : 0;
    s.status = s.IsSeated() ? kPlaying : kOut;
  }
}

void SetLimitLevel(PokerTable& t, int32_t level) {
  t.limitLevel = level;
  t.moneyUnit = 1;
  t.limits = LimitsOfLevel(level);
}

bool UpdateLimitLevel(PokerTable& t) {
  int64_t sum = 0;
  int32_t n = 0;
  for (const auto& s : t.seats)
    if (s.IsSeated() && s.CanPlay(t.moneyUnit)) sum += s.bankroll, ++n;
  const int64_t average = n ? sum / n : 0;
  // The bounds are exclusive: 20000 held by two players averages 10000, which gives level 3, not
  // 4. The level can fall as well, but only a rise returns true.
  const int32_t level = average > 10000 ? 4 : average > 8000 ? 3 : average > 6000 ? 2 : 1;
  const bool up = level > t.limitLevel;
  SetLimitLevel(t, level);
  return up;
}

GameEnd CheckGameOver(const PokerTable& t) {
  const PokerSeat& person = t.seats[kPersonSeat];
  // The order of the tests decides: a broke person loses before the others are looked at, and a
  // lack of opponents with money wins even without a hand limit.
  if (person.bankroll < t.moneyUnit) return GameEnd::kPersonBroke;
  bool othersHaveMoney = false, someoneRicher = false;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (s == kPersonSeat || !t.seats[s].IsSeated()) continue;
    othersHaveMoney = othersHaveMoney || t.seats[s].bankroll >= t.moneyUnit;
    someoneRicher = someoneRicher || t.seats[s].bankroll > person.bankroll;
  }
  if (!othersHaveMoney) return GameEnd::kPersonWins;
  if (t.handsOption == 0) return GameEnd::kGoesOn;
  const int32_t limit = t.handsOption == 1 ? 25 : 50;
  if (t.handsPlayed != limit) return GameEnd::kGoesOn;
  // Only a strictly richer opponent counts, so a tie for first is a win.
  return someoneRicher ? GameEnd::kPersonBehind : GameEnd::kPersonWins;
}

const char* GameEndText(GameEnd end) {
  switch (end) {
    case GameEnd::kPersonBroke:
      return "You are Out of Money -- Game Over";
    case GameEnd::kPersonWins:
      return "You Win!";
    case GameEnd::kPersonBehind:
      return "Game Over";
    default:
      return "";
  }
}

std::array<int16_t, kSeatCount> StandingsOrder(const PokerTable& t) {
  std::array<int16_t, kSeatCount> order;
  for (int32_t i = 0; i < kSeatCount; ++i) order[i] = static_cast<int16_t>(t.seats[i].IsSeated() ? i : -1);
  for (int32_t pass = 0; pass < kSeatCount; ++pass)
    for (int32_t i = 0; i + 1 < kSeatCount; ++i) {
      const int16_t a = order[i], b = order[i + 1];
      // The strict comparison leaves equal bankrolls in seat order, and a -1 on the left gives way
      // to a seated seat on its right.
      if (b >= 0 && (a < 0 || t.seats[a].bankroll < t.seats[b].bankroll)) std::swap(order[i], order[i + 1]);
    }
  return order;
}

namespace {
// The largest (or smallest) bankroll of the other seated players with
// money; 8 when there is none.
int32_t OthersBankroll(const PokerTable& t, int32_t seat, bool largest) {
  int32_t best = largest ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  bool any = false;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const PokerSeat& o = t.seats[s];
    if (s == seat || !o.IsSeated() || o.bankroll < t.moneyUnit) continue;
    any = true;
    best = largest ? std::max(best, o.bankroll) : std::min(best, o.bankroll);
  }
  return any ? best : 8;
}
}  // namespace

bool IsFarAhead(const PokerTable& t, int32_t seat) {
  if (seat < 0 || seat >= kSeatCount) return false;
  const int32_t top = OthersBankroll(t, seat, true);
  // More than a third above the richest other: against 6000, 8000 is not enough and 8001 is.
  return t.seats[seat].bankroll - top > top / 3;
}

bool IsFarBehind(const PokerTable& t, int32_t seat) {
  if (seat < 0 || seat >= kSeatCount) return false;
  const int32_t bottom = OthersBankroll(t, seat, false);
  // Here the third is of the seat's own bankroll: with 3000, the poorest other must hold more than
  // 4000.
  return bottom - t.seats[seat].bankroll > t.seats[seat].bankroll / 3;
}

std::string MoneyText(int32_t b) {
  char text[32];
  // The .3 precision pads the later groups with zeros, so 1005 gives $1,005 and not $1,5.
  if (b >= 1000000)
    std::snprintf(text, sizeof text, "$%d,%.3d,%.3d", b / 1000000, b % 1000000 / 1000, b % 1000);
  else if (b >= 1000)
    std::snprintf(text, sizeof text, "$%d,%.3d", b / 1000, b % 1000);
  else
    std::snprintf(text, sizeof text, "$%d", b);
  return text;
}

std::string TitleText(const PokerTable& t) {
  if (t.handsOption == 0) return "Take it all to win.";
  char text[40];
  // Until a hand has been counted handsPlayed is 0, which is shown as hand 1.
  std::snprintf(text, sizeof text, "Hand %d of %d", t.handsPlayed ? t.handsPlayed : 1,
                t.handsOption == 1 ? 25 : 50);
  return text;
}

}  // namespace poker
