// Network Bridge on one machine's side, with a stand-in session of two
// people (Ann, player 0, creates the game; Bob is player 1) and two
// computer seats: the creator's "Network Game Setup" offers the four
// seats, dragging West's name onto North's swaps them, and Start (Enter)
// sends the seating move that seats everybody and then the first deal;
// Bob's machine waits for Ann, sits at the bottom whatever his seat, and
// gets the default table when she leaves before setting it up. Every
// record from another machine is checked whole against the table, and a
// refused one changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeNetRecord.h"
#include "bridge/table/BridgeGame.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/tricks/TrickSetupDialog.h"
#include "platform/Types.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using bridge::kMoveOffset;
using bridge::kStateRecordSize;

uint32_t FixedSeed() { return 4242; }

class BridgeNetworkTest : public tricktest::NetworkTableWorld {
 protected:
  void SetUp() override {
    NetworkTableWorld::SetUp();
    BridgeGame::SetSeedSource(&FixedSeed);
  }
  void TearDown() override {
    BridgeGame::SetSeedSource(nullptr);
    NetworkTableWorld::TearDown();
  }
  BridgeGame& G() const { return *TheBridgeGame(); }
  void EnterAsCreator() {
    EnterNetworkTable(kRoomBridge, [] { return TheBridgeGame() && TheBridgeGame()->GetSetupDialog(); });
    ASSERT_NE(TheBridgeGame(), nullptr);
    ASSERT_NE(G().GetSetupDialog(), nullptr);
  }
  void EnterAsBob() {
    session.local = 1;
    EnterNetworkTable(kRoomBridge, [] { return TheBridgeGame() && TheBridgeGame()->readyForMessages; });
    ASSERT_NE(TheBridgeGame(), nullptr);
  }
  // Runs frames until the table waits for a message or `most` frames pass.
  void RunUntilReady(int32_t most = 400) {
    for (int32_t i = 0; i < most && !G().readyForMessages; ++i) Frame();
  }
  // A record of the table as it stands carrying `move`.
  std::vector<uint8_t> RecordWith(const BridgeMove& move) const {
    std::vector<uint8_t> r(kStateRecordSize, 0);
    G().FillStateRecord(r.data());
    bridge::PutMove(move, r.data());
    return r;
  }
  static BridgeMove Seating(std::array<uint8_t, 4> seats) {
    BridgeMove m = bridge::DefaultSeating();
    std::copy(seats.begin(), seats.end(), m.seatCodes);
    m.characters[0] = 5;
    m.characters[1] = 8;
    m.nextComputer = 9;
    m.firstDealer = 1;
    return m;
  }
  static void Drag(TrickSetupDialog& d, int32_t from, int32_t to) {
    kivEvent e;
    e.type = kivEvent::kMouseDown;
    e.modifiers = kivEvent::kLeftButton;
    e.x = d.Name(from)->GetX() + 5;
    e.y = d.Name(from)->GetY() + 5;
    d.BeginDrag(from, e);
    e.type = kivEvent::kMouseMove;
    e.x = d.Box(to)->GetX() + 5;
    e.y = d.Box(to)->GetY() + 5;
    d.FollowDrag(e);
    d.EndDrag();
  }
};

TEST_F(BridgeNetworkTest, TheCreatorSeatsTheTableAndDealsFirst) {
  EnterAsCreator();
  TrickSetupDialog* d = G().GetSetupDialog();
  EXPECT_TRUE(session.sent.empty()) << "nothing is sent before the set-up";
  EXPECT_EQ(d->GetSkillGroup(), nullptr) << "Bridge's computers always play their best";
  EXPECT_STREQ(d->Name(0)->GetText(), "Ann");
  EXPECT_STREQ(d->Name(1)->GetText(), "Bob");
  EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
  EXPECT_STREQ(d->Name(3)->GetText(), "Computer");
  EXPECT_EQ(d->GetRect().left, 70);
  EXPECT_EQ(d->GetRect().top, 50);
  Drag(*d, 1, 2);
  EXPECT_EQ(d->SeatOrder(), (std::array<int16_t, 4>{0, 2, 1, 3})) << "West and North swapped";
  d->GetStart()->DoClick(0);

  ASSERT_GE(session.sent.size(), 1u);
  const std::vector<uint8_t>& r = session.sent[0];
  ASSERT_EQ(r.size(), kStateRecordSize);
  const BridgeMove move = bridge::RecordMove(r.data());
  EXPECT_EQ(move.kind, BridgeMove::kSeedAI);
  const std::set<uint8_t> drawn{move.characters[0], move.characters[1], move.characters[2],
                                move.nextComputer};
  EXPECT_EQ(drawn.size(), 4u) << "four different computer characters";
  EXPECT_EQ(std::vector<uint8_t>(move.seatCodes, move.seatCodes + 4),
            (std::vector<uint8_t>{0, 2, 1, 3}));
  EXPECT_EQ(move.gameOption, 0);
  EXPECT_LT(move.firstDealer, 4);
  EXPECT_EQ(r[40], bridge::kNoAuction);
  EXPECT_EQ(session.next, move.nextComputer);
  EXPECT_EQ(G().GetSetupDialog() == nullptr || !G().GetSetupDialog()->IsShown(), true);

  // Bob sits North, the computers West and East with the move's characters.
  EXPECT_EQ(G().SeatOfPlayer(1), BridgeSeat::North);
  EXPECT_EQ(G().SideOf(1), 2);
  EXPECT_EQ(G().SeatOfPlayer(2), BridgeSeat::West);
  EXPECT_EQ(G().Character(2)->GetCharacterNumber(), move.characters[0]);
  EXPECT_EQ(G().Character(3)->GetCharacterNumber(), move.characters[1]);
  EXPECT_EQ(G().KindOf(1), BridgeGame::kPersonKind);
  EXPECT_EQ(G().KindOf(2), BridgeGame::kComputerKind);

  // Nobody has called yet: player 0's machine deals.
  for (int32_t i = 0; i < 400 && session.sent.size() < 2; ++i) Frame();
  ASSERT_EQ(session.sent.size(), 2u);
  const BridgeMove deal = bridge::RecordMove(session.sent[1].data());
  EXPECT_EQ(deal.kind, BridgeMove::kDeal);
  EXPECT_EQ(deal.seed, 4242u);
}

TEST_F(BridgeNetworkTest, TheOthersWaitForTheCreatorAndSitAtTheBottom) {
  EnterAsBob();
  EXPECT_EQ(G().GetSetupDialog(), nullptr) << "only the creator sets the table up";
  ASSERT_NE(G().WaitText(), nullptr);
  EXPECT_TRUE(G().WaitText()->IsShown());
  EXPECT_STREQ(G().WaitText()->GetText(), "Waiting for Ann to start game...");
  EXPECT_EQ(G().SideOf(1), 0);
  EXPECT_EQ(G().Rotation(), 1) << "network player 1 sits West until the set-up";

  // Ann's seating puts Bob North: North at the bottom, rotation 0.
  const std::vector<uint8_t> r = RecordWith(Seating({0, 2, 1, 3}));
  int32_t player = -1;
  ASSERT_TRUE(G().CheckReceivedRecord(r.data(), r.size(), player));
  EXPECT_EQ(player, 0) << "the creator's move";
  G().HandleMessage(bridge::RecordMove(r.data()));
  EXPECT_FALSE(G().WaitText()->IsShown());
  EXPECT_EQ(G().Rotation(), 0);
  EXPECT_EQ(G().GetSeatForRole(0), BridgeSeat::North);
  EXPECT_EQ(G().SideOf(0), 2) << "Ann across the table";
  EXPECT_EQ(G().View(1).side, 0);
  EXPECT_EQ(G().Character(2)->GetCharacterNumber(), 5);
  EXPECT_EQ(session.next, 9);
  // A second seating is refused.
  const std::vector<uint8_t> again = RecordWith(Seating({1, 0, 2, 3}));
  EXPECT_FALSE(G().CheckReceivedRecord(again.data(), again.size(), player));
  // Bob's machine waits for Ann's deal.
  RunUntilReady();
  EXPECT_TRUE(G().readyForMessages);
  EXPECT_TRUE(session.sent.empty());
  EXPECT_EQ(G().GetPlayerToMove(), 0);
  EXPECT_FALSE(G().IsLocalTurn());
}

TEST_F(BridgeNetworkTest, TheCreatorLeavingBeforeTheSetUpGivesTheDefaultTable) {
  EnterAsBob();
  session.playing = 0b10;
  G().SetUpWithoutCreator(0);
  EXPECT_FALSE(G().WaitText()->IsShown());
  for (int32_t p = 0; p < 4; ++p) {
    EXPECT_EQ(G().SeatOfPlayer(p), bridge::SeatOfNetworkCode(p)) << p;
  }
  EXPECT_EQ(G().Character(2)->GetCharacterNumber(), 0);
  EXPECT_EQ(G().Character(3)->GetCharacterNumber(), 1);
  EXPECT_EQ(session.next, 3);
  // Bob's machine is the first still playing: it deals.
  for (int32_t i = 0; i < 400 && session.sent.empty(); ++i) Frame();
  ASSERT_EQ(session.sent.size(), 1u);
  EXPECT_EQ(bridge::RecordMove(session.sent[0].data()).kind, BridgeMove::kDeal);
}

TEST_F(BridgeNetworkTest, EveryRecordFromAnotherMachineIsCheckedAndARefusedOneChangesNothing) {
  EnterAsBob();
  G().HandleMessage(Seating({0, 1, 2, 3}));
  RunUntilReady();
  // Ann deals; the auction waits for the dealer's call.
  G().HandleMessage(BridgeMove::Deal(99));
  for (int32_t i = 0; i < 600 && G().match.GetState() != BridgeMatchState::AwaitCall; ++i) Frame();
  RunUntilReady();
  ASSERT_EQ(G().match.GetState(), BridgeMatchState::AwaitCall);
  const BridgeSeat caller = G().match.GetCurrentAuction().GetNextCaller();
  const BridgeHand east = G().match.GetCurrentDeal().GetHand(BridgeSeat::East);
  BridgeMove outOfRange = BridgeMove::Bid(BridgeCall::Pass);
  outOfRange.callIndex = 40;
  BridgeMove noCard = BridgeMove::Play(east.GetCard(1));
  noCard.suitNumber = 9;
  BridgeMove badSeat = Seating({0, 1, 2, 3});
  badSeat.seatCodes[1] = 7;
  struct Case {
    const char* what;
    std::vector<uint8_t> record;
  };
  std::vector<Case> cases = {
      {"a call index beyond 37", RecordWith(outOfRange)},
      {"a double with nothing to double", RecordWith(BridgeMove::Bid(BridgeCall::Double))},
      {"a card during the auction", RecordWith(BridgeMove::Play(east.GetCard(1)))},
      {"a card of no suit", RecordWith(noCard)},
      {"a second deal", RecordWith(BridgeMove::Deal(5))},
      {"a seating once seated", RecordWith(bridge::DefaultSeating())},
      {"a seating with a seat beyond East", RecordWith(badSeat)},
      {"a move of no kind", RecordWith(BridgeMove::Bid(BridgeCall::Pass))},
      {"a record one byte short", std::vector<uint8_t>(kStateRecordSize - 1, 0)},
  };
  cases[7].record[kMoveOffset] = 0x77;
  const BridgeMatchState before = G().match.GetState();
  const int16_t calls = G().match.GetCurrentAuction().GetCallCount();
  for (const Case& c : cases) {
    int32_t player = 7;
    EXPECT_FALSE(G().CheckReceivedRecord(c.record.data(), c.record.size(), player)) << c.what;
    EXPECT_EQ(player, -1) << c.what;
  }
  // Applied all the same, none of them changes the table.
  for (size_t i = 0; i + 1 < cases.size(); ++i) G().HandleMessage(bridge::RecordMove(cases[i].record.data()));
  Frames(5);
  EXPECT_EQ(G().match.GetState(), before);
  EXPECT_EQ(G().match.GetCurrentAuction().GetCallCount(), calls);
  EXPECT_EQ(G().match.GetCurrentAuction().GetNextCaller(), caller);
  // The caller's pass is a move of the machine that acts for him.
  const std::vector<uint8_t> pass = RecordWith(BridgeMove::Bid(BridgeCall::Pass));
  int32_t player = -1;
  EXPECT_TRUE(G().CheckReceivedRecord(pass.data(), pass.size(), player));
  EXPECT_EQ(player, G().GetPlayerToMove());
  EXPECT_GE(player, 0);
  EXPECT_LT(player, 4);
  // Players 4-7 never index the table.
  EXPECT_EQ(G().MarkSeatReady(5), 0);
  G().ReplaceWithComputer(6, 2);
  for (int32_t p = 0; p < 4; ++p) EXPECT_LT(G().KindOf(p), 2);
}

}  // namespace
