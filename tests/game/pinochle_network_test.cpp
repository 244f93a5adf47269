// A network Pinochle game on one machine's side, with a stand-in session
// of two people (Ann, player 0, creates the game; Bob is player 1): on the
// creator's machine "Network Game Setup" offers the game types, Start
// sends the set-up move (the people, two different computer characters,
// the seats, the next computer character, the type) that seats the table,
// and this machine deals. On Bob's machine the table waits for Ann; when
// she leaves before setting it up the default table is seated and Bob's
// machine deals. Every record sent is one the other machines take, also
// while a person lays his meld down.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "engine/Random.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivText.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleNetRecord.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using namespace pinochle;

class PinochleNetworkTest : public tricktest::NetworkTableWorld {
 protected:
  // The deal, the computer characters and their choices come from the
  // program's random numbers, seeded from the clock: fixed here, so every
  // run plays the same hand.
  void SetUp() override {
    SetFixedClockSeed(3);
    NetworkTableWorld::SetUp();
  }
  void TearDown() override {
    SetFixedClockSeed(0);
    NetworkTableWorld::TearDown();
  }
  PinochleGame& G() const { return *ThePinochleGame(); }
  // Runs frames until `done` (at most 300).
  template <typename Done>
  void RunUntil(const Done& done) {
    for (int32_t i = 0; i < 300 && !done(); ++i) Frame();
  }
  void ExpectTaken(const std::vector<uint8_t>& r, int32_t seatExpected) {
    int32_t seat = -1;
    EXPECT_TRUE(CheckReceivedRecord(r.data(), r.size(), seat)) << "a record the others take";
    EXPECT_EQ(seat, seatExpected);
  }
};

TEST_F(PinochleNetworkTest, TheCreatorChoosesDoublePackAndDeals) {
  EnterNetworkTable(kRoomPinochle, [] { return ThePinochleGame() && ThePinochleGame()->GetSetupDialog(); });
  TrickSetupDialog* d = G().GetSetupDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(session.sent.empty()) << "nothing is sent before the set-up";
  EXPECT_STREQ(d->Name(0)->GetText(), "Ann");
  EXPECT_STREQ(d->Name(1)->GetText(), "Bob");
  EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
  EXPECT_EQ(d->GetSkillGroup()->GetSelectedId(), kTeamAuction) << "Team Auction at first";
  d->GetSkillGroup()->SelectId(kDoublePack);
  d->GetStart()->DoClick(0);
  ASSERT_EQ(session.sent.size(), 1u);
  const std::vector<uint8_t>& r = session.sent[0];
  ASSERT_EQ(r.size(), kRecordSize);
  const uint8_t* move = &r[kMoveOffset];
  EXPECT_EQ(move[0], kMoveSetNextAi);
  EXPECT_EQ(move[1], 100);
  EXPECT_EQ(move[2], 100);
  EXPECT_LT(move[3], 10);
  EXPECT_LT(move[4], 10);
  EXPECT_NE(move[3], move[4]) << "two different computer characters";
  EXPECT_EQ((std::array<uint8_t, 4>{move[5], move[6], move[7], move[8]}),
            (std::array<uint8_t, 4>{0, 0, 3, 3}));
  EXPECT_NE(move[13], move[3]);
  EXPECT_NE(move[13], move[4]);
  EXPECT_EQ(move[14], kDoublePack);
  EXPECT_EQ(r[kNextComputerOffset], 255) << "not set up before the move";
  ExpectTaken(r, -2);
  EXPECT_EQ(session.next, move[13]);
  EXPECT_EQ(G().table.gameType, kDoublePack);
  EXPECT_EQ(G().GetSetupDialog(), nullptr);
  EXPECT_FALSE(G().Character(2)->IsPerson());
  // The first machine still playing deals.
  RunUntil([&] { return session.sent.size() >= 2; });
  ASSERT_GE(session.sent.size(), 2u);
  EXPECT_EQ(session.sent[1][kMoveOffset], kMoveDeal);
  ExpectTaken(session.sent[1], -2);
  EXPECT_EQ(G().table.Seat(0).HandSize(), 20);
}

TEST_F(PinochleNetworkTest, TheCreatorLeavingBeforeTheSetUpSeatsTheDefaultTable) {
  session.local = 1;
  EnterNetworkTable(kRoomPinochle, [] { return ThePinochleGame() && ThePinochleGame()->readyForMessages; });
  ASSERT_NE(ThePinochleGame(), nullptr);
  EXPECT_EQ(G().GetSetupDialog(), nullptr) << "only the creator sets the table up";
  ASSERT_NE(G().WaitText(), nullptr);
  EXPECT_TRUE(G().WaitText()->IsShown());
  EXPECT_STREQ(G().WaitText()->GetText(), "Waiting for Ann to start game...");
  EXPECT_TRUE(session.sent.empty()) << "Bob's machine waits";

  session.playing = 0b10;
  G().SetUpWithoutCreator(0);
  EXPECT_TRUE(G().Character(1)->IsPerson());
  for (int32_t p : {0, 2, 3}) {
    EXPECT_FALSE(G().Character(p)->IsPerson()) << p;
    EXPECT_EQ(G().Character(p)->GetCharacterNumber(), p);
  }
  EXPECT_EQ(session.next, 5);
  EXPECT_EQ(G().table.gameType, kTeamAuction);
  EXPECT_EQ(G().View(1).side, trick::kBottom) << "this machine's player is drawn South";
  EXPECT_FALSE(G().WaitText()->IsShown());
  RunUntil([&] { return !session.sent.empty(); });
  ASSERT_FALSE(session.sent.empty()) << "Bob's machine deals now";
  EXPECT_EQ(session.sent[0][kMoveOffset], kMoveDeal);
  ExpectTaken(session.sent[0], -2);
}

TEST_F(PinochleNetworkTest, APersonsMeldInProgressStaysHisUntilHeSendsIt) {
  // Ann alone with three computers: her machine moves for all of them.
  session.playing = 0b01;
  EnterNetworkTable(kRoomPinochle, [] { return ThePinochleGame() && ThePinochleGame()->GetSetupDialog(); });
  ASSERT_NE(G().GetSetupDialog(), nullptr);
  G().GetSetupDialog()->GetStart()->DoClick(0);
  // Ann passes in the auction; the computers bid, name trump and meld.
  RunUntil([&] {
    if (G().IsPersonTurn() && NextStage(G().table) == Stage::kBid) G().PersonBids(0);
    return G().PersonMelds();
  });
  ASSERT_TRUE(G().PersonMelds());
  // A meld laid down but not sent: the state this machine answers with
  // is the one every machine holds, and the others take it.
  PinochleSeat& ann = G().table.Seat(0);
  SetAllSelected(ann, true);
  ASSERT_GT(FindMeld(MeldSearch{G().table, ann, false}), 0) << "the deal gives Ann a meld";
  SetAllSelected(ann, false);
  ann.meldPoints = static_cast<int16_t>(GetMeldTotal(ann.meld));
  std::vector<uint8_t> own(kRecordSize);
  G().GetCurrentState(own.data());
  ExpectTaken(own, -1);
  const size_t sent = session.sent.size();
  G().PersonMeldDone();
  ASSERT_EQ(session.sent.size(), sent + 1);
  EXPECT_EQ(session.sent.back()[kMoveOffset], kMoveMeld);
  ExpectTaken(session.sent.back(), 0);
  EXPECT_EQ(G().table.Seat(0).meldPoints, GetMeldTotal(ann.meld));
}

TEST_F(PinochleNetworkTest, TheEndOfAHandLeavesThePlayersSavedGameAlone) {
  // Ann alone with three computers, her seat played for her.
  session.playing = 0b01;
  session.autoPlay = true;
  // (The set-up dialog answers itself under automatic play.)
  EnterNetworkTable(kRoomPinochle, [] { return ThePinochleGame() && ThePinochleGame()->table.Seat(0).HandSize() > 0; });
  ASSERT_GT(G().table.Seat(0).HandSize(), 0);
  // Nothing of the network game may write her profile.
  const std::filesystem::path file = std::filesystem::path(folders.User()) / "user0.log";
  std::filesystem::remove(file);
  const int16_t first = G().table.handNumber;
  for (int32_t i = 0; i < 20000 && G().table.handNumber == first; ++i) Frame();
  ASSERT_NE(G().table.handNumber, first) << "a whole hand was played";
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
