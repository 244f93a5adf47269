// Pinochle over the network: the session drives the one PinochleGame
// through this adapter (884-byte records, the move at offset 13). Team
// Auction and Double Pack are played (four players, every step a move);
// the deal and the set-up come from the first machine still playing, each
// other move from the machine of the player who acts (his own while he
// plays, else the first machine still playing, which also moves for the
// computer seats); the shared ready step starts every game after the
// first.
//
// Main thread only.
#pragma once
#include <string>

#include "games/table/TableGameZARN.h"
#include "games/tricks/pinochle/PinochleRecord.h"

class PinochleGame;

struct PinochleNetwork {
  static PinochleGame* Game();
  static constexpr const char* kName = "Pinochle";
  static constexpr int32_t kSeats = trick::kSeatCount;
  static constexpr size_t kRecordSize = pinochle::kRecordSize;
  static constexpr size_t kMoveOffset = pinochle::kMoveOffset;
  using Move = PinochleMove;
  static int32_t Ready(const PinochleGame& g);
  static int32_t Acting(const PinochleGame& g);
  static bool IsMine(const PinochleGame& g);
  static void Fill(const PinochleGame& g, uint8_t* record);
  static void Restore(PinochleGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(PinochleGame& g, const PinochleMove& move);
  static std::string Describe(const PinochleGame& g, const PinochleMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

using PinochleZARN = TableGameZARN<PinochleNetwork>;

// The maker of the network games table.
GameZARN* MakePinochleZARN(ZARN* session);
