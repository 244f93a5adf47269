// The Crazy Eights saved block: 396 bytes behind the saved-game header,
// little-endian, card codes suit << 4 | rank (0 none), seats 0 North,
// 1 South, 2 East, 3 West:
//
//   13 255   66 pre-game   67 dealer   68 current player
//   69 the twos penalty has been drawn   70 reserved flag (16 bits)
//   74 the deck's 52 codes in deck order   126 next-card index (-1 used up)
//   127 a card has been played this hand
//   128 + 58 x seat (North, South, East, West): 0 seat, 1 computer, 2 score,
//       4 last played, 5 the hand's codes (0 fills the rest)
//   360 deal done (32 bits)   364 talon top   366 talon count   368 passes
//   370 penalty cards   372 skip next (32 bits)
//   376 twos in a row   378 reversed   380 named suit   382 variant
//   384 winning score   386 number of players   388 four reserved words
//
// Every other byte is written as 0 and never read. A block is checked
// whole before any of it reaches a game.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/family/crazyeights/CrazyState.h"

namespace crazy {

constexpr size_t kBlockSize = 396;
constexpr size_t kSeatRecordSize = 58;
constexpr size_t kHandSlots = 52;

// What the block carries besides the table.
struct SavedFlags {
  int32_t preGame = 0;
  int32_t dealDone = 1;
  int16_t reservedFlag = 1;
  std::array<int16_t, 4> reservedWords{1, 0, 1, 1};
};

void WriteBlock(const Table& table, const SavedFlags& flags, uint8_t* block);
// Empty when the block is a game the table can go on with; else what is
// wrong with it (for the trace and the tests).
std::string CheckBlock(const uint8_t* bytes, size_t size);
// Checks the block whole; only a sound block fills the table (the seats'
// person flags are left as they are: the seats come from the header's
// players) and the flags.
bool ReadBlock(const uint8_t* bytes, size_t size, Table& table, SavedFlags& flags);

}  // namespace crazy
