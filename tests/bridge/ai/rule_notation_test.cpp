// The rules as data: every rule file compiles, every row prints back in the
// notation and compiles again to the same row, faults name the row, and
// dispatch keys expand as the notation says.
#include <gtest/gtest.h>

#include <cstdio>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

TEST(RuleNotation, EveryRuleCompiles) {
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
  EXPECT_NE(bid::FindRule("BidOpening"), nullptr);
  EXPECT_NE(bid::FindRule("RulePass"), nullptr);
  EXPECT_NE(bid::FindRule("RuleAfterKingAnswer"), nullptr);
  EXPECT_EQ(bid::FindRule("RuleThatIsNot"), nullptr);
  // Rules that dispatch tables name before their rule files exist.
  for (std::string_view name : bid::PendingRules()) std::printf("pending rule: %.*s\n", int(name.size()), name.data());
}

// Each printed row splits into label | condition | action; both parts
// compile again and print the same.
TEST(RuleNotation, EveryRowPrintsBackTheSame) {
  int rows = 0;
  for (const bid::BidRule& rule : bid::AllRules())
    for (int r = 0; r < rule.RowCount(); ++r, ++rows) {
      std::string line = rule.PrintRow(r);
      size_t a = line.find(" | "), b = line.find(" | ", a + 3);
      ASSERT_NE(b, std::string::npos) << line;
      std::string cond = line.substr(a + 3, b - a - 3), action = line.substr(b + 3);
      if (cond != "otherwise") {
        EXPECT_EQ(bid::ReprintCondition(cond), cond) << rule.Name() << " " << line;
      }
      // A jump prints its row's label; the test's own compile knows no rows.
      if (action.find("continue with") == std::string::npos) {
        EXPECT_EQ(bid::ReprintAction(action), action) << rule.Name() << " " << line;
      }
    }
  EXPECT_GT(rows, 60);
}

TEST(RuleNotation, ThePrinterShowsTheTable) {
  const bid::BidRule* rule = bid::FindRule("RuleAfterKingAnswer");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->Print(),
            "RuleAfterKingAnswer\n"
            "  1 | (answer - 1 + kings) mod 4 = 0 | -> 7T\n"
            "  2 | answer = trump | -> Pass\n"
            "  3 | answer < trump | -> 6T\n"
            "  4 | otherwise | -> 7T\n");
  // An expanded step keeps the template's labels with the suit filled in.
  const bid::BidRule* opening = bid::FindRule("BidOpening");
  ASSERT_NE(opening, nullptr);
  std::string text = opening->Print();
  EXPECT_NE(text.find("  5S6 | position <= 3 and (longest >= 7 and hcp 5-9 or longest >= 8 and "
                      "hcp 8-13) and len(S) >= 7 | 2S:1, Pass:2, -> 3S\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1NT:2, continue with 4\n"), std::string::npos);
}

TEST(RuleNotation, ConditionsAndActions) {
  struct Case {
    const char* text;
    const char* printed;
  };
  const Case conditions[] = {
      {"hcp >= 17 and len(S) >= 5", "hcp >= 17 and len(S) >= 5"},
      {"hcp 15-17", "hcp 15-17"},
      {"hcp+dist>=22", "hcp + dist >= 22"},
      {"a or b and c", "error: no fact 'a'"},
      {"(hcp >= 5 or hcp <= 2) and not balanced", "(hcp >= 5 or hcp <= 2) and not balanced"},
      {"not (weVulnerable and hcp < 5)", "not (weVulnerable and hcp < 5)"},
      {"has(SA) and pts(H) != 3", "has(SA) and pts(H) != 3"},
      {"len(X) >= 3", "error: no suit 'X'"},
      {"hcp >=", "error: a fact expected at ''"},
      {"has(S1)", "error: no card 'S1'"},
      {"hcp 15-", "error: a range needs lo-hi"},
      {"(hcp >= 3", "error: a bracket is not closed"},
  };
  for (const Case& c : conditions) EXPECT_EQ(bid::ReprintCondition(c.text), c.printed) << c.text;
  const Case actions[] = {
      {"-> 2S", "-> 2S"},
      {"4H:1, go on", "4H:1"},
      {"-> 2S (decided)", "-> 2S (decided)"},
      // The last case without a condition prints as it is written, as the
      // row printer shows it.
      {"ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H",
       "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H"},
      {"hcp >= 5 -> 2C; otherwise -> 3C; each (decided)",
       "hcp >= 5 -> 2C; otherwise -> 3C; each (decided)"},
      // The rule's printer and the test's reprint write every case alike.
      {"ourPartScore >= 40 -> 2H; otherwise -> 3H; each (decided)",
       "ourPartScore >= 40 -> 2H; otherwise -> 3H; each (decided)"},
      {"1S:2 -> 1NT", "1S:2, -> 1NT"},
      {"Pass:2, X:3, XX:1", "Pass:2, X:3, XX:1"},
      {"-> 6T", "-> 6T"},
      {"-> 8C", "error: a call expected after ->"},
      {"2H:4", "error: a rating is 0-3"},
      {"2H", "error: a fact expected at '2H'"},
      {"2H:", "error: a rating expected"},
      {"", "error: a fact expected at ''"},
      {"hcp >= 5", "error: a case without a call"},
  };
  for (const Case& c : actions) EXPECT_EQ(bid::ReprintAction(c.text), c.printed) << c.text;
}

TEST(DispatchNotation, KeysExpandAsWritten) {
  struct Case {
    const char* text;
    std::vector<std::string> sequences;
  };
  const Case cases[] = {
      {"1H 1S 2C", {"1H 1S 2C"}},
      {"1H 1S 2C + 2H, 2S", {"1H 1S 2C 2H", "1H 1S 2C 2S"}},
      {"1C 2D then (3C, 3D)", {"1C 2D 3C", "1C 2D 3D"}},
      {"(1C, 1D) (X, 1H)", {"1C X", "1C 1H", "1D X", "1D 1H"}},
      {"1C 3D-3NT", {"1C 3D", "1C 3H", "1C 3S", "1C 3NT"}},
      {"1D (+P)", {"1D", "P 1D"}},
      {"1H; 1S", {"1H", "1S"}},
      {"2C (+P), 2D (+P)", {"2C", "P 2C", "2D", "P 2D"}},
  };
  for (const Case& c : cases) {
    std::string error;
    std::vector<std::string> got;
    for (const auto& s : bid::ExpandSequences(c.text, error)) got.push_back(bid::SequenceText(s));
    EXPECT_EQ(error, "") << c.text;
    EXPECT_EQ(got, c.sequences) << c.text;
  }
  for (const char* bad : {"1C 4NT-3D", "1C (1D", "1C 8C", "(+Q)", ""}) {
    std::string error;
    EXPECT_TRUE(bid::ExpandSequences(bad, error).empty()) << bad;
    EXPECT_NE(error, "") << bad;
  }
}

int SubDispatched(bid::BidContext& ctx) {
  ctx.ratings[5] = 3;
  return 1;
}

TEST(DispatchNotation, TablesFindTheirEntriesByTheLiveCodes) {
  static constexpr bid::BidDispatchSource kEntries[] = {
      {"1H 1S + 2C, 2D", "RulePass"},
      {"1C (+P) | 1S", "Pass"},
      {"1C (+P)", nullptr, SubDispatched},
  };
  bid::BidDispatchTable table("test", kEntries);
  EXPECT_EQ(table.KeyCount(), 2 + 2 + 2);
  auto code = [](std::string_view calls) {
    std::string error;
    auto seqs = bid::ExpandSequences(calls, error);
    return bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
  };
  EXPECT_EQ(table.Find(code("1H 1S 2D"), 0), &kEntries[0]);
  EXPECT_EQ(table.Find(code("1H 1S 2H"), 0), nullptr);
  EXPECT_EQ(table.Find(code("P 1C"), code("1S")), &kEntries[1]);
  EXPECT_EQ(table.Find(code("P 1C"), code("1H")), &kEntries[2]);
  bid::BidContext ctx;
  ctx.ourCode = code("1C");
  ctx.theirCode = code("1D");
  EXPECT_EQ(table.Dispatch(ctx), 1);
  EXPECT_EQ(ctx.ratings[5], 3);
  ctx.ourCode = code("1D");
  EXPECT_EQ(table.Dispatch(ctx), 0);
}

// A Gerber family after 1NT: 25 entries; the continuation is told the
// answer and works out the trump from the asker's hand.
TEST(DispatchNotation, SlamFamiliesAddTheirEntriesAndTellTheTrump) {
  static constexpr bid::BidSlamSource kSlams[] = {
      {bid::BidSlamAsk::Gerber, "1NT",
       "S if len(S) >= 6 and pts(S) >= 8; H if len(H) >= 6 and pts(H) >= 8; "
       "D if len(D) >= 6 and pts(D) >= 8; C if len(C) >= 6 and pts(C) >= 8; NT"},
  };
  bid::BidDispatchTable table("test slams", {}, kSlams);
  EXPECT_EQ(table.KeyCount(), 25);
  EXPECT_EQ(table.SlamKeyCount(), 25);
  struct Case {
    const char* hand;
    const char* chosen;
  };
  // Partner showed one ace (4H); the asker holds two: six of the trump.
  const Case cases[] = {
      {"S.HAK5432.D2.CAKJ432", "6C"},   // hearts 7 points: clubs are trump
      {"S.HAKJ432.D2.CAKJ432", "6H"},   // hearts 8 points come first
      {"S2.HAK543.D2.CAK5432", "6NT"},  // no suit of six with 8 points
  };
  for (const Case& c : cases) {
    bid::BidAuction a = bidtest::Auction(bid::kNorth, "1NT P 4C P 4H P");
    bid::BidContext ctx = bidtest::Context(a, c.hand);
    for (int32_t& r : ctx.ratings) r = 0;
    ASSERT_EQ(table.Dispatch(ctx), 1) << c.hand;
    EXPECT_EQ(ctx.answer, bid::kHearts);
    EXPECT_EQ(ctx.ratings[size_t(bid::IndexOf(bid::ParseCall(c.chosen)))], 3) << c.hand;
  }
  // The king ask after every answer, and the king answers after it.
  auto code = [](std::string_view calls) {
    std::string e;
    auto seqs = bid::ExpandSequences(calls, e);
    return bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
  };
  EXPECT_TRUE(table.Lists(code("1NT 4C 4NT 5C"), 0));
  EXPECT_TRUE(table.Lists(code("1NT 4C 4S 5C 5NT"), 0));
  EXPECT_FALSE(table.Lists(code("1NT 4C 4S 5C 6C"), 0));
  EXPECT_FALSE(table.Lists(code("1NT 4C 5C"), 0));
}

// An entry may name a rule that is not written yet: the auction is handled
// and nothing is rated, and the name is listed.
TEST(DispatchNotation, ARuleStillToComeHandlesTheAuctionAndRatesNothing) {
  static constexpr bid::BidDispatchSource kEntries[] = {{"2H 2S", "RuleStillToComeInATest"}};
  bid::BidDispatchTable table("test pending", kEntries);
  bool listed = false;
  for (std::string_view name : bid::PendingRules()) listed = listed || name == "RuleStillToComeInATest";
  EXPECT_TRUE(listed);
  bid::BidContext ctx;
  std::string error;
  auto seqs = bid::ExpandSequences("2H 2S", error);
  ctx.ourCode = bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
  EXPECT_EQ(table.Dispatch(ctx), 1);
  for (int32_t r : ctx.ratings) EXPECT_EQ(r, 0);
}

}  // namespace
