// The engine's application on the headless backend, made the way the
// engine and shell tests need it: the start-up checks, the application,
// its window (created), and on request the resource manager and the sound
// player. StopEngineApp takes everything down again in the program's own
// order (sound player, game, resource manager, window, application).
// Header-only: only the tests that link the engine include it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/ResourceManager.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "tests/support/TestEnvironment.h"

namespace enginetest {

struct AppOptions {
  bool show = false;        // show the window (drawing on)
  bool resources = true;    // make the resource manager
  bool sounder = false;     // make the sound player
};

// An archive the resource builder made (its file name in the build's disc
// folder), placed in the test's disc folder.
inline void PlaceBuiltArchive(const TestFolders& folders, const std::string& name) {
  std::filesystem::path built = std::filesystem::path(VARDEK_DATA_DIR) / "disc" / name;
  ASSERT_TRUE(std::filesystem::exists(built)) << "the resource builder's " << name << " is missing";
  std::filesystem::create_directories(folders.Data() + "/disc");
  // Linked, not copied: the archives are tens of megabytes, tests run many
  // at once, and the game only reads them (its own writes replace files,
  // never write through them).
  const std::string placed = folders.Data() + "/disc/" + name;
  std::error_code linkError;
  std::filesystem::create_symlink(built, placed, linkError);
  if (linkError) std::filesystem::copy_file(built, placed);
}

// The main archive the resource builder made, placed in the test's disc
// folder.
inline void CopyBuiltArchive(const TestFolders& folders) {
  PlaceBuiltArchive(folders, "VARDEK.PRF");
}

// Runs the start-up checks and builds the application; null (with a test
// failure) when the checks refuse. The disc and VARDEK.INI must be in place.
inline Application* StartEngineApp(const AppOptions& options = {}) {
  if (RunStartupChecks() != 1) {
    ADD_FAILURE() << "the start-up checks refused";
    return nullptr;
  }
  auto* app = new Application();
  gApplication = app;
  app->window = new Window();
  EXPECT_TRUE(app->window->Create());
  if (options.show) app->window->Show();
  if (options.resources) app->resourceManager = new ResourceManager();
  if (options.sounder) app->sounder = new Sounder();
  return app;
}

inline void StopEngineApp(Application* app, kivGame* game) {
  if (app) {
    Sounder* player = app->sounder;
    app->sounder = nullptr;
    delete player;
  }
  delete game;
  gGame = nullptr;
  if (app) {
    delete app->resourceManager;
    app->resourceManager = nullptr;
    delete app->window;
    app->window = nullptr;
    delete app;
  }
  gApplication = nullptr;
  Startup() = StartupValues();  // the window read the gamma into it
}

}  // namespace enginetest
