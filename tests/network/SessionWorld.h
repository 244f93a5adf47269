// Network sessions in a test: their surroundings (a clock the test moves,
// the rooms, commands and notices they post, the questions they ask), a
// session on the scripted network library, and a table of players on the
// in-process hub, each with a session, the counter game and its adapter.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "network/SessionEnvironment.h"
#include "network/WireFormat.h"
#include "network/ZARN.h"
#include "platform/netlib/NetHub.h"
#include "tests/countergame/CounterGame.h"
#include "tests/countergame/CounterZARN.h"
#include "tests/countergame/ScriptedNetLibrary.h"
#include "tests/netlib/NetTestEnv.h"

namespace sessiontest {

using countergame::ScriptedLibrary;

class TestSessionEnvironment : public SessionEnvironment {
 public:
  TestSessionEnvironment(uint32_t* clock, std::string name, std::string options)
      : clock(clock), options(std::move(options)), netEnv(clock, std::move(name)) {}
  uint32_t Milliseconds() override { return *clock; }
  int32_t GameTick() override { return static_cast<int32_t>(*clock * 3 / 50); }
  int32_t CurrentRoom() override { return room; }
  void PostMenuCommand(int32_t command) override { commands.push_back(command); }
  void RequestRoom(int32_t r) override { requestedRooms.push_back(r); }
  void Notify(const std::string& text, const char* caption, uint32_t) override {
    notices.push_back(text);
    captions.push_back(caption ? caption : "");
  }
  bool Ask(const std::string& text, const char*) override {
    asked.push_back(text);
    return answerYes;
  }
  std::string PatchVersion() override { return "1.2.3.4"; }
  std::string ProgramPath() override { return "\\Vardek.exe"; }
  std::string ProgramFolder() override { return "/prog/"; }
  std::string NetOptions() override { return options; }
  bool RemoteDebugAllowed() override { return remoteDebug; }
  std::unique_ptr<plat::NetLibrary> LoadNetLibrary() override {
    if (scripted) return std::move(scripted);
    return hub ? hub->MakeLibrary(netEnv) : nullptr;
  }
  void Pause(uint32_t ms) override { paused += ms; }
  void QuitNow() override { quit = true; }

  int Count(const std::string& notice) const {
    return static_cast<int>(std::count(notices.begin(), notices.end(), notice));
  }

  uint32_t* clock;
  std::string options;
  nettest::TestNetEnvironment netEnv;
  plat::NetHub* hub = nullptr;
  std::unique_ptr<ScriptedLibrary> scripted;
  int32_t room = 3;
  std::vector<int32_t> commands, requestedRooms;
  std::vector<std::string> notices, captions, asked;
  bool answerYes = true, remoteDebug = false, quit = false;
  uint32_t paused = 0;
};

// One session on a scripted library, with the counter game attached and
// started: the test plays the other players through the library.
class ScriptedSession : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_unique<TestSessionEnvironment>(&clock, "A", "");
    auto lib = std::make_unique<ScriptedLibrary>();
    library = lib.get();
    env->scripted = std::move(lib);
    session = std::make_unique<ZARN>("RodxuQmyi8", " -startNetGame", *env);
    gZARN = nullptr;
  }
  // Attaches the counter game for three seats and starts it: the shared
  // ready step is over when `ready`, and the creator's set-up is known
  // when `setUp`.
  void StartGame(bool ready = true, bool setUp = true) {
    adapter = new CounterZARN(session.get());
    session->SetGameAdapter(adapter);
    session->RefreshPlayers();
    game = std::make_unique<CounterGame>(session->GetPlayerCount());
    adapter->AttachGame(game.get());
    adapter->StartGame();
    if (ready)
      for (int32_t s = 0; s < game->seats; ++s) adapter->PlayerReady(s, nullptr);
    if (setUp) {
      game->setUp = true;
      game->firstComputer = 0;
      session->SetNextComputerIndex(0);
    }
    library->sent.clear();
  }
  // One frame pass after `ms` milliseconds (a poll needs 7 ticks, 117 ms).
  void Pass(uint32_t ms = 120) {
    clock += ms;
    session->DoFrame();
  }
  // A record of the counter game numbered `number`, built by `player`, for
  // the move of `seat` adding `amount` to this machine's current game.
  std::vector<uint8_t> MoveRecord(int32_t number, int32_t player, int32_t seat, int32_t amount) {
    GameStateRecord* r = adapter->NewState();
    session->GetCurrentState(*r);
    r->SetStateNumber(number);
    r->SetPlayer(player);
    r->GameData()[CounterZARN::kMoveOffset] = CounterGame::kAdd;
    r->GameData()[CounterZARN::kMoveOffset + 1] = static_cast<uint8_t>(seat);
    r->GameData()[CounterZARN::kMoveOffset + 2] = static_cast<uint8_t>(amount);
    std::vector<uint8_t> bytes(r->Bytes(), r->Bytes() + r->Size());
    delete r;
    return bytes;
  }

  uint32_t clock = 100000;
  std::unique_ptr<TestSessionEnvironment> env;
  ScriptedLibrary* library = nullptr;  // owned by the session
  std::unique_ptr<CounterGame> game;
  std::unique_ptr<ZARN> session;  // goes before the game
  CounterZARN* adapter = nullptr;  // owned by the session
};

// Players on the in-process hub, each with a session and the counter game.
class HubSessions : public ::testing::Test {
 protected:
  struct Player {
    std::unique_ptr<TestSessionEnvironment> env;
    std::unique_ptr<CounterGame> game;
    std::unique_ptr<ZARN> session;
    CounterZARN* adapter = nullptr;
  };

  // Seats one player per name (the first hosts) and starts the game on
  // every machine.
  void Seat(const std::vector<std::string>& names) {
    const std::string people = std::to_string(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      Player p;
      p.env = std::make_unique<TestSessionEnvironment>(
          &clock, names[i], i == 0 ? "-netHost Counter " + people + ":5000" : "-netJoin hub:5000");
      p.env->hub = &hub;
      p.session = std::make_unique<ZARN>("RodxuQmyi8", " -startNetGame", *p.env);
      ASSERT_TRUE(p.session->IsInitialised());
      players.push_back(std::move(p));
    }
    gZARN = nullptr;
    auto allConnected = [this] {
      for (Player& p : players)
        if (p.session->CheckGameConnection() != 2) return false;
      return true;
    };
    for (int round = 0; round < 1000 && !allConnected(); ++round) {
      clock += 10;
      for (Player& p : players) p.session->KeepAlive();
    }
    for (Player& p : players) {
      ASSERT_EQ(p.session->CheckGameConnection(), 2);
      p.session->PurgeMessages(-1);
      p.adapter = new CounterZARN(p.session.get());
      p.session->SetGameAdapter(p.adapter);
      p.session->RefreshPlayers();
      p.game = std::make_unique<CounterGame>(p.session->GetPlayerCount());
      p.adapter->AttachGame(p.game.get());
      p.adapter->StartGame();
    }
  }
  // The network's fault policy may hold a test's locals: it goes before
  // the machines, whose last words still cross the hub.
  void TearDown() override {
    hub.SetFaultPolicy(nullptr);
    players.clear();
  }
  // One frame pass of every machine, `ms` later.
  void Pass(uint32_t ms = 17) {
    clock += ms;
    for (Player& p : players)
      if (p.session) p.session->DoFrame();
  }
  void Run(uint32_t ms, uint32_t step = 17) {
    for (uint32_t t = 0; t < ms; t += step) Pass(step);
  }
  // The game part of a machine's current state.
  std::vector<uint8_t> StateOf(Player& p) {
    GameStateRecord* r = p.adapter->NewState();
    p.session->GetCurrentState(*r);
    std::vector<uint8_t> bytes(r->GameData(), r->GameData() + r->GameDataSize());
    delete r;
    return bytes;
  }

  uint32_t clock = 100000;
  plat::NetHub hub{[this] { return clock; }};
  std::vector<Player> players;
};

}  // namespace sessiontest
