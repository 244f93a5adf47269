// The situation rules' increments for one candidate, computed by hand from
// the card facts, for branches of each of the six rule sets; and the trace
// names the row that fired.
#include <gtest/gtest.h>

#include "bridge/ai/BridgeCardFacts.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;
using testing::Position;

// North dummy, South declarer; West leads a club won by South's ace.
const auto& kDeal = testing::kClubsDeal;

struct RuleCase {
  const char* name;
  std::array<std::string, 4> hands;
  int32_t declarer;
  int32_t trump;
  std::vector<std::string> played;
  const char* card;
  double expected;
  const char* row;                          // a row the trace must name
  std::array<int32_t, 2> shown = {-1, -1};  // suit, seat shown in the auction
};

const RuleCase kCases[] = {
    // 0.001 + (0.05 + 0.04) + 0.005 + 0.0005 + (0.007 + 0.0006) + 0.1 + 0.05
    {"nt declarer leads a low spade",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C2", "CT", "CA"},
     "S8",
     0.2541,
     "lead.3"},
    // the same without West's 0.05 for a suit it has not shown
    {"nt declarer leads a suit West showed",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C2", "CT", "CA"},
     "S8",
     0.2041,
     "lead.7",
     {3, 3}},
    // the ace wins the trick: 0.01 x 1 + 0.55
    {"nt declarer fourth hand wins",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C3", "CK"},
     "CA",
     0.56,
     "fourth.3"},
    // ducking with the lowest club: 0.1/13 x 7 + 0.25 + 0.1
    {"nt declarer fourth hand ducks",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C3", "CK"},
     "C7",
     0.1 / 13 * 7 + 0.35,
     "fourth.2"},
    // West second hand cannot beat the nine: 0.05/13 x 8 + 0.15 + 0.1 (lowest)
    {"nt left defender plays low second",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C2", "CT", "CA", "D9"},
     "D6",
     0.05 / 13 * 8 + 0.25,
     "low"},
    {"nt left defender second, not lowest",
     kDeal,
     2,
     kNoTrump,
     {"C6", "C2", "CT", "CA", "D9"},
     "D8",
     0.05 / 13 * 6 + 0.15,
     "low"},
    // East third behind partner's eight: the queen beats every unseen heart
    {"nt right defender third, partner winning",
     kDeal,
     2,
     kNoTrump,
     {"H8", "H2"},
     "HQ",
     0.05 / 13 * 3 + 0.5,
     "partner.2"},
    // trump lead 0.407, top-card rows 0.096, own tops 0.052, 0.006, unshown 0.04
    {"suit declarer draws trumps", kDeal, 2, 3, {"C6", "C2", "CT", "CA"}, "S8", 0.601, "lead.1"},
    // 0.1 + 0.4 + 0.3, dummy rows 0.1 + 0.12 + 0.12, partner's suit 0.2
    {"suit right defender leads partner's suit",
     kDeal,
     2,
     3,
     {"H5", "H2", "HQ", "H9"},
     "HA",
     1.34,
     "lead.6"},
    // ruffing the opponents' winner at fourth hand: 0.01 x 11 + 0.75
    {"suit declarer ruffs fourth",
     {"4.5..", "..K.", "..2.", "..3."},
     0,
     3,
     {"DK", "D2", "D3"},
     "S4",
     0.86,
     "fourth.ruff.3"},
    // discarding instead: 0.2 + 0.005 x 10, lowest 0.25, long 0.05
    {"suit declarer discards fourth",
     {"4.5..", "..K.", "..2.", "..3."},
     0,
     3,
     {"DK", "D2", "D3"},
     "H5",
     0.55,
     "discard.lowest"},
};

double RuleScore(const RuleCase& rc, std::string& log) {
  const BridgePlayPosition play = Position(rc.hands, NextSeat(rc.declarer), rc.trump, rc.played);
  testing::ScriptedKnowledge knowledge;
  if (rc.shown[0] >= 0) knowledge.shown[rc.shown[0]][rc.shown[1]] = 1;
  BridgeDealFacts deal;
  deal.declarer = rc.declarer;
  deal.contractLevel = 3;
  CardPlayContext c;
  c.knowledge = &knowledge;
  c.log = &log;
  BuildCardPlayContext(c, play, deal);
  ReadShownSuits(c);
  c.scores[0] = 0;
  RateCardByRules(c, 0, Card(rc.card));
  return c.scores[0];
}

TEST(BridgeCardRules, HandComputedIncrements) {
  for (const RuleCase& rc : kCases) {
    std::string log;
    EXPECT_NEAR(RuleScore(rc, log), rc.expected, 1e-12) << rc.name << "\n" << log;
    EXPECT_NE(log.find(rc.row), std::string::npos) << rc.name << "\n" << log;
  }
}

// A defender who holds every card left of a suit cashes it: 5.0 outweighs
// everything else the rules add.
TEST(BridgeCardRules, DefenderCashesAnEstablishedSuit) {
  const std::array<std::string, 4> hands = {".2.2.2", "AKQJT98765432...", ".3.3.3", ".4.4.4"};
  BridgePlayPosition play = Position(hands, 1, kNoTrump);
  testing::ScriptedKnowledge knowledge;
  BridgeDealFacts deal;
  deal.declarer = 0;
  CardPlayContext c;
  c.knowledge = &knowledge;
  BuildCardPlayContext(c, play, deal);
  ReadShownSuits(c);
  ASSERT_EQ(c.role, kLeftDefender);
  c.scores[0] = 0;
  RateCardByRules(c, 0, Card("S3"));
  EXPECT_GT(c.scores[0], 5.0);
}

}  // namespace
}  // namespace bridgeplay
