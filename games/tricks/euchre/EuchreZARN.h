// Euchre over the network: the session drives the one EuchreGame through
// this adapter (164-byte records, the move at offset 13). The machine that
// names the dealer, deals, bids, discards and plays for the computer seats
// and for departed players is the game's acting player (current's machine
// while he plays, else the first machine still playing); the shared ready
// step starts every game after the first.
//
// Main thread only.
#pragma once
#include <string>

#include "games/table/TableGameZARN.h"
#include "games/tricks/euchre/EuchreRecord.h"

class EuchreGame;

struct EuchreNetwork {
  static EuchreGame* Game();
  static constexpr const char* kName = "Euchre";
  static constexpr int32_t kSeats = trick::kSeatCount;
  static constexpr size_t kRecordSize = euchre::kRecordSize;
  static constexpr size_t kMoveOffset = euchre::kMoveOffset;
  using Move = EuchreMove;
  static int32_t Ready(const EuchreGame& g);
  static int32_t Acting(const EuchreGame& g);
  static bool IsMine(const EuchreGame& g);
  static void Fill(const EuchreGame& g, uint8_t* record);
  static void Restore(EuchreGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(EuchreGame& g, const EuchreMove& move);
  static std::string Describe(const EuchreGame& g, const EuchreMove& move);
  // The record check against the local table's seating.
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using EuchreZARN = TableGameZARN<EuchreNetwork>;

// The maker of the network games table.
GameZARN* MakeEuchreZARN(ZARN* session);
