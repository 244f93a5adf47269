/*
 * Builds a deck from single cards, shuffles it and deals it. AddCard and Shuffle leave nextCard
 * alone, so SetNextCard has to run before dealing.
 */
#include "shell/cards/PavixDeck.h"

#include "shell/cards/CardLook.h"
#include "shell/cards/CardShuffle.h"
#include "shell/cards/PavixCard.h"

void PavixDeck::AddCard(PavixCard* card, int32_t rank, int32_t suit, int32_t aceHigh) {
  if (card == nullptr) return;
  AddToFront(card);
  card->SetRank(aceHigh != 0 && rank == 1 ? PavixCard::kHighAce : rank);
  card->SetSuit(suit);
  card->SetFaceView(CardFaceView(CurrentCardFaceSet(), rank, suit));
  card->SetBackView(CurrentCardBack());
  card->Init();  // the card's own Init: it joins its plane and makes its parts
}

PavixCard* PavixDeck::DealTopCard() {
  PavixCard* card = CardAt(nextCard);
  // The index stops at -1, so dealing past the last card never lowers it further.
  if (nextCard >= 0) --nextCard;
  return card;
}

void PavixDeck::Shuffle() { ShuffleCardList(*this, *random); }

PavixCard* PavixDeck::CardAt(int32_t index) const { return static_cast<PavixCard*>(At(index)); }
