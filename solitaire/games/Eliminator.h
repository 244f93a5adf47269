// Eliminator (game 110): all 52 cards face up in four columns of 13. Cards
// leave the columns only for eight foundations: an empty foundation takes
// any card, and a card goes on a foundation one rank above or below its
// top, suits ignored, King and Ace neighbours ("Foundations in alternating
// colors": the colours must differ too). With "Use one-card reserve" one
// cell holds a card that can only go on to a foundation. Each foundation
// left empty at the end is worth 10 points more. No stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class Eliminator : public PileGame {
 public:
  static constexpr int32_t kNumber = 110;
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kReserve = 4;
  static constexpr int32_t kFirstFoundation = 5;
  static constexpr int32_t kPiles = 13;
  static constexpr int32_t kColumnCards = 13;
  static constexpr int32_t kEmptyFoundationBonus = 10;
  static constexpr int32_t kRecordSize = 1840;
  static constexpr int32_t kGameNumberByte = 576;

  Eliminator();

  void ReadOptions() override;
  void BuildPiles() override;
  // 0: alternating foundations; any other: the one-card reserve.
  int32_t GetOption(int32_t which) override;
  // Pile 3 holds 13 cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Columns 0-3 in turn.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  int32_t HasLegalMove() override;
  void RefreshPiles() override;
  // Won with every card home; at that moment each empty foundation adds 10
  // to the score once.
  int32_t IsWon() override;

  bool AlternatingFoundations() const { return alternatingFoundations; }
  bool OneCardReserve() const { return oneCardReserve; }

 private:
  uint32_t OptionBits() const;
  bool FitsFoundation(SolCard* card, SolHand& foundation) const;

  bool alternatingFoundations = false;
  bool oneCardReserve = false;
};
