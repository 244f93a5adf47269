// What the headless harnesses of the trick tables share (HeartsSimulation,
// SpadesSimulation, EuchreSimulation and the benches over them):
// - two seeded generators, one for the deals and one for the players'
//   choices, so that a game replayed with the seats rotated is dealt the
//   same hands as long as it lasts;
// - the random-legal player's pick: uniform over what the rules allow;
// - a whole-pack table seated with computer players, each hand's deal
//   and a seat's card (the random-legal player's or the computer's);
// - the count of the computer player's answers: how many there were, how
//   many the rules refused, how many named nothing, and how long they took
//   (the mean and the longest, on the deciding thread's own clock, so that
//   a busy machine that sets the thread aside does not count).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickState.h"

namespace trick {

// The computer player's answers of a game (or of many, added up).
struct DecisionCounts {
  int32_t decisions = 0;
  // Answers the rules refuse (the harness then plays the first legal one).
  int32_t illegal = 0;
  // Answers that named nothing where the player's rules give no answer.
  int32_t nulls = 0;
  double totalMicros = 0;
  double longestMicros = 0;

  void Add(const DecisionCounts& other);
  double MeanMicros() const { return decisions > 0 ? totalMicros / decisions : 0; }
};

// The calling thread's processor time in microseconds.
double ThreadMicros();

// Times one answer of the computer player into `counts` when it goes out
// of scope.
class DecisionTimer {
 public:
  explicit DecisionTimer(DecisionCounts& into) : counts(into), start(ThreadMicros()) {}
  ~DecisionTimer();
  DecisionTimer(const DecisionTimer&) = delete;
  DecisionTimer& operator=(const DecisionTimer&) = delete;

 private:
  DecisionCounts& counts;
  double start;
};

// The generators of a harness: the deals come from `deals` alone, every
// choice of a player from `play`.
struct SimulationRandom {
  explicit SimulationRandom(uint32_t seed);
  Random deals;
  Random play;
};

// One of `choices`, each as likely (the first when there is one; a
// default value when there are none).
template <class T>
T PickUniform(const std::vector<T>& choices, Random& random) {
  if (choices.empty()) return T();
  return choices[random.Next(static_cast<uint32_t>(choices.size()))];
}

// The cards of `hand` that `legal` allows, in hand order.
template <class Legal>
std::vector<Card> LegalCards(const CardList& hand, const Legal& legal) {
  std::vector<Card> cards;
  for (Card c : hand)
    if (legal(c)) cards.push_back(c);
  return cards;
}

// The random-legal player's card: one of the legal cards of `hand`, each
// as likely.
template <class Legal>
Card RandomLegalCard(const CardList& hand, const Legal& legal, Random& random) {
  return PickUniform(LegalCards(hand, legal), random);
}

// The computer player's answer `decide()`, timed into `counts`; an answer
// that `valid` refuses is counted (a null one apart) and `fallback()` is
// answered instead, as the game would.
template <class Answer, class Decide, class Valid, class Fallback>
Answer CheckedAnswer(DecisionCounts& counts, const Decide& decide, const Valid& valid,
                     const Fallback& fallback) {
  Answer answer;
  {
    const DecisionTimer timer(counts);
    answer = decide();
  }
  if (valid(answer)) return answer;
  if constexpr (requires { answer.IsNull(); }) {
    ++(answer.IsNull() ? counts.nulls : counts.illegal);
  } else {
    ++counts.illegal;
  }
  return fallback();
}

// A digest of a deal's order: harnesses list one per hand, so that a test
// sees two games were dealt alike.
uint32_t DealDigest(const CardList& order);

// A whole-pack table for a harness: seat i at position i, each seat a
// computer player (`kind`) of its `skill`, a fresh pack in deck order.
template <class Table, class Seats>
void SeatComputers(Table& t, const Seats& seats, int16_t kind) {
  for (int32_t i = 0; i < kSeatCount; ++i) {
    t.seats[i].position = static_cast<int16_t>(i);
    t.seats[i].kind = kind;
    t.seats[i].skill = seats[static_cast<size_t>(i)].skill;
  }
  t.deck = FreshDeckOrder();
}

// A hand's deal: the pack shuffled by the deals' generator alone (its
// digest listed in `digests`), taken by the rules' `applyDeal` and dealt
// round from the dealer's left by `dealNext`.
template <class Table, class ApplyDeal, class DealNext>
void DealHand(Table& t, Random& deals, std::vector<uint32_t>& digests, const ApplyDeal& applyDeal,
              const DealNext& dealNext) {
  const CardList deal = ShuffledOrder(t.deck, deals);
  digests.push_back(DealDigest(deal));
  applyDeal(t, deal);
  for (int32_t receiver = t.NextPlayer(t.dealer); t.IsDealing(); receiver = t.NextPlayer(receiver))
    dealNext(t, receiver);
}

// A seat's card: the random-legal player's (`randomSeat`), else the
// computer player's answer, checked by the rules' `isLegal` and counted
// into `counts`, the rules' first legal card after a refused one.
template <class Table, class AI>
Card ChooseCard(Table& t, int32_t seat, bool randomSeat, AI& ai, Random& play,
                DecisionCounts& counts, int32_t (*isLegal)(const Table&, int32_t, Card, int32_t*),
                Card (*firstLegal)(const Table&, int32_t)) {
  const auto legal = [&t, seat, isLegal](Card c) { return isLegal(t, seat, c, nullptr) != 0; };
  if (randomSeat) return RandomLegalCard(t.seats[seat].hand, legal, play);
  return CheckedAnswer<Card>(
      counts, [&] { return ai.ChooseCard(t, seat, play); }, legal,
      [&] { return firstLegal(t, seat); });
}

// `count` different cards of `hand`, each set of them as likely.
std::vector<Card> PickDistinct(const CardList& hand, int32_t count, Random& random);


}  // namespace trick
