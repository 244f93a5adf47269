/*
 * Runs a lobby of three scenes inside one room: the keys and views are made once in Init, and a
 * turn swaps the background and shows or hides them. Console keys set the selected game and its
 * preview, while the go and door keys queue a state of the room script, which later requests the
 * next room. Until then the script repeats its ambient state, where a prop's cycle pointer doubles
 * as the record of whether it is running. Keys and the astronaut's motion reach the room through
 * gGame.
 */
#include "shell/RoomSpace.h"

#include "engine/Application.h"
#include "engine/MenuBar.h"
#include "engine/Sounder.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "shell/MenuCommands.h"
#include "shell/PointInPolygon.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

void SetCursor(int32_t cursor) {
  if (gApplication && gApplication->window) gApplication->window->SetGameCursor(cursor);
}

// Null when there is no game or when its current room is of another type; callers must check.
RoomSpace* CurrentSpace() { return dynamic_cast<RoomSpace*>(gGame ? gGame->GetRoom() : nullptr); }

// The props shown when the game room scene opens: all but p3 and p7.
bool ShownAtStart(int32_t prop) { return prop != 2 && prop != 6; }

void Quad(kivPoint (&out)[4], const SceneryQuad& quad) {
  for (int32_t i = 0; i < 4; ++i) out[i] = kivPoint(quad.corners[i].x, quad.corners[i].y);
}

// Draws the two numbers of a comparison in a fixed order, so the
// sequence of random numbers is the same on every compiler.
bool RandomBelowRandom(int32_t a, int32_t b) {
  int32_t first = GetRandom(a);
  int32_t second = GetRandom(b);
  return first < second;
}

// The shared set-up of the views in MakeViews. The view number and plane are given before Init,
// the priority and position after it.
template <typename T>
void PlaceView(T* view, kivPlane* plane, int32_t number, int32_t priority, int32_t x, int32_t y) {
  view->SetView(number);
  view->SetPlane(plane);
  view->Init();
  view->SetPriority(priority);
  view->SetPosition(x, y);
}

}  // namespace

// --- The keys ------------------------------------------------------------------------

NewGameButton::NewGameButton(int32_t gameNumber, const kivPoint (&corners)[4]) : game(gameNumber) {
  for (int32_t i = 0; i < 4; ++i) points[i] = corners[i];
}

int32_t NewGameButton::HitTest(int32_t x, int32_t y) {
  // The visibility test comes first, so a key hidden with its scene cannot be hit, although its
  // corners stay in place.
  return IsShown() ? PointInPolygon(kivPoint(x, y), points, 4) : 0;
}

void NewGameButton::DoClick(int32_t) {
  RoomSpace* room = CurrentSpace();
  if (!room) return;
  // The key stores only its game number, so the matching title cel is looked up here. A game
  // without a table entry selects nothing.
  for (const SpaceButtonEntry& e : kSpaceButtonTable)
    if (e.game == game) room->SelectGame(game, e.titleCel);
}

void GoToButton::DoClick(int32_t) {
  RoomSpace* room = CurrentSpace();
  kivScript* script = room ? room->GetScript() : nullptr;
  // Once the turn towards the game has begun, further presses are ignored; they would queue the
  // state again and restart its wait.
  if (!script || script->GetState() == RoomSpaceScript::kGoToGame) return;
  // A game not built yet is only shown on the screen, as its greyed menu
  // item is only shown.
  if (room->GetSelectedGame() < 0 || !IsRoomBuilt(room->GetSelectedGame())) return;
  if (room->GetOwnSound()) room->GetOwnSound()->Play(kSpaceGoToSound);
  script->SetNextState(RoomSpaceScript::kGoToGame);
  script->SetTicks(0);
}

void DoorButton::DoClick(int32_t) {
  RoomSpace* room = CurrentSpace();
  kivScript* script = room ? room->GetScript() : nullptr;
  if (!script || !room->sound2) return;
  // SelectGame leaves this channel looping. The loops must be cleared before the door sound is
  // played, because a looping sound would not reach the end that the script waits for.
  room->sound2->Stop();
  room->sound2->SetLoops(0);
  // The door opens when the key's sound has ended (the ambient loop waits).
  script->ClearTicks();
  // Replaces the ambient state that the script had queued for itself.
  script->SetNextState(RoomSpaceScript::kOpenDoor);
  room->sound2->Play(kSpaceDoorButtonSound, -1, script);
}

void AstronautMotion::ReachedTarget() {
  kivMoveTo::ReachedTarget();  // the actor has deleted this motion
  // Only globals are used from here on, as this object no longer exists. StartAstronaut gives the
  // actor a fresh motion, whose arrival leads back here, so the drifting goes on without end.
  if (RoomSpace* room = CurrentSpace()) room->StartAstronaut();
}

// --- The script ------------------------------------------------------------------------

void RoomSpaceScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  RoomSpace* room = dynamic_cast<RoomSpace*>(GetClient());
  Game* game = TheGame();
  if (!room) return;
  switch (newState) {
    case kStart:
      room->StartAstronaut();
      SetTicks(0);
      break;
    case kAmbient:
      room->AmbientStep();
      // Queues the same state again, so the animations keep stepping until a key or a return to
      // the game room queues another one.
      SetNextState(kAmbient);
      SetTicks(0);
      break;
    case kOpenDoor:
      if (room->GetDoorButton()) room->GetDoorButton()->Hide();
      if (room->GetOwnSound()) room->GetOwnSound()->Play(kSpaceDoorSound);
      // The script is handed to the cycle and no ticks are set here, so leaving waits for the door
      // animation and not for a timer.
      if (room->GetDoor()) room->GetDoor()->SetCycle(new kivEndLoop(this));
      break;
    case kLeave:
      if (game) {
        game->profile.locationRoom = kRoomMainLobby;
        game->RequestRoom(kRoomMainLobby);
      }
      break;
    case kGoToGame:
      // A right turn from the game room brings up the view scene, which is held for kTurnTicks
      // before the game's room is requested.
      if (room->GetPicture() == kSpaceGameRoomPicture) room->TurnScene(true);
      SetTicks(kTurnTicks);
      break;
    case kEnterGame:
      // The selection is tested again because this state runs well after the go key made its own
      // check.
      if (game && room->GetSelectedGame() >= 0 && IsRoomBuilt(room->GetSelectedGame()))
        game->RequestRoom(room->GetSelectedGame());
      break;
    default:
      break;
  }
}

// --- Construction ------------------------------------------------------------------------

RoomSpace::RoomSpace() : ownSound(std::make_unique<kivSound>()) {
  EndNetworkSession();
  SetBackground(kSpaceGameRoomPicture);
  selectedGame = -1;
  // Init opens the sign-in dialog only while this pointer is null.
  if (Game* game = TheGame()) game->signInDialog = nullptr;
}

RoomSpace::~RoomSpace() {
  // The loops bind by reference, so DeleteOwned receives the array slot itself and not a copy of
  // the pointer.
  for (NewGameButton*& button : buttons) DeleteOwned(button);
  for (kivProp*& prop : props) DeleteOwned(prop);
  DeleteOwned(goTo);
  DeleteOwned(door);
  DeleteOwned(doorProp);
  DeleteOwned(title);
  DeleteOwned(preview);
  DeleteOwned(previewScreen);
  DeleteOwned(astronaut);
  DeleteOwned(outside);
  DeleteOwned(frame);
  if (ownSound) ownSound->Stop();
  ownSound.reset();
  // Without this, a turn cursor set over an edge would stay on in the next room.
  SetCursor(0);
}

void RoomSpace::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  MakeButtons();
  MakeViews();
  Game* game = TheGame();
  if (game && !game->signInDialog && game->profile.picture == SignedInPlayer::kNoPicture)
    game->OpenSignIn();
  Quad(leftEdge, kSpaceLeftEdge);
  Quad(rightEdge, kSpaceRightEdge);
  if (gApplication && gApplication->sounder) gApplication->sounder->PlayMusic(kSpaceMusic);
  // The script goes in last because its states work on the views made above.
  SetScript(new RoomSpaceScript());
}

void RoomSpace::MakeButtons() {
  kivPlane* plane = GetPlane(0);
  for (int32_t i = 0; i < kSpaceButtons; ++i) {
    const SpaceButtonEntry& e = kSpaceButtonTable[i];
    // The table lists the upper keys first; the index alone decides the size and view of a key.
    bool upper = i < kSpaceUpperButtons;
    int32_t w = upper ? kSpaceUpperKeyW : kSpaceLowerKeyW;
    int32_t h = upper ? kSpaceUpperKeyH : kSpaceLowerKeyH;
    // The corners run round the face from the top left. A key at 100, 50 that is 40 wide and 20
    // high gets (100, 50), (140, 50), (140, 70) and (100, 70).
    const kivPoint corners[4] = {{e.x, e.y}, {e.x + w, e.y}, {e.x + w, e.y + h}, {e.x, e.y + h}};
    NewGameButton* button = MakeOwned(buttons[i], e.game, corners);
    button->SetPlane(plane);
    button->SetButtonView(upper ? kSpaceUpperButtonView : kSpaceLowerButtonView);
    button->SetPriority(kButtonPriority);
    button->InitWithSize(0, 0);
    button->SetPosition(e.x, e.y);
    button->Enable();
    button->Show();
  }
  GoToButton* go = MakeOwned(goTo);
  go->SetPlane(plane);
  go->SetButtonView(kSpaceGoToView);
  go->SetPriority(kButtonPriority);
  go->InitWithSize(0, 0);
  go->SetPosition(kSpaceGoToAt.x, kSpaceGoToAt.y);
  go->Enable();
  go->Show();
  DoorButton* key = MakeOwned(door);
  key->SetPlane(plane);
  key->SetButtonView(kSpaceDoorButtonView);
  key->SetPriority(kDoorButtonPriority);
  key->InitWithSize(0, 0);
  key->SetPosition(kSpaceDoorButtonAt.x, kSpaceDoorButtonAt.y);
  key->Enable();
  // The room opens in the game room scene; TurnScene shows this key when the door scene comes up.
  key->Hide();
}

void RoomSpace::MakeViews() {
  kivPlane* plane = GetPlane(0);
  for (int32_t i = 0; i < kSpaceProps; ++i) {
    PlaceView(MakeOwned(props[i]), plane, kSpacePropViews[i], kPropPriority, 0, 0);
    // Prop names count from 1 and indices from 0, so the two hidden props are indices 2 and 6.
    // StepShuttle and StepScreens bring them in later.
    if (ShownAtStart(i))
      props[i]->Show();
    else
      props[i]->Hide();
  }
  PlaceView(MakeOwned(title), plane, kSpaceTitleView, kTitlePriority, 0, 0);
  title->Hide();
  PlaceView(MakeOwned(outside), plane, kSpaceOutsideView, kOutsidePriority, kSpaceOutsideAt.x,
            kSpaceOutsideAt.y);
  outside->SetCel(GetRandom(kSpaceOutsideCels));
  outside->Show();
  PlaceView(MakeOwned(previewScreen), plane, kSpaceScreenView, kScreenPriority, kSpaceScreenAt.x,
            kSpaceScreenAt.y);
  // The screen and the preview stay hidden until SelectGame has a game to show.
  previewScreen->Hide();
  PlaceView(MakeOwned(preview), plane, kSpaceIdlePreviewView, kPreviewPriority,
            kSpaceIdlePreviewAt.x, kSpaceIdlePreviewAt.y);
  preview->SetCel(0);
  preview->cycleTicks = kPreviewTicks;
  preview->Hide();
  PlaceView(MakeOwned(doorProp), plane, kSpaceDoorView, kDoorPriority, kSpaceDoorAt.x,
            kSpaceDoorAt.y);
  doorProp->Hide();
  // The two draws are separate statements because C++ does not fix the order in which call
  // arguments are evaluated; x must take the first random number.
  int32_t x = GetRandom(kAstronautRangeX);
  int32_t y = GetRandom(kAstronautRangeY);
  PlaceView(MakeOwned(astronaut), plane, kSpaceAstronautView, kAstronautPriority, x, y);
  astronaut->moveTicks = kAstronautMoveTicks;
  astronaut->stepSize = kAstronautStep;
  astronaut->cycleTicks = kAstronautCycleTicks;
  astronaut->Show();
  PlaceView(MakeOwned(frame), plane, kSpaceFrameView, kFramePriority, 0, 0);
  frame->Show();
}

// --- Events --------------------------------------------------------------------------------

int32_t RoomSpace::ScriptState() const { return script ? script->GetState() : -1; }

bool RoomSpace::InEdge(const kivPoint (&edge)[4], int32_t x, int32_t y) const {
  return PointInPolygon(kivPoint(x, y), edge, 4) != 0;
}

int32_t RoomSpace::HandleEvent(kivEvent& event) {
  if (BoardRoom::HandleEvent(event)) return event.claimed;
  // From the opening of the door onwards the script controls the scene, so turns and edge cursors
  // are shut off.
  if (ScriptState() >= RoomSpaceScript::kOpenDoor) return event.claimed;
  switch (event.type) {
    case kivEvent::kMouseDown:
      pressed = 1;
      break;
    case kivEvent::kMouseUp:
      // A release counts only if the press reached this room unclaimed; letting go over an edge
      // after pressing on something that claimed the press does not turn the scene.
      if (!pressed) break;
      if ((event.modifiers & kivEvent::kLeftButton) && ScriptState() < RoomSpaceScript::kLeave) {
        if (InEdge(leftEdge, event.x, event.y)) {
          if (ownSound) ownSound->Stop();
          TurnScene(false);
        } else if (InEdge(rightEdge, event.x, event.y)) {
          TurnScene(true);
        }
        // A left release is claimed even when it lies outside both edges, and it ends the press
        // either way.
        pressed = 0;
        event.claimed = 1;
      } else if (event.modifiers & kivEvent::kRightButton) {
        pressed = 0;
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseMove:
      if (InEdge(leftEdge, event.x, event.y))
        SetCursor(kCursorTurnLeft);
      else if (InEdge(rightEdge, event.x, event.y))
        SetCursor(kCursorTurnRight);
      else
        SetCursor(0);
      break;
    default:
      break;
  }
  return event.claimed;
}

// --- Turning -------------------------------------------------------------------------------

void RoomSpace::TurnScene(bool right) {
  int32_t from = GetPicture();
  int32_t to;
  // The scenes form a ring. Turning right from 4027 gives 4031, then 4030, then 4027 again;
  // turning left runs the other way. The last branch serves the view scene.
  if (from == kSpaceGameRoomPicture)
    to = right ? kSpaceViewPicture : kSpaceDoorPicture;
  else if (from == kSpaceDoorPicture)
    to = right ? kSpaceGameRoomPicture : kSpaceViewPicture;
  else
    to = right ? kSpaceDoorPicture : kSpaceGameRoomPicture;
  // The old scene is put away before the background changes and the new one is shown after it, so
  // views of one scene do not appear over the picture of another.
  if (from == kSpaceGameRoomPicture) LeaveGameRoomScene();
  if (from == kSpaceDoorPicture) {
    if (door) door->Hide();
    if (doorProp) doorProp->Hide();
  }
  SetBackground(to);
  if (to == kSpaceGameRoomPicture) EnterGameRoomScene();
  if (to == kSpaceDoorPicture) {
    if (door) {
      door->Enable();
      door->Show();
    }
    if (doorProp) doorProp->Show();
  }
}

void RoomSpace::HideProp(kivProp* prop) {
  if (!prop) return;
  // Clearing the cycle is what marks the prop as idle for the step methods; hiding it alone would
  // leave it counted as running. The cel goes back to 0 for the next start.
  prop->SetCycle(nullptr);
  prop->SetCel(0);
  prop->Hide();
}

void RoomSpace::LeaveGameRoomScene() {
  for (NewGameButton* button : buttons)
    if (button) {
      button->Hide();
      button->Disable();
    }
  for (kivProp* prop : props) HideProp(prop);
  if (goTo) goTo->Hide();
  if (title) title->Hide();
  if (outside) outside->Hide();
  if (frame) frame->Hide();
  if (astronaut) {
    astronaut->SetCycle(nullptr);
    // The motion is dropped as well, since its arrival would call StartAstronaut and set a hidden
    // astronaut going again.
    astronaut->SetMotion(nullptr);
    astronaut->Hide();
  }
  if (preview) {
    preview->SetCycle(nullptr);
    preview->Hide();
  }
  if (previewScreen) previewScreen->Hide();
  // The preview's hum belongs to the screen: it ends with it.
  if (sound2) sound2->Stop();
}

// Undoes LeaveGameRoomScene except for the title, the preview and its screen, which come back with
// the next SelectGame. The selected game itself survives the turn.
void RoomSpace::EnterGameRoomScene() {
  for (NewGameButton* button : buttons)
    if (button) {
      button->Show();
      button->Enable();
    }
  // The same rule as in MakeViews, so p3 and p7 wait for the ambient step again.
  for (int32_t i = 0; i < kSpaceProps; ++i)
    if (props[i] && ShownAtStart(i)) props[i]->Show();
  if (goTo) {
    goTo->SetPosition(kSpaceGoToAt.x, kSpaceGoToAt.y);
    goTo->Show();
  }
  if (outside) {
    outside->SetCel(GetRandom(kSpaceOutsideCels));
    outside->Show();
  }
  if (frame) frame->Show();
  if (astronaut) astronaut->Show();
  if (script) {
    // Starts from kStart and not kAmbient, because leaving the scene took away the astronaut's
    // cycle and motion and only kStart gives them back.
    script->SetNextState(RoomSpaceScript::kStart);
    script->SetTicks(0);
  }
}

// --- The game keys and the preview -------------------------------------------------------

void RoomSpace::SelectGame(int32_t game, int32_t titleCel) {
  selectedGame = game;
  if (title) {
    // A game that cannot be entered yet still shows a title, but from a different loop of the
    // title view.
    title->SetLoop(game >= 0 && !IsRoomBuilt(game) ? kSceneryComingLoop : 0);
    title->SetCel(titleCel);
    title->Show();
  }
  if (!preview || !previewScreen) return;
  // A game without a preview entry also clears the preview of the game chosen before it.
  if (game < 0 || game >= kSpacePreviews) {
    preview->SetCycle(nullptr);
    preview->Hide();
    previewScreen->Hide();
    return;
  }
  // The table is indexed by the game number itself, which the range check above makes valid.
  const SpacePreviewEntry& e = kSpacePreviewTable[game];
  preview->SetView(e.view);
  preview->SetPosition(e.x, e.y);
  // The new view starts from its first cel, whatever cel the previous preview had reached.
  preview->SetCel(0);
  preview->SetOpacity(kPreviewOpacity);
  preview->Show();
  preview->SetCycle(new kivForward());
  previewScreen->Show();
  if (sound2) {
    // The hum repeats until something stops it: leaving the scene or pressing the door key.
    sound2->SetLoops(-1);
    sound2->Play(kSpacePreviewSound);
  }
}

// --- The ambient animations --------------------------------------------------------------

void RoomSpace::StartAstronaut() {
  if (!astronaut) return;
  // The cycle is kept from one target to the next; only the cel, the target and the motion are
  // renewed on each arrival.
  if (!astronaut->GetCycle()) astronaut->SetCycle(new kivOscillate());
  astronaut->SetCel(GetRandom(kSpaceAstronautCels));
  int32_t x = GetRandom(kAstronautRangeX);
  int32_t y = GetRandom(kAstronautRangeY);
  astronaut->SetMotion(new AstronautMotion(x, y));
}

// The prop must not be null. It is rewound before it is shown, so no cel of an earlier run
// appears. With endLoop it plays through once, otherwise it repeats.
void RoomSpace::StartProp(kivProp* prop, int32_t ticks, bool endLoop) {
  prop->SetCel(0);
  prop->Show();
  prop->cycleTicks = ticks;
  if (endLoop)
    prop->SetCycle(new kivEndLoop());
  else
    prop->SetCycle(new kivForward());
}

void RoomSpace::AmbientStep() {
  // The script goes on stepping in the other scenes too; this test keeps it from starting props
  // that the turn has hidden.
  if (GetPicture() != kSpaceGameRoomPicture) return;
  // One missing prop cancels the whole step, which lets the methods below use the pointers without
  // checks.
  for (kivProp* prop : props)
    if (!prop) return;
  if (!props[0]->GetCycle()) props[0]->SetCycle(new kivForward());
  // The first step only starts p2. Later steps now and then give it a new delay of 3 ticks plus a
  // random draw, so its speed varies.
  if (!props[1]->GetCycle())
    props[1]->SetCycle(new kivForward());
  else if (GetRandom(20) < 5)
    props[1]->cycleTicks = 3 + GetRandom(6);
  // The order of these calls is also the order of their random draws; changing it changes the
  // whole sequence that follows.
  StepShuttle();
  StepLights(props[3]);
  StepLights(props[4]);
  StepScreens();
}

// p8 plays first and p3 takes over from it. With both idle, a random test starts p8; near its end
// p8 is hidden and p3 is started; p3 is then hidden at random once it stands on its last cel.
void RoomSpace::StepShuttle() {
  kivProp* p3 = props[2];
  kivProp* p8 = props[7];
  if (!p3->GetCycle()) {
    if (p8->GetCycle()) {
      // The handover comes up to four cels early: with a last cel of 20 it happens from cel 16 on.
      // The margin also allows for cels that pass between two steps.
      if (p8->GetCel() >= p8->GetLastCel() - 4) {
        HideProp(p8);
        StartProp(p3, 6, true);
      }
    } else if (RandomBelowRandom(100, 20)) {
      StartProp(p8, 6 + GetRandom(3), true);
    }
  } else if (!p8->GetCycle()) {
    if (p3->GetCel() == p3->GetLastCel() && GetRandom(100) < 30) HideProp(p3);
  }
}

void RoomSpace::StepLights(kivProp* prop) {
  // An idle light starts again at the very next step, while a running one stops only on a draw of
  // 0 to 2. The cel is not reset, so a stopped light holds the cel it had reached.
  if (!prop->GetCycle()) {
    prop->cycleTicks = 5;
    prop->SetCycle(new kivForward());
  } else if (GetRandom(10) < 3) {
    prop->SetCycle(nullptr);
  }
}

void RoomSpace::StepScreens() {
  kivProp* p6 = props[5];
  kivProp* p7 = props[6];
  // The screens go round in turn: both idle, then p7, then p6, then both idle again. While p6
  // runs, p7 is not started, so the two do not run together.
  if (p6->GetCycle()) {
    if (!p7->GetCycle() && GetRandom(100) <= 4) HideProp(p6);
    return;
  }
  if (!p7->GetCycle()) {
    // The first draw has the wider range and must still come out lower, so p7 starts only after
    // many steps on average. The delay is drawn only on success, which uses up one more random
    // number.
    if (RandomBelowRandom(100, 20)) StartProp(p7, 4 + GetRandom(3), false);
  } else if (RandomBelowRandom(100, 20)) {
    HideProp(p7);
    StartProp(p6, 4 + GetRandom(3), false);
  }
}
