// The card rules of the two defenders at no trump, and the rows the
// defenders' suit-contract set shares with them. For a defender the other
// visible hand is dummy, so the partner-hand facts are dummy's.
#include "bridge/ai/BridgeDefenderLadders.h"

namespace bridgeplay {

namespace {

// Meaningful for the two defenders only: any role other than the left defender yields the left
// defender.
int32_t PartnerRole(const CardPlayContext& c) {
  return c.role == kLeftDefender ? kRightDefender : kLeftDefender;
}

// Compares dummy's nth highest live card in the suit, allowing for the cards already played, with
// the given number.
bool DummyLive(const CardPlayContext& c, const CardFacts& f, int32_t n, int32_t live) {
  return NthHighestLive(c.partnerCards[f.s], n, c.playedCards[f.s]) == live;
}

// Both defenders share these rows with different weights, and all the amounts add up. Only the
// left defender's lead.1 reads OL: values of 1, 2 and 3 give 0.002 * 44 = 0.088.
void Lead(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool right = c.role == kRightDefender;
  const int32_t DC = f.PC;
  if (right)
    add("lead.1", 0.01 * (13 - f.UC) + 0.01 * (13 - f.PLC - DC));
  else
    add("lead.1",
        0.002 * (50 - f.OL[0] - f.OL[1] - f.OL[2]) + 0.01 * (13 - f.PLC - DC) + 0.01 * (13 - f.UC));
  DefenderCashingRows(add, f, right ? 0.05 : 0.025);
  DefenderDummyLeadRows(add, c, f, 0.2);
  if (c.shownSuits[f.s][PartnerRole(c)] != 0) add("lead.8", 0.3);
  // Right defender only: the opening lead came from the left defender, so this rewards returning
  // partner's suit.
  if (right && c.openingLead != kNoCard && f.s == SuitOf(c.openingLead)) add("lead.9", 0.2);
}

void Discard(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  add("discard", 0.2 + 0.005 * f.R + 0.005 * f.OC);
  if (f.lowest) add("discard.lowest", 0.25);
  // The bonus doubles for the last player to the trick. It comes on top of the bonus for the
  // lowest card.
  if (f.OR > 3 || f.OC > f.OR) add("discard.long", c.position == 3 ? 0.1 : 0.05);
}

}  // namespace

// The step amounts build up while R, OL[1] and OL[2] run 1, 2, 3. With a step of 0.05 the full run
// gives 0.15; with 0.025 and OL[2] = 4 it gives 0.05 + 0.0125 = 0.0625.
void DefenderCashingRows(RuleAdder& add, const CardFacts& f, double step) {
  const int32_t out = f.PLC + f.OC;
  // 5.0 outweighs all the other lead rows together, so such a card goes ahead of the rest before
  // any look-ahead value is added.
  if (out == 13) add("lead.all", 5.0);
  if (f.R == 1) {
    add("lead.top", step);
    if (f.OL[1] == 2) {
      add("lead.top", step);
      if (f.OL[2] == 3)
        add("lead.top", step);
      else if (f.OL[2] == 4)
        add("lead.top", 0.0125);
    }
    // At most one of the three cash rows applies, since each needs a different total. The further
    // the total is from 13, the longer the run of top cards it asks for: one at 12, two at 11,
    // three at 10.
    if (out == 12) add("lead.cash", 0.2);
    if (out == 11 && f.OL[1] == 2) add("lead.cash", 0.2);
    if (out == 10 && f.OL[2] == 3) add("lead.cash", 0.2);
  }
}

void DefenderDummyLeadRows(RuleAdder& add, const CardPlayContext& c, const CardFacts& f,
                           double topTwo) {
  const int32_t D1L = f.PR, DC = f.PC;
  // Withheld only when dummy's two highest live cards are numbers 1 and 2; every other lead gets
  // topTwo.
  if (!(D1L == 1 && DummyLive(c, f, 2, 2))) add("lead.dummy", topTwo);
  if (c.role == kRightDefender)
    add("lead.dummy.top", 0.015 * D1L);
  else if (D1L == 2 || D1L == 3)
    add("lead.dummy.top", 0.01 * f.R);
  // R = 1 stays clearly ahead: the other branch reaches at most 0.002 * 13 = 0.026. Its deduction
  // can make the row negative, as R = 5 gives 0.01 - 0.075 = -0.065.
  if (f.R == 1) {
    add("lead.rank", 0.12);
  } else {
    add("lead.rank", 0.002 * f.R);
    if (DC == 1 && f.R > D1L && !f.lowest) add("lead.rank", -0.075);
  }
}

// Returns true once it has scored the card. On false it has added nothing, and the caller must go
// on to another row, as Follow does with LeftCoverDummy.
bool LeftSecondSingleDummy(RuleAdder& add, const CardFacts& f) {
  const int32_t D1o = f.Po[0];
  if (!(f.PS && D1o < f.Wo)) return false;
  add("single", kTenthBy13 * f.R + (f.Co > D1o ? 0.25 : 0.375));
  return true;
}

// Serves second hand and also third hand through LeftThirdDeclarerWinning, so a change here
// affects both places. The ladder only sees cards with Co no greater than Wo.
void LeftCoverDummy(RuleAdder& add, const CardFacts& f) {
  if (f.Co > f.Wo) {
    add("low", kTwentiethBy13 * f.R + 0.15);
    if (f.lowest) add("low", 0.1);
    return;
  }
  RunLadder(add, ladders::kLeftCoverDummy, f, f.Po);
}

void RightSecondFollow(RuleAdder& add, const CardFacts& f) {
  if (f.Co > f.Wo) {
    add("second.1", kTwentiethBy13 * f.R + 0.2);
    if (f.lowest) add("second.1", 0.1);
  } else {
    add("second.2", kTenthBy13 * f.R + 0.35);
  }
}

// The caller sets the base of the first row, which lets each contract type weigh it differently;
// at no trump it is 0.5. That row is tested before PS, so it also takes the cards of a hand where
// PS holds.
void LeftThirdPartnerWinning(RuleAdder& add, const CardFacts& f, double firstBase) {
  const int32_t D1o = f.Po[0];
  if (f.Wo < D1o)
    add("partner.1", 0.01 * f.R + firstBase);
  else if (f.PS)
    add("partner.2", kOneBy39 * f.R + (f.Co < D1o ? 0.65 : 0.3));
  else
    RunLadder(add, ladders::kLeftPartnerWinning, f, f.Po);
}

void LeftThirdDeclarerWinning(RuleAdder& add, const CardFacts& f) {
  // The same amounts as partner.2, so with PS set and that row reached, the card scores alike
  // whoever is winning.
  if (f.PS)
    add("declarer.1", kOneBy39 * f.R + (f.Co < f.Po[0] ? 0.65 : 0.3));
  else
    LeftCoverDummy(add, f);
}

// Unlike the left defender's first row, this one also rewards the lowest card. The ladder compares
// with Uo here, where the left defender's ladders are given Po.
void RightThirdPartnerWinning(RuleAdder& add, const CardFacts& f, double firstBase) {
  if (f.Wo < f.Uo[0]) {
    add("partner.1", 0.01 * f.R + firstBase);
    if (f.lowest) add("partner.1", 0.1);
  } else {
    RunLadder(add, ladders::kRightPartnerWinning, f, f.Uo);
  }
}

// The ladder comes from the caller because it differs by contract type, while the rows for Co > Wo
// are common to both.
void RightThirdDummyWinning(RuleAdder& add, const CardFacts& f, const Ladder<6>& ladder) {
  if (f.Co > f.Wo) {
    add("dummy.1", kTenthBy13 * f.R + 0.05);
    if (f.lowest) add("dummy.1", 0.1);
  } else {
    RunLadder(add, ladder, f, f.Uo);
  }
}

namespace {

void Follow(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool left = c.role == kLeftDefender;
  switch (c.position) {
    case 1:
      if (!left) return RightSecondFollow(add, f);
      // The fallback runs only when the single-dummy row did not apply; otherwise the card would
      // be scored twice.
      if (!LeftSecondSingleDummy(add, f)) LeftCoverDummy(add, f);
      return;
    case 2:
      if (left)
        return f.partnerWinning ? LeftThirdPartnerWinning(add, f, 0.5)
                                : LeftThirdDeclarerWinning(add, f);
      return f.partnerWinning ? RightThirdPartnerWinning(add, f, 0.7)
                              : RightThirdDummyWinning(add, f, ladders::kRightOverDummyNoTrump);
    default:
      // The same three cases as for declarer in fourth hand, with other bases: R = 4 with partner
      // winning gives 0.79, or 0.89 for the lowest card.
      if (f.partnerWinning) {
        add("fourth.1", 0.01 * f.R + 0.75);
        if (f.lowest) add("fourth.1", 0.1);
      } else if (f.Co > f.Wo) {
        add("fourth.2", kTenthBy13 * f.R + 0.2);
        if (f.lowest) add("fourth.2", 0.1);
      } else {
        add("fourth.3", 0.01 * f.R + 0.45);
      }
  }
}

// Position 0 must be tested before offSuit, and offSuit before Follow, whose rows all assume a
// card of the suit led.
void RateNoTrumpDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card, const char* set) {
  RuleAdder add(c, entry, set);
  const CardFacts f = ComputeCardFacts(c, card);
  if (c.position == 0) return Lead(add, c, f);
  if (f.offSuit) return Discard(add, c, f);
  Follow(add, c, f);
}

}  // namespace

// Only the set name depends on this entry point. The rows themselves are picked by c.role, so the
// role in the context must agree with the function called.
void RateNoTrumpLeftDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RateNoTrumpDefenderCard(c, entry, card, "nt-left");
}

void RateNoTrumpRightDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RateNoTrumpDefenderCard(c, entry, card, "nt-right");
}

}  // namespace bridgeplay
