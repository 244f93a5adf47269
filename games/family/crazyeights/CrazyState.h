// The plain state of a Crazy Eights table: the deck's order with the stock
// at its front, the four seats with their hands and scores, the talon's
// top card and count, whose deal and turn it is, the options and the
// counters of the special cards. The rules (CrazyRules.h), the computer
// player (CrazyAI.h), the saved block (CrazyRecord.h) and the self-play
// harness work on it; the table's pictures follow it (CrazyGame.h).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace crazy {

constexpr int32_t kNorth = 0, kSouth = 1, kEast = 2, kWest = 3;
constexpr int32_t kSeats = 4;
constexpr int32_t kNoSeat = -1;
constexpr int32_t kCards = 52;
constexpr int32_t kSuits = 4;
constexpr int32_t kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr int32_t kAce = 1, kTwo = 2, kEight = 8, kJack = 11, kQueen = 12, kKing = 13;

// Which cards are special: Normal has only the eights; Very Crazy adds the
// jacks (skip), the queen of spades (draw five), the twos (draw two each,
// in a row) and the kings (reverse).
enum RuleBit : int32_t {
  kNormalRules = 1,
  kJacksSkip = 2,
  kQueenOfSpades = 4,
  kTwosDraw = 8,
  kKingsReverse = 16,
  kVeryCrazyRules = 31,
};
enum Variant : int32_t { kNormal = 0, kVeryCrazy = 1 };

// A card's byte: suit << 4 | rank, 0 for no card.
using Code = uint8_t;
constexpr Code kNoCard = 0;
constexpr Code MakeCode(int32_t rank, int32_t suit) { return static_cast<Code>(suit << 4 | rank); }
constexpr int32_t RankOf(Code c) { return c & 0x0F; }
constexpr int32_t SuitOf(Code c) { return c >> 4; }
constexpr bool IsCardCode(Code c) { return RankOf(c) >= kAce && RankOf(c) <= kKing && SuitOf(c) < kSuits; }
constexpr Code kQueenOfSpadesCard = MakeCode(kQueen, kSpades);

using Hand = std::vector<Code>;

struct Seat {
  Hand hand;  // sorted as the hand shows it
  int16_t score = 0;
  int32_t active = 0;
  int32_t person = 0;  // a person at this machine, else a computer character
  int32_t wentOut = 0;
  Code lastPlayed = kNoCard;  // this turn's card
};

struct Table {
  // The deck in its order; deck[0..nextCard] is the stock, drawn from
  // nextCard down.
  std::array<Code, kCards> deck{};
  int16_t nextCard = -1;
  std::array<Seat, kSeats> seats;
  int32_t dealer = kNoSeat;
  int32_t current = kNoSeat;
  Code topCard = kNoCard;
  int16_t talonCount = 0;  // cards played onto the talon this hand, the starter too

  // Options.
  int32_t variant = kNormal;
  int32_t ruleBits = kNormalRules;
  int32_t autoDraw = 0;
  int16_t playerCount = 4;
  int16_t winningScore = 400;

  // The turn's counters.
  int16_t passCount = 0;     // passes in a row
  int16_t penaltyCards = 0;  // to draw when the next turn starts
  int16_t twosInRow = 0;
  int16_t reversed = 0;
  int16_t namedSuit = 0;  // the suit to follow
  int32_t skipNext = 0;
  int32_t penaltyDrawn = 0;  // the twos penalty has been taken
  int32_t firstPlayMade = 0;

  int16_t StockCount() const { return static_cast<int16_t>(nextCard + 1); }
  bool HasRule(int32_t bit) const { return (ruleBits & bit) != 0; }
  Seat& CurrentSeat() { return seats[static_cast<size_t>(current)]; }
  const Seat& CurrentSeat() const { return seats[static_cast<size_t>(current)]; }
};

}  // namespace crazy
