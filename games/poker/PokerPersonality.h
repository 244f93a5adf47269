// The ten personalities of the computer players and the opponent model a
// seat keeps of the table. A personality is a fixed set of parameters
// (how it weighs its cards, reads its opponents, bluffs, draws and sizes
// its bets); the model counts, per observed seat and table size, the hands
// that seat was dealt in, the pots it took uncontested and its showdowns.
#pragma once
#include <array>
#include <cstdint>

class Random;

namespace poker {

inline constexpr int32_t kPersonalities = 10;

struct PokerPersonality {
  int16_t number = 1;  // 1-10
  // Bet-size percentages by style 1-3 (index style - 1) and outcome
  // (minimum, small, medium, large, maximum).
  int16_t betSize[3][5] = {};
  int16_t callJitter = 0, readPriorPercent = 0, readThresholdPercent = 0, readPriorWeight = 0;
  int16_t earlierRaiseWeight = 0, earlierCallWeight = 0, raiseWeight = 0, callWeight = 0;
  int16_t stoodPatWeight = 0, drewOneWeight = 0, drewTwoWeight = 0, drewThreeWeight = 0;
  int16_t passiveCallPercent = 0;
  int16_t pressMargin[3] = {};  // levels 1-3 (index level - 1)
  int16_t fairShareNoise = 0, callNoiseStep = 0;
  int16_t pressChance[3] = {};  // levels 1-3
  int16_t stepDownPercent = 0, reconsiderPercent = 0;
  int16_t checkBluffWeight = 0, raiseBluffPenalty = 0, bluffNoise = 0;
  int16_t classWinPerMille[32] = {};
  int16_t altDrawChance = 0;

  // The weights read as reals (the stored percent x 0.01).
  double ReadThreshold() const { return readThresholdPercent * 0.01; }
  double EarlierRaiseWeight() const { return earlierRaiseWeight * 0.01; }
  double EarlierCallWeight() const { return earlierCallWeight * 0.01; }
  double RaiseWeight() const { return raiseWeight * 0.01; }
  double CallWeight() const { return callWeight * 0.01; }
  double DrawWeight(int32_t drawn) const;
  int16_t PressMargin(int32_t level) const { return pressMargin[Level(level)]; }
  int16_t PressChance(int32_t level) const { return pressChance[Level(level)]; }

 private:
  static int32_t Level(int32_t level) { return level < 1 ? 0 : level > 3 ? 2 : level - 1; }
};

// Personality 1-10 (other numbers give the first).
const PokerPersonality& Personality(int32_t number);

// The amount of a bet or raise between `minimum` and `maximum` for the
// bet style (1-3), drawn from the personality's percentages.
int32_t ChooseBetAmount(const PokerPersonality& p, int32_t style, int32_t minimum,
                        int32_t maximum, Random& random);

// What a seat has seen of seats 0-7 at table sizes 2-8.
class PokerOpponentModel {
 public:
  static constexpr uint16_t kCounterLimit = 12288;
  static constexpr uint8_t kShowdownAge = 80;
  struct Slot {
    uint16_t dealtCount = 0, wonCount = 0;
    uint8_t showdownCount = 0;
  };

  void NoteDealtIn(int32_t seat, int32_t tableSize);
  void NoteWin(int32_t seat, int32_t tableSize);
  void NoteShowdown(int32_t seat, int32_t tableSize);
  // The seat's smoothed rate of uncontested wins at the table size.
  double ReadOpponent(const PokerPersonality& p, int32_t seat, int32_t tableSize) const;
  const Slot& At(int32_t seat, int32_t tableSize) const;
  void Clear() { slots = {}; }

 private:
  template <class Touch>
  void TouchSlots(int32_t seat, int32_t tableSize, Touch&& touch);
  std::array<std::array<Slot, 7>, 8> slots{};
};

}  // namespace poker
