// The computer player of the Euchre table: one decider that every computer
// seat asks in turn (it first takes the asking player, his hand and his
// skill). It bids by the trump-holding table and its thresholds (order
// up, name a suit, go alone, the stuck dealer's forced suit), chooses the
// dealer's discard, and plays a card by rules that read only what a player
// may know: the played cards and the trick, the players' void marks, the
// turned card, and for the dealer his own discard. Every random choice
// draws from the Random it is given.
//
// Between decisions it keeps one thing of its own: the maker's memory of
// having led his top trump (cleared by Reset at each hand). What it knows
// of the dealer's discard lives on the table (knownDiscardSuit).
#pragma once
#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/euchre/EuchreState.h"

class EuchreAI {
 public:
  // The value of a trump holding by the mask of the trumps held (9 = 1,
  // 10 = 2, queen 4, king 8, ace 16, left bower 32, right bower 64).
  static int32_t TrumpHoldingTableValue(int32_t mask);

  // A new hand (and a restored table): the lead memory cleared.
  void Reset() { leadMemory = 0; }

  // The current player's bid: kPass, kOrderUp (round 1) or a suit
  // (round 2); `alone` set when he goes alone. The hand's bidding total is
  // kept on his seat (bidEvaluation).
  int32_t Bid(EuchreTable& t, Random& random, int32_t& alone);
  // The card the dealer (current, holding six) discards.
  Card ChooseDiscard(const EuchreTable& t, Random& random);
  // The card the current player plays. Suits that no other hand can hold
  // any more mark both opponents void on the table.
  Card ChooseCard(EuchreTable& t, Random& random);

  int32_t LeadMemory() const { return leadMemory; }
  // How often the play rules named a card that may not be played, and how
  // often they named none, so that the first legal card was played
  // instead (0 is right for both).
  int32_t IllegalAnswers() const { return illegalAnswers; }
  int32_t NullAnswers() const { return nullAnswers; }

 private:
  // What each decision rebuilds.
  struct Unplayed {
    std::array<int16_t, 8> ranks{};  // highest first, then 0
    int32_t count = 0;
  };

  void TakePlayer(const EuchreTable& t, Random& random);

  // --- Bidding ---
  int32_t TrumpHoldingValue(int32_t suit, int32_t extraRank, bool promote);
  int32_t SideSuitValue(int32_t suit, int32_t trumpSuit, int32_t buried) const;
  int32_t TurnedCardValue(int32_t rank) const;
  int32_t ForcedSuit(int32_t excluded) const;

  // --- Card queries over my hand (effective suits) ---
  bool IsOfSuit(Card c, int32_t suit) const;
  int32_t EffectiveSuit(Card c) const;
  int32_t TrumpRank(Card c) const;
  int32_t CountOfSuit(int32_t suit) const;
  Card LowestOfSuit(int32_t suit) const;
  Card HighestOfSuit(int32_t suit, Card except = Card()) const;
  Card LowestOffSuitCard();
  Card ShortSuitCard();
  Card FindCard(int32_t rank, int32_t suit) const;

  // --- Card play ---
  bool IsCardGone(int32_t rank, int32_t suit) const;
  void BuildUnplayed(int32_t suit);
  int32_t CountSeen(int32_t suit) const;
  bool SetOutstanding(int32_t seen, int32_t suit);
  Card HoldsUnplayed(int32_t position, int32_t suit) const;
  int32_t UnplayedAt(int32_t position, int32_t suit) const;
  Card CheapestWinner(int32_t suit, int32_t rank) const;
  int32_t CountHigherUnplayed(Card c) const;
  bool SuitWasLed(int32_t suit) const;
  bool CanBeatWinner() const;
  Card HighestPlain();
  Card SingletonOffSuit();
  Card TopCardAnySuit(Card except);
  Card UnledSuitCard();
  Card WinnerOfUnledSuit(Card except) const;
  Card SecondBestCard(int32_t mode);
  Card LedSuitCard(bool partnerOnly);
  bool ShouldOvertake(Card c) const;
  bool IsSafeWinner(Card c) const;
  bool TurnedCardPlayed() const;
  bool DealerPlayedThisTrick() const;

  Card ChooseLead();
  Card LeadAsMaker();
  Card LeadAsMakersPartner();
  Card LeadAsDefender();
  Card LeadWithoutTrump();
  Card DefenderLastResort();
  Card ChooseFollow();
  Card FollowDefenderVersusPartner();
  Card FollowDefenderWithPartner();
  Card ChooseWhenVoid();
  Card ChooseThrowOff();

  // The pick among equals: the later one when the draw is not 0.
  bool DrawReplaces();

  const EuchreTable* table = nullptr;
  Random* rng = nullptr;
  int32_t me = 0;
  int32_t partner = 0, lho = 0, rho = 0;
  const CardList* myHand = nullptr;
  int32_t skill = 2;
  int32_t trump = -1;
  int32_t sameColourSuit = -1;
  int32_t trumpCount = 0;
  int32_t dealerBonus = 0;
  int32_t orderThreshold = 0;
  int32_t aloneThreshold = 0;
  int32_t leadMemory = 0;
  int32_t illegalAnswers = 0;
  int32_t nullAnswers = 0;
  int32_t ledSuit = -1;
  bool ledIsTrump = false;
  Card winningCard;
  bool second = false, third = false, fourth = false;
  std::array<Unplayed, 4> unplayed{};
  int32_t outstandingTrump = 0;
  std::array<int32_t, 4> outstanding{};
};
