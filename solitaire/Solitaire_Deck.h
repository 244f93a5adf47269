// Every card of the current solitaire game: 52 SolCards, 104 in the
// two-deck games, 24 in Euchre. The deck owns its cards, shuffles before
// every deal, deals from its top and carries the game's move counter.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "shell/cards/PavixDeck.h"

class SolCard;

class Solitaire_Deck : public PavixDeck {
 public:
  // Builds the cards of game `gameNumber` (aces high when aceHigh is set,
  // as in Aces Up) and seeds the deck's Random with the time in seconds.
  Solitaire_Deck(int32_t gameNumber, int32_t aceHigh);
  // Deletes every card.
  ~Solitaire_Deck() override;
  Solitaire_Deck(const Solitaire_Deck&) = delete;
  Solitaire_Deck& operator=(const Solitaire_Deck&) = delete;

  SolCard* SolCardAt(int32_t index) const;
  // Resets every card, sets the next-card index to the last card and the
  // move counter to 0.
  void Gather();
  // The same deal on every run: the cards in descending code order,
  // gathered, then the deck's shuffle with its Random seeded with `seed`.
  // For scripted runs (the help's pictures, tests) through the game's
  // shuffle hook.
  void ShuffleWithSeed(uint32_t seed);

  int32_t moveCounter = 0;
  int32_t unusedWord = 0;

 private:
  void MakeCard(int32_t rank, int32_t suit, int32_t aceHigh);
};
