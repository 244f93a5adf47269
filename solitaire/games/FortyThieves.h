// Forty Thieves (game 142), two decks: forty cards dealt face up to ten
// tableau piles of four. Eight foundations build up in suit from the Ace;
// tableau piles build down in suit, any card fills an empty one, and only
// top cards move. The stock of 64 turns one card at a time onto a pile
// whose top card may be played; no redeal. Won with all 104 cards home;
// the score is the cards on the foundations.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A pile of Forty Thieves. The pile the stock feeds takes no card from a
// tableau pile.
class FortyThievesHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
};

class FortyThieves : public PileGame {
 public:
  static constexpr int32_t kNumber = 142;
  static constexpr int32_t kTableau = 10;
  static constexpr int32_t kWaste = 10;
  static constexpr int32_t kFirstFoundation = 11;
  static constexpr int32_t kPiles = 19;
  static constexpr int32_t kDealtPerPile = 4;
  static constexpr int32_t kStockSize = 64;
  static constexpr int32_t kRecordSize = 1776;
  static constexpr int32_t kGameNumberByte = 512;

  FortyThieves();

  void ReadOptions() override;
  void BuildPiles() override;
  SolHand* GetWastePile() override;
  // The last tableau pile holds its four cards.
  int32_t IsDealDone(SolHand* pile) override;
  // 0-9 round and round.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;

 private:
  bool GoesHome(SolCard* card) const;
  bool TableauMoves() const;
  bool WasteMoves() const;

};
