// The card play of one deal as the computer player searches it: four hands
// of four 13-bit suit masks, the cards of every trick and who led it. The
// card decisions read it, and the look-ahead copies it (a plain value of
// about a hundred bytes) to play candidate cards out to the end.
//
// Cards are the game's card bytes: the suit in the high nibble (clubs 1 ..
// spades 4), the rank in the low nibble (two 1 .. ace 13). Seats are the
// 2-bit codes in playing order (North 0, East 1, South 2, West 3); suits
// are indexed 0 clubs .. 3 spades; a rank's bit in a suit mask is rank - 1.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

namespace bridgeplay {

constexpr int32_t kSeats = 4;
constexpr int32_t kSuits = 4;
constexpr int32_t kTricks = 13;
constexpr uint16_t kFullSuit = 0x1FFF;
constexpr uint8_t kNoCard = 0xFF;
constexpr int32_t kNoTrump = -1;

using SuitMasks = std::array<uint16_t, kSuits>;

constexpr uint8_t MakeCard(int32_t suit, int32_t rank) {
  return static_cast<uint8_t>(((suit + 1) << 4) | rank);
}
constexpr int32_t SuitOf(uint8_t card) { return (card >> 4) - 1; }
constexpr int32_t RankOf(uint8_t card) { return card & 0x0F; }
constexpr uint16_t BitOf(uint8_t card) { return static_cast<uint16_t>(1u << (RankOf(card) - 1)); }
// 1 for the ace, 2 the king .. 13 the two: a smaller order is a higher card.
constexpr int32_t OrderOf(uint8_t card) { return 14 - RankOf(card); }
constexpr bool IsCard(uint8_t card) {
  return SuitOf(card) >= 0 && SuitOf(card) < kSuits && RankOf(card) >= 1 && RankOf(card) <= 13;
}

constexpr int32_t NextSeat(int32_t seat) { return (seat + 1) & 3; }
constexpr int32_t PartnerSeat(int32_t seat) { return (seat + 2) & 3; }
constexpr int32_t PreviousSeat(int32_t seat) { return (seat + 3) & 3; }

inline int32_t CountCards(const SuitMasks& m) {
  return std::popcount(m[0]) + std::popcount(m[1]) + std::popcount(m[2]) + std::popcount(m[3]);
}
inline bool Holds(const SuitMasks& m, uint8_t card) { return (m[SuitOf(card)] & BitOf(card)) != 0; }

// "H6", "SA": the card as the decision traces write it; "--" for no card.
const char* CardText(uint8_t card);

// The held cards of a hand in the order the table shows them (diamonds,
// clubs, hearts, spades, each from the two up), which is the order the
// decisions rate them in. Returns how many were written.
int32_t ListHeldCards(const SuitMasks& held, std::array<uint8_t, kTricks>& out);

struct BridgePlayPosition {
  std::array<SuitMasks, kSeats> held{};
  // Every card played so far, by suit.
  SuitMasks played{};
  // The suits each seat has shown out of by not following, one bit per suit.
  std::array<uint8_t, kSeats> showedOut{};
  // tricks[t - 1][seat]: the card the seat played to trick t, or kNoCard.
  std::array<std::array<uint8_t, kSeats>, kTricks> tricks{};
  // leaders[t - 1] led trick t; leaders[t] won it (and leads trick t + 1).
  std::array<uint8_t, kTricks + 1> leaders{};
  int8_t trump = kNoTrump;
  uint8_t trick = 1;    // the current trick, 1..13 (13 when finished)
  uint8_t inTrick = 0;  // cards already played to it
  bool finished = false;

  // Sets the four full hands, the opening leader and the trump suit (-1 no
  // trump); no card played.
  void Start(const std::array<SuitMasks, kSeats>& hands, int32_t leader, int32_t trumpSuit);

  int32_t Leader() const { return leaders[trick - 1]; }
  int32_t SeatOnTurn() const { return (Leader() + inTrick) & 3; }
  // The card led to the current trick, kNoCard when leading.
  uint8_t LedCard() const { return inTrick == 0 ? kNoCard : tricks[trick - 1][Leader()]; }
  bool IsLegal(uint8_t card) const;
  // Plays a held card of the seat on turn (the caller offers a legal one);
  // after the fourth card of a trick the winner leads the next.
  void Play(uint8_t card);
  int32_t CountTricksWon(int32_t seat) const;
  // The seat that is winning the current trick so far (the leader when no
  // card is played).
  int32_t WinnerSoFar() const;
  int32_t CardsPlayedBy(int32_t seat) const;
};

// The winner among `count` cards of a trick played from `leader` on:
// the highest trump, else the highest card of the suit led.
int32_t TrickWinnerIndex(const uint8_t* cards, int32_t count, int32_t trumpSuit);

}  // namespace bridgeplay
