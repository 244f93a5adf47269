/*
 * Builds the unshuffled pack and gives cards and suits their readable names.
 */
#include "games/tricks/euchre/EuchreCards.h"

#include <vector>

namespace euchre {

CardList FreshEuchreDeck() {
  std::vector<Card> made;
  for (int16_t suit = kSpades; suit <= kHearts; ++suit)
    for (int16_t rank = kNine; rank <= kAce; ++rank) made.push_back(Card::Of(rank, suit));
  CardList order;
  // Appending backwards puts the last card made, the ace of hearts, at index 0.
  for (auto it = made.rbegin(); it != made.rend(); ++it) order.Append(*it);
  return order;
}

std::string EuchreCardText(Card card) {
  static const char* const kHonours[] = {"J", "Q", "K", "A"};
  static const char* const kLetters = "SCDH";
  const int32_t rank = card.Rank();
  // Jack to ace index the letters from 0, so 0x2B (rank 11, suit 2) gives "JD"; lower ranks print
  // as numbers, so 0x1A gives "10C".
  std::string text = rank >= kJack && rank <= kAce ? kHonours[rank - kJack] : std::to_string(rank);
  if (IsSuit(card.Suit())) text += kLetters[card.Suit()];
  return text;
}

const char* SuitName(int32_t suit) {
  static const char* const kNames[kSuits] = {"Spades", "Clubs", "Diamonds", "Hearts"};
  return IsSuit(suit) ? kNames[suit] : "";
}

}  // namespace euchre
