// A player of the network library in a process of its own, for the tests
// that run several processes on the loopback (tests/netproc). It hosts or
// joins, prints "READY <index>|<name>|<name>..." once the game has started, then
// on "go" (a line on standard input) sends its messages while taking in
// everyone else's, checks that each sender's arrive exactly once and in
// order, prints "DONE <received>" and serves on until "quit".
//
//   netlib_peer host GAME_WORD PEOPLE PORT NAME COUNT
//   netlib_peer join PORT NAME COUNT
//
// Message i of sender s is a pseudo-random frame that any receiver can
// make again from (s, i) alone.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/netlib/NetLibrary.h"

namespace {

uint32_t NowMs() {
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count());
}

class ProcessEnvironment : public plat::NetEnvironment {
 public:
  explicit ProcessEnvironment(std::string name) : name(std::move(name)) {}
  uint32_t Milliseconds() override { return NowMs(); }
  void Trace(const char* line) override { std::fprintf(stderr, "%s", line); }
  std::string PlayerName() override { return name; }
  std::string ProgramVersion() override { return "test"; }
  bool ChooseConnection(plat::NetChoice&) override { return false; }
  void ReportError(const char* text) override { std::printf("ERROR %s\n", text); }
  std::string name;
};

std::vector<uint8_t> MessageOf(uint32_t sender, uint32_t i) {
  std::mt19937 random(sender * 1000003u + i);
  const size_t length = 5 + random() % 300;
  std::vector<uint8_t> frame(5 + length);
  for (size_t k = 0; k < 4; ++k) frame[k] = static_cast<uint8_t>(length >> (8 * k));
  frame[4] = static_cast<uint8_t>(random());
  frame[5] = static_cast<uint8_t>(sender);
  for (size_t k = 0; k < 4; ++k) frame[6 + k] = static_cast<uint8_t>(i >> (8 * k));
  for (size_t k = 10; k < frame.size(); ++k) frame[k] = static_cast<uint8_t>(random());
  return frame;
}

// The next line of standard input when one is there, else "".
std::string ReadLineNow() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return "";
  static std::string buffer;
  char c = 0;
  while (read(STDIN_FILENO, &c, 1) == 1) {
    if (c == '\n') {
      std::string line = buffer;
      buffer.clear();
      return line;
    }
    buffer.push_back(c);
    if (poll(&p, 1, 0) <= 0) break;
  }
  return "";
}

int Fail(const char* what) {
  std::printf("ERROR %s\n", what);
  std::fflush(stdout);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  setvbuf(stdout, nullptr, _IOLBF, 0);
  const bool host = argc == 7 && std::strcmp(argv[1], "host") == 0;
  const bool join = argc == 5 && std::strcmp(argv[1], "join") == 0;
  if (!host && !join) return Fail("usage");
  const std::string name = host ? argv[5] : argv[3];
  const uint32_t count = static_cast<uint32_t>(std::stoul(host ? argv[6] : argv[4]));
  const std::string line = host ? std::string("-netHost ") + argv[2] + " " + argv[3] + ":" + argv[4]
                                : std::string("-netJoin 127.0.0.1:") + argv[2];
  ProcessEnvironment env(name);
  auto lib = plat::MakeEnetLibrary(env);
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  if (lib->TNWValidate("RodxuQmyi8", token, &a, &b, "/", line.c_str()) != 0 ||
      lib->InitializeDLL(token, a, b) != 1)
    return Fail("no network");
  const uint32_t deadline = NowMs() + 20000;
  while (lib->CheckGameConnectStatus() != 1) {
    if (lib->CheckGameConnectStatus() < 0 || NowMs() > deadline) return Fail("no game");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  uint8_t scratch[256];
  const int32_t players = lib->GetNumberOfPlayers(scratch);
  const int32_t me = lib->GetMyPlayerNumber();
  std::printf("READY %d", me);
  for (int32_t p = 0; p < players; ++p) {
    uint8_t record[plat::kNetPlayerRecordBytes];
    lib->GetPlayerXName(record, p);
    std::printf("|%s", reinterpret_cast<const char*>(record));
  }
  std::printf("\n");
  std::vector<uint32_t> next(static_cast<size_t>(players), 0);
  uint32_t sent = 0, received = 0;
  bool going = false, done = false;
  std::vector<uint8_t> buffer(plat::kNetMaxFrame);
  for (;;) {
    const std::string command = ReadLineNow();
    if (command == "quit") break;
    if (command == "go") going = true;
    if (going && sent < count) {
      const std::vector<uint8_t> frame = MessageOf(static_cast<uint32_t>(me), sent);
      if (lib->SendTCPMessage(frame.data(), static_cast<uint32_t>(frame.size())) != 1)
        return Fail("send");
      ++sent;
    }
    while (lib->CheckForAnyTCPMessage() == 0) {
      for (int32_t s = 0; s < players; ++s) {
        const int32_t size = lib->RecvTCPMessage(buffer.data(), static_cast<int32_t>(buffer.size()), s);
        if (size <= 0) continue;
        if (s == me) return Fail("own message came back");
        const auto expected = MessageOf(static_cast<uint32_t>(s), next[static_cast<size_t>(s)]);
        if (static_cast<size_t>(size) != expected.size() ||
            std::memcmp(buffer.data(), expected.data(), expected.size()) != 0)
          return Fail("message out of order or damaged");
        ++next[static_cast<size_t>(s)];
        ++received;
      }
    }
    if (lib->CheckGameConnectStatus() != 1) return Fail("connection lost");
    const bool all = received == count * static_cast<uint32_t>(players - 1) && sent == count;
    if (going && all && !done) {
      done = true;
      std::printf("DONE %u\n", received);
    }
    if (!going || sent == count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  lib->CloseDLL();
  return 0;
}
