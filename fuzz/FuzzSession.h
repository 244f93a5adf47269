// A network session for the fuzz targets: on the scripted library, with
// the counter game attached and started, on a clock the target moves.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "network/SessionEnvironment.h"
#include "network/ZARN.h"
#include "tests/countergame/CounterGame.h"
#include "tests/countergame/CounterZARN.h"
#include "tests/countergame/ScriptedNetLibrary.h"

class FuzzSessionEnvironment : public SessionEnvironment {
 public:
  uint32_t Milliseconds() override { return clock; }
  int32_t GameTick() override { return static_cast<int32_t>(clock * 3 / 50); }
  int32_t CurrentRoom() override { return 3; }
  void PostMenuCommand(int32_t) override {}
  void RequestRoom(int32_t) override {}
  void Notify(const std::string&, const char*, uint32_t) override {}
  bool Ask(const std::string&, const char*) override { return true; }
  std::string PatchVersion() override { return "1.0"; }
  std::string ProgramPath() override { return "\\Vardek.exe"; }
  std::string ProgramFolder() override { return "/"; }
  std::string NetOptions() override { return ""; }
  bool RemoteDebugAllowed() override { return true; }
  std::unique_ptr<plat::NetLibrary> LoadNetLibrary() override { return std::move(library); }
  void Pause(uint32_t) override {}
  void QuitNow() override {}

  uint32_t clock = 100000;
  std::unique_ptr<countergame::ScriptedLibrary> library;
};

struct FuzzSession {
  // `me` is this machine's index (0-2); `players` marks the present slots.
  FuzzSession(int32_t me, uint8_t players) {
    auto lib = std::make_unique<countergame::ScriptedLibrary>();
    library = lib.get();
    library->me = me;
    for (int32_t p = 0; p < 8; ++p) {
      library->present[p] = (players >> p & 1) != 0 || p == me;
      library->names[p] = std::string(1, static_cast<char>('A' + p));
    }
    env.library = std::move(lib);
    session = std::make_unique<ZARN>("RodxuQmyi8", " -startNetGame", env);
    gZARN = nullptr;
    adapter = new CounterZARN(session.get());
    session->SetGameAdapter(adapter);
    session->RefreshPlayers();
    game = std::make_unique<CounterGame>(session->GetPlayerCount());
    adapter->AttachGame(game.get());
    adapter->StartGame();
    for (int32_t s = 0; s < game->seats; ++s) adapter->PlayerReady(s, nullptr);
  }
  void Pass(uint32_t ms) {
    env.clock += ms;
    session->DoFrame();
    CheckInvariants();
  }
  // What no input may break: the queue and the future-state list within
  // their caps, the list in number order holding only records the game
  // takes, the players' count and names in range, and the state number
  // never going down.
  void CheckInvariants() {
    ZARN& z = *session;
    if (z.QueuedMessages() > ZARN::kQueuedPerSender * ZARN::kSlots) __builtin_trap();
    if (z.FutureStateCount() > ZARN::kMaxFutureStates) __builtin_trap();
    GameZARN* attached = z.GetGameAdapter();  // gone after an ejection
    for (const GameStateRecord* r = z.FirstFutureState(); r; r = r->next) {
      if (r->next && r->next->StateNumber() < r->StateNumber()) __builtin_trap();
      if (attached && !attached->CheckState(*r)) __builtin_trap();
    }
    if (z.GetPlayerCount() < 0 || z.GetPlayerCount() > ZARN::kSlots) __builtin_trap();
    for (int32_t p = 0; p < ZARN::kSlots; ++p)
      if (std::strlen(z.GetPlayerName(p)) >= ZARN::kNameSize) __builtin_trap();
    if (z.GetStateNumber() < lowestNumber) __builtin_trap();
    lowestNumber = z.GetStateNumber();
  }

  FuzzSessionEnvironment env;
  countergame::ScriptedLibrary* library = nullptr;  // owned by the session
  std::unique_ptr<CounterGame> game;
  std::unique_ptr<ZARN> session;
  CounterZARN* adapter = nullptr;  // owned by the session
  int32_t lowestNumber = 0;
};
