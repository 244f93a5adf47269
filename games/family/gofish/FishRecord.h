// The saved Go Fish game: the 329-byte block a saved-game file carries
// after its header, written from the table's state and read back into it,
// field by field. A block read from a file is checked whole before any of
// it is used: the counts and seats, every card code, and that the pond,
// the hands and the books together hold each of the 52 cards once.
//
//   0 preGame, 1 dealer, 2 current player, 3 player count, 4 hand number,
//   5 reserved option, 6 fish cards, 7 always show balloons, 8 turn state,
//   9 the deck's next-card index (255: dealt out), 10-61 the memory (low
//   byte of [rank][seat] at 10 + 4 x (rank - 2) + seat), 62-113 the deck
//   list's codes, 114-152 the pond's codes ended by 255, and at 153 + 44 x
//   seat: table position, set-up code, books, hands won, then 40 bytes of
//   the hand's codes ended by 255 when shorter.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/family/gofish/FishState.h"

namespace fish {

constexpr size_t kBlockSize = 329;
constexpr size_t kPondOffset = 114;
constexpr size_t kPondBytes = 39;
constexpr size_t kSeatOffset = 153;
constexpr size_t kSeatBytes = 44;
constexpr size_t kHandBytes = 40;

// The largest pond and hand the block can hold.
constexpr size_t kMaxPond = kPondBytes - 1;
constexpr size_t kMaxHand = kHandBytes;

// Writes the table into the block; false (the block unusable) when a hand
// or the pond holds more cards than its field.
bool FillBlock(const FishTable& t, uint8_t* block);

// The block is one the game wrote: see above.
bool CheckBlock(const uint8_t* block, size_t size);

// Reads a checked block into the table: options, counts, seats, cards and
// memory. Character numbers are not in the block; the seats keep theirs.
void ReadBlock(const uint8_t* block, FishTable& t);

}  // namespace fish
