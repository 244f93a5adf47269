/*
 * Runs a turn-based adding game in phases: moves are refused until the shared ready step ends,
 * then one set-up must be accepted before seats may add in rotation.
 */
#include "tests/countergame/CounterGame.h"

#include "tests/countergame/CounterZARN.h"

CounterGame::CounterGame(int32_t n) : seats(n < 1 ? 1 : n > kMaxSeats ? kMaxSeats : n) {
  for (int32_t& p : picture) p = 255;
}

CounterGame::~CounterGame() {
  if (adapter) adapter->ForgetGame();
}

bool CounterGame::Move(int32_t moveKind, int32_t seat, int32_t amount) {
  if (sharedTurn) return false;
  if (moveKind == kSetUp) {
    if (setUp || amount < 0 || amount > 9) return false;
    setUp = true;
    firstComputer = amount;
    return true;
  }
  if (moveKind != kAdd || !setUp || seat != turn || amount < 1 || amount > 9) return false;
  counter += amount;
  total[seat] += amount;
  ++moves;
  turn = (turn + 1) % seats;
  return true;
}

bool CounterGame::Ready(int32_t seat) {
  if (!sharedTurn || seat < 0 || seat >= seats) return false;
  ready[seat] = true;
  for (int32_t s = 0; s < seats; ++s)
    if (!ready[s] && kind[s] == kPerson) return false;
  sharedTurn = false;
  return true;
}
