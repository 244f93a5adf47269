// The demonstration room of the scenario tests: a backdrop on plane 0, an
// actor that walks to and fro along the bottom under a room script, and a
// draggable (not modal) dialog box with a picture and a cycling prop. Its
// sprites are small loose files the test writes into the program folder.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"

class TestFolders;
class kivActor;
class kivDialogBox;
class kivProp;

namespace demo {

// Sprite numbers of the room.
constexpr int32_t kBackdrop = 7301;    // 640 x 480, green
constexpr int32_t kActorView = 7302;   // 24 x 24, cels red and yellow
constexpr int32_t kDialogView = 7303;  // 200 x 120, blue
constexpr int32_t kBlinkView = 7304;   // 16 x 16, cels white and yellow

// Where the actor walks (its origin), and its steps.
constexpr int32_t kWalkLeft = 40;
constexpr int32_t kWalkRight = 560;
constexpr int32_t kWalkY = 400;
constexpr int32_t kActorStep = 20;
constexpr int32_t kBlinkX = 170, kBlinkY = 90;  // in the dialog

// Writes the room's sprites as loose resource files of the data folder.
void WriteSprites(const TestFolders& folders);

// Walks the actor to the right end, back to the left end, and again; each
// arrival wakes it for the next leg.
class PatrolScript : public kivScript {
 public:
  explicit PatrolScript(kivActor* walker) : actor(walker) {}
  void ChangeState(int32_t newState) override;
  int32_t legsDone = 0;

 private:
  kivActor* actor;
};

class DemoRoom : public kivRoom {
 public:
  void Init() override;
  kivActor* actor = nullptr;
  kivDialogBox* dialog = nullptr;
  kivProp* blink = nullptr;
  PatrolScript* patrol = nullptr;
};

// The game: every room it enters is the demonstration room. After every
// working frame pass it calls the observer, which can look at the room and
// at the picture as the pass left them.
class DemoGame : public kivGame {
 public:
  using Observer = std::function<void(DemoGame&)>;
  explicit DemoGame(Observer watch) : observer(std::move(watch)) {}
  void StartRoom(int32_t number) override;
  bool DoFrame() override;
  DemoRoom* Demo() const { return demoRoom; }

 private:
  Observer observer;
  DemoRoom* demoRoom = nullptr;
};

}  // namespace demo
