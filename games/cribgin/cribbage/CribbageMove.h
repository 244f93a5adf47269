// The 53-byte move message of Cribbage. Byte 0 is the kind; bytes the move
// does not use are 0.
//
//   100 options (network games): 1 rank order, 2 seat 0's peg colour,
//       3 seat 0's track, 4 first dealer, 5 the next computer index 0-9
//   101 the deal: 1-52 the card codes of deck positions 0-51
//   102 a player's decision, by byte 1:
//       0 the two crib cards: 2 and 3 their hand positions, 4 the seat
//       1 a card played: 2 its position in the current seat's hand
//       2 Go: the current seat cannot play
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/cribgin/PlayingCard.h"

namespace cribbage {

constexpr size_t kMoveSize = 53;
// Computer characters 0-9 (the options move's next computer index).
constexpr int32_t kComputerCharacters = 10;
using Move = std::array<uint8_t, kMoveSize>;

enum MoveKind : uint8_t { kMoveNone = 0, kMoveOptions = 100, kMoveDeal = 101, kMovePlayer = 102 };
enum PlayerMove : uint8_t { kDiscardMove = 0, kPlayMove = 1, kGoMove = 2 };

// The options of a network game (`rankOrder`, seat 0's peg colour and
// track, the first dealer, the next computer index).
Move MakeOptionsMove(uint8_t rankOrder, uint8_t pegColour, uint8_t pegTrack, uint8_t firstDealer,
                     uint8_t nextComputer);
Move MakeDealMove(const cribgin::DeckOrder& deck);
// The crib cards at hand positions `first` and `second` of `seat`.
Move MakeDiscardMove(int32_t seat, int32_t first, int32_t second);
Move MakePlayMove(int32_t handIndex);
Move MakeGoMove();

}  // namespace cribbage
