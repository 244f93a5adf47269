// The Hearts computer player: a decider over the table's plain state. For
// each decision it is pointed at the deciding seat, works out its working
// values (what it counts as seen, the control of each suit, the moon
// beliefs, the analyses of the lead and of the follow) and returns three
// cards to pass or one card to play. It draws its coin flips from the
// Random it is given (the application's generator in the game, a seeded one
// in tests), so a seeded run is repeatable.
//
// What it writes into the state: the seats' moon targets (its beliefs),
// nothing else. The game plays its answer through the same move as a
// person's. Its answer is always a legal card, or the null card where its
// rules name none (the game then plays the first legal card).
//
// In the comments "I", "me" and "my" stand for the deciding seat.
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/hearts/HeartsState.h"

class Random;

class HeartsAI {
 public:
  HeartsAI() = default;

  // The three cards the seat passes, in slot order.
  std::array<Card, hearts::kTraySlots> ChoosePass(HeartsTable& t, int32_t seat, Random& random);
  // The card the seat plays now: a legal card, or the null card where the
  // rules name none.
  Card ChooseCard(HeartsTable& t, int32_t seat, Random& random);
  // Revises the observer's moon belief after the actor has played (or, with
  // observer = actor, the seat's own intention).
  void UpdateMoonBelief(HeartsTable& t, int32_t observer, int32_t actor, Random& random);

  // Whether the moon traces go to the trace log (a harness turns them off).
  bool tracing = true;

  // --- The card-picking rules and the knowledge queries, for the tests ---
  // Points the player at a seat of a table (my hand, skill) as a decision
  // does, without deciding.
  void Focus(const HeartsTable& t, int32_t seat, int32_t skill, Random& random);
  Card CardByRule(int32_t suit, int32_t rule) const;
  // The card of `rule`, replaced by the card of `fallback` when it gives
  // nothing or the queen of spades (-1: no fallback).
  Card PickByRule(int32_t suit, int32_t rule, int32_t fallback) const;
  int32_t Control(int32_t suit) const;
  int32_t OthersHold(int32_t suit, int32_t lo, int32_t hi) const;
  int32_t HigherOut(int32_t suit, int32_t rank) const;
  int32_t LowerOut(int32_t suit, int32_t rank) const;
  bool KnownVoid(int32_t seat, int32_t suit) const;
  bool CannotFollow(int32_t seat, int32_t suit) const;
  int32_t CountCannotFollow(int32_t suit) const;
  int32_t YetToPlay() const;
  int32_t TableHigh() const;
  int32_t TableWinner() const;
  int32_t PointsPlayed() const;
  int32_t PointsOnTable() const;
  // The pass marks the last ChoosePass gave, by hand index.
  const std::array<int16_t, 13>& PassMarks() const { return passMark; }

 private:
  // --- Knowledge ---
  bool SuitAllSeen(int32_t suit) const;
  int32_t CardsOnTable() const;
  int32_t CountOnTable(int32_t suit) const;
  bool IsOnTable(int32_t rank, int32_t suit) const;
  bool InPile(Card c) const;
  bool Seen(int32_t rank, int32_t suit) const;
  bool HoldsQueen() const;
  bool QueenInPile() const;
  bool HasPlayed(int32_t seat) const;
  int32_t PointsHolder() const;
  bool CanDumpPoints(int32_t seat) const;
  int32_t CountHarmlessVoids() const;
  int32_t CountHarmlessVoidsIn(int32_t suit) const;
  int32_t LedSuit() const;
  int32_t Mine(int32_t suit) const;
  void ComputeControl();
  void HandStats();
  bool WantsToShoot(int32_t p) const;
  void Trace(const char* format, const char* a, const char* b = nullptr) const;

  // --- Passing ---
  void MarkPassCandidates();
  void SelectPassCards();
  void Choose(int32_t index);
  void Demote(int32_t index) { passMark[static_cast<size_t>(index)] += 10; }
  int32_t CountMarked(int32_t mark) const;
  void DemoteSuitMarked(int32_t suit, int32_t mark, int32_t& n, int32_t limit);
  bool PassWholeSuit(int32_t suit);
  void ChooseEveryMarked(int32_t mark);

  // --- Leading ---
  Card Lead();
  void AnalyseLead();
  int32_t SpadesExposedAtLead() const;
  void OrderSuitsByControl();
  int32_t PreferredLeadSuit() const;
  int32_t MasterSuit() const;
  int32_t SurplusSuit() const;
  bool SafeToLead(int32_t suit, int32_t extra = 0) const;
  bool StrictSafeToLead(int32_t suit) const;
  bool NoVoidCanDump(int32_t suit) const;
  bool CanRunHearts() const;
  Card BestLead() const;
  Card LeadWhileShooting();
  Card LeadAgainstShooter();
  Card LeadFreely();

  // --- Following and discarding ---
  void AnalyseFollow();
  int32_t DuckingScore(int32_t suit) const;
  int32_t BestDuckingSuit() const;
  int32_t SpadesExposed() const;
  int32_t SuitSurplus(int32_t suit) const;
  int32_t DumpSuit() const;
  Card FollowSuit();
  Card FollowBelow(int32_t m, int32_t tp, int32_t winner);
  Card FollowAbove(int32_t m, int32_t tp);
  Card FollowAcross(int32_t m, int32_t tp, int32_t winner);
  // The discard of the plans below, kept to the first trick's rule.
  Card Discard();
  Card PlannedDiscard();
  // The first trick forbids the card (a heart, or the queen of spades when
  // she counts, while the hand holds another card).
  bool FirstTrickForbids(Card card) const;
  // The first trick's discard: the highest of the longest suit of
  // diamonds, clubs and spades (not the queen when another spade is
  // there).
  Card FirstTrickDiscard() const;

  const HeartsTable* table = nullptr;
  Random* rng = nullptr;
  int32_t me = 0;

  // The working values (each decision recomputes those it uses).
  std::array<int16_t, hearts::kTraySlots> passSlot{};
  std::array<int16_t, 13> passMark{};
  const CardList* hand = nullptr;
  int16_t skill = 1;
  int16_t control[5] = {};
  int16_t suitCount[5] = {};
  int16_t lowSpades = 0;
  int16_t queenHeld = 0, kingHeld = 0, aceHeld = 0;
  int16_t honourClass = 0;
  int16_t clubAverage = 0, diamondAverage = 0;
  int16_t passCount = 0;
  int16_t voidTarget = -1;
  int16_t spadesExposed = 0;
  int16_t longestLeadable = -1, previousLongestLeadable = -1;
  int32_t heartsLeadable = 0;
  int16_t harmlessVoids = 0;
  int16_t controlOrder[4] = {};
  int16_t weakestSuit = -1, nextWeakestSuit = -1;
  int16_t preferredSuit = -1;
  int16_t highestSpade = 0;
  int32_t othersSuspectMe = 0;
  int16_t masterSuit = -1, surplusSuit = -1;
  int16_t ledSuit = 0, ledCount = 0, belowCount = 0, aboveCount = 0, lastToPlay = 0;
  int32_t noneCanFollow = 0, noDumpers = 0, safeDuck = 0, shooterPlayed = 0, higherThanMine = 0,
          mustWin = 0, hasSafeCard = 0, shooterMayOvertake = 0, holderOnTrack = 0;
  int16_t dumpSuit = -1, heartsDuckScore = 0, longestSuit = -1, previousLongestSuit = -1;
};
