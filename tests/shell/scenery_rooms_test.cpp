// The cabin and space station lobbies in the shell's test world: the hot
// spots, turning through the scenes, the seasons, the console's keys, the
// preview and the ways out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "shell/RoomCabin.h"
#include "shell/RoomSpace.h"
#include "tests/shell/ShellWorld.h"

namespace {

// The index is the season number the cabin uses, so a season's setting is its index plus 2: fall
// is index 3 and is stored in the profile as 5.
constexpr int32_t kSeasonSetting[4] = {2, 3, 4, 5};  // cabinSeason of winter..fall

// The middle of a hot spot.
kivPoint Centre(const SceneryQuad& q) {
  // The four corners are summed and divided with truncation: x values 10, 20, 20 and 11 sum to 61
  // and give 15. The mean of the corners is certain to lie inside a convex quadrilateral, but not
  // inside a notched one, so a spot with a notch would need another point.
  int32_t x = 0, y = 0;
  for (const SceneryPoint& p : q.corners) x += p.x, y += p.y;
  return kivPoint(x / 4, y / 4);
}

// The game's room number doubles as its offset from kCabinFirstGameSpot, which is why the tests
// can compare the same number with GetPendingRoom() after a click.
kivPoint GameSpot(int32_t game) { return Centre(kCabinHotSpotTable[kCabinFirstGameSpot + game]); }

// Tests enter a room through EnterCabin or EnterSpace and then hand it mouse events directly with
// Send and Click. No frame runs inside those two, so what a test sees right after them was done by
// the room's event handling, while anything a script does needs Frame or Frames first.
class SceneryWorld : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    // The base class goes first because the next line already writes through game.
    ShellWorld::SetUp();
    game->profile.picture = 3;  // somebody is signed in: no sign-in dialog
    shelltest::MarkCardGamesBuilt(true);
  }
  void TearDown() override {
    ShellWorld::TearDown();
    // The mark is set by a free function and does not go away with the fixture, so it is cleared
    // here to keep it from reaching later tests.
    shelltest::MarkCardGamesBuilt(false);
  }
  RoomCabin* EnterCabin(int32_t cabinSeason) {
    // The season has to be in the profile before Enter, because the room takes it from there when
    // it starts.
    game->profile.cabinSeason = static_cast<uint8_t>(cabinSeason);
    Enter(kRoomCabinLobby);
    // The cast gives null when some other room was built, which the tests check with ASSERT_NE.
    // The pointer stands for the current room, so it must be fetched again after another Enter.
    return dynamic_cast<RoomCabin*>(game->GetRoom());
  }
  RoomSpace* EnterSpace() {
    Enter(kRoomSpaceLobby);
    // Two frames let the room's script start its ambient loop. A test that needs the state before
    // that calls Enter itself, as SpaceConsoleHasItsKeys does.
    Frames(2);
    return dynamic_cast<RoomSpace*>(game->GetRoom());
  }
  // A mouse event on the room's plane 0.
  int32_t Send(kivRoom* room, int32_t type, int32_t x, int32_t y, uint32_t buttons) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.modifiers = buttons;
    e.plane = room->GetPlane(0);
    return room->HandleEvent(e);
  }
  int32_t Click(kivRoom* room, int32_t x, int32_t y) {
    Send(room, kivEvent::kMouseDown, x, y, kivEvent::kLeftButton);
    // The result is that of the release; the press's result is dropped.
    return Send(room, kivEvent::kMouseUp, x, y, kivEvent::kLeftButton);
  }
  int32_t Cursor() const { return app->window->GetGameCursor(); }
};

// --- The cabin ------------------------------------------------------------------------

TEST_F(SceneryWorld, CabinClicksEnterEachGameOfTheView) {
  RoomCabin* cabin = EnterCabin(2);
  ASSERT_NE(cabin, nullptr);
  ASSERT_EQ(cabin->GetScene(), RoomCabin::kMainScene);
  for (int32_t g = 0; g < kCabinGames; ++g) {
    kivPoint p = GameSpot(g);
    // The cabin's own number serves as a marker: a spot that does nothing leaves it in place, so
    // game 1 must still read kRoomCabinLobby here while game 2 must read 2. It is set again on
    // each pass so that one game's request cannot pass for the next one's.
    game->RequestRoom(kRoomCabinLobby);  // nothing else pending
    cabin->HotSpotAction(p.x, p.y, false);
    bool active = g == 0 || g == 2;
    EXPECT_EQ(game->GetPendingRoom(), active ? g : kRoomCabinLobby) << "main view, game " << g;
  }
  // The after-game view: every game but solitaire and Hearts.
  Enter(kRoomSpades);
  // The cabin chooses its scene by the room the player came from, so Spades had to be entered
  // between the two visits. This also replaces the pointer to the earlier cabin.
  cabin = EnterCabin(2);
  ASSERT_EQ(cabin->GetScene(), RoomCabin::kAfterGameScene);
  for (int32_t g = 0; g < kCabinGames; ++g) {
    kivPoint p = GameSpot(g);
    game->RequestRoom(kRoomCabinLobby);
    Click(cabin, p.x, p.y);
    // Bridge and Pinochle, not built, lead nowhere, as their greyed menu
    // items do.
    bool active = g != 0 && g != 2 && IsRoomBuilt(g);
    EXPECT_EQ(game->GetPendingRoom(), active ? g : kRoomCabinLobby)
        << "after-game view, game " << g;
  }
}

TEST_F(SceneryWorld, CabinHoverNamesTheGame) {
  RoomCabin* cabin = EnterCabin(3);
  kivPoint hearts = GameSpot(2);
  Send(cabin, kivEvent::kMouseMove, hearts.x, hearts.y, 0);
  EXPECT_TRUE(cabin->GetLabel()->IsShown());
  // The label's cel is the game's number, with one cel for each game.
  EXPECT_EQ(cabin->GetLabel()->GetCel(), 2);
  // Moving from the Hearts spot straight to the wall shows that the label is taken down again, not
  // merely left unset.
  Send(cabin, kivEvent::kMouseMove, 320, 200, 0);  // the wall
  EXPECT_FALSE(cabin->GetLabel()->IsShown());
  EXPECT_EQ(Cursor(), 0);
  Send(cabin, kivEvent::kMouseMove, 20, 200, 0);
  EXPECT_EQ(Cursor(), kCursorTurnLeft);
  Send(cabin, kivEvent::kMouseMove, 600, 200, 0);
  EXPECT_EQ(Cursor(), kCursorLeave);  // the main view's right edge leaves
}

TEST_F(SceneryWorld, CabinSpotsOfGamesNotBuiltSayTheyAreComing) {
  Enter(kRoomSpades);
  RoomCabin* cabin = EnterCabin(3);
  ASSERT_EQ(cabin->GetScene(), RoomCabin::kAfterGameScene);
  // Poker is the counterexample in this list: its label stays on loop 0, while Bridge and Pinochle
  // use kSceneryComingLoop. The cel is the game's number in both loops.
  for (int32_t g : {kRoomBridge, kRoomPinochle, kRoomPoker}) {
    SCOPED_TRACE(g);
    kivPoint p = GameSpot(g);
    Send(cabin, kivEvent::kMouseMove, p.x, p.y, 0);
    EXPECT_TRUE(cabin->GetLabel()->IsShown());
    EXPECT_EQ(cabin->GetLabel()->GetCel(), g);
    EXPECT_EQ(cabin->GetLabel()->GetLoop(), g == kRoomPoker ? 0 : kSceneryComingLoop);
  }
  // Once a game is built its spot leads to it.
  SetRoomMaker(kRoomBridge, &shelltest::MakeBuiltStandIn);
  kivPoint bridge = GameSpot(kRoomBridge);
  // A new mouse move makes the room look at the spot again now that Bridge has a maker.
  Send(cabin, kivEvent::kMouseMove, bridge.x, bridge.y, 0);
  EXPECT_EQ(cabin->GetLabel()->GetLoop(), 0);
  Click(cabin, bridge.x, bridge.y);
  EXPECT_EQ(game->GetPendingRoom(), kRoomBridge);
  // The maker is registered outside the fixture and has to be removed by hand. The checks above
  // are EXPECTs, which do not end the test, so a failed one still reaches this line.
  SetRoomMaker(kRoomBridge, nullptr);
}

// The walk goes main, side, side again (the left edge is dead there), after-game through the
// window, side, main, and then out to the main lobby. Each step relies on the scene the step
// before it left, so a click cannot be moved or dropped alone.
TEST_F(SceneryWorld, CabinTurnsThroughItsViews) {
  RoomCabin* cabin = EnterCabin(5);  // fall
  // Setting 5 is season index 3, by the same offset of 2 as in kSeasonSetting.
  const CabinSeasonRow& fall = kCabinSeasonTable[3];
  Click(cabin, 20, 200);  // left: the side view
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kSideScene);
  EXPECT_EQ(cabin->GetSceneView()->GetView(), fall.sideView);
  EXPECT_EQ(cabin->GetSeasonProp()->GetView(), fall.propSideView);
  EXPECT_EQ(cabin->GetSeasonProp()->GetX(), kCabinPropSide.x);
  EXPECT_NE(cabin->GetSeasonProp()->GetCycle(), nullptr);
  Click(cabin, 20, 200);  // the side view's left edge does nothing
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kSideScene);
  Send(cabin, kivEvent::kMouseMove, 20, 200, 0);
  EXPECT_EQ(Cursor(), 0);
  Send(cabin, kivEvent::kMouseMove, 170, 280, 0);  // the window
  EXPECT_EQ(Cursor(), kCursorLookOut);
  Click(cabin, 170, 280);
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kAfterGameScene);
  EXPECT_EQ(cabin->GetSceneView()->GetView(), fall.afterGameView);
  Send(cabin, kivEvent::kMouseMove, 600, 200, 0);
  EXPECT_EQ(Cursor(), kCursorTurnRight);
  Click(cabin, 600, 200);  // right: the side view again
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kSideScene);
  Click(cabin, 600, 200);  // right from the side view: the main view
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kMainScene);
  EXPECT_EQ(cabin->GetSeasonProp()->GetView(), fall.propMainView);
  EXPECT_EQ(cabin->GetSeasonProp()->GetX(), kCabinPropMain.x);
  // -1 means that no room is requested: turning between the views stays within the same room.
  EXPECT_EQ(game->GetPendingRoom(), -1);
  // Right from the main view leaves the cabin for good.
  game->profile.locationRoom = kRoomCabinLobby;
  Click(cabin, 600, 200);
  EXPECT_EQ(game->profile.locationRoom, kRoomMainLobby);
  EXPECT_EQ(game->GetPendingRoom(), kRoomMainLobby);
  // A right click only takes the press back.
  game->RequestRoom(kRoomCabinLobby);
  // The pending room was just set back to the cabin, so a right click treated as a left one would
  // show up as kRoomMainLobby.
  Send(cabin, kivEvent::kMouseDown, 600, 200, kivEvent::kRightButton);
  EXPECT_EQ(Send(cabin, kivEvent::kMouseUp, 600, 200, kivEvent::kRightButton), 1);
  EXPECT_EQ(game->GetPendingRoom(), kRoomCabinLobby);
}

TEST_F(SceneryWorld, CabinFollowsTheSeason) {
  for (int32_t s = 0; s < kCabinSeasons; ++s) {
    RoomCabin* cabin = EnterCabin(kSeasonSetting[s]);
    ASSERT_NE(cabin, nullptr);
    const CabinSeasonRow& row = kCabinSeasonTable[s];
    EXPECT_EQ(cabin->season, s);
    EXPECT_EQ(cabin->GetPicture(), row.background) << s;
    EXPECT_EQ(cabin->GetSceneView()->GetView(), row.mainView) << s;
    EXPECT_TRUE(cabin->GetSceneView()->IsShown());
    kivProp* prop = cabin->GetSeasonProp();
    EXPECT_EQ(prop->GetView(), row.propMainView) << s;
    // Summer's prop has its own place in the main view; the other three seasons share
    // kCabinPropMain.
    SceneryPoint at = s == BoardRoom::kSummer ? kCabinPropMainSummer : kCabinPropMain;
    EXPECT_EQ(prop->GetX(), at.x) << s;
    EXPECT_EQ(prop->cycleTicks, RoomCabin::kMainPropTicks);
    EXPECT_NE(prop->GetCycle(), nullptr);
    // The fire burns in winter only.
    EXPECT_EQ(cabin->GetSecondProp()->IsShown(), s == BoardRoom::kWinter ? 1 : 0) << s;
    // A sound number of -1 stands for no sound loaded, which is expected in the three seasons
    // without the winter sound.
    EXPECT_EQ(cabin->sound2->GetNumber(), s == BoardRoom::kWinter ? kCabinWinterSound : -1);
  }
  // The season setting changes while the cabin is open, in the side view.
  RoomCabin* cabin = EnterCabin(4);  // summer
  // Turning to the side view first makes the change of season happen away from the scene the cabin
  // opens with, so a reset to the main view would be noticed.
  Click(cabin, 20, 200);
  EXPECT_EQ(cabin->GetSeasonProp()->GetCycle(), nullptr);  // summer's side prop stands still
  game->profile.cabinSeason = 2;                           // winter
  // This applies the new setting to the open room. The same cabin pointer stays in use below, and
  // picture, view, prop and sound must all change while the scene stays.
  ApplyCabinSeason();
  EXPECT_EQ(cabin->season, BoardRoom::kWinter);
  EXPECT_EQ(cabin->GetPicture(), kCabinSeasonTable[0].background);
  EXPECT_EQ(cabin->GetScene(), RoomCabin::kSideScene);
  EXPECT_EQ(cabin->GetSceneView()->GetView(), kCabinSeasonTable[0].sideView);
  EXPECT_EQ(cabin->GetSeasonProp()->GetView(), kCabinSeasonTable[0].propSideView);
  // The side view's prop runs with cycleTicks 0, unlike the main view's, which uses
  // kMainPropTicks.
  EXPECT_EQ(cabin->GetSeasonProp()->cycleTicks, 0);
  EXPECT_NE(cabin->GetSeasonProp()->GetCycle(), nullptr);
  EXPECT_EQ(cabin->sound2->GetNumber(), kCabinWinterSound);
  EXPECT_EQ(cabin->sound2->GetPan(), RoomCabin::kWindLoud);
}

// The two games that lead to the main view, solitaire and Hearts, are the ones whose spots work
// there; the other games listed here lead to the after-game view, where their own spots are.
TEST_F(SceneryWorld, CabinAfterGameViewOnlyAfterTheGames) {
  struct Case {
    int32_t from;
    RoomCabin::Scene scene;
  };
  for (Case c :
       {Case{kRoomCribbage, RoomCabin::kAfterGameScene},
        Case{kRoomSpades, RoomCabin::kAfterGameScene},
        Case{kRoomGoFish, RoomCabin::kAfterGameScene}, Case{kRoomHearts, RoomCabin::kMainScene},
        Case{kRoomSolitaire, RoomCabin::kMainScene},
        Case{kRoomMahjongSelection, RoomCabin::kMainScene},
        Case{kRoomMainLobby, RoomCabin::kMainScene}}) {
    Enter(c.from);
    RoomCabin* cabin = EnterCabin(2);
    EXPECT_EQ(cabin->GetScene(), c.scene) << "from room " << c.from;
    // The season prop belongs to the main view here and must be hidden in the after-game view.
    EXPECT_EQ(cabin->GetSeasonProp()->IsShown(), c.scene == RoomCabin::kMainScene ? 1 : 0);
  }
}

// --- The space station ----------------------------------------------------------------

TEST_F(SceneryWorld, SpaceConsoleHasItsKeys) {
  Enter(kRoomSpaceLobby);
  auto* space = dynamic_cast<RoomSpace*>(game->GetRoom());
  ASSERT_NE(space, nullptr);
  // Before the ambient animations start: all props but p3 and p7 shown.
  for (int32_t i = 0; i < kSpaceProps; ++i)
    EXPECT_EQ(space->GetProp(i)->IsShown(), i == 2 || i == 6 ? 0 : 1) << i;
  Frames(2);
  EXPECT_EQ(space->GetPicture(), kSpaceGameRoomPicture);
  EXPECT_EQ(space->GetSelectedGame(), -1);
  for (int32_t i = 0; i < kSpaceButtons; ++i) {
    NewGameButton* key = space->GetButton(i);
    const SpaceButtonEntry& e = kSpaceButtonTable[i];
    EXPECT_EQ(key->GetGame(), e.game);
    // The first six table entries are the upper row of keys, and the rest use the lower row's
    // view.
    EXPECT_EQ(key->GetView(), i < 6 ? kSpaceUpperButtonView : kSpaceLowerButtonView);
    EXPECT_EQ(key->GetX(), e.x);
    EXPECT_TRUE(key->IsShown() && key->IsEnabled());
    // A key's table position is its left top corner: with x = 100, a point at 105 hits and one at
    // 95 misses.
    EXPECT_EQ(key->HitTest(e.x + 5, e.y + 5), 1);
    EXPECT_EQ(key->HitTest(e.x - 5, e.y + 5), 0);
  }
  EXPECT_TRUE(space->GetAstronaut()->IsShown());
  EXPECT_NE(space->GetAstronaut()->GetMotion(), nullptr);
  // Script states are ordered: those below kOpenDoor make up the ambient loop, so one comparison
  // tells whether the script has left it.
  EXPECT_LT(space->ScriptState(), RoomSpaceScript::kOpenDoor);  // the ambient loop
  EXPECT_EQ(space->GetAstronaut()->GetMotion()->GetTargetY() < RoomSpace::kAstronautRangeY, true);
}

TEST_F(SceneryWorld, SpaceGoToWaitsForAGame) {
  RoomSpace* space = EnterSpace();
  // No game is selected yet (GetSelectedGame() is -1), so this press must leave the script in its
  // ambient loop and request no room.
  space->GetGoToButton()->DoClick(0);
  Frames(3);
  EXPECT_LT(space->ScriptState(), RoomSpaceScript::kOpenDoor);  // the ambient loop
  EXPECT_EQ(game->GetPendingRoom(), -1);

  space->GetButton(2)->DoClick(0);  // Spades
  EXPECT_EQ(space->GetSelectedGame(), kRoomSpades);
  EXPECT_TRUE(space->GetTitle()->IsShown());
  EXPECT_EQ(space->GetTitle()->GetCel(), 0);
  // The preview table is indexed by the game's number, whereas GetButton and kSpaceButtonTable go
  // by key position: Spades is key 2 but not entry 2 here.
  const SpacePreviewEntry& preview = kSpacePreviewTable[kRoomSpades];
  EXPECT_EQ(space->GetPreview()->GetView(), preview.view);
  EXPECT_EQ(space->GetPreview()->GetX(), preview.x);
  EXPECT_TRUE(space->GetPreview()->IsShown());
  EXPECT_TRUE(space->GetPreviewScreen()->IsShown());
  EXPECT_EQ(space->sound2->GetNumber(), kSpacePreviewSound);

  space->GetGoToButton()->DoClick(0);
  Frames(2);
  EXPECT_EQ(space->ScriptState(), RoomSpaceScript::kGoToGame);
  EXPECT_EQ(space->GetPicture(), kSpaceViewPicture);
  EXPECT_FALSE(space->GetButton(0)->IsShown());
  EXPECT_FALSE(space->GetPreview()->IsShown());
  // Clicks on the edges are ignored on the way.
  Click(space, 20, 200);
  EXPECT_EQ(space->GetPicture(), kSpaceViewPicture);
  // The trip is played by the script over many frames. The limit of 120 keeps a stuck trip from
  // hanging the test, and the check after the loop then reports it.
  for (int32_t i = 0; i < 120 && game->GetRoomNumber() != kRoomSpades; ++i) Frame();
  EXPECT_EQ(game->GetRoomNumber(), kRoomSpades);
}

TEST_F(SceneryWorld, SpaceGameNotBuiltIsOnlyShown) {
  RoomSpace* space = EnterSpace();
  int32_t bridgeKey = -1;
  // The key is looked up by its game because the order of the keys is not the order of the game
  // numbers.
  for (int32_t i = 0; i < kSpaceButtons; ++i)
    if (kSpaceButtonTable[i].game == kRoomBridge) bridgeKey = i;
  ASSERT_GE(bridgeKey, 0);
  space->GetButton(bridgeKey)->DoClick(0);
  EXPECT_EQ(space->GetSelectedGame(), kRoomBridge);
  EXPECT_TRUE(space->GetTitle()->IsShown());
  EXPECT_EQ(space->GetTitle()->GetLoop(), kSceneryComingLoop);
  EXPECT_EQ(space->GetTitle()->GetCel(), kSpaceButtonTable[bridgeKey].titleCel);
  space->GetGoToButton()->DoClick(0);
  // A trip that had started would show within two frames, as in SpaceGoToWaitsForAGame; 40 leave
  // ample time for a wrong one to appear.
  Frames(40);
  EXPECT_LT(space->ScriptState(), RoomSpaceScript::kOpenDoor);  // still the ambient loop
  EXPECT_EQ(game->GetRoomNumber(), kRoomSpaceLobby);
  // A game that plays shows its plain title again.
  space->GetButton(2)->DoClick(0);  // Spades
  EXPECT_EQ(space->GetTitle()->GetLoop(), 0);
}

TEST_F(SceneryWorld, SpaceTurnsRoundBothWays) {
  RoomSpace* space = EnterSpace();
  // The three pictures form a ring, so three clicks on one edge come back to the console. The
  // right-hand list below visits the other two in the opposite order.
  const int32_t left[] = {kSpaceDoorPicture, kSpaceViewPicture, kSpaceGameRoomPicture};
  for (int32_t picture : left) {
    Click(space, 20, 200);
    EXPECT_EQ(space->GetPicture(), picture);
    EXPECT_EQ(space->GetDoorButton()->IsShown(), picture == kSpaceDoorPicture ? 1 : 0);
  }
  const int32_t right[] = {kSpaceViewPicture, kSpaceDoorPicture, kSpaceGameRoomPicture};
  for (int32_t picture : right) {
    Click(space, 620, 200);
    EXPECT_EQ(space->GetPicture(), picture);
  }
  // The console's keys are hidden on the other pictures, so after two full rounds they must be
  // both shown and enabled again.
  for (int32_t i = 0; i < kSpaceButtons; ++i)
    EXPECT_TRUE(space->GetButton(i)->IsShown() && space->GetButton(i)->IsEnabled()) << i;
  EXPECT_TRUE(space->GetGoToButton()->IsShown());
  EXPECT_TRUE(space->GetAstronaut()->IsShown());
  Frames(2);
  EXPECT_NE(space->GetAstronaut()->GetMotion(), nullptr);
  Send(space, kivEvent::kMouseMove, 20, 200, 0);
  EXPECT_EQ(Cursor(), kCursorTurnLeft);
  Send(space, kivEvent::kMouseMove, 620, 200, 0);
  EXPECT_EQ(Cursor(), kCursorTurnRight);
  Send(space, kivEvent::kMouseMove, 320, 200, 0);
  EXPECT_EQ(Cursor(), 0);
}

TEST_F(SceneryWorld, SpaceDoorLeadsBackToTheLobby) {
  // The location starts as the space station so that the change to the main lobby at the end can
  // be seen.
  game->profile.locationRoom = kRoomSpaceLobby;
  RoomSpace* space = EnterSpace();
  Click(space, 20, 200);
  ASSERT_EQ(space->GetPicture(), kSpaceDoorPicture);
  space->GetDoorButton()->DoClick(0);
  for (int32_t i = 0; i < 600 && game->GetRoomNumber() == kRoomSpaceLobby; ++i) {
    Frame();
    // The room number is checked again after Frame(), because that frame may have left the station
    // and space must not be used once it has.
    if (game->GetRoomNumber() == kRoomSpaceLobby && space->ScriptState() >= 2) {
      EXPECT_FALSE(space->GetDoorButton()->IsShown());
    }
  }
  EXPECT_EQ(game->GetRoomNumber(), kRoomMainLobby);
  // The location has to change along with the room: the main lobby's number builds the scenery
  // stored there, so an old value would lead straight back to the station.
  EXPECT_EQ(game->profile.locationRoom, kRoomMainLobby);
}

TEST_F(SceneryWorld, SpaceAmbientPropsRun) {
  RoomSpace* space = EnterSpace();
  Frames(300);
  EXPECT_NE(space->GetProp(0)->GetCycle(), nullptr);
  EXPECT_NE(space->GetProp(1)->GetCycle(), nullptr);
  EXPECT_LT(space->ScriptState(), RoomSpaceScript::kOpenDoor);  // the ambient loop
  // The astronaut keeps drifting from target to target.
  EXPECT_NE(space->GetAstronaut()->GetMotion(), nullptr);
}

TEST_F(SceneryWorld, LobbyNumberBuildsTheChosenScenery) {
  game->profile.locationRoom = kRoomCabinLobby;
  Enter(kRoomMainLobby);
  EXPECT_NE(dynamic_cast<RoomCabin*>(game->GetRoom()), nullptr);
  // Entering the lobby's number ends with the scenery room's own number, so code that asks for the
  // current room sees kRoomCabinLobby and not kRoomMainLobby.
  EXPECT_EQ(game->GetRoomNumber(), kRoomCabinLobby);
  game->profile.locationRoom = kRoomSpaceLobby;
  // This second entry starts from the open cabin, which shows that the location is read anew each
  // time the lobby number is entered.
  Enter(kRoomMainLobby);
  EXPECT_NE(dynamic_cast<RoomSpace*>(game->GetRoom()), nullptr);
  EXPECT_EQ(game->GetRoomNumber(), kRoomSpaceLobby);
}

}  // namespace
