// The program's random numbers: an R250 shift-register generator whose
// table is filled from the Park-Miller minimal standard generator. The
// same seed always gives the same sequence. The application owns one
// instance (GetRandom and GetRandomInRange in Application.h draw from it);
// decks and characters own private instances they seed themselves.
#pragma once
#include <cstdint>

#include "engine/Object.h"

class Random : public Object {
 public:
  static constexpr int32_t kWords = 250;

  // Fills the table as from seed 0 (only the 32 forced words are non-zero).
  Random();
  // Refills the table from `s` and starts again at its first word.
  void Seed(uint32_t s);
  // A value in 0..n-1. For n = 0 it returns 0 without touching the table.
  uint32_t Next(uint32_t n);

  uint32_t GetSeed() const { return seed; }
  uint32_t Word(int32_t i) const { return i >= 0 && i < kWords ? words[i] : 0; }
  int32_t GetIndex() const { return index; }

  // One step of the filling generator (Schrage's method): the state after x.
  static uint32_t NextFillState(uint32_t x);

 private:
  void Fill();

  uint32_t seed = 0;
  uint32_t words[kWords] = {};
  int32_t index = 0;
  uint32_t lcgState = 0;
};

// The seed of a generator started afresh (the program's own, a deck's, a
// tile shuffler's): the time of day in seconds, or the fixed seed a tool
// set so that every run deals the same (the help's pictures).
uint32_t ClockSeed();
// Makes ClockSeed return `seed` from now on; 0 goes back to the clock.
void SetFixedClockSeed(uint32_t seed);
