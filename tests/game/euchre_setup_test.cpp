// The set-up of a network Euchre game on one machine's side, with a
// stand-in session of two people (Ann, player 0, creates the game; Bob is
// player 1): on the creator's machine "Network Game Setup" opens with
// Advanced chosen, dragging a name onto another seat swaps the two
// players' seats, and Start sends the set-up move (the people, two
// different computer characters, the Euchre seats, the next computer
// character and the first dealer) that seats the table. On Bob's machine
// the table waits for Ann; when she leaves before setting it up, the
// default table is seated: the people keep their seats, computer
// characters by seat number take the others, each player in a seat of his
// own, and the player after her deals.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using namespace euchre;

class EuchreSetupTest : public tricktest::NetworkTableWorld {
 protected:
  EuchreGame& G() const { return *TheEuchreGame(); }
  std::array<int16_t, 4> Positions() const {
    std::array<int16_t, 4> p{};
    for (int32_t i = 0; i < 4; ++i) p[static_cast<size_t>(i)] = G().table.Seat(i).position;
    return p;
  }
  // Drags the name of `from` to `to`'s place and lets go there.
  static void Drag(TrickSetupDialog& d, int32_t from, int32_t toX, int32_t toY) {
    kivEvent e;
    e.type = kivEvent::kMouseDown;
    e.modifiers = kivEvent::kLeftButton;
    e.x = d.Name(from)->GetX() + 5;
    e.y = d.Name(from)->GetY() + 5;
    d.BeginDrag(from, e);
    e.type = kivEvent::kMouseMove;
    e.x = toX + 5;
    e.y = toY + 5;
    d.FollowDrag(e);
    d.EndDrag();
  }
};

TEST_F(EuchreSetupTest, TheCreatorSetsTheTableUpAndTheDealerDeals) {
  EnterNetworkTable(kRoomEuchre, [] { return TheEuchreGame() && TheEuchreGame()->GetSetupDialog(); });
  TrickSetupDialog* d = G().GetSetupDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(session.sent.empty()) << "nothing is sent before the set-up";
  EXPECT_STREQ(d->Name(0)->GetText(), "Ann");
  EXPECT_STREQ(d->Name(1)->GetText(), "Bob");
  EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
  EXPECT_EQ(d->GetSkillGroup()->GetSelectedId(), 3) << "Advanced is chosen at first";

  // Let go away from every seat: nothing changes. North (slot 2) onto
  // South (slot 0): the two swap.
  Drag(*d, 1, 300, 20);
  EXPECT_EQ(d->SeatOrder(), (std::array<int16_t, 4>{0, 1, 2, 3}));
  Drag(*d, 2, d->Name(0)->GetX(), d->Name(0)->GetY());
  EXPECT_EQ(d->SeatOrder(), (std::array<int16_t, 4>{2, 1, 0, 3}));

  d->GetSkillGroup()->SelectId(2);
  d->GetStart()->DoClick(0);
  ASSERT_EQ(session.sent.size(), 1u);
  const std::vector<uint8_t>& r = session.sent[0];
  ASSERT_EQ(r.size(), kRecordSize);
  const uint8_t* move = &r[kMoveOffset];
  EXPECT_EQ(move[0], kMoveSetUp);
  EXPECT_EQ(move[1], 100);
  EXPECT_EQ(move[2], 100);
  EXPECT_LT(move[3], 10);
  EXPECT_LT(move[4], 10);
  EXPECT_NE(move[3], move[4]);
  EXPECT_EQ(move[5], 0) << "a person has no skill";
  EXPECT_EQ(move[7], 1) << "Intermediate";
  // Euchre seats: Ann North, Bob West, player 2 South, player 3 East.
  EXPECT_EQ(move[9], kNorthSeat);
  EXPECT_EQ(move[10], kWestSeat);
  EXPECT_EQ(move[11], kSouthSeat);
  EXPECT_EQ(move[12], kEastSeat);
  EXPECT_NE(move[13], move[3]);
  EXPECT_NE(move[13], move[4]);
  EXPECT_EQ(session.next, move[13]);
  int32_t seat = -1;
  EXPECT_TRUE(CheckReceivedRecord(r.data(), r.size(), {0, 1, 2, 3}, seat)) << "a move others take";

  const EuchreTable& t = G().table;
  EXPECT_EQ(t.dealer, move[14]);
  EXPECT_EQ(t.SeatOf(0), kNorthSeat);
  EXPECT_EQ(G().Character(3)->GetCharacterNumber(), move[4]);
  EXPECT_EQ(G().View(0).side, trick::kBottom) << "this machine's player is drawn South";
  EXPECT_EQ(G().GetSetupDialog(), nullptr);
  // The dealer's machine deals: this one, unless Bob deals.
  for (int32_t i = 0; i < 200 && session.sent.size() < 2 && !G().readyForMessages; ++i) Frame();
  if (t.dealer == 1) {
    EXPECT_EQ(session.sent.size(), 1u);
    EXPECT_TRUE(G().readyForMessages) << "waits for Bob's deal";
  } else {
    ASSERT_EQ(session.sent.size(), 2u);
    EXPECT_EQ(session.sent[1][kMoveOffset], kMoveDeal);
  }
}

TEST_F(EuchreSetupTest, TheCreatorLeavingBeforeTheSetUpSeatsTheDefaultTable) {
  session.local = 1;
  EnterNetworkTable(kRoomEuchre, [] { return TheEuchreGame() && TheEuchreGame()->readyForMessages; });
  ASSERT_NE(TheEuchreGame(), nullptr);
  EXPECT_EQ(G().GetSetupDialog(), nullptr) << "only the creator sets the table up";
  ASSERT_NE(G().WaitText(), nullptr);
  EXPECT_TRUE(G().WaitText()->IsShown());
  EXPECT_STREQ(G().WaitText()->GetText(), "Waiting for Ann to start game...");

  session.playing = 0b10;
  G().SetUpWithoutCreator(0);
  EXPECT_EQ(Positions(), (std::array<int16_t, 4>{0, 1, 2, 3})) << "a seat for each";
  EXPECT_TRUE(G().Character(1)->IsPerson());
  for (int32_t p : {0, 2, 3}) {
    EXPECT_FALSE(G().Character(p)->IsPerson()) << p;
    EXPECT_EQ(G().Character(p)->GetCharacterNumber(), p);
  }
  EXPECT_EQ(session.next, 5);
  EXPECT_EQ(G().table.dealer, 1) << "the player after the creator deals";
  EXPECT_EQ(G().View(1).side, trick::kBottom);
  EXPECT_FALSE(G().WaitText()->IsShown());
  // Bob's machine acts now: it deals.
  for (int32_t i = 0; i < 200 && session.sent.empty(); ++i) Frame();
  ASSERT_EQ(session.sent.size(), 1u);
  EXPECT_EQ(session.sent[0][kMoveOffset], kMoveDeal);
  int32_t seat = -1;
  EXPECT_TRUE(CheckReceivedRecord(session.sent[0].data(), kRecordSize, Positions(), seat));
  EXPECT_EQ(seat, 1);
}

}  // namespace
