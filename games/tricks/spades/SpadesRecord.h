// The moves of Spades and its 196-byte state record. Every change to a game
// is a 53-byte move (kind byte, data) applied by the game's one dispatcher;
// in a network game it travels inside a state record (the state before the
// move, numbered one higher). The same record without a move is the game's
// block of a saved game. Little-endian, field by field:
//
//   0 header (state number, sender, link)   12 next computer index (-1 none)
//   13 the pending move (53 bytes)          66 dealer   67 leader
//   68 reserved word (1)   70 hand number   72 trick number
//   73 deck's next card (-1 all dealt)      74 a person has bid
//   76 + 30 x seat: 0 position, 1 kind, 2 bid, 3 tricks, 4 bags, 6 score,
//      8 table card, 10 reserved word, 12 the hand (13 codes, 0 fills),
//      26 voids of diamonds, clubs, hearts, spades
//
// A Double Nil bid is written as 100 (the bid move's own mark for it), a
// value plain bids never take, so a record carries it through an opened
// saved game or a resynchronisation; a reader that knows only 0-13 reads
// such a record's other fields unchanged.
//
// Unused bytes are written as 0 and never compared.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/tricks/TrickRecordCheck.h"
#include "games/tricks/spades/SpadesState.h"

using SpadesMove = trick::TableMove;

namespace spades {

constexpr size_t kRecordSize = 196;
constexpr int8_t kNoComputerIndex = -1;
using trick::kMoveOffset;

enum MoveKind : uint8_t {
  kMoveNone = 0,
  kMoveSetUp = 'F',
  kMoveDeal = 'G',
  kMoveBid = 'H',
  kMovePlay = 'I'
};
constexpr trick::MoveKinds kMoveKinds{kMoveSetUp, kMoveDeal, kMovePlay};

// Writes offsets 12-195 of the record from the table (no pending move;
// every unused byte 0). The header is left as it is.
void FillRecord(const SpadesTable& t, int8_t nextComputerIndex, uint8_t* record);

// What a record says: the table's recorded fields (a bid of 100 is a
// Double Nil; the deck reordered so that the undealt cards come first, and
// with every card dealt the cards in no hand and on no table in the pile),
// the next computer index and the pending move. The caller starts from the
// live table, whose deck order the record does not carry. The previous
// leader is not recorded: no trick can be taken back until the next one is
// collected.
using RecordContents = trick::RecordContents<int8_t, kNoComputerIndex>;
RecordContents ReadRecord(const uint8_t* record, SpadesTable& t);

// A record from outside (a saved game): every index, count, code and flag
// in range, no card twice, the seats' cards matching the trick number and
// the tricks taken, no card on the table before the bidding is over, no
// pending move. False for anything else.
bool CheckRecord(const uint8_t* record, size_t size);

// A record from another machine of a network game: its fields as
// CheckRecord checks them (every kind -1..3), and the move it may carry a
// legal move of the state it holds: a set-up only while the table is not
// set up (next computer index -1), with characters 0-9 or 100 (a person),
// kinds -1..3, positions a permutation of 0-3 and a next computer index
// 0-9; a deal while the deal is due, of the 52 cards each once; a bid of
// 0-13 or Double Nil by the current seat, which has not bid, once every
// card is dealt; a card of the current seat's hand that the rules allow.
// `seat` receives the seat whose move it carries (-1 for none).
bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat);

// 1 when the two records hold the same game: the next computer index,
// dealer, leader, the reserved word, hand and trick numbers, the deck's
// next card, and for each seat its position, kind, bid, tricks, bags,
// score, table card, reserved word, hand (in order; hands stay sorted) and
// voids. Whether a person has bid is not compared.
int32_t EqualStates(const uint8_t* a, const uint8_t* b);

// The trace text of a move ("NONE", "BID: SOUTH: 4", "PLAY: WEST: QS",
// ...); `t` names the current player's position.
std::string DescribeMove(const SpadesMove& move, const SpadesTable& t);

}  // namespace spades
