// The advances of partner's takeout double: the table that selects them by
// their calls (its keys counted, every one of ours X or P X), what it does
// with a sequence it does not list, and the rules built from row templates
// printed back exactly as the rules are written out row by row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/bidding/competitive/DoubleAdvanceDispatch.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using bidtest::Auction;
using bidtest::Context;

// Walks the table's entries, expands the shorthand of each key into full sequences, and counts
// those sequences rather than the entries. The two totals, plus the default's pair, must then
// equal the table's own key count. A new sequence in the table therefore means changing the totals
// here as well.
TEST(DoubleAdvance, TheTableListsEachSequenceOfTheirsOnce) {
  // Each compile error becomes a failure of its own without ending the test, so one run lists them
  // all. With no errors the body never runs.
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
  // Both counters count expanded sequences of theirs: an entry whose right side expands to three
  // sequences adds 3, not 1. Sequences that select RulePass go to passes, those of other rules to
  // keys.
  int keys = 0, passes = 0;
  // Shared by all the entries, so a sequence repeated in two different entries is caught as well
  // as one repeated within a single entry. It holds only their calls. An entry for X and one for P
  // X still cannot clash, because their sequences have two calls in the first case and three in
  // the second.
  std::set<std::string> seen;
  // Nothing here depends on the order of the entries: the default may stand anywhere, and the
  // totals are compared only after the loop.
  for (const bid::BidDispatchSource& e : bid::DoubleAdvanceTable().Entries()) {
    // The one error string serves both expansions of an entry. It starts empty and is checked
    // after each expansion, so the second one also begins with an empty string.
    std::string text(e.keys), error;
    // The bar divides our calls on the left from theirs on the right. The default entry has no
    // bar, and find then returns npos.
    size_t bar = text.find('|');
    // With a bar this takes the text before it. With npos as the length, substr returns the whole
    // text, so the default's key goes through the same line.
    auto ours = bid::ExpandSequences(text.substr(0, bar), error);
    // A key that does not expand ends the whole test here, since the sizes and totals below would
    // mean nothing without its sequences.
    ASSERT_EQ(error, "") << e.keys;
    // This case has to be handled before the right side is cut out: npos + 1 wraps round to 0, and
    // substr(0) would hand back our calls as if they were theirs.
    if (bar == std::string::npos) {
      // The default: every other sequence of theirs after X or P X.
      EXPECT_EQ(std::string(e.rule), "Pass");
      // One default for X and one for P X. These are the 2 added to the key count at the end.
      EXPECT_EQ(ours.size(), 2u);
      // The default adds nothing to keys, passes or the set of seen sequences, because it names no
      // sequence of theirs.
      continue;
    }
    // Starts one past the bar, so the bar itself is not part of the text to expand. One right side
    // may expand to several sequences, and each of them is checked and counted.
    auto theirs = bid::ExpandSequences(text.substr(bar + 1), error);
    ASSERT_EQ(error, "") << e.keys;
    // Exactly one sequence of ours is needed for two reasons: ours[0] is read below, and the
    // totals add only the number of their sequences. Two on the left would give twice as many
    // pairs as are counted.
    ASSERT_EQ(ours.size(), 1u) << e.keys;
    // Their opening and one call answer X; the opening and two, P X.
    for (const auto& t : theirs) {
      // They opened, so they have made one call more than we have when the advance is due. In 1C X
      // P we have X (1) and they have 1C P (2); in 1C P P X P we have P X (2) and they have 1C P P
      // (3).
      EXPECT_EQ(ours[0].size() + 1, t.size()) << e.keys;
      // insert reports false in second when the text is already in the set, so a repeat fails with
      // the sequence named, and the loop goes on to find others.
      EXPECT_TRUE(seen.insert(bid::SequenceText(t)).second) << bid::SequenceText(t);
    }
    (std::string_view(e.rule) == "RulePass" ? passes : keys) += int(theirs.size());
  }
  // The sequences of the table as written: 105 select a rule, 16 their
  // game or a raise past our advances.
  EXPECT_EQ(keys, 105);
  // Sequences listed with RulePass are counted apart from those the table leaves out. Both end in
  // a pass, but only the listed ones are keys.
  EXPECT_EQ(passes, 16);
  // 105 + 16 + 2 = 123. This ties the count made from the written entries to the number of keys
  // the table really holds, so a key lost or added when the table is built shows up.
  EXPECT_EQ(bid::DoubleAdvanceTable().KeyCount(), 105 + 16 + 2);
}

// West opens, North doubles, East calls, South advances (or North after
// passing and doubling in the balancing seat).
struct AdvanceCase {
  // The calls in order from West, separated by spaces, ending just before the advance. Three calls
  // leave South to speak, five leave North.
  const char* auction;
  // Spades, hearts, diamonds and clubs in that order, each led by its suit letter and parted by
  // dots.
  const char* hand;
  // Written as CallText gives it, so a pass is "P" here, while the printed rules further down
  // spell it "Pass".
  const char* chosen;
  // This field is what tells a listed pass from an unlisted one: 3S X 4S and 1C X 3D both choose
  // P, but the first names RulePass and the second names no rule.
  const char* rule;  // the rule that rated, "" when the table rated itself
};

// Goes through the general rating entry point instead of calling the advance table directly, then
// checks both the call chosen and the rule recorded in the trace. The call alone would not show
// which path was taken.
TEST(DoubleAdvance, TheCompetitiveTableHandsTheAdvanceToItsTable) {
  // The points are 5 in spades, 5 in hearts and 3 in diamonds, 13 in all, with five cards in each
  // major. Since the same hand is used in each case, a different result can come only from the
  // auction.
  constexpr const char* kHearts13 = "SKQ432.HKQ432.DK2.C2";
  // The first two cases reach the same rule from the direct and the balancing seat, which shows
  // that the P before our X does not change the choice.
  const AdvanceCase kCases[] = {
      {"1C X P", kHearts13, "4H", "RuleAdvanceOverOneClubPass"},
      {"1C P P X P", kHearts13, "4H", "RuleAdvanceOverOneClubPass"},
      {"3S X 4S", kHearts13, "P", "RulePass"},
      // Their sequences the table does not list rate Pass.
      {"1C X 3D", kHearts13, "P", ""},
      {"1C P P X 1D", kHearts13, "P", ""},
  };
  for (const AdvanceCase& c : kCases) {
    bid::BidAuction a = Auction(bid::kWest, c.auction);
    bid::BidContext ctx = Context(a, c.hand);
    // Has to run before the two checks below: the chosen call is read from the context it has
    // rated, and the trace is that of the last rating.
    bid::RateCalls(ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), c.chosen) << c.auction;
    // LastTrace takes no context, so it must be read in the same pass of the loop, before the next
    // case is rated.
    const bid::BidRule* rule = bid::LastTrace().rule;
    // The pointer is null when no rule did the rating, so it is tested before Name is called, and
    // null is matched with the empty name in the case. Making the expected side a std::string
    // compares the text, not addresses.
    EXPECT_EQ(rule ? rule->Name() : "", std::string(c.rule)) << c.auction;
  }
}

// Pairs a rule's name with its full expected printout. A change to a shared row template can alter
// several of these texts at once.
struct Printed {
  const char* rule;
  // The name on a line, then one numbered line per row with its condition and call, ending with
  // the otherwise row. Order carries meaning: over 1C 1H with 10 points and four spades, six
  // diamonds meet row 4 and bid 2D, while five diamonds miss it and bid 2S by row 5.
  const char* rows;
};

// The rules that the row templates build, each printed as it is written
// out row by row.
const Printed kTemplateBuilt[] = {
    {"RuleAdvanceOverOneClubOneHeart",
     "RuleAdvanceOverOneClubOneHeart\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2H\n"
     "  4 | len(D) >= 6 and hcp >= 10 | -> 2D\n"
     "  5 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  6 | len(D) >= 4 and hcp >= 10 | -> 2D\n"
     "  7 | len(C) >= 1 and pts(C) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 10 | -> 2NT\n"
     "  8 | hcp >= 6 and len(S) >= 4 | -> 1S\n"
     "  9 | hcp >= 6 and pts(C) >= 3 and pts(H) >= 3 | -> 1NT\n"
     "  10 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneClubOneSpade",
     "RuleAdvanceOverOneClubOneSpade\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2S\n"
     "  4 | len(D) >= 6 and hcp >= 10 | -> 2D\n"
     "  5 | len(H) >= 4 and hcp >= 10 | -> 2H\n"
     "  6 | len(D) >= 4 and hcp >= 10 | -> 2D\n"
     "  7 | len(C) >= 1 and pts(C) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 10 | -> 2NT\n"
     "  8 | hcp >= 6 and pts(C) >= 3 and pts(S) >= 3 | -> 1NT\n"
     "  9 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneClubTwoHearts",
     "RuleAdvanceOverOneClubTwoHearts\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  4 | len(C) >= 1 and pts(C) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 10 | -> 2NT\n"
     "  5 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneClubTwoSpades",
     "RuleAdvanceOverOneClubTwoSpades\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | len(C) >= 1 and pts(C) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 10 | -> 2NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneClubRaise",
     "RuleAdvanceOverOneClubRaise\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  3 | len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneDiamondOneHeart",
     "RuleAdvanceOverOneDiamondOneHeart\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2H\n"
     "  4 | len(C) >= 6 and hcp >= 10 | -> 2C\n"
     "  5 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  6 | len(C) >= 4 and hcp >= 10 | -> 2C\n"
     "  7 | len(D) >= 1 and pts(D) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 10 | -> 2NT\n"
     "  8 | hcp >= 6 and len(S) >= 4 | -> 1S\n"
     "  9 | hcp >= 6 and pts(D) >= 3 and pts(H) >= 3 | -> 1NT\n"
     "  10 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneDiamondOneSpade",
     "RuleAdvanceOverOneDiamondOneSpade\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2S\n"
     "  4 | len(C) >= 6 and hcp >= 10 | -> 2C\n"
     "  5 | len(H) >= 4 and hcp >= 10 | -> 2H\n"
     "  6 | len(C) >= 4 and hcp >= 10 | -> 2C\n"
     "  7 | len(D) >= 1 and pts(D) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 10 | -> 2NT\n"
     "  8 | hcp >= 6 and pts(D) >= 3 and pts(S) >= 3 | -> 1NT\n"
     "  9 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverDiamondsTwoHearts",
     "RuleAdvanceOverDiamondsTwoHearts\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  4 | len(D) >= 1 and pts(D) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 10 | -> 2NT\n"
     "  5 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverDiamondsTwoSpades",
     "RuleAdvanceOverDiamondsTwoSpades\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | len(D) >= 1 and pts(D) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 10 | -> 2NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneDiamondThreeClubs",
     "RuleAdvanceOverOneDiamondThreeClubs\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  3 | len(C) >= 1 and pts(C) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneHeartRedouble",
     "RuleAdvanceOverOneHeartRedouble\n"
     "  1 | len(C) >= 6 | -> 2C\n"
     "  2 | len(D) >= 6 | -> 2D\n"
     "  3 | len(S) >= 4 | -> 1S\n"
     "  4 | len(C) >= 4 | -> 2C\n"
     "  5 | len(D) >= 4 | -> 2D\n"
     "  6 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneHeartTwoClubs",
     "RuleAdvanceOverOneHeartTwoClubs\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2H\n"
     "  4 | len(D) >= 6 and hcp >= 10 | -> 2D\n"
     "  5 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  6 | len(H) >= 1 and pts(H) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 10 | -> 2NT\n"
     "  7 | len(D) >= 4 and hcp >= 10 | -> 2D\n"
     "  8 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneHeartTwoDiamonds",
     "RuleAdvanceOverOneHeartTwoDiamonds\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2H\n"
     "  4 | len(S) >= 4 and hcp >= 10 | -> 2S\n"
     "  5 | len(H) >= 1 and pts(H) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 10 | -> 2NT\n"
     "  6 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneHeartTwoSpades",
     "RuleAdvanceOverOneHeartTwoSpades\n"
     "  1 | len(H) >= 1 and pts(H) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 10 | -> 2NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverHeartsRaise",
     "RuleAdvanceOverHeartsRaise\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverHeartsThreeClubs",
     "RuleAdvanceOverHeartsThreeClubs\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverHeartsThreeDiamonds",
     "RuleAdvanceOverHeartsThreeDiamonds\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 1 and pts(H) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneSpadeRedouble",
     "RuleAdvanceOverOneSpadeRedouble\n"
     "  1 | len(C) >= 6 | -> 2C\n"
     "  2 | len(D) >= 6 | -> 2D\n"
     "  3 | len(H) >= 4 | -> 2H\n"
     "  4 | len(C) >= 4 | -> 2C\n"
     "  5 | len(D) >= 4 | -> 2D\n"
     "  6 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneSpadeTwoClubs",
     "RuleAdvanceOverOneSpadeTwoClubs\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2S\n"
     "  4 | len(D) >= 6 and hcp >= 10 | -> 2D\n"
     "  5 | len(H) >= 4 and hcp >= 10 | -> 2H\n"
     "  6 | len(S) >= 1 and pts(S) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 10 | -> 2NT\n"
     "  7 | len(D) >= 4 and hcp >= 10 | -> 2D\n"
     "  8 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverOneSpadeTwoDiamonds",
     "RuleAdvanceOverOneSpadeTwoDiamonds\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | hcp >= 13 | -> 2S\n"
     "  4 | len(H) >= 4 and hcp >= 10 | -> 2H\n"
     "  5 | len(S) >= 1 and pts(S) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 10 | -> 2NT\n"
     "  6 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverBothMajors",
     "RuleAdvanceOverBothMajors\n"
     "  1 | len(S) >= 1 and pts(S) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 10 | -> 2NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverSpadesRaise",
     "RuleAdvanceOverSpadesRaise\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverSpadesThreeClubs",
     "RuleAdvanceOverSpadesThreeClubs\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverSpadesThreeDiamonds",
     "RuleAdvanceOverSpadesThreeDiamonds\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 1 and pts(S) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverTwoDiamondsThreeClubs",
     "RuleAdvanceOverTwoDiamondsThreeClubs\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  3 | len(D) >= 1 and pts(D) >= 3 and len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverDiamondsRaise",
     "RuleAdvanceOverDiamondsRaise\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  3 | len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverThreeClubs",
     "RuleAdvanceOverThreeClubs\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  3 | len(C) >= 1 and pts(C) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | len(D) >= 6 | -> 3D\n"
     "  5 | len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
     "  6 | len(S) >= 4 | -> 3S\n"
     "  7 | len(D) >= 4 | -> 3D\n"
     "  8 | len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
     "  9 | len(S) >= 3 | -> 3S\n"
     "  10 | otherwise | -> 3D\n"},
    {"RuleAdvanceOverThreeClubsThreeDiamonds",
     "RuleAdvanceOverThreeClubsThreeDiamonds\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  3 | len(C) >= 1 and pts(C) >= 3 and len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverThreeClubsThreeHearts",
     "RuleAdvanceOverThreeClubsThreeHearts\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverThreeClubsThreeSpades",
     "RuleAdvanceOverThreeClubsThreeSpades\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(C) >= 1 and pts(C) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverThreeDiamonds",
     "RuleAdvanceOverThreeDiamonds\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  3 | len(D) >= 1 and pts(D) >= 3 and hcp >= 13 | -> 3NT\n"
     "  4 | len(C) >= 6 | -> 4C\n"
     "  5 | len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
     "  6 | len(S) >= 4 | -> 3S\n"
     "  7 | len(C) >= 4 | -> 4C\n"
     "  8 | len(H) >= 3 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
     "  9 | len(S) >= 3 | -> 3S\n"
     "  10 | otherwise | -> 4C\n"},
    {"RuleAdvanceOverThreeDiamondsThreeHearts",
     "RuleAdvanceOverThreeDiamondsThreeHearts\n"
     "  1 | len(S) >= 5 and pts(S) >= 5 and hcp >= 13 | -> 4S\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(H) >= 1 and pts(H) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
    {"RuleAdvanceOverThreeDiamondsThreeSpades",
     "RuleAdvanceOverThreeDiamondsThreeSpades\n"
     "  1 | len(H) >= 5 and pts(H) >= 5 and hcp >= 13 | -> 4H\n"
     "  2 | len(D) >= 1 and pts(D) >= 3 and len(S) >= 1 and pts(S) >= 3 and hcp >= 13 | -> 3NT\n"
     "  3 | otherwise | -> Pass\n"},
};

// Looks each rule up by name and compares its whole printout, so a changed threshold, a swapped
// pair of rows or a different order of suits within a condition fails, even where the calls chosen
// would be the same.
TEST(DoubleAdvance, TheTemplateBuiltRulesPrintAsWrittenOut) {
  for (const Printed& p : kTemplateBuilt) {
    const bid::BidRule* rule = bid::FindRule(p.rule);
    // Stops the test at the first name not found, because the next line goes through the pointer.
    ASSERT_NE(rule, nullptr) << p.rule;
    // The match is exact, down to the two leading spaces and the final line break. A mismatch does
    // not stop the loop, and the printed text begins with the rule's name, which identifies it in
    // the failure.
    EXPECT_EQ(rule->Print(), p.rows);
  }
}

}  // namespace
