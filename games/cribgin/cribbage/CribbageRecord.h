// The 144-byte state block of a Cribbage game in progress: what a saved
// game holds after the saved-game header. Every field is one byte unless
// said; a deck position is 0-51, 255 none; two-seat fields hold seat 0
// first.
//
//   0 game number (i32)   4 hands dealt in this game (i32)   8 dealer
//   9 the seat to act    10 the starter's position   11 Go button enabled
//   12-63 the card code of each deck position (suit << 4 | rank)
//   64 the positions of the cards in the crib tray (deck order)
//   66 the played cards in playing order (at most eight); byte 74 is 255,
//      or, when the count restarted at a point the cards alone do not
//      show (after a Go point), how many played cards no longer count
//   76 the crib   80 seat 0's hand in hand order   86 seat 1's hand
//   92 Go said   94 discarded   96 unplayed cards   98 the moving peg
//   100, 102 the hand positions of the chosen crib cards (255 none)
//   104 track (1 outer)   106 1 for the bottom seat   108 score
//   110, 112 the chosen crib cards' ranks   114 games won in the match
//   116 the holes of pegs 0-3 of seat 0, then of seat 1 (peg 2 marks the
//       match games minus 1; peg 3, the colour piece, has none: 0)
//   124 the priorities of the same pegs (peg 3's is fixed: 0)
//   132 pegging limit   134 points of the last pegging play
//   136 that play was the hand's last card
//   138 the six option bytes of the profile's game block
//
// A block is checked whole before a game takes it: the codes a shuffle of
// the pack, every position in range and in one place only, the twelve dealt
// cards exactly the deck's top ones, the hands, crib and pile of a hand in
// its discard or pegging, the scores, pegs, counts, seats and options in
// range and agreeing with each other.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/cribgin/cribbage/CribbageState.h"

namespace cribbage {

constexpr size_t kBlockSize = 144;
using StateBlock = std::array<uint8_t, kBlockSize>;
constexpr uint8_t kNoPosition = 255;

// The block of the table (the tray holds the current seat's chosen cards
// while it has not discarded).
StateBlock FillStateBlock(const Table& t);

// Whether the bytes are a block a game can go on from.
bool CheckStateBlock(const uint8_t* bytes, size_t size);

// Rebuilds the table from a block that passed the check (false, and the
// table unchanged, otherwise). The pile is played again in order: a card
// that would pass 31 starts a new count, and a count of 31 starts again.
bool ReadStateBlock(const uint8_t* bytes, size_t size, Table& t);

// A network game also exchanges the table while a hand waits for its
// deal (no card dealt yet, the deck the last hand's or none): the check
// and the reading of a block that is either kind.
bool CheckNetworkBlock(const uint8_t* bytes, size_t size);
bool ReadNetworkBlock(const uint8_t* bytes, size_t size, Table& t);
// Reads a block one of the checks above accepted.
bool ReadCheckedBlock(const uint8_t* bytes, Table& t);

}  // namespace cribbage
