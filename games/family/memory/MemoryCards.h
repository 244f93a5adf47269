// The cards of Memory Match on the table: a card by deck position with its
// picture and its back, the flip scripts that show it half turned on the
// way, and the deck that builds and owns the cards of a deal and keeps the
// random numbers of its shuffles.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/cards/PavixCard.h"
#include "shell/cards/PavixDeck.h"

class MemoryGame;
struct MemoryLook;

// How the cards look: the face set of the difficulty and the back colour.
struct MemoryLook {
  int32_t difficulty = 1;
  int32_t colour = 0;
  int32_t wildPicture = 18;
};

class MemoryCard : public PavixCard {
 public:
  MemoryCard(MemoryGame* game, int32_t position, int32_t pair);

  // A left press on a clickable card, while the game takes clicks, turns
  // it (the game judges it); claims the event.
  int32_t HandleEvent(kivEvent& event) override;

  void SetLook(const MemoryLook& look);
  void ShowFront();
  void ShowBack();
  // The back cel of the card half turned (between back and face).
  void ShowHalfTurned();
  // As it lies: face up or down, with the current look.
  void Redraw();

  int32_t GetPosition() const { return position; }
  int32_t GetPair() const { return GetRank(); }
  int32_t GetFaceCel() const { return faceCel; }
  int32_t GetBackCel() const { return backCel; }

  int32_t clickable = 1;

 private:
  MemoryGame* game;
  int32_t position;
  int32_t faceCel = 0;
  int32_t backCel = 0;
};

// The half-turned back for 4 ticks, then the face (or, turning down, the
// back); the script then leaves the card.
class FlipScript : public kivScript {
 public:
  FlipScript(MemoryCard* card, bool toFront) : card(card), toFront(toFront) {}
  void ChangeState(int32_t newState) override;

 private:
  MemoryCard* card;
  bool toFront;
};

// The cards of one deal, by deck position; owns them.
class MemoryDeck : public PavixDeck {
 public:
  // Its random numbers from the clock.
  MemoryDeck();
  ~MemoryDeck() override;

  // Deletes the old cards and makes one card per pair number, deck
  // position i from pairs[i], each with the look, face down and hidden.
  void Build(MemoryGame* game, const int32_t* pairs, int32_t count, const MemoryLook& look);
  void DeleteAllCards();
  MemoryCard* CardAtPosition(int32_t position) const;
  int32_t Count() const { return Size(); }
  void MakeAllClickable();
  void SetLook(const MemoryLook& look);
};
