// Cribbage over the network: the session drives the one CribbageGame
// through this adapter (212-byte records, the move at offset 13,
// CribbageNetRecord.h). The machine of the seat to act deals and moves;
// a received record is checked whole, and its move must come from that
// machine. A player who leaves ends the game: Cribbage seats no computer
// in his place.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/cribgin/cribbage/CribbageMove.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/table/TableGameZARN.h"

class CribbageGame;

// The move block of a record, as the adapter base reads it.
struct CribbageNetMove {
  static constexpr size_t kSize = cribbage::kMoveSize;
  static CribbageNetMove FromBytes(const uint8_t* bytes);
  cribbage::Move move{};
};

struct CribbageNetwork {
  static CribbageGame* Game();
  static constexpr const char* kName = "Cribbage";
  static constexpr int32_t kSeats = 2;
  static constexpr size_t kRecordSize = cribbage::kRecordSize;
  static constexpr size_t kMoveOffset = cribbage::kRecordMoveOffset;
  using Move = CribbageNetMove;
  static int32_t Ready(const CribbageGame& g);
  static int32_t Acting(const CribbageGame& g);
  static bool IsMine(const CribbageGame& g);
  static void Fill(const CribbageGame& g, uint8_t* record);
  static void Restore(CribbageGame& g, const uint8_t* record);
  static int32_t Equal(const uint8_t* a, const uint8_t* b);
  static int32_t Apply(CribbageGame& g, const CribbageNetMove& move);
  static std::string Describe(const CribbageGame& g, const CribbageNetMove& move);
  static bool Check(const uint8_t* record, size_t size, int32_t& seat);
};

class CribbageZARN : public TableGameZARN<CribbageNetwork> {
 public:
  using TableGameZARN::TableGameZARN;
  // "Your Cribbage opponent has left the game.  The game is over.", then
  // the lobby (the network waiting room while the session runs).
  int32_t PlayerLeft(int32_t player) override;
};

// The maker of the network games table.
GameZARN* MakeCribbageZARN(ZARN* session);
