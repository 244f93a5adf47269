// The competitive dispatcher: its keys (each unique and at most eight
// calls, counted by kind of entry), the screen of their calls, what each
// kind of entry does on real auctions, the tables that entries name by
// name, and the rules the table still waits for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using bidtest::Auction;
using bidtest::Context;

// The rules and tables the competitive table names that no file builds
// yet. A file that builds one removes its line.
const std::set<std::string> kStillToCome = {
};

bid::AuctionCode Code(std::string_view calls) {
  std::string error;
  auto seqs = bid::ExpandSequences(calls, error);
  EXPECT_EQ(seqs.size(), 1u) << calls << " " << error;
  return seqs.empty() ? 0 : bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
}

TEST(CompetitiveDispatch, TheTableHoldsEveryKeyOnce) {
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
  int tables = 0, reporting = 0, calls = 0, rules = 0;
  std::set<std::string> seen;
  for (const bid::BidDispatchSource& e : bid::CompetitiveTable().Entries()) {
    std::string text(e.keys), error;
    size_t bar = text.find('|');
    auto ours = bid::ExpandSequences(text.substr(0, bar), error);
    ASSERT_EQ(error, "") << e.keys;
    std::vector<std::vector<uint8_t>> theirs{{}};
    if (bar != std::string::npos) theirs = bid::ExpandSequences(text.substr(bar + 1), error);
    ASSERT_EQ(error, "") << e.keys;
    for (const auto& o : ours)
      for (const auto& t : theirs) {
        EXPECT_LE(o.size(), 8u) << bid::SequenceText(o);
        EXPECT_LE(t.size(), 8u) << bid::SequenceText(t);
        EXPECT_TRUE(seen.insert(bid::SequenceText(o) + " | " + bid::SequenceText(t)).second)
            << bid::SequenceText(o) << " | " << bid::SequenceText(t);
      }
    int n = int(ours.size() * theirs.size());
    std::string_view rule(e.rule);
    if (rule.substr(0, 8) == "Dispatch") (e.reports ? reporting : tables) += n;
    else if (bid::ParseCall(rule) != bid::kNoCall) calls += n;
    else rules += n;
  }
  // 15 first calls and their forms after a pass; 38 second calls, likewise.
  EXPECT_EQ(tables, 30);
  EXPECT_EQ(reporting, 76);
  EXPECT_EQ(calls, 599);
  EXPECT_EQ(rules, 774);
  EXPECT_EQ(bid::CompetitiveTable().KeyCount(), 30 + 76 + 599 + 774);
}

// The names of the table that no file builds yet (other tables' pending
// names left out).
TEST(CompetitiveDispatch, TheRulesStillToComeAreListed) {
  std::set<std::string> named;
  for (const bid::BidDispatchSource& e : bid::CompetitiveTable().Entries()) named.insert(e.rule);
  std::set<std::string> pending;
  for (std::string_view name : bid::PendingRules())
    if (named.count(std::string(name))) pending.insert(std::string(name));
  EXPECT_EQ(pending, kStillToCome);
}

// The two codes of an auction in which North deals and South is to call.
struct Codes {
  bid::AuctionCode ours, theirs;
};

struct ScreenCase {
  const char* ours;
  const char* theirs;
  bool handled;
};

// The screen works on their calls whatever ours: P, P P, P P and then only
// passes and doubles, eight passes and the overflow are left alone.
TEST(CompetitiveDispatch, TheScreenLeavesTheirPassesAndLateDoublesAlone) {
  const ScreenCase kCases[] = {
      {"1C 2D 3C", "P P X", false},     {"1C 2D 3C", "P X P", true},
      {"1C 2D 3C", "P P P", false},     {"1C 2D 3C", "P P 2H", true},
      {"1C 2D 3C", "P", false},         {"1C 2D 3C", "P P", false},
      {"1C 2D 3C", "P P P X P", false}, {"1C 2D 3C", "P P X X P X P", false},
      {"1C 2D 3C", "P P P P P P P P", false},
      {"1C 2D 3C", "X", true},          {"1C 2D 3C", "2H", true},
  };
  for (const ScreenCase& c : kCases) {
    bid::BidContext ctx;
    ctx.ourCode = Code(c.ours);
    ctx.theirCode = Code(c.theirs);
    EXPECT_EQ(bid::DispatchCompetitive(ctx) != 0, c.handled) << c.ours << " | " << c.theirs;
  }
  bid::BidContext ctx;
  ctx.ourCode = Code("1C 2D 3C");
  ctx.theirCode = bid::kAuctionCodeTooLong;
  EXPECT_EQ(bid::DispatchCompetitive(ctx), 0);
}

TEST(CompetitiveDispatch, EntriesListTheirCallsAsWritten) {
  const bid::BidDispatchTable& t = bid::CompetitiveTable();
  // 1H 2NT is listed over X X, 1S 2NT is not; 1C 3C is, 1D 3D is not.
  EXPECT_TRUE(t.Lists(Code("1H 2NT"), Code("X X")));
  EXPECT_FALSE(t.Lists(Code("1S 2NT"), Code("X X")));
  EXPECT_TRUE(t.Lists(Code("1S 2NT"), Code("X P")));
  EXPECT_TRUE(t.Lists(Code("1C 3C"), Code("X X")));
  EXPECT_FALSE(t.Lists(Code("1D 3D"), Code("X X")));
  // 1C XX has no form after a pass; 1D XX has.
  EXPECT_TRUE(t.Lists(Code("1C XX"), Code("X P")));
  EXPECT_FALSE(t.Lists(Code("P 1C XX"), Code("X P")));
  EXPECT_TRUE(t.Lists(Code("P 1D XX"), Code("X P")));
  // X 2H 3S and X 2S 3H have none either; X 2D 3H has.
  EXPECT_TRUE(t.Lists(Code("X 2H 3S"), Code("1H P X P")));
  EXPECT_FALSE(t.Lists(Code("P X 2H 3S"), Code("1H P X P")));
  EXPECT_FALSE(t.Lists(Code("P X 2S 3H"), Code("1S P P P")));
  EXPECT_TRUE(t.Lists(Code("P X 2D 3H"), Code("1D P P X P")));
  // The unconditional entries take any of their calls; a second call of
  // ours that no entry lists is not handled.
  EXPECT_TRUE(t.Lists(Code("1C 2H 3NT"), Code("1S 2S P")));
  EXPECT_FALSE(t.Lists(Code("1C 1D"), Code("X")));
  EXPECT_FALSE(t.Lists(Code("1C 2D 4C"), Code("P X P")));
}

// North deals; the calls run North, East, South, West.
struct DispatchCase {
  const char* auction;
  const char* hand;
  int handled;
  const char* chosen;  // the call rated 3 first, "" when none is
};

std::string Chosen(const bid::BidContext& ctx) {
  for (int i = 0; i < bid::kCallCount; ++i)
    if (ctx.ratings[size_t(i)] == 3) return bid::CallText(bid::CallAt(i));
  return "";
}

TEST(CompetitiveDispatch, EachKindOfEntryOnRealAuctions) {
  constexpr const char* kHearts15 = "SA2.HK32.DAJ32.CK432";  // 15, three hearts
  constexpr const char* kHearts14 = "SA2.HK32.DA932.CK432";
  constexpr const char* kHearts15Two = "SA32.HK2.DAJ32.CK432";
  constexpr const char* kClubs5 = "S32.H2.D5432.CKQ432";
  constexpr const char* kClubs4 = "S32.H2.DK5432.CQ432";
  const DispatchCase kCases[] = {
      // 2H 3H over 2D P P: 4H with 15 and three hearts, else Pass.
      {"P 2D 2H P 3H P", kHearts15, 1, "4H"},
      {"P 2D 2H P 3H P", kHearts14, 1, "P"},
      {"P 2D 2H P 3H P", kHearts15Two, 1, "P"},
      // 2H 2NT over 1H P: the longer clubs.
      {"P 1H 2H P 2NT P", kClubs5, 1, "3C"},
      {"P 1H 2H P 2NT P", kClubs4, 1, "3D"},
      // A call the table rates itself.
      {"1C X 2NT P", kClubs4, 1, "3C"},
      {"1D X 2NT X", kClubs4, 1, "3D"},
      // Unconditional Pass and a shared rule.
      {"1C 1S 2D P 3C P", kClubs4, 1, "P"},
      {"1C 1S 2D P 3H P", "SK2.HQJ32.D5432.C432", 1, "4H"},
      // 1H 2NT over X X runs the heart rule; 1S 2NT over X X is not listed.
      {"1H X 2NT X", kHearts15, 1, "4H"},
      {"1S X 2NT X", kHearts15, 0, ""},
      // Their two passes and a double: screened out.
      {"1C P 2D P 3C X", kClubs4, 0, ""},
      // A table that handles every auction of ours: our 3C overcalled 3D,
      // nothing to add: Pass.
      {"3C 3D", kClubs4, 1, "P"},
      // A reporting table: the auctions it lists, and one it does not
      // (their double of the advance) left unhandled.
      {"1C 2H X P", kClubs4, 1, "3D"},
      {"1C X 1D 1S X", kClubs4, 0, ""},
  };
  for (const DispatchCase& c : kCases) {
    bid::BidAuction a = Auction(bid::kNorth, c.auction);
    bid::BidContext ctx = Context(a, c.hand);
    EXPECT_EQ(bid::DispatchCompetitive(ctx), c.handled) << c.auction;
    EXPECT_EQ(Chosen(ctx), c.chosen) << c.auction;
  }
}

// The rules the table writes in itself, the two major games built from one
// template, print as the table states them.
TEST(CompetitiveDispatch, TheRulesWrittenIntoTheTablePrintAsStated) {
  const std::pair<const char*, const char*> kPrinted[] = {
      {"RuleFourHeartsWith15AndThreeElsePass",
       "RuleFourHeartsWith15AndThreeElsePass\n"
       "  1 | hcp >= 15 and len(H) >= 3 | -> 4H\n"
       "  2 | otherwise | -> Pass\n"},
      {"RuleFourSpadesWith15AndThreeElsePass",
       "RuleFourSpadesWith15AndThreeElsePass\n"
       "  1 | hcp >= 15 and len(S) >= 3 | -> 4S\n"
       "  2 | otherwise | -> Pass\n"},
      {"RuleThreeClubsWithFiveElseThreeDiamonds",
       "RuleThreeClubsWithFiveElseThreeDiamonds\n"
       "  1 | len(C) >= 5 | -> 3C\n"
       "  2 | otherwise | -> 3D\n"},
  };
  for (const auto& [name, printed] : kPrinted) {
    const bid::BidRule* rule = bid::FindRule(name);
    ASSERT_NE(rule, nullptr) << name;
    EXPECT_EQ(rule->Print(), printed);
  }
}

// An entry that names a table by name hands the auction to it: handled
// whatever it finds, or, when marked, as the table reports.
TEST(CompetitiveDispatch, AnEntryNamingATableHandsTheAuctionToIt) {
  // The namespace-scope tables have found theirs; these find theirs when
  // built.
  (void)bid::PendingRules();
  static constexpr bid::BidDispatchSource kInner[] = {{"7C 7D | X", "7H"}};
  static const bid::BidDispatchTable inner("DispatchTestInner", kInner);
  static constexpr bid::BidDispatchSource kOuter[] = {
      {"7C 7D", "DispatchTestInner"},
      {"7C 7H", "DispatchTestInner", nullptr, true},
      {"7C 7S", "DispatchTestMissing", nullptr, true},
  };
  static const bid::BidDispatchTable outer("test outer", kOuter);
  struct Case {
    const char* ours;
    const char* theirs;
    int handled;
    int rated;  // the rating of 7H
  };
  const Case kCases[] = {
      {"7C 7D", "X", 1, 3}, {"7C 7D", "P X", 1, 0}, {"7C 7H", "X", 0, 0}, {"7C 7S", "X", 0, 0}};
  for (const Case& c : kCases) {
    bid::BidContext ctx;
    ctx.ourCode = Code(c.ours);
    ctx.theirCode = Code(c.theirs);
    EXPECT_EQ(outer.Dispatch(ctx), c.handled) << c.ours << " | " << c.theirs;
    EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::ParseCall("7H")))], c.rated) << c.ours;
  }
}

}  // namespace
