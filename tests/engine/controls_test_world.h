// The world of the control tests: the application with its window on the
// headless backend, the real resources the builder made (fonts and control
// pictures, copied into the test's disc folder), a game whose current room
// has plane 0, and input scripted through the window procedure while the
// game's frame loop runs on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EngineApp.h"
#include "tests/support/TestEnvironment.h"

namespace ctltest {

inline void Put16(std::string& out, int32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// A lip-sync entry without a sound: rest cel, then (cel, ticks) pairs.
inline std::string SyncEntry(uint16_t rest,
                             const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  std::vector<uint16_t> words = {65535, rest, static_cast<uint16_t>(pairs.size())};
  for (auto [cel, ticks] : pairs) words.insert(words.end(), {cel, ticks});
  std::string bytes;
  for (uint16_t w : words) bytes.append({static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)});
  return bytes;
}

// A FONT record: header words, then (top, left, bottom, right) per glyph.
struct FontSpec {
  int32_t sprite = 0, extraRight = 0, extraBottom = 0, spacing = 0, lineHeight = 12;
  std::vector<std::vector<int32_t>> glyphs;
  int32_t countOverride = -1;  // the count field when it should lie
};

inline std::string EncodeFont(const FontSpec& f) {
  std::string out;
  Put16(out, f.sprite);
  Put16(out, f.extraRight);
  Put16(out, f.extraBottom);
  Put16(out, f.spacing);
  Put16(out, f.lineHeight);
  Put16(out, f.countOverride >= 0 ? f.countOverride : static_cast<int32_t>(f.glyphs.size()));
  for (const auto& g : f.glyphs)
    for (int32_t v : g) Put16(out, v);
  return out;
}

// A solid opaque sprite of one colour index (palette entry 250 is red),
// width x height, one loop of `cels` cels.
inline std::string SolidSprite(int32_t width, int32_t height, int32_t cels = 1) {
  std::string out(8, '\0');
  for (int i = 0; i < 256; ++i) {
    out.push_back(static_cast<char>(i == 250 ? 0xF8 : 0));
    out.push_back(0);
    out.push_back(0);
  }
  Put16(out, 1);
  Put16(out, cels);
  for (int32_t c = 0; c < cels; ++c) {
    for (int32_t v : {width, height, 0, 0, 0, 0}) Put16(out, v);
    for (int32_t y = 0; y < height; ++y) {
      std::string runs;
      runs.push_back(8);
      Put16(runs, width);
      runs.push_back(static_cast<char>(250));
      runs.push_back(1);
      Put16(runs, 0);
      Put16(out, static_cast<int32_t>(runs.size()));
      out += runs;
    }
  }
  return out;
}

class TestGame : public kivGame {
 public:
  void UseRoom(kivRoom* r) { SetRoom(r); }
  void SetRoomNumber(int32_t n) { roomNumber = n; }
  // The test's room stays: no room change replaces it.
  void StartRoom(int32_t) override {}
};

class World : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    enginetest::CopyBuiltArchive(folders);
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" + ExtraSettings());
    app = enginetest::StartEngineApp({.show = true, .sounder = WithSounder()});
    ASSERT_NE(app, nullptr);
    game = new TestGame();
    gGame = game;
    room = new kivRoom();
    game->UseRoom(room);
    game->SetRoomNumber(9000);
    room->Init();
  }
  void TearDown() override { enginetest::StopEngineApp(app, game); }
  virtual std::string ExtraSettings() const { return ""; }
  virtual bool WithSounder() const { return false; }

  plat::HeadlessBackend& Backend() const { return headless.Backend(); }
  kivPlane* Plane0() const { return room->GetPlane(0); }
  uint64_t Now() const { return Backend().Clock(); }

  // Runs the game's frame loop on the virtual clock until it reaches `ms`.
  void RunUntil(uint64_t ms) {
    // Idle waits end at `ms` at the latest: the test looks at that time.
    Backend().SetWaitLimit(ms);
    while (Backend().Clock() < ms) {
      if (!game->DoFrame()) Backend().AdvanceClock(1);
    }
  }
  void RunFor(uint64_t ms) { RunUntil(Now() + ms); }

  // Runs the frame loop to `end` and returns every change of what `looks`
  // reads, by the tick it shows in. `limit`: how far an idle wait may move
  // the clock (0: not at all, every tick passes).
  template <class Looks>
  auto RunRecording(uint64_t end, uint64_t limit, Looks looks) {
    Backend().SetWaitLimit(limit);
    std::map<int32_t, decltype(looks())> changes;
    decltype(looks()) last{};
    passes = unseen = 0;
    while (Backend().Clock() < end) {
      const uint64_t presented = Backend().PresentCount();
      if (!game->DoFrame()) {
        Backend().AdvanceClock(1);
        continue;
      }
      ++passes;
      if (Backend().PresentCount() == presented) ++unseen;
      auto now = looks();
      if (changes.empty() || now != last) changes[game->GetTick()] = now;
      last = now;
    }
    return changes;
  }

 public:
  // What the last RunRecording counted: the passes that ran and those that
  // presented nothing new.
  int32_t passes = 0;
  int32_t unseen = 0;

 protected:
  // Game-area point to client coordinates.
  int32_t ClientX(int32_t x) const { return x + app->window->GetArea().left; }
  int32_t ClientY(int32_t y) const { return y + app->window->GetArea().top; }

  void QueueMouse(uint64_t ms, plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods = 0) {
    plat::Message m;
    m.kind = kind;
    m.x = ClientX(x);
    m.y = ClientY(y);
    m.mods = mods;
    Backend().QueueAt(ms, m);
  }
  void QueueDown(uint64_t ms, int32_t x, int32_t y) {
    QueueMouse(ms, plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
  }
  void QueueUp(uint64_t ms, int32_t x, int32_t y) {
    QueueMouse(ms, plat::MsgKind::LButtonUp, x, y);
  }
  void QueueMove(uint64_t ms, int32_t x, int32_t y) {
    QueueMouse(ms, plat::MsgKind::MouseMove, x, y);
  }
  void QueueClick(uint64_t ms, int32_t x, int32_t y) {
    QueueMove(ms, x, y);
    QueueDown(ms + 20, x, y);
    QueueUp(ms + 40, x, y);
  }
  // A key stroke: key down, the character (when given), key up.
  void QueueKey(uint64_t ms, uint32_t virtualKey, uint32_t ch) {
    Backend().QueueKey(ms, virtualKey, ch);
  }

  // Repaints every dirty rectangle into the back buffer and the picture.
  void Repaint() { app->window->Update(); }
  PixelBuffer& Buffer() const { return *app->window->GetBackBuffer(); }
  // The back-buffer pixel as 0x00RRGGBB with each channel x 8.
  uint32_t PixelAt(int32_t x, int32_t y) const {
    uint16_t p = Buffer().GetPixel(x, y);
    return (((p >> 10) & 31u) << 19) | (((p >> 5) & 31u) << 11) | ((p & 31u) << 3);
  }
  void AddLooseFile(const std::string& name, const std::string& bytes) {
    folders.WriteDataFile("resource/" + name, bytes);
  }

  TestFolders folders;
  HeadlessScope headless;
  Application* app = nullptr;
  TestGame* game = nullptr;
  kivRoom* room = nullptr;
};

// A fixed-width test font: every glyph `width` pixels wide (spacing 0),
// cut from one solid sprite; codes 0-127.
inline FontSpec FixedFont(int32_t sprite, int32_t width, int32_t height) {
  FontSpec f;
  f.sprite = sprite;
  f.lineHeight = height;
  for (int32_t c = 0; c < 128; ++c) f.glyphs.push_back({0, 0, height - 1, width - 1});
  return f;
}

}  // namespace ctltest
