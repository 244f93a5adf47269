// The saved Old Maid game: the 134-byte block a saved-game file carries
// after its header, written from the table's state and read back into it,
// field by field. A block read from a file is checked whole before any of
// it is used.
//
//   0 phase, 1 deck type, 2 hints, 3 current seat, 4 dealer, 5 the current
//   player's mayPick, 6 the deck's next-card index (255: dealt out), 7-59
//   the deck list's codes (255 past its end), 60 the players that finished
//   the first removal of pairs, 61-63 unused, and at 64 + 18 x seat: the
//   losses (16 bits), then the hand's cards in hand order as positions in
//   the deck list, 255 past the hand's end: fourteen places, and for seats
//   0-2 two more in the record's last two bytes (the person's hand holds
//   fifteen cards for a moment after he picks one; the last record ends at
//   byte 133, so seat 3 keeps fourteen).
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/family/oldmaid/OldMaidState.h"

namespace oldmaid {

constexpr size_t kBlockSize = 134;
constexpr size_t kDeckOffset = 7;
constexpr size_t kSeatOffset = 64;
constexpr size_t kSeatBytes = 18;

// How many cards the block keeps of a seat's hand.
size_t HandPlaces(int32_t seat);

// Writes the table into the block; false when a hand holds more cards than
// its places.
bool FillBlock(const OldMaidTableState& t, uint8_t* block);

// The block is a game the program saves: the player's turn in the first
// removal of pairs or in the picking, the deck of its type with each card
// once, every card in one hand at most, the cards out of the hands gone in
// pairs, the troll in a hand, no pairs left where they are removed.
bool CheckBlock(const uint8_t* block, size_t size);

// Reads a checked block into the table.
void ReadBlock(const uint8_t* block, OldMaidTableState& t);

}  // namespace oldmaid
