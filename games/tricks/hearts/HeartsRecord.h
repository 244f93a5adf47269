// The moves of Hearts and its 208-byte state record. Every change to a
// game is a 53-byte move (kind byte, data) applied by the game's one
// dispatcher; in a network game it travels inside a state record (the state
// before the move, numbered one higher). The same record without a move is
// the game's block of a saved game. Little-endian, field by field:
//
//   0 header (state number, sender, link)   12 next computer index (255 none)
//   13 the pending move (53 bytes)          66 dealer   67 leader
//   68 spare word   70 hand number   72 trick number   73 deck index (255 dealt)
//   74 queenBreaks, heartsFirst, passAlternates, passLeft, twoLeads   79 personMoved
//   80 + 32 x seat: 0 position, 1 kind, 2 last-trick points, 4 hand points,
//      6 total, 8 table card, 10 spare word, 12 the hand then the tray (13
//      codes, 0 fills), 25 passed, 27 voids of diamonds, clubs, hearts, spades
//
// Unused bytes are written as 0 and never compared.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/tricks/TrickRecordCheck.h"
#include "games/tricks/hearts/HeartsState.h"

using HeartsMove = trick::TableMove;

namespace hearts {

using trick::kHeaderSize;
using trick::kMoveOffset;
using trick::kNextComputerOffset;
constexpr size_t kRecordSize = 208;
constexpr uint8_t kNoComputerIndex = 255;
constexpr uint8_t kAllDealt = 255;

enum MoveKind : uint8_t {
  kMoveNone = 0,
  kMoveSeedAI = 'N',
  kMoveSettings = 'O',
  kMoveDeal = 'P',
  kMovePass = 'Q',
  kMovePlay = 'R',
};
constexpr trick::MoveKinds kMoveKinds{kMoveSeedAI, kMoveDeal, kMovePlay};

// The hand's codes in list order (leaving out `leaveOut`), then the tray's;
// at most 13, 0 fills the rest.
void PackHand(const HeartsSeat& seat, uint8_t (&out)[13], Card leaveOut = Card());

// Writes offsets 12-207 of the record from the table (no pending move;
// every unused byte 0). The header is left as it is.
void FillRecord(const HeartsTable& t, uint8_t nextComputerIndex, uint8_t* record);

// What a record says: the table's recorded fields (the seats' moon beliefs
// cleared, the deck ordered so that the undealt cards come first, and with
// every card dealt the cards in no hand and on no table in the pile; a seat
// that passed while others had not keeps its last three codes in its
// tray), the next computer index and the pending move. The caller starts
// from the live table, whose deck order the record does not carry.
using RecordContents = trick::RecordContents<uint8_t, kNoComputerIndex>;
RecordContents ReadRecord(const uint8_t* record, HeartsTable& t);

// A record from outside (a saved game): every index, count, code and flag
// in range, no card twice, each seat's cards matching the trick number, no
// pending move. False for anything else.
bool CheckRecord(const uint8_t* record, size_t size);

// A record from another machine of a network game: its fields as
// CheckRecord checks them (every kind 0-3, or 255 for a computer whose
// skill was not chosen), and the move it may carry a
// legal move of the state it holds: a set-up only while the table is not
// set up (next computer index 255), with characters 0-9 or 100 (a person),
// kinds as above, positions a permutation of 0-3 and a next computer index 0-9;
// the options in the first hand before its deal, each 0 or 1; a deal while
// the deal is due, of the 52 cards each once; a pass of three different
// cards of the current seat's hand or tray, while it has not passed, once
// every card is dealt; a card of the current seat's hand that the rules
// allow, once everyone has passed. `seat` receives the seat whose move it
// carries (-1 for none; kFirstMachine for the options, which the first
// machine still playing sends).
constexpr int32_t kFirstMachine = -2;
bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat);

// 1 when the two records hold the same game (see the record's comment for
// what is compared; before a seat has passed its 13 codes may come in any
// order).
int32_t EqualStates(const uint8_t* a, const uint8_t* b);

// The trace text of a move ("NONE", "PLAY: SOUTH: QS", ...); `t` names the
// current player's position.
std::string DescribeMove(const HeartsMove& move, const HeartsTable& t);

}  // namespace hearts
