// The set-up of a network Spades game, on this machine's side: with a
// stand-in session of two people (this machine's player first), the first
// deal opens "Network Game Setup"; dragging a name onto another seat swaps
// the two players' positions (and a name let go elsewhere goes back), and
// Start sends and applies the set-up move: the people keep their seats,
// the others get two different computer characters, the table turns so
// the local player sits at the bottom, and the deal follows.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/kiv/kivEvent.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/spades/RoomSpades.h"
#include "games/tricks/spades/SpadesGame.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickNetworkWorld.h"

namespace {

using namespace spades;

class SpadesSetupTest : public tricktest::NetworkTableWorld {
 protected:
  void SetUp() override {
    NetworkTableWorld::SetUp();
    EnterNetworkTable(kRoomSpades,
                      [] { return TheSpadesGame() && TheSpadesGame()->GetSetupDialog(); });
  }
  SpadesGame& G() const { return *TheSpadesGame(); }
  // Drags seat `from`'s name to the middle of seat `to`'s box (or to a
  // free spot for -1) and lets go.
  void Drag(TrickSetupDialog& d, int32_t from, int32_t to) {
    TrickSetupText* name = d.Name(from);
    kivEvent e;
    e.type = kivEvent::kMouseDown;
    e.modifiers = kivEvent::kLeftButton;
    e.x = name->GetX() + 5;
    e.y = name->GetY() + 5;
    name->HandleEvent(e);
    const int32_t x = to >= 0 ? d.Box(to)->GetX() + 5 : 500,
                  y = to >= 0 ? d.Box(to)->GetY() + 5 : 20;
    for (int32_t step = 1; step <= 4; ++step) {
      kivEvent m;
      m.type = kivEvent::kMouseMove;
      m.modifiers = kivEvent::kLeftButton;
      m.x = e.x + (x - e.x) * step / 4;
      m.y = e.y + (y - e.y) * step / 4;
      name->HandleEvent(m);
    }
    kivEvent up;
    up.type = kivEvent::kMouseUp;
    up.modifiers = kivEvent::kLeftButton;
    up.x = x;
    up.y = y;
    name->HandleEvent(up);
  }
};

TEST(SpadesSetUpData, PeopleKeepTheirSeatsAndComputersDiffer) {
  Random random;
  random.Seed(3);
  const trick::SetUpData d =
      trick::MakeSetUpData({true, true, true, false}, {2, 1, 0, 3}, -1, random);
  EXPECT_EQ(d[0], 100);
  EXPECT_EQ(d[1], 100);
  EXPECT_EQ(d[2], 100);
  EXPECT_LT(d[3], 10);
  EXPECT_EQ(d[4], 0);
  EXPECT_EQ(d[7], 0xFF) << "no skill chosen: -1, still a computer";
  EXPECT_EQ(d[8], 2);
  EXPECT_EQ(d[10], 0);
  EXPECT_LT(d[12], 10);
  EXPECT_NE(d[12], d[3]) << "the next computer is not the one seated";
  for (uint32_t seed = 1; seed < 50; ++seed) {
    random.Seed(seed);
    const trick::SetUpData one =
        trick::MakeSetUpData({true, false, false, false}, {0, 1, 2, 3}, 2, random);
    EXPECT_NE(one[1], one[2]);
    EXPECT_NE(one[2], one[3]);
    EXPECT_NE(one[1], one[3]);
    EXPECT_NE(one[12], one[1]);
    EXPECT_EQ(one[5], 2);
  }
  // People sit by their own indices, which need not be contiguous.
  const trick::SetUpData gap =
      trick::MakeSetUpData({true, false, true, false}, {0, 1, 2, 3}, 1, random);
  EXPECT_EQ(gap[0], 100);
  EXPECT_LT(gap[1], 10);
  EXPECT_EQ(gap[2], 100);
  EXPECT_LT(gap[3], 10);
  EXPECT_EQ(gap[5], 1);
  EXPECT_EQ(gap[6], 0);
}

TEST_F(SpadesSetupTest, TheCreatorArrangesTheSeatsAndStarts) {
  TrickSetupDialog* d = G().GetSetupDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(session.sent.empty()) << "nothing is dealt before the set-up";
  EXPECT_STREQ(d->Name(0)->GetText(), "Ann");
  EXPECT_STREQ(d->Name(1)->GetText(), "Bob");
  EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
  EXPECT_STREQ(d->Name(3)->GetText(), "Computer");
  EXPECT_EQ(d->GetSkillGroup()->GetSelectedId(), -1);

  const int32_t x0 = d->Name(0)->GetX(), y0 = d->Name(0)->GetY();
  Drag(*d, 0, -1);  // let go away from every other name
  EXPECT_EQ(d->Name(0)->GetX(), x0);
  EXPECT_EQ(d->Name(0)->GetY(), y0);
  EXPECT_EQ(d->SeatOrder(), (std::array<int16_t, 4>{0, 1, 2, 3}));
  const int32_t x3 = d->Box(3)->GetX(), y3 = d->Box(3)->GetY();
  Drag(*d, 0, 3);  // South onto East
  EXPECT_EQ(d->SeatOrder(), (std::array<int16_t, 4>{3, 1, 2, 0}));
  EXPECT_EQ(d->Name(0)->GetX(), x3);
  EXPECT_EQ(d->Name(0)->GetY(), y3);
  EXPECT_EQ(d->Name(3)->GetX(), x0);
  EXPECT_EQ(d->Box(3)->GetX(), x0);

  d->GetSkillGroup()->SelectId(3);
  d->GetStart()->DoClick(0);
  ASSERT_EQ(session.sent.size(), 1u);
  const std::vector<uint8_t>& r = session.sent[0];
  ASSERT_EQ(r.size(), kRecordSize);
  EXPECT_EQ(r[13], 'F');
  EXPECT_EQ(r[14], 100);
  EXPECT_EQ(r[15], 100);
  EXPECT_LT(r[16], 10);
  EXPECT_LT(r[17], 10);
  EXPECT_NE(r[16], r[17]);
  EXPECT_EQ(r[18], 0);
  EXPECT_EQ(r[20], 3);
  EXPECT_EQ(r[22], 3);  // seat 0's position
  EXPECT_EQ(r[25], 0);  // seat 3's position
  EXPECT_EQ(session.next, r[26]);
  const SpadesTable& t = G().table;
  EXPECT_EQ(t.seats[0].position, 3);
  EXPECT_EQ(t.seats[3].position, 0);
  EXPECT_EQ(t.seats[2].kind, 3);
  EXPECT_EQ(G().ScreenSideOf(0), trick::kBottom) << "the local player is drawn at the bottom";
  EXPECT_EQ(G().ScreenSideOf(3), trick::kLeft);  // South, on this player's left
  EXPECT_EQ(G().ScreenSideOf(1), trick::kTop);   // West, across
  EXPECT_FALSE(G().Character(2)->IsPerson());
  EXPECT_EQ(G().Character(2)->GetCharacterNumber(), r[16]);

  // The deal follows a second later, and the dialog is gone.
  for (int32_t i = 0; i < 200 && session.sent.size() < 2; ++i) Frame();
  ASSERT_EQ(session.sent.size(), 2u);
  EXPECT_EQ(session.sent[1][13], 'G');
  EXPECT_EQ(G().GetSetupDialog(), nullptr);
}

}  // namespace
