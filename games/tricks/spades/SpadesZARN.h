// Spades over the network: the session drives the one SpadesGame through
// this adapter (196-byte records, the move at offset 13). The machine that
// deals, bids and plays for the computer seats is the game's deciding
// player; the shared ready step starts every game after the first.
//
// Main thread only.
#pragma once
#include <string>

#include "games/table/TableGameZARN.h"
#include "games/tricks/spades/SpadesRecord.h"

class SpadesGame;

struct SpadesNetwork {
  static SpadesGame* Game();
  static constexpr const char* kName = "Spades";
  static constexpr int32_t kSeats = trick::kSeatCount;
  static constexpr size_t kRecordSize = spades::kRecordSize;
  static constexpr size_t kMoveOffset = spades::kMoveOffset;
  using Move = SpadesMove;
  static int32_t Ready(const SpadesGame& g);
  static int32_t Acting(const SpadesGame& g);
  static bool IsMine(const SpadesGame& g);
  static void Fill(const SpadesGame& g, uint8_t* record);
  static void Restore(SpadesGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(SpadesGame& g, const SpadesMove& move);
  static std::string Describe(const SpadesGame& g, const SpadesMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using SpadesZARN = TableGameZARN<SpadesNetwork>;

// The maker of the network games table.
GameZARN* MakeSpadesZARN(ZARN* session);
