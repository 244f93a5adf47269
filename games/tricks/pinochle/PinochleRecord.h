// The 884-byte state record of Pinochle: the network state record and,
// with no move in it, the data block of a saved game. Offsets (integers
// little-endian; one-byte player indices hold 255 for none):
//
//   0-11 header (state number, sender, link)   12 next computer index
//   13 the move's kind (0 none)   14-141 its payload
//   142 dealer  143 leader  144 i16 reserved  146 i16 hand number
//   148 trick number  149 the deck's next card (255 dealt out)
//   150 1 when byte 801 holds the taker as an index with 255 for none
//       (blocks written before hold 0 here, and 0 at 801 meant none)
//   152 + 160p player p: 0 position, 1 computer flag, 2 i16 hand score,
//       4 i16 total, 6 trick card, 8 i16 reserved, 10-29 hand codes,
//       30 i16 meld points, 32 i16 trick points, 40 4 x i32 duplicated
//       partner, 60 4 x i32 void, 78 4 x i16 highest order possible,
//       86 melded, 87 passed, 88 holds the bid, 89 dix done, 90 meld
//       count, 91-138 meld entries, 139 group counter, 140-159 per hand
//       card the class flags (bits 0-2) and the group (bits 3-7)
//   792 i16 trump  794 i16 high bidder (-1 none)  796 i16 high bid
//   798 game type  799 trump chosen  800 turned-up card  801 trick taker
//   802-881 the deck's codes in deck order
//
// Every record is checked whole before any of it is used: the game type,
// the indices, the flags, the meld lists (at most 12 entries of known
// kinds), the deck (a whole pack of the type) and the cards held (each no
// more often than the pack holds it, hands of the sizes the trick number
// allows), the auction's flags (no holder of a bid who has passed, a high bidder once somebody bid)
// and the turn (the trick's cards in play order from the leader, a player
// able to act in the stage the table is in).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle {

constexpr size_t kRecordSize = 884;
constexpr size_t kHeaderSize = 12;
constexpr size_t kNextComputerOffset = 12;
constexpr size_t kMoveOffset = 13;
constexpr size_t kTakerMarkOffset = 150;
constexpr size_t kPlayerOffset = 152;
constexpr size_t kPlayerBlock = 160;
constexpr size_t kTableOffset = 792;
constexpr size_t kGameTypeOffset = 798;
constexpr size_t kTakerOffset = 801;
constexpr size_t kDeckOffset = 802;
constexpr uint8_t kNoIndex = 255;
constexpr uint8_t kTakerMark = 1;

using Record = std::array<uint8_t, kRecordSize>;

// The table's record with no move (header zero, next computer index 255
// unless given).
Record FillRecord(const PinochleTable& t, uint8_t nextComputerIndex = kNoIndex);
// The record with `move` at offset 13 (what a sender puts on the network).
Record FillRecordWithMove(const PinochleTable& t, const PinochleMove& move, uint8_t nextComputerIndex = kNoIndex);

// Reads a record into the table after checking it whole: false (the table
// untouched) for any record that does not describe a game the table can go
// on from. Kinds and positions come from the record; skills stay.
bool ReadRecord(const uint8_t* bytes, size_t size, PinochleTable& t);
bool CheckRecord(const uint8_t* bytes, size_t size);
// The move a record carries (kind 0 none).
PinochleMove RecordMove(const uint8_t* bytes);
// A saved game's block: a whole record carrying no move.
bool CheckSavedBlock(const uint8_t* bytes, size_t size);

// Two machines hold the same game: every byte but the header and the move
// a record carries (a move that changes anything, meld or trump included,
// makes the records differ).
bool EqualStates(const uint8_t* a, const uint8_t* b);

}  // namespace pinochle
