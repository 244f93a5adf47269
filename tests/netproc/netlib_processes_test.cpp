// The network library on ENet between real processes on the loopback: three
// players meet, 10,000 messages of each reach both others exactly once and
// in order, and bytes thrown at the host's port cost only their sender his
// connection.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/netlib/EnetTransport.h"
#include "tests/netlib/NetTestEnv.h"
#include "tests/netproc/ChildProcess.h"

namespace {

using nettest::ChildProcess;

constexpr int kMeetMs = 20000;
constexpr int kRunMs = 60000;

std::unique_ptr<ChildProcess> Peer(const std::vector<std::string>& args) {
  return std::make_unique<ChildProcess>(NETLIB_PEER, args);
}

TEST(NetlibProcesses, TenThousandMessagesEachReachEveryOtherPlayerOnceInOrder) {
  const std::string port = std::to_string(nettest::FreeUdpPort());
  const std::string count = "10000";
  std::vector<std::unique_ptr<ChildProcess>> peers;
  peers.push_back(Peer({"host", "Hearts", "3", port, "Ann", count}));
  peers.push_back(Peer({"join", port, "Ann", count}));
  peers.push_back(Peer({"join", port, "Cy", count}));
  std::vector<std::string> ready;
  for (auto& p : peers) {
    std::string line;
    ASSERT_TRUE(p->WaitForLine("READY", line, kMeetMs)) << (p->seen.empty() ? "" : p->seen.back());
    ready.push_back(line);
  }
  // The two joiners race to the host, so either may take seat 1; the host
  // is 0, the second "Ann" is renamed, and all three see the same table.
  EXPECT_EQ(ready[0].substr(0, 8), "READY 0|");
  const std::string table = ready[0].substr(7);
  EXPECT_TRUE(table == "|Ann|Ann 2|Cy" || table == "|Ann|Cy|Ann 2") << table;
  const size_t annTwo = table == "|Ann|Ann 2|Cy" ? 1 : 2;
  EXPECT_EQ(ready[1], "READY " + std::to_string(annTwo) + table);
  EXPECT_EQ(ready[2], "READY " + std::to_string(3 - annTwo) + table);
  for (auto& p : peers) p->WriteLine("go");
  for (auto& p : peers) {
    std::string line;
    ASSERT_TRUE(p->WaitForLine("DONE", line, kRunMs)) << (p->seen.empty() ? "" : p->seen.back());
    EXPECT_EQ(line, "DONE 20000");
  }
  for (auto& p : peers) p->WriteLine("quit");
  for (auto& p : peers) EXPECT_EQ(p->Wait(), 0);
}

void SendJunkDatagrams(uint16_t port) {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(port);
  std::mt19937 random(3);
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> junk(1 + random() % 1400);
    for (uint8_t& b : junk) b = static_cast<uint8_t>(random());
    sendto(fd, junk.data(), junk.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
  }
  close(fd);
}

TEST(NetlibProcesses, GarbageAtThePortDisconnectsOnlyTheOffender) {
  const uint16_t portNumber = nettest::FreeUdpPort();
  const std::string port = std::to_string(portNumber);
  auto host = Peer({"host", "Hearts", "2", port, "Ann", "500"});
  auto joiner = Peer({"join", port, "Bob", "500"});
  std::string line;
  ASSERT_TRUE(host->WaitForLine("READY", line, kMeetMs));
  ASSERT_TRUE(joiner->WaitForLine("READY", line, kMeetMs));
  SendJunkDatagrams(portNumber);
  // A machine that speaks ENet but sends the library nonsense.
  plat::EnetTransport offender;
  std::string error;
  ASSERT_TRUE(offender.Connect("127.0.0.1", portNumber, error)) << error;
  bool connected = false, cutOff = false;
  ASSERT_TRUE(nettest::WaitFor([&] { return cutOff; },
                               [&] {
                                 plat::NetTransportEvent e;
                                 while (offender.Poll(e)) {
                                   if (e.kind == plat::NetTransportEvent::Kind::Connected) {
                                     connected = true;
                                     offender.Send(e.peer, {99, 1, 2, 3});
                                     offender.Flush();
                                   }
                                   if (e.kind == plat::NetTransportEvent::Kind::Disconnected)
                                     cutOff = true;
                                 }
                               },
                               10000));
  EXPECT_TRUE(connected);
  // The two players go on as before.
  host->WriteLine("go");
  joiner->WriteLine("go");
  ASSERT_TRUE(host->WaitForLine("DONE", line, kRunMs));
  EXPECT_EQ(line, "DONE 500");
  ASSERT_TRUE(joiner->WaitForLine("DONE", line, kRunMs));
  EXPECT_EQ(line, "DONE 500");
  host->WriteLine("quit");
  joiner->WriteLine("quit");
  EXPECT_EQ(host->Wait(), 0);
  EXPECT_EQ(joiner->Wait(), 0);
}

}  // namespace
