// The headless harnesses of the trick tables: a game replayed with the
// seats rotated is dealt the same hands (the players' choices draw from a
// generator of their own), the random-legal player's picks cover every
// choice, and the computer players of every skill answer only legal cards
// in a seeded sample of whole games (null answers only where their rules
// give none).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/tricks/TrickSimulation.h"
#include "games/tricks/euchre/EuchreSimulation.h"
#include "games/tricks/hearts/HeartsSimulation.h"
#include "games/tricks/spades/SpadesSimulation.h"

namespace {

// A game of `game` dealt from `seed` with a computer side in the given
// rotation against random players; the digests of its deals.
struct Harness {
  const char* name;
  int32_t rotations;
  std::function<std::vector<uint32_t>(uint32_t seed, int32_t rotation)> deals;
};

const Harness kHarnesses[] = {
    {"Hearts", 4,
     [](uint32_t seed, int32_t rotation) {
       std::array<SimulatedSeat, 4> seats{};
       for (int32_t i = 0; i < 4; ++i) seats[i].random = i != rotation;
       return HeartsSimulation(seed).PlayGame(seats).deals;
     }},
    {"Spades", 2,
     [](uint32_t seed, int32_t rotation) {
       std::array<SpadesSimSeat, 4> seats{};
       for (int32_t i = 0; i < 4; ++i) seats[i].random = i % 2 != rotation;
       return SpadesSimulation(seed).PlayGame(seats).deals;
     }},
    {"Euchre", 2,
     [](uint32_t seed, int32_t rotation) {
       std::array<EuchreSimSeat, 4> seats{};
       for (int32_t i = 0; i < 4; ++i) seats[i].random = i % 2 != rotation;
       return EuchreSimulation(seed).PlayGame(seats).deals;
     }},
};

TEST(TrickSimulations, RotatedSeatsAreDealtTheSameHands) {
  for (const Harness& h : kHarnesses) {
    for (uint32_t seed = 40; seed < 43; ++seed) {
      const std::vector<uint32_t> first = h.deals(seed, 0);
      ASSERT_FALSE(first.empty()) << h.name;
      for (int32_t r = 1; r < h.rotations; ++r) {
        const std::vector<uint32_t> other = h.deals(seed, r);
        const size_t common = std::min(first.size(), other.size());
        EXPECT_TRUE(std::equal(first.begin(), first.begin() + common, other.begin()))
            << h.name << " seed " << seed << " rotation " << r;
      }
    }
  }
}

TEST(TrickSimulations, RandomPicksCoverEveryChoice) {
  Random random;
  random.Seed(3);
  const std::vector<int32_t> bids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100};
  std::set<int32_t> seen;
  for (int32_t k = 0; k < 400; ++k) seen.insert(trick::PickUniform(bids, random));
  EXPECT_EQ(seen.size(), bids.size());
  EXPECT_EQ(trick::PickUniform(std::vector<int32_t>{}, random), 0);

  CardList hand;
  for (int32_t rank = 2; rank <= 6; ++rank) hand.Append(Card::Of(rank, trick::kClubs));
  std::set<uint8_t> passed;
  for (int32_t k = 0; k < 50; ++k) {
    const std::vector<Card> three = trick::PickDistinct(hand, 3, random);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_TRUE(three[0] != three[1] && three[0] != three[2] && three[1] != three[2]);
    for (Card c : three) passed.insert(c.code);
  }
  EXPECT_EQ(passed.size(), 5u);
}

TEST(TrickSimulations, ComputerPlayersOfEverySkillAnswerOnlyLegalCards) {
  for (int16_t skill = 0; skill <= 2; ++skill) {
    for (uint32_t g = 0; g < 12; ++g) {
      const std::string where = "skill " + std::to_string(skill) + " game " + std::to_string(g);
      std::array<SimulatedSeat, 4> hearts{};
      for (SimulatedSeat& s : hearts) s.skill = skill;
      const SimulationResult h = HeartsSimulation(2000 + g).PlayGame(hearts);
      EXPECT_EQ(h.cards.illegal, 0) << "Hearts " << where;
      EXPECT_GT(h.cards.decisions, 0);

      std::array<SpadesSimSeat, 4> spades{};
      for (SpadesSimSeat& s : spades) s.skill = skill;
      const SpadesSimResult s = SpadesSimulation(2000 + g).PlayGame(spades);
      EXPECT_EQ(s.cards.illegal + s.cards.nulls, 0) << "Spades " << where;
      EXPECT_EQ(s.bids.illegal, 0) << "Spades " << where;
    }
  }
}

}  // namespace
