// The War state block of a saved game (640 bytes, little-endian, after the
// saved-game header): written from a WarTable, and read back only after
// the whole block has been checked, so a damaged or hostile file never
// reaches the live game.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/family/war/WarState.h"

namespace war {

constexpr size_t kRecordSize = 640;

// Fills the block from the table; `winning` is the player's Winning option
// (0-2) at the time of saving. Bytes the block does not use are zero.
void WriteRecord(const WarTable& t, int32_t winning, uint8_t* block);

enum class RecordFault : int32_t {
  kNone = 0,
  kSize,
  kFlags,         // a flag that is neither 0 nor 1
  kDeck,          // the deck order is not 52 different cards
  kCardCode,      // a pile, the table or a card in play holds no card
  kDuplicateCard, // one card in two places
  kCardCount,     // the piles and the table do not hold the 52 cards
  kTurn,          // the turn index names no player
  kPlayers,       // a player record's side is wrong
  kCounts,        // a tally, war count or tank count out of range
  kTanks,         // a tank off its row
  kOver,          // a game that is already decided
  kOption,        // the saved game length
};

// Checks every field of the block. kNone when it can be restored.
RecordFault CheckRecord(const uint8_t* block, size_t size);
// Reads a checked block into the table (the seats' computer flags are the
// caller's, from the restored characters); false, leaving the table alone,
// when the block fails the check. `winning` receives the saved option.
bool ReadRecord(const uint8_t* block, size_t size, WarTable& t, int32_t& winning);

}  // namespace war
