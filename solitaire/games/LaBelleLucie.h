// La Belle Lucie (game 117): the four Aces start the foundations and the
// other 48 cards lie face up in sixteen fans of three. Fans build down in
// suit one card at a time, and an empty fan is never refilled. Three
// redeals ("Only two redeals": two) gather the cards still in the fans,
// shuffle them and deal them again in threes. No stock.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/games/PileGame.h"

class ReDealButton;

class LaBelleLucie : public PileGame {
 public:
  static constexpr int32_t kNumber = 117;
  static constexpr int32_t kFans = 16;
  static constexpr int32_t kFirstFoundation = 16;
  static constexpr int32_t kPiles = 20;
  static constexpr int32_t kFanCards = 3;
  static constexpr int32_t kFanCapacity = 7;
  static constexpr int32_t kReDealView = 1032;
  static constexpr int32_t kReDealX = 277;
  static constexpr int32_t kReDealY = 405;
  static constexpr int32_t kRecordSize = 1592;
  static constexpr int32_t kRedealCountByte = 324;
  static constexpr int32_t kGameNumberByte = 328;

  LaBelleLucie();
  ~LaBelleLucie() override;

  void ReadOptions() override;
  // The piles, no redeal yet, the redeal button shown.
  void BuildPiles() override;
  // The Aces are dealt first, spades to hearts; they count as home.
  void BeforeDeal() override;
  // Fan 15 holds 3 cards.
  int32_t IsDealDone(SolHand* pile) override;
  // The foundations 16-19, then the fans 0-15 in turn.
  int32_t GetFirstDealPile() override;
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  // The framework's record, then the redeal count.
  void WriteSaveRecord() override;
  // The framework's restore, then the redeal count and the button.
  void ReadSaveRecord() override;
  int32_t IsUnplayed() override;
  int32_t HasLegalMove() override;
  int32_t IsWon() override;
  void Redeal() override;

  int32_t GetRedealCount() const { return redealCount; }
  int32_t RedealsAllowed() const { return onlyTwoRedeals ? 2 : 3; }
  ReDealButton* GetReDealButton() const { return redealButton; }

 private:
  void ShowReDealButton();
  void DealFans(int32_t kept);

  ReDealButton* redealButton = nullptr;  // Owned<ReDealButton>
  int32_t redealCount = 0;
  bool onlyTwoRedeals = false;
};
