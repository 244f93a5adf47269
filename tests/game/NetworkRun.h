// The whole program in a network game of the counter test game, on the
// headless backend's virtual clock: the program's network library is one
// of the in-process hub, and the other player is a bare library on the
// same hub that the test drives itself (it joins, says it is ready, sends
// chat lines, phrases or anything else, and reads what the program sends).
// A test gives the steps of its script, each run once the clock reaches
// its time, and reads back what it saw.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/MBDialog.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivRoom.h"
#include "network/ChatLog.h"
#include "network/NetNotices.h"
#include "network/NetworkGames.h"
#include "network/NetworkHooks.h"
#include "network/ProgramSession.h"
#include "network/WireFormat.h"
#include "network/ZARN.h"
#include "platform/netlib/NetHub.h"
#include "shell/RoomFactory.h"
#include "tests/countergame/CounterZARN.h"
#include "tests/countergame/RoomCounter.h"
#include "tests/game/GameRun.h"
#include "tests/netlib/NetTestEnv.h"
#include "tests/shell/ScenarioRun.h"

namespace nettestgame {

constexpr uint16_t kPort = 5000;

struct NetRun;
NetRun*& TheRun();

// One step of a test's script.
struct Step {
  uint64_t at;
  std::function<void()> run;
};

struct NetRun {
  plat::HeadlessBackend* backend = nullptr;
  uint32_t remoteClock = 0;
  std::unique_ptr<plat::NetHub> hub;
  std::unique_ptr<nettest::TestNetEnvironment> remoteEnv;
  std::unique_ptr<plat::NetLibrary> remote;  // the other player
  std::vector<Step> steps;
  size_t nextStep = 0;
  std::vector<int32_t> rooms;
  std::vector<std::vector<uint8_t>> received;  // frames the other player got
  bool remoteJoined = false;
  // The message boxes the program showed ("caption|text"), each answered
  // with Enter.
  std::vector<std::string> boxes;
  const kivPlane* box = nullptr;
  bool remoteReady = false;
  // Called every frame pass after the script (for observations).
  std::function<void()> everyFrame;

  uint64_t Now() const { return backend->Clock(); }
  void Send(uint8_t kind, const std::vector<uint8_t>& payload) {
    const std::vector<uint8_t> f =
        BuildFrame(kind, payload.data(), static_cast<uint32_t>(payload.size()));
    remote->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size()));
  }
  void SendText(uint8_t kind, const std::string& text) {
    std::vector<uint8_t> p(text.begin(), text.end());
    p.push_back(0);
    Send(kind, p);
  }
  // The frames of `kind` the other player received.
  int Received(int32_t kind) const {
    int n = 0;
    for (const auto& f : received) n += f.size() > 4 && f[4] == kind ? 1 : 0;
    return n;
  }
  void Pump() {
    if (!remote) return;
    remote->KeepAlive();
    for (auto& f : nettest::Drain(*remote, 0)) received.push_back(f);
  }
  // The remote joins once the program hosts, and says it is ready when the
  // counter game has started.
  void Drive() {
    remoteClock = static_cast<uint32_t>(Now());
    if (!remoteJoined && gZARN && gZARN->IsInitialised()) {
      remoteEnv->version = Startup().patchVersion;  // the same program
      remoteJoined = nettest::StartLibrary(*remote, "-netJoin hub:" + std::to_string(kPort));
    }
    Pump();
    if (!remoteReady && gGame && gGame->GetRoomNumber() == kCounterRoom) {
      remoteReady = true;
      Send(kNetPlayerReady, {0});
    }
    while (nextStep < steps.size() && Now() >= steps[nextStep].at) steps[nextStep++].run();
    if (everyFrame) everyFrame();
  }
};

inline NetRun*& TheRun() {
  static NetRun* run = nullptr;
  return run;
}

inline std::unique_ptr<plat::NetLibrary> HubLibrary(plat::NetEnvironment& env) {
  return TheRun()->hub->MakeLibrary(env);
}

class NetRunGame : public Game {
 public:
  void StartRoom(int32_t number) override {
    Game::StartRoom(number);
    if (NetRun* run = TheRun()) run->rooms.push_back(GetRoomNumber());
  }
  bool DoFrame() override {
    const bool ran = Game::DoFrame();
    if (ran && TheRun()) TheRun()->Drive();
    return ran;
  }
};

class NetRunHooks : public NetworkHooks {
 public:
  kivGame* CreateGame() override { return new NetRunGame(); }
  // The other player's library lives in this process and is serviced
  // after each pass: a program that waits passes when it has something.
  void SessionNoteDue(kivDue& due) override {
    NetworkHooks::SessionNoteDue(due);
    NetRun* run = TheRun();
    if (!run || !run->remote) return;
    const plat::NetWait wait = run->remote->GetWait();
    if (wait.serviceInMs != plat::kNetNoService)
      due.AtClock(static_cast<uint32_t>(run->Now()) + wait.serviceInMs);
  }
  // A message box waits: it is noted and answered.
  void SessionKeepAlive() override {
    NetworkHooks::SessionKeepAlive();
    NetRun* run = TheRun();
    kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
    auto* box = room ? dynamic_cast<MBDialog*>(room->GetModalPlane()) : nullptr;
    if (!run || !box || box == run->box) return;
    run->box = box;
    run->boxes.push_back(std::string(box->GetTitle() ? box->GetTitle()->GetText() : "") + "|" +
                         (box->GetText() ? box->GetText()->GetText() : ""));
    run->backend->QueueKey(run->Now() + 50, plat::VK_RETURN, 13);
  }
};

class NetworkRun : public gametest::GameRun {
 protected:
  // The program for player Ann with `settings` as her chat settings, in a
  // user folder of its own; `commandLine` is WinMain's.
  // `extraSettings`: more lines of the settings file.
  void SetUpRun(const ChatSettings& settings = ChatSettings(),
                const std::string& extraSettings = "") {
    run.backend = &Backend();
    // The other player acts at every pass of the program, unknown to its
    // waits: the program passes every tick.
    run.backend->SetWaitLimit(0);
    TheRun() = &run;
    run.hub = std::make_unique<plat::NetHub>(
        [this] { return static_cast<uint32_t>(Backend().Clock()); });
    run.remoteEnv = std::make_unique<nettest::TestNetEnvironment>(&run.remoteClock, "Bob");
    run.remote = run.hub->MakeLibrary(*run.remoteEnv);
    StartWholeGame(hooks, -1, false,
                   "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n" +
                       extraSettings);
    SetNetLibraryMaker(HubLibrary);
    AddNetworkGame({"Counter", kCounterRoom}, MakeCounterZARN);
    SetRoomMaker(kCounterRoom, MakeRoomCounter);
    UserProfile ann;
    InitProfileDefaults(ann, kRoomMainLobby);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.SetFileName("user0.log");
    ann.chatSettings = settings;
    shelltest::WriteProfileFile(folders, ann);
  }
  void TearDown() override {
    EndSession();
    ClearNetworkNotices();
    SetRoomMaker(kCounterRoom, nullptr);
    ClearNetworkGames();
    SetNetLibraryMaker(nullptr);
    run.remote.reset();
    TheRun() = nullptr;
    gametest::GameRun::TearDown();
  }
  void At(uint64_t ms, std::function<void()> step) { run.steps.push_back({ms, std::move(step)}); }
  // Runs the program until `quitAt` with `commandLine`.
  int Play(uint64_t quitAt, const std::string& commandLine = "-netHost Counter 2:5000") {
    gametest::QueueQuit(Backend(), quitAt);
    return WinMain(commandLine.c_str());
  }
  ChatLog* Log() const { return gZARN ? gZARN->GetChatLog() : nullptr; }
  // Types a text into the program (each key 60 ms apart) from `at`;
  // returns the time after the last key.
  uint64_t Type(uint64_t at, const std::string& text) {
    for (char c : text) {
      const auto upper = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(c)));
      Backend().QueueKey(at, upper, static_cast<uint32_t>(static_cast<unsigned char>(c)));
      at += 60;
    }
    return at;
  }
  void Key(uint64_t at, uint32_t virtualKey, uint32_t ch) { Backend().QueueKey(at, virtualKey, ch); }

  NetRun run;
  NetRunHooks hooks;
};

// The chat window's rectangle on the table, from its title strip to its
// typing line.
inline plat::Rect LogArea(ChatLog& log) {
  kivView* top = log.GetBackground();
  kivView* bottom = log.GetTypingLine();
  return {top->GetX(), top->GetY(), top->GetX() + top->GetWidth(),
          bottom->GetY() + bottom->GetHeight()};
}

inline bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace nettestgame
