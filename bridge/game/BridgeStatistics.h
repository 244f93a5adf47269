// The Bridge statistics in the local player's game block 10 (32-bit signed,
// little-endian): rubbers won at offset 8, rubbers lost at 12, net points
// at 16. Kept after each scored deal, and taken back when a scored deal is
// played over.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bridge/game/BridgeRubber.h"

namespace bridge {

constexpr size_t kRubbersWonOffset = 8, kRubbersLostOffset = 12, kNetPointsOffset = 16;

struct BridgeStats {
  int32_t rubbersWon = 0, rubbersLost = 0, netPoints = 0;
};
BridgeStats ReadStats(const uint8_t* block);
void WriteStats(const BridgeStats& stats, uint8_t* block);

// The deal just scored counted into (or, with `undo`, out of) the stats:
// our points less theirs on it, and, when it completed the rubber, a rubber
// won or lost by the rubber's totals.
void CountDeal(BridgeStats& stats, const BridgeRubber& rubber, BridgeSide we, bool undo);

}  // namespace bridge
