// Headless Bridge: whole rubbers played through the match record and the
// one move path, with a chooser answering for every seat. Tests drive it
// with scripted or random-legal choosers; the benchmark with the computer
// player. Nothing of the table's pictures is involved.
#pragma once
#include <cstdint>
#include <functional>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeMove.h"

class BridgeSimulation {
 public:
  // The move of the seat to act (a BID while the match waits for a call, a
  // PLAY while it waits for a card).
  using Chooser = std::function<BridgeMove(const BridgeMatchRecord&, BridgeSeat)>;

  explicit BridgeSimulation(Chooser chooser) : chooser(std::move(chooser)) {}

  // Starts a rubber (four-deal when asked) with the first dealer.
  void StartRubber(bool fourDeal, BridgeSeat firstDealer);
  // Plays one deal of this seed to its score; false when a chooser's move
  // was refused (the deal then stops where it stood).
  bool PlayDeal(uint32_t seed);
  // Plays deals from `seed` on (seed, seed + 1, ...) until the rubber is
  // over or `maxDeals` deals are played; the deals played.
  int32_t PlayRubber(uint32_t seed, int32_t maxDeals = 100);

  BridgeMatchRecord& Match() { return match; }
  int32_t RefusedMoves() const { return refused; }

 private:
  Chooser chooser;
  BridgeMatchRecord match;
  int32_t refused = 0;
};

// A chooser that makes a legal call or card drawn from `draw` (a number
// generator): in the auction mostly a pass, else mostly the cheapest call
// above a pass, so that auctions end and contracts are often made.
BridgeSimulation::Chooser RandomLegalChooser(std::function<uint32_t()> draw);
