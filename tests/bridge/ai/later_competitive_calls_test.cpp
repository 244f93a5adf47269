// The later competitive calls: the advancer after its cue bid and the
// doubler's three-level suit, the doubler after a jump advance, the opener
// after a negative double or partner's bid over their interference, and our
// second call after a notrump or two-level start. Template members probed
// row by row on hands of their own suits, the written-out rules at their
// thresholds, the Parts' edge hands, one call from every rule, and the
// share of computer auctions that reach these rules.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/bridge/ai/ComputerAuctions.h"
#include "tests/bridge/ai/RuleFileChecks.h"

namespace {

using bidtest::HandOf;
using bidtest::Probe;
using bidtest::ProbeRule;
using bidtest::RuleCase;

// These titles are keys rather than labels: RulesOfFile turns one into a set of rule names and
// ExpectEveryRuleRatesOneCall takes it as well. The same constants serve the row coverage, the
// rating check and the count over computer auctions, so the three tests speak of the same groups
// of rules.
constexpr const char* kCueJumpTitle = "Later calls after a cue bid or a jump advance";
constexpr const char* kNegativeDoubleTitle = "Opener's rebid after partner's negative double of a minor opening";
constexpr const char* kInterferenceTitle = "Opener's rebid after partner's bid over their interference";
constexpr const char* kSecondCallTitle = "Our second call after a notrump, two-level or 2NT start in competition";

// Joins a level and a suit letter into the call text the probes expect, as "4" and 'H' into "4H".
// Callers keep the result in a named local and hand over its c_str(), so the characters stay alive
// until the probes have run.
std::string Bid(const char* level, char suit) { return std::string(level) + suit; }

// One loop covers a family of rules that differ in the doubler's major, the support needed and
// whether row 3 exists. The probe hands are built from those three values instead of being written
// out, so a new member of the family needs just a line in the table. Each probe gives the row
// expected to answer as well as the call, because a right call from the wrong row would hide a
// changed condition.
TEST(LaterCompetitiveCalls, AdvancerAfterTheDoublersMajorKeepsItsRows) {
  const struct {
    const char* rule;
    // The major the doubler bid at the three level. Row 1 raises it to game, and the hands are
    // built around its length.
    char r;
    // The fewest cards in that major with which row 1 bids game: three as a rule, four for the two
    // hearts rules over a response to the spade opening.
    int support;
    bool spades;  // the long good spade suit row
  } members[] = {
      {"RuleAdvancerAfterClubCueAndThreeHearts", 'H', 3, true},
      {"RuleAdvancerAfterClubCueAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterDiamondCueOverClubsAndThreeHearts", 'H', 3, true},
      {"RuleAdvancerAfterDiamondCueOverClubsAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterDiamondCueAndThreeHearts", 'H', 3, true},
      {"RuleAdvancerAfterDiamondCueAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterHeartCueWithClubsAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterHeartCueWithDiamondsAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterHeartCueAndThreeSpades", 'S', 3, false},
      {"RuleAdvancerAfterSpadeCueOverClubOpeningAndThreeHearts", 'H', 3, false},
      {"RuleAdvancerAfterSpadeCueOverDiamondOpeningAndThreeHearts", 'H', 3, false},
      {"RuleAdvancerAfterSpadeCueAndThreeHearts", 'H', 3, false},
      {"RuleAdvancerAfterSpadeCueOverClubResponseAndThreeHearts", 'H', 4, false},
      {"RuleAdvancerAfterSpadeCueOverDiamondResponseAndThreeHearts", 'H', 4, false},
  };
  for (const auto& m : members) {
    // The three suits other than the doubler's, in the order spades, hearts, diamonds, clubs:
    // "SDC" when the major is hearts, "HDC" when it is spades. Diamonds and clubs therefore land
    // at rest[1] and rest[2] in both cases, and rest[0] is the other major.
    std::string rest;
    for (char s : std::string("SHDC"))
      if (s != m.r) rest += s;
    // Support of exactly the length needed; one card less with 3 points
    // and three or more cards in every other suit.
    const char* support = m.support == 4 ? "5432" : "432";
    // One card fewer than row 1 needs: three cards when it asks for four, two when it asks for
    // three. Hands built with this holding can't be answered by row 1, so they test the rows below
    // it.
    const char* shortOf = m.support == 4 ? "432" : "32";
    // Clubs in the 3NT probe, since rest[2] is clubs for both majors. The holding has the king and
    // at least three cards, enough to count the suit as covered.
    const char* longest = m.support == 4 ? "K32" : "KJ32";
    const std::string game = Bid("4", m.r);
    // The members share their probe hands, so a failure would not show which rule it came from
    // without the name in the trace.
    SCOPED_TRACE(m.rule);
    // Row 1's hand has no honour at all: it passes only if length alone decides, and it would fail
    // if a point limit crept into the raise. Row 2's hand is a card short of support with a king
    // in each other suit, which leaves 3NT. Row 4's hand has two cards in both majors and no
    // honours, so the same text serves the hearts and the spades rules.
    std::vector<Probe> probes = {
        {"1", HandOf({{m.r, support}, {rest[0], "5432"}, {rest[1], "432"}, {rest[2], "32"}}), game.c_str()},
        {"2", HandOf({{m.r, shortOf}, {rest[0], "K32"}, {rest[1], "K32"}, {rest[2], longest}}), "3NT"},
        {"4", "S32.H32.D65432.C5432", "P"},
    };
    // Only some of the hearts rules have a row 3. The hand holds six spades with ace, king and
    // jack, 8 points, while two hearts rule out the raise and the empty minors rule out 3NT. The
    // first entry of kCases is its counterpart: six spades with ace and queen, 6 points, fall
    // through to Pass.
    if (m.spades) probes.push_back({"3", "SAKJ432.H32.D432.C32", "3S"});
    ProbeRule(m.rule, probes);
    // One card short of support and the suits not covered: Pass.
    EXPECT_EQ(bidtest::RunRuleOn(m.rule, HandOf({{m.r, shortOf}, {rest[0], "65432"}, {rest[1], "5432"},
                                                  {rest[2], m.support == 4 ? "2" : "32"}}))
                  .call,
              "P");
  }
}

// The two rules mirror each other: the doubler's minor and the cued minor change places, and the
// hands are built by suit letter so that one set of probes fits both. Rows 3 and 4 swap the majors
// in the same way, each with a singleton in the doubler's minor and nothing in the cued one, so
// neither the minor game nor 3NT can answer first.
TEST(LaterCompetitiveCalls, AdvancerAfterTheDoublersMinorKeepsItsRows) {
  // The names have different lengths, yet std::tuple deduces const char* for each of them. Both
  // tuples therefore have the same type, which a braced list in a range-based for requires.
  for (const auto& [rule, minor, cue] : {std::tuple{"RuleAdvancerAfterClubCueAndThreeDiamonds", 'D', 'C'},
                                         std::tuple{"RuleAdvancerAfterDiamondCueAndThreeClubs", 'C', 'D'}}) {
    // A minor needs the five level for game, against four for the majors above. Row 1's hand
    // reaches it with 16 points and four cards in the suit; row 2's has three small cards there
    // and 10 points in the other suits, and bids 3NT.
    const std::string game = Bid("5", minor);
    ProbeRule(rule, {{"1", HandOf({{minor, "AK32"}, {'S', "A32"}, {'H', "K32"}, {cue, "Q32"}}), game.c_str()},
                     {"2", HandOf({{minor, "432"}, {'S', "K32"}, {'H', "K32"}, {cue, "KJ32"}}), "3NT"},
                     {"3", HandOf({{minor, "2"}, {'S', "32"}, {'H', "AQ5432"}, {cue, "5432"}}), "3H"},
                     {"4", HandOf({{minor, "2"}, {'S', "AQ5432"}, {'H', "32"}, {cue, "5432"}}), "3S"},
                     {"5", HandOf({{minor, "32"}, {'S', "5432"}, {'H', "5432"}, {cue, "432"}}), "P"}});
  }
}

// Here x and y are the two suits left besides clubs and the opening suit, x being the lower. The
// order matters: row 4 bids x and row 5 bids y, so swapping them in a tuple would make the
// expected calls wrong.
TEST(LaterCompetitiveCalls, DoublerAfterTheClubJumpKeepsItsRows) {
  for (const auto& [rule, x, y] : {std::tuple{"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", 'H', 'S'},
                                   std::tuple{"RuleDoublerAfterThreeClubAdvanceOverOneHeart", 'D', 'S'},
                                   std::tuple{"RuleDoublerAfterThreeClubAdvanceOverOneSpade", 'D', 'H'}}) {
    // Builds a hand for the long-suit rows. All four suits start as a doubleton, then one grows to
    // six cards and another to three, which gives 6 + 3 + 2 + 2 = 13. Clubs must stay at two,
    // because these rows apply only with at most two clubs. Ace and king make 7 points, too few
    // for the game rows above them.
    auto six = [&](char suit, char other) {
      std::map<char, std::string> h = {{'S', "32"}, {'H', "32"}, {'D', "32"}, {'C', "32"}};
      h[suit] = "AK5432";
      h[other] = "432";
      return HandOf(h);
    };
    const std::string xBid = Bid("3", x), yBid = Bid("3", y);
    // The first three hands and the last are the same for all three rules, which works because
    // each of the first three has a king or better in every suit, whichever one was opened. Row 1
    // has 18 points and four clubs. Row 2 has 16 and five clubs, so it misses the 17 of row 1 but
    // meets the 15 asked with a fifth club. Row 3 also has 16, but with three clubs only 3NT is
    // left.
    ProbeRule(rule, {{"1", "SA32.HA32.DK32.CAK32", "5C"},
                     {"2", "SA32.HK2.DK32.CAQ432", "5C"},
                     {"3", "SK32.HK32.DKJ32.CAQ2", "3NT"},
                     {"4", six(x, y), xBid.c_str()},
                     {"5", six(y, x), yBid.c_str()},
                     {"6", "S5432.H5432.D32.C432", "P"}});
  }
}

// Each entry gives a rule, a hand, the expected call and the label of the row that must choose it.
// Hands list spades, hearts, diamonds and clubs in that order, and a letter with no cards after it
// is a void. Labels such as "4a" and "4b" name separate rows: with four cards in each major, 7
// points in hearts against 2 in spades bid 2H from 4a, and 7 in spades against 3 in hearts bid 2S
// from 4b. The table also feeds the row coverage test below, so removing an entry can leave a row
// without a hand and fail that test.
const RuleCase kCases[] = {
    // The advancer: six spades of 8 points bid 3S, of 6 points pass.
    {"RuleAdvancerAfterClubCueAndThreeHearts", "SAQ5432.H32.D432.C32", "P", "4"},
    // Over their response to the spade opening three hearts are not enough.
    {"RuleAdvancerAfterSpadeCueOverClubResponseAndThreeHearts", "S432.H432.D5432.C432", "P", "4"},
    // 15 and four diamonds: 5D; 14 with the suits covered: 3NT.
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", "SA32.HK32.DAJ32.CK32", "5D", "1"},
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", "SA32.HK32.DQJ32.CK32", "3NT", "2"},
    // A singleton diamond, no 3NT, six hearts of 5 points and fewer spades:
    // 3H; six of each at 5 points, hearts need more points than the spades.
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", "S32.HKQ5432.D2.C5432", "3H", "3"},
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", "SKQ5432.HKQ5432.D2.C", "3S", "4"},
    {"RuleAdvancerAfterClubCueAndThreeDiamonds", "S32.HKJ5432.D2.C5432", "P", "5"},
    // 16 and four clubs: no 5C from row 1.
    {"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", "SA32.HK32.DK32.CAQ32", "3NT", "3"},
    {"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", "SA32.HK32.DQ32.CKQ32", "P", "6"},
    {"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", "SA32.HK2.DQ32.CQJ432", "P", "6"},
    {"RuleDoublerAfterThreeClubAdvanceOverOneDiamond", "S2.HAK5432.D432.C432", "P", "6"},
    // The 3H jump over 1S: 14 and four hearts bid game, 14 and three pass.
    {"RuleDoublerAfterThreeHeartAdvanceOverOneSpade", "SA32.HK432.DK32.CQJ2", "4H", "2"},
    {"RuleDoublerAfterThreeHeartAdvanceOverOneSpade", "SA32.HK32.DK32.CQJ32", "P", "4"},
    {"RuleDoublerAfterThreeHeartAdvanceOverOneSpade", "SA32.HK32.DK32.CKQ32", "4H", "1"},
    {"RuleDoublerAfterThreeHeartAdvanceOverOneSpade", "SAK2.HK2.DK432.CQJ32", "3NT", "3"},
    // 1C X after their 1D.
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SA2.HKQ5432.D32.C432", "2H", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SAK5432.HQ5432.D.C32", "2S", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "S32.H32.D32.CAKQ5432", "2C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "S32.HAK432.D32.CQ432", "2H", "4"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SAK432.HQ432.D2.C432", "2S", "5"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SQ432.HAK32.D2.C5432", "2H", "6"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SAK32.HQJ32.D2.C5432", "2S", "7"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SQ32.HAK2.D432.CA432", "1H", "8"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneDiamond", "SAK2.HQ32.D432.CA432", "1S", "9"},
    // 1C X after their 1H with three spades, four diamonds, five clubs: 1NT.
    {"RuleClubOpenerAfterNegativeDoubleOfOneHeart", "SA32.H2.DK432.CAQ432", "1NT", "4"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneHeart", "SA432.H2.DK43.CAQ432", "2S", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneHeart", "SA3.H32.DK5432.CAQ43", "2D", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneHeart", "SA3.H32.DK32.CAQ5432", "2C", "3"},
    // 1C X after their 2D.
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SA2.HKQ432.D32.C5432", "2H", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK432.HQ432.D2.C432", "2S", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "S32.H32.D32.CAKQ5432", "3C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SQ432.HAK32.D2.C5432", "2H", "4a"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK32.HQJ32.D2.C5432", "2S", "4b"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SQ32.HAK2.D432.CA432", "2H", "4c"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SAK2.HQ32.D432.CA432", "2S", "4d"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "S32.HAK.D5432.CA5432", "2H", "4e"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "S32.H32.D5432.CAK432", "2S", "4f"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "S2.HA.DQ65432.CAK432", "2H", "4g"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "SA.H2.DQ65432.CAK432", "2S", "4h"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoDiamonds", "S.H.DAK765432.CAK432", "2S", "5"},
    // 1D X after their 2C: four hearts before six diamonds.
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S2.HK432.DAKQ432.C32", "2H", "1"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "SK432.HQ32.DAK32.C32", "2S", "2"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S32.H32.DAKQ432.C432", "2D", "3"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "SQ32.HAK2.DA432.C432", "2H", "4a"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "SAK2.HQ32.DA432.C432", "2S", "4b"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S32.HAK.DA5432.C5432", "2H", "4c"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S32.H32.DA5432.CK432", "2S", "4d"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S2.HA.DAK432.CQ65432", "2H", "4e"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "SA.H2.DAK432.CQ65432", "2S", "4f"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoClubs", "S.H.DAK432.CAK765432", "2S", "5"},
    // The other one-level overcalls.
    {"RuleClubOpenerAfterNegativeDoubleOfOneSpade", "S2.HA432.DK43.CAQ432", "2H", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneSpade", "S32.HA3.DK5432.CAQ43", "2D", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneSpade", "S32.HA3.DK32.CAQ5432", "2C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfOneSpade", "S2.HA32.DK432.CAQ432", "1NT", "4"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneHeart", "SA432.H2.DAQ432.CK43", "2S", "1"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneHeart", "SA3.H32.DAQ43.CK5432", "2C", "2"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneHeart", "SA3.H32.DAQ5432.CK32", "2D", "3"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneHeart", "SA32.H2.DAQ432.CK432", "1NT", "4"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneSpade", "S2.HA432.DAQ432.CK43", "2H", "1"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneSpade", "S32.HA3.DAQ43.CK5432", "2C", "2"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneSpade", "S32.HA3.DAQ5432.CK32", "2D", "3"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfOneSpade", "S2.HA32.DAQ432.CK432", "1NT", "4"},
    // 1C X after their 2H: two spades and five clubs bid 2S; one spade and
    // three diamonds 3D.
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA432.H2.DK32.CAQ432", "2S", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA32.H2.DK432.CAQ432", "3D", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA32.H432.D2.CAKQ432", "3C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA32.H432.DK32.CAQ32", "2S", "6"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA2.H432.DK2.CAQ5432", "3C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA2.H432.DK32.CAQ432", "3D", "4"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA.H5432.DK32.CAQ432", "3D", "4"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA.H65432.DK2.CAQ432", "3D", "5"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoHearts", "SA32.H432.DK2.CAQ432", "2S", "6"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S2.HA432.DK32.CAQ432", "3H", "1"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S2.HA32.DK432.CAQ432", "3D", "2"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S432.HA32.D2.CAKQ432", "3C", "3"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S432.HA2.DK32.CAQ432", "3D", "4"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S65432.HA.DK2.CAQ432", "3D", "5"},
    {"RuleClubOpenerAfterNegativeDoubleOfTwoSpades", "S432.HA32.DK2.CAQ432", "3H", "6"},
    // 1D X after their 2H with three spades and five clubs: 3S.
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts", "SA32.H32.DAQ2.CK5432", "3S", "4"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts", "SA432.H2.DAQ32.CK432", "3S", "1"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts", "SA2.H432.DAQ5432.CK2", "3D", "2"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoHearts", "SA2.H432.DAQ2.CK5432", "3C", "3"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades", "S2.HA432.DAQ32.CK432", "3H", "1"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades", "S432.HA2.DAQ5432.CK2", "3D", "2"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades", "S432.HA2.DAQ2.CK5432", "3C", "3"},
    {"RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades", "S32.HA32.DAQ2.CK5432", "3H", "4"},
    // The opener after partner's cue bid.
    {"RuleClubOpenerAfterDiamondCueBid", "SQ32.HQ32.DK32.CAQ32", "3NT", "1"},
    {"RuleClubOpenerAfterDiamondCueBid", "S32.HAK432.D2.CQ5432", "3H", "2"},
    {"RuleClubOpenerAfterDiamondCueBid", "SAK432.HQ5432.D2.C32", "3S", "3"},
    {"RuleClubOpenerAfterDiamondCueBid", "S432.H32.D2.CAKQ5432", "3C", "4"},
    {"RuleClubOpenerAfterDiamondCueBid", "SQ32.HAK32.D2.CQ5432", "2H", "5"},
    {"RuleClubOpenerAfterDiamondCueBid", "SAK32.HAK32.D2.C5432", "2S", "6"},
    {"RuleClubOpenerAfterDiamondCueBid", "SQ32.HQ32.D432.CAK32", "2NT", "7"},
    {"RuleClubOpenerAfterHeartCueBid", "SQ32.HK32.DQ32.CAQ32", "3NT", "1"},
    {"RuleClubOpenerAfterHeartCueBid", "SAK432.H2.DQ432.C432", "3S", "2"},
    {"RuleClubOpenerAfterHeartCueBid", "S32.H2.DAK432.CQ5432", "3D", "3"},
    {"RuleClubOpenerAfterHeartCueBid", "S32.H2.D32.CAKQ65432", "3C", "4"},
    {"RuleClubOpenerAfterHeartCueBid", "SAK32.H32.DQ432.C432", "2S", "5"},
    {"RuleClubOpenerAfterHeartCueBid", "S432.H32.DAK32.CQ432", "3D", "6"},
    {"RuleClubOpenerAfterHeartCueBid", "S432.H32.DAK2.CQ5432", "2NT", "7"},
    // Four hearts, four diamonds, five clubs after their 1S: 3D, not hearts.
    {"RuleClubOpenerAfterSpadeCueBid", "S.HA432.DK432.CAQ432", "3D", "5"},
    {"RuleClubOpenerAfterSpadeCueBid", "SK32.HQ32.DQ32.CAQ32", "3NT", "1"},
    {"RuleClubOpenerAfterSpadeCueBid", "S2.HAK432.D432.CQ432", "3H", "2"},
    {"RuleClubOpenerAfterSpadeCueBid", "S2.H432.DAK432.CQ432", "3D", "3"},
    {"RuleClubOpenerAfterSpadeCueBid", "S2.H32.D432.CAKQ5432", "3C", "4"},
    {"RuleClubOpenerAfterSpadeCueBid", "S32.HAK2.D432.CQ5432", "2NT", "6"},
    {"RuleDiamondOpenerAfterHeartCueBid", "SQ32.HK32.DAQ32.CQ32", "3NT", "1"},
    {"RuleDiamondOpenerAfterHeartCueBid", "SAK432.H2.DQ432.C432", "3S", "2"},
    {"RuleDiamondOpenerAfterHeartCueBid", "S32.H2.DQ5432.CAK432", "3C", "3"},
    {"RuleDiamondOpenerAfterHeartCueBid", "S32.H2.DAKQ5432.C432", "3D", "4"},
    {"RuleDiamondOpenerAfterHeartCueBid", "SAK32.H32.DQ432.C432", "2S", "5"},
    {"RuleDiamondOpenerAfterHeartCueBid", "S432.H32.DAK32.CQ432", "2NT", "6"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "SK32.HQ32.DAQ32.CQ32", "3NT", "1"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "S2.HAK432.DQ432.C432", "3H", "2"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "S2.H32.DQ5432.CAK432", "3C", "3"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "S2.H32.DAKQ5432.C432", "3D", "4"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "S32.H432.DAK32.CQ432", "3C", "5"},
    {"RuleDiamondOpenerAfterSpadeCueBid", "S32.HAK32.DQ5432.C32", "2NT", "6"},
    // Five hearts and five clubs after their 1S: 3C; five hearts, no
    // five-card minor, no 3NT: 3H.
    {"RuleHeartOpenerAfterSpadeCueBid", "S2.HAK432.D32.CQ5432", "3C", "3"},
    {"RuleHeartOpenerAfterSpadeCueBid", "S32.HAK432.D432.CQ32", "3H", "5"},
    {"RuleHeartOpenerAfterSpadeCueBid", "SK32.HQ32.DQ32.CAQ32", "3NT", "1"},
    {"RuleHeartOpenerAfterSpadeCueBid", "S2.HAK5432.D432.C432", "3H", "2"},
    {"RuleHeartOpenerAfterSpadeCueBid", "S2.HAK432.DQ5432.C32", "3D", "4"},
    // The single-suit rules.
    {"RuleFiveDiamondsWithFourElseThreeNT", "SA32.HK32.DQ432.C432", "5D", "1"},
    {"RuleFiveDiamondsWithFourElseThreeNT", "SA432.HK32.DQ32.C432", "3NT", "2"},
    {"RuleFiveClubsWithFour", "SA32.HK32.D432.CQ432", "5C", "1"},
    {"RuleFiveClubsWithFour", "SA432.HK32.D432.CQ32", "P", "2"},
    {"RuleFourSpadesWithFourOrThreeAnd15", "SAK2.HAK2.DQ432.C432", "4S", "1"},
    {"RuleFourSpadesWithFourOrThreeAnd15", "SAK2.HAJ2.DQ432.C432", "P", "3"},
    {"RuleFourSpadesWithFourOrThreeAnd15", "S5432.HAJ2.DQ432.C32", "4S", "2"},
    {"RuleFourHeartsWithFiveElseThreeNT", "S32.HAK432.D432.C432", "4H", "1"},
    {"RuleFourHeartsWithFiveElseThreeNT", "S432.HAK32.D432.C432", "3NT", "2"},
    // The 1NT opener after the 3C cue of their 2C.
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK32.H32.DAQ432.C32", "3D", "3"},
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK32.HAQ32.D432.C32", "3S", "4"},
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK2.HAQ2.DK32.CJ432", "3D", "6"},
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK432.HAQ432.D2.C32", "3S", "1"},
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK2.HAQ432.DK2.C432", "3H", "2"},
    {"RuleThreeOfAMajorElseThreeDiamonds", "SAK2.HAQ32.DK2.C5432", "3H", "5"},
};

// Two checks in sequence. The cases are run first, and the rows they reached are kept; then every
// row of the chosen rules must be among them. A row added to one of these rules therefore needs a
// case in kCases before the test passes again.
TEST(LaterCompetitiveCalls, WrittenOutRulesAndTheEdgeHands) {
  auto reached = bidtest::CheckRuleCases(kCases);
  // The names come from the rule groups themselves rather than from kCases. A rule that has no
  // case at all is then still expected, instead of dropping out of the check unnoticed.
  std::set<std::string> names = bidtest::RulesOfFile(kNegativeDoubleTitle);
  for (const std::string& n : bidtest::RulesOfFile(kInterferenceTitle)) names.insert(n);
  for (const std::string& n : bidtest::RulesOfFile(kSecondCallTitle)) names.insert(n);
  // The cue-bid and jump title is not added as a whole, since the advancer rules and the doubler
  // rules after the club jump have their rows probed in the tests above. This rule has no such
  // probes: its four rows are reached through kCases alone, so it is added by name.
  names.insert("RuleDoublerAfterThreeHeartAdvanceOverOneSpade");
  bidtest::ExpectEveryRowReached(names, reached);
}

// Goes by title and writes down no hands of its own. It complements the row tests, whose hands are
// each picked to make one known row answer.
TEST(LaterCompetitiveCalls, EveryRuleRatesOneCall) {
  bidtest::ExpectEveryRuleRatesOneCall(kCueJumpTitle, 20, 120, 149);
  bidtest::ExpectEveryRuleRatesOneCall(kNegativeDoubleTitle, 11, 120, 150);
  bidtest::ExpectEveryRuleRatesOneCall(kInterferenceTitle, 10, 120, 151);
  bidtest::ExpectEveryRuleRatesOneCall(kSecondCallTitle, 1, 120, 152);
}

// Compares the whole printed text for one rule from each of three families: advancer, opener and
// doubler. The hands above test what the rows do; this test fixes the suits, limits, clause order
// and row labels, so a template argument in the wrong place shows up even where no hand would
// notice it.
TEST(LaterCompetitiveCalls, TemplateBuiltRulesPrintAsTheTablesWriteThem) {
  // The labels go from 2 to 4 because this rule has no row for long spades; the last row keeps its
  // label in rules with and without row 3. Row 1 asks for four hearts, which is the support value
  // 4 given for this rule in the members table.
  EXPECT_EQ(bid::FindRule("RuleAdvancerAfterSpadeCueOverDiamondResponseAndThreeHearts")->Print(),
            "RuleAdvancerAfterSpadeCueOverDiamondResponseAndThreeHearts\n"
            "  1 | len(H) >= 4 | -> 4H\n"
            "  2 | pts(S) >= 3 and pts(D) >= 3 and pts(C) >= 2 and len(S) >= 2 and len(D) >= 2 and "
            "len(C) >= 2 | -> 3NT\n"
            "  4 | otherwise | -> Pass\n");
  // Row 3 limits hearts to two, so a third heart sends the hand on to the last row even with five
  // clubs. In kCases, two hearts, three diamonds and five clubs bid 3C from row 3, while three
  // hearts with the same minor lengths bid 3H from row 4.
  EXPECT_EQ(bid::FindRule("RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades")->Print(),
            "RuleDiamondOpenerAfterNegativeDoubleOfTwoSpades\n"
            "  1 | len(H) >= 4 | -> 3H\n"
            "  2 | len(D) >= 6 | -> 3D\n"
            "  3 | len(H) <= 2 and len(C) >= 5 | -> 3C\n"
            "  4 | otherwise | -> 3H\n");
  // A fifth club is worth two points here: 17 with four clubs or 15 with five bid the game. In row
  // 3 the opening suit, spades, needs 3 points and the other two suits need 2 each, and it is
  // written after them. A hand with 16 points and four clubs misses both 5C rows and can still bid
  // 3NT.
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterThreeClubAdvanceOverOneSpade")->Print(),
            "RuleDoublerAfterThreeClubAdvanceOverOneSpade\n"
            "  1 | hcp >= 17 and len(C) >= 4 | -> 5C\n"
            "  2 | hcp >= 15 and len(C) >= 5 | -> 5C\n"
            "  3 | hcp >= 15 and pts(H) >= 2 and pts(D) >= 2 and pts(S) >= 3 and len(H) >= 2 and "
            "len(D) >= 2 and len(S) >= 2 | -> 3NT\n"
            "  4 | len(C) <= 2 and len(D) >= 6 | -> 3D\n"
            "  5 | len(C) <= 2 and len(H) >= 6 | -> 3H\n"
            "  6 | otherwise | -> Pass\n");
}

}  // namespace

namespace {

// Four computer players on 10,000 seeded deals: legal calls, auctions that
// end, and the share that reach a rule of the later competitive calls (the
// contested three-level bids, the doubler's and the advancer's later calls,
// the opener after interference, our second call after a notrump or
// two-level start). The rules no auction reached are printed.
TEST(LaterCompetitiveCalls, ComputerAuctionsReachTheRules) {
  // Wider than the groups tested above: five more titles, written out here, bring in the rules for
  // the earlier contested calls. The set removes duplicates, so its size is the number of
  // different rule names, which the summary line uses as its total.
  std::set<std::string> names;
  for (const char* title :
       {"Partner's call after our contested three-level bid",
        "The doubler's rebid after a one-level advance or a redouble",
        "The doubler's rebid after a 1NT or 2C advance", "The doubler's rebid after a 2D or 2H advance",
        "The doubler's rebid after a 2S, 2NT or 3D advance", kCueJumpTitle, kNegativeDoubleTitle,
        kInterferenceTitle, kSecondCallTitle})
    for (const std::string& n : bidtest::RulesOfFile(title)) names.insert(n);
  // Holds the rules that chose at least one call. The callback adds a name only after finding it
  // in names, so this is always a subset and the two sizes can be compared directly.
  std::set<std::string> used;
  // Also sets the bar at the end: 10000 / 200 is 50, and the comparison is strict, so at least 51
  // auctions have to count.
  const int kDeals = 10000;
  // The callback tells the runner whether the rule behind a call belongs to the groups under test,
  // and notes its name on the way. The pointer can be null, so that test has to stay in front of
  // the call to Name().
  const int reached = bidtest::RunComputerAuctions(152, kDeals, [&](const bid::BidRule* rule) {
    if (!rule || !names.count(rule->Name())) return false;
    used.insert(rule->Name());
    return true;
  });
  std::printf("%d of %d auctions (%.1f%%) reach a later competitive rule; %zu of its %zu rules ran\n",
              reached, kDeals, 100.0 * reached / kDeals, used.size(), names.size());
  // For information only: a rule that no auction reached is printed but doesn't fail the test,
  // because random deals can't be relied on to produce every rare sequence. The names come out in
  // alphabetical order, as std::set keeps them sorted, which makes two runs easy to compare.
  for (const std::string& n : names)
    if (!used.count(n)) std::printf("  not reached: %s\n", n.c_str());
  // Most of these auctions start with a first call whose own table answers
  // partner first; the share grows as those tables answer more of them.
  EXPECT_GT(reached, kDeals / 200);
}

}  // namespace
