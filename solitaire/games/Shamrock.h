// Shamrocks (game 124): the deck dealt face up into eighteen fans of three
// cards (one fan gets a single card). Only a fan's top card moves: onto a
// fan of fewer than three cards whose top is one rank above or below it
// (any suit, King and Ace adjacent), or to a foundation. An emptied fan
// stays empty. The four foundations build up in suit, King followed by Ace;
// the first card played to any of them fixes the starting rank of all four
// ("Only aces start foundations": they start from the Aces). No stock; won
// with all 52 cards home.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

// A fan of Shamrocks (or one of its foundations). Fans step 12 px right
// per card; the first card on an empty foundation sets every foundation's
// starting rank.
class ShamrockHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  void AddCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;
};

class Shamrock : public PileGame {
 public:
  static constexpr int32_t kNumber = 124;
  static constexpr int32_t kFans = 18;
  static constexpr int32_t kShortFan = 13;
  static constexpr int32_t kLastFan = 17;
  static constexpr int32_t kFirstFoundation = 18;
  static constexpr int32_t kPiles = 22;
  static constexpr int32_t kFanCards = 3;
  static constexpr int32_t kFanStep = 12;
  static constexpr int32_t kRecordSize = 1552;
  static constexpr int32_t kBaseRankByte = 284;
  static constexpr int32_t kGameNumberByte = 288;

  Shamrock();

  void ReadOptions() override;
  // The 22 piles made once, later emptied; every foundation's starting rank
  // cleared and its empty rule set by the option.
  void BuildPiles() override;
  // The last fan holds its three cards.
  int32_t IsDealDone(SolHand* pile) override;
  // Fans 0-17 round and round, the single-card fan skipped once it has its
  // card.
  int32_t GetNextDealPile(int32_t index) override;
  void AfterDeal() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  int32_t HasLegalMove() override;
  // The framework's undo; with every foundation empty again the starting
  // rank is free once more.
  void UndoMove() override;
  void RefreshPiles() override;
  int32_t IsWon() override;

  bool AcesStart() const { return acesStart; }
  // The rank the foundations start from: that of the first foundation
  // with one set, else 0.
  int32_t FoundationBaseRank() const;

 private:
  void SetFoundationRules();
  bool CanGoHome(SolCard* card) const;
  bool CanGoOnFan(SolCard* card, int32_t fromFan) const;

  bool acesStart = false;
};
