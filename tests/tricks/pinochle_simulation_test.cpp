// Whole Pinochle games of every type and skill through the move dispatcher:
// every answer of the computer player legal, every move applied, the trick
// points of each hand adding up, the games ending; and every mid-hand
// table written, read and written again byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleSimulation.h"

namespace {

using pinochle::kDoublePack;
using pinochle::kTeamAuction;
using pinochle::kTwoHand;

std::array<PinochleSimSeat, 4> Seats(int16_t skill, bool personAtSouth) {
  std::array<PinochleSimSeat, 4> seats{};
  for (PinochleSimSeat& s : seats) s.skill = skill;
  seats[0].person = personAtSouth;
  return seats;
}

// The hands per type and skill: 1,000, and 20 for the expert, whose every
// card plays the hand out once per legal card (VARDEK_PINOCHLE_HANDS sets
// the count of every skill, for the long run).
int32_t HandsPerCase(int16_t skill) {
  const char* env = std::getenv("VARDEK_PINOCHLE_HANDS");
  return env ? std::atoi(env) : skill == 2 ? 20 : 1000;
}

class PinochleSelfPlay : public ::testing::TestWithParam<std::tuple<int16_t, int16_t>> {};

TEST_P(PinochleSelfPlay, EveryChoiceLegalAndEveryHandAddsUp) {
  const auto [type, skill] = GetParam();
  const int32_t wanted = HandsPerCase(skill);
  int32_t hands = 0, games = 0;
  for (uint32_t seed = 1; hands < wanted; ++seed) {
    PinochleSimulation sim(seed * 7919u + static_cast<uint32_t>(type * 31 + skill));
    const PinochleSimResult r = sim.PlayGame(type, Seats(skill, true), wanted - hands);
    ASSERT_EQ(r.refused, 0) << "seed " << seed;
    EXPECT_EQ(r.badTrickTotals, 0) << "seed " << seed;
    // Choices the rules refuse are replaced by the first legal card, as
    // the game does; none may name nothing while the hand holds cards.
    EXPECT_EQ(r.cards.nulls, 0);
    EXPECT_EQ(r.bids.illegal + r.bids.nulls, 0);
    hands += r.hands;
    ++games;
    ASSERT_GT(r.hands, 0);
  }
  EXPECT_GT(games, 0);
}

INSTANTIATE_TEST_SUITE_P(AllTypesAndSkills, PinochleSelfPlay,
                         ::testing::Combine(::testing::Values<int16_t>(1, 2, 3, 4, 5),
                                            ::testing::Values<int16_t>(0, 1, 2)));

TEST(PinochleSelfPlay, GamesEndAtTheirTarget) {
  for (int16_t type = 1; type <= 5; ++type) {
    PinochleSimulation sim(400u + static_cast<uint32_t>(type));
    const PinochleSimResult r = sim.PlayGame(type, Seats(1, false));
    ASSERT_TRUE(r.finished) << "type " << type << " refused " << r.refused << " hands " << r.hands;
    int16_t best = INT16_MIN;
    for (int16_t total : r.totals) best = std::max(best, total);
    EXPECT_GE(best, type == kDoublePack ? 3550 : 1000) << "type " << type;
  }
}

class PinochleRecordRoundTrip : public ::testing::TestWithParam<int16_t> {};

TEST_P(PinochleRecordRoundTrip, MidHandTablesReadBackByteForByte) {
  const int16_t type = GetParam();
  int32_t states = 0;
  for (uint32_t seed = 1; states < 1000; ++seed) {
    PinochleSimulation sim(seed + 90000u);
    // (The intermediate players keep it quick; the record does not depend
    // on who chose the cards.)
    sim.onPlay = [&](const PinochleTable& t) {
      if (states >= 1000) return;
      ++states;
      const pinochle::Record first = pinochle::FillRecord(t);
      ASSERT_TRUE(pinochle::CheckSavedBlock(first.data(), first.size())) << "state " << states;
      PinochleTable again;
      ASSERT_TRUE(pinochle::ReadRecord(first.data(), first.size(), again));
      const pinochle::Record second = pinochle::FillRecord(again);
      ASSERT_EQ(first, second) << "state " << states;
      EXPECT_TRUE(pinochle::EqualStates(first.data(), second.data()));
      EXPECT_EQ(again.current, t.current);
    };
    sim.PlayGame(type, Seats(1, false), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PinochleRecordRoundTrip, ::testing::Values<int16_t>(1, 2, 3, 4, 5));

}  // namespace
