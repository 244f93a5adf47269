// Bridge over the network: the session drives the one BridgeGame through
// this adapter (160-byte records, the move at offset 16, BridgeNetRecord.h).
// The machine of the player to move acts (the declarer's for a dummy a
// person declares for); computer seats are played by the first machine
// still playing. A received record is checked whole against the table
// before anything of it is used, and its move must come from the machine
// that acts. The table cannot take another machine's state over: a
// resynchronisation ends the game. A player who leaves is replaced by a
// computer character at once, the creator too when he leaves before the
// set-up (the table then gets its default seating).
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/game/BridgeMove.h"
#include "bridge/game/BridgeNetRecord.h"
#include "games/table/TableGameZARN.h"

class BridgeGame;

struct BridgeNetwork {
  static BridgeGame* Game();
  static constexpr const char* kName = "Bridge";
  static constexpr int32_t kSeats = 4;
  static constexpr size_t kRecordSize = bridge::kStateRecordSize;
  static constexpr size_t kMoveOffset = bridge::kMoveOffset;
  // The creator who leaves before the set-up is replaced like anyone else.
  static constexpr bool kReplacesCreator = true;
  using Move = BridgeMove;
  static int32_t Ready(const BridgeGame& g);
  static int32_t Acting(const BridgeGame& g);
  static bool IsMine(const BridgeGame& g);
  static void Fill(const BridgeGame& g, uint8_t* record);
  static void Restore(BridgeGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(BridgeGame& g, const BridgeMove& move);
  static std::string Describe(const BridgeGame& g, const BridgeMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using BridgeZARN = TableGameZARN<BridgeNetwork>;

// The maker of the network games table.
GameZARN* MakeBridgeZARN(ZARN* session);
