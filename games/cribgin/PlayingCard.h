// The cards of Cribbage and Gin Rummy as plain values: one byte, suit << 4
// | rank, the code that moves, saved games and network records carry. Ranks
// run 1 (ace, always low) to 13 (king), suits 0 spades, 1 clubs, 2 diamonds,
// 3 hearts (the order of the card faces). The rules, the computer
// players and the records work on these values; the card pictures on the
// table follow them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Random;

namespace cribgin {

constexpr int32_t kAce = 1;
constexpr int32_t kJack = 11;
constexpr int32_t kKing = 13;
constexpr int32_t kRanks = 13;
constexpr int32_t kSuits = 4;
constexpr int32_t kDeckSize = 52;

struct PlayingCard {
  uint8_t code = 0;

  constexpr PlayingCard() = default;
  constexpr explicit PlayingCard(uint8_t c) : code(c) {}
  static constexpr PlayingCard Of(int32_t rank, int32_t suit) {
    return PlayingCard(static_cast<uint8_t>(suit << 4 | rank));
  }

  constexpr int32_t Rank() const { return code & 0x0F; }
  constexpr int32_t Suit() const { return code >> 4; }
  // Rank, with jack, queen and king worth 10.
  constexpr int32_t PipValue() const { return Rank() > 10 ? 10 : Rank(); }
  // A card of the 52-card pack (ranks 1-13, suits 0-3).
  constexpr bool IsValid() const { return Rank() >= kAce && Rank() <= kKing && Suit() < kSuits; }
  constexpr bool operator==(const PlayingCard&) const = default;
};

// The card for index 0-51: suit index / 13, rank index % 13 + 1.
constexpr PlayingCard CardOfIndex(int32_t index) {
  return PlayingCard::Of(index % kRanks + 1, index / kRanks);
}
// The inverse of CardOfIndex for a valid card.
constexpr int32_t IndexOfCard(PlayingCard card) { return card.Suit() * kRanks + card.Rank() - 1; }

using DeckOrder = std::array<PlayingCard, kDeckSize>;

// The 52 cards by suit and rank (CardOfIndex order).
DeckOrder FreshDeck();
// The fresh deck shuffled by the shared shuffle of every deck.
DeckOrder ShuffledDeck(Random& random);
// Whether the 52 code bytes name each card of the pack exactly once.
bool IsWholeDeck(const uint8_t* codes);

// "A", "2" .. "10", "J", "Q", "K" and the suit letter (S, C, D, H for suits
// 0-3): for traces and test messages.
std::string CardName(PlayingCard card);

}  // namespace cribgin
