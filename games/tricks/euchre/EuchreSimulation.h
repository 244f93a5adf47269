// Whole Euchre games without a table: four computer seats, each the
// computer player of some skill or a player that bids, discards and plays
// at random (any bid the rules allow, alone or not, any of the dealer's
// six cards, any legal card, each as likely); dealt from a seeded
// generator (the same deals whoever sits where) and played by the rules
// step by step, as the game's room script runs them, to the winning
// score. The harness that measures the computer player and the
// tests use it; every bid, discard and card is checked as the game checks
// a move.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "games/tricks/TrickSimulation.h"
#include "games/tricks/euchre/EuchreAI.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreState.h"

struct EuchreSimSeat {
  bool random = false;
  int16_t skill = 2;
};

struct EuchreSimResult {
  int32_t hands = 0;
  // Each hand's deal (trick::DealDigest).
  std::vector<uint32_t> deals;
  int32_t redeals = 0;
  int32_t loneHands = 0;
  int32_t euchres = 0;  // hands the makers lost
  int32_t marches = 0;  // hands a side took all five
  // Answers a check refused: a bid that may not be made, a discard not of
  // the dealer's six, a card not held or not allowed.
  int32_t illegalBids = 0;
  int32_t badDiscards = 0;
  int32_t illegalCards = 0;
  // The computer players' answers: their times; the cards the play rules
  // named wrongly (illegal, in illegalCards) or not at all (nulls).
  trick::DecisionCounts bids;
  trick::DecisionCounts discards;
  trick::DecisionCounts cards;
  int32_t plays = 0;
  bool finished = false;
  // The side that won: 0 players 0 and 2, 1 players 1 and 3; -1 none.
  int32_t winningSide = -1;
  std::array<int16_t, 2> points{};
};

class EuchreSimulation {
 public:
  explicit EuchreSimulation(uint32_t seed);
  // One game to `winningScore` (at most `handLimit` hands); players 0-3
  // sit South, West, North, East.
  EuchreSimResult PlayGame(const std::array<EuchreSimSeat, 4>& seats, int32_t winningScore = 10,
                           bool stickDealer = false, int32_t handLimit = 200);
  const EuchreTable& Table() const { return table; }
  // Called at every point where the game could be saved or a network
  // record made: during the deal, before each decision, with a full trick
  // before and after it is counted, and before and after the hand's score;
  // `phase` is where a table restored there must go on.
  using Observer = std::function<void(const EuchreTable& table, euchre::Phase phase)>;
  void SetObserver(Observer watch) { observer = std::move(watch); }

 private:
  void PlayHand(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result);
  bool Bidding(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result);
  void Discard(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result);
  void PlayTricks(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result);

  void Observe(euchre::Phase phase) const {
    if (observer) observer(table, phase);
  }

  trick::SimulationRandom random;
  EuchreTable table;
  EuchreAI ai;
  Observer observer;
};
