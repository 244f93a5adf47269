// The rules of a poker game around its hands, as plain functions over the
// table state: seating, the limit level from the bankrolls, the end of the
// game, the standings and the money texts.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "games/poker/PokerState.h"

namespace poker {

// Seats the person at seat 5 and `players` - 1 computers in the seats 0,
// 1, 2, 3, 4, 6, 7 in that order (the rest empty); kinds only.
void SeatPlayers(PokerTable& t, int32_t players);
// Every seated player gets the starting bankroll and is in the hand.
void StartGameMoney(PokerTable& t);
void SetLimitLevel(PokerTable& t, int32_t level);
// The level from the average bankroll of those who can still play;
// true when it went up.
bool UpdateLimitLevel(PokerTable& t);

enum class GameEnd { kGoesOn, kPersonBroke, kPersonWins, kPersonBehind };
// With hands played counted: the game's end, or kGoesOn.
GameEnd CheckGameOver(const PokerTable& t);
const char* GameEndText(GameEnd end);
// The standings: seated seats by bankroll, richest first (seat order on
// equal money), then -1 for the empty seats.
std::array<int16_t, kSeatCount> StandingsOrder(const PokerTable& t);
bool IsFarAhead(const PokerTable& t, int32_t seat);
bool IsFarBehind(const PokerTable& t, int32_t seat);
// "$%d", "$%d,%.3d" or "$%d,%.3d,%.3d".
std::string MoneyText(int32_t dollars);
// "Hand %hd of %hd" or "Take it all to win.".
std::string TitleText(const PokerTable& t);

}  // namespace poker
