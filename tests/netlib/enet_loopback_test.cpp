// The network library on ENet inside one process, on the loopback: a host
// and a joiner meet, exchange a message each way, and the host learns at
// once when the joiner leaves. (Separate processes: tests/netproc.)
#include <gtest/gtest.h>
#include <poll.h>

#include <memory>
#include <string>

#include "tests/netlib/NetTestEnv.h"

namespace {

using nettest::WaitFor;

uint32_t gClock = 0;

TEST(EnetLoopback, HostAndJoinerMeetTalkAndPart) {
  nettest::TestNetEnvironment hostEnv(&gClock, "Ann"), joinEnv(&gClock, "Bob");
  auto host = plat::MakeEnetLibrary(hostEnv);
  auto joiner = plat::MakeEnetLibrary(joinEnv);
  const uint16_t port = nettest::FreeUdpPort();
  ASSERT_NE(port, 0);
  ASSERT_TRUE(nettest::StartLibrary(*host, "-netHost Hearts 2:" + std::to_string(port)));
  ASSERT_TRUE(nettest::StartLibrary(*joiner, "-netJoin 127.0.0.1:" + std::to_string(port)));
  auto pump = [&] {
    host->KeepAlive();
    joiner->KeepAlive();
  };
  ASSERT_TRUE(WaitFor([&] { return joiner->CheckGameConnectStatus() == 1; }, pump, 5000));
  EXPECT_EQ(host->CheckGameConnectStatus(), 1);
  EXPECT_EQ(joiner->GetMyPlayerNumber(), 1);
  const auto there = nettest::Frame(128, {'h', 'i', 0});
  const auto back = nettest::Frame(134, {'S', 1, '2', '0', '5', 0});
  EXPECT_EQ(host->SendTCPMessage(there.data(), static_cast<uint32_t>(there.size())), 1);
  EXPECT_EQ(joiner->SendTCPMessage(back.data(), static_cast<uint32_t>(back.size())), 1);
  ASSERT_TRUE(WaitFor([&] { return joiner->CheckForAnyTCPMessage() == 0; }, pump, 5000));
  ASSERT_TRUE(WaitFor([&] { return host->CheckForAnyTCPMessage() == 0; }, pump, 5000));
  EXPECT_EQ(nettest::Drain(*joiner, 0), (std::vector<std::vector<uint8_t>>{there}));
  EXPECT_EQ(nettest::Drain(*host, 1), (std::vector<std::vector<uint8_t>>{back}));
  joiner.reset();
  ASSERT_TRUE(WaitFor([&] { return host->CheckPlayerConnectStatus(1) == -1; },
                      [&] { host->KeepAlive(); }, 5000));
}

// What a program that waits on the library's socket and timers needs: a
// quiet connection names its socket and ENet's next timer (a ping, within
// the ping interval), data on the socket is due at once, and a closed
// library needs nothing.
TEST(EnetLoopback, TheWaitWatchesTheSocketAndSaysWhenENetMustRun) {
  nettest::TestNetEnvironment hostEnv(&gClock, "Ann"), joinEnv(&gClock, "Bob");
  auto host = plat::MakeEnetLibrary(hostEnv);
  auto joiner = plat::MakeEnetLibrary(joinEnv);
  const uint16_t port = nettest::FreeUdpPort();
  ASSERT_NE(port, 0);
  ASSERT_TRUE(nettest::StartLibrary(*host, "-netHost Hearts 2:" + std::to_string(port)));
  ASSERT_TRUE(nettest::StartLibrary(*joiner, "-netJoin 127.0.0.1:" + std::to_string(port)));
  const plat::NetWait connecting = joiner->GetWait();
  EXPECT_GE(connecting.socket, 0);
  EXPECT_NE(connecting.serviceInMs, plat::kNetNoService) << "the connect request is retried";
  auto pump = [&] {
    host->KeepAlive();
    joiner->KeepAlive();
  };
  ASSERT_TRUE(WaitFor([&] { return joiner->CheckGameConnectStatus() == 1; }, pump, 5000));
  // Once every acknowledgement has crossed, only the ping timer is left.
  ASSERT_TRUE(WaitFor(
      [&] {
        const uint32_t in = joiner->GetWait().serviceInMs;
        return in > 0 && in != plat::kNetNoService;
      },
      pump, 5000));
  const plat::NetWait quiet = joiner->GetWait();
  EXPECT_EQ(quiet.socket, connecting.socket);
  EXPECT_LE(quiet.serviceInMs, 500u) << "ENet's ping interval";
  const auto there = nettest::Frame(128, {'h', 'i', 0});
  ASSERT_EQ(host->SendTCPMessage(there.data(), static_cast<uint32_t>(there.size())), 1);
  // The frame waits on the joiner's socket, unread: due at once.
  pollfd data{quiet.socket, POLLIN, 0};
  ASSERT_EQ(poll(&data, 1, 5000), 1);
  EXPECT_EQ(joiner->GetWait().serviceInMs, 0u);
  ASSERT_TRUE(WaitFor([&] { return joiner->CheckForAnyTCPMessage() == 0; }, pump, 5000));
  EXPECT_EQ(nettest::Drain(*joiner, 0), (std::vector<std::vector<uint8_t>>{there}));
  joiner->CloseDLL();
  EXPECT_EQ(joiner->GetWait().socket, -1);
  EXPECT_EQ(joiner->GetWait().serviceInMs, plat::kNetNoService);
}

TEST(EnetLoopback, AnUnknownHostNameIsASetUpErrorWithItsReason) {
  nettest::TestNetEnvironment env(&gClock, "Bob");
  auto joiner = plat::MakeEnetLibrary(env);
  EXPECT_FALSE(nettest::StartLibrary(*joiner, "-netJoin no-such-host.invalid:5000"));
  ASSERT_EQ(env.errors.size(), 1u);
  EXPECT_EQ(env.errors[0],
            "Could not join the network game at no-such-host.invalid:5000: the host name is not "
            "known.");
}

}  // namespace
