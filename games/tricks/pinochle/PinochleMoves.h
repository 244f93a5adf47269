// The moves of Pinochle: every action of a hand (the deal, a bid, the
// trump, a meld, a card) is one kind byte and a 128-byte payload, applied
// to the table by the one dispatcher ApplyMove, whether it comes from the
// person's controls, the computer player or another machine. A move the
// rules refuse changes nothing.
//
// Payloads (byte 0 is the move's data byte 1):
//   'S' network set-up: 0-3 character per player (100 a person), 4-7
//       computer flags, 8-11 positions, 12 next computer index, 13 type
//   'T' settings: 0 the game type (read by nobody)
//   'U' deal: the deck's codes in deck order (48 or 80)
//   'V' bid: i16 at 0, 0 a pass
//   'W' trump: the suit 1-4
//   'Y' meld: 0 meld count, 1-48 the entries, 49 i16 meld points, 51 the
//       group counter, then per hand card i: 52+3i code, 53+3i group,
//       54+3i class flags
//   'Z' play: 0 the card's code, 1 its index in the hand
#pragma once
#include <cstdint>
#include <string>

#include "games/tricks/TrickMove.h"
#include "games/tricks/pinochle/PinochleState.h"

using PinochleMove = TrickMove<129>;

namespace pinochle {

enum MoveKind : uint8_t {
  kMoveNone = 0,
  kMoveSetNextAi = 'S',
  kMoveSettings = 'T',
  kMoveDeal = 'U',
  kMoveBid = 'V',
  kMoveTrump = 'W',
  kMovePass = 'X',
  kMoveMeld = 'Y',
  kMovePlay = 'Z',
};
constexpr size_t kMeldPointsByte = 49;
constexpr size_t kMeldCounterByte = 51;
constexpr size_t kMeldCardsByte = 52;

// "GMPI_DEAL" and the others; "" for an unknown kind.
const char* MoveName(uint8_t kind);
// The name of a game type in the traces and the settings ("Team auction",
// "Double-pack", ...); "ILLEGAL GAME TYPE!" for any other value.
const char* GameTypeName(int32_t type);
const char* GameTypeLabel(int32_t type);

PinochleMove DealMove(const CardList& order);
PinochleMove BidMove(int16_t value);
PinochleMove TrumpMove(int16_t suit);
// The seat's meld as the meld step sends it.
PinochleMove MeldMove(const PinochleSeat& seat);
PinochleMove PlayMove(const PinochleSeat& seat, int32_t index);
int16_t MoveWord(const PinochleMove& move, size_t at);

// Whether the rules allow the move now (turn moves for the player who acts
// now, FindNextActor).
bool IsLegalMove(const PinochleTable& t, const PinochleMove& move);
// Applies the move; false (nothing changed) when the rules refuse it.
bool ApplyMove(PinochleTable& t, const PinochleMove& move);

// " 9D", "10H", " QS": the rank in two places, then the suit letter.
std::string PinochleCardText(Card card);
// The trace text of a move made by the current player (`who` his
// character's name).
std::string DescribeMove(const PinochleTable& t, const PinochleMove& move, const char* who = "");

}  // namespace pinochle
