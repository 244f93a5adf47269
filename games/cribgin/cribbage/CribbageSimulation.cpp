/*
 * Plays whole games on one Table member that the methods share. PlayGame resets it and runs
 * PlayHand until the game is over or the hand limit is reached. PlayHand deals, collects the
 * discards, cuts, pegs and counts the show, asking Decide for a move and handing it to Apply,
 * which changes the table and tells the watcher. Counters gather in the SimulationResult passed
 * down by reference.
 */
#include "games/cribgin/cribbage/CribbageSimulation.h"

#include <chrono>

#include "games/cribgin/cribbage/CribbageAI.h"

namespace cribbage {

CribbageSimulation::CribbageSimulation(uint32_t seed) { random.Seed(seed); }

SimulationResult CribbageSimulation::PlayGame(const std::array<SimulatedSeat, kSeats>& seats,
                                              const Options& options, int32_t handLimit) {
  // The table starts afresh but the generator does not: a second game on the same object goes on
  // from where the first left the random sequence, so repeating a game needs the same seed and the
  // same earlier draws.
  table = Table();
  table.options = options;
  ResetForGame(table);
  SimulationResult result;
  while (!table.gameOver && result.hands < handLimit) PlayHand(seats, result);
  result.winner = Winner(table);
  result.skunk = SettleGame(table);
  for (int32_t seat = 0; seat < kSeats; ++seat)
    result.scores[static_cast<size_t>(seat)] = table.At(seat).score;
  return result;
}

void CribbageSimulation::PlayHand(const std::array<SimulatedSeat, kSeats>& seats,
                                  SimulationResult& result) {
  ++result.hands;
  StartHand(table);
  ChooseDealer(table, random);
  Apply(MakeDealMove(cribgin::ShuffledDeck(random)), result);
  // Asked again after each discard, because Apply changes the table; a negative seat ends the
  // loop.
  for (int32_t seat = NextDiscarder(table); seat >= 0; seat = NextDiscarder(table)) {
    table.current = seat;
    if (watcher.beforeDecision) watcher.beforeDecision(table);
    Apply(Decide(seats[static_cast<size_t>(seat)], seat, result), result);
  }
  const int32_t heels = CutStarter(table);
  if (watcher.afterCut) watcher.afterCut(table.starter, heels);
  while (CurrentPhase(table) == Phase::kPegging) {
    if (watcher.beforeDecision) watcher.beforeDecision(table);
    Apply(Decide(seats[static_cast<size_t>(table.current)], table.current, result), result);
  }
  while (CurrentPhase(table) == Phase::kShow) {
    // CountNextShow changes the table, so the watcher's "before" has to be copied first.
    const Table before = table;
    const ShowCount count = CountNextShow(table, true);
    if (watcher.afterShow) watcher.afterShow(before, count);
  }
}

Move CribbageSimulation::Decide(const SimulatedSeat& who, int32_t seat, SimulationResult& result) {
  ++result.decisions;
  if (who.random) return RandomDecision(seat);
  // The clock starts after the random seat has returned, so random moves count as decisions but
  // are never timed.
  const auto start = std::chrono::steady_clock::now();
  Move move;
  if (CurrentPhase(table) == Phase::kDiscard) {
    const DiscardChoice c = ChooseDiscard(table, seat, who.skill, random);
    move = MakeDiscardMove(seat, c.first, c.second);
  } else {
    const int32_t index = ChoosePegCard(table, who.skill, random);
    move = index < 0 ? MakeGoMove() : MakePlayMove(index);
  }
  if (timing) {
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    result.decisionNanos += ns;
    result.longestDecisionNanos = std::max(result.longestDecisionNanos, ns);
    ++result.timedDecisions;
  }
  return move;
}

Move CribbageSimulation::RandomDecision(int32_t seat) {
  if (CurrentPhase(table) == Phase::kDiscard) {
    const int32_t first = static_cast<int32_t>(random.Next(kDealtCards));
    // The offset from the first card is 1 to 5, so the second is never the same card: first 4 and
    // a draw of 3 give (4 + 1 + 3) % 6 = 2.
    const int32_t second =
        (first + 1 + static_cast<int32_t>(random.Next(kDealtCards - 1))) % kDealtCards;
    return MakeDiscardMove(seat, first, second);
  }
  // Holds hand positions, not cards, since a play move names a position.
  int32_t playable[kDealtCards];
  int32_t n = 0;
  const Hand& h = table.Current().hand;
  for (int32_t i = 0; i < h.size; ++i)
    if (!IsPlayed(table.pegging, h.At(i)) && Fits(table.pegging, h.At(i).PipValue()))
      playable[n++] = i;
  if (n == 0) return MakeGoMove();
  return MakePlayMove(playable[random.Next(static_cast<uint32_t>(n))]);
}

void CribbageSimulation::Apply(const Move& move, SimulationResult& result) {
  const Table before = table;
  const MoveResult r = ApplyMove(table, move);
  if (!r.applied) {
    ++result.refused;
    // A refused answer would stall the game: the first legal move stands in.
    if (move[0] == kMovePlayer && move[1] == kDiscardMove) {
      Apply(MakeDiscardMove(move[4], 1, 0), result);
    } else if (move[0] == kMovePlayer) {
      const Move go = MakeGoMove();
      if (IsLegalMove(table, go)) return Apply(go, result);
      for (int32_t i = 0; i < table.Current().hand.size; ++i)
        if (IsLegalMove(table, MakePlayMove(i))) return Apply(MakePlayMove(i), result);
    }
    return;
  }
  if (watcher.afterMove) watcher.afterMove(before, move, r);
}

}  // namespace cribbage
