// Golden decision logs: one card decision per role (declarer, dummy, each
// defender) at no trump and in a suit contract, under a fixed random
// stream and fixed auction answers. The log holds every rule row that
// added to a candidate, the look-ahead's value of each card, the final
// scores, ratings and the choice. VARDEK_UPDATE_GOLDEN=1 rewrites the files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bridge/ai/BridgeCardChooser.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Position;

// South declares; West leads; North is dummy.
const auto& kDeal = testing::kVoidsDeal;

struct GoldenCase {
  const char* name;
  int32_t trump;
  std::vector<std::string> played;
};

const GoldenCase kCases[] = {
    {"nt_declarer_leads", kNoTrump, {"C4", "C2", "S8", "CA"}},
    {"nt_dummy_second", kNoTrump, {"C4"}},
    {"nt_right_discards", kNoTrump, {"C4", "C2"}},
    {"nt_left_second", kNoTrump, {"C4", "C2", "S8", "CA", "H5"}},
    {"suit_dummy_second", 2, {"C4"}},
    {"suit_declarer_fourth", 2, {"C4", "C2", "HQ"}},
    {"suit_right_leads", 2, {"C4", "C2", "HQ", "C7"}},
    {"suit_left_third", 2, {"C4", "C2", "HQ", "C7", "HA", "H5"}},
    {"nt_declarer_fourth", kNoTrump, {"C4", "C2", "S8"}},
    {"nt_right_third", kNoTrump, {"H8", "H2"}},
    {"nt_right_leads", kNoTrump, {"D6", "D2", "DK", "D7"}},
    {"suit_declarer_leads", 2, {"D6", "D2", "DT", "DA"}},
    {"suit_dummy_third", 2, {"D6", "D2", "DT", "DA", "C7", "CK"}},
    {"suit_left_second", 2, {"D6", "D2", "DT", "DA", "S6"}},
};

std::string Decide(const GoldenCase& g) {
  const BridgePlayPosition play = Position(kDeal, 3, g.trump, g.played);
  testing::ScriptedKnowledge knowledge;
  knowledge.shown[1][1] = 1;  // East showed diamonds
  knowledge.shown[3][0] = 1;  // North showed spades
  knowledge.rateCall = [](int32_t position, const SuitMasks& hand) {
    return (position + std::popcount(hand[3])) % 4;
  };
  BridgeDealFacts deal{2, g.trump == kNoTrump ? 3 : 4, 0, 6};
  testing::FixedStream random(2026);
  std::string log;
  BridgeCardChoiceSetup setup;
  setup.skill = 1;
  setup.log = &log;
  const uint8_t card = ChooseCardInPlay(play, deal, knowledge, random, setup);
  log +=
      "played " + testing::CardName(card) + " after " + std::to_string(random.draws) + " draws\n";
  return log;
}

TEST(BridgeDecisionLog, GoldenLogsPerRole) {
  const bool update = std::getenv("VARDEK_UPDATE_GOLDEN") != nullptr;
  for (const GoldenCase& g : kCases) {
    const std::string path =
        std::string(VARDEK_SOURCE_DIR) + "/tests/bridge/play/golden/" + g.name + ".log";
    const std::string log = Decide(g);
    EXPECT_EQ(log, Decide(g)) << g.name << ": the same stream gives the same decision";
    if (update) {
      std::ofstream(path) << log;
      continue;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(log, golden.str()) << g.name;
  }
}

}  // namespace
}  // namespace bridgeplay
