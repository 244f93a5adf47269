// A list of card actors of the games whose cards are their own actor
// classes (not PavixCards); shuffles like PavixDeck and deals from its end.
// The derived decks seed the Random and own the cards.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Random.h"
#include "engine/kiv/kivList.h"

class Deck : public kivList {
 public:
  Deck() = default;
  ~Deck() override = default;

  // The entry at the next-card index (null when there is none); the index
  // then goes down by one.
  Object* DealTopCard();
  // The games set count - 1 after a shuffle.
  void SetNextCard(int32_t index) { nextCard = index; }
  int32_t GetNextCard() const { return nextCard; }
  virtual void Shuffle();
  Random& GetDeckRandom() { return *random; }

 protected:
  std::unique_ptr<Random> random = std::make_unique<Random>();
  // Words the derived decks use.
  int32_t deckWord1 = 0;
  int32_t deckWord2 = 0;
  int32_t deckWord3 = 0;
  int32_t nextCard = -1;
};
