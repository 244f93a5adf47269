// The defenders' first-match ladders, as rows of data: each compares the
// candidate's order (or the order of the card winning the trick) with
// dummy's cards of the led suit (the left-hand opponent, who sees dummy
// play after him) or with the unseen cards (the right-hand opponent, whom
// declarer follows). The no-trump and suit sets share them; where the suit
// set changes a row it has its own table below.
#pragma once
#include "bridge/ai/BridgeCardFacts.h"

namespace bridgeplay::ladders {

using T = LadderTest;
constexpr double k10 = kTenthBy13;
constexpr double k05 = kTwentiethBy13;

// Left-hand opponent beating what dummy may play: second hand after
// declarer's lead, and third hand when declarer's card wins.
inline constexpr Ladder<6> kLeftCoverDummy = {{
    {"dummy.1", T::CardBelow, 0, k10, 0.6},
    {"dummy.2", T::CardBelow, 1, k05, 0.55},
    {"dummy.3", T::CardBelow, 2, k05, 0.5},
    {"dummy.4", T::CardBelow, 3, k05, 0.45},
    {"dummy.5", T::CardBelow, 4, k05, 0.4},
    {"dummy.other", T::Always, 0, k10, 0.3},
}};

// Left-hand opponent, third hand, partner winning: the rows after the
// first two (partner's card above dummy's, dummy's single card).
inline constexpr Ladder<10> kLeftPartnerWinning = {{
    {"partner.3", T::CardBelow, 0, k10, 0.5},
    {"partner.4", T::WinnerBelow, 1, k10, 0.4},
    {"partner.5", T::CardBelow, 1, k05, 0.45},
    {"partner.6", T::WinnerBelow, 2, k10, 0.35},
    {"partner.7", T::CardBelow, 2, k05, 0.4},
    {"partner.8", T::WinnerBelow, 3, k10, 0.3},
    {"partner.9", T::CardBelow, 3, k05, 0.35},
    {"partner.10", T::WinnerBelow, 4, k10, 0.25},
    {"partner.11", T::CardBelow, 4, k05, 0.3},
    {"partner.other", T::Always, 0, k10, 0.2},
}};

// Right-hand opponent, third hand, partner winning, from its second row on.
inline constexpr Ladder<10> kRightPartnerWinning = {{
    {"partner.2", T::CardBelow, 0, k05, 0.5},
    {"partner.3", T::WinnerBelow, 1, k10, 0.4},
    {"partner.4", T::CardBelow, 1, k05, 0.45},
    {"partner.5", T::WinnerBelow, 2, k10, 0.35},
    {"partner.6", T::CardBelow, 2, k05, 0.4},
    {"partner.7", T::WinnerBelow, 3, k10, 0.3},
    {"partner.8", T::CardBelow, 3, k05, 0.35},
    {"partner.9", T::WinnerBelow, 4, k10, 0.25},
    {"partner.10", T::CardBelow, 4, k05, 0.3},
    {"partner.other", T::Always, 0, k10, 0.2},
}};

// Right-hand opponent, third hand, dummy's card winning, after the row for
// a card that cannot beat it; the suit set weights its first row higher.
inline constexpr Ladder<6> kRightOverDummyNoTrump = {{
    {"dummy.2", T::CardBelow, 0, kOneBy300, 0.65},
    {"dummy.3", T::CardBelow, 1, kOneBy300, 0.6},
    {"dummy.4", T::CardBelow, 2, kOneBy300, 0.55},
    {"dummy.5", T::CardBelow, 3, kOneBy300, 0.5},
    {"dummy.6", T::CardBelow, 4, kOneBy300, 0.45},
    {"dummy.other", T::Always, 0, kOneBy300, 0.4},
}};
inline constexpr Ladder<6> kRightOverDummySuit = {{
    {"dummy.3", T::CardBelow, 0, k05, 0.65},
    {"dummy.4", T::CardBelow, 1, kOneBy300, 0.6},
    {"dummy.5", T::CardBelow, 2, kOneBy300, 0.55},
    {"dummy.6", T::CardBelow, 3, kOneBy300, 0.5},
    {"dummy.7", T::CardBelow, 4, kOneBy300, 0.45},
    {"dummy.other", T::Always, 0, kOneBy300, 0.4},
}};

}  // namespace bridgeplay::ladders

namespace bridgeplay {

// The rows the defenders' no-trump and suit sets share (written in the
// no-trump set's file).
// Leading: the rows for cashing winners in a suit the defender holds
// every remaining card of, or the top of (step: the amount per top card).
void DefenderCashingRows(RuleAdder& add, const CardFacts& f, double step);
// Leading: the rows about dummy's holding of the suit and the card's own
// rank (topTwo: the amount unless dummy holds the two highest cards out).
void DefenderDummyLeadRows(RuleAdder& add, const CardPlayContext& c, const CardFacts& f,
                           double topTwo);
// Second hand, left-hand opponent: dummy's single card beating the led
// card; returns whether the row held.
bool LeftSecondSingleDummy(RuleAdder& add, const CardFacts& f);
// Second hand, left-hand opponent: the card cannot beat the led card, or
// the ladder against dummy's cards; also third hand when declarer wins.
void LeftCoverDummy(RuleAdder& add, const CardFacts& f);
void RightSecondFollow(RuleAdder& add, const CardFacts& f);
// Third hand, left-hand opponent, partner winning (firstBase: partner's
// card above all dummy's) and declarer winning (after any ruff row).
void LeftThirdPartnerWinning(RuleAdder& add, const CardFacts& f, double firstBase);
void LeftThirdDeclarerWinning(RuleAdder& add, const CardFacts& f);
// Third hand, right-hand opponent, partner winning and dummy winning.
void RightThirdPartnerWinning(RuleAdder& add, const CardFacts& f, double firstBase);
void RightThirdDummyWinning(RuleAdder& add, const CardFacts& f, const Ladder<6>& ladder);

}  // namespace bridgeplay
