// What a Pinochle network game checks of the records and moves that other
// machines send, and the set-up move its creator sends: nothing received
// is used before it is checked whole, and a refused record changes nothing
// (the session keeps its own state and asks for the others').
//
// The set-up move (kind 'S'; its data bytes 1-14, the rest zero):
//   1-4   per player: 100 a person, else the computer character 0-9
//   5-8   per player: 0 a person, 3 a computer
//   9-12  per player: the table position 0-3 (0 South, 1 West, 2 North,
//         3 East), each given once
//   13    the next computer character for the session (0-9)
//   14    the game type (1 Team Auction, 2 Double Pack)
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/pinochle/PinochleMoves.h"

namespace pinochle {

// The game types that can be played over the network (Team Auction and
// Double Pack: four players, every step a move).
constexpr bool IsNetworkType(int32_t type) { return type == kTeamAuction || type == kDoublePack; }

// The set-up move of `data` (the seats) and `type`.
PinochleMove SetUpMove(const trick::SetUpData& data, int16_t type);
// A set-up move as the rules above allow it.
bool IsSetUpMove(const PinochleMove& move);
// The move's bytes past those its kind uses are all zero (a deal of the
// type's pack, a meld of its hand size).
bool UnusedBytesClear(const PinochleMove& move, int16_t type);

// A record received from another machine: a whole record of a network
// game type (PinochleRecord.h) whose next computer index is 0-9 or not
// set (255), carrying no move, the set-up (only before it is done), a deal
// (only when the hand is to be dealt) or the move of the player who acts
// in the record's state that the rules allow there. `seat` is set to the
// player whose move it carries: -1 none, -2 the deal or the set-up (made
// by the first machine still playing).
bool CheckReceivedRecord(const uint8_t* bytes, size_t size, int32_t& seat);

}  // namespace pinochle
