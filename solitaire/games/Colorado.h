// Colorado (game 139), two decks. Twenty tableau piles in two rows of ten
// get one face-up card each; above them four foundations build up in suit
// from an Ace and four build down in suit from a King, each suit heading
// only one foundation of each row. Tableau cards go only to the
// foundations; a tableau pile emptied by a move takes the next stock card
// at once while the stock lasts. The stock of 84 turns one card at a time
// onto a one-card pile (or the first empty tableau pile) whose card goes to
// a foundation or onto any tableau pile. No redeal; won with all 104 cards
// home, the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Colorado; an emptied tableau pile is refilled from the stock,
// and an empty foundation refuses a suit another of its row already heads.
class ColoradoHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
  void RemoveCard(SolCard* card) override;
};

class Colorado : public PileGame {
 public:
  static constexpr int32_t kNumber = 139;
  static constexpr int32_t kTableauPiles = 20;
  static constexpr int32_t kRowPiles = 10;
  static constexpr int32_t kWaste = 20;
  static constexpr int32_t kFirstUpFoundation = 21;
  static constexpr int32_t kFirstDownFoundation = 25;
  static constexpr int32_t kPiles = 29;
  static constexpr int32_t kStockSize = 84;
  static constexpr int32_t kRecordSize = 3604;
  static constexpr int32_t kGameNumberByte = 2340;

  Colorado();

  void ReadOptions() override;
  void BuildPiles() override;
  // The first empty tableau pile, else the one-card pile.
  SolHand* GetWastePile() override;
  int32_t IsDealDone(SolHand* pile) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;
  // A refill undone takes back the move that emptied the pile too.
  void CardReturnedToStock(SolCard* card) override;
  void CardUndone(SolCard* card) override;

 private:
  bool GoesHome(SolCard* card) const;

};
