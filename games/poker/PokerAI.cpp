/*
 * Decides the bets and discards of the current seat. PokerDecideBet first refreshes the seat's
 * DecisionRecord, then follows the plan stored in playState: kMonster and kStrong are settled at
 * once, kWeigh tests the pot odds and may pick a press or bluff, and what is left goes through
 * Press with Default as the fallback. The record carries luck, bluff score and plan between turns.
 * Bluff flags set by PokerChooseDrawStyle steer the betting after the draw.
 */
#include "games/poker/PokerAI.h"

#include <algorithm>

#include "engine/Random.h"

namespace poker {
namespace {

// A non-positive n yields 0 and takes no number from r, so callers may pass an empty range.
int32_t Draw(Random& r, int32_t n) {
  return n > 0 ? static_cast<int32_t>(r.Next(static_cast<uint32_t>(n))) : 0;
}
bool PercentDraw(Random& r, int32_t p) { return Draw(r, 100) < p; }

// Luck runs from 0.60 to 1.40 and a read factor from 0.25 to 1.75. Summing small draws favours the
// middle: 10, 5, 20 and 5 make 40, a luck of 1.00.
void DrawLuck(DecisionRecord& rec, Random& r) {
  int32_t sum = 0;
  for (int32_t i = 0; i < 4; ++i) sum += Draw(r, 21);
  rec.luck = (sum + 60) / 100.0;
  for (double& f : rec.readFactor) {
    int32_t s = 0;
    for (int32_t i = 0; i < 3; ++i) s += Draw(r, 51);
    f = (s + 25) / 100.0;
  }
}

bool IsBluff(int16_t state) { return state >= kBluffLow && state <= kBluffHigh; }
int32_t LevelOf(int16_t state) {
  switch (state) {
    case kPressHigh:
    case kBluffHigh:
      return 3;
    case kPressMid:
    case kBluffMid:
      return 2;
    case kPressLow:
    case kBluffLow:
      return 1;
    default:
      return 0;
  }
}
int16_t BluffOfLevel(int32_t level) {
  return static_cast<int16_t>(level == 3 ? kBluffHigh : level == 2 ? kBluffMid : kBluffLow);
}

// Every other seat still playing (not all-in, not folded).
template <class Visit>
void ForOpponents(const PokerTable& t, Visit&& visit) {
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (i != t.current && t.seats[i].status == kPlaying) visit(i, t.seats[i]);
}

// The pressing step of a press or bluff plan; -1 to go on to the default.
int32_t Press(PokerTable& t, bool beforeDraw, int32_t active, Random& r) {
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const PokerPersonality& p = seat.Traits();
  const int32_t level = LevelOf(rec.playState);
  if (level == 0) return -1;
  if (Draw(r, 100) >= PokerPressChance(t, beforeDraw, level, active)) return -1;
  seat.betStyle = static_cast<int16_t>(level);
  const bool owes = t.bets.IsFacingBet();
  const bool canRaise = t.bets.CanStillRaise();
  // A bluff that cannot raise has no pressure left to apply, so it folds rather than pays.
  if (owes && !canRaise && rec.playState == BluffOfLevel(level)) return kFold;
  // The new plan is for the next turn; `level` still describes this one. A bluff steps down to a
  // press plan, kBluffHigh to kPressMid.
  if (PercentDraw(r, p.stepDownPercent))
    rec.playState = static_cast<int16_t>(level == 1 ? kPassive : level == 2 ? kPressLow : kPressMid);
  else if (PercentDraw(r, p.reconsiderPercent))
    rec.playState = kWeigh;
  if (!owes) return kBet;
  if (canRaise && Draw(r, 3) != 0) return kRaise;
  // playState may have changed just above: a low or middle bluff folds here if it kept its plan,
  // but calls if it stepped down or went back to kWeigh.
  if (level < 3 && rec.playState == BluffOfLevel(level)) return kFold;
  return kCall;
}

int32_t Default(PokerTable& t, Random& r) {
  PokerSeat& seat = t.Current();
  const bool owes = t.bets.IsFacingBet();
  if (owes && IsBluff(seat.record.playState)) return kFold;
  if (PercentDraw(r, seat.Traits().reconsiderPercent)) seat.record.playState = kWeigh;
  return owes ? kCall : kCheck;
}

// Every other seat still playing has checked exactly once this round.
bool OthersCheckedOnce(const PokerTable& t) {
  bool all = true;
  ForOpponents(t, [&](int32_t, const PokerSeat& s) {
    all = all && t.bets.GetChecksThisRound(s.handSeat) == 1;
  });
  return all;
}

// The first turn of a phase rebuilds the record. Later turns in it renew the win estimate and keep
// the plan, unless the active count changed: then plans other than the three fixed ones return to
// kWeigh.
void Refresh(PokerTable& t, bool beforeDraw, int32_t dealt, int32_t active, Random& r) {
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const PokerPersonality& p = seat.Traits();
  const int16_t ph = beforeDraw ? 1 : 2;
  if (rec.phase == ph) {
    const bool fixed = rec.playState == kMonster || rec.playState == kStrong || rec.playState == kPassive;
    if (active != rec.activeAtEstimate && !fixed) {
      rec.activeAtEstimate = static_cast<int16_t>(active);
      PokerClassifyHand(t, beforeDraw, active);
      rec.winEstimate = PokerEstimateWin(t, beforeDraw, dealt);
      rec.playState = kWeigh;
    } else {
      rec.winEstimate = PokerEstimateWin(t, beforeDraw, dealt);
    }
    return;
  }
  // Must come before PokerClassifyHand, whose draw test needs luck and read factors. Both are kept
  // for the phase after the draw.
  if (beforeDraw) DrawLuck(rec, r);
  PokerClassifyHand(t, beforeDraw, active);
  int32_t q = 0;
  ForOpponents(t, [&](int32_t, const PokerSeat& s) { q += t.bets.GetRaisesThisHand(s.handSeat); });
  const int32_t n = p.bluffNoise, pen = p.raiseBluffPenalty;
  if (beforeDraw) {
    // Separate statements fix the order of the draws, which C++ leaves open inside one expression.
    // With a = 12, b = 3, c = 4 and two opposing raises the score is 12 - 6 - 4 = 2.
    const int32_t a = Draw(r, n);
    const int32_t b = Draw(r, pen + 1);
    const int32_t c = Draw(r, n);
    rec.bluffScore = static_cast<int16_t>(a - b * q - c);
  } else {
    rec.bluffScore = static_cast<int16_t>(rec.bluffScore - Draw(r, pen + 1) * q);
  }
  rec.phase = ph;
  rec.activeAtEstimate = static_cast<int16_t>(active);
  rec.winEstimate = PokerEstimateWin(t, beforeDraw, dealt);
  rec.playState = kWeigh;
  switch (rec.handClass) {
    case kClassStraightFlush:
      rec.playState = kMonster;
      break;
    case kClassFourOfAKind:
    case kClassFullHouse:
      rec.playState = kStrong;
      break;
    case kClassFlush:
      if (Draw(r, 5) < 4) rec.playState = kStrong;
      break;
    case kClassStraight:
      if (Draw(r, 5) < 3) rec.playState = kStrong;
      break;
    default:
      break;
  }
}

}  // namespace

// Before the draw, a draw class replaces the made hand if its table strength beats the made hand's
// estimate, as 350 per mille beats 0.30. `drawing` is cleared first because PokerEstimateWin would
// otherwise return the plain class strength times luck.
void PokerClassifyHand(PokerTable& t, bool beforeDraw, int32_t players) {
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const PokerCardList cards = seat.HandCards();
  rec.handClass = cards.GetHandClass();
  rec.drawing = false;
  if (!beforeDraw) return;
  const int16_t d = cards.GetDrawClass();
  if (d == kNoDraw) return;
  const double e = PokerEstimateWin(t, true, players);
  if (seat.Traits().classWinPerMille[d] * 0.001 > e) {
    rec.handClass = d;
    rec.drawing = true;
  }
}

// Multiplies one factor per opponent still playing, then scales by luck. handClass, drawing, luck
// and readFactor must already be set.
double PokerEstimateWin(const PokerTable& t, bool beforeDraw, int32_t n) {
  const PokerSeat& seat = t.Current();
  const DecisionRecord& rec = seat.record;
  const PokerPersonality& p = seat.Traits();
  const int32_t cls = std::clamp<int32_t>(rec.handClass, 0, kClassCount - 1);
  double prob = 1.0;
  const double threshold = p.ReadThreshold() / (n > 0 ? n : 1);
  const double tt = p.classWinPerMille[cls] * 0.001;
  ForOpponents(t, [&](int32_t i, const PokerSeat& o) {
    if (rec.readFactor[i] * seat.model.ReadOpponent(p, i, n) > threshold) {
      prob *= tt;
      return;
    }
    const int32_t hs = o.handSeat;
    double raises, calls, earlierRaises = 0, earlierCalls = 0, checks = 0, bonus = 0;
    if (beforeDraw) {
      raises = t.bets.GetRaisesThisHand(hs);
      calls = t.bets.GetCallsThisHand(hs);
      if (raises == 0 && calls == 0) checks = t.bets.GetChecksThisHand(hs);
    } else {
      raises = 2.0 * t.bets.GetRaisesThisRound(hs);
      calls = 2.0 * t.bets.GetCallsThisRound(hs);
      earlierRaises = t.bets.GetRaisesThisHand(hs) - t.bets.GetRaisesThisRound(hs);
      earlierCalls = t.bets.GetCallsThisHand(hs) - t.bets.GetCallsThisRound(hs);
      bonus = p.DrawWeight(o.discardCount);
    }
    // callJitter serves here as the percent weight of a check and in PokerDecideBet as a random
    // range, so changing it moves both.
    const double s = 1 + p.EarlierRaiseWeight() * earlierRaises + p.EarlierCallWeight() * earlierCalls +
                     p.CallWeight() * calls + p.RaiseWeight() * raises -
                     p.callJitter * checks * 0.01 + bonus;
    // With tt = 0.7 and s = 1.5 the factor is 1 - 0.3 * 1.5 = 0.55. Clamping inside the loop keeps
    // two negative factors from making a positive chance.
    prob *= 1 - (1 - tt) * s;
    if (prob < 0) prob = 0;
  });
  if (rec.drawing) prob = tt;
  // The estimate tops out at luck x 1 (1.4); the cap of 100 is never met.
  return std::min(rec.luck * prob, 100.0);
}

bool PokerChooseBluff(PokerTable& t, int32_t n, Random& r) {
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const PokerPersonality& p = seat.Traits();
  int32_t checks = 0;
  bool wagered = false;
  ForOpponents(t, [&](int32_t, const PokerSeat& o) {
    checks += t.bets.GetChecksThisRound(o.handSeat);
    wagered = wagered || t.bets.GetRaisesThisRound(o.handSeat) > 0;
  });
  if (wagered) checks = 0;
  const int32_t k = checks * Draw(r, p.checkBluffWeight + 1);
  // Just the part above 10 counts: an estimate of 0.30 with score 12 and k = 8 becomes 0.40.
  const double w = rec.bluffScore + k > 10 ? rec.winEstimate + (rec.bluffScore + k - 10) / 100.0
                                           : rec.winEstimate;
  const int32_t f = p.fairShareNoise;
  const int32_t f1 = Draw(r, f);
  const int32_t f2 = Draw(r, f);
  // An even share with a random tilt: f1 = 10, f2 = 4 and four players give 1.06 / 4 = 0.265.
  const double fair = (1 + (f1 - f2) / 100.0) / (n > 0 ? n : 1);
  const double b3 = fair + p.PressMargin(3) / 100.0, b2 = fair + p.PressMargin(2) / 100.0,
               b1 = fair + p.PressMargin(1) / 100.0;
  const double e = rec.winEstimate;
  int16_t state = kNoPlan;
  // The order matters. A bluff prepared at the draw gives way to a stronger honest press but
  // outranks a weaker one, and the inflated w is consulted only when e clears no margin.
  if (e > b3) state = kPressHigh;
  else if (rec.standPatBluff) state = kBluffHigh;
  else if (e > b2) state = kPressMid;
  else if (rec.drawOneBluff) state = kBluffMid;
  else if (e > b1) state = kPressLow;
  else if (w > b3) state = kBluffHigh;
  else if (w > b2) state = kBluffMid;
  else if (w > b1) state = kBluffLow;
  if (state == kNoPlan) return false;
  rec.playState = state;
  return true;
}

int32_t PokerPressChance(const PokerTable& t, bool beforeDraw, int32_t level, int32_t n) {
  const PokerSeat& seat = t.Current();
  const int32_t c = seat.Traits().PressChance(level);
  // With two active seats and no raise of its own this round k is 0; each further seat or raise
  // adds one and cuts the chance sooner.
  const int32_t k = t.bets.GetRaisesThisRound(seat.handSeat) + n - 2;
  if (beforeDraw) {
    if (k <= 1) return c;
    if (k == 2) return 2 * c / 3;
    if (k == 3) return c / 2;
    return c / 3;
  }
  // With nothing to call, the chance moves halfway to 100: 40 becomes 70.
  if (!t.bets.IsFacingBet()) return c + (100 - c) / 2;
  if (k <= 0) return c;
  if (k == 1) return 2 * c / 3;
  if (k == 2) return c / 2;
  if (k == 3) return c / 3;
  return c / 4;
}

int32_t PokerDecideBet(PokerTable& t, bool beforeDraw, int32_t dealt, int32_t active, Random& r) {
  Refresh(t, beforeDraw, dealt, active, r);
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const PokerPersonality& p = seat.Traits();
  const bool owes = t.bets.IsFacingBet();
  if (rec.playState == kMonster || rec.playState == kStrong) {
    seat.betStyle = 3;
    const int32_t slow = rec.playState == kMonster ? 8 : 5;
    if (!owes) {
      // With the others all done checking, one more check could close the round without a bet.
      if (OthersCheckedOnce(t)) return kBet;
      return Draw(r, slow) == 0 ? kCheck : kBet;
    }
    if (!t.bets.CanStillRaise()) return kCall;
    // Both rolls must pass, so 50 percent becomes 25. This turn still raises; the new plan applies
    // to the next.
    if (rec.playState == kStrong && PercentDraw(r, p.stepDownPercent) &&
        PercentDraw(r, p.stepDownPercent))
      rec.playState = kPressHigh;
    return kRaise;
  }
  if (rec.playState == kWeigh) {
    if (owes) {
      const double pot = t.bets.GetRoundPot();
      const double toCall = std::max(1, t.bets.GetAmountToCall());
      // Expected return per dollar called: 0.25 of a pot of 120 against a call of 20 gives 1.5.
      const double ratio = rec.winEstimate * pot / toCall;
      const int32_t step = (Draw(r, active - 1) + 1) * p.callNoiseStep;
      const int32_t x1 = Draw(r, step);
      const int32_t x2 = Draw(r, step);
      const int32_t x3 = Draw(r, step);
      int32_t x = x1 - x2 + x3;
      if (beforeDraw) x -= Draw(r, p.callJitter);
      // At -19 the bar below is 0.05. A lower x could turn it negative, and then even a ratio of 0
      // would not fold.
      x = std::max(x, -19);
      if (ratio <= 1 + 0.05 * x) return kFold;
      if (!PokerChooseBluff(t, active, r)) {
        // kPassive skips the odds test on later turns of this phase and outlasts a change in the
        // active count, until Default returns it to kWeigh.
        if (PercentDraw(r, p.passiveCallPercent)) rec.playState = kPassive;
        return kCall;
      }
    } else if (!PokerChooseBluff(t, active, r)) {
      return kCheck;
    }
  }
  const int32_t pressed = Press(t, beforeDraw, active, r);
  if (pressed >= 0) return pressed;
  return Default(t, r);
}

int16_t PokerChooseDrawStyle(PokerTable& t, const PokerCardList& cards, Random& r) {
  PokerSeat& seat = t.Current();
  DecisionRecord& rec = seat.record;
  const int32_t n = seat.Traits().bluffNoise, alt = seat.Traits().altDrawChance;
  // Cleared first, so that a flag from an earlier draw cannot force a bluff in PokerChooseBluff.
  rec.standPatBluff = false;
  rec.drawOneBluff = false;
  if (rec.drawing || seat.status == kAllIn) return kDrawStandard;
  switch (cards.Evaluate().GetCategory()) {
    case kFourOfAKind:
      return Draw(r, 2) == 0 ? kDrawStandPat : kDrawStandard;
    case kThreeOfAKind:
      return alt > Draw(r, 20) ? kDrawAlternate : kDrawStandard;
    case kTwoPair:
      // Both rolls must pass: n = 60 gives 60/600 * 60/200, or 3 percent. The weaker hands below
      // use 1200 and 400, or 0.75 percent a try.
      if (n > Draw(r, 600) && n > Draw(r, 200)) {
        rec.standPatBluff = true;
        return kDrawStandPat;
      }
      return kDrawStandard;
    case kPair:
    case kHighCard:
      if (alt > Draw(r, 80)) return kDrawAlternate;
      if (n > Draw(r, 1200) && n > Draw(r, 400)) {
        rec.drawOneBluff = true;
        return kDrawOneCard;
      }
      if (n > Draw(r, 1200) && n > Draw(r, 400)) {
        rec.standPatBluff = true;
        return kDrawStandPat;
      }
      return kDrawStandard;
    default:
      return kDrawStandard;
  }
}

void PokerDecideDraw(PokerTable& t, int32_t* discards, int32_t active, Random& r) {
  PokerSeat& seat = t.Current();
  // Refresh draws the luck on the first betting turn before the draw. A seat that had no such turn
  // still needs it for the classification below.
  if (seat.record.phase != 1) DrawLuck(seat.record, r);
  PokerClassifyHand(t, true, active);
  const PokerCardList cards = seat.HandCards();
  const int16_t style = PokerChooseDrawStyle(t, cards, r);
  cards.ChooseDiscards(seat.record.handClass, discards, style);
}

}  // namespace poker
