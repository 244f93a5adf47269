// The 244-byte Gin Rummy state record: the game's block of a saved game and
// the network state record. Little-endian, field by field:
//
//   0 header (state number, sender, link; not used in a saved game)
//   13 the move (57 bytes; not used in a saved game)
//   70 phase   71 drawAllowed   72 current seat   73 dealer
//   74 the deck's next-card index: 0-51, 255 (-1) when every card is dealt,
//      254 when there is no deck (a record whose deck codes are all 255
//      also has none, whatever byte 74 says)
//   75 the 52 deck codes in deck order (255 without a deck)
//   127 the discard pile, top first, as deck indexes, 255 after the last
//   179 the deck index of the pile's top (255 none)
//   180 upcard rank (-1 none)   181 upcard suit
//   182 game type   183 match kind   184 games   185 the hand's turn count
//   186 points (16 bits)   188 manual sort   189 turn toggle
//   190 + 26 x seat: 0 computer, 2 game score, 4 hands won, 6 has acted,
//      7 the upcard it passed (deck index + 1, 0 none), 8 game total,
//      10 match total, 12 games won, 14 the hand's eleven deck indexes in
//      display order (255 past the last card)
//   242 two bytes not used
//
// Bytes not used are written 0 and never compared.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/cribgin/gin/GinRules.h"
#include "games/cribgin/gin/GinState.h"

namespace gin {

constexpr size_t kRecordSize = 244;
constexpr size_t kHeaderSize = 12;
constexpr size_t kMoveOffset = 13;
constexpr size_t kPhaseOffset = 70;
constexpr size_t kDeckIndexOffset = 74;
constexpr size_t kDeckOffset = 75;
constexpr size_t kDiscardOffset = 127;
constexpr size_t kDiscardTopOffset = 179;
constexpr size_t kGameTypeOffset = 182;
constexpr size_t kManualSortOffset = 188;
constexpr size_t kSeatOffset = 190;
constexpr size_t kSeatSize = 26;
constexpr uint8_t kNone = 255;
constexpr uint8_t kAllDealt = 255;
constexpr uint8_t kNoDeck = 254;

// Writes bytes 70-243 from the table (the header and the move untouched).
void FillRecord(const GinTableState& t, uint8_t* record);

// Checks a whole record from outside (a saved game, another machine): every
// field in range, the deck each card once (or no deck at all), every other
// card index inside the deck, in the stock, the pile or one hand but never
// two, the hands' sizes those of the phase, 255s only after the last card.
bool CheckRecord(const uint8_t* record, size_t size);

// Rebuilds the table from a record CheckRecord accepted: phase, turn, deck,
// stock, pile, upcard, options and each seat's scores and hand; the hand's
// other scores, the knock and the cards seen are cleared; the seats'
// skills are kept. False, nothing changed, for a record it refuses.
bool ReadRecord(const uint8_t* record, size_t size, GinTableState& t);

// A record from another machine: a record CheckRecord accepts whose move
// (if any) is legal on the record's own table with every byte it does not
// use 0. `seat` is then the seat whose move it carries: -1 none, the
// dealer's for a deal, the current seat's for a turn, and -2 for the
// settings of a match (the first machine still playing sends them).
constexpr int32_t kFirstPlayingSeat = -2;
bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& seat);

// 1 when the two records hold the same game: phase, current seat, dealer,
// deck index and pile top; with the local table's phase not 0 the deck
// codes and the pile; each seat's kind, game score, hands won, has-acted
// byte and the set of its cards (their order does not matter).
int32_t EqualStates(const uint8_t* a, const uint8_t* b, int32_t localPhase);
// The fields EqualStates compares, in one list (the cards of each seat
// sorted).
std::vector<uint8_t> ComparedFields(const uint8_t* record, int32_t localPhase);

// The move carried by a record, and its trace text ("NONE", "GMG_SETTINGS:
// gameType = 1", "DEAL: card1 = ...", "PASS: ", "GMG_GETCARD: ",
// "GMG_DISCARD: ").
GinMove RecordMove(const uint8_t* record);
std::string DescribeMove(const GinMove& move);

}  // namespace gin
