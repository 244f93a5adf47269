// Gin Rummy over the network: the session drives the one GinGame through
// this adapter (244-byte records, the move at offset 13, GinRecord.h). The
// machine acting for the dealer deals, the machine of the seat to move
// moves, and the first machine still playing sends each match's settings;
// a received record is checked whole and its move must come from that
// machine. A player who leaves is replaced by a computer character that
// the remaining machine plays at once.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"
#include "games/table/TableGameZARN.h"

class GinGame;

struct GinNetwork {
  static GinGame* Game();
  static constexpr const char* kName = "Gin Rummy";
  static constexpr int32_t kSeats = gin::kSeats;
  static constexpr size_t kRecordSize = gin::kRecordSize;
  static constexpr size_t kMoveOffset = gin::kMoveOffset;
  using Move = GinMove;
  static int32_t Ready(const GinGame& g);
  static int32_t Acting(const GinGame& g);
  static bool IsMine(const GinGame& g);
  static void Fill(const GinGame& g, uint8_t* record);
  static void Restore(GinGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(GinGame& g, const GinMove& move);
  static std::string Describe(const GinGame& g, const GinMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using GinZARN = TableGameZARN<GinNetwork>;

// The maker of the network games table.
GameZARN* MakeGinZARN(ZARN* session);
