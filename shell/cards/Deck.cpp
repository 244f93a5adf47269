/*
 * Deals from the end downwards; nextCard rests at -1 once index 0 is dealt.
 */
#include "shell/cards/Deck.h"

#include "shell/cards/CardShuffle.h"

Object* Deck::DealTopCard() {
  Object* card = At(nextCard);
  if (nextCard >= 0) --nextCard;
  return card;
}

void Deck::Shuffle() { ShuffleCardList(*this, *random); }
