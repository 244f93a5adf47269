// What every card-play rule of the Pinochle computer player reads: the
// table, its seat and hand, trump and the lead suit, the inferences, and
// the searches of its own hand. Each search answers an index into the
// hand, -1 when no card qualifies; suit 0 means any suit.
#pragma once
#include <cstdint>

#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleRules.h"

namespace pinochle {

struct PlayContext {
  PlayContext(const PinochleTable& table, int32_t player);

  const PinochleTable& t;
  int32_t me;
  const PinochleSeat& s;
  int16_t trump;
  int16_t lead;  // 0 when leading
  Inference inf;

  Card At(int32_t i) const { return s.hand.At(i); }
  int16_t OrderAt(int32_t i) const { return i >= 0 ? TrickOrder(At(i)) : int16_t{0}; }
  bool IsTrumpAt(int32_t i) const { return i >= 0 && At(i).Suit() == trump; }
  bool Holds(int32_t suit) const { return CountSuit(s, suit) > 0; }
  bool HoldsLead() const { return lead != 0 && Holds(lead); }
  bool HoldsTrump() const { return trump != 0 && Holds(trump); }

  int32_t High(int32_t suit) const { return FindHighestCard(s, suit); }
  int32_t Low(int32_t suit) const { return FindLowestCard(s, suit); }
  int32_t LowestNonTrump() const;
  int32_t CheapestAbove(int32_t suit, int32_t order) const;
  int32_t CheapestCounterAbove(int32_t suit, int32_t order) const;
  int32_t LowestCounter(int32_t suit) const { return CheapestCounterAbove(suit, 3); }
  int32_t HighestNonCounter(int32_t suit) const;
  // The first of the candidates that names a card.
  static int32_t First(std::initializer_list<int32_t> candidates);

  // The card winning the trick so far and who played it.
  int32_t WinnerSeat() const { return TrickWinner(t); }
  Card WinningCard() const;
  bool PartnerWinning() const;
};

// The rules of the experts and of the intermediate partnership follows.
int32_t FollowThirdIntermediate(const PlayContext& c);
int32_t FollowLast(const PlayContext& c);
int32_t LeadPartnershipExpert(const PlayContext& c);
int32_t SecondPartnershipExpert(const PlayContext& c);
int32_t ThirdPartnershipExpert(const PlayContext& c);
int32_t LeadFourHandExpert(const PlayContext& c);
int32_t SecondFourHandExpert(const PlayContext& c);
int32_t ThirdFourHandExpert(const PlayContext& c);
// Two-Hand Pinochle (the stock's phase and the strict phase).
int32_t ChooseTwoHandPlay(const PlayContext& c);

}  // namespace pinochle
