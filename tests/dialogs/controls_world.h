// The world of the dialog tests: the shell's test world with a signed-in
// player whose profile file is "user0.log", and a plain board room standing
// in for a game room, which records what the dialogs tell it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "shell/BoardRoom.h"
#include "shell/RoomFactory.h"
#include "tests/shell/ShellWorld.h"

namespace dialogtest {

// A game room that records the calls of the dialogs.
class RecordingRoom : public BoardRoom {
 public:
  void SetCardBack(int32_t view) override { cardBacks.push_back(view); }
  void SetCardFaceSet(int32_t view) override { faceSets.push_back(view); }
  void SettingsChanged() override { ++settingsChanged; }
  int32_t IsPreGame() override { return preGame; }

  static inline int32_t preGame = 1;
  std::vector<int32_t> cardBacks, faceSets;
  int32_t settingsChanged = 0;
};

inline kivRoom* MakeRecordingRoom(int32_t, int32_t) { return new RecordingRoom(); }

class DialogWorld : public shelltest::ShellWorld {
 protected:
  static constexpr int32_t kRooms[] = {0, 1, 2, 8, 12, 13, 15, 17};

  void SetUp() override {
    ShellWorld::SetUp();
    RecordingRoom::preGame = 1;
    for (int32_t n : kRooms) SetRoomMaker(n, &MakeRecordingRoom);
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName("Ada");
    record.picture = 3;
    ASSERT_TRUE(game->SignInProfile(record, "user0.log"));
    ASSERT_EQ(game->SaveUserProfile(), 1);
  }
  void TearDown() override {
    for (int32_t n : kRooms) SetRoomMaker(n, nullptr);
    ShellWorld::TearDown();
  }

  RecordingRoom* Room() const { return dynamic_cast<RecordingRoom*>(game->GetRoom()); }

  // The profile as stored in a file.
  std::unique_ptr<UserProfile> StoredProfile(const std::string& file = "user0.log") const {
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(file, bytes)) return nullptr;
    auto record = std::make_unique<UserProfile>();
    if (!record->FromBytes(bytes.data(), bytes.size())) return nullptr;
    return record;
  }

  // A mouse event at a point of a plane.
  static kivEvent MouseAt(kivPlane* plane, int32_t type, int32_t x, int32_t y) {
    kivEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.plane = plane;
    e.modifiers = kivEvent::kLeftButton;
    return e;
  }
  // Moves the pointer over the whole game area, 5 pixels at a time, through
  // the plane; after each move `check` looks at what the plane shows.
  template <class Check>
  static void SweepPointer(kivPlane* plane, Check check) {
    for (int32_t y = 0; y < 480; y += 5)
      for (int32_t x = 0; x < 640; x += 5) {
        kivEvent move = MouseAt(plane, kivEvent::kMouseMove, x, y);
        move.modifiers = 0;
        plane->HandleEvent(move);
        check();
      }
  }
  // A left click on a feature's middle, through its plane.
  static void Click(kivPlane* plane, kivFeature* f) {
    plat::Rect r = f->GetRect();
    int32_t x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    kivEvent down = MouseAt(plane, kivEvent::kMouseDown, x, y);
    plane->HandleEvent(down);
    kivEvent up = MouseAt(plane, kivEvent::kMouseUp, x, y);
    plane->HandleEvent(up);
  }
  // Runs frames so the screen is up to date, writes it to the build folder
  // as <name>.png for a person to look at, and returns it.
  plat::PngPicture Screenshot(const std::string& name) {
    Frames(3);
    plat::PngPicture shot = Backend().Picture();
    plat::WritePng(std::string(VARDEK_DATA_DIR) + "/../" + name + ".png", shot);
    return shot;
  }
  // Pixels darker than 100 in every channel in a box of the screen.
  static int32_t DarkPixels(const plat::PngPicture& shot, int32_t x, int32_t y, int32_t w,
                            int32_t h) {
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) {
        uint32_t p = shot.pixels[static_cast<size_t>(j) * shot.width + i];
        if (((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100) ++n;
      }
    return n;
  }
  static void Hover(kivPlane* plane, int32_t x, int32_t y) {
    kivEvent move = MouseAt(plane, kivEvent::kMouseMove, x, y);
    move.modifiers = 0;
    plane->HandleEvent(move);
  }
};

}  // namespace dialogtest
