// Headless poker: whole hands run through the table's own flow with no
// pictures and no waiting, for the tests and the computer player's bench.
// Computer seats decide as in the room; a person's seat is answered by a
// policy (by default one that picks uniformly among the legal choices).
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/Random.h"
#include "games/poker/PokerFlow.h"
#include "games/poker/PokerState.h"

namespace poker {

// What a computer personality did over the simulated hands.
struct PersonalityCounts {
  int64_t decisions = 0, folds = 0, raises = 0, bluffs = 0;
  int64_t hands = 0;
  int64_t chipsWon = 0;  // bankroll change summed over the hands played
};

class PokerSimulation {
 public:
  // Answers the person's prompt (answer fields of the flow).
  using Policy = std::function<void(PokerFlow& flow, Prompt prompt, PokerTable& t, Random& r)>;

  // A table of `players` (2-8) seats, every seat a computer unless
  // `persons` marks it (persons are answered by the policy).
  PokerSimulation(uint32_t seed, int32_t players, std::array<bool, kSeatCount> persons = {});

  void SetPolicy(Policy p) { policy = std::move(p); }
  // The limit level for every hand (1-4), or 0 to follow the bankrolls.
  void FixLevel(int32_t level) { fixedLevel = level; }
  void SetPersonality(int32_t seat, int32_t number) { t.seats[seat & 7].personality = static_cast<int16_t>(number); }

  // One hand: the deal and the hand flow to their end. False when fewer
  // than two could play (the table is then set up again with the starting
  // money). `steps` counts the flow steps.
  bool PlayHand();
  PokerTable& Table() { return t; }
  const std::array<PersonalityCounts, kPersonalities + 1>& Counts() const { return counts; }
  int64_t steps = 0;
  // A money check failed: the first hand where the dollars changed.
  int64_t moneyFaults = 0;

  // The uniformly random legal answer.
  static void RandomLegal(PokerFlow& flow, Prompt prompt, PokerTable& t, Random& r);

 private:
  void Reseat();
  void Run(bool deal);

  PokerTable t;
  Random random;
  Random deckRandom;
  PokerFlow flow;
  Policy policy;
  int32_t fixedLevel = 0;
  std::array<PersonalityCounts, kPersonalities + 1> counts{};
};

}  // namespace poker
