// Tables of cases for bidding rules run directly on a measured hand, with
// the check that the cases reach every row of the rules they name: the
// rules of the competitive auctions are tested this way row by row.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/BidRuleTable.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace bidtest {

struct RuleCase {
  const char* rule;
  const char* hand;
  const char* call;  // the call chosen ("P" for Pass)
  const char* row;   // the label of the row that acted
  int weVulnerable = 0;
  int ourPartScore = 0;
  int decided = 0;
};

struct RuleRun {
  std::string call;
  std::string row;  // "-" when no row of the rule acted
  int decided = 0;
};

// Runs the rule on the hand as the bidder of an auction the rules do not
// read (they read the hand and the score facts only).
inline RuleRun RunRuleOn(const char* name, std::string_view hand, int weVul = 0,
                         int partScore = 0) {
  static const bid::BidAuction auction = Auction(bid::kNorth, "1H 2C X P");
  bid::BidContext ctx = Context(auction, hand, weVul, 0, partScore);
  const bid::BidRule* rule = bid::FindRule(name);
  EXPECT_NE(rule, nullptr) << name;
  if (!rule) return {};
  rule->Run(ctx);
  return {bid::CallText(bid::ChosenCall(ctx)),
          ctx.lastRule == rule ? rule->RowLabel(ctx.lastRow) : "-", ctx.decided};
}

// A hand from the ranks of each suit, by suit letter (a missing suit is a
// void).
inline std::string HandOf(std::map<char, std::string> suits) {
  std::string out;
  for (char s : std::string("SHDC")) out += s + suits[s];
  return out;
}

// The rating the rule gives a call on the hand.
inline int RatingOf(const char* name, std::string_view hand, const char* call, int weVul = 0,
                    int partScore = 0) {
  static const bid::BidAuction auction = Auction(bid::kNorth, "1H 2C X P");
  bid::BidContext ctx = Context(auction, hand, weVul, 0, partScore);
  const bid::BidRule* rule = bid::FindRule(name);
  if (!rule) return -2;
  rule->Run(ctx);
  return ctx.ratings[size_t(bid::IndexOf(bid::ParseCall(call)))];
}

// Every rule of the rule file with that title, by name.
inline std::set<std::string> RulesOfFile(std::string_view title) {
  std::set<std::string> names;
  for (const bid::BidRuleFile* file : bid::RuleFiles()) {
    if (title != file->title) continue;
    for (const bid::BidRuleSource& r : file->rules) names.insert(r.name);
    for (const bid::BidFamilySource& f : file->families)
      for (const bid::BidMemberSource& m : f.members) names.insert(m.name);
  }
  return names;
}

// Runs each case and checks its call, row and decided flag; returns the
// rows the cases reached, by rule.
inline std::map<std::string, std::set<std::string>> CheckRuleCases(std::span<const RuleCase> cases) {
  std::map<std::string, std::set<std::string>> reached;
  for (const RuleCase& c : cases) {
    RuleRun ran = RunRuleOn(c.rule, c.hand, c.weVulnerable, c.ourPartScore);
    SCOPED_TRACE(std::string(c.rule) + " " + c.hand);
    EXPECT_EQ(ran.call, c.call);
    EXPECT_EQ(ran.row, c.row);
    EXPECT_EQ(ran.decided, c.decided);
    reached[c.rule].insert(ran.row);
  }
  return reached;
}

// Every row of each named rule is among the rows reached.
inline void ExpectEveryRowReached(const std::set<std::string>& names,
                                  const std::map<std::string, std::set<std::string>>& reached) {
  for (const std::string& name : names) {
    const bid::BidRule* rule = bid::FindRule(name);
    ASSERT_NE(rule, nullptr) << name;
    auto rows = reached.find(name);
    for (int r = 0; r < rule->RowCount(); ++r)
      EXPECT_TRUE(rows != reached.end() && rows->second.count(rule->RowLabel(r)))
          << name << " row " << rule->RowLabel(r) << " is reached by no case";
  }
}

// A probe of one row: a hand that ends on it in every rule that keeps the
// row.
struct Probe {
  const char* row;
  std::string hand;
  const char* call;  // the call the row chooses; null for a go-on row
  const char* lesser = nullptr;  // the call a go-on row rates 2
  int weVulnerable = 0;
  int ourPartScore = 0;
};

// Runs every probe whose row the rule keeps; the rule's rows must all be
// probed.
inline void ProbeRule(const char* name, const std::vector<Probe>& probes) {
  SCOPED_TRACE(name);
  const bid::BidRule* rule = bid::FindRule(name);
  ASSERT_NE(rule, nullptr);
  SCOPED_TRACE(rule->Print());
  std::set<std::string> rows, probed;
  for (int r = 0; r < rule->RowCount(); ++r) rows.insert(rule->RowLabel(r));
  for (const Probe& p : probes) {
    if (!rows.count(p.row)) continue;
    SCOPED_TRACE(std::string("row ") + p.row + " " + p.hand);
    probed.insert(p.row);
    if (p.call) {
      bidtest::RuleRun ran = RunRuleOn(name, p.hand, p.weVulnerable, p.ourPartScore);
      EXPECT_EQ(ran.row, p.row);
      EXPECT_EQ(ran.call, p.call);
      EXPECT_EQ(ran.decided, 0);
    }
    if (p.lesser) {
      EXPECT_EQ(RatingOf(name, p.hand, p.lesser, p.weVulnerable, p.ourPartScore), 2);
    }
  }
  EXPECT_EQ(probed, rows);
}

}  // namespace bidtest
