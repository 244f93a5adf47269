// The world of the sound tests: the application with its window, resource
// manager and sound player on the headless backend (whose mixer renders on
// the virtual clock), a game object for the ticks, and sound files written
// as loose resources of the test's program folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ResourceManager.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/StartupChecks.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/engine/ResourceBytes.h"
#include "tests/support/EngineApp.h"
#include "tests/support/TestEnvironment.h"

namespace soundtest {

// A canonical RIFF WAVE file: "fmt " (16 bytes) and "data".
inline std::string Wave(uint32_t rate, uint32_t bits, uint32_t channels, const std::string& data,
                        uint32_t formatTag = 1) {
  resbytes::Bytes b;
  uint32_t block = bits / 8 * channels;
  b.Raw("RIFF").U32(static_cast<uint32_t>(36 + data.size())).Raw("WAVE");
  b.Raw("fmt ").U32(16).U16(formatTag).U16(channels).U32(rate).U32(rate * block).U16(block);
  b.U16(bits);
  b.Raw("data").U32(static_cast<uint32_t>(data.size())).Raw(data);
  return b.out;
}

inline std::string Samples16(const std::vector<int16_t>& values) {
  resbytes::Bytes b;
  for (int16_t v : values) b.U16(static_cast<uint16_t>(v));
  return b.out;
}

// A compressed sound: the header with its length field, then the codes.
inline std::string Compressed(uint32_t length, const std::string& codes) {
  resbytes::Bytes b;
  b.Raw(std::string(8, '\0')).U32(length).Raw(std::string(20, '\0')).Raw(codes);
  return b.out;
}

class TestGame : public kivGame {};

class SoundWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup() = StartupValues();
    PrepareDisc();
    folders.WriteUserFile("VARDEK.INI", "[Settings]\r\nMaximizeWindow=0\r\n" + ExtraSettings());
    app = enginetest::StartEngineApp({.sounder = true});
    ASSERT_NE(app, nullptr);
    game = new TestGame();
    gGame = game;
  }
  void TearDown() override { enginetest::StopEngineApp(app, game); }
  virtual std::string ExtraSettings() const { return ""; }
  // The disc's archives; by default a main archive holding nothing.
  virtual void PrepareDisc() { folders.WriteDataFile("disc/VARDEK.PRF", "PRF"); }

  plat::HeadlessBackend& Backend() const { return headless.Backend(); }
  Sounder& Player() const { return *app->sounder; }
  ResourceManager& Resources() const { return *app->resourceManager; }
  uint64_t Now() const { return Backend().Clock(); }

  // Loose resources: "resource\<number>.WAV", ".CMP", ".RLS".
  void AddWave(int32_t number, const std::string& bytes) const {
    folders.WriteDataFile("resource/" + std::to_string(number) + ".WAV", bytes);
  }
  void AddCompressed(int32_t number, const std::string& bytes) const {
    folders.WriteDataFile("resource/" + std::to_string(number) + ".CMP", bytes);
  }
  void AddSync(int32_t number, const std::string& bytes) const {
    folders.WriteDataFile("resource/" + std::to_string(number) + ".RLS", bytes);
  }
  // A 16-bit mono sound of `frames` frames of `value` at `rate`.
  void AddTone(int32_t number, int32_t frames, int16_t value = 8000, uint32_t rate = 22050) const {
    AddWave(number, Wave(rate, 16, 1, Samples16(std::vector<int16_t>(frames, value))));
  }

  // Runs the game's frame passes on the virtual clock until `ms`: every
  // pass services the sound player and handles one window message.
  void RunUntil(uint64_t ms) {
    // Idle waits end at `ms` at the latest: the test looks at that time.
    Backend().SetWaitLimit(ms);
    while (Backend().Clock() < ms) {
      if (!game->DoFrame()) Backend().AdvanceClock(1);
    }
  }
  void RunFor(uint64_t ms) { RunUntil(Now() + ms); }
  int32_t Ticks() const { return static_cast<int32_t>(game->GetTimerTicks()); }

  TestFolders folders;
  HeadlessScope headless;
  Application* app = nullptr;
  TestGame* game = nullptr;
};

}  // namespace soundtest
