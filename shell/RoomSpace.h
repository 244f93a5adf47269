// The space station lobby (room 9010): three scenes turned by the screen's
// left and right edges. The game room (picture 4027) has a console of
// fourteen game keys, a preview screen that plays the chosen game, a big
// "go" key, ambient lights and an astronaut drifting past the window; the
// door scene (4030) leads back to the main lobby; the third scene (4031)
// is the view the station turns to on the way into a game.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"
#include "shell/SceneryTables.h"

class kivActor;
class kivProp;
class kivSound;
class kivView;
class RoomSpace;

// One key of the console: the game it stands for and the corners of its
// face, which is what a click must hit.
class NewGameButton : public kivButton {
 public:
  NewGameButton(int32_t game, const kivPoint (&corners)[4]);
  // Selects the game and plays its preview.
  void DoClick(int32_t argument) override;
  // Shown and inside the key's face.
  int32_t HitTest(int32_t x, int32_t y) override;
  int32_t GetGame() const { return game; }
  const kivPoint* GetPoints() const { return points; }

 private:
  kivPoint points[4];
  int32_t game;
};

// The console's big key: goes to the selected game.
class GoToButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// The door's key: opens the door and leaves the station.
class DoorButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// Moves the astronaut; on arrival it sets off again to a new point.
class AstronautMotion : public kivMoveTo {
 public:
  AstronautMotion(int32_t x, int32_t y) : kivMoveTo(nullptr, x, y) {}
  void ReachedTarget() override;
};

// States: 0 the astronaut sets off; 1 the ambient step, every pass; 2 the
// door opens; 3 back to the main lobby; 4 the turn towards the chosen
// game; 5 the game's room.
class RoomSpaceScript : public kivScript {
 public:
  enum State : int32_t {
    kStart = 0,
    kAmbient = 1,
    kOpenDoor = 2,
    kLeave = 3,
    kGoToGame = 4,
    kEnterGame = 5,
  };
  static constexpr int32_t kTurnTicks = 100;
  void ChangeState(int32_t newState) override;
};

class RoomSpace : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 101;
  static constexpr int32_t kButtonPriority = 5;
  static constexpr int32_t kPropPriority = 25;
  static constexpr int32_t kTitlePriority = 5;
  static constexpr int32_t kOutsidePriority = 10;
  static constexpr int32_t kScreenPriority = 51;
  static constexpr int32_t kPreviewPriority = 50;
  static constexpr int32_t kPreviewTicks = 6;
  static constexpr uint8_t kPreviewOpacity = 150;
  static constexpr int32_t kDoorButtonPriority = 3;
  static constexpr int32_t kDoorPriority = 2;
  static constexpr int32_t kAstronautPriority = 15;
  static constexpr int32_t kAstronautMoveTicks = 20;
  static constexpr int32_t kAstronautStep = 1;
  static constexpr int32_t kAstronautCycleTicks = 80;
  static constexpr int32_t kFramePriority = 20;
  static constexpr int32_t kAstronautRangeX = 640;
  static constexpr int32_t kAstronautRangeY = 70;

  // Ends a leftover network session; the game room's picture, the room's
  // own sound channel, no game selected.
  RoomSpace();
  // Deletes the keys, props and views; restores the cursor.
  ~RoomSpace() override;

  // The menu bar, the console, props and views, the sign-in dialog when
  // nobody is signed in, the edges, the music and the room script.
  void Init() override;
  // Turning by the edges, and the edge cursors.
  int32_t HandleEvent(kivEvent& event) override;

  // Turns to the next scene: 4027, 4030, 4031 to the left, the other way
  // round to the right.
  void TurnScene(bool right);
  // The astronaut drifts on: a new cel and a new random target.
  void StartAstronaut();
  // One step of the ambient animations (only in the game room scene).
  void AmbientStep();
  // Selects a game and plays its preview on the screen.
  void SelectGame(int32_t game, int32_t titleCel);

  int32_t GetSelectedGame() const { return selectedGame; }
  int32_t ScriptState() const;
  NewGameButton* GetButton(int32_t i) const {
    return i >= 0 && i < kSpaceButtons ? buttons[i] : nullptr;
  }
  kivProp* GetProp(int32_t i) const { return i >= 0 && i < kSpaceProps ? props[i] : nullptr; }
  GoToButton* GetGoToButton() const { return goTo; }
  DoorButton* GetDoorButton() const { return door; }
  kivProp* GetDoor() const { return doorProp; }
  kivView* GetTitle() const { return title; }
  kivActor* GetPreview() const { return preview; }
  kivView* GetPreviewScreen() const { return previewScreen; }
  kivActor* GetAstronaut() const { return astronaut; }
  kivView* GetOutside() const { return outside; }
  kivView* GetFrame() const { return frame; }
  kivSound* GetOwnSound() const { return ownSound.get(); }

 private:
  void MakeButtons();
  void MakeViews();
  void LeaveGameRoomScene();
  void EnterGameRoomScene();
  void HideProp(kivProp* prop);
  void StartProp(kivProp* prop, int32_t ticks, bool endLoop);
  // p3 and p8, p4 or p5, p6 and p7 of the ambient step.
  void StepShuttle();
  void StepLights(kivProp* prop);
  void StepScreens();
  bool InEdge(const kivPoint (&edge)[4], int32_t x, int32_t y) const;

  NewGameButton* buttons[kSpaceButtons] = {};
  kivProp* props[kSpaceProps] = {};
  GoToButton* goTo = nullptr;
  DoorButton* door = nullptr;
  kivProp* doorProp = nullptr;
  kivView* title = nullptr;
  kivActor* preview = nullptr;
  kivView* previewScreen = nullptr;
  kivActor* astronaut = nullptr;
  kivView* outside = nullptr;
  kivView* frame = nullptr;
  std::unique_ptr<kivSound> ownSound;
  kivPoint leftEdge[4];
  kivPoint rightEdge[4];
  int32_t pressed = 0;
  int32_t selectedGame = -1;
};
