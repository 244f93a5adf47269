// The network library's round trip between two processes on the loopback:
// this process joins an echoing host in a forked child and times a
// message's way there and back (ENet, serviced without blocking, as the
// game does once per call).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/netlib/NetLibrary.h"

namespace {

// Stands in for the game around the library: a clock, a fixed name and a fixed version. Traces and
// errors are dropped, and ChooseConnection returns false without touching the choice, so nothing
// here waits for a person.
class BenchEnvironment : public plat::NetEnvironment {
 public:
  explicit BenchEnvironment(std::string name) : name(std::move(name)) {}
  // Milliseconds of a clock that never steps back, cut to 32 bits, so the value wraps to 0 after
  // 4,294,967,295.
  uint32_t Milliseconds() override {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }
  void Trace(const char*) override {}
  std::string PlayerName() override { return name; }
  std::string ProgramVersion() override { return "bench"; }
  bool ChooseConnection(plat::NetChoice&) override { return false; }
  void ReportError(const char*) override {}
  std::string name;
};

// Brings the library up from a command line. TNWValidate fills the token and the two numbers that
// InitializeDLL then takes, so the order is fixed, and a nonzero result from the first skips the
// second.
bool Start(plat::NetLibrary& lib, const std::string& line) {
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  return lib.TNWValidate("RodxuQmyi8", token, &a, &b, "/", line.c_str()) == 0 &&
         lib.InitializeDLL(token, a, b) == 1;
}

// Port 0 in the zeroed address makes the kernel pick a free port, which getsockname reads back.
// The socket is closed again so that the child can bind that port itself.
uint16_t FreePort() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
  close(fd);
  return ntohs(a.sin_port);
}

// The child: hosts for two and sends every message back until the joiner
// goes.
[[noreturn]] void Echo(uint16_t port) {
  BenchEnvironment env("Echo");
  auto lib = plat::MakeEnetLibrary(env);
  // _exit ends the child without running the exit handlers or flushing the output buffers it
  // inherited from the benchmark process.
  if (!Start(*lib, "-netHost Hearts 2:" + std::to_string(port))) _exit(1);
  std::vector<uint8_t> buffer(plat::kNetMaxFrame);
  bool started = false;
  for (;;) {
    // The started flag latches the first status of 1. Until then player 1 has not joined, and
    // testing for that player would end the child at once.
    const int32_t status = lib->CheckGameConnectStatus();
    if (status == 1) started = true;
    if (started && lib->CheckPlayerConnectStatus(1) != 1) _exit(0);
    const int32_t size = lib->RecvTCPMessage(buffer.data(), static_cast<int32_t>(buffer.size()), 1);
    if (size > 0) lib->SendTCPMessage(buffer.data(), static_cast<uint32_t>(size));
  }
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
  const uint16_t port = FreePort();
  const pid_t child = fork();
  if (child == 0) Echo(port);
  BenchEnvironment env("Bench");
  auto lib = plat::MakeEnetLibrary(env);
  // Gives the child a moment to open its host before the join is tried.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (!Start(*lib, "-netJoin 127.0.0.1:" + std::to_string(port))) {
    state.SkipWithError("could not join");
    kill(child, SIGKILL);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (lib->CheckGameConnectStatus() != 1 && std::chrono::steady_clock::now() < deadline) {
  }
  // A chat line's frame of the given payload size.
  const size_t payload = static_cast<size_t>(state.range(0));
  // Four bytes of payload length, lowest first, then the byte 128, then the payload of x. For 200
  // the frame is 205 bytes and begins 200, 0, 0, 0, 128.
  std::vector<uint8_t> frame(5 + payload, 'x');
  for (size_t i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(payload >> (8 * i));
  frame[4] = 128;
  std::vector<uint8_t> back(plat::kNetMaxFrame);
  // One message is under way at a time: the next is sent only after the echo arrives. Setup and
  // shutdown lie outside the timed loop.
  for (auto _ : state) {
    lib->SendTCPMessage(frame.data(), static_cast<uint32_t>(frame.size()));
    while (lib->RecvTCPMessage(back.data(), static_cast<int32_t>(back.size()), 0) <= 0) {
    }
  }
  // Closing comes before waiting, because the child leaves its loop only when it sees the joiner
  // gone.
  lib->CloseDLL();
  int status = 0;
  waitpid(child, &status, 0);
}
BENCHMARK(BM_LoopbackRoundTrip)->Arg(16)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
