// The set-up of a network Hearts game, on this machine's side: with a
// stand-in session of two people (this machine's player first), the first
// hand sends the network rules, then "Network Game Setup" opens with the
// Advanced skill chosen; Start sends and applies the set-up move (the
// people keep their seats, the others get two different computer
// characters of the chosen skill) and the deal follows. A set-up that gives
// one position twice changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivText.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using namespace hearts;

class HeartsSetupTest : public tricktest::NetworkTableWorld {
 protected:
  void SetUp() override {
    NetworkTableWorld::SetUp();
    EnterNetworkTable(kRoomHearts,
                      [] { return TheHeartsGame() && TheHeartsGame()->GetSetupDialog(); });
  }
  HeartsGame& G() const { return *TheHeartsGame(); }
};

TEST_F(HeartsSetupTest, TheCreatorSetsTheTableUpAndTheDealFollows) {
  TrickSetupDialog* d = G().GetSetupDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Network Game Setup");
  if (const char* folder = std::getenv("VARDEK_SHOTS")) {
    Frame();
    Backend().WritePng(std::string(folder) + "/hearts_network_setup.png");
  }
  ASSERT_EQ(session.sent.size(), 1u) << "only the network rules before the set-up";
  EXPECT_EQ(session.sent[0][kMoveOffset], kMoveSettings);
  EXPECT_STREQ(d->Name(0)->GetText(), "Ann");
  EXPECT_STREQ(d->Name(1)->GetText(), "Bob");
  EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
  EXPECT_EQ(d->GetSkillGroup()->GetSelectedId(), 3) << "Advanced is chosen at first";

  d->GetSkillGroup()->SelectId(2);
  d->GetStart()->DoClick(0);
  ASSERT_EQ(session.sent.size(), 2u);
  const std::vector<uint8_t>& r = session.sent[1];
  ASSERT_EQ(r.size(), kRecordSize);
  const uint8_t* move = &r[kMoveOffset];
  EXPECT_EQ(move[0], kMoveSeedAI);
  EXPECT_EQ(move[1], 100);
  EXPECT_EQ(move[2], 100);
  EXPECT_NE(move[3], move[4]);
  EXPECT_EQ(move[5], 0);
  EXPECT_EQ(move[7], 2);
  EXPECT_EQ(session.next, move[13]);
  const HeartsTable& t = G().table;
  EXPECT_EQ(t.seats[2].kind, 2);
  EXPECT_EQ(t.seats[3].position, 3);
  EXPECT_FALSE(G().Character(3)->IsPerson());
  EXPECT_EQ(G().Character(3)->GetCharacterNumber(), move[4]);

  for (int32_t i = 0; i < 200 && session.sent.size() < 3; ++i) Frame();
  ASSERT_EQ(session.sent.size(), 3u) << "the rules are not sent again";
  EXPECT_EQ(session.sent[2][kMoveOffset], kMoveDeal);
  EXPECT_EQ(G().GetSetupDialog(), nullptr);
}

TEST_F(HeartsSetupTest, ASetUpGivingAPositionTwiceChangesNothing) {
  ASSERT_NE(G().GetSetupDialog(), nullptr);
  HeartsMove bad;
  bad.bytes[0] = kMoveSeedAI;
  const uint8_t data[13] = {100, 100, 4, 5, 0, 0, 3, 3, 0, 1, 1, 3, 6};
  for (size_t i = 0; i < 13; ++i) bad.bytes[1 + i] = data[i];
  const HeartsTable before = G().table;
  G().ApplyMove(bad);
  EXPECT_EQ(G().table.seats[2].position, before.seats[2].position);
  EXPECT_EQ(G().table.seats[2].kind, before.seats[2].kind);
  EXPECT_EQ(session.next, -1);
}

}  // namespace
