/*
 * Builds, gathers, shuffles and frees the cards of one solitaire game. The constructor picks the
 * cards by game number, and Gather readies the same cards for another deal.
 */
#include "solitaire/Solitaire_Deck.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "solitaire/SolCard.h"
#include "solitaire/SolTable.h"

Solitaire_Deck::Solitaire_Deck(int32_t gameNumber, int32_t aceHigh) {
  random->Seed(static_cast<uint32_t>(std::time(nullptr)));
  const int32_t decks = solgame::IsTwoDeckGame(gameNumber) ? 2 : 1;
  for (int32_t d = 0; d < decks; ++d) {
    for (int32_t suit = 0; suit < 4; ++suit) {
      if (gameNumber == solgame::kEuchre) {
        // Euchre takes 9 to 13 and the ace, six ranks in four suits, which makes 24 cards.
        for (int32_t rank = 9; rank <= 13; ++rank) MakeCard(rank, suit, aceHigh);
        MakeCard(1, suit, aceHigh);
        continue;
      }
      // (Sum 11 counts its court cards as ones by its own rule; they keep
      // their ranks, so they show their faces and stay apart in a save.)
      for (int32_t rank = 1; rank <= 13; ++rank) MakeCard(rank, suit, aceHigh);
    }
  }
  nextCard = Size() - 1;
}

void Solitaire_Deck::MakeCard(int32_t rank, int32_t suit, int32_t aceHigh) {
  auto* card = new SolCard();
  if (card == nullptr) return;  // out of memory: the deck is one card short
  AddCard(card, rank, suit, aceHigh);
  card->SetDeck(this);
  card->SetOwner(-1);
  card->Reset();
}

Solitaire_Deck::~Solitaire_Deck() {
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < Size(); ++i) cards.push_back(SolCardAt(i));
  // The list is emptied before the cards are deleted, so it never holds a pointer to a deleted
  // card.
  RemoveAll();
  for (SolCard* card : cards) {
    if (card == nullptr) continue;
    card->SetDeck(nullptr);
    delete card;
  }
}

SolCard* Solitaire_Deck::SolCardAt(int32_t index) const { return static_cast<SolCard*>(At(index)); }

void Solitaire_Deck::Gather() {
  for (int32_t i = 0; i < Size(); ++i) {
    SolCard* card = SolCardAt(i);
    if (card != nullptr) card->Reset();
  }
  nextCard = Size() - 1;
  moveCounter = 0;
}

void Solitaire_Deck::ShuffleWithSeed(uint32_t seed) {
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < Size(); ++i) cards.push_back(SolCardAt(i));
  // Earlier shuffles leave the cards in an arbitrary order; without a fixed starting order the
  // same seed would give different deals.
  std::sort(cards.begin(), cards.end(),
            [](SolCard* a, SolCard* b) { return a->GetCode() > b->GetCode(); });
  RemoveAll();
  for (SolCard* card : cards) AddToEnd(card);
  // Must follow the refill, because Gather takes the next-card index from Size().
  Gather();
  GetDeckRandom().Seed(seed);
  Shuffle();
}
