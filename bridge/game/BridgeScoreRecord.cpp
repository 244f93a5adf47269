/*
 * Holds the rubber's summary as nineteen integers, converts it to and from bytes, and decides
 * whether a record read back could come from real play. FromBytes checks only the size, so
 * Validate has to follow it before the fields are relied on. The first field selects the rules
 * that the other eighteen are checked by.
 */
#include "bridge/game/BridgeScoreRecord.h"

#include <ctime>

void BridgeScoreRecord::ClearWithDealer(int32_t seatCode) {
  for (int32_t& field : fields) field = 0;
  fields[kDealer] = seatCode & 3;
}

void BridgeScoreRecord::Clear() { ClearWithDealer(static_cast<int32_t>(std::time(nullptr) & 3)); }

bool BridgeScoreRecord::IsPlausible() const {
  const int32_t dealer = fields[kDealer];
  // 0-3 is a rubber and 4-19 a four-deal game: 14 is 4 x 3 + 2, the third deal with seat code 2.
  if (dealer < 0 || dealer > 19) return false;
  for (int32_t i = 1; i < kFields; ++i) {
    if (fields[i] < 0 || fields[i] % 10 != 0) return false;
  }
  for (int32_t side = 0; side < 2; ++side) {
    if (fields[kOvertricksNS + side] > 0 && fields[kUndertricksNS + side] > 0) return false;
  }
  const auto both = [&](int32_t ns, int32_t ew, int32_t at) {
    return fields[ns] >= at && fields[ew] >= at;
  };
  if (dealer >= 4) {
    for (int32_t game = 0; game < 3; ++game) {
      // Only one side can earn trick points in a single deal, so even one point on both sides is
      // refused.
      if (both(kGameOneNS + 2 * game, kGameOneEW + 2 * game, 1)) return false;
    }
    return true;
  }
  // A game is won at 100 trick points, so both sides cannot reach it in the same game.
  if (both(kGameOneNS, kGameOneEW, 100) || both(kGameTwoNS, kGameTwoEW, 100)) return false;
  const bool gameOne = fields[kGameOneNS] >= 100 || fields[kGameOneEW] >= 100;
  const bool gameTwo = fields[kGameTwoNS] >= 100 || fields[kGameTwoEW] >= 100;
  if (!gameOne) {
    // Later games must be empty until game one has been won.
    for (int32_t i = kGameTwoNS; i <= kGameThreeEW; ++i) {
      if (fields[i] != 0) return false;
    }
  }
  if (gameOne && !gameTwo && (fields[kGameThreeNS] != 0 || fields[kGameThreeEW] != 0)) {
    return false;
  }
  // A third game at 100 would mean a finished rubber, not one to resume.
  if (gameOne && gameTwo && (fields[kGameThreeNS] >= 100 || fields[kGameThreeEW] >= 100)) {
    return false;
  }
  return true;
}

int32_t BridgeScoreRecord::Validate() {
  if (IsPlausible()) return 1;
  // Read before Clear, which overwrites the field. A four-deal record then restarts in its first
  // deal, with a value of 4-7.
  const bool fourDeal = IsFourDeal() != 0;
  Clear();
  if (fourDeal) fields[kDealer] += 4;
  return 0;
}

void BridgeScoreRecord::ToBytes(uint8_t out[kSize]) const {
  for (int32_t i = 0; i < kFields; ++i) {
    const uint32_t value = static_cast<uint32_t>(fields[i]);
    for (int32_t b = 0; b < 4; ++b) out[4 * i + b] = static_cast<uint8_t>(value >> (8 * b));
  }
}

bool BridgeScoreRecord::FromBytes(const uint8_t* data, size_t size) {
  if (data == nullptr || size != kSize) return false;
  for (int32_t i = 0; i < kFields; ++i) {
    uint32_t value = 0;
    for (int32_t b = 0; b < 4; ++b) value |= static_cast<uint32_t>(data[4 * i + b]) << (8 * b);
    fields[i] = static_cast<int32_t>(value);
  }
  return true;
}
