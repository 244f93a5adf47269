// After partner's 2D, 2H, 2S or 2NT in competition: every rule run on
// measured hands at the edges of its rows (one case at each threshold,
// one past it), the raise test at each vulnerability, the lesser ratings
// of the rows that rate two calls, and every row of every rule reached.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/bridge/ai/RuleCases.h"

namespace {

enum Vul { kNone, kWe, kThey, kBoth };

struct Case {
  const char* rule;
  const char* hand;
  const char* call;  // the call chosen ("P" for Pass)
  const char* row;   // the label of the row that acted
  Vul vul = kNone;
  int partScore = 0;
  const char* lesser = nullptr;  // a call rated below 3, and its rating
  int lesserRating = 0;
};

using Reached = std::map<std::string, std::set<std::string>>;

void Check(std::initializer_list<Case> cases, Reached& reached) {
  static const bid::BidAuction auction = bidtest::Auction(bid::kNorth, "1H 2C X P");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.hand);
    const bid::BidRule* rule = bid::FindRule(c.rule);
    ASSERT_NE(rule, nullptr);
    bid::BidContext ctx = bidtest::Context(auction, c.hand, c.vul == kWe || c.vul == kBoth,
                                           c.vul == kThey || c.vul == kBoth, c.partScore);
    rule->Run(ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), c.call);
    std::string row = ctx.lastRule == rule ? rule->RowLabel(ctx.lastRow) : "-";
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(ctx.decided, 0);
    if (c.lesser) {
      EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::ParseCall(c.lesser)))], c.lesserRating);
    }
    reached[c.rule].insert(row);
  }
}

// ---- Partner's weak 2D and weak jump to 2D -------------------------------------

constexpr const char* kDoubled = "RuleWeakTwoDiamondsDoubled";
constexpr const char* kOverHearts = "RuleWeakTwoDiamondsAfterTheirTwoHearts";
constexpr const char* kOverSpades = "RuleWeakTwoDiamondsAfterTheirTwoSpades";
constexpr const char* kOverTwoNT = "RuleWeakTwoDiamondsAfterTheirTwoNT";
constexpr const char* kOverClubs = "RuleWeakTwoDiamondsAfterTheirThreeClubs";
constexpr const char* kOverGame = "RuleWeakTwoDiamondsAfterTheirMajorGame";
constexpr const char* kJumpPassed = "RuleJumpTwoDiamondsAfterOneClubPass";
constexpr const char* kJumpContested = "RuleJumpTwoDiamondsAfterOneClubAndTheirCall";

// Hands of the diamond rules.
constexpr const char* kGame20 = "SAK2.HAK2.DKQ32.CJ32";      // 20, four diamonds
constexpr const char* kStrong20Three = "SAK2.HAK2.DKQ2.CJ432";  // 20, three diamonds, clubs open
constexpr const char* kStopped15 = "SK32.HK32.DA32.CKQ32";   // 15, every side suit stopped
constexpr const char* kStopped14 = "SK32.HK32.DA32.CKJ32";   // 14, the same
constexpr const char* kOpen17 = "S32.HAK2.DAK32.CK432";      // 17, no spade stopper
constexpr const char* kRaise11 = "SK32.HK32.DK32.CQ432";     // 11, three diamonds
constexpr const char* kFlat12 = "SK32.HK32.DK32.CK432";      // 12, three diamonds
constexpr const char* kSix = "SK32.H432.DJ32.CQ432";         // 6, three diamonds
constexpr const char* kShortFive = "SK432.HQ432.D2.C5432";   // 5, a singleton diamond
constexpr const char* kHearts5 = "S32.HAKQ32.D2.CK5432";     // 12, five hearts of 9
constexpr const char* kHearts5Of8 = "S432.HAKJ32.D2.CKQ32";  // 13, five hearts of 8
constexpr const char* kSpades5 = "SAKQ32.H32.D2.CK5432";     // 12, five spades of 9
constexpr const char* kHearts6 = "S2.HAKQ432.D2.CK5432";     // 12, six hearts of 9
constexpr const char* kSpades6 = "SAKQ432.H2.D2.CK5432";     // 12, six spades of 9
constexpr const char* kClubs6 = "SK32.HQ2.D32.CAKQ432";      // 14, six clubs of 9
// The raise test by the diamond points: none, the jack, the ace, ace-jack.
constexpr const char* kNoHonour = "SK32.HQJ2.D432.CQ432";
constexpr const char* kJack = "SK32.HQ32.DJ32.CQ432";
constexpr const char* kAce = "SK32.H432.DA32.CQ432";
constexpr const char* kAceJack = "SK32.H432.DAJ2.CQ432";

TEST(TwoLevelInCompetition, PartnersWeakTwoDiamondsOverTheirCall) {
  Reached reached;
  // The rows every member shares, over the double.
  for (const char* rule : {kDoubled, kOverHearts, kOverSpades}) {
    Check({
              {rule, kGame20, "5D", "1"},
              {rule, kStrong20Three, "2NT", "3"},
              {rule, kStopped15, "3NT", "2"},
              {rule, kStopped15, "2NT", "2", kNone, 30},
              {rule, kStopped15, "3NT", "2", kNone, 20},
              {rule, kOpen17, "2NT", "3"},
              // 12 to 14 with three diamonds and no strong suit: 3D by row 9.
              {rule, kStopped14, "3D", "9"},
              {rule, kFlat12, "3D", "9"},
              {rule, kRaise11, "3D", "4", kNone, 0, "P", 2},
              {rule, kSix, "P", "5"},
              {rule, kShortFive, "P", "5"},
              {rule, kClubs6, "3C", "8"},
              {rule, kHearts5Of8, "P", "10"},
          },
          reached);
  }
  Check({
            {kDoubled, kHearts5, "2H", "6"},
            {kDoubled, kHearts6, "2H", "6"},
            {kDoubled, kSpades5, "2S", "7"},
            {kOverHearts, kSpades5, "2S", "6"},
            {kOverHearts, kHearts6, "P", "10"},
            {kOverSpades, kHearts6, "3H", "7"},
            // Five hearts are not enough over their 2S.
            {kOverSpades, kHearts5, "P", "10"},
            {kOverSpades, kSpades5, "P", "10"},
        },
        reached);
  // Over 2NT and 3C: 3NT only with the stoppers, the strong hand without
  // them goes on to the suits and raises with three diamonds.
  for (const char* rule : {kOverTwoNT, kOverClubs}) {
    Check({
              {rule, kGame20, "5D", "1"},
              {rule, kStopped15, "3NT", "2"},
              {rule, kStopped15, "3NT", "2", kNone, 30},
              {rule, kOpen17, "3D", "8"},
              {rule, kStrong20Three, "3D", "8"},
              {rule, kStopped14, "3D", "8"},
              {rule, kRaise11, "3D", "3", kNone, 0, "P", 2},
              {rule, kSix, "P", "4"},
              {rule, kHearts6, "3H", "5"},
              {rule, kSpades6, "3S", "6"},
              {rule, kHearts5, "P", "9"},
          },
          reached);
  }
  Check({
            {kOverTwoNT, kClubs6, "3C", "7"},
            {kOverClubs, kClubs6, "P", "9"},
            {kOverGame, kGame20, "5D", "1"},
            {kOverGame, kStrong20Three, "P", "2"},
            {kOverGame, kStopped15, "P", "2"},
        },
        reached);
  bidtest::ExpectEveryRowReached({kDoubled, kOverHearts, kOverSpades, kOverTwoNT, kOverClubs, kOverGame},
                                 reached);
}

TEST(TwoLevelInCompetition, TheThreeDiamondRaiseTest) {
  Reached reached;
  Check({
            // Nobody vulnerable: the raise unless no diamond honour is held.
            {kDoubled, kNoHonour, "P", "4", kNone, 0, "3D", 2},
            {kDoubled, kJack, "3D", "4", kNone, 0, "P", 2},
            // Both vulnerable: no honour 3D rated 1; the jack 2.
            {kDoubled, kNoHonour, "P", "4", kBoth, 0, "3D", 1},
            {kDoubled, kJack, "P", "4", kBoth, 0, "3D", 2},
            // We vulnerable, they not: up to 1 point rated 1, 2 to 4 rated 2,
            // 5 or more the raise.
            {kDoubled, kNoHonour, "P", "4", kWe, 0, "3D", 1},
            {kDoubled, kJack, "P", "4", kWe, 0, "3D", 1},
            {kDoubled, kAce, "P", "4", kWe, 0, "3D", 2},
            {kDoubled, kAceJack, "3D", "4", kWe, 0, "P", 2},
            {kDoubled, kAce, "P", "4", kBoth, 0, "3D", 2},
            {kDoubled, kAceJack, "3D", "4", kBoth, 0, "P", 2},
            // They vulnerable, we not: always the raise.
            {kDoubled, kNoHonour, "3D", "4", kThey, 0, "P", 2},
            // Through the rules over a bid too.
            {kOverTwoNT, kNoHonour, "P", "3", kWe, 0, "3D", 1},
            {kOverSpades, kAceJack, "3D", "4", kBoth, 0, "P", 2},
        },
        reached);
}

TEST(TwoLevelInCompetition, PartnersWeakJumpToTwoDiamondsOverOneClub) {
  Reached reached;
  Check({
            {kJumpPassed, kGame20, "5D", "1"},
            {kJumpPassed, kStopped15, "3NT", "2"},
            {kJumpPassed, kOpen17, "P", "5"},
            {kJumpPassed, kHearts5, "2H", "3"},
            {kJumpPassed, kSpades5, "2S", "4"},
            {kJumpPassed, kHearts5Of8, "P", "5"},
            // Never a raise with their pass.
            {kJumpPassed, kRaise11, "P", "5"},
            {kJumpPassed, kFlat12, "P", "5"},
            // Over their call: the raise test at any strength above 6,
            // and never at a part score of 60 or more.
            {kJumpContested, kHearts5, "P", "1"},
            {kJumpContested, kSix, "P", "1"},
            {kJumpContested, kJack, "3D", "6", kNone, 0, "P", 2},
            {kJumpContested, kStopped15, "3D", "6", kNone, 50, "P", 2},
            {kJumpContested, kGame20, "3D", "6"},
            {kJumpContested, kStopped15, "P", "7", kNone, 60},
            {kJumpContested, kNoHonour, "P", "2", kBoth, 0, "3D", 1},
            {kJumpContested, kJack, "P", "3", kWe, 0, "3D", 1},
            {kJumpContested, kAce, "P", "4", kWe, 0, "3D", 2},
            {kJumpContested, kAceJack, "3D", "6", kWe, 0, "P", 2},
            {kJumpContested, kNoHonour, "P", "5", kNone, 0, "3D", 2},
            {kJumpContested, kNoHonour, "3D", "6", kThey, 0, "P", 2},
        },
        reached);
  bidtest::ExpectEveryRowReached({kJumpPassed, kJumpContested}, reached);
}

TEST(TwoLevelInCompetition, TheTemplateBuiltDiamondRulesPrintAsWrittenOut) {
  const char* raise =
      "weVulnerable and theyVulnerable and pts(D) = 0 -> Pass, 3D:1; "
      "weVulnerable and not theyVulnerable and pts(D) <= 1 -> Pass, 3D:1; "
      "weVulnerable and pts(D) <= 4 -> Pass, 3D:2; "
      "not weVulnerable and not theyVulnerable and pts(D) = 0 -> Pass, 3D:2; "
      "otherwise -> 3D, Pass:2";
  EXPECT_EQ(bid::FindRule(kDoubled)->Print(),
            std::string("RuleWeakTwoDiamondsDoubled\n"
                        "  1 | hcp >= 20 and len(D) >= 4 | -> 5D\n"
                        "  2 | hcp >= 15 and pts(S) >= 3 and pts(H) >= 3 and pts(C) >= 3 | "
                        "ourPartScore < 30 -> 3NT; otherwise -> 2NT\n"
                        "  3 | hcp >= 15 | -> 2NT\n"
                        "  4 | hcp 7-11 and len(D) >= 3 | ") +
                raise +
                "\n"
                "  5 | hcp <= 11 | -> Pass\n"
                "  6 | len(H) >= 5 and pts(H) >= 9 | -> 2H\n"
                "  7 | len(S) >= 5 and pts(S) >= 9 | -> 2S\n"
                "  8 | len(C) >= 6 and pts(C) >= 9 | -> 3C\n"
                "  9 | len(D) >= 3 | -> 3D\n"
                "  10 | otherwise | -> Pass\n");
  // Rule 3 keeps row 7 alone of the two new-suit rows.
  std::string spades = bid::FindRule(kOverSpades)->Print();
  EXPECT_EQ(spades.find("  6 |"), std::string::npos);
  EXPECT_NE(spades.find("  7 | len(H) >= 6 and pts(H) >= 9 | -> 3H\n"), std::string::npos);
  std::string clubs = bid::FindRule(kOverClubs)->Print();
  EXPECT_EQ(clubs.find("  7 |"), std::string::npos);
}

// ---- Partner's weak 2H or 2S and weak jump to 2H or 2S -----------------------

// One hand a row of the weak two over their call, for the rules that keep
// the row; partner's major is hearts (t) and spades the other major (o).
const std::vector<bidtest::Probe> kWeakTwoHeartsRows = {
    {"1", "SKQ2.HK32.DAQ2.CKJ32", "4H"},
    {"2", "SK32.HK32.DA32.CKQ32", "3NT"},
    {"3", "S32.HAK2.DAK32.CK432", "2NT"},
    {"4", "SK32.HK32.DA32.CKQ32", "3NT"},
    {"5", "SK32.HK32.DQ32.C5432", "3H", "P"},
    {"6", "SK432.H2.DQ432.CJ432", "P"},
    {"7", "SAKQ32.H2.D32.CK5432", "2S"},
    {"8", "SAKQ432.H2.D2.CK5432", "3S"},
    {"10", "S32.HK2.D432.CAKQ432", "3C"},
    {"11", "S32.HK2.DAKQ432.C432", "3D"},
    {"12", "SK32.HK32.DK32.CK432", "3H"},
    {"13", "SKQ32.H2.DKQ32.CQ432", "P"},
};
const std::vector<bidtest::Probe> kWeakTwoSpadesRows = {
    {"1", "SKQ2.HK32.DAQ2.CKJ32", "4S"},
    {"2", "SK32.HK32.DA32.CKQ32", "3NT"},
    {"3", "SAK2.H32.DAK32.CK432", "2NT"},
    {"4", "SK32.HK32.DA32.CKQ32", "3NT"},
    {"5", "SK32.HK32.DQ32.C5432", "3S", "P"},
    {"6", "SK432.H2.DQ432.CJ432", "P"},
    {"9", "S2.HAKQ32.D32.CK5432", "3H"},
    {"10", "S32.HK2.D432.CAKQ432", "3C"},
    {"11", "S32.HK2.DAKQ432.C432", "3D"},
    {"12", "SK32.HK32.DK32.CK432", "3S"},
    {"13", "S2.HKQ32.DKQ32.CQ432", "P"},
};

TEST(TwoLevelInCompetition, PartnersWeakTwoMajorOverTheirCall) {
  for (const char* rule : {"RuleWeakTwoHeartsDoubled", "RuleWeakTwoHeartsAfterTheirTwoSpades",
                           "RuleWeakTwoHeartsAfterTheirTwoNT", "RuleWeakTwoHeartsAfterTheirThreeClubs",
                           "RuleWeakTwoHeartsAfterTheirThreeDiamonds"})
    bidtest::ProbeRule(rule, kWeakTwoHeartsRows);
  for (const char* rule : {"RuleWeakTwoSpadesDoubled", "RuleWeakTwoSpadesAfterTheirTwoNT",
                           "RuleWeakTwoSpadesAfterTheirThreeClubs", "RuleWeakTwoSpadesAfterTheirThreeDiamonds"})
    bidtest::ProbeRule(rule, kWeakTwoSpadesRows);
  Reached reached;
  Check({
            // Over the double 15 with the stoppers bids 3NT, 2NT at a part
            // score of 30; 18 with three hearts the game first.
            {"RuleWeakTwoHeartsDoubled", "SK32.HK32.DA32.CKQ32", "2NT", "2", kNone, 30},
            {"RuleWeakTwoHeartsDoubled", "SK2.HAQ2.DAQ32.CKJ32", "4H", "1"},
            {"RuleWeakTwoHeartsDoubled", "SK32.HK32.DA32.CKJ32", "3H", "12"},
            // From 2NT up the strong hand without the stoppers goes on to
            // the suit rows and bids three of partner's suit.
            {"RuleWeakTwoHeartsAfterTheirTwoNT", "S32.HAK2.DAK32.CK432", "3H", "12"},
            {"RuleWeakTwoSpadesAfterTheirThreeClubs", "SAK2.H32.DAK32.CK432", "3S", "12"},
            // A new major: six spades after 2H, five hearts after 2S.
            {"RuleWeakTwoHeartsAfterTheirTwoNT", "SAKQ32.H2.D32.CK5432", "P", "13"},
            {"RuleWeakTwoHeartsAfterTheirTwoSpades", "SAKQ432.H2.D2.CK5432", "P", "13"},
            {"RuleWeakTwoHeartsAfterTheirThreeDiamonds", "S32.HK2.DAKQ432.C432", "P", "13"},
            {"RuleWeakTwoSpadesAfterTheirThreeDiamonds", "S32.HK2.D432.CAKQ432", "P", "13"},
            {"RuleWeakTwoHeartsAfterTheirThreeClubs", "S32.HK2.D432.CAKQ432", "P", "13"},
            // The raise test over partner's major.
            {"RuleWeakTwoHeartsDoubled", "SK32.H432.DQJ2.CQ432", "P", "5", kNone, 0, "3H", 2},
            {"RuleWeakTwoHeartsDoubled", "SK32.H432.DQJ2.CQ432", "P", "5", kBoth, 0, "3H", 1},
            {"RuleWeakTwoHeartsDoubled", "SK32.HJ32.DQ32.CQ432", "P", "5", kWe, 0, "3H", 1},
            {"RuleWeakTwoHeartsDoubled", "SK32.HA32.D432.CQ432", "P", "5", kWe, 0, "3H", 2},
            {"RuleWeakTwoHeartsDoubled", "SK32.HAJ2.D432.CQ432", "3H", "5", kWe, 0, "P", 2},
            {"RuleWeakTwoSpadesDoubled", "S432.HK32.DQJ2.CQ432", "3S", "5", kThey, 0, "P", 2},
            {"RuleWeakTwoSpadesAfterTheirTwoNT", "SJ32.HK32.DQ32.CQ432", "P", "5", kBoth, 0, "3S", 2},
            {"RuleWeakTwoSpadesAfterTheirThreeDiamonds", "SA32.HK32.D432.CQ432", "P", "5", kWe, 0, "3S", 2},
            {"RuleWeakTwoSpadesAfterTheirThreeClubs", "SAJ2.HK32.D432.CQ432", "3S", "5", kBoth, 0, "P", 2},
            // Over their 3H the raise test at any strength from 7 short of
            // game or 3NT: 14 with three spades and an honour 3S.
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SKQ2.HK32.DAQ2.CKJ32", "4S", "1"},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SKQ2.HK32.DAQ2.CQJ32", "3NT", "2"},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SAK2.H32.DAK32.CK432", "3S", "4", kNone, 0, "P", 2},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SK32.HK32.DA32.CKJ32", "3S", "4", kNone, 0, "P", 2},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SJ32.HK32.DQ32.CQ432", "P", "4", kWe, 0, "3S", 1},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "S32.HK2.D432.CAKQ432", "P", "3"},
            {"RuleWeakTwoSpadesAfterTheirThreeHearts", "SK432.H2.DQ432.CJ432", "P", "3"},
            {"RuleTwoSpadesAfterTheirHeartGame", "SKQ2.HK32.DAQ2.CKJ32", "4S", "1"},
            {"RuleTwoSpadesAfterTheirHeartGame", "SKQ2.HK32.DAQ2.CQJ32", "P", "2"},
            {"RuleTwoSpadesAfterTheirHeartGame", "SK2.HAQ2.DAQ32.CKJ32", "P", "2"},
        },
        reached);
  bidtest::ExpectEveryRowReached({"RuleWeakTwoSpadesAfterTheirThreeHearts", "RuleTwoSpadesAfterTheirHeartGame"},
                                 reached);
}

TEST(TwoLevelInCompetition, PartnersWeakJumpToTwoOfAMajor) {
  Reached reached;
  // Each jump over their suit and a pass: its new suits (s1 with its
  // length, s2 with six) and the hands that bid them.
  struct Jump {
    const char* rule;
    const char* s1Hand;
    const char* b1;
    const char* s2Hand;
    const char* b2;
  };
  const char* spades5 = "SAKQ32.H2.D32.CK5432";
  const char* hearts6 = "S2.HAKQ432.D32.CK543";
  const char* diamonds6 = "S32.HK2.DAKQ432.C432";
  const char* clubs6 = "S32.HK2.D432.CAKQ432";
  const Jump jumps[] = {
      {"RuleJumpTwoHeartsAfterOneClubPass", spades5, "2S", diamonds6, "3D"},
      {"RuleJumpTwoHeartsAfterOneDiamondPass", spades5, "2S", clubs6, "3C"},
      {"RuleJumpTwoSpadesAfterOneClubPass", hearts6, "3H", diamonds6, "3D"},
      {"RuleJumpTwoSpadesAfterOneDiamondPass", hearts6, "3H", clubs6, "3C"},
      {"RuleJumpTwoSpadesAfterOneHeartPass", diamonds6, "3D", clubs6, "3C"},
  };
  for (const Jump& j : jumps) {
    const bool hearts = std::string_view(j.rule).find("TwoHearts") != std::string_view::npos;
    Check({
              {j.rule, "SKQ2.HK32.DAQ2.CKJ32", hearts ? "4H" : "4S", "1"},
              {j.rule, "SK32.HK32.DA32.CKQ32", "3NT", "2"},
              {j.rule, j.s1Hand, j.b1, "3"},
              {j.rule, j.s2Hand, j.b2, "4"},
              // No raise with a fit and less than 18; 11 is not enough
              // for a new suit.
              {j.rule, "SK32.HK32.DK32.CK432", "P", "5"},
              {j.rule, "S32.HQ2.DAKQ432.C432", "P", "5"},
              {j.rule, "S32.HQ2.D432.CAKQ432", "P", "5"},
          },
          reached);
  }
  // A five-card heart suit does not do after 2S.
  Check({{"RuleJumpTwoSpadesAfterOneClubPass", "S2.HAKQ32.D32.CK5432", "P", "5"}}, reached);
  // Over their call: the raise test whatever the strength above 6.
  for (const char* rule : {"RuleJumpTwoHeartsAfterTheirCall", "RuleJumpTwoSpadesAfterTheirCall"}) {
    const bool hearts = std::string_view(rule).find("TwoHearts") != std::string_view::npos;
    Check({
              {rule, "SKQ2.HAQ2.DK32.CQ432", hearts ? "3H" : "3S", "2", kNone, 0, "P", 2},
              {rule, "SK32.HK32.DQ32.C5432", hearts ? "3H" : "3S", "2", kNone, 0, "P", 2},
              {rule, "SK432.H2.DQ432.CJ432", "P", "1"},
              {rule, "S432.HK32.DQ32.C5432", "P", "1"},
              {rule, "S32.HK2.D432.CAKQ432", "P", "1"},
          },
          reached);
  }
  Check({
            {"RuleJumpTwoHeartsAfterTheirCall", "SK32.H432.DQJ2.CQ432", "P", "2", kWe, 0, "3H", 1},
            {"RuleJumpTwoSpadesAfterTheirCall", "SA32.HK32.D432.CQ432", "P", "2", kBoth, 0, "3S", 2},
        },
        reached);
  std::set<std::string> names;
  for (const auto& [name, rows] : reached) names.insert(name);
  bidtest::ExpectEveryRowReached(names, reached);
}

// ---- Partner's 2H or 2S cue bid, natural overcall and balancing bid ---------

TEST(TwoLevelInCompetition, PartnersCueBidOfTheirMajor) {
  Reached reached;
  const char* spadeGame14 = "SKQ432.H32.DAK2.CQ32";
  const char* spadeGame13 = "SKQ432.H32.DAK2.CJ32";
  const char* spades12 = "SKQ432.H32.DAQ2.CJ32";
  const char* spadesQueen14 = "SQ432.H32.DAK2.CKQ32";
  const char* spadesJack13 = "SJ432.H32.DAK2.CKQ32";
  const char* spades8 = "SK432.H32.DQ32.CQJ32";
  const char* spades6 = "SK432.H32.DQ32.CJ432";
  const char* threeSpades10 = "SK32.H32.DAQ32.CJ432";
  const char* clubs6 = "S32.H432.DK2.CAQ5432";
  const char* diamonds6 = "S32.H432.DAQ5432.CK2";
  const char* minors35 = "S32.H432.DK32.CQ5432";
  const char* clubs5 = "S32.HJ432.D32.CKQ432";
  const char* diamonds5 = "S32.HJ432.DKQ432.C32";
  const char* singleton = "S2.HK765432.D432.C32";
  const char* doubleton = "S32.HK65432.D432.C32";
  Check({
            {"RuleHeartCueBidAfterPass", spadeGame13, "4S", "1"},
            {"RuleHeartCueBidAfterPass", spadeGame14, "4S", "1"},
            {"RuleHeartCueBidAfterPass", spadesQueen14, "4S", "2"},
            {"RuleHeartCueBidAfterPass", spades12, "3S", "3"},
            {"RuleHeartCueBidAfterPass", spadesJack13, "3S", "3"},
            {"RuleHeartCueBidAfterPass", spades8, "3S", "3"},
            // 7 or less with four spades, or three spades at any strength: 2S.
            {"RuleHeartCueBidAfterPass", spades6, "2S", "10"},
            {"RuleHeartCueBidAfterPass", threeSpades10, "2S", "10"},
            {"RuleHeartCueBidAfterPass", clubs6, "3C", "4"},
            {"RuleHeartCueBidAfterPass", diamonds6, "3D", "5"},
            {"RuleHeartCueBidAfterPass", minors35, "2NT", "6"},
            {"RuleHeartCueBidAfterPass", clubs5, "3C", "7"},
            {"RuleHeartCueBidAfterPass", diamonds5, "3D", "8"},
            {"RuleHeartCueBidAfterPass", singleton, "2NT", "9"},
            {"RuleHeartCueBidAfterPass", doubleton, "2S", "10"},
            // Over their double three spades bid 2S whatever the strength.
            {"RuleHeartCueBidDoubled", threeSpades10, "2S", "1"},
            {"RuleHeartCueBidDoubled", "SAK2.HKQ2.DAQ32.C432", "2S", "1"},
            {"RuleHeartCueBidDoubled", spadeGame14, "2S", "1"},
            {"RuleHeartCueBidDoubled", clubs6, "3C", "2"},
            {"RuleHeartCueBidDoubled", diamonds6, "3D", "3"},
            {"RuleHeartCueBidDoubled", minors35, "2NT", "4"},
            {"RuleHeartCueBidDoubled", clubs5, "3C", "5"},
            {"RuleHeartCueBidDoubled", diamonds5, "3D", "6"},
            {"RuleHeartCueBidDoubled", singleton, "2NT", "7"},
            {"RuleHeartCueBidDoubled", doubleton, "2S", "8"},
            // After their bid: the spade game, over their 2S or 3H the
            // invitation with four spades and 8.
            {"RuleSpadesAfterHeartCueBidAndTheirBid", spadeGame13, "4S", "1"},
            {"RuleSpadesAfterHeartCueBidAndTheirBid", spadesQueen14, "4S", "2"},
            {"RuleSpadesAfterHeartCueBidAndTheirBid", spadesJack13, "3S", "3"},
            {"RuleSpadesAfterHeartCueBidAndTheirBid", spades8, "3S", "3"},
            {"RuleSpadesAfterHeartCueBidAndTheirBid", spades6, "P", "4"},
            {"RuleSpadesAfterHeartCueBidAndTheirBid", threeSpades10, "P", "4"},
            {"RuleSpadeGameAfterHeartCueBidAndTheirGame", spadeGame13, "4S", "1"},
            {"RuleSpadeGameAfterHeartCueBidAndTheirGame", spadesQueen14, "4S", "2"},
            {"RuleSpadeGameAfterHeartCueBidAndTheirGame", spades12, "P", "4"},
            {"RuleSpadeGameAfterHeartCueBidAndTheirGame", spadesJack13, "P", "4"},
            {"RuleHeartGameAfterSpadeCueBidAndTheirBid", "S32.HKQ432.DAK2.CJ32", "4H", "1"},
            {"RuleHeartGameAfterSpadeCueBidAndTheirBid", "S32.HQ432.DAK2.CKQ32", "4H", "2"},
            {"RuleHeartGameAfterSpadeCueBidAndTheirBid", "S32.HJ432.DAK2.CKQ32", "P", "4"},
            {"RuleHeartGameAfterSpadeCueBidAndTheirBid", "S32.HKQ432.DAQ2.CJ32", "P", "4"},
            // Partner's 2S cue bid: hearts and a minor; a six-card minor
            // comes before three hearts.
            {"RuleSpadeCueBid", "S32.HKQ432.DAK2.CJ32", "4H", "1"},
            {"RuleSpadeCueBid", "S32.HQ432.DAK2.CKQ32", "4H", "2"},
            {"RuleSpadeCueBid", "S32.HJ432.DAK2.CKQ32", "3H", "5"},
            {"RuleSpadeCueBid", clubs6, "3C", "3"},
            {"RuleSpadeCueBid", diamonds6, "3D", "4"},
            {"RuleSpadeCueBid", "S432.HK32.DQ32.C5432", "3H", "5"},
            {"RuleSpadeCueBid", "S5432.H32.D32.CAKQ32", "3C", "6"},
            {"RuleSpadeCueBid", "S5432.H32.DAKQ32.C32", "3D", "7"},
            {"RuleSpadeCueBid", "S5432.H32.DKQ32.CQ32", "2NT", "8"},
            {"RuleSpadeCueBid", "S32.H2.DKQ432.CQJ432", "2NT", "8"},
        },
        reached);
  std::set<std::string> names;
  for (const auto& [name, rows] : reached) names.insert(name);
  bidtest::ExpectEveryRowReached(names, reached);
}

TEST(TwoLevelInCompetition, AdvancingPartnersNaturalTwoOfAMajor) {
  Reached reached;
  const char* heartGame = "SKQ2.H432.DAK2.CJ432";    // 13, three hearts
  const char* hearts12 = "SKQ2.H432.DAQ2.CJ432";     // 12, three hearts
  const char* hearts10 = "S432.HK32.DAQ2.CJ432";     // 10, three hearts
  const char* hearts9 = "S432.HK32.DAQ2.C5432";      // 9, three hearts
  Check({
            // Over 1S and a pass or their raise: the heart game before no trump.
            {"RuleAdvanceTwoHeartsOverOneSpade", heartGame, "4H", "1"},
            {"RuleAdvanceTwoHeartsOverOneSpade", "SKQ2.H32.DAK32.CQJ32", "3NT", "2"},
            {"RuleAdvanceTwoHeartsOverOneSpade", "SKQ2.H32.DAK32.CQ432", "2NT", "4"},
            {"RuleAdvanceTwoHeartsOverOneSpade", hearts12, "3H", "3"},
            {"RuleAdvanceTwoHeartsOverOneSpade", hearts10, "3H", "3"},
            {"RuleAdvanceTwoHeartsOverOneSpade", hearts9, "P", "5"},
            {"RuleAdvanceTwoHeartsOverOneSpade", "SK32.H32.DAQ32.CQ432", "2NT", "4"},
            {"RuleAdvanceTwoHeartsOverOneSpade", "SK32.H32.DAQ32.CJ432", "P", "5"},
            {"RuleAdvanceTwoHeartsOverOneSpade", "SQ32.H32.DAK32.CKJ32", "P", "5"},
            // Over 1NT or 2D and a pass: a good six-card spade suit of 11.
            {"RuleAdvanceTwoHeartsAfterPass", heartGame, "4H", "1"},
            {"RuleAdvanceTwoHeartsAfterPass", hearts10, "3H", "2"},
            {"RuleAdvanceTwoHeartsAfterPass", hearts9, "P", "4"},
            {"RuleAdvanceTwoHeartsAfterPass", "SAQ5432.H2.D432.CKQ2", "2S", "3"},
            {"RuleAdvanceTwoHeartsAfterPass", "SAJ5432.H2.D432.CAK2", "P", "4"},
            {"RuleAdvanceTwoHeartsAfterPass", "SAQ5432.H2.D432.CKJ2", "P", "4"},
            // After their call: the game with 13, the raise with 10 only
            // where the rule keeps it.
            {"RuleAdvanceTwoHeartsAfterTheirCall", heartGame, "4H", "1"},
            {"RuleAdvanceTwoHeartsAfterTheirCall", hearts10, "3H", "2"},
            {"RuleAdvanceTwoHeartsAfterTheirCall", hearts9, "P", "3"},
            {"RuleAdvanceTwoHeartsAfterOneSpadeJumpRaise", heartGame, "4H", "1"},
            {"RuleAdvanceTwoHeartsAfterOneSpadeJumpRaise", hearts12, "P", "3"},
            {"RuleAdvanceTwoSpadesAfterTheirCall", "SK32.HK32.DA32.CKJ32", "4S", "1"},
            {"RuleAdvanceTwoSpadesAfterTheirCall", "SK32.HK32.DA32.C5432", "3S", "2"},
            {"RuleAdvanceTwoSpadesAfterTheirCall", "SK2.HK32.DA432.CQ432", "P", "3"},
            {"RuleAdvanceTwoSpadesAfterTheirGame", "SK32.HK32.DA32.CKJ32", "4S", "1"},
            {"RuleAdvanceTwoSpadesAfterTheirGame", "SK32.HK32.DA32.CJ432", "P", "3"},
            // The balancing bid over their weak 2D: 11 is enough for game.
            {"RuleBalancingTwoHeartsOverTwoDiamonds", "SK32.HK32.DA32.CJ432", "4H", "1"},
            {"RuleBalancingTwoHeartsOverTwoDiamonds", "SK32.HK32.DA32.C5432", "P", "2"},
            {"RuleBalancingTwoHeartsOverTwoDiamonds", "SK32.H32.DAQ32.CQ432", "P", "2"},
            {"RuleBalancingTwoSpadesOverTwoDiamonds", "SK32.HK32.DA32.CJ432", "4S", "1"},
            {"RuleBalancingTwoSpadesOverTwoDiamonds", "SK2.HK32.DA432.CQ432", "P", "2"},
        },
        reached);
  std::set<std::string> names;
  for (const auto& [name, rows] : reached) names.insert(name);
  bidtest::ExpectEveryRowReached(names, reached);
}

// ---- Partner's 2NT over their opening --------------------------------------

TEST(TwoLevelInCompetition, PartnersTwoSuitedTwoNT) {
  Reached reached;
  // Over 1C (hearts and diamonds) and 1D (hearts and clubs).
  const char* overClubs = "RuleAdvanceTwoNTOverOneClub";
  const char* overDiamonds = "RuleAdvanceTwoNTOverOneDiamond";
  for (const char* rule : {overClubs, overDiamonds}) {
    Check({
              {rule, "SAK2.HKQ432.DK2.C432", "4H", "1"},
              // 15 with four hearts: no game.
              {rule, "SAK2.HKQ32.DK32.C432", "3H", "2"},
              {rule, "S5432.HK32.DQ32.CJ32", "3H", "4"},
          },
          reached);
  }
  Check({
            {overClubs, "S432.HK32.DK432.C432", "3D", "3"},
            {overClubs, "S65432.HK2.DQ32.CJ32", "3D", "5"},
            {overClubs, "S65432.HK2.DQ2.CJ432", "3H", "6"},
            {overClubs, "S65432.H2.DK2.CQ5432", "3D", "7"},
            // A singleton heart and a singleton diamond: six spades or six
            // clubs with 7 points, else Pass.
            {overClubs, "SAK5432.H2.D2.CQ5432", "3S", "8"},
            {overClubs, "S5432.H2.D2.CAK65432", "3C", "9"},
            {overClubs, "S5432.H2.D2.CAQ65432", "P", "10"},
            {overClubs, "SA76543.H2.D2.CQ5432", "P", "10"},
            {overDiamonds, "S432.HK32.D432.CK432", "3C", "3"},
            {overDiamonds, "S65432.HK2.DQ32.CJ32", "3C", "5"},
            {overDiamonds, "S65432.HK2.DJ432.CQ2", "3H", "6"},
            {overDiamonds, "S65432.H2.DQ5432.CK2", "3C", "7"},
            {overDiamonds, "SAK5432.H2.DQ5432.C2", "3S", "8"},
            {overDiamonds, "S5432.H2.DAK65432.C2", "3D", "9"},
            {overDiamonds, "S5432.H2.DAQ65432.C2", "P", "10"},
            // Over their raise only a five-card suit with 8.
            {"RuleAdvanceTwoNTOverOneClubRaise", "S32.HKQ432.DQJ2.C432", "3H", "1"},
            {"RuleAdvanceTwoNTOverOneClubRaise", "S32.HKQ432.DJ32.C432", "P", "3"},
            {"RuleAdvanceTwoNTOverOneClubRaise", "S32.H432.DKQ432.CQJ2", "3D", "2"},
            {"RuleAdvanceTwoNTOverOneDiamondRaise", "S32.HKQ432.DQJ2.C432", "3H", "1"},
            {"RuleAdvanceTwoNTOverOneDiamondRaise", "S32.H432.DKQ432.CQJ2", "P", "3"},
        },
        reached);
  // Over 1H, 1S and 1NT: the minors, diamonds when longer or as long with
  // more points; then a long major.
  for (const char* rule : {"RuleAdvanceTwoNTOverOneHeart", "RuleAdvanceTwoNTOverOneSpade",
                           "RuleAdvanceTwoNTOverOneNT"}) {
    Check({
              {rule, "S32.H32.DKQ432.CJ432", "3D", "1"},
              {rule, "S3.H32.DKQ432.CQJ432", "3D", "1"},
              {rule, "S3.H32.DKQ432.CKQ432", "3C", "2"},
              {rule, "S32.H32.DJ432.CKQ432", "3C", "2"},
              {rule, "S432.H32.DKQ32.CJ432", "3D", "3"},
              {rule, "S432.H32.DJ432.CKQ32", "3C", "4"},
              {rule, "S432.H32.DKJ32.CKJ32", "3C", "4"},
              {rule, "S5432.H432.DKQ2.CJ32", "3D", "5"},
              {rule, "S5432.H432.DJ32.CKQ2", "3C", "6"},
              {rule, "S65432.H5432.DK2.C32", "3D", "7"},
              {rule, "S65432.H5432.D32.CK2", "3C", "8"},
          },
          reached);
  }
  Check({
            {"RuleAdvanceTwoNTOverOneHeart", "SAK5432.H65432.D2.C2", "3S", "9"},
            {"RuleAdvanceTwoNTOverOneHeart", "S5432.HAK65432.D2.C2", "3H", "10"},
            {"RuleAdvanceTwoNTOverOneHeart", "S65432.HAK5432.D2.C2", "P", "11"},
            // Seven hearts, but six spades of 7 come first.
            {"RuleAdvanceTwoNTOverOneHeart", "SAK5432.HQ765432.D.C", "3S", "9"},
            {"RuleAdvanceTwoNTOverOneSpade", "SAK5432.H65432.D2.C2", "P", "11"},
            {"RuleAdvanceTwoNTOverOneSpade", "SAK65432.H5432.D2.C2", "3S", "9"},
            {"RuleAdvanceTwoNTOverOneSpade", "S65432.HAK5432.D2.C2", "3H", "10"},
            {"RuleAdvanceTwoNTOverOneNT", "SAK5432.H65432.D2.C2", "3S", "9"},
            {"RuleAdvanceTwoNTOverOneNT", "S65432.HAK5432.D2.C2", "3H", "10"},
            {"RuleAdvanceTwoNTOverOneNT", "SA76543.H76543.D2.C2", "P", "11"},
        },
        reached);
  std::set<std::string> names;
  for (const auto& [name, rows] : reached) names.insert(name);
  bidtest::ExpectEveryRowReached(names, reached);
}

// A hand of small cards with one long suit: five of 5 points, six of 4
// points, or five of 4 points.
std::string LongSuit(char suit, const char* cards) {
  std::string out;
  const int others = 13 - int(std::strlen(cards));
  int given = 0;
  for (char s : std::string("SHDC")) {
    out += s;
    if (s == suit) {
      out += cards;
    } else {
      int n = others == 8 ? (given < 2 ? 3 : 2) : (given < 1 ? 3 : 2);
      out += std::string("987").substr(0, size_t(n));
      ++given;
    }
    out += s == 'C' ? "" : ".";
  }
  return out;
}

TEST(TwoLevelInCompetition, PartnersNaturalTwoNTOverTheirWeakTwo) {
  struct Natural {
    const char* rule;
    const char* suits;  // the suits shown, in the order tested
    bool threeNT;
  };
  const Natural naturals[] = {
      {"RuleAdvanceTwoNTOverTwoDiamonds", "SHC", true},
      {"RuleAdvanceTwoNTOverTwoHearts", "SDC", true},
      {"RuleAdvanceTwoNTOverTwoSpades", "HDC", true},
      {"RuleAdvanceTwoNTOverTwoDiamondsAndThreeMinor", "SH", false},
      {"RuleAdvanceTwoNTOverTwoHeartsAndThreeClubs", "SD", false},
      {"RuleAdvanceTwoNTOverTwoSpadesAndThreeClubs", "HD", false},
      {"RuleAdvanceTwoNTOverRedTwoAndOtherRed", "S", false},
      {"RuleAdvanceTwoNTOverTwoSpadesAndThreeDiamonds", "H", false},
      {"RuleAdvanceTwoNTOverTwoHeartsRaised", "S", true},
  };
  Reached reached;
  for (const Natural& n : naturals) {
    SCOPED_TRACE(n.rule);
    // 11 bids 3NT whatever the shape, before any suit; 10 passes.
    const char* threeNT = n.threeNT ? "3NT" : "P";
    const char* threeNTRow = n.threeNT ? "1" : "8";
    Check({
              {n.rule, "SK32.HK32.DK32.CQ432", threeNT, threeNTRow},
              {n.rule, "SK32.HK32.DK32.CJ432", "P", "8"},
          },
          reached);
    if (n.threeNT) Check({{n.rule, "SKQ432.HA87.DK87.C98", "3NT", "1"}}, reached);
    const std::string_view shown(n.suits);
    for (char suit : std::string("SHDC")) {
      const size_t at = shown.find(suit);
      const std::string bid = std::string("3") + suit;
      const std::string five = LongSuit(suit, "KQ432"), six = LongSuit(suit, "A76543"),
                        weak = LongSuit(suit, "A5432");
      const std::string fiveRow = std::to_string(2 + 2 * int(at)), sixRow = std::to_string(3 + 2 * int(at));
      const bool listed = at != std::string_view::npos;
      Check({
                {n.rule, five.c_str(), listed ? bid.c_str() : "P", listed ? fiveRow.c_str() : "8"},
                {n.rule, six.c_str(), listed ? bid.c_str() : "P", listed ? sixRow.c_str() : "8"},
                // A five-card suit with fewer than 5 points needs a sixth card.
                {n.rule, weak.c_str(), "P", "8"},
            },
            reached);
    }
  }
  Check({
            {"RuleBalancingTwoNTOverWeakTwo", "SK32.HK32.DK32.CQ432", "3NT", "1"},
            {"RuleBalancingTwoNTOverWeakTwo", "SK32.HK32.DK32.CJ432", "P", "2"},
        },
        reached);
  std::set<std::string> names;
  for (const auto& [name, rows] : reached) names.insert(name);
  bidtest::ExpectEveryRowReached(names, reached);
}

}  // namespace
