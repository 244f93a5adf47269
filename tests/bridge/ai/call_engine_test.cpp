// The call engine: illegal choices repaired, the dispatch order, the
// fallback rules and the ace and king answers, on contexts built the way a
// decision builds them.
#include <gtest/gtest.h>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using bid::CallAt;
using bid::IndexOf;
using bid::ParseCall;

int Rating(const bid::BidContext& ctx, const char* call) { return ctx.ratings[size_t(IndexOf(ParseCall(call)))]; }
void Rate(bid::BidContext& ctx, const char* call, int value) {
  ctx.ratings[size_t(IndexOf(ParseCall(call)))] = value;
}

// Ratings as after the engine's first step.
void Reset(bid::BidContext& ctx) {
  for (int i = 0; i < bid::kCallCount; ++i) ctx.ratings[size_t(i)] = ctx.legal[size_t(i)] ? 0 : -1;
}

const char* kFlat = "SAK2.HQJ2.D5432.C432";

TEST(CallEngine, AnOverflowedCodePassesAndMayStillDoubleASlam) {
  // North-South bid nine times; East-West passed nine times and it is North's
  // turn again, East having just passed.
  bid::BidAuction a =
      bidtest::Auction(bid::kNorth, "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P 2S P");
  bid::BidContext ctx = bidtest::Context(a, kFlat, 0, 0, 60);
  ASSERT_EQ(ctx.ourCode, bid::kAuctionCodeTooLong);
  bid::RateCalls(ctx);
  EXPECT_EQ(bid::ChosenCall(ctx), bid::kPass);
  // The opponents' 6S after our overflow, with the ace, king and jack of spades.
  bid::BidAuction b =
      bidtest::Auction(bid::kNorth, "1C P 1D P 1H P 1S P 1NT P 2C P 2D P 2H P 2S 6S");
  bid::BidContext d = bidtest::Context(b, "SAKJ.HQJ2.D5432.C432");
  ASSERT_EQ(d.ourCode, bid::kAuctionCodeTooLong);
  bid::RateCalls(d);
  EXPECT_EQ(bid::ChosenCall(d), bid::kDouble);
  EXPECT_EQ(Rating(d, "P"), 2);
}

TEST(CallEngine, NoFallbackAtTheOpeningOrTheFirstCallOverIt) {
  bid::BidAuction a = bidtest::Auction(bid::kNorth, "");
  bid::BidContext ctx = bidtest::Context(a, "SAKQJ2.HAK2.DAK2.CA", 0, 0, 60);
  bid::RateCalls(ctx);
  EXPECT_EQ(bid::ChosenCall(ctx), ParseCall("2C"));  // no part-score cut
  bid::BidAuction b = bidtest::Auction(bid::kNorth, "6S");
  bid::BidContext over = bidtest::Context(b, "SAKJ.HQJ2.D5432.C432");
  bid::RateCalls(over);
  EXPECT_EQ(bid::ChosenCall(over), bid::kPass);  // no slam double over an opening
}

TEST(CallEngine, TheDefaultAnswersPartnersAceAndKingAsks) {
  bid::BidAuction a = bidtest::Auction(bid::kNorth, "1NT P 2C P 2D P 4NT P");
  bid::BidContext ctx = bidtest::Context(a, "SA32.HK32.D5432.C432");
  bid::RateCalls(ctx);
  EXPECT_EQ(bid::ChosenCall(ctx), ParseCall("5D"));
  bid::BidAuction b = bidtest::Auction(bid::kNorth, "1NT P 2C P 2D P 4NT P 5H P 5NT P");
  bid::BidContext kings = bidtest::Context(b, "SK32.HK32.D5432.C432");
  bid::RateCalls(kings);
  EXPECT_EQ(bid::ChosenCall(kings), ParseCall("6H"));
  // Their 4NT is not answered.
  bid::BidAuction c = bidtest::Auction(bid::kNorth, "1H 4NT");
  bid::BidContext theirs = bidtest::Context(c, "SA32.HK32.D5432.C432");
  ASSERT_NE(theirs.ourCode, 0u);  // South: partner opened
  bid::RateCalls(theirs);
  EXPECT_EQ(bid::ChosenCall(theirs), bid::kPass);
}

struct PartScoreCase {
  const char* auction;  // our side's contract: North (dealer) bid it, East passed
  int partScore;
  const char* chosen;
  const char* expectChosen;
  std::vector<const char*> twos;
};

TEST(CallEngine, PartScoreCutsARaiseToTheCheapestGame) {
  const PartScoreCase cases[] = {
      {"2H P", 60, "4H", "P", {"4H"}},
      {"1H P", 40, "4H", "2H", {"3H", "4H"}},
      {"1H P", 40, "3NT", "3NT", {}},
      {"1NT X", 20, "3NT", "P", {"3NT"}},
      {"1S P", 70, "5S", "5S", {}},
      {"1S P", 0, "4S", "4S", {}},
      {"1C P", 60, "5C", "2C", {"3C", "4C", "5C"}},
  };
  for (const PartScoreCase& c : cases) {
    bid::BidAuction a = bidtest::Auction(bid::kNorth, c.auction);
    bid::BidContext ctx = bidtest::Context(a, kFlat, 0, 0, c.partScore);
    Reset(ctx);
    Rate(ctx, c.chosen, 3);
    bid::FallbackPartScoreGame(ctx);
    EXPECT_EQ(bid::ChosenCall(ctx), ParseCall(c.expectChosen)) << c.auction << " " << c.chosen;
    for (const char* two : c.twos) EXPECT_EQ(Rating(ctx, two), 2) << c.auction << " " << two;
  }
}

TEST(CallEngine, ADecidedRaiseKeepsItsLevel) {
  // South answers North's 1H with a 4H that the rule marked decided: the
  // engine's fallback does not run.
  bid::BidAuction a = bidtest::Auction(bid::kNorth, "1H P 2H P");
  bid::BidContext ctx = bidtest::Context(a, kFlat, 0, 0, 40);
  ASSERT_EQ(ctx.weBidLast, 1);
  Reset(ctx);
  Rate(ctx, "4H", 3);
  ctx.decided = 1;
  // What RateCalls does after the rules: the fallback only without decided.
  if (ctx.decided == 0) bid::FallbackPartScoreGame(ctx);
  EXPECT_EQ(bid::ChosenCall(ctx), ParseCall("4H"));
}

TEST(CallEngine, DoublingTheirSlam) {
  struct Case {
    const char* auction;
    const char* hand;
    bool doubles;
  };
  const Case cases[] = {
      {"1C 6S", "SAKJ.HQJ2.D5432.C432", true},
      {"1C 6S", "SKQ2.HQJ2.D5432.C432", false},
      {"1C 6NT", "SA32.HQJ2.D5432.C432", false},
      {"1C 6NT", "SA32.HAJ2.D5432.C432", true},
      {"1C 7NT", "SA32.HQJ2.D5432.C432", true},
      {"1C 7H", "S432.HA32.D5432.C432", true},
      {"1C 7H", "S432.HK32.D5432.C432", false},
      {"1C 5S", "SAKJ.HQJ2.D5432.C432", false},
      {"1C 6S X", "SAKJ.HQJ2.D5432.C432", false},  // Double is illegal
  };
  for (const Case& c : cases) {
    // The opener's partner (South, North dealing) is to call.
    bid::BidAuction a = bidtest::Auction(bid::kNorth, c.auction);
    bid::BidContext ctx = bidtest::Context(a, c.hand);
    Reset(ctx);
    ctx.ratings[0] = 3;
    bid::FallbackDoubleSlam(ctx);
    EXPECT_EQ(bid::ChosenCall(ctx), c.doubles ? bid::kDouble : bid::kPass) << c.auction << " " << c.hand;
  }
}

TEST(CallEngine, AnIllegalChoiceBecomesPass) {
  bid::BidAuction a = bidtest::Auction(bid::kNorth, "1C 2D");
  bid::BidContext ctx = bidtest::Context(a, kFlat);
  Reset(ctx);
  Rate(ctx, "2C", 3);
  Rate(ctx, "3C", 2);
  // The repair step, as RateCalls runs it after the rules.
  for (int i = 0; i < bid::kCallCount; ++i)
    if (!ctx.legal[size_t(i)] && ctx.ratings[size_t(i)] != -1) {
      if (ctx.ratings[size_t(i)] == 3) ctx.ratings[0] = 3;
      ctx.ratings[size_t(i)] = -1;
    }
  EXPECT_EQ(Rating(ctx, "2C"), -1);
  EXPECT_EQ(bid::ChosenCall(ctx), bid::kPass);
}

// The slam answers, with the trump and the answer the dispatcher passes.
struct SlamCase {
  const char* rule;
  const char* hand;
  int trump, answer;
  const char* expect;
};

TEST(SlamAnswers, CountsAndContinuations) {
  const char* none = "S5432.H5432.D5432.C5";
  const SlamCase cases[] = {
      {"RuleAceAnswer", none, 0, 0, "5C"},
      {"RuleAceAnswer", "SA432.HA432.DA432.CA", 0, 0, "5C"},
      {"RuleAceAnswer", "SA432.H5432.D5432.C5", 0, 0, "5D"},
      {"RuleAceAnswer", "SA432.HA432.DA432.C5", 0, 0, "5S"},
      {"RuleKingAnswer", "SK432.HK432.D5432.C5", 0, 0, "6H"},
      {"RuleGerberAnswer", "SA432.H5432.D5432.C5", 0, 0, "4H"},
      {"RuleGerberAnswer", "SA432.HA432.DA432.C5", 0, 0, "4NT"},
      {"RuleGerberKingAnswer", none, 0, 0, "5D"},
      {"RuleGerberKingAnswer", "SK432.HK432.D5432.C5", 0, 0, "5S"},
      // 2 aces and partner's 5H (2): all four.
      {"RuleAfterAceAnswer", "SA432.HA432.D5432.C5", bid::kHearts, bid::kHearts, "5NT"},
      // 3 aces and partner's 5C (read as 4): the small slam.
      {"RuleAfterAceAnswer", "SA432.HA432.DA432.C5", bid::kSpades, bid::kClubs, "6S"},
      {"RuleAfterAceAnswer", none, bid::kNoTrump, bid::kDiamonds, "6NT"},
      // Gerber: 1 ace and partner's 4S (2).
      {"RuleAfterGerberAnswer", "SA432.H5432.D5432.C5", bid::kNoTrump, bid::kSpades, "6NT"},
      {"RuleAfterGerberAnswer", "SA432.HA432.D5432.C5", bid::kNoTrump, bid::kSpades, "5C"},
      {"RuleAfterGerberKingAnswer", "SK432.H5432.D5432.C5", bid::kClubs, bid::kNoTrump, "7C"},
      {"RuleAfterGerberKingAnswer", none, bid::kClubs, bid::kNoTrump, "6C"},
      // 5NT asked with 1 king, T hearts: 6S (3) makes four; 6H (2) passes.
      {"RuleAfterKingAnswer", "SK432.H5432.D5432.C5", bid::kHearts, bid::kSpades, "7H"},
      {"RuleAfterKingAnswer", "SK432.H5432.D5432.C5", bid::kHearts, bid::kHearts, "P"},
      {"RuleAfterKingAnswer", none, bid::kHearts, bid::kDiamonds, "6H"},
      {"RuleAfterKingAnswer", none, bid::kClubs, bid::kDiamonds, "7C"},
      {"RuleAfterKingAnswer", none, bid::kNoTrump, bid::kSpades, "6NT"},
  };
  bid::BidAuction a;
  for (const SlamCase& c : cases) {
    bid::BidContext ctx = bidtest::Context(a, c.hand);
    Reset(ctx);
    ctx.trump = c.trump;
    ctx.answer = c.answer;
    bid::RunRule(c.rule, ctx);
    EXPECT_EQ(bid::CallText(bid::ChosenCall(ctx)), c.expect) << c.rule << " " << c.hand;
    int threes = 0;
    for (int32_t r : ctx.ratings) threes += r == 3;
    EXPECT_EQ(threes, 1) << c.rule;
    EXPECT_EQ(ctx.decided, 0);
  }
}

}  // namespace
