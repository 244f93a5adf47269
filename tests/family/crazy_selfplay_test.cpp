// Whole Crazy Eights games of computer players in every seat, 500 seeded
// games for each variant and number of players: every play is checked by
// a referee of its own, the table holds its 52 cards after every step, and
// each hand's scoring equals the referee's sum of the hands left.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "games/family/crazyeights/CrazySimulation.h"

namespace {

using namespace crazy;

// Kept apart from CardPoints, so that a mistake there is not repeated in the check.
constexpr int32_t kRefereePoints[14] = {0, 1, 2, 3, 4, 5, 6, 7, 50, 9, 10, 10, 10, 10};

bool RefereeAllows(const Table& t, Code card) {
  const Hand& hand = t.seats[static_cast<size_t>(t.current)].hand;
  bool held = false, holdsTwo = false;
  // A card code holds the rank in its low four bits and the suit above them.
  for (Code c : hand) {
    held |= c == card;
    holdsTwo |= (c & 0x0F) == 2;
  }
  if (!held || t.topCard == 0) return false;
  const int32_t rank = card & 0x0F, suit = card >> 4;
  // This must come before the usual rule, because a pending two overrules even an eight while the
  // hand holds a two.
  if (t.variant == kVeryCrazy && t.twosInRow > 0 && !t.penaltyDrawn && holdsTwo) return rank == 2;
  return rank == 8 || suit == t.namedSuit || rank == (t.topCard & 0x0F);
}

// 52 cards in the stock, the hands and the talon, none twice among the
// cards still seen (the stock, the hands and the talon's top). False at
// the first fault.
bool WholeDeck(const Table& t) {
  // One bit for each card, at suit * 13 + rank - 1: the ace of suit 0 is bit 0 and the king of
  // suit 3 is bit 51.
  uint64_t seen = 0;
  // The talon is known only by its count and its top card, so its covered cards enter the count
  // but never the distinct cards.
  int32_t count = t.talonCount, distinct = 0;
  auto see = [&](Code c) {
    const uint64_t bit = uint64_t{1} << ((c >> 4) * 13 + (c & 0x0F) - 1);
    if (!(seen & bit)) ++distinct;
    seen |= bit;
  };
  for (int32_t i = 0; i <= t.nextCard; ++i) see(t.deck[static_cast<size_t>(i)]), ++count;
  for (const Seat& s : t.seats)
    for (Code c : s.hand) see(c), ++count;
  // Not added to the count, as talonCount already includes it.
  if (t.topCard != 0) see(t.topCard);
  // With ten cards on the talon, 42 lie elsewhere and one top card shows, so 43 distinct cards are
  // expected. Before the starter is turned both talon terms are zero and all 52 must be distinct.
  return count == 52 && distinct == 52 - t.talonCount + (t.topCard != 0 ? 1 : 0);
}

int32_t RefereeHandScore(const Table& before, int32_t& scorer) {
  scorer = -1;
  // Goes by the empty hand instead of the wentOut flag, so it does not depend on the rules having
  // set that flag. If no hand is empty, the scorer stays -1 and the hand is worth nothing.
  for (int32_t s = 0; s < 4 && scorer < 0; ++s)
    if (before.seats[static_cast<size_t>(s)].active && before.seats[static_cast<size_t>(s)].hand.empty()) scorer = s;
  if (scorer < 0) return 0;
  int32_t sum = 0;
  for (int32_t s = 0; s < 4; ++s)
    if (s != scorer && before.seats[static_cast<size_t>(s)].active)
      for (Code c : before.seats[static_cast<size_t>(s)].hand) sum += kRefereePoints[c & 0x0F];
  return sum;
}

class CrazySelfPlay : public testing::TestWithParam<std::tuple<int32_t, int16_t>> {};

TEST_P(CrazySelfPlay, EveryPlayLegalEveryCardKeptEveryScoreRight) {
  const auto [variant, players] = GetParam();
  // The environment variable replaces the usual 500 games for each combination.
  const char* more = std::getenv("VARDEK_CRAZY_GAMES");
  const int32_t games = more ? std::atoi(more) : 500;
  for (int32_t g = 0; g < games; ++g) {
    const uint32_t seed = static_cast<uint32_t>(9000 + g);
    std::array<SimulatedSeat, kSeats> seats{};
    // Skills rotate with the game number, so each seat plays at all three levels in turn: game 0
    // seats them 0, 1, 2, 0 and game 1 seats them 1, 2, 0, 1.
    for (int32_t s = 0; s < kSeats; ++s) seats[static_cast<size_t>(s)].skill = static_cast<int16_t>((g + s) % 3);
    SimulationOptions options;
    options.variant = variant;
    options.playerCount = players;
    // Runs through 100, 200, 300 and 400.
    options.winningScore = static_cast<int16_t>(100 * (1 + g % 4));
    std::array<int32_t, kSeats> refereeTotals{};
    // The watchers only count faults, because an ASSERT inside a lambda would leave the lambda and
    // not the test. The checks follow once the game is over.
    int32_t badPlays = 0, badScores = 0, badDecks = 0;
    SimulationWatcher watcher;
    watcher.play = [&](const Table& before, Code card) { badPlays += RefereeAllows(before, card) ? 0 : 1; };
    watcher.step = [&](const Table& t) { badDecks += WholeDeck(t) ? 0 : 1; };
    // The hands are summed from the table before scoring, and the gains come from comparing it
    // with the table after. Everyone but the scorer must gain nothing; with a scorer of -1 that
    // means all four seats.
    watcher.handEnd = [&](const Table& before, const Table& after) {
      int32_t scorer = -1;
      const int32_t points = RefereeHandScore(before, scorer);
      if (scorer >= 0) refereeTotals[static_cast<size_t>(scorer)] += points;
      for (int32_t s = 0; s < 4; ++s) {
        const int32_t gained = after.seats[static_cast<size_t>(s)].score - before.seats[static_cast<size_t>(s)].score;
        badScores += gained == (s == scorer ? points : 0) ? 0 : 1;
      }
    };
    CrazySimulation sim(seed);
    const SimulationResult r = sim.PlayGame(seats, options, watcher);
    ASSERT_EQ(badDecks, 0) << "seed " << seed;
    ASSERT_EQ(badPlays, 0) << "seed " << seed;
    ASSERT_EQ(badScores, 0) << "seed " << seed;
    ASSERT_EQ(r.illegalChoices, 0) << "seed " << seed;
    ASSERT_EQ(r.drawsPastLegal, 0) << "seed " << seed;
    // Asserted before the winner is used as an index below.
    ASSERT_TRUE(r.finished) << "seed " << seed;
    for (int32_t s = 0; s < kSeats; ++s) {
      // The final scores must equal the sum of all hands as the referee counted them, so nothing
      // may be gained or lost between hands.
      ASSERT_EQ(r.scores[static_cast<size_t>(s)], refereeTotals[static_cast<size_t>(s)]) << "seed " << seed;
      if (s == kWest && players < 4) {
        ASSERT_EQ(r.scores[static_cast<size_t>(s)], 0);
      }
    }
    ASSERT_GE(r.scores[static_cast<size_t>(r.winner)], options.winningScore);
  }
}

// Two variants and three table sizes make six runs, 3000 games by default.
INSTANTIATE_TEST_SUITE_P(VariantsAndTables, CrazySelfPlay,
                         testing::Combine(testing::Values(kNormal, kVeryCrazy),
                                          testing::Values(int16_t{2}, int16_t{3}, int16_t{4})));

}  // namespace
