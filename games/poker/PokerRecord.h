// The poker game's block of a saved game (44 bytes, little-endian), kept
// between hands: the dealer seat, the hands option, the limit level, two
// reserved bytes, the hands played and the eight seats' bankrolls (-1 for
// an empty seat). A block read from a file is checked whole before any of
// it reaches the table.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/poker/PokerState.h"

namespace poker {

inline constexpr size_t kRecordSize = 44;

struct SavedPoker {
  int16_t dealer = 0;
  int16_t handsOption = 0;
  int16_t limitLevel = 1;
  int32_t handsPlayed = 0;
  int32_t bankroll[kSeatCount] = {};  // -1: empty seat
};

// The table's state as a block.
SavedPoker SaveOf(const PokerTable& t);
void WriteRecord(const SavedPoker& saved, uint8_t* bytes);
// False unless the block is exactly one this game could have saved: the
// size, a dealer at a seated seat, the hands option 0-2, the level 1-4,
// hands played within the option's limit, the person seated and the
// computers in seating order (the seats 0-4, 6, 7 filled from the first),
// two players at least, no bankroll below -1, and the dollars at the table
// what the game started with (5000 a player: money is never made or lost).
bool CheckRecord(const uint8_t* bytes, size_t size);
// Reads a block that passed CheckRecord.
SavedPoker ReadRecord(const uint8_t* bytes);

}  // namespace poker
