#include "engine/Random.h"

#include <ctime>

namespace {

constexpr uint32_t kQuotient = 127773;  // 2147483647 / 16807
constexpr int64_t kMultiplier = 16807;
constexpr int64_t kRemainder = 2836;  // 2147483647 % 16807
constexpr int64_t kModulus = 2147483647;
constexpr int32_t kTap = 103;
constexpr int32_t kForcedWords = 32;

uint32_t gFixedClockSeed = 0;

}  // namespace

uint32_t ClockSeed() {
  return gFixedClockSeed != 0 ? gFixedClockSeed : static_cast<uint32_t>(std::time(nullptr));
}

void SetFixedClockSeed(uint32_t seed) { gFixedClockSeed = seed; }

uint32_t Random::NextFillState(uint32_t x) {
  uint32_t lo = x % kQuotient;
  uint32_t hi = x / kQuotient;
  // Both products stay well inside 32 bits, so t is the signed 32-bit value.
  int64_t t = kMultiplier * lo - kRemainder * hi;
  if (t < 0) t += kModulus;
  return static_cast<uint32_t>(t);
}

Random::Random() { Fill(); }

void Random::Seed(uint32_t s) {
  seed = s;
  lcgState = s;
  Fill();
}

// Fills the table from the current filling state, then forces one word in
// five (from word 3 on) to have a distinct leading bit, which keeps the 32
// bit columns independent.
void Random::Fill() {
  index = 0;
  for (int32_t i = 0; i < kWords; ++i) {
    lcgState = NextFillState(lcgState);
    uint32_t a = lcgState;
    lcgState = NextFillState(lcgState);
    uint32_t b = lcgState;
    words[i] = a ^ (b << 8);
  }
  for (int32_t j = 0; j < kForcedWords; ++j) {
    uint32_t& w = words[3 + 5 * j];
    w = (w & (0xFFFFFFFFu >> j)) | (0x80000000u >> j);
  }
}

uint32_t Random::Next(uint32_t n) {
  if (n == 0) return 0;
  uint32_t mask = 1;
  while (mask < n) mask = 2 * mask + 1;
  uint32_t w = 0;
  do {
    int32_t other = (index + kTap) % kWords;
    words[index] ^= words[other];
    w = words[index];
    index = index + 1 == kWords ? 0 : index + 1;
  } while ((w & mask) >= n);
  return w & mask;
}
