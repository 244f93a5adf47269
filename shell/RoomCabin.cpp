/*
 * Draws one of three views of a room from a season's table row and turns mouse events into view
 * changes or room requests. The constructor picks row and scene, Init builds the views hidden, and
 * StartSceneAnimations then shows what the scene needs. Releases and moves both go through
 * HotSpotAction, which hands edge and window clicks to TurnScene. `row` is a copy, so after a
 * change of `season` LoadRow has to run before anything reads it. The season prop serves two
 * scenes and is stopped before `scene` changes.
 */
#include "shell/RoomCabin.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/MenuBar.h"
#include "engine/Sounder.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "platform/Backend.h"
#include "shell/MenuCommands.h"
#include "shell/PointInPolygon.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

void SetCursor(int32_t cursor) {
  if (gApplication && gApplication->window) gApplication->window->SetGameCursor(cursor);
}

void SetNormalCursor() { SetCursor(0); }

Sounder* TheSounder() { return gApplication ? gApplication->sounder : nullptr; }

// Coming back from one of these rooms shows the after-game view.
bool ComesFromGame(int32_t room) {
  // The second test relies on the room numbers running without a foreign room between spades and
  // go fish.
  return room == kRoomCribbage || (room >= kRoomSpades && room <= kRoomGoFish);
}

// The last cel is an index, so one is added to get the number of cels.
int32_t RandomCel(const kivView& view) { return GetRandom(view.GetLastCel() + 1); }

}  // namespace

// --- Construction ------------------------------------------------------------------

RoomCabin::RoomCabin() {
  EndNetworkSession();
  // Has to come before SetBackground, which reads the loaded row.
  LoadRow();
  Game* game = TheGame();
  scene = game && ComesFromGame(game->GetPreviousRoom()) ? kAfterGameScene : kMainScene;
  SetBackground(row.background);
  // Init opens the sign-in dialog only while this pointer is null, so one left from another room
  // would suppress it.
  if (game) game->signInDialog = nullptr;
}

RoomCabin::~RoomCabin() {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(kSaveGameItem, false);
  DeleteOwned(sceneView);
  DeleteOwned(seasonProp);
  DeleteOwned(secondProp);
  DeleteOwned(label);
  // A hover may have left a turn or leave cursor set, which would otherwise stay into the next
  // room.
  SetNormalCursor();
}

// A season outside the table takes the nearest row: -1 gives row 0.
void RoomCabin::LoadRow() { row = kCabinSeasonTable[std::clamp(season, 0, kCabinSeasons - 1)]; }

int32_t RoomCabin::SceneView() const {
  switch (scene) {
    case kSideScene:
      return row.sideView;
    case kAfterGameScene:
      return row.afterGameView;
    default:
      return row.mainView;
  }
}

// --- Init --------------------------------------------------------------------------

void RoomCabin::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  SetScript(new RoomCabinScript());
  kivPlane* plane = GetPlane(0);

  MakeOwned(sceneView);
  sceneView->SetView(SceneView());
  sceneView->SetPlane(plane);
  sceneView->Init();
  sceneView->SetPriority(kScenePriority);
  // This position holds for all three scenes, since later changes only swap the view.
  sceneView->SetPosition(0, 0);
  sceneView->Hide();

  MakeOwned(seasonProp);
  seasonProp->SetView(row.propMainView);
  seasonProp->SetPlane(plane);
  seasonProp->Init();
  seasonProp->SetPriority(kPropPriority);
  SceneryPoint at = season == kSummer ? kCabinPropMainSummer : kCabinPropMain;
  seasonProp->SetPosition(at.x, at.y);
  seasonProp->Hide();

  MakeOwned(secondProp);
  secondProp->SetView(row.secondPropView);
  secondProp->SetPlane(plane);
  secondProp->Init();
  secondProp->SetPriority(kSecondPropPriority);
  secondProp->SetPosition(kCabinSecondProp.x, kCabinSecondProp.y);
  secondProp->cycleTicks = 0;
  secondProp->Hide();

  MakeOwned(label);
  label->SetView(kCabinLabelView);
  label->SetPlane(plane);
  label->Init();
  label->SetPriority(kLabelPriority);
  label->Hide();

  if (Sounder* sounder = TheSounder()) sounder->PlayMusic(row.music);
  if (season == kWinter) PlayWind(kWindQuiet);

  Game* game = TheGame();
  if (game && !game->signInDialog && game->profile.picture == SignedInPlayer::kNoPicture)
    game->OpenSignIn();

  SetHotSpots();
  // Comes last because it shows the views made above; until then they are all hidden.
  StartSceneAnimations();
}

void RoomCabin::SetHotSpots() {
  for (int32_t spot = 0; spot < kCabinHotSpots; ++spot)
    for (int32_t corner = 0; corner < 4; ++corner) {
      const SceneryPoint& p = kCabinHotSpotTable[spot].corners[corner];
      // The corners lie flat, four to a spot: spot 2, corner 1 goes to index 9. InHotSpot relies
      // on this layout.
      hotSpots[4 * spot + corner] = kivPoint(p.x, p.y);
    }
}

// The after-game scene has no props, so only the scene view is shown for it.
void RoomCabin::StartSceneAnimations() {
  if (sceneView) sceneView->Show();
  if (scene == kMainScene) ShowMainProps();
  if (scene == kSideScene) ShowSideProp();
}

// --- Props -------------------------------------------------------------------------

void RoomCabin::ShowMainProps() {
  if (seasonProp) {
    // The prop may still carry the side view. Setting the main view first also matters to
    // RandomCel, which counts the cels of the current view.
    seasonProp->SetView(row.propMainView);
    SceneryPoint at = season == kSummer ? kCabinPropMainSummer : kCabinPropMain;
    seasonProp->SetPosition(at.x, at.y);
    seasonProp->cycleTicks = kMainPropTicks;
    seasonProp->SetCel(season == kSummer ? RandomCel(*seasonProp) : 0);
    seasonProp->Show();
    seasonProp->SetCycle(new kivForward());
  }
  // In the other seasons the second prop stays hidden.
  if (season == kWinter && secondProp) {
    secondProp->SetView(row.secondPropView);
    secondProp->Show();
    secondProp->SetCycle(new kivForward());
  }
}

void RoomCabin::ShowSideProp() {
  if (!seasonProp) return;
  seasonProp->SetView(row.propSideView);
  seasonProp->SetPosition(kCabinPropSide.x, kCabinPropSide.y);
  seasonProp->cycleTicks = season == kWinter ? 0 : kSidePropTicks;
  seasonProp->SetCel(0);
  seasonProp->Show();
  // In summer the prop has no cycle and rests on cel 0.
  seasonProp->SetCycle(season == kSummer ? nullptr : new kivForward());
}

// Leaves the prop hidden, on cel 0 and without a cycle; ShowMainProps or ShowSideProp sets it up
// again in full.
void RoomCabin::StopSeasonProp() {
  if (!seasonProp) return;
  seasonProp->SetCycle(nullptr);
  seasonProp->SetCel(0);
  seasonProp->Hide();
}

void RoomCabin::StopSecondProp() {
  if (!secondProp) return;
  secondProp->SetCycle(nullptr);
  secondProp->Hide();
}

void RoomCabin::PlayWind(int32_t volume) {
  if (!sound2) return;
  sound2->SetLoops(-1);
  sound2->SetVolume(volume);
  sound2->Play(kCabinWinterSound);
}

void RoomCabin::HideLabel() {
  if (label) label->Hide();
}

// --- Events ------------------------------------------------------------------------

int32_t RoomCabin::HandleEvent(kivEvent& event) {
  // The base room goes first; an event it claims never reaches the hot spots.
  if (BoardRoom::HandleEvent(event)) return event.claimed;
  switch (event.type) {
    case kivEvent::kMouseDown:
      if (event.modifiers & (kivEvent::kLeftButton | kivEvent::kRightButton)) pressed = 1;
      break;
    case kivEvent::kMouseUp:
      // A release counts only after a press seen here, so one whose press was claimed elsewhere
      // does nothing.
      if (!pressed) break;
      pressed = 0;
      if (event.modifiers & kivEvent::kLeftButton) {
        HotSpotAction(event.x, event.y, false);
        event.claimed = 1;
      } else if (event.modifiers & kivEvent::kRightButton) {
        // A right click is swallowed without any action.
        event.claimed = 1;
      }
      break;
    case kivEvent::kMouseMove:
      // Moves are not claimed, only used for cursor and label.
      HotSpotAction(event.x, event.y, true);
      break;
    default:
      break;
  }
  return event.claimed;
}

bool RoomCabin::InHotSpot(int32_t spot, int32_t x, int32_t y) const {
  if (spot < 0 || spot >= kCabinHotSpots) return false;
  return PointInPolygon(kivPoint(x, y), &hotSpots[4 * spot], 4) != 0;
}

// The returned number does three jobs: offset from the first game spot, cel of the label and room
// to request. The three numberings must stay in step. The side view has no games and gives -1.
int32_t RoomCabin::GameAt(int32_t x, int32_t y) const {
  if (scene == kMainScene) {
    for (int32_t game : kCabinMainGames)
      if (InHotSpot(kCabinFirstGameSpot + game, x, y)) return game;
  } else if (scene == kAfterGameScene) {
    for (int32_t game : kCabinAfterGames)
      if (InHotSpot(kCabinFirstGameSpot + game, x, y)) return game;
  }
  return -1;
}

void RoomCabin::HotSpotAction(int32_t x, int32_t y, bool hover) {
  // Starting from the normal cursor means that leaving a hot spot needs no handling of its own.
  SetNormalCursor();
  // The edges are tested first, so they win over a window or game spot beneath them. In the side
  // view the left edge does nothing but still ends the search.
  if (InHotSpot(kCabinLeftEdge, x, y)) {
    if (!hover && scene != kSideScene) TurnScene(kTurnLeft);
    HideLabel();
    // Read after the turn, so the cursor fits the new scene: a left click in the main view has
    // already made it the side view, and the normal cursor stays.
    if (scene != kSideScene) SetCursor(kCursorTurnLeft);
    return;
  }
  if (InHotSpot(kCabinRightEdge, x, y)) {
    if (!hover) TurnScene(kTurnRight);
    HideLabel();
    SetCursor(scene == kMainScene ? kCursorLeave : kCursorTurnRight);
    return;
  }
  if (scene == kSideScene && InHotSpot(kCabinWindow, x, y)) {
    if (!hover) TurnScene(kTurnWindow);
    HideLabel();
    SetCursor(kCursorLookOut);
    return;
  }
  int32_t game = GameAt(x, y);
  if (game < 0) {
    HideLabel();
    return;
  }
  // A game not built yet says so and leads nowhere, as its greyed menu
  // item does.
  const bool built = IsRoomBuilt(game);
  if (hover) {
    if (label) {
      label->SetLoop(built ? 0 : kSceneryComingLoop);
      label->SetCel(game);
      label->Show();
    }
  } else if (Game* g = TheGame(); g && built) {
    g->RequestRoom(game);
  }
}

// --- Turning -------------------------------------------------------------------------

void RoomCabin::TurnScene(Turn direction) {
  Game* game = TheGame();
  // Leaving the cabin keeps scene and props as they are; without this early return the right edge
  // would turn to the side view.
  if (direction == kTurnRight && scene == kMainScene) {
    if (game) {
      game->profile.locationRoom = kRoomMainLobby;
      game->RequestRoom(kRoomMainLobby);
    }
    return;
  }
  Scene before = scene;
  // These tests need the old scene, so they come before it is changed.
  if (scene == kMainScene || scene == kSideScene) StopSeasonProp();
  if (scene == kMainScene) StopSecondProp();
  if (direction == kTurnWindow) {
    if (scene == kSideScene) scene = kAfterGameScene;
  } else if (scene == kSideScene) {
    scene = kMainScene;
    ShowMainProps();
  } else {
    scene = kSideScene;
    ShowSideProp();
  }
  if (season == kWinter) {
    // Main to side gives 0xFFFF, and back again 0x4000; the middle value is used when the scene
    // did not change.
    int32_t volume = scene == kMainScene ? kWindQuiet : kWindLoud;
    PlayWind(scene == before ? kWindUnchanged : volume);
  }
  // SceneView reads `scene`, so this must follow the turn.
  if (sceneView) sceneView->SetView(SceneView());
}

// --- Seasons -------------------------------------------------------------------------

void RoomCabin::ApplySeason() {
  ComputeSeason();
  // Indexes the table directly because `row` still holds the old season until the next line.
  SetBackground(kCabinSeasonTable[std::clamp(season, 0, kCabinSeasons - 1)].background);
  LoadRow();
  StopSeasonProp();
  StopSecondProp();
  if (sound) sound->Stop();
  // Stops the winter wind, which nothing below would end when the new season is another one.
  if (sound2) sound2->Stop();
  if (sceneView) sceneView->SetView(SceneView());
  StartSceneAnimations();
  if (season == kWinter) PlayWind(scene == kMainScene ? kWindQuiet : kWindLoud);
  if (Sounder* sounder = TheSounder()) sounder->PlayMusic(row.music);
}

void ApplyCabinSeason() {
  // The cast gives null for no room or a different room, and the call then does nothing.
  if (auto* cabin = dynamic_cast<RoomCabin*>(gGame ? gGame->GetRoom() : nullptr))
    cabin->ApplySeason();
}
