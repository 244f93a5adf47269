// The last dispatcher of the call engine: our side's auctions that start
// with 1NT, the strong 2C, a weak 2D, 2H or 2S, 2NT, a three-level preempt,
// 3NT or a four- or five-level opening, with the ace asks inside them (4NT
// and 5NT, and 4C Gerber over no trump). It reads our side's code only, so
// an entry applies whatever the opponents called. Every auction that reaches
// it unlisted, of any opening, falls to the default: answer partner's 4NT or
// 5NT, else pass.
#include "bridge/ai/bidding/uncontested/NotrumpOpeningDispatch.h"

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"

namespace bid {

namespace {

// ---- The slam families --------------------------------------------------------

// How an ace-asking context chooses its trump: a strain, or a suit "if 4+"
// (the suit when the asker holds four or more cards in it, else no trump),
// or the Gerber choice (the first of spades, hearts, diamonds and clubs with
// six or more cards and 8 or more points in it, else no trump).
constexpr int kIfFour = 8;
// This value lies above kIfFour too, so TrumpFor has to compare with it before it tests for the
// "if 4+" kinds. Taken as one of those, 16 would decode to strain 16 - 8 = 8, which is no suit of
// the hand.
constexpr int kGerberChoice = 16;

// Turns the kind fixed in a table entry into a strain for the hand now held. It runs only in the
// continuations, after partner's answer, so the hand in ctx is the asker's own. The order of the
// tests matters: the Gerber choice first, then the kinds above kIfFour, and what is left is a
// strain as it stands. The player who answers an ask never comes through here, as those entries
// name a plain rule.
int TrumpFor(const BidContext& ctx, int kind) {
  if (kind == kGerberChoice) {
    // Going down from spades lets the higher suit win when two qualify. Length and points must be
    // met in the same suit: six spades with 7 points and six hearts with 9 give hearts, while six
    // spades with 7 points and a short suit with 10 give no trump.
    for (int strain = kSpades; strain >= kClubs; --strain)
      if (ctx.length[size_t(strain - 1)] >= 6 && ctx.suitPoints[size_t(strain - 1)] >= 8) return strain;
    return kNoTrump;
  }
  // A suit offset by kIfFour is one that has been named but may not fit. After 2C 2H 4NT the
  // opener asks with kIfFour + kHearts: four hearts in the opener's hand make hearts trump, three
  // make it no trump. After 2C 2D 2H 4NT the entry gives plain kHearts, and the length is not
  // looked at.
  if (kind > kIfFour) {
    int strain = kind - kIfFour;
    // The suit arrays are indexed one below the strain number, here as in the loop above. The
    // index is valid only because the offset has been taken off and kIfFour is added to nothing
    // but the four suits.
    return ctx.length[size_t(strain - 1)] >= 4 ? strain : kNoTrump;
  }
  // A plain strain is returned without a look at the hand. This includes kNoTrump, which must
  // therefore stay out of the "if 4+" form, since it has no suit length to test.
  return kind;
}

// Runs a continuation of the ask with the trump and the strain of partner's
// answer (partner called two calls ago: the right-hand opponent called last).
int RunAfterAnswer(BidContext& ctx, const BidRule* rule, int kind) {
  // The rule is handed nothing but ctx, so trump and answer have to be stored there before Run.
  // Both are written on every call, which keeps values from an earlier stage or auction from being
  // used again.
  ctx.trump = TrumpFor(ctx, kind);
  // Only the strain of the answer is kept. The level is already settled by the entry that matched:
  // 5H after 4NT and 6H after 5NT both give hearts here, and the separate ace and king functions
  // keep the two apart.
  ctx.answer = StrainOf(ctx.auction->At(ctx.auction->count - 1));
  // A null rule is skipped, but trump and answer stay set and the result is still 1. The return
  // value therefore says that the auction was taken, not that a rule has run.
  if (rule) rule->Run(ctx);
  return 1;
}

// A table entry holds a plain function that takes only the context, so the trump kind cannot be
// passed as an argument and is built into the function instead. Each kind used in the table makes
// its own copy of this function, and the kind has to be a compile-time constant, such as kIfFour +
// kClubs.
template <int kKind>
int AfterAceAnswer(BidContext& ctx) {
  // The lookup by name runs on the first call and its result is kept, a null one included. Each
  // kind has its own static, so the same name is looked up once for each kind that comes up.
  static const BidRule* const rule = FindRule("RuleAfterAceAnswer");
  return RunAfterAnswer(ctx, rule, kKind);
}
// The trump is not carried over from the ace stage but worked out again. Both stages reach the
// same strain because the hand has not changed and ACE_ASK gives the same kind to both entries; a
// different kind in one of them could change the trump in the middle of the ask.
template <int kKind>
int AfterKingAnswer(BidContext& ctx) {
  static const BidRule* const rule = FindRule("RuleAfterKingAnswer");
  return RunAfterAnswer(ctx, rule, kKind);
}
// Unlike the answers to 4NT, which are all suits, the four Gerber answers run from 4D to 4NT. The
// stored answer can therefore be no trump, and is never clubs.
template <int kKind>
int AfterGerberAnswer(BidContext& ctx) {
  static const BidRule* const rule = FindRule("RuleAfterGerberAnswer");
  return RunAfterAnswer(ctx, rule, kKind);
}
// Reached after 5C has asked again and partner has answered 5D to 5NT. These are the same four
// strains as at the first Gerber stage, one level higher, so only the choice of rule tells which
// question was answered.
template <int kKind>
int AfterGerberKingAnswer(BidContext& ctx) {
  static const BidRule* const rule = FindRule("RuleAfterGerberKingAnswer");
  return RunAfterAnswer(ctx, rule, kKind);
}

// The four stages of the 4NT ask after the contexts C (a bracketed list of
// sequences), and of the 4C Gerber ask.
#define ACE_ASK(C, kind)                                                     \
  {C " 4NT", "RuleAceAnswer"},                                               \
      {C " 4NT + 5C, 5D, 5H, 5S", nullptr, &AfterAceAnswer<kind>},           \
      {C " 4NT (5C, 5D, 5H, 5S) 5NT", "RuleKingAnswer"},                     \
      {C " 4NT (5C, 5D, 5H, 5S) 5NT + 6C, 6D, 6H, 6S", nullptr, &AfterKingAnswer<kind>}

// C must be a string literal, because it is joined to the text after it when the file is compiled.
// The first and third entries are partner's turn to answer and need only a rule name; the second
// and fourth are the asker's turn and need a function that sets trump and answer. With "2C 2D 2NT"
// the first key becomes "2C 2D 2NT 4C". The last entry has no comma after it, so each use supplies
// its own.
#define GERBER_ASK(C, kind)                                                  \
  {C " 4C", "RuleGerberAnswer"},                                             \
      {C " 4C + 4D, 4H, 4S, 4NT", nullptr, &AfterGerberAnswer<kind>},        \
      {C " 4C (4D, 4H, 4S, 4NT) 5C", "RuleGerberKingAnswer"},                \
      {C " 4C (4D, 4H, 4S, 4NT) 5C + 5D, 5H, 5S, 5NT", nullptr, &AfterGerberKingAnswer<kind>}

// A key lists our side's calls so far, and the rule is for the player who calls next: after an odd
// number of calls the responder, after an even number the opener. Brackets hold alternatives,
// which may differ in length: "(2NT, 2C 2D 2NT) 3C (3S, 3H 3S)" covers four auctions and serves
// both seats. A 4NT straight after 1NT, 2NT or 2C 2D 2NT has its own quantitative entry, so those
// three sequences must stay out of the ACE_ASK contexts, or one auction would have two meanings.
constexpr BidDispatchSource kEntries[] = {
    // ---- After 1NT ----------------------------------------------------------
    {"1NT", "RuleResponseToOneNT"},
    {"1NT 2C", "RuleOpenerAnswersStayman"},
    {"1NT 2D", "RuleOpenerCompletesHeartTransfer"},
    {"1NT 2H", "RuleOpenerCompletesSpadeTransfer"},
    {"1NT 2S", "RuleOpenerOverMinorPuppet"},
    {"1NT 2NT", "RuleOpenerOverTwoNTInvitation"},
    {"1NT 3C", "RuleOpenerOverClubInvitation"},
    {"1NT 3D", "RuleOpenerOverDiamondInvitation"},
    {"1NT 3H", "RuleOpenerOverThreeHearts"},
    {"1NT 3S", "RuleOpenerOverThreeSpades"},
    {"1NT 4NT", "RuleOpenerOverQuantitativeFourNT"},
    // Stayman.
    {"1NT 2C 2D", "RuleResponderAfterStaymanDenial"},
    {"1NT 2C 2H", "RuleResponderAfterStaymanHearts"},
    {"1NT 2C 2S", "RuleResponderAfterStaymanSpades"},
    {"1NT 2C 2D 2H", "RuleOpenerAfterDenialTwoHearts"},
    {"1NT 2C 2D 2S", "RuleOpenerAfterDenialTwoSpades"},
    {"1NT 2C 2D 2NT", "RuleOpenerAfterDenialTwoNT"},
    {"1NT 2C 2D 3C", "RuleOpenerAfterDenialThreeClubs"},
    {"1NT 2C 2D 3D", "RuleOpenerAfterDenialThreeDiamonds"},
    {"1NT 2C 2D 3H", "RuleOpenerAfterDenialThreeHearts"},
    {"1NT 2C 2D 3S", "RuleOpenerAfterDenialThreeSpades"},
    {"1NT 2C 2H 2NT", "RuleOpenerAfterHeartsTwoNT"},
    {"1NT 2C 2H 3H", "RuleOpenerOverStaymanHeartRaise"},
    {"1NT 2C 2H 3NT", "RuleOpenerAfterHeartsThreeNT"},
    {"1NT 2C 2S 2NT", "RuleOpenerAfterSpadesTwoNT"},
    {"1NT 2C 2S 3S", "RuleOpenerOverStaymanSpadeRaise"},
    {"1NT 2C (2H, 2S) 3C", "RuleFiveClubsWithFourElseThreeNT"},
    {"1NT 2C (2H, 2S) 3D", "RuleFiveDiamondsElseThreeNT"},
    // Transfers and the minor puppet.
    {"1NT 2D 2H", "RuleResponderAfterHeartTransfer"},
    {"1NT 2D 3H", "RuleResponderAfterHeartMaximum"},
    {"1NT 2H 2S", "RuleResponderAfterSpadeTransfer"},
    {"1NT 2H 3S", "RuleResponderAfterSpadeMaximum"},
    {"1NT 2S 3C", "RuleResponderAfterMinorPuppet"},
    {"1NT 2D 2H 2S", "RuleOpenerAfterHeartTransferTwoSpades"},
    {"1NT 2D 2H 2NT", "RuleOpenerAfterHeartTransferTwoNT"},
    {"1NT 2D 2H 3C", "RuleOpenerAfterHeartTransferClubs"},
    {"1NT 2D 2H 3D", "RuleOpenerAfterHeartTransferDiamonds"},
    {"1NT 2D 2H 3H", "RuleOpenerAfterHeartTransferRaise"},
    {"1NT 2D 2H 3NT", "RuleOpenerAfterHeartTransferThreeNT"},
    {"1NT 2H 2S 2NT", "RuleOpenerAfterSpadeTransferTwoNT"},
    {"1NT 2H 2S 3C", "RuleOpenerAfterSpadeTransferClubs"},
    {"1NT 2H 2S 3D", "RuleOpenerAfterSpadeTransferDiamonds"},
    {"1NT 2H 2S 3H", "RuleOpenerAfterSpadeTransferThreeHearts"},
    {"1NT 2H 2S 3S", "RuleOpenerAfterSpadeTransferRaise"},
    {"1NT 2H 2S 3NT", "RuleOpenerAfterSpadeTransferThreeNT"},
    {"1NT 3NT; 1NT 6NT; 1NT 7NT; 1NT 2NT 3NT; 1NT 3C 3NT; 1NT 3C 5C; 1NT 3D 3NT; 1NT 3D 5D; "
     "1NT 3H 4H; 1NT 3H 6H; 1NT 3S 4S; 1NT 3S 6S; 1NT 4NT 6NT; 1NT 2C 2D 3NT; 1NT 2C 2D 4H; "
     "1NT 2C 2D 4S; 1NT 2C 2H 4H; 1NT 2C 2S 3NT; 1NT 2C 2S 4S; 1NT 2D 2H 4H; 1NT 2D 3H 4H; "
     "1NT 2H 2S 4S; 1NT 2H 3S 4S; 1NT 2S 3C 3D; 1NT 2C 2D 2H 2NT; 1NT 2C 2D 2H 3NT; "
     "1NT 2C 2D 2H 4H; 1NT 2C 2D 2S 2NT; 1NT 2C 2D 2S 3NT; 1NT 2C 2D 2S 4S; 1NT 2C 2D 2NT 3NT; "
     "1NT 2C 2D 3C 3NT; 1NT 2C 2D 3C 5C; 1NT 2C 2D 3D 3NT; 1NT 2C 2D 3D 5D; 1NT 2C 2D 3H 3NT; "
     "1NT 2C 2D 3H 4H; 1NT 2C 2D 3S 3NT; 1NT 2C 2D 3S 4S; 1NT 2C 2H 2NT 3S; 1NT 2C 2H 2NT 3NT; "
     "1NT 2C 2H 2NT 4S; 1NT 2C 2H 3C 3NT; 1NT 2C 2H 3C 5C; 1NT 2C 2H 3D 3NT; 1NT 2C 2H 3D 5D; "
     "1NT 2C 2H 3H 4H; 1NT 2C 2H 3NT 4S; 1NT 2C 2S 2NT 3NT; 1NT 2C 2S 3C 3NT; 1NT 2C 2S 3C 5C; "
     "1NT 2C 2S 3D 3NT; 1NT 2C 2S 3D 5D; 1NT 2C 2S 3S 4S; 1NT 2D 2H 2S 2NT; 1NT 2D 2H 2S 4H; "
     "1NT 2D 2H 2S 4S; 1NT 2D 2H 2NT 3H; 1NT 2D 2H 2NT 3NT; 1NT 2D 2H 2NT 4H; 1NT 2D 2H 3C 3NT; "
     "1NT 2D 2H 3C 4H; 1NT 2D 2H 3C 5C; 1NT 2D 2H 3D 3NT; 1NT 2D 2H 3D 4H; 1NT 2D 2H 3D 5D; "
     "1NT 2D 2H 3H 3NT; 1NT 2D 2H 3H 4H; 1NT 2D 2H 3NT 4H; 1NT 2H 2S 2NT 3S; 1NT 2H 2S 2NT 3NT; "
     "1NT 2H 2S 2NT 4S; 1NT 2H 2S 3C 3NT; 1NT 2H 2S 3C 4S; 1NT 2H 2S 3C 5C; 1NT 2H 2S 3D 3NT; "
     "1NT 2H 2S 3D 4S; 1NT 2H 2S 3D 5D; 1NT 2H 2S 3H 3NT; 1NT 2H 2S 3H 4H; 1NT 2H 2S 3H 4S; "
     "1NT 2H 2S 3S 3NT; 1NT 2H 2S 3S 4S; 1NT 2H 2S 3NT 4S",
     "Pass"},

    // ---- After the strong 2C --------------------------------------------------
    {"2C", "RuleResponseToTwoClubs"},
    {"2C 2D", "RuleOpenerAfterTwoClubsWaiting"},
    {"2C 2H", "RuleOpenerAfterTwoClubsTwoHearts"},
    {"2C 2S", "RuleOpenerAfterTwoClubsTwoSpades"},
    {"2C 2NT", "RuleOpenerAfterTwoClubsTwoNT"},
    {"2C 3C", "RuleOpenerAfterTwoClubsThreeClubs"},
    {"2C 3D", "RuleOpenerAfterTwoClubsThreeDiamonds"},
    {"2C 2D 2H", "RuleResponderAfterTwoClubsHearts"},
    {"2C 2D 2S", "RuleResponderAfterTwoClubsSpades"},
    {"2C 2D 3C", "RuleResponderAfterTwoClubsClubs"},
    {"2C 2D 3D", "RuleResponderAfterTwoClubsDiamonds"},
    {"2C 2D 3NT", "RuleResponderAfterTwoClubsThreeNT"},
    {"2C 2H 2S", "RuleTwoClubsResponderHeartsOverSpades"},
    {"2C 2H 2NT", "RuleTwoClubsResponderHeartsOverTwoNT"},
    {"2C 2H 3H", "RuleTwoClubsResponderOverHeartRaise"},
    {"2C 2S 2NT", "RuleTwoClubsResponderSpadesOverTwoNT"},
    {"2C 2S 3S", "RuleTwoClubsResponderOverSpadeRaise"},
    {"2C 2NT 3C", "RuleTwoClubsResponderTwoNTOverClubs"},
    {"2C 3C 3NT", "RuleTwoClubsResponderClubsOverThreeNT"},
    {"2C 3C 4C", "RuleTwoClubsResponderOverClubRaise"},
    {"2C 3D 3NT", "RuleTwoClubsResponderDiamondsOverThreeNT"},
    {"2C 3D 4D", "RuleTwoClubsResponderOverDiamondRaise"},
    {"2C (2H, 2S) 3C", "RuleAfterOpenerClubs"},
    {"2C (2H, 2S, 2NT, 3C) 3D", "RuleAfterOpenerDiamonds"},
    {"2C (2NT, 3C, 3D) 3H", "RuleAfterOpenerHearts"},
    {"2C (2NT, 3C, 3D) 3S", "RuleAfterOpenerSpades"},
    {"2C 2H 2S 3C", "RuleFiveClubsWithFourElseThreeNT"},
    {"2C 2H 2S 3D; 2C (2H, 2S) 3C 3D", "RuleFiveDiamondsElseThreeNT"},
    {"2C 2D 2H 2S", "RuleTwoClubsOpenerSpadesAfterHearts"},
    {"2C 2D 2H 2NT", "RuleTwoClubsOpenerHeartsOverTwoNT"},
    {"2C 2D 2H 4H", "RuleTwoClubsOpenerOverFourHearts"},
    {"2C 2D 2S 2NT", "RuleTwoClubsOpenerSpadesOverTwoNT"},
    {"2C 2D 2S 4S", "RuleTwoClubsOpenerOverFourSpades"},
    {"2C 2D 3C 3NT", "RuleTwoClubsOpenerClubsOverThreeNT"},
    {"2C 2D 3C 4C", "RuleTwoClubsOpenerOverClubRaise"},
    {"2C 2D 3C 3NT 4C", "RuleTwoClubsResponderOverFourClubs"},
    {"2C 2D 3D 3NT", "RuleTwoClubsOpenerDiamondsOverThreeNT"},
    {"2C 2D 3D 4D", "RuleTwoClubsOpenerOverDiamondRaise"},
    {"2C 2D 3D 3NT 4D", "RuleTwoClubsResponderOverFourDiamonds"},
    {"2C 2D 2H 3H", "RuleFourHearts"},
    {"2C 2D 2S 3S", "RuleFourSpades"},
    {"2C 2D (2H, 2S) 3NT", "RuleFourNTWith25"},
    {"2C 2NT 3NT; 2C 2D 2NT 3NT; 2C 2D 3NT 4H; 2C 2D 3NT 4S; 2C 2H 2S 3NT; 2C 2H 2S 4S; "
     "2C 2H 2NT 3NT; 2C 2H 2NT 4H; 2C 2H 3C 3NT; 2C 2H 3C 5C; 2C 2H 3D 3NT; 2C 2H 3D 5D; "
     "2C 2H 3H 4H; 2C 2S 2NT 3NT; 2C 2S 2NT 4S; 2C 2S 3C 3NT; 2C 2S 3C 5C; 2C 2S 3D 3NT; "
     "2C 2S 3D 5D; 2C 2S 3S 4S; 2C 2NT 3C 3NT; 2C 2NT 3C 5C; 2C 2NT 3D 3NT; 2C 2NT 3D 5D; "
     "2C 2NT 3H 3NT; 2C 2NT 3H 4H; 2C 2NT 3S 3NT; 2C 2NT 3S 4S; 2C 3C 3D 3NT; 2C 3C 3D 5D; "
     "2C 3C 3H 3NT; 2C 3C 3H 4H; 2C 3C 3S 3NT; 2C 3C 3S 4S; 2C 3C 3NT 5C; 2C 3C 4C 5C; "
     "2C 3D 3H 3NT; 2C 3D 3H 4H; 2C 3D 3S 3NT; 2C 3D 3S 4S; 2C 3D 3NT 5D; 2C 3D 4D 5D; "
     "2C 2D 2H 2S 3NT; 2C 2D 2H 2S 4S; 2C 2D 2H 2NT 3H; 2C 2D 2H 2NT 3NT; 2C 2D 2H 3H 4H; "
     "2C 2D 2S 2NT 3S; 2C 2D 2S 2NT 3NT; 2C 2D 2S 3S 4S; 2C 2D 2NT 3D 3NT; 2C 2D 2NT 3H 3NT; "
     "2C 2D 2NT 4NT 6NT; 2C 2D 3C 4C 5C; 2C 2D 3D 4D 5D; 2C 2H 2S 3C 3NT; 2C 2H 2S 3C 5C; "
     "2C 2H 2S 3D 3NT; 2C 2H 2S 3D 5D; 2C 2H 3C 3D 3NT; 2C 2H 3C 3D 5D; 2C 2S 3C 3D 3NT; "
     "2C 2S 3C 3D 5D; 2C 2D 2NT 3C 3D 3NT; 2C 2D 2NT 3C 3H 4H; 2C 2D 2NT 3C 3S 3NT; "
     "2C 2D 2NT 3C 3S 4S; 2C 2D 2NT 3D 3H 4H; 2C 2D 2NT 3H 3S 4S; 2C 2D 3C 3NT 4C 5C; "
     "2C 2D 3D 3NT 4D 5D; 2C 2D 2NT 3C 3D 3H 3NT; 2C 2D 2NT 3C 3D 3H 4H; "
     "2C 2D 2NT 3C 3D 3S 3NT; 2C 2D 2NT 3C 3D 3S 4S; 2C 2D 2NT 3C 3H 3S 3NT; "
     "2C 2D 2NT 3C 3H 3S 4S",
     "Pass"},

    // ---- After 2NT and 2C 2D 2NT ----------------------------------------------
    {"2NT", "RuleResponseToTwoNT"},
    {"2NT 3C", "RuleTwoNTOpenerAnswersStayman"},
    {"2NT 3D", "RuleTwoNTOpenerCompletesHeartTransfer"},
    {"2NT 3H", "RuleTwoNTOpenerCompletesSpadeTransfer"},
    {"2NT 4NT", "RuleTwoNTOpenerOverQuantitativeFourNT"},
    {"2C 2D 2NT", "RuleResponseToTwoNTRebid"},
    {"2C 2D 2NT 3C", "RuleTwoNTRebidderAnswersStayman"},
    {"2C 2D 2NT 3D", "RuleTwoNTRebidderCompletesHeartTransfer"},
    {"2C 2D 2NT 3H", "RuleTwoNTRebidderCompletesSpadeTransfer"},
    {"2C 2D 2NT 4NT", "RuleTwoNTRebidderOverQuantitativeFourNT"},
    {"(2NT, 2C 2D 2NT) 3C 3D", "RuleFiveCardMajorAfterDenial"},
    {"(2NT, 2C 2D 2NT) 3C 3D 3H", "RuleOverShownFiveHearts"},
    {"(2NT, 2C 2D 2NT) 3C 3D 3S", "RuleOverShownFiveSpades"},
    {"(2NT, 2C 2D 2NT) 3C 3H", "RuleOverShownHearts"},
    {"(2NT, 2C 2D 2NT) 3C (3S, 3H 3S)", "RuleFourSpadesWithFourElseThreeNT"},
    {"(2NT, 2C 2D 2NT) 3D 3H", "RuleFourHeartsWith4"},
    {"(2NT, 2C 2D 2NT) 3H 3S", "RuleFourSpadesWith4"},
    {"2NT 3NT; 2NT 6NT; 2NT 7NT; 2NT 4NT 6NT; 2NT 3C 3D 3NT; 2NT 3C 3H 4H; 2NT 3C 3S 3NT; "
     "2NT 3C 3S 4S; 2NT 3D 3H 4H; 2NT 3H 3S 4S; 2NT 3C 3D 3H 3NT; 2NT 3C 3D 3H 4H; "
     "2NT 3C 3D 3S 3NT; 2NT 3C 3D 3S 4S; 2NT 3C 3H 3S 3NT; 2NT 3C 3H 3S 4S",
     "Pass"},

    // ---- After weak twos ----------------------------------------------------------
    {"2D", "RuleResponseToWeakTwoDiamonds"},
    {"2D 2H", "RuleWeakTwoDiamondsOverTwoHearts"},
    {"2D 2S", "RuleWeakTwoDiamondsOverTwoSpades"},
    {"2D 2NT", "RuleWeakTwoDiamondsFeature"},
    {"2D 3C", "RuleWeakTwoDiamondsOverThreeClubs"},
    {"2D 2H 3H", "RuleFourHeartsWith16"},
    {"2D 2NT 3C", "RuleWeakTwoDiamondsAfterClubFeature"},
    {"2D 2NT 3H", "RuleWeakTwoDiamondsAfterHeartFeature"},
    {"2D 2NT 3S", "RuleWeakTwoDiamondsAfterSpadeFeature"},
    {"2H", "RuleResponseToWeakTwoHearts"},
    {"2H 2S", "RuleWeakTwoHeartsOverTwoSpades"},
    {"2H 2NT", "RuleWeakTwoHeartsFeature"},
    {"2H 3C", "RuleWeakTwoHeartsOverThreeClubs"},
    {"2H 3D", "RuleWeakTwoHeartsOverThreeDiamonds"},
    {"2H 2S 2NT", "RuleWeakTwoHeartsOverSpadesThenTwoNT"},
    {"2H 2NT 3C", "RuleWeakTwoHeartsAfterClubFeature"},
    {"2H 2NT 3D", "RuleWeakTwoHeartsAfterDiamondFeature"},
    {"2H 2NT 3S", "RuleWeakTwoHeartsAfterSpadeFeature"},
    {"2S", "RuleResponseToWeakTwoSpades"},
    {"2S 2NT", "RuleWeakTwoSpadesFeature"},
    {"2S 3C", "RuleWeakTwoSpadesOverThreeClubs"},
    {"2S 3D", "RuleWeakTwoSpadesOverThreeDiamonds"},
    {"2S 3H", "RuleWeakTwoSpadesOverThreeHearts"},
    {"2S 2NT 3C", "RuleWeakTwoSpadesAfterClubFeature"},
    {"2S 2NT 3D", "RuleWeakTwoSpadesAfterDiamondFeature"},
    {"2S 2NT 3H", "RuleWeakTwoSpadesAfterHeartFeature"},
    {"2D (2H, 2S) 2NT", "RuleAfterWeakTwoDiamondsNT"},
    {"2D 2NT 3NT; 2D 3C 3NT", "RuleDiamondGameOverThreeNT"},
    {"(2D, 2H, 2S) 3C 4C", "RuleFiveClubsWith15"},
    {"(2D, 2H) 2S 3S", "RuleFourSpadesWith16"},
    {"2H 2NT 3H", "RuleFourHeartsWithSupport"},
    {"2S 2NT 3S", "RuleFourSpadesWithSupport"},
    {"2H 2NT 3NT", "RuleFourHeartsWithTwo"},
    {"2S 2NT 3NT", "RuleFourSpadesWithTwo"},
    {"2H (3C, 3D) 3NT", "RuleFourHeartsWith15AndTwo"},
    {"2S (3C, 3D, 3H) 3NT", "RuleFourSpadesWith15AndTwo"},
    {"(2H, 2S) 3D 4D", "RuleFiveDiamondsWith15"},
    {"2D 3D; 2D 3NT; 2D 4S; 2D 5D; 2D 2H 3D; 2D 2H 4H; 2D 2S 3D; 2D 2S 4S; 2D 2NT 3D; "
     "2D 3C 3D; 2D 2H 2NT 3D; 2D 2H 2NT 3NT; 2D 2H 2NT 5D; 2D 2H 3H 4H; 2D 2S 2NT 3D; "
     "2D 2S 2NT 3NT; 2D 2S 2NT 5D; 2D 2S 3S 4S; 2D 2NT 3C 3NT; 2D 2NT 3C 5C; 2D 2NT 3C 5D; "
     "2D 2NT 3H 3NT; 2D 2NT 3H 4H; 2D 2NT 3H 5D; 2D 2NT 3S 3NT; 2D 2NT 3S 4S; 2D 2NT 3S 5D; "
     "2D 2NT 3NT 5D; 2D 3C 3NT 5D; 2D 3C 4C 5C",
     "Pass"},
    {"2H 3H; 2H 3NT; 2H 4H; 2H 2S 3H; 2H 2S 4S; 2H 3C 3H; 2H 3D 3H; 2H 2S 2NT 3H; "
     "2H 2S 2NT 3NT; 2H 2S 2NT 4H; 2H 2S 3S 4S; 2H 2NT 3C 3NT; 2H 2NT 3C 4H; 2H 2NT 3C 5C; "
     "2H 2NT 3D 3NT; 2H 2NT 3D 4H; 2H 2NT 3D 5D; 2H 2NT 3H 4H; 2H 2NT 3S 3NT; 2H 2NT 3S 4H; "
     "2H 2NT 3S 4S; 2H 2NT 3NT 4H; 2H 3C 3NT 4H; 2H 3C 4C 5C; 2H 3D 3NT 4H; 2H 3D 4D 5D",
     "Pass"},
    {"2S 3S; 2S 3NT; 2S 4S; 2S 3C 3S; 2S 3D 3S; 2S 3H 3S; 2S 3H 4H; 2S 2NT 3C 3NT; "
     "2S 2NT 3C 4S; 2S 2NT 3C 5C; 2S 2NT 3D 3NT; 2S 2NT 3D 4S; 2S 2NT 3D 5D; 2S 2NT 3H 3NT; "
     "2S 2NT 3H 4H; 2S 2NT 3H 4S; 2S 2NT 3S 4S; 2S 2NT 3NT 4S; 2S 3C 3NT 4S; 2S 3C 4C 5C; "
     "2S 3D 3NT 4S; 2S 3D 4D 5D; 2S 3H 3NT 4S",
     "Pass"},

    // ---- After three-level and higher openings ----------------------------------
    {"3C", "RuleResponseToThreeClubs"},
    {"3D", "RuleResponseToThreeDiamonds"},
    {"3H", "RuleResponseToThreeHearts"},
    {"3S", "RuleResponseToThreeSpades"},
    {"3NT", "RuleResponseToThreeNT"},
    {"3NT 4C", "RuleThreeNTOpenerAnswersStayman"},
    {"3NT 4C 4D", "RuleThreeNTResponderAfterDenial"},
    {"3NT 4C 4H", "RuleThreeNTResponderOverHearts"},
    {"3NT 4C 4D 4H", "RuleThreeNTOpenerOverFiveHearts"},
    {"3NT 4C 4D 4S", "RuleThreeNTOpenerOverFiveSpades"},
    {"3NT 4C 4S; 3NT 4C 4H 4S", "RuleFourNTWithoutFourSpades"},
    {"3NT 4D", "RuleFourHearts"},
    {"3NT 4H", "RuleFourSpades"},
    {"3C 3D; 3C 3H; 3C 3S; 3C 3NT; 3C 5C; 3D 3H; 3D 3S; 3D 3NT; 3D 5D; 3H 3S; 3H 3NT; 3H 4H; "
     "3S 3NT; 3S 4S; 3NT 6NT; 3NT 7NT; 3NT 4D 4H; 3NT 4H 4S; 3NT 4C 4D 4NT; 3NT 4C 4S 4NT; "
     "3NT 4C 4D 4H 4NT; 3NT 4C 4D 4S 4NT; 3NT 4C 4H 4S 4NT; 4H; 4S; 5C; 5D",
     "Pass"},

    // ---- Slam family A: the 4NT ace ask ---------------------------------------------
    ACE_ASK("(2C, 2C 2D, 2C 2NT, 2C 2D 3NT, 2C 2H 2NT, 2C 2S 2NT, 2C 3C 3NT, 2C 3D 3NT, "
            "2C 2D 2H 3NT, 2C 2D 2S 3NT)",
            kNoTrump),
    ACE_ASK("(1NT 2C 2D 3C, 2C 2D 3C, 2C 3C 4C, 2C 2D 3C 4C)", kClubs),
    ACE_ASK("(1NT 2C 2D 3D, 2C 2D 3D, 2C 3D 4D, 2C 2D 3D 4D)", kDiamonds),
    ACE_ASK("(2C 2D 2H, 2C 2H 3H, 2C 2D 2H 4H)", kHearts),
    ACE_ASK("(2C 2D 2S, 2C 2S 3S, 2C 2D 2S 4S)", kSpades),
    ACE_ASK("(2C 3C, 2C 2H 3C, 2C 2S 3C, 2C 2NT 3C)", kIfFour + kClubs),
    ACE_ASK("(2C 3D, 2C 2H 3D, 2C 2S 3D, 2C 2NT 3D, 2C 3C 3D)", kIfFour + kDiamonds),
    ACE_ASK("(2C 2H, 2C 2NT 3H, 2C 3C 3H, 2C 3D 3H)", kIfFour + kHearts),
    ACE_ASK("(2C 2S, 2C 2H 2S, 2C 2NT 3S, 2C 3C 3S, 2C 3D 3S)", kIfFour + kSpades),

    // ---- Slam family B: the 4C Gerber ask over no trump -----------------------------
    GERBER_ASK("(1NT, 2NT)", kGerberChoice),
    GERBER_ASK("2C 2D 2NT", kNoTrump),
};

#undef ACE_ASK
#undef GERBER_ASK

// Built from the finished array, with the slam entries that the macros add. The dispatcher and the
// accessor below both use this one object, so a change to kEntries reaches both.
const BidDispatchTable kTable("BidAfterNotrumpOrTwoLevelOpening", kEntries);

}  // namespace

// Unlike BidAfterMinorOpening, which hands back the result of its table, this function returns 1
// on every path. A dispatcher that was to be tried after it on a result of 0 would never get its
// turn, so new ones belong ahead of it.
int BidAfterNotrumpOrTwoLevelOpening(BidContext& ctx) {
  // The table has to come before the default. After 1NT 4NT the contract is partner's 4NT, which
  // the test below would answer as an ace ask; the listed entry treats it as quantitative and
  // returns first.
  if (kTable.Dispatch(ctx)) return 1;
  // Both answer rules are looked up the first time an unlisted auction arrives, whatever its
  // contract, and then kept for later calls.
  static const BidRule* const aceAnswer = FindRule("RuleAceAnswer");
  static const BidRule* const kingAnswer = FindRule("RuleKingAnswer");
  uint8_t contract = ctx.auction->ContractBid();
  const BidRule* answer = nullptr;
  // The bid value holds only level and strain, so the opponents' 4NT would compare equal to ours.
  // The test of weBidLast is what limits the answer to our side's ask.
  if (ctx.weBidLast == 1 && contract == MakeBid(4, kNoTrump)) answer = aceAnswer;
  // The contract cannot equal both bids, so at most one of the two tests sets answer and their
  // order does not matter. A 4H or 6NT contract matches neither and leaves it null.
  if (ctx.weBidLast == 1 && contract == MakeBid(5, kNoTrump)) answer = kingAnswer;
  // A null answer means either that no ask stands or that the rule was not found by name; both end
  // in a pass. That branch writes only the first rating, the one for Pass, and leaves the rest as
  // they were.
  if (answer)
    answer->Run(ctx);
  else
    ctx.ratings[0] = 3;
  return 1;
}

// Gives other files their only way to the table, which has internal linkage. It returns the object
// itself and not a copy, so the keys a test walks are the ones used in bidding, and the reference
// stays valid while the program runs.
const BidDispatchTable& NotrumpOpeningTable() { return kTable; }

}  // namespace bid
