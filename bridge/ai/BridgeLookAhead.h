// The look-ahead of a card decision: the two hands the deciding seat cannot
// see are dealt at random many times, each deal graded by how well it fits
// what those players really did (their calls, the opening lead, their cards
// so far, judged by the program's own rules), and every candidate card is
// played out to the end on the best-fitting deals with the situation rules
// deciding every card of all four seats. The weighted tricks and goals of
// the play-outs are added to the candidates' scores.
//
// The deals are uniform: the unseen cards are shared out so that every
// layout that agrees with the hands' card counts and the voids they showed
// in play is equally likely. The samples live here, apart from the
// per-position record, so a play-out's record stays small.
//
// Dealing also stops once enough deals have the best grade, and grading a
// deal stops once it can no longer be among the best: neither changes
// which deals are played out.
//
// A decision has a time budget: dealing stops when half of it is spent, the
// play-outs when all of it is, and the candidates are judged on the deals
// played out by then (every candidate on the same ones).
#pragma once
#include <array>
#include <cstdint>

#include "bridge/ai/BridgeCardPlayContext.h"

namespace bridgeplay {

struct LookAheadSize {
  int32_t samples;   // deals made and graded
  int32_t playOuts;  // deals each candidate is played out on
};
// 75 and 4 at skill 1, 150 and 8 at skill 2, 300 and 15 at skill 3 (and any other value).
LookAheadSize LookAheadSizeFor(int32_t skill);
constexpr int32_t kMaxSamples = 300;
constexpr int32_t kMaxPlayOuts = 15;

// Microseconds from some fixed start; tests inject a scripted clock.
class BridgeDecisionClock {
 public:
  virtual ~BridgeDecisionClock() = default;
  virtual int64_t NowMicros() = 0;
};
// The steady clock of the machine.
BridgeDecisionClock& SteadyDecisionClock();

struct BridgeDecisionBudget {
  BridgeDecisionClock* clock = nullptr;  // null: no limit
  int64_t micros = 0;
};

// The grade of a deal: the lowest rating the rules give any real action of
// the unseen players with the deal's cards, 3 (all as the program would
// have done) down to 0; -1 for an action the rules call impossible or a
// rating outside that scale, which counts no more than the lowest grade.
constexpr int32_t kLowestGrade = -1;
// The weight of a play-out on a deal of the grade, scaled so that a deal of
// the best grade chosen counts 1.0, 0.9, 0.75 or 0.6 when that grade is 3,
// 2, 1 or 0 (or lower).
double SampleWeight(int32_t grade, int32_t firstChosenGrade);

struct LookAheadSample {
  std::array<SuitMasks, 2> hands{};  // held cards of the unseen seats A and B
  int32_t grade = 3;
};

class BridgeLookAhead {
 public:
  BridgeLookAhead(const CardPlayContext& decision, const BridgeDealFacts& deal,
                  BridgeRandomStream& random, const BridgeDecisionBudget& budget,
                  LookAheadSize size);

  // The two unseen seats (seat codes) A and B of the deciding role.
  static std::array<int32_t, 2> UnseenSeats(const CardPlayContext& c);
  // Deals one sample uniformly under the counts and the shown voids.
  static LookAheadSample DealUniform(const CardPlayContext& c, BridgeRandomStream& random);

  // Deals and grades the samples and chooses the ones to play out.
  void DealSamples();
  // Adds the play-outs' values to every entry's score of `decision`.
  void PlayOutSamples(CardPlayContext& decision);

  int32_t SampleCount() const { return sampleCount; }
  int32_t ChosenCount() const { return chosenCount; }
  int32_t PlayedOutCount() const { return playedOut; }
  const LookAheadSample& Sample(int32_t i) const { return samples[i]; }
  int32_t Chosen(int32_t k) const { return chosen[k]; }

 private:
  int32_t RateSample(const LookAheadSample& s);
  // Whether a deal of the grade (or lower) can no longer be played out:
  // as many deals graded at least as well came before it.
  bool NeverChosen(int32_t grade) const;
  int32_t RateReplayedCard(uint8_t card, const BridgePlayPosition& replay);
  SuitMasks FullHand(int32_t seat, const LookAheadSample* s) const;
  void ChooseSamples();
  // The declarer's side's tricks when `card` is played out on sample k.
  int32_t PlayOut(const LookAheadSample& s, uint8_t card);
  bool Spent(int64_t share) const;

  const CardPlayContext& decision;
  BridgeDealFacts deal;
  BridgeRandomStream& random;
  BridgeDecisionBudget budget;
  LookAheadSize size;
  int64_t startMicros = 0;
  std::array<int32_t, 2> unseen{};
  // Cards each seat has played, by suit.
  std::array<SuitMasks, kSeats> playedBy{};
  std::array<LookAheadSample, kMaxSamples> samples{};
  int32_t sampleCount = 0;
  // atLeast[g + 1]: the deals so far graded g or better.
  std::array<int32_t, 5> atLeast{};
  std::array<int32_t, kMaxPlayOuts> chosen{};
  int32_t chosenCount = 0;
  int32_t playedOut = 0;
};

}  // namespace bridgeplay
