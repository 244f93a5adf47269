// The card rules of declarer and dummy at no trump, one branch per place in
// the trick. Every amount is added to the candidate's score; "first match"
// lists stop at the first row that holds.
#include "bridge/ai/BridgeCardFacts.h"

namespace bridgeplay {

namespace {

// Reaches the shared third-hand functions as w; the rows that do not read w score the same for
// every set of weights.
constexpr ThirdHandWeights kNoTrumpThird = {kTenthBy13, kTenthBy13, 0.01};

// These rows are not a first-match list: each condition is tested on its own and the amounts add
// up. When neither defender showed the suit, lead.7 is added twice, 0.1 in all.
void Lead(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  DeclarerTopCardLeadRows(add, f);
  if (f.PR < f.UL[2]) add("lead.5", 0.0005);
  // One step of UC weighs as much as ten steps of R, so R mostly separates cards of the same suit.
  // UC = 4 and R = 3 give 0.009 + 0.001 = 0.01.
  add("lead.6", 0.001 * (13 - f.UC) + 0.0001 * (13 - f.R));
  if (c.shownSuits[f.s][kRightDefender] == 0) add("lead.7", 0.05);
  if (c.shownSuits[f.s][kLeftDefender] == 0) add("lead.7", 0.05);
  if (c.openingLead == kNoCard || f.s != SuitOf(c.openingLead)) add("lead.8", 0.05);
}

void Discard(RuleAdder& add, const CardFacts& f) {
  add("discard", 0.2 + 0.01 * f.R);
  // The amount shrinks as OC + PC grows and turns negative above 8: 5 and 4 give -0.01.
  if (f.OR == 1 || f.PR == 1 || (f.OR == 2 && f.OC > 2) || (f.PR == 2 && f.PC > 2))
    add("discard.top", 0.01 * (8 - f.OC - f.PC));
  // Larger than the whole spread of the 0.01 * R term, which is 0.12 between R = 1 and R = 13.
  if (f.lowest) add("discard.lowest", 0.25);
}

// A first-match chain in which each branch relies on the earlier ones having failed: second.4 and
// second.5 are reached only with Co no greater than Wo and Po not below U1o. Moving a branch
// changes which cards the later ones receive. The role of dummy only changes the amounts, never
// the branch.
void Second(RuleAdder& add, const CardPlayContext& c, const CardFacts& f) {
  const bool dummy = c.role == kDummy;
  const int32_t Po = f.Po[0], U1o = f.Uo[0];
  if (f.PS && Po < U1o && Po < f.Wo) {
    add("second.1", kTenthBy13 * f.Co + 0.25);
  } else if (f.Co > f.Wo) {
    add("second.2", kTwentiethBy13 * f.Co + (dummy ? 0.25 : 0.3));
    if (f.lowest) add("second.2", 0.1);
  } else if (Po < U1o) {
    add("second.3", dummy ? 0.01 * f.R + 0.45 : 0.01 * f.Co + 0.45);
  } else if (f.Co < Po) {
    if (dummy)
      add("second.4", kTwentiethBy13 * f.R + 0.45);
    else
      add("second.4", kTwentiethBy13 * f.Co + (f.Co < U1o ? 0.55 : 0.5));
  } else {
    add("second.5", dummy ? kTwentiethBy13 * f.R + 0.4 : kTwentiethBy13 * f.Co + 0.45);
  }
}

}  // namespace

// Leading: the rows about the length and the top cards of the suit in the
// two visible hands, shared with the suit contract's set.
void DeclarerTopCardLeadRows(RuleAdder& add, const CardFacts& f) {
  // All the rows below can add up for one card. With U1L = 3, R = 1 and OC < PC, lead.2 alone
  // gives 0.05 + 0.03 + 0.005 = 0.085.
  const int32_t U1L = f.UL[0];
  if (f.PC + f.OC > f.UC) add("lead.1", 0.001 * (f.PC + f.OC - f.UC));
  if (f.R < U1L) {
    if (U1L > 2) add("lead.2", 0.05);
    add("lead.2", 0.01 * U1L);
    if (f.OC < f.PC) add("lead.2", 0.005);
  }
  if (f.PR < U1L) {
    if (U1L > 2) add("lead.3", 0.05);
    add("lead.3", 0.01 * U1L);
    // Mirrors the length test of lead.2, so equal lengths earn neither extra. With U1L = 3, PR =
    // 1, OC > PC and R = 8, lead.3 totals 0.05 + 0.03 + 0.005 + 0.08 = 0.165.
    if (f.OC > f.PC) {
      add("lead.3", 0.005);
      if (f.R > U1L) add("lead.3", 0.01 * f.R);
    }
  }
  if (f.PR < f.UL[1]) add("lead.4", 0.005);
}

// Third hand for declarer or dummy, shared with the suit contract's set,
// which weights some rows differently (ThirdHandWeights).
void DeclarerThirdPartnerWinning(RuleAdder& add, const CardFacts& f, const ThirdHandWeights& w) {
  // One row applies to a card. Rows 3 to 6 are reached only with U1L of at least 3, and row 5 only
  // when Co is not below Uo[0], because row 4 has already taken those cards.
  const int32_t U1L = f.UL[0];
  if (f.Wo < f.Uo[0]) {
    // Turns the preference round: normally a larger R scores more, but with PC > OC and U1L > PC a
    // smaller one does. R = 2 then counts as 11 instead of 2.
    const int32_t v = f.PC > f.OC && U1L > f.PC ? 13 - f.R : f.R;
    add("third.partner.1", kFifthBy13 * v + 0.75);
  } else if (U1L < 3) {
    add("third.partner.2", 0.005 * f.R + 0.4);
  } else if (f.Co > f.Wo) {
    add("third.partner.3", w.coverLoses * f.R + 0.1);
    if (f.lowest) add("third.partner.3", 0.1);
  } else if (f.Co < f.Uo[0]) {
    add("third.partner.4", w.beatsUnseen * (13 - f.R) + 0.5);
  } else if (f.Co < f.Uo[1]) {
    add("third.partner.5", kTenthBy13 * (13 - f.R) + 0.4);
  } else {
    add("third.partner.6", kTenthBy13 * f.R + 0.25);
  }
}

void DeclarerThirdOpponentWinning(RuleAdder& add, const CardFacts& f, const ThirdHandWeights& w) {
  // A UL[0] below 3 has its own three rows and returns, so a card never collects from both lists.
  if (f.UL[0] < 3) {
    if (f.Co > f.Wo) {
      add("third.second.low.1", kTenthBy13 * f.R + 0.3);
      if (f.lowest) add("third.second.low.1", 0.1);
    } else if (f.Co < f.Uo[1]) {
      add("third.second.low.2", w.lowBeatsSecond * f.R + 0.55);
    } else {
      add("third.second.low.3", kTwentiethBy13 * f.R + 0.5);
    }
    return;
  }
  if (f.Co > f.Wo) {
    add("third.second.1", kTwentiethBy13 * f.R + 0.1);
    // From here the three rows use the same amounts as third.partner.4 to third.partner.6; a
    // change to one list probably belongs in the other too.
    if (f.lowest) add("third.second.1", 0.1);
  } else if (f.Co < f.Uo[0]) {
    add("third.second.2", w.beatsUnseen * (13 - f.R) + 0.5);
  } else if (f.Co < f.Uo[1]) {
    add("third.second.3", kTenthBy13 * (13 - f.R) + 0.4);
  } else {
    add("third.second.4", kTenthBy13 * f.R + 0.25);
  }
}

void RateNoTrumpDeclarerCard(CardPlayContext& c, int32_t entry, uint8_t card) {
  RuleAdder add(c, entry, "nt-declarer");
  const CardFacts f = ComputeCardFacts(c, card);
  // A lead is handled first because no suit has been led yet. Discards leave next, so the branches
  // of the switch see only cards that follow suit.
  if (c.position == 0) return Lead(add, c, f);
  if (f.offSuit) return Discard(add, f);
  switch (c.position) {
    case 1:
      return Second(add, c, f);
    case 2:
      if (f.partnerWinning) return DeclarerThirdPartnerWinning(add, f, kNoTrumpThird);
      return DeclarerThirdOpponentWinning(add, f, kNoTrumpThird);
    default:
      // Nobody plays after fourth hand, so no row here compares with Uo. With R = 5, fourth.1
      // gives 0.5, or 0.6 for the lowest card, and fourth.3 gives 0.6.
      if (f.partnerWinning) {
        add("fourth.1", 0.01 * f.R + 0.45);
        if (f.lowest) add("fourth.1", 0.1);
      } else if (f.Co > f.Wo) {
        add("fourth.2", kTenthBy13 * f.R + 0.25);
        if (f.lowest) add("fourth.2", 0.1);
      } else {
        add("fourth.3", 0.01 * f.R + 0.55);
      }
  }
}

}  // namespace bridgeplay
