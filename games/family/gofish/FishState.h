// The plain state of a Go Fish table: the deck order, the pond, the four
// seats with their hands and books, the computers' memory of who asked
// for and who lacks each rank, and where the turn stands. The rules
// (FishRules.h) change it, the computer player (FishAI.h) reads it, the
// saved block (FishRecord.h) is written from it, and the table's pictures
// (FishGame.h) follow it.
//
// A card is its one-byte code suit << 4 | rank: ranks 2-14 (14 the ace),
// suits 1-4; 255 is no card.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace fish {

using Code = uint8_t;

constexpr Code kNoCard = 0xFF;
constexpr int32_t kSeats = 4;
constexpr int32_t kRanks = 13;
constexpr int32_t kLowRank = 2;
constexpr int32_t kAce = 14;
constexpr int32_t kSuits = 4;
constexpr int32_t kDeckSize = 52;
constexpr int32_t kBookSize = 4;
constexpr int32_t kHandsToWin = 3;
constexpr int32_t kMinPlayers = 2;
constexpr int32_t kMaxPlayers = 4;

// Character numbers of a seat.
constexpr int32_t kPersonCharacter = 100;
constexpr int32_t kEmptySeat = 101;
constexpr int32_t kRandomComputer = 102;
// Set-up codes of a seat.
constexpr int16_t kPersonSeatKind = 0;
constexpr int16_t kComputerSeatKind = 3;
// Table positions.
enum Position : int16_t { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };

// What the room script waits for (turnState).
enum TurnState : int16_t { kBusy = 0, kWaitingForAsk = 2, kPersonLaidBook = 3 };

constexpr int32_t RankOf(Code c) { return c & 0x0F; }
constexpr int32_t SuitOf(Code c) { return c >> 4; }
constexpr Code MakeCode(int32_t rank, int32_t suit) {
  return static_cast<Code>((suit << 4) | rank);
}
constexpr bool IsCardCode(Code c) {
  return RankOf(c) >= kLowRank && RankOf(c) <= kAce && SuitOf(c) >= 1 && SuitOf(c) <= kSuits;
}
// Row of a rank in the memory table (2 -> 0, ace -> 12).
constexpr int32_t RankRow(int32_t rank) { return rank - kLowRank; }

struct FishSeat {
  int16_t position = kBottom;
  int16_t kind = -1;  // -1 before set-up, 0 the person's seat, 3 a computer's
  int16_t books = 0;
  int16_t handsWon = 0;
  int32_t active = 0;  // 0 for an empty seat
  int32_t character = kEmptySeat;
  // Sorted by rank, a new card after the cards of its rank.
  std::vector<Code> hand;

  bool IsPerson() const { return character == kPersonCharacter; }
  bool HasCards() const { return !hand.empty(); }
};

struct FishTable {
  int16_t playerCount = 4;
  int16_t currentPlayer = 0;
  int16_t dealer = 0;
  int16_t handNumber = 0;
  uint8_t reservedOption = 0;
  int32_t fishCards = 1;
  int32_t alwaysShowBalloons = 1;
  // [rank row][seat]: > 0 turns since the seat was seen to hold the rank,
  // < 0 turns since it was seen to lack it, 0 nothing remembered.
  std::array<std::array<int16_t, kSeats>, kRanks> rankMemory{};
  int16_t turnState = kBusy;
  int32_t preGame = 1;
  int32_t passTurn = 0;
  int16_t askedRank = 0;
  int16_t chosenOpponent = -1;
  // The deck's cards in list order; cards are dealt from nextCard down.
  std::array<Code, kDeckSize> deck{};
  int16_t nextCard = kDeckSize - 1;
  // In the order the cards arrived; the last one is drawn first.
  std::vector<Code> pond;
  std::array<FishSeat, kSeats> seats{};

  int16_t& Memory(int32_t rank, int32_t seat) { return rankMemory[RankRow(rank)][seat]; }
  int16_t Memory(int32_t rank, int32_t seat) const { return rankMemory[RankRow(rank)][seat]; }
};

}  // namespace fish
