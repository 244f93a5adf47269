// The corpus driver's reader: well-formed cases read whole, every damaged
// line refused with its reason, and the report's closing count.
#include <gtest/gtest.h>

#include "tools/bridge_corpus/BridgeCorpus.h"

namespace {

TEST(CorpusReader, ReadsACaseWhole) {
  corpus::Case c;
  std::string error;
  // West is not next to call after East, South and West have called, yet the case is accepted:
  // ParseCase does not check the seat against the turn.
  ASSERT_TRUE(corpus::ParseCase(
      R"({"dealer":"E","vul":"both","partscore":{"ns":40,"ew":20},"auction":["1C","P","1H"],)"
      R"("seat":"W","hand":"SAKJ32.HQ32.DT98.C54","expect":"1S","not":["2S"],"rated":{"1NT":0}})",
      c, error))
      << error;
  EXPECT_EQ(c.dealer, 3);
  EXPECT_TRUE(c.nsVulnerable && c.ewVulnerable);
  EXPECT_EQ(c.nsPartScore, 40);
  EXPECT_EQ(c.ewPartScore, 20);
  // A bid packs its level in the high four bits and its strain in the low four, clubs as 1 up to
  // no trump as 5, so 1H is 0x13 and the 2S below is 0x24. Pass is 0xB0.
  EXPECT_EQ(c.auction, (std::vector<uint8_t>{0x11, 0xB0, 0x13}));
  EXPECT_EQ(c.seat, 1);
  EXPECT_EQ(c.expect, 0x14);
  EXPECT_EQ(c.forbidden, std::vector<uint8_t>{0x24});
  // at() throws on a missing key, so a dropped rating fails here; operator[] would insert a 0 and
  // match by accident.
  EXPECT_EQ(c.rated.at(0x15), 0);
}

TEST(CorpusReader, RefusesDamagedLines) {
  const char* lines[] = {
      "",
      "[]",
      "{",
      R"({"dealer":"N"})",
      R"({"dealer":"Q","auction":[],"hand":"S.H.D.C","expect":"P"})",
      R"({"dealer":"N","auction":["1C",],"hand":"S","expect":"P"})",
      R"({"dealer":"N","auction":["8C"],"hand":"S","expect":"P"})",
      R"({"dealer":"N","auction":[],"hand":"S","expect":"1X"})",
      R"({"dealer":"N","vul":"all","auction":[],"hand":"S","expect":"P"})",
      R"({"dealer":"N","partscore":{"ns":100},"auction":[],"hand":"S","expect":"P"})",
      R"({"dealer":"N","partscore":{"ns":99999999999999},"auction":[],"hand":"S","expect":"P"})",
      R"({"dealer":"N","auction":[],"hand":"S","expect":"P","rated":{"1C":7}})",
      R"({"dealer":"N","auction":[],"hand":"S","expect":"P"} trailing)",
      R"({"dealer":"N\u0041","auction":[],"hand":"S","expect":"P"})",
      "{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
  };
  for (const char* line : lines) {
    // Fresh for each line, so a message left by the previous line cannot satisfy the check on
    // error.
    corpus::Case c;
    std::string error;
    EXPECT_FALSE(corpus::ParseCase(line, c, error)) << line;
    // Any reason will do: a line with several faults passes whichever one the reader meets first.
    EXPECT_NE(error, "") << line;
  }
}

TEST(CorpusReader, ABadHandOrAuctionFailsItsCaseOnly) {
  std::string report;
  int failed = corpus::RunCorpus(
      "# notes and blank lines are skipped\n"
      "\n"
      R"({"dealer":"N","auction":[],"hand":"SAQJ2.HK32.DK32.CQ32","expect":"1NT"})" "\n"
      R"({"dealer":"N","auction":[],"hand":"SAQJ2.HK32.DK32.CQ3","expect":"1NT"})" "\n"
      R"({"dealer":"N","auction":[],"hand":"SAQJ2.HK32.DK32.CQ32A","expect":"1NT"})" "\n"
      R"({"dealer":"N","auction":["1C","1C"],"hand":"SAQJ2.HK32.DK32.CQ32","expect":"P"})" "\n"
      R"({"dealer":"N","auction":["P","P","P","P"],"hand":"SAQJ2.HK32.DK32.CQ32","expect":"P"})" "\n"
      R"({"dealer":"N","auction":[],"seat":"E","hand":"SAQJ2.HK32.DK32.CQ32","expect":"1NT"})" "\n"
      R"({"dealer":"N","auction":[],"hand":"SAQJ2.HK32.DK32.CQ32","expect":"1C","not":["1NT"]})" "\n",
      report);
  EXPECT_EQ(failed, 6) << report;
  EXPECT_NE(report.find("ok   3: 1NT (BidOpening row 1g)"), std::string::npos) << report;
  EXPECT_NE(report.find("FAIL 4: the hand holds 12 cards, not 13"), std::string::npos) << report;
  // One case can break both expect and not; both are reported, but it adds one to the failures.
  EXPECT_NE(report.find("FAIL 9: 1NT (BidOpening row 1g); expected 1C; must not bid 1NT"),
            std::string::npos)
      << report;
  // The totals cover cases, not lines: 1 and 6 make the seven cases among nine lines.
  EXPECT_NE(report.find("1 passed, 6 failed\n"), std::string::npos) << report;
}

}  // namespace
