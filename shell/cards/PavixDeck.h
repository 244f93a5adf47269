// A list of PavixCards that shuffles itself and deals from its end. The
// derived decks create and seed the deck's own Random and own the cards.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Random.h"
#include "engine/kiv/kivList.h"

class PavixCard;

class PavixDeck : public kivList {
 public:
  PavixDeck() = default;
  ~PavixDeck() override = default;

  // Puts the card at the front of the list with its rank and suit (an ace
  // becomes rank 14 when aceHigh is set), its face view from the profile's
  // face set (the ace's view for a high ace) and the profile's card back,
  // then initialises it.
  void AddCard(PavixCard* card, int32_t rank, int32_t suit, int32_t aceHigh);
  // The card at the next-card index (null when there is none); the index
  // then goes down by one.
  PavixCard* DealTopCard();
  virtual void Shuffle();

  int32_t GetNextCard() const { return nextCard; }
  void SetNextCard(int32_t index) { nextCard = index; }
  Random& GetDeckRandom() { return *random; }
  PavixCard* CardAt(int32_t index) const;

 protected:
  std::unique_ptr<Random> random = std::make_unique<Random>();
  int32_t nextCard = -1;
};
