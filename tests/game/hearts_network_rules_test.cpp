// Who sends a network Hearts game's rules: before the first deal the
// machine of the lowest-numbered player still playing sends the fixed
// network rules (the 'O' move), so a game whose creator left before
// sending them still gets them from the next machine, which then also sets
// the table up; every other machine sends nothing and waits.
#include <gtest/gtest.h>

#include <vector>

#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using namespace hearts;

struct RulesCase {
  const char* name;
  int32_t local;     // this machine's player
  uint32_t playing;  // bit p: player p still plays
  bool sendsRules;   // and so opens the set-up dialog
};

class HeartsRulesSender : public tricktest::NetworkTableWorld,
                          public ::testing::WithParamInterface<RulesCase> {};

TEST_P(HeartsRulesSender, TheLowestPlayerStillPlayingSendsTheNetworkRules) {
  const RulesCase& c = GetParam();
  session.local = c.local;
  session.playing = c.playing;
  EnterNetworkTable(kRoomHearts,
                    [] { return TheHeartsGame() && TheHeartsGame()->GetSetupDialog(); });
  ASSERT_NE(TheHeartsGame(), nullptr);
  if (!c.sendsRules) {
    EXPECT_TRUE(session.sent.empty());
    EXPECT_EQ(TheHeartsGame()->GetSetupDialog(), nullptr);
    return;
  }
  ASSERT_NE(TheHeartsGame()->GetSetupDialog(), nullptr);
  ASSERT_EQ(session.sent.size(), 1u) << "the rules, and nothing else before the set-up";
  const std::vector<uint8_t>& r = session.sent[0];
  ASSERT_EQ(r.size(), kRecordSize);
  EXPECT_EQ(r[4], c.local) << "the record's sender";
  const std::vector<uint8_t> rules(r.begin() + kMoveOffset, r.begin() + kMoveOffset + 6);
  EXPECT_EQ(rules, (std::vector<uint8_t>{kMoveSettings, 1, 0, 1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, HeartsRulesSender,
    ::testing::Values(RulesCase{"TheCreator", 0, 0b011, true},
                      RulesCase{"TheNextPlayerAfterTheCreatorLeft", 1, 0b110, true},
                      RulesCase{"ALaterPlayerAfterTheCreatorLeft", 2, 0b110, false}),
    [](const ::testing::TestParamInfo<RulesCase>& info) { return info.param.name; });

}  // namespace
