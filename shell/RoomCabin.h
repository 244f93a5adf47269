// The cabin lobby (room 9012): a log cabin drawn in the player's season,
// seen in three views (the main view, the side view by the window and the
// after-game view), turned by clicking the screen's left or right edge.
// Game rooms are entered by clicking the objects of the scene, each a
// quadrilateral hot spot; hovering over one names its game.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"
#include "shell/SceneryTables.h"

class kivProp;
class kivView;

class RoomCabin : public BoardRoom {
 public:
  enum Scene : int32_t { kMainScene = 0, kSideScene = 1, kAfterGameScene = 2 };
  enum Turn : int32_t { kTurnLeft = 0, kTurnRight = 1, kTurnWindow = 2 };

  static constexpr int32_t kMenuBar = 127;
  static constexpr int32_t kHotSpotPoints = 4 * kCabinHotSpots;  // 68
  static constexpr int32_t kScenePriority = 4;
  static constexpr int32_t kPropPriority = 3;
  static constexpr int32_t kSecondPropPriority = 5;
  static constexpr int32_t kLabelPriority = 100;
  static constexpr int32_t kMainPropTicks = 6;
  static constexpr int32_t kSidePropTicks = 8;
  static constexpr int32_t kWindQuiet = 0x4000;
  static constexpr int32_t kWindLoud = 0xFFFF;
  static constexpr int32_t kWindUnchanged = 0x8000;
  static constexpr int32_t kSaveGameItem = 40076;

  // Ends a leftover network session, loads the season's row, chooses the
  // scene (the after-game view when coming back from a game room) and the
  // season's background.
  RoomCabin();
  // Greys the lobby's save item, deletes the views, restores the cursor.
  ~RoomCabin() override;

  // The menu bar, the script, the views, the music and winter wind, the
  // sign-in dialog when nobody is signed in, the hot spots, the animations.
  void Init() override;
  // Clicks and hovers over the hot spots.
  int32_t HandleEvent(kivEvent& event) override;
  // The season setting or the signed-in player changed: the same view of
  // the new season with its animations, sounds and music.
  void ApplySeason();

  // The hot-spot action at a point: a click (hover false) or a hover.
  void HotSpotAction(int32_t x, int32_t y, bool hover);
  // Turns the scene (the right edge of the main view leaves the cabin).
  void TurnScene(Turn direction);
  // Whether hot spot `spot` (0-16) holds the point.
  bool InHotSpot(int32_t spot, int32_t x, int32_t y) const;
  // The first game hot spot of the current view holding the point, or -1.
  int32_t GameAt(int32_t x, int32_t y) const;

  Scene GetScene() const { return scene; }
  const CabinSeasonRow& GetRow() const { return row; }
  int32_t SceneView() const;
  kivView* GetSceneView() const { return sceneView; }
  kivProp* GetSeasonProp() const { return seasonProp; }
  kivProp* GetSecondProp() const { return secondProp; }
  kivView* GetLabel() const { return label; }
  const kivPoint* GetHotSpotPoints() const { return hotSpots; }

 private:
  void LoadRow();
  void SetHotSpots();
  void HideLabel();
  void StopSeasonProp();
  void StopSecondProp();
  void ShowMainProps();
  void ShowSideProp();
  void StartSceneAnimations();
  void PlayWind(int32_t volume);

  kivPoint hotSpots[kHotSpotPoints];
  kivView* sceneView = nullptr;
  kivProp* seasonProp = nullptr;
  kivProp* secondProp = nullptr;
  kivView* label = nullptr;
  Scene scene = kMainScene;
  CabinSeasonRow row = kCabinSeasonTable[0];
  int32_t pressed = 0;
};

// The cabin's room script; it has no states of its own.
class RoomCabinScript : public kivScript {};

// The season setting or the signed-in player changed: the cabin, when it
// is the current room, shows the new season (the dialogs call this).
void ApplyCabinSeason();
