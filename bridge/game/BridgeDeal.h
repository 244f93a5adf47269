// The deal generator and the compact record of a deal. A deal is fully
// determined by its 32-bit seed: seeding the generator and shuffling gives
// the same 52-card distribution on every machine, so saved hands and
// network deals carry only the seed. The generator and the shuffle are
// therefore fixed bit for bit.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgeTypes.h"

namespace bridge {

// The one program-wide generator of the Bridge game and its computer
// player (separate from every other random source): a linear congruential
// generator, state x 214013 + 2531011, each draw the bits 16-30 of the new
// state (0-32767). Main thread only.
void SeedRandom(uint32_t seed);
// Seeds with the time of day in whole seconds and returns the seed.
uint32_t SeedRandomFromClock();
int32_t DrawRandom();
// The generator's state, for code that must draw without disturbing it.
uint32_t GetRandomState();
void SetRandomState(uint32_t state);

}  // namespace bridge

// Who holds which card: one word per suit (spades, hearts, diamonds,
// clubs), two bits per rank (the two at bits 0-1 .. the ace at 24-25)
// holding the owner's seat code. A word of 0x80000000 means no deal yet.
class BridgeDeal {
 public:
  BridgeDeal() = default;

  static constexpr uint32_t kNoDeal = 0x80000000u;

  // Deals the 52 cards from the generator's current state (seed first).
  void Shuffle();
  // The seat's cards: spades two to ace, then hearts, diamonds and clubs.
  BridgeHand GetHand(BridgeSeat seat) const;
  // GetHand with the held cards sorted.
  BridgeHand GetSortedHand(BridgeSeat seat) const;
  // The owner of a card of a dealt deal.
  BridgeSeat GetOwner(BridgeCard card) const;
  bool IsDealt() const { return (words[0] & kNoDeal) == 0; }
  // The word of a suit (set index 0 spades .. 3 clubs).
  uint32_t GetWord(int32_t index) const { return words[index & 3]; }

  friend bool operator==(const BridgeDeal&, const BridgeDeal&) = default;

 private:
  uint32_t words[4] = {kNoDeal, kNoDeal, kNoDeal, kNoDeal};
};
