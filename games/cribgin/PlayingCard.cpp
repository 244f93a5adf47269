/*
 * Builds the 52-card pack in index order, shuffles a fresh copy by swaps alone, so no card is lost
 * or doubled, and checks or names cards by their code byte.
 */
#include "games/cribgin/PlayingCard.h"

#include "games/table/DeckCodes.h"
#include "shell/cards/CardShuffle.h"

namespace cribgin {

DeckOrder FreshDeck() {
  DeckOrder deck;
  for (int32_t i = 0; i < kDeckSize; ++i) deck[static_cast<size_t>(i)] = CardOfIndex(i);
  return deck;
}

DeckOrder ShuffledDeck(Random& random) {
  DeckOrder deck = FreshDeck();
  ShuffleOrder(kDeckSize, random, [&deck](int32_t i, int32_t j) {
    std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(j)]);
  });
  return deck;
}

bool IsWholeDeck(const uint8_t* codes) {
  return table::IsPackOnce(codes, static_cast<size_t>(kDeckSize),
                           [](uint8_t code) { return PlayingCard(code).IsValid(); });
}

std::string CardName(PlayingCard card) {
  // Sixteen entries cover all values of the low four bits, so a bad rank (0, 14, 15) reads "?".
  // 0x1B gives "JC"; a suit above 3 gets no letter.
  static const char* const kRankNames[] = {"?", "A", "2",  "3", "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K", "?", "?"};
  static const char kSuitLetters[] = "SCDH";
  std::string name = kRankNames[card.Rank()];
  if (card.Suit() < kSuits) name += kSuitLetters[card.Suit()];
  return name;
}

}  // namespace cribgin
