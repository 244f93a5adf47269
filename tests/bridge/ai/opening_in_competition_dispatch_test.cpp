// The tables after our 1C, 1D or 1H and their call: their keys (each
// unique, naming a rule that exists), the rule each auction reaches through
// the whole engine, and the Pass they rate themselves for the calls of
// theirs no entry lists (which lets the slam double act).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/bidding/competitive/OpeningInCompetitionTables.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

struct TableCount {
  const bid::BidDispatchTable& table;
  int keys;
};

TEST(OpeningInCompetitionDispatch, EveryKeyOnceAndEveryRuleBuilt) {
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
  // 1C: 13 calls of theirs and the rest. 1D: 12 calls, 13 sequences after
  // their 1C, the rest with and without our pass. 1H: 11 calls, 10
  // sequences after 1C and 10 after 1D, four that pass, the rest twice.
  const TableCount kTables[] = {{bid::OneClubInCompetitionTable(), 14},
                                {bid::OneDiamondInCompetitionTable(), 27},
                                {bid::OneHeartInCompetitionTable(), 37}};
  for (const TableCount& t : kTables) {
    SCOPED_TRACE(t.table.Name());
    EXPECT_EQ(t.table.KeyCount(), t.keys);
    std::set<std::string> seen;
    for (const bid::BidDispatchSource& e : t.table.Entries()) {
      std::string text(e.keys), error;
      size_t bar = text.find('|');
      auto ours = bid::ExpandSequences(text.substr(0, bar), error);
      std::vector<std::vector<uint8_t>> theirs{{}};
      if (bar != std::string::npos) theirs = bid::ExpandSequences(text.substr(bar + 1), error);
      ASSERT_EQ(error, "") << e.keys;
      for (const auto& o : ours)
        for (const auto& th : theirs) {
          EXPECT_TRUE(seen.insert(bid::SequenceText(o) + " | " + bid::SequenceText(th)).second) << e.keys;
          if (th.empty()) continue;
          const bid::BidDispatchSource* found = t.table.Find(
              bid::EncodeSideCalls(o.data(), int(o.size())), bid::EncodeSideCalls(th.data(), int(th.size())));
          EXPECT_EQ(found, &e) << e.keys;
        }
      if (std::string_view(e.rule) != "Pass") {
        EXPECT_NE(bid::FindRule(e.rule), nullptr) << e.rule;
      }
    }
  }
  for (std::string_view name : bid::PendingRules())
    EXPECT_TRUE(name != "DispatchAfterOurOneClub" && name != "DispatchAfterOurOneDiamond" &&
                name != "DispatchAfterOurOneHeart")
        << name;
}

// North deals; the calls run North, East, South, West.
struct EngineCase {
  const char* auction;
  const char* hand;
  const char* rule;  // the rule that rated last, "" for none
  const char* call;
};

TEST(OpeningInCompetitionDispatch, EachAuctionReachesItsRuleThroughTheEngine) {
  constexpr const char* kWeakDiamonds = "S5432.H.DKQ5432.C432";
  constexpr const char* kInvite = "SK32.HQ32.DA432.CQ32";
  const EngineCase kCases[] = {
      {"1C X", "S32.HKJ5432.DQ32.CJ2", "RuleOneClubAnswerOverDouble", "2H"},
      {"1C 2NT", kInvite, "RuleOneClubAnswerOverTwoNT", "P"},
      {"P 1C 3S", kInvite, "RuleOneClubAnswerOverThreeSpades", "P"},
      // Their 3C and anything from the four level: Pass, no rule.
      {"1C 3C", kInvite, "", "P"},
      {"1C 4H", "SAK2.HK2.DAQ32.CK432", "", "P"},
      {"1D 3C", "S32.HAK2.DAQ432.C432", "RuleOneDiamondAnswerOverThreeClubs", "3D"},
      // After their 1C and partner's 1D: the two calls of theirs pick.
      {"1C 1D P", kWeakDiamonds, "RuleAdvanceOneDiamondAfterOneClubPass", "5D"},
      {"1C 1D 1NT", kWeakDiamonds, "RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT", "5D"},
      {"1C 1D 2C", kWeakDiamonds, "RuleAdvanceOneDiamondAfterOneClubRaiseOrOneNT", "5D"},
      {"1C 1D 2NT", kWeakDiamonds, "RuleAdvanceOneDiamondAfterOneClubJumpRaiseOrTwoNT", "5D"},
      {"1C 1D 3NT", kWeakDiamonds, "RulePass", "P"},
      {"1C 1D 4C", kWeakDiamonds, "", "P"},
      // Partner's balancing 1D after our pass: they have called three times.
      {"1C P P 1D P", kWeakDiamonds, "", "P"},
      {"1H 2D", "S2.HKJ432.D5432.CQ32", "RuleOneHeartAnswerOverTwoDiamonds", "4H"},
      {"1C 1H 1NT", kInvite, "RuleAdvanceOneHeartAfterOneClubRaiseOrOneNT", "3H"},
      {"1C 1H 2C", kInvite, "RuleAdvanceOneHeartAfterOneClubRaiseOrOneNT", "3H"},
      {"1D 1H 3D", kInvite, "RuleAdvanceOneHeartAfterOneDiamondJumpRaise", "3H"},
      {"1D 1H 5D", kInvite, "RulePass", "P"},
      {"1C 1H 3NT", kInvite, "RulePass", "P"},
      {"1D 1H 3C", kInvite, "", "P"},
  };
  for (const EngineCase& c : kCases) {
    SCOPED_TRACE(c.auction);
    bid::BidAuction a = bidtest::Auction(bid::kNorth, c.auction);
    bid::BidContext ctx = bidtest::Context(a, c.hand);
    bid::RateCalls(ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), c.call);
    const bid::BidRule* rule = bid::LastTrace().rule;
    EXPECT_EQ(rule ? rule->Name() : std::string(), c.rule);
  }
}

// Pass rated by the table itself lets the slam double act over their 6S
// (the ace, king and jack of spades), as a rule's Pass would.
TEST(OpeningInCompetitionDispatch, ThePassOverAnUnlistedCallLetsTheSlamDoubleAct) {
  bid::BidAuction a = bidtest::Auction(bid::kNorth, "1H 6S");
  bid::BidContext ctx = bidtest::Context(a, "SAKJ2.H32.D5432.C432");
  bid::RateCalls(ctx);
  EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), "X");
}

}  // namespace
