#include "bridge/game/BridgeStatistics.h"

namespace bridge {
namespace {

int32_t ReadInt(const uint8_t* block, size_t offset) {
  uint32_t value = 0;
  for (size_t b = 0; b < 4; ++b) value |= static_cast<uint32_t>(block[offset + b]) << (8 * b);
  return static_cast<int32_t>(value);
}

void WriteInt(uint8_t* block, size_t offset, int32_t value) {
  for (size_t b = 0; b < 4; ++b) {
    block[offset + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
  }
}

}  // namespace

BridgeStats ReadStats(const uint8_t* block) {
  return {ReadInt(block, kRubbersWonOffset), ReadInt(block, kRubbersLostOffset),
          ReadInt(block, kNetPointsOffset)};
}

void WriteStats(const BridgeStats& stats, uint8_t* block) {
  WriteInt(block, kRubbersWonOffset, stats.rubbersWon);
  WriteInt(block, kRubbersLostOffset, stats.rubbersLost);
  WriteInt(block, kNetPointsOffset, stats.netPoints);
}

void CountDeal(BridgeStats& stats, const BridgeRubber& rubber, BridgeSide we, bool undo) {
  const int16_t deal = rubber.GetLastDealIndex();
  const int32_t p = deal > 0 ? rubber.GetDealTotal(deal, we) : 0;
  const int32_t q = deal > 0 ? rubber.GetDealTotal(deal, we.GetOther()) : 0;
  const int32_t sign = undo ? -1 : 1;
  stats.netPoints += sign * (p - q);
  if (!rubber.IsComplete()) return;
  // Won or lost by the rubber's totals, not by the last deal's points alone
  // (a side ahead can lose the last deal and still win the rubber).
  const int32_t ours = rubber.GetTotalScore(we), theirs = rubber.GetTotalScore(we.GetOther());
  if (ours > theirs) stats.rubbersWon += sign;
  if (ours < theirs) stats.rubbersLost += sign;
}

}  // namespace bridge
