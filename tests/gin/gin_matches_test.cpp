// Seeded whole matches with the person's seat played by the computer logic
// through the moves every player makes: every scored hand re-scored by a
// referee, the state record saved, opened and saved again identical after
// every move, and a passed upcard never taken back by the seat that passed
// it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinSimulation.h"

namespace {

// The referee's own count of a hand, from the deadwoods the show-down
// found and the scores before it.
struct Refereed {
  int32_t winner = -1;
  int32_t handScore = 0;
  std::array<int32_t, 2> gameScore{};
  bool gameOver = false;
  // Stays 0 unless the hand ends the game, so compare it only when gameOver is set.
  int32_t gameTotal = 0;
};

// Works from the state before the hand was scored, so the totals in `before` must not include this
// hand yet. With deadwoods of 4 for the knocker and 19 for the other seat, the knocker wins 15.
Refereed Referee(const GinTableState& before, int32_t knocker, const std::array<int32_t, 2>& dw) {
  Refereed r;
  const int32_t other = 1 - knocker;
  // A tie goes against the knocker: 6 against 6 gives the other seat 0 points plus the 25 bonus. A
  // knocker with no deadwood can't be undercut, so at most one of the two bonuses below applies.
  const bool undercut = dw[knocker] != 0 && dw[knocker] >= dw[other];
  r.winner = undercut ? other : knocker;
  int32_t points = dw[1 - r.winner] - dw[r.winner];
  if (points < 0) points = 0;
  int32_t bonus = (dw[knocker] == 0 ? 25 : 0) + (undercut ? 25 : 0);
  r.handScore = points + bonus;
  // Doubled before it is added to the game score, so the bonus doubles along with the points.
  if (before.options.gameType == gin::kOklahomaGin && before.upcardSuit == 0) r.handScore *= 2;
  for (int32_t i = 0; i < 2; ++i) r.gameScore[i] = before.seats[i].scores.gameScore;
  r.gameScore[r.winner] += r.handScore;
  if (r.gameScore[r.winner] >= 100) {
    r.gameOver = true;
    const int32_t l = 1 - r.winner;
    // The `before` state doesn't count this hand yet, hence the extra one; the loser's count needs
    // no such change.
    const int32_t winnerHands = before.seats[r.winner].scores.handsWon + 1;
    const int32_t loserHands = before.seats[l].scores.handsWon;
    int32_t mine = r.gameScore[r.winner] + 100 + 25 * winnerHands;
    // Against a loser without a hand, the score and the 100 count twice but the hand bonuses once:
    // 110 points and 3 hands give 110 + 100 + 75 + 210 = 495.
    if (loserHands == 0) mine += r.gameScore[r.winner] + 100;
    r.gameTotal = mine - (r.gameScore[l] + 25 * loserHands);
  }
  return r;
}

gin::Options OptionsFor(int32_t n) {
  gin::Options o;
  switch (n % 3) {
    case 0:
      o.matchKind = gin::kGamesMatch;
      o.matchGames = 3;
      break;
    case 1:
      o.gameType = gin::kOklahomaGin;
      o.matchKind = gin::kGamesMatch;
      o.matchGames = 3;
      break;
    default:
      o.matchPoints = 300;
      o.manualSort = 1;
      break;
  }
  return o;
}

}  // namespace

TEST(GinMatches, SeededMatchesRefereedAndSaved) {
  int32_t hands = 0, moves = 0, saved = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    GinSimulation sim(seed);
    sim.onMove = [&](const GinTableState& before, const GinMove& move, const GinTableState& after) {
      ++moves;
      if (move.Kind() == gin::kMoveGetCard && move.bytes[gin::kSourceByte] == 0) {
        const GinSeat& mover = before.Current();
        EXPECT_FALSE(!mover.passedUpcard.IsNull() && mover.passedUpcard == before.DiscardTop())
            << "a passed upcard was taken back";
      }
      uint8_t a[gin::kRecordSize] = {}, b[gin::kRecordSize] = {};
      gin::FillRecord(after, a);
      // Starts as a copy of `after`, so whatever ReadRecord doesn't set keeps its value from
      // there.
      GinTableState opened = after;
      ASSERT_TRUE(gin::ReadRecord(a, sizeof a, opened));
      gin::FillRecord(opened, b);
      ASSERT_EQ(std::memcmp(a, b, sizeof a), 0);
      EXPECT_EQ(gin::EqualStates(a, b, after.phase), 1);
      // A failed ASSERT above leaves only this lambda and skips this count, which the final
      // comparison with `moves` then shows.
      ++saved;
    };
    sim.onHand = [&](const GinTableState& before, const gin::HandResult& r, const GinTableState& after) {
      ++hands;
      // The knock was valid and the arrangements real.
      EXPECT_LE(r.deadwood[static_cast<size_t>(r.knocker)], before.knockLimit);
      const Refereed ref = Referee(before, r.knocker, r.deadwood);
      EXPECT_EQ(r.winner, ref.winner);
      EXPECT_EQ(after.seats[r.winner].scores.handScore, ref.handScore);
      for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(after.seats[i].scores.gameScore, ref.gameScore[static_cast<size_t>(i)]);
      EXPECT_EQ(r.gameOver, ref.gameOver);
      if (ref.gameOver) {
        EXPECT_EQ(after.seats[r.winner].scores.gameTotal, ref.gameTotal);
      }
      EXPECT_EQ(after.dealer, r.winner);
    };
    std::array<GinSimulatedSeat, 2> seats{};
    seats[0].person = true;
    // The two skills run through all nine pairings every nine seeds; seed 5 gives 2 and 1.
    seats[0].skill = static_cast<int32_t>(seed % 3);
    seats[1].skill = static_cast<int32_t>((seed / 3) % 3);
    const GinMatchResult result = sim.PlayMatch(seats, OptionsFor(static_cast<int32_t>(seed)));
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.refusedMoves, 0);
    EXPECT_EQ(result.refusedKnocks, 0);
    // Stops at the first failing seed, which the trace names.
    if (HasFailure()) break;
  }
  // Guards against callbacks that hardly run: 300 matches must average more than ten scored hands
  // each.
  EXPECT_GT(hands, 3000);
  EXPECT_EQ(saved, moves);
}
