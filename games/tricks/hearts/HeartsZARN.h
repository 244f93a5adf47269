// Hearts over the network: the session drives the one HeartsGame through
// this adapter (208-byte records, the move at offset 13). The machine that
// deals, passes and plays for the computer seats is the game's acting
// player; the shared ready step starts every game after the first.
//
// Main thread only.
#pragma once
#include <string>

#include "games/table/TableGameZARN.h"
#include "games/tricks/hearts/HeartsRecord.h"

class HeartsGame;

struct HeartsNetwork {
  static HeartsGame* Game();
  static constexpr const char* kName = "Hearts";
  static constexpr int32_t kSeats = trick::kSeatCount;
  static constexpr size_t kRecordSize = hearts::kRecordSize;
  static constexpr size_t kMoveOffset = hearts::kMoveOffset;
  using Move = HeartsMove;
  static int32_t Ready(const HeartsGame& g);
  static int32_t Acting(const HeartsGame& g);
  static bool IsMine(const HeartsGame& g);
  static void Fill(const HeartsGame& g, uint8_t* record);
  static void Restore(HeartsGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(HeartsGame& g, const HeartsMove& move);
  static std::string Describe(const HeartsGame& g, const HeartsMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using HeartsZARN = TableGameZARN<HeartsNetwork>;

// The maker of the network games table.
GameZARN* MakeHeartsZARN(ZARN* session);
