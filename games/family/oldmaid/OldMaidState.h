// The plain state of an Old Maid table: the deck's list, the four seats'
// hands in hand order with their losses and flags, and where the hand
// stands (dealing, the first removal of pairs, picking). The rules
// (OldMaidRules.h) change it, the saved block (OldMaidRecord.h) is written
// from it, and the table's pictures (OldMaidTable.h) follow it.
//
// A card is its code suit << 4 | rank: suits 0-3 (clubs is 1), ranks 2-14
// (14 the ace), and the troll card rank 15 of suit 5; 255 is no card.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace oldmaid {

using Code = uint8_t;

constexpr Code kNoCard = 0xFF;
constexpr int32_t kSeats = 4;
constexpr int32_t kLosesGame = 3;
constexpr int32_t kQueen = 12;
constexpr int32_t kClubs = 1;
constexpr int32_t kTrollRank = 15, kTrollSuit = 5;
constexpr int32_t kMaxDeck = 53;

constexpr Code MakeCode(int32_t rank, int32_t suit) { return static_cast<Code>(suit << 4 | rank); }
constexpr int32_t RankOf(Code c) { return c & 0x0F; }
constexpr int32_t SuitOf(Code c) { return c >> 4; }
constexpr Code kTroll = MakeCode(kTrollRank, kTrollSuit);
constexpr Code kQueenOfClubs = MakeCode(kQueen, kClubs);

// Deck types of the options.
enum DeckType : int32_t { kStandard = 1, kStandardPlusTroll = 2 };
// Where the hand stands.
enum Phase : int16_t { kDealing = 0, kFirstPairs = 1, kPicking = 2 };

struct OldMaidSeat {
  std::vector<Code> hand;
  int16_t losses = 0;
  int32_t noPairYet = 1;
  int32_t removedPair = 0;  // removed a pair this turn
  int32_t mayPick = 0;
  int32_t cannotLose = 0;
};

struct OldMaidTableState {
  int32_t deckType = kStandardPlusTroll;
  int32_t hints = 1;
  // The deck's list; cards are dealt from nextCard down.
  std::vector<Code> deck;
  int16_t nextCard = -1;
  std::array<OldMaidSeat, kSeats> seats{};
  int16_t current = 0;
  int16_t dealer = -1;
  int16_t phase = kDealing;
  // Players that finished the first removal of pairs.
  int16_t finished = 0;
  int32_t queensDiscarded = 0;
  int16_t loser = -1;
  int16_t dealt = 0;
};

}  // namespace oldmaid
