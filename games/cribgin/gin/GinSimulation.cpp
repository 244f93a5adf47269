/*
 * Plays Gin Rummy matches without a screen and counts what happens in them. PlayMatch repeats
 * PlayHand on one shared table; PlayHand has Choose pick each move, by chance or from the ai, and
 * Play apply it. The onMove and onHand callbacks, when set, get the state before and after.
 */
#include "games/cribgin/gin/GinSimulation.h"

namespace {

// A hand that runs longer than this is cut off (it cannot: the stock runs
// down by one card a turn).
constexpr int32_t kMovesPerHand = 200;

}  // namespace

GinSimulation::GinSimulation(uint32_t seed) : ai(random) { random.Seed(seed); }

GinMatchResult GinSimulation::PlayMatch(const std::array<GinSimulatedSeat, gin::kSeats>& seats,
                                        const gin::Options& options, int32_t handLimit) {
  GinMatchResult result;
  gin::NewMatch(table, options);
  for (int32_t i = 0; i < gin::kSeats; ++i) {
    table.seats[i].isComputer = seats[i].person ? 0 : 1;
    table.seats[i].skill = seats[i].skill;
  }
  for (int32_t n = 0; n < handLimit; ++n) {
    // A drawn hand changes no score, so no game can have ended, but it still uses up one of the
    // handLimit hands.
    if (!PlayHand(seats, result)) continue;
    if (!gin::IsGameOver(table)) continue;
    ++result.games;
    if (gin::IsMatchOver(table)) {
      result.finished = true;
      break;
    }
    // Without this the old scores would stay at the game's end mark, and the next scored hand
    // would count as another finished game.
    gin::ResetGameScores(table);
  }
  for (int32_t i = 0; i < gin::kSeats; ++i) {
    result.gamesWon[static_cast<size_t>(i)] = table.seats[i].scores.gamesWon;
    result.matchTotal[static_cast<size_t>(i)] = table.seats[i].scores.matchTotal;
  }
  if (result.finished) result.winner = gin::MatchWinner(table);
  return result;
}

bool GinSimulation::PlayHand(const std::array<GinSimulatedSeat, gin::kSeats>& seats,
                             GinMatchResult& result) {
  gin::StartHand(table);
  gin::Deal(table, gin::ShuffledOrder(random));
  for (int32_t k = 0; k < kMovesPerHand; ++k) {
    const GinMove move = Play(Choose(seats[static_cast<size_t>(table.current)]), result);
    // Passes and draws are finished by ApplyMove; only a discard leaves the next turn to be
    // settled.
    if (move.Kind() != gin::kMoveDiscard) continue;
    gin::AfterDiscard next = gin::NextAfterDiscard(table);
    if (next == gin::AfterDiscard::kKnock) {
      if (gin::CheckKnock(table, false).stands) {
        const GinTableState before = table;
        const gin::HandResult r = gin::ScoreHand(table);
        ++result.hands;
        if (onHand) onHand(before, r, table);
        table.phase = gin::kBetweenHands;
        return true;
      }
      ++result.refusedKnocks;
      gin::RefuseKnock(table, false);
      next = gin::ContinueAfterRefusedKnock(table);
    }
    if (next == gin::AfterDiscard::kDrawHand) {
      ++result.drawHands;
      table.phase = gin::kBetweenHands;
      return false;
    }
  }
  return false;
}

GinMove GinSimulation::Choose(const GinSimulatedSeat& who) {
  return who.random ? RandomMove() : ai.ChooseMove(table);
}

GinMove GinSimulation::RandomMove() {
  const GinSeat& me = table.Current();
  switch (table.phase) {
    case gin::kUpcard:
      return random.Next(2) ? gin::GetCardMove(false) : gin::PassMove();
    case gin::kDraw:
      return gin::GetCardMove(random.Next(2) != 0);
    default: {
      const Card card = me.hand.At(static_cast<int32_t>(random.Next(static_cast<uint32_t>(me.hand.Size()))));
      // The second random number is drawn only if the knock would stand, so how many a move uses
      // depends on the hand.
      const bool knock = gin::KnockWouldStand(table, table.current, card) && random.Next(2) != 0;
      return gin::DiscardMove(card, knock);
    }
  }
}

// A refused choice is counted and replaced by the ai's. The applied move is returned because
// PlayHand must act on what was played, not on what was first chosen.
GinMove GinSimulation::Play(const GinMove& move, GinMatchResult& result) {
  const GinTableState before = table;
  GinMove applied = move;
  if (!gin::ApplyMove(table, applied)) {
    ++result.refusedMoves;
    applied = ai.ChooseMove(table);
    gin::ApplyMove(table, applied);
  }
  ++result.moves;
  if (onMove) onMove(before, applied, table);
  return applied;
}
