/*
 * Judges candidate cards by sampling the two hidden hands and playing the deals out. The
 * constructor starts the time count and gathers the cards already played; DealSamples then deals,
 * grades and chooses, and PlayOutSamples must follow it, since it reads the chosen list. Grading
 * replays the real auction and play on each sample, while a play-out continues from the current
 * position. Both rate cards through RateWithoutLookAhead, so the look-ahead does not start itself
 * again.
 */
#include "bridge/ai/BridgeLookAhead.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bridgeplay {

namespace {

// A steady clock never runs backwards or jumps with the time of day, so differences between two
// readings can be held against the budget.
class SteadyClock : public BridgeDecisionClock {
 public:
  int64_t NowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// A uniform value 0 .. n-1 from 15-bit draws, by rejection (n <= 32768).
int32_t UniformBelow(BridgeRandomStream& random, int32_t n) {
  if (n <= 1) return 0;
  uint32_t mask = 1;
  while (mask < static_cast<uint32_t>(n)) mask <<= 1;
  for (;;) {
    const uint32_t v = random.Draw() & (mask - 1);
    if (v < static_cast<uint32_t>(n)) return static_cast<int32_t>(v);
  }
}

// Folds every rating outside 0 to 3 into -1, so that std::min orders grades correctly and the
// grade can index the tables after adding 1.
int32_t NormalGrade(int32_t r) { return r >= 0 && r <= 3 ? r : kLowestGrade; }

SuitMasks Union(const SuitMasks& a, const SuitMasks& b) {
  SuitMasks r;
  for (int32_t s = 0; s < kSuits; ++s) r[s] = static_cast<uint16_t>(a[s] | b[s]);
  return r;
}

}  // namespace

BridgeDecisionClock& SteadyDecisionClock() {
  static SteadyClock clock;
  return clock;
}

LookAheadSize LookAheadSizeFor(int32_t skill) {
  if (skill == 1) return {75, 4};
  if (skill == 2) return {150, 8};
  return {kMaxSamples, kMaxPlayOuts};
}

// Grade 2 under a best grade of 2 gives 0.75 * (0.9 / 0.75) = 0.9; grade 1 under the same best
// gives 0.3 * 1.2 = 0.36.
double SampleWeight(int32_t grade, int32_t firstChosenGrade) {
  static constexpr double kWeight[] = {0.1, 0.1, 0.3, 0.75, 1.0};  // grades -1 .. 3
  static constexpr double kBest[] = {0.6, 0.6, 0.75, 0.9, 1.0};
  const int32_t g = NormalGrade(grade) + 1, f = NormalGrade(firstChosenGrade) + 1;
  return kWeight[g] * (kBest[f] / kWeight[f]);
}

// The decision and the random stream are held by reference and must outlive this object, as must
// the budget's clock.
BridgeLookAhead::BridgeLookAhead(const CardPlayContext& decision, const BridgeDealFacts& deal,
                                 BridgeRandomStream& random, const BridgeDecisionBudget& budget,
                                 LookAheadSize size)
    : decision(decision), deal(deal), random(random), budget(budget), size(size) {
  // The clamps keep both counts within the fixed arrays samples and chosen, and at least 1. The
  // parameter hides the member of the same name, hence this->.
  this->size.samples = std::clamp(size.samples, 1, kMaxSamples);
  this->size.playOuts = std::clamp(size.playOuts, 1, std::min(kMaxPlayOuts, this->size.samples));
  startMicros = budget.clock != nullptr ? budget.clock->NowMicros() : 0;
  unseen = UnseenSeats(decision);
  const BridgePlayPosition& play = *decision.play;
  for (const auto& trick : play.tricks)
    for (int32_t seat = 0; seat < kSeats; ++seat)
      if (trick[seat] != kNoCard) playedBy[seat][SuitOf(trick[seat])] |= BitOf(trick[seat]);
}

// The order of the pair matters: hands[0] of every sample belongs to the first seat and hands[1]
// to the second. A defender sees dummy, so the hidden hands are declarer's and partner's.
std::array<int32_t, 2> BridgeLookAhead::UnseenSeats(const CardPlayContext& c) {
  const int32_t s = c.seat;
  switch (c.role) {
    case kDeclarer:
      return {NextSeat(s), PreviousSeat(s)};
    case kLeftDefender:
      return {PreviousSeat(s), PartnerSeat(s)};
    case kDummy:
      return {NextSeat(s), PreviousSeat(s)};
    default:
      return {NextSeat(s), PartnerSeat(s)};
  }
}

LookAheadSample BridgeLookAhead::DealUniform(const CardPlayContext& c, BridgeRandomStream& random) {
  const auto seats = UnseenSeats(c);
  const BridgePlayPosition& play = *c.play;
  const std::array<int32_t, 2> need = {CountCards(play.held[seats[0]]),
                                       CountCards(play.held[seats[1]])};
  const std::array<uint8_t, 2> voids = {play.showedOut[seats[0]], play.showedOut[seats[1]]};
  LookAheadSample out;
  std::array<uint8_t, 26> pool{};
  int32_t free = 0;
  std::array<int32_t, 2> forced = {0, 0};
  for (int32_t s = 0; s < kSuits; ++s) {
    const bool voidA = (voids[0] >> s) & 1, voidB = (voids[1] >> s) & 1;
    const uint16_t cards = c.unseenCards[s];
    // When exactly one of the two showed out, the whole suit is forced to the other. With needs of
    // 5 and 5, A void and 3 cards forced to B, the 7 free cards split 5 to A and 2 to B.
    if (voidA != voidB) {
      const int32_t to = voidA ? 1 : 0;
      out.hands[to][s] = cards;
      forced[to] += std::popcount(cards);
      continue;
    }
    for (uint32_t m = cards; m != 0 && free < 26; m &= m - 1)
      pool[free++] = MakeCard(s, std::countr_zero(m) + 1);
  }
  int32_t takeA = need[0] - forced[0];
  if (takeA < 0 || takeA > free || need[1] - forced[1] != free - takeA) {
    // Voids that cannot all be true of these counts (never in real play):
    // deal every unseen card freely rather than give a hand too many.
    out.hands = {};
    free = 0;
    for (int32_t s = 0; s < kSuits; ++s)
      for (uint32_t m = c.unseenCards[s]; m != 0 && free < 26; m &= m - 1)
        pool[free++] = MakeCard(s, std::countr_zero(m) + 1);
    takeA = std::clamp(need[0], 0, free);
  }
  // A uniform choice of takeA of the free cards for A (partial shuffle).
  for (int32_t i = 0; i < takeA; ++i) std::swap(pool[i], pool[i + UniformBelow(random, free - i)]);
  for (int32_t i = 0; i < free; ++i) {
    const int32_t to = i < takeA ? 0 : 1;
    out.hands[to][SuitOf(pool[i])] |= BitOf(pool[i]);
  }
  return out;
}

// Share 1 is half the budget and share 2 all of it: with 10000 micros, 5000 and 10000.
bool BridgeLookAhead::Spent(int64_t share) const {
  if (budget.clock == nullptr) return false;
  return budget.clock->NowMicros() - startMicros >= budget.micros * share / 2;
}

void BridgeLookAhead::DealSamples() {
  sampleCount = 0;
  atLeast.fill(0);
  for (int32_t i = 0; i < size.samples; ++i) {
    // The first deal is made even when the budget is already spent, so there is at least one
    // sample to choose.
    if (i > 0 && Spent(1)) break;
    // Once enough deals have the best grade, later ones are never played out.
    if (atLeast[3 - kLowestGrade] >= size.playOuts) break;
    samples[i] = DealUniform(decision, random);
    samples[i].grade = RateSample(samples[i]);
    // Counted only after grading, because RateSample must compare with earlier deals alone. A
    // grade of 2 raises the counts for -1, 0, 1 and 2.
    for (int32_t g = kLowestGrade; g <= samples[i].grade; ++g) ++atLeast[g - kLowestGrade];
    sampleCount = i + 1;
  }
  ChooseSamples();
}

// Holds because ChooseSamples takes higher grades first and, within a grade, earlier deals first:
// a later deal of equal grade loses the tie.
bool BridgeLookAhead::NeverChosen(int32_t grade) const {
  return atLeast[grade - kLowestGrade] >= size.playOuts;
}

// Leaves the best grade at chosen[0], which PlayOutSamples uses as the reference for the weights.
// Grades 1, 3, 2, 3 with three wanted give the indices 1, 3, 2.
void BridgeLookAhead::ChooseSamples() {
  chosenCount = 0;
  const int32_t wanted = std::min(size.playOuts, sampleCount);
  for (int32_t g = 3; g >= kLowestGrade && chosenCount < wanted; --g)
    for (int32_t i = 0; i < sampleCount && chosenCount < wanted; ++i)
      if (samples[i].grade == g) chosen[chosenCount++] = i;
}

// Rebuilds the hand as it was first dealt, which calls and the opening lead must be judged on. A
// sample may be passed only for an unseen seat; any seat other than unseen[0] gets hands[1].
SuitMasks BridgeLookAhead::FullHand(int32_t seat, const LookAheadSample* s) const {
  const SuitMasks& held = s == nullptr        ? decision.play->held[seat]
                          : seat == unseen[0] ? s->hands[0]
                                              : s->hands[1];
  return Union(held, playedBy[seat]);
}

// Takes the minimum over calls, opening lead and later cards, in that order. A deal cut short may
// return a grade above its true one; this does no harm, since that grade already has enough
// earlier deals.
int32_t BridgeLookAhead::RateSample(const LookAheadSample& s) {
  int32_t grade = 3;
  auto isUnseen = [&](int32_t seat) { return seat == unseen[0] || seat == unseen[1]; };
  auto hand = [&](int32_t seat) { return FullHand(seat, isUnseen(seat) ? &s : nullptr); };
  // Grading stops once the deal can no longer be among those played out.
  auto done = [&] { return grade == kLowestGrade || NeverChosen(grade); };
  for (int32_t pos = 1; pos <= deal.callCount && !done(); ++pos) {
    // Positions count from 1 and seats wrap at four: with dealer 2, position 3 belongs to seat 4 &
    // 3 = 0.
    const int32_t caller = (deal.dealer + pos - 1) & 3;
    if (isUnseen(caller))
      grade = std::min(grade, NormalGrade(decision.knowledge->RateCall(pos, hand(caller))));
  }
  if (done()) return grade;
  const BridgePlayPosition& real = *decision.play;
  std::array<SuitMasks, kSeats> full;
  for (int32_t seat = 0; seat < kSeats; ++seat) full[seat] = hand(seat);
  BridgePlayPosition replay;
  replay.Start(full, real.leaders[0], real.trump);
  const int32_t leader = real.leaders[0];
  const uint8_t lead = real.tricks[0][leader];
  if (lead == kNoCard) return grade;
  if (isUnseen(leader))
    grade = std::min(grade, NormalGrade(decision.knowledge->RateLead(lead, full[leader])));
  replay.Play(lead);
  // Stops where the replay has caught up with the real position, including a partly played trick.
  while (!done() && (replay.trick < real.trick ||
                     (replay.trick == real.trick && replay.inTrick < real.inTrick))) {
    const int32_t u = replay.SeatOnTurn();
    const uint8_t card = real.tricks[replay.trick - 1][u];
    // The card is rated before it is played, on the position its player faced. Cards of the
    // visible seats are played unrated, only to keep the replay in step.
    if (isUnseen(u)) grade = std::min(grade, NormalGrade(RateReplayedCard(card, replay)));
    replay.Play(card);
  }
  return grade;
}

int32_t BridgeLookAhead::RateReplayedCard(uint8_t card, const BridgePlayPosition& replay) {
  CardPlayContext c;
  c.knowledge = decision.knowledge;
  BuildCardPlayContext(c, replay, deal);
  c.shownSuits = decision.shownSuits;  // the same auction: the same shown suits
  RateWithoutLookAhead(c, random);
  for (int32_t i = c.heldCount - 1; i >= 0; --i)
    if (c.heldCards[i] == card) return c.ratings[i];
  return -1;
}

int32_t BridgeLookAhead::PlayOut(const LookAheadSample& s, uint8_t card) {
  BridgePlayPosition play = *decision.play;
  // Works on a copy of the position, so each play-out starts afresh with the sampled hands in
  // place of the real ones.
  play.held[unseen[0]] = s.hands[0];
  play.held[unseen[1]] = s.hands[1];
  play.Play(card);
  CardPlayContext c;
  c.knowledge = decision.knowledge;
  while (!play.finished) {
    BuildCardPlayContext(c, play, deal);
    c.shownSuits = decision.shownSuits;
    const uint8_t next = RateWithoutLookAhead(c, random);
    if (next == kNoCard) break;  // a hand with no card: not a real deal
    play.Play(next);
  }
  // The opening leader sits between declarer and dummy, so the seats on either side of the leader
  // are the declaring side.
  const int32_t leader = play.leaders[0];
  return play.CountTricksWon(NextSeat(leader)) + play.CountTricksWon(PreviousSeat(leader));
}

void BridgeLookAhead::PlayOutSamples(CardPlayContext& d) {
  // Every candidate card once per deal (an illegal card's entries stand for
  // a legal card, whose value they share).
  std::array<double, kTricks> value{};
  // Marks held cards by index; entries that share a card cause one play-out, not several.
  std::array<bool, kTricks> candidate{};
  for (int32_t e = 0; e < d.entryCount; ++e) candidate[d.entries[e]] = true;
  const bool declaring = d.role == kDeclarer || d.role == kDummy;
  playedOut = 0;
  for (int32_t k = 0; k < chosenCount; ++k) {
    // Checked between deals and never between candidates, so no card is judged on more deals than
    // another. The first deal is always played.
    if (k > 0 && Spent(2)) break;
    const LookAheadSample& s = samples[chosen[k]];
    const double w = SampleWeight(s.grade, samples[chosen[0]].grade);
    for (int32_t i = 0; i < d.heldCount; ++i) {
      if (!candidate[i]) continue;
      const int32_t D = PlayOut(s, d.heldCards[i]);
      const int32_t T = declaring ? D : 13 - D;
      const bool goal = declaring ? D >= d.contractTricks : D < d.contractTricks;
      // Reaching the goal is worth five tricks. With a contract of 9, declarer gets 0.5 + 0.9 =
      // 1.4 for 9 tricks and 0.8 for 8; a defender gets 1.0 when declarer takes 8 and 0.4 when
      // declarer takes 9.
      value[i] += ((goal ? 0.5 : 0.0) + T * 0.1) * w;
    }
    ++playedOut;
  }
  // Without a finished deal the scores stay as they were, and the division below is never by zero.
  if (playedOut == 0) return;
  for (int32_t i = 0; i < d.heldCount; ++i) {
    if (!candidate[i]) continue;
    // Divides by the number of deals, not by the sum of weights, so poorly fitting deals also
    // shrink the look-ahead's share of the final score.
    value[i] /= playedOut;
    if (d.log != nullptr) {
      char line[80];
      std::snprintf(line, sizeof line, "  look-ahead card %s %+.6f\n", CardText(d.heldCards[i]),
                    value[i]);
      d.log->append(line);
    }
  }
  for (int32_t e = 0; e < d.entryCount; ++e) d.scores[e] += value[d.entries[e]];
}

}  // namespace bridgeplay
