// The Spades computer player: a decider over the table's plain state. For
// each decision it is pointed at the deciding seat (its hand, its skill,
// its partner and opponents, the two partnerships' scores and bags) and
// returns a bid or a card.
//
// Bidding: Double Nil is a scoring decision made without looking at the
// cards; Nil follows from the shape of the hand; otherwise a trick estimate
// from the spades and the side suits' high cards and shortness, trimmed to
// the bids already made and to what the score needs. A second, "expert"
// estimate is only traced beside it.
//
// Play: the player marks the spades that are sure winners and plans which
// other cards should win the tricks its bid still needs, decides whether
// it wants the current trick (its bid, its partner's, the opponents' bags,
// a partner's or an opponent's Nil), and then leads, follows or ruffs and
// discards by rules of thumb. At expert skill it knows exactly which suits
// the others have shown out of and which suits are exhausted; at lower
// skills coin tosses stand in for part of that knowledge and its card
// counts are noisy. It draws from the Random it is given, so a seeded run
// is repeatable. It writes nothing into the state.
//
// In the comments "I", "me" and "my" stand for the deciding seat, P for
// its partner, LHO and RHO for the opponents on its left and right.
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/spades/SpadesState.h"

class Random;

class SpadesAI {
 public:
  enum Skill : int16_t { kBeginner = 0, kIntermediate = 1, kExpert = 2 };
  // Plan marks.
  static constexpr int16_t kNotPlanned = 0, kPlannedWinner = 1, kSureWinner = 2;

  // What a decision knows of the table, set before each one.
  struct Context {
    int32_t me = 0, partner = 2, lho = 1, rho = 3;
    int16_t ownScore = 0, ownBags = 0, oppScore = 0, oppBags = 0;
    int16_t skill = kExpert;
    bool duck = false;  // holding back for the partner or against an opponent's Nil
  };

  // The seat's bid: 1-13, 0 (Nil) or 100 (Double Nil). `expert` receives
  // the expert estimate when given.
  int32_t ChooseBid(const SpadesTable& t, int32_t seat, Random& random, int32_t* expert = nullptr);
  // The card the seat plays now: a card of its hand that the rules allow.
  Card ChooseCard(const SpadesTable& t, int32_t seat, Random& random);

  // --- The pieces, for the tests ---
  // Points the player at a seat as a decision does, without deciding.
  void Focus(const SpadesTable& t, int32_t seat, Random& random);
  const Context& GetContext() const { return ctx; }
  bool ShouldBidDoubleNil() const;
  bool ShouldBidNil() const;
  int32_t EstimateBid();
  int32_t EstimateBidExpert() const;
  // 30 for no bid yet, 100 for Nil, 10 x the bid otherwise, doubled for a
  // Double Nil.
  int32_t BidValue(int32_t seat) const;
  int32_t RankAmongUnplayed(Card card);
  int32_t PlanTricks();
  int16_t MarkOf(Card card) const { return marks[card.code]; }
  bool WantTrick(int32_t sure);
  Card ChooseLead(bool want);
  Card ChooseFollow(bool want);
  Card ChooseDiscard(bool want, int32_t sure);
  bool MayRuff(int32_t q, int32_t suit);
  bool RuffDanger(int32_t suit, bool deep);

 private:
  // --- Knowledge ---
  const SpadesSeat& Seat(int32_t seat) const;
  const CardList& Hand() const;
  int32_t Trick() const;
  int32_t PlayedOfSuit(int32_t suit) const;
  int32_t UnplayedAbove(Card card) const;
  bool HasPlayed(int32_t seat) const;
  bool IsWinning(int32_t seat) const;
  bool IsLeader() const;
  int32_t LedSuit() const;
  // Believed void, believed exhausted (exact at expert skill).
  bool V(int32_t seat, int32_t suit);
  bool X(int32_t suit);
  int32_t Noise(int32_t beginnerSpread, int32_t intermediateSpread);
  // A table card beats `card`.
  bool TableBeats(Card card) const;
  // The trick's winner with my card on the table.
  int32_t WinnerWith(Card card) const;
  bool LetsCleanNilOpponentWin(Card card) const;
  bool OpponentsThreaten(bool oppMade, bool oppCanMake, bool weMade, bool weCanMake) const;
  void RateCard(Card card);
  // The shortest side suit I hold (the lowest suit on equal counts), 0
  // when I hold only spades.
  int32_t ShortestSideSuit() const;

  const SpadesTable* t = nullptr;
  Random* random = nullptr;
  Context ctx;
  std::array<int16_t, 256> marks{};
};
