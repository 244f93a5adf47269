// One player's 13 cards, split into the cards already played (first, in
// the order played) and the cards still held; and the hidden hand the
// computer player deals out again when it samples the unseen cards.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeTypes.h"

class BridgeHand {
 public:
  BridgeHand() = default;

  static constexpr int32_t kCards = 13;

  // Same played and held counts, and the same cards among each (any order).
  int32_t IsSameAs(const BridgeHand& other) const;
  int32_t IsDifferent(const BridgeHand& other) const { return IsSameAs(other) ? 0 : 1; }

  // A held card becomes the last played card (the other held cards keep
  // their order); any other card changes nothing.
  void PlayCard(BridgeCard card);
  // The last played card is held again: first among the held cards, or at
  // its sorted place when the other held cards are sorted.
  void UnplayCard();
  // Every played card counts as held again (the order stays); returns the hand.
  BridgeHand& ReturnPlayedCards();
  // Sorts the held cards: diamonds, clubs, hearts, spades, two up to ace.
  void SortHeld();
  // Appends a card behind the held cards (the deal and re-deals build hands).
  void AddHeldCard(BridgeCard card);
  // Played and held counts 0 (the card bytes stay).
  void Clear();

  // Among all played and held cards.
  int32_t HasCard(BridgeCard card) const;
  // Among the held cards only.
  int32_t HoldsCard(BridgeCard card) const;
  int16_t GetPlayedCount() const { return playedCount; }
  int16_t GetHeldCount() const { return heldCount; }
  // Counted over played and held cards.
  BridgeSuitLengths GetSuitLengths() const;
  BridgeCardSet GetPlayedCards() const;
  BridgeCardSet GetHeldCards() const;
  // The ranks held (not played) in the suit.
  BridgeHolding GetHolding(BridgeSuit suit) const;
  int16_t CountHeldInSuit(BridgeSuit suit) const;
  // Over played and held cards.
  int16_t CountRank(BridgeRank rank) const;
  // The card at a position from 1, played cards first; no card outside 1-13.
  BridgeCard GetCard(int32_t position) const;
  // The n-th held card, n from 1.
  BridgeCard GetHeldCard(int32_t n) const { return GetCard(playedCount + n); }

  friend bool operator==(const BridgeHand&, const BridgeHand&) = default;

 protected:
  // Whether the held cards from array index `first` on are in sort order.
  bool IsHeldSorted(int32_t first) const;

  BridgeCard cards[kCards];
  uint8_t playedCount = 0;
  uint8_t heldCount = 0;
};

// A hand the computer player does not see, with the suits it is known to
// be void in: clubs 1, diamonds 2, hearts 4, spades 8.
class BridgeHiddenHand : public BridgeHand {
 public:
  BridgeHiddenHand() = default;

  // Copies the cards and both counts; clears the voids.
  void AssignHand(const BridgeHand& hand);
  // Flag not 0 marks the suit void; 0 clears the mark.
  void SetVoid(BridgeSuit suit, int32_t flag);
  int32_t IsVoid(BridgeSuit suit) const { return (voids & VoidBit(suit)) != 0 ? 1 : 0; }
  // Pools the held cards of both hands and deals them out again from the
  // deal generator, keeping the known voids and each hand's card count.
  void Redeal(BridgeHiddenHand& other);

  friend bool operator==(const BridgeHiddenHand&, const BridgeHiddenHand&) = default;

 private:
  static uint8_t VoidBit(BridgeSuit suit) {
    return suit == BridgeSuit::Clubs ? 1 : suit == BridgeSuit::Diamonds ? 2
                                        : suit == BridgeSuit::Hearts   ? 4
                                                                       : 8;
  }
  int32_t Room() const { return kCards - playedCount - heldCount; }

  uint8_t voids = 0;
};
