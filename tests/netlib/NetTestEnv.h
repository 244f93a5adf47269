// The network library's surroundings in a test: a clock the test moves, a
// player name, a host/join choice given instead of the dialog, and the
// errors and trace lines the library reported. Plus a table of players on
// the in-process hub, set up as the host and its joiners.
#pragma once
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "platform/netlib/NetHub.h"
#include "platform/netlib/NetLibrary.h"

namespace nettest {

class TestNetEnvironment : public plat::NetEnvironment {
 public:
  TestNetEnvironment(uint32_t* clock, std::string name) : clock(clock), name(std::move(name)) {}
  uint32_t Milliseconds() override { return *clock; }
  void Trace(const char* line) override { traces.push_back(line); }
  std::string PlayerName() override { return name; }
  std::string ProgramVersion() override { return version; }
  bool ChooseConnection(plat::NetChoice& choice) override {
    ++dialogs;
    if (!answer) return false;
    std::string player = choice.playerName;
    choice = *answer;
    choice.playerName = player;
    return true;
  }
  void ReportError(const char* text) override { errors.push_back(text); }

  uint32_t* clock;
  std::string name;
  std::string version = "1.0.0.0";
  std::unique_ptr<plat::NetChoice> answer;  // null: the dialog is cancelled
  int dialogs = 0;
  std::vector<std::string> errors, traces;
};

// Validates and initialises `lib` with `commandLine`; true when both
// succeed.
inline bool StartLibrary(plat::NetLibrary& lib, const std::string& commandLine) {
  uint8_t token[plat::kNetTokenBytes] = {};
  int32_t a = 0, b = 0;
  if (lib.TNWValidate("RodxuQmyi8", token, &a, &b, "/prog/", commandLine.c_str()) != 0)
    return false;
  return lib.InitializeDLL(token, a, b) == 1;
}

// A UDP port on the loopback that nothing uses now (the system picks it),
// so tests running side by side do not collide.
inline uint16_t FreeUdpPort() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t length = sizeof a;
  uint16_t port = 0;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

// Runs `step` every millisecond of real time until `done` holds or
// `limitMs` have passed; true when it holds.
inline bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step,
                    int limitMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Builds a frame of `kind` around `payload`.
inline std::vector<uint8_t> Frame(uint8_t kind, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> f(5 + payload.size());
  const auto n = static_cast<uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) f[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  f[4] = kind;
  std::copy(payload.begin(), payload.end(), f.begin() + 5);
  return f;
}

// Takes every message waiting from `player` (frames whole).
inline std::vector<std::vector<uint8_t>> Drain(plat::NetLibrary& lib, int32_t player) {
  std::vector<std::vector<uint8_t>> out;
  uint8_t head[1024];
  for (int32_t size; (size = lib.PeekForTCPMessage(head, sizeof head, player)) > 0;) {
    std::vector<uint8_t> frame(static_cast<size_t>(size));
    if (lib.RecvTCPMessage(frame.data(), size, player) != size) break;
    out.push_back(std::move(frame));
  }
  return out;
}

// A host and its joiners on one hub, named by `names` (the first hosts).
class HubTable : public ::testing::Test {
 protected:
  void Seat(const std::vector<std::string>& names, int32_t people = -1,
            const std::string& game = "Hearts", uint16_t port = 5000) {
    if (people < 0) people = static_cast<int32_t>(names.size());
    for (const std::string& n : names) Add(n);
    ASSERT_TRUE(StartLibrary(*libs[0], "-netHost " + game + " " + std::to_string(people) + ":" +
                                           std::to_string(port)));
    for (size_t i = 1; i < names.size(); ++i)
      ASSERT_TRUE(StartLibrary(*libs[i], "-netJoin hub:" + std::to_string(port)));
    Settle();
  }
  size_t Add(const std::string& name) {
    envs.push_back(std::make_unique<TestNetEnvironment>(&clock, name));
    libs.push_back(hub.MakeLibrary(*envs.back()));
    return libs.size() - 1;
  }
  // Lets every library handle what has arrived, a few rounds.
  void Settle(int rounds = 4) {
    for (int r = 0; r < rounds; ++r)
      for (auto& lib : libs)
        if (lib) lib->KeepAlive();
  }
  void Advance(uint32_t ms) {
    clock += ms;
    Settle();
  }
  std::string NameAt(plat::NetLibrary& lib, int32_t player) {
    uint8_t record[plat::kNetPlayerRecordBytes];
    if (!lib.GetPlayerXName(record, player)) return "";
    return reinterpret_cast<const char*>(record);
  }

  uint32_t clock = 1000;
  plat::NetHub hub{[this] { return clock; }};
  std::vector<std::unique_ptr<TestNetEnvironment>> envs;
  std::vector<std::unique_ptr<plat::NetLibrary>> libs;
};

}  // namespace nettest
