// The card rules of declarer and dummy in a suit contract, and the fourth
// hand's rows that the defenders' suit set shares.
#include "bridge/ai/BridgeCardFacts.h"

namespace bridgeplay {

namespace {

constexpr ThirdHandWeights kSuitThird = {kTwentiethBy13, kFifthBy13, kTenthBy13};

// An opponent's void in s counts only while the opponent can still ruff.
bool CanRuff(const CardPlayContext& c, int32_t role, int32_t s) {
  // When s is the trump suit itself the two tests exclude each other, so the result is false.
  return c.showedOut[role][s] != 0 && c.showedOut[role][c.trumpSuit] == 0;
}

void Lead(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const int32_t U1L = f.UL[0];
  // The small term only orders cards within the 0.4 row: with U1L at 9, an f.R of 5 gives 0.408
  // and an f.R of 10 gives 0.41.
  if (f.CT && f.UT >= f.TTL) add("lead.1", 0.001 * (f.R < U1L ? 13 - f.R : f.R) + 0.4);
  if (!f.CT) {
    if (f.UT == 0) {
      add("lead.2", 0.5);
    } else {
      // The amounts here reach at most 0.05 + 0.1 + 0.1 = 0.25, half of the 0.5 given when f.UT is
      // 0, and each defender who can ruff takes 0.1 away.
      add("lead.2", 0.05);
      if (!CanRuff(c, kRightDefender, f.s)) add("lead.2", 0.1);
      if (!CanRuff(c, kLeftDefender, f.s)) add("lead.2", 0.1);
    }
  }
  DeclarerTopCardLeadRows(add, f);
  // The three orders lower the amount as they grow: 9, 7 and 5 sum to 21 and give 0.002 * 29 =
  // 0.058.
  add("lead.7", 0.002 * (50 - f.OL[0] - f.OL[1] - f.OL[2]));
  // This flips the preference from low f.R to high: an f.R of 12 earns 0.048 when the test holds,
  // but 0.001 otherwise.
  const bool singletonOpposite = c.role == kDeclarer && f.PC == 1 && (U1L > f.PR || f.R > f.PR);
  add("lead.8", singletonOpposite ? 0.004 * f.R : 0.001 * (13 - f.R));
  if (c.shownSuits[f.s][kRightDefender] == 0) add("lead.9", 0.02);
  if (c.shownSuits[f.s][kLeftDefender] == 0) add("lead.9", 0.02);
}

void Discard(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  add("discard", 0.2 + (c.position == 1 ? kTwentiethBy13 : 0.005) * f.R);
  if (f.OT > 0 && f.PC > 0) {
    // The same amount is given a second time when f.OT is below f.PT, so an f.OC of 3 earns 0.025
    // or 0.05; above 8 it turns into a penalty.
    add("discard.keep", 0.005 * (8 - f.OC));
    if (f.OT < f.PT) add("discard.keep", 0.005 * (8 - f.OC));
  }
  if (f.lowest) add("discard.lowest", 0.25);
  if (f.OR > 3 || f.OC > f.OR) add("discard.long", 0.05);
}

// Only the first matching row applies, and its base outweighs the f.R term in the outer two: an
// f.R of 5 gives 0.825 in the first and 0.625 in the last.
void SecondRuff(RuleAdder& add, const CardFacts& f) {
  const int32_t PLo = f.Po[0];
  if (PLo < f.Wo)
    add("second.ruff.1", 0.005 * f.R + 0.8);
  else if (PLo < f.Uo[0])
    add("second.ruff.2", kTwentiethBy13 * f.R + 0.35);
  else
    add("second.ruff.3", 0.005 * f.R + 0.6);
}

void SecondFollow(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool dummy = c.role == kDummy;
  const int32_t PLo = f.Po[0], U1o = f.Uo[0];
  // The order of the tests matters: a card that meets this condition could also meet a later one,
  // and the rows from second.3 on are reached only when f.Co is not above f.Wo.
  if (f.PS && PLo < U1o && PLo < f.Wo) {
    add("second.1", kTenthBy13 * f.Co + 0.25);
  } else if (f.Co > f.Wo) {
    add("second.2", dummy ? kOneBy150 * f.R + 0.2 : kTwentiethBy13 * f.R + 0.3);
    if (f.lowest) add("second.2", 0.1);
  } else if (PLo < U1o) {
    add("second.3", dummy ? kOneBy150 * f.R + 0.4 : kTwentiethBy13 * f.R + 0.45);
  } else if (f.Co >= PLo) {
    add("second.4", kTwentiethBy13 * f.R + (dummy ? 0.4 : 0.45));
  } else if (dummy) {
    add("second.5", kTwentiethBy13 * f.R + 0.45);
  } else {
    add("second.5", kTwentiethBy13 * f.R + (f.Co < U1o ? 0.55 : 0.5));
  }
}

void ThirdRuff(RuleAdder& add, const CardFacts& f) {
  if (f.WT)
    add("third.ruff.1", 0.01 * f.R + (f.Co < f.Wo ? 0.7 : 0.2));
  else if (f.partnerWinning)
    add("third.ruff.2", 0.01 * f.R + (f.UWo > f.Wo ? 0.25 : 0.6));
  else
    add("third.ruff.3", 0.01 * f.R + 0.7);
}

void Third(RuleAdder& add, const CardFacts& f) {
  // Partner's winning card is dealt with first, so both later rows can assume that an opponent
  // holds the trick.
  if (f.partnerWinning) return DeclarerThirdPartnerWinning(add, f, kSuitThird);
  if (f.WT && !f.TL) return add("third.second.ruffed", 0.02 * f.R + 0.15);
  DeclarerThirdOpponentWinning(add, f, kSuitThird);
}

}  // namespace

void SuitFourthHand(RuleAdder& add, const CardFacts& f, double overTrumpWeight) {
  // Both rule sets that call this send an off-suit card without f.CT to their Discard first, so
  // the off-suit cards arriving here are ruffs.
  if (f.offSuit) {
    if (f.partnerWinning)
      add("fourth.ruff.1", 0.01 * f.R + 0.15);
    else if (f.WT)
      add("fourth.ruff.2", 0.01 * f.R + (f.Co < f.Wo ? 0.75 : 0.2));
    else
      add("fourth.ruff.3", 0.01 * f.R + 0.75);
    return;
  }
  if (f.partnerWinning) {
    add("fourth.1", 0.01 * f.R + 0.8);
  } else if (f.TL) {
    if (f.Co < f.Wo) {
      add("fourth.2", 0.01 * f.R + 0.75);
    } else {
      add("fourth.2", 0.01 * f.R + 0.55);
      if (f.lowest) add("fourth.2", 0.05);
    }
  } else if (f.WT) {
    // The caller's weight acts in this row alone; declarer's set passes 0.01, the defenders' set
    // 0.02 for the left defender and 0.01 for the right.
    add("fourth.3", overTrumpWeight * f.R + 0.2);
  } else if (f.Co > f.Wo) {
    add("fourth.4", kTenthBy13 * f.R + 0.2);
    if (f.lowest) add("fourth.4", 0.1);
  } else {
    add("fourth.5", 0.01 * f.R + 0.45);
  }
}

void RateSuitDeclarerCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RuleAdder add(c, entry, "suit-declarer");
  const CardFacts f = ComputeCardFacts(c, card);
  // The lead is split off before offSuit is consulted, so the discard and ruff rows run only when
  // a suit has been led.
  if (c.position == 0) return Lead(add, c, f);
  if (f.offSuit && !f.CT) return Discard(add, c, f);
  switch (c.position) {
    case 1:
      return f.offSuit ? SecondRuff(add, f) : SecondFollow(add, c, f);
    case 2:
      return f.offSuit ? ThirdRuff(add, f) : Third(add, f);
    default:
      return SuitFourthHand(add, f, 0.01);
  }
}

}  // namespace bridgeplay
