// The card rules of the two defenders in a suit contract. They share the
// defenders' no-trump rows (BridgeDefenderLadders.h) and the fourth hand's
// rows of the declarer's suit set.
#include "bridge/ai/BridgeDefenderLadders.h"

namespace bridgeplay {

namespace {

int32_t PartnerRole(const CardPlayContext& c) {
  // Any role other than the left defender maps to the left defender, so the answer is meaningful
  // for the two defenders only.
  return c.role == kLeftDefender ? kRightDefender : kLeftDefender;
}

// Declarer's side can ruff s in that hand: void in it, not void in trumps.
bool CanRuff(const CardPlayContext& c, int32_t role, int32_t s) {
  return c.showedOut[role][s] != 0 && c.showedOut[role][c.trumpSuit] == 0;
}

void Lead(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const int32_t T = c.trumpSuit;
  // The parts build up to 0.8 when neither hand can ruff; if only dummy can, 0.4 remains, and if
  // only declarer can, 0.5.
  if (!f.CT) {
    add("lead.1", 0.1);
    if (!CanRuff(c, kDummy, f.s)) add("lead.1", 0.4);
    if (!CanRuff(c, kDeclarer, f.s)) add("lead.1", 0.3);
    // Cashing rows wait until both dummy and declarer have shown out of trumps, when neither can
    // ruff any more.
    if (c.showedOut[kDummy][T] != 0 && c.showedOut[kDeclarer][T] != 0)
      DefenderCashingRows(add, f, 0.05);
  }
  DefenderDummyLeadRows(add, c, f, 0.1);
  // A suit partner showed in the auction outranks the suit of partner's first card, and the else
  // keeps one card from earning both amounts.
  if (c.shownSuits[f.s][PartnerRole(c)] != 0)
    add("lead.6", 0.3);
  else if (c.partnerFirstCard != kNoCard && SuitOf(c.partnerFirstCard) == f.s)
    add("lead.6", 0.2);
  if (c.role == kLeftDefender) add("lead.7", 0.002 * (50 - f.OL[0] - f.OL[1] - f.OL[2]));
}

void Discard(RuleAdder& add, const CardFacts& f) {
  // The direction of the last term depends on f.OT: with f.OC at 5 it adds 0.03 when f.OT is
  // positive and 0.05 when it is not.
  add("discard", 0.2 + 0.005 * f.R + 0.01 * (f.OT > 0 ? 8 - f.OC : f.OC));
  if (f.lowest) add("discard.lowest", 0.25);
  if (f.OR > 3 || f.OC > f.OR) add("discard.long", 0.05);
}

void LeftSecond(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  if (f.offSuit) return add("second.ruff", 0.005 * f.R + 0.7);
  // A true result means the helper has dealt with the card, so the rows below must not run for it
  // as well.
  if (LeftSecondSingleDummy(add, f)) return;
  const int32_t T = c.trumpSuit, DT = f.PT;
  const bool partnerOutOfBoth =
      c.showedOut[kRightDefender][c.ledSuit] != 0 && c.showedOut[kRightDefender][T] != 0;
  // The row is withheld once the right defender has shown out of both the led suit and trumps;
  // such cards fall through to LeftCoverDummy.
  if (!f.CT && f.Po[0] == kMissing && DT > 0 && !partnerOutOfBoth)
    return add("second.dummy-ruffs", kTenthBy13 * f.R + 0.4);
  LeftCoverDummy(add, f);
}

void ThirdRuff(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool left = c.role == kLeftDefender;
  if (f.WT) {
    add("third.ruff.1", 0.01 * f.R + (f.Co < f.Wo ? (left ? 0.8 : 0.75) : 0.2));
  } else if (f.partnerWinning) {
    // The two defenders compare a different value with f.Wo, and the ruff drops from 0.6 to 0.25
    // when that value is higher.
    const int32_t over = left ? f.Po[0] : f.UWo;
    add("third.ruff.2", 0.01 * f.R + (over > f.Wo ? 0.25 : 0.6));
  } else {
    add("third.ruff.3", 0.01 * f.R + (left ? 0.75 : 0.8));
  }
}

void ThirdFollow(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool left = c.role == kLeftDefender;
  if (f.partnerWinning)
    return left ? LeftThirdPartnerWinning(add, f, 0.75) : RightThirdPartnerWinning(add, f, 0.75);
  // This must come before the two ladders below, which are meant for a trick that was not ruffed
  // ahead of a plain-suit card.
  if (f.WT && !f.TL) return add("third.ruffed", 0.02 * f.R + (left ? 0.2 : 0.15));
  if (left) return LeftThirdDeclarerWinning(add, f);
  RightThirdDummyWinning(add, f, ladders::kRightOverDummySuit);
}

void RateSuitDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card, const char* set) {
  RuleAdder add(c, entry, set);
  const CardFacts f = ComputeCardFacts(c, card);
  if (c.position == 0) return Lead(add, c, f);
  if (f.offSuit && !f.CT) return Discard(add, f);
  const bool left = c.role == kLeftDefender;
  switch (c.position) {
    case 1:
      if (left) return LeftSecond(add, c, f);
      // The right defender's ruff in second seat starts at 0.8, against 0.7 for the left defender
      // in LeftSecond, with the same f.R term.
      if (f.offSuit) return add("second.ruff", 0.005 * f.R + 0.8);
      return RightSecondFollow(add, f);
    case 2:
      return f.offSuit ? ThirdRuff(add, c, f) : ThirdFollow(add, c, f);
    default:
      return SuitFourthHand(add, f, left ? 0.02 : 0.01);
  }
}

}  // namespace

void RateSuitLeftDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RateSuitDefenderCard(c, entry, card, "suit-left");
}

void RateSuitRightDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RateSuitDefenderCard(c, entry, card, "suit-right");
}

}  // namespace bridgeplay
