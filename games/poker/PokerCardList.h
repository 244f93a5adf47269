// A growable list of card codes (an array in steps of seven): the seats copy
// their cards into one, and the evaluator and the computer player's
// analysers work on such copies, never on the cards on the table.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "games/poker/PokerCard.h"
#include "games/poker/PokerHandValue.h"

namespace poker {

// The best high hand among `count` card codes: any number of cards (fewer
// than five give the groups they hold, more than five the best five). The
// ace is high, or low in the straight A-2-3-4-5.
PokerHandValue Evaluate(const CardCode* codes, int32_t count);
// The same value by counting each rank and scanning the counts: the road
// Evaluate takes for long lists, kept beside it as its check.
PokerHandValue EvaluateByCounts(const CardCode* codes, int32_t count);

// The made-hand classes and draw classes of a five-card hand.
inline constexpr int16_t kNoDraw = -1;
inline constexpr int16_t kClassStraight = 24, kClassFlush = 25, kClassFullHouse = 26,
                         kClassFourOfAKind = 27, kClassStraightFlush = 28;
inline constexpr int16_t kDrawFlush = 29, kDrawOpenStraight = 30, kDrawInsideStraight = 31;
inline constexpr int32_t kClassCount = 32;

// The options of a draw: which cards of the class are kept.
inline constexpr int16_t kDrawStandard = -1, kDrawStandPat = 0, kDrawOneCard = 1,
                         kDrawAlternate = 2;

}  // namespace poker

class PokerCardList {
 public:
  static constexpr int32_t kStep = 7;

  PokerCardList() = default;
  PokerCardList(const PokerCardList& other) { Assign(other); }
  PokerCardList& operator=(const PokerCardList& other) {
    if (this != &other) {
      Clear();
      Assign(other);
    }
    return *this;
  }
  // A list of the given codes.
  static PokerCardList Of(std::initializer_list<poker::CardCode> codes);

  // Makes this (empty) list a copy of `other`.
  void Assign(const PokerCardList& other);
  void Add(const PokerCard& card);
  void AddCode(poker::CardCode code) { Add(PokerCard::FromCode(code)); }
  void Clear();
  // Count back to 0, keeping the array for the next appends.
  void Empty() { count = 0; }

  int32_t Count() const { return count; }
  int32_t Capacity() const { return capacity; }
  PokerCard At(int32_t i) const { return PokerCard::FromCode(codes[i]); }
  const poker::CardCode* Codes() const { return codes.get(); }

  // The number of cards in the most frequent of the four suits.
  int32_t GetLongestSuit() const;
  PokerHandValue Evaluate() const { return poker::Evaluate(codes.get(), count); }

  // The analysers of a five-card hand.
  int16_t GetHandClass() const;
  int16_t GetDrawClass() const;
  // Fills five discard flags (1 replace, 0 keep) for a draw of `handClass`
  // with the draw option; a class outside the table leaves them as given.
  void ChooseDiscards(int16_t handClass, int32_t* flags, int16_t option) const;

 private:
  void Grow();
  std::unique_ptr<poker::CardCode[]> codes;
  int32_t capacity = 0;
  int16_t count = 0;
};
