// The moves of Euchre, the 124-byte snapshot of a table, the 164-byte
// network state record and the 164-byte saved block. Every decision of a
// game (a new hand's dealer, the deal, a bid, the dealer's discard, a card
// played) is a 25-byte move applied by the game's one dispatcher.
//
// The snapshot, byte by byte (card places are deck indices, 255 none;
// signed values are one byte read back sign-extended):
//
//   0-23 the deck's codes in deck order   24 the card in the discard tray
//   25-44 per player five hand places     45 tricks   49 last points
//   53 points (capped)   57 void marks: 57 + 4 x suit + player
//   73-92 the played pile (at most 20 cards, the whole hand's)
//   93 the fourth card of a full trick    94-96 the trick's first three cards
//   97 preGame  98 awaitingUser  99 dealDone  100 alone  101 newGame
//   102 gameOver  103 round  104 bid  105 spare  106 tricks played
//   107 led suit  108 the winning card  109 high led  110 winner  111 trump
//   112 high trump  113 current winner  114 cards per trick
//   115 the remembered discard suit  116 current  117 maker  118 dealer
//   119 right bower  120 left bower  121 turned card  122 discarded
//   123 the winning score's index (0 five, 1 seven, 2 ten points)
//
// A dealer who has picked up the turned card and not discarded holds six
// cards: his five places hold the other five, and reading the snapshot
// gives him the turned card back. The fourth card of a trick has byte 93,
// so a table is whole between the last card and the gathering too.
//
// The record: 0-11 header (state number, sender, padding, link), 12 the
// next computer index (255 outside network games), 13-37 the move (kind 0:
// none), 38-161 the snapshot, 162 rank order, 163 stick the dealer. The
// saved block: the snapshot, rank order, stick the dealer, two padding
// bytes, then preGame, awaitingUser, cardInFlight, dealDone, alone,
// newGame, gameOver, round and bid as 32-bit words.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/tricks/TrickMove.h"
#include "games/tricks/euchre/EuchreState.h"

using EuchreMove = TrickMove<25>;

namespace euchre {

constexpr size_t kSnapshotSize = 124;
constexpr size_t kRecordSize = 164;
constexpr size_t kSavedBlockSize = 164;
constexpr size_t kHeaderSize = 12;
constexpr size_t kNextComputerOffset = 12;
constexpr size_t kMoveOffset = 13;
constexpr size_t kSnapshotOffset = 38;
constexpr size_t kRecordRankOrder = 162;
constexpr size_t kRecordStick = 163;
constexpr uint8_t kNoPlace = 255;
constexpr uint8_t kNoComputerIndex = 255;

enum MoveKind : uint8_t {
  kMoveNone = 0,
  kMoveSetUp = 'g',  // a new hand's dealer, or the network set-up
  kMoveDeal = 'h',
  kMoveBid = 'i',
  kMoveDiscard = 'j',
  kMovePlay = 'k',
};
// Byte 1 of a 'g' move that names the next hand's dealer (byte 2).
constexpr uint8_t kNewHandMark = 0x9C;
// Byte 1 of a bid: a pass.
constexpr uint8_t kPassByte = 0xFF;

using Snapshot = std::array<uint8_t, kSnapshotSize>;

// The snapshot of the table (the two option bytes are the record's and
// the saved block's).
Snapshot FillSnapshot(const EuchreTable& t);

// Whether the snapshot describes a table the game can go on from: a
// shuffle of the 24 cards, every place and player in range, no card in
// two places, the dealt cards exactly the deck's top ones, the hands'
// sizes matching the tricks played, the counts and flags in range.
bool CheckSnapshot(const uint8_t* snapshot);

// Rebuilds the table's hands, trick, pile, scores and flags from a
// snapshot that passed the check (the seats' positions, kinds and skills
// and the options are the caller's); the trick's cards go back to the
// players before current (or, in a full trick, ending with current). The
// rank order decides how the hands are sorted. False (the table
// unchanged) for a snapshot that fails the check.
bool ReadSnapshot(const uint8_t* snapshot, EuchreTable& t);

// Where a rebuilt table goes on.
enum class Phase : int32_t {
  kNewHand,   // between hands: the next hand is due
  kDealing,   // cards are still to be dealt
  kBidding,   // current bids
  kDiscard,   // the dealer discards (after picking the turned card up)
  kPlay,      // current plays a card
  kTrickWon,  // a full trick waits to be counted
  kGather,    // a counted trick waits to be gathered
  kScore,     // the hand's five tricks are played, not yet scored
  kHandOver,  // the hand is scored: the standings, then the next hand
};
Phase ResumePhase(const EuchreTable& t);

// Bytes 12-163 of a record: the next computer index, no move, the
// snapshot, the two option bytes. The header is left as it is.
void FillRecord(const EuchreTable& t, uint8_t nextComputerIndex, uint8_t* record);
// The move a record carries (bytes 13-37).
EuchreMove RecordMove(const uint8_t* record);
// 1 when two records hold the same game: the next computer index, maker
// and round, in a network record the winning score and stick the dealer,
// each player's tricks, last points and points, current, dealer, trump,
// the bid and every player's hand (in any order); once player 0 holds
// cards, the deck, the played pile and all four trick cards. Void marks
// are not compared.
int32_t EqualStates(const uint8_t* a, const uint8_t* b);

// Whether a state record from another machine of a network game may be
// used at all: the next computer index -1 (not set up) or 0-9, the option
// bytes in range, a snapshot that passes the saved-game check, and the move
// it carries (if any) one the table may take in that state: the set-up
// (characters 0-9 or a person, kinds, seats a permutation, next computer
// 0-9, the first dealer) only while the game is not set up and nothing is
// dealt; a new hand's dealer, the player after the last dealer, once set
// up and before the deal; a deal of the 24 cards each once by the dealer
// before any card is dealt; a bid -1..4 that the rules allow now (alone 0
// or 1) during the bidding; the dealer's discard of one of his six cards;
// a card of the current player's hand that he may play to an unfinished
// trick. `positions` are the local table's positions by player (the
// set-up's; a record holds none), `seat` receives the player whose move it
// carries (-1 no move, -2 none is current).
bool CheckReceivedRecord(const uint8_t* record, size_t size,
                         const std::array<int16_t, 4>& positions, int32_t& seat);

using SavedBlock = std::array<uint8_t, kSavedBlockSize>;
SavedBlock FillSavedBlock(const EuchreTable& t);
// A saved block of the right size whose snapshot passes the check and
// whose options and flags are in range.
bool CheckSavedBlock(const uint8_t* block, size_t size);
// Rebuilds the table (options too) from a checked block; false otherwise.
bool ReadSavedBlock(const uint8_t* block, size_t size, EuchreTable& t);

// The trace text of a move: "NONE", "SEEDAI: seed = %hd", "DEAL: card1 =
// ...", "CHOOSETRUMP: theBid = %hd, alone = %hd.", "DISCARD: cardIndex =
// %hd", "PLAY: cardIndex = %hd"; "" for any other kind.
std::string DescribeMove(const EuchreMove& move);

}  // namespace euchre
