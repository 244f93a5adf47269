// A small world for the object-engine tests: the application with its
// window on the headless backend, a resource manager reading loose sprite
// files that the test writes, a game whose frame tick the test sets, and a
// current room with plane 0. Sprites come from kiv_test_sprites.h, so a
// test can check the pixels a view draws.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "tests/engine/kiv_test_sprites.h"
#include "tests/support/EngineApp.h"
#include "tests/support/TestEnvironment.h"

namespace kivtest {

// The game of the tests: its frame tick and quit flag are set by hand.
class TestGame : public kivGame {
 public:
  void SetTick(int32_t t) { frameTick = t; }
  void SetQuit(int32_t q) { quit = q; }
  void UseRoom(kivRoom* r) { SetRoom(r); }
};

class World : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    folders.WriteDataFile("disc/VARDEK.PRF", "PRF");
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n");
    app = enginetest::StartEngineApp();
    ASSERT_NE(app, nullptr);
    game = new TestGame();
    gGame = game;
    game->SetTick(1000);
    room = new kivRoom();
    game->UseRoom(room);
    room->Init();
  }
  // The game takes the room, its planes, features and the pending features.
  void TearDown() override { enginetest::StopEngineApp(app, game); }

  // Makes a sprite file the resource manager finds as resource (8, number).
  void AddSprite(int32_t number, const std::string& bytes) {
    folders.WriteDataFile("resource/" + std::to_string(number) + ".TEX", bytes);
  }
  kivPlane* Plane0() const { return room->GetPlane(0); }
  void Tick(int32_t t) { game->SetTick(t); }
  PixelBuffer& Buffer() const { return *app->window->GetBackBuffer(); }
  // The back-buffer pixel as 0x00RRGGBB with each channel x 8.
  uint32_t PixelAt(int32_t x, int32_t y) const {
    uint16_t p = Buffer().GetPixel(x, y);
    return (((p >> 10) & 31u) << 19) | (((p >> 5) & 31u) << 11) | ((p & 31u) << 3);
  }
  // Repaints what is dirty into the back buffer.
  void Repaint() { app->window->Update(); }
  void ClearBuffer() { Buffer().FillRect(0, 0, 639, 479, 0xFF000000u, kPixelBlend); }

  TestFolders folders;
  HeadlessScope headless;
  Application* app = nullptr;
  TestGame* game = nullptr;
  kivRoom* room = nullptr;
};

}  // namespace kivtest
