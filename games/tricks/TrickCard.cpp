/*
 * Orders two cards for sorting a hand and spells one card as short text.
 */
#include "games/tricks/TrickCard.h"

int32_t CompareHeartsCards(Card a, Card b) {
  if (a.Suit() != b.Suit()) return a.Suit() > b.Suit() ? 1 : 0;
  return a.Rank() > b.Rank() ? 1 : 0;
}

std::string CardText(Card card) {
  static const char* const kHonours[] = {"J", "Q", "K", "A"};
  static const char* const kSuits[] = {"D", "C", "H", "S"};
  const int32_t rank = card.Rank();
  std::string text = rank >= trick::kJack && rank <= trick::kAce ? kHonours[rank - trick::kJack]
                                                                 : std::to_string(rank);
  const int32_t suit = card.Suit();
  // The null card has suit 0 and reads just "0"; code 76, suit 4 and rank 12, reads "QS".
  if (suit >= trick::kFirstSuit && suit <= trick::kLastSuit) text += kSuits[suit - 1];
  return text;
}
