// The engine's application for fuzz targets that read through it: a
// private program folder (FuzzFolder) with an empty main archive on the
// disc and a VARDEK.INI, the headless backend, the start-up checks, the
// application with its window, resource manager and (when asked) sound
// player, and a game object made by the target. Made once per process and
// kept for the process's life, as the fuzzer runs one input after another.
//
// A target whose rooms need the program's real resources (characters,
// tiles, layouts) asks for the built data instead of the empty archive:
// the archives and the provided layouts of the data folder that
// VARDEK_FUZZ_DATA names (scripts/fuzz.sh names the test build's) are
// linked into the private folder; without them the target stops at once.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/ResourceManager.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

struct FuzzApp {
  FuzzFolder folder;
  Application* app = nullptr;

  // `makeGame` is called once the application stands (the shell's Game
  // reads the settings and the resources).
  enum class Data { kEmpty, kBuilt };

  template <typename MakeGame>
  FuzzApp(bool sounder, MakeGame makeGame, Data data = Data::kEmpty) {
    plat::Install(plat::MakeHeadlessBackend());
    std::filesystem::create_directories(folder.root + "/data/disc");
    if (data == Data::kBuilt)
      LinkBuiltData();
    else
      Write(folder.root + "/data/disc/VARDEK.PRF", "PRF");
    Write(folder.root + "/user/VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\n");
    Startup() = StartupValues();
    if (RunStartupChecks() != 1) return;
    app = new Application();
    gApplication = app;
    app->window = new Window();
    app->window->Create();
    app->resourceManager = new ResourceManager();
    if (sounder) app->sounder = new Sounder();
    gGame = makeGame();
  }

  plat::HeadlessBackend& Backend() const {
    return static_cast<plat::HeadlessBackend&>(plat::Get());
  }
  // One working frame pass of the game (the clock moves on a tick first).
  void Frame() const {
    if (!painting) Unpaint();
    while (gGame != nullptr && !gGame->DoFrame()) Backend().AdvanceClock(1);
  }
  // Frames paint their picture (at the start) or, after SetPainting(false),
  // do all their work and paint nothing, as in a minimised window: under
  // the fuzzer's instrumentation the picture costs many times the rest of a
  // frame. A plane shown shows the window again; each frame hides it anew.
  void SetPainting(bool paint) const {
    painting = paint;
    if (paint && app != nullptr && app->window != nullptr) app->window->Show();
  }
  mutable bool painting = true;
  // A loose resource file of the data layer ("resource/<name>").
  void WriteResource(const std::string& name, const uint8_t* data, size_t size) const {
    std::FILE* f = std::fopen((folder.resourceFolder + "/" + name).c_str(), "wb");
    if (f == nullptr) return;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }

 private:
  // The window's painting stopped (the system's window stays as it is: no
  // message comes back) and what waited to be painted dropped.
  void Unpaint() const {
    Window* window = app != nullptr ? app->window : nullptr;
    if (window == nullptr) return;
    window->VWindow::Hide();
    window->ClearDirtyRects();
  }
  void LinkBuiltData() const {
    namespace fs = std::filesystem;
    const char* named = std::getenv("VARDEK_FUZZ_DATA");
    const fs::path built = named != nullptr ? named : "";
    std::error_code error;
    if (named == nullptr || !fs::exists(built / "disc" / "VARDEK.PRF", error)) {
      std::fprintf(stderr, "VARDEK_FUZZ_DATA must name a built data folder (build/test/data)\n");
      std::exit(1);
    }
    for (const auto& entry : fs::directory_iterator(built / "disc", error))
      fs::create_symlink(fs::absolute(entry.path()),
                         fs::path(folder.root) / "data" / "disc" / entry.path().filename(), error);
    const fs::path layouts = built / "Mahjong Layouts";
    if (fs::is_directory(layouts, error))
      fs::copy(layouts, fs::path(folder.root) / "data" / "Mahjong Layouts", error);
  }
  static void Write(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
};
