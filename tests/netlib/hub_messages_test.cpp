// Messages through the network library on the in-process hub: every frame
// reaches every other player once, in its sender's order, stamped with the
// real sender; peeking and receiving; and what a hostile peer sends is
// refused without harm to the others.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/netlib/NetPackets.h"
#include "platform/netlib/NetPeer.h"
#include "tests/netlib/NetTestEnv.h"

namespace {

using nettest::Drain;
using nettest::Frame;
using nettest::HubTable;
using nettest::StartLibrary;

// The payload is the sender, n in four little-endian bytes, then filler of n's low byte, so a
// lost, doubled, swapped or cut frame differs from the one rebuilt for comparison. The resize
// never cuts the first five bytes, as its smallest size is 5. For n = 40 the payload has 5 + 3 = 8
// bytes, the kind is 17 and the frame is 13 bytes.
std::vector<uint8_t> Numbered(uint8_t sender, uint32_t n) {
  std::vector<uint8_t> payload{sender};
  for (int i = 0; i < 4; ++i) payload.push_back(static_cast<uint8_t>(n >> (8 * i)));
  payload.resize(5 + n % 37, static_cast<uint8_t>(n));
  return Frame(static_cast<uint8_t>(16 + n % 3), payload);
}

// Each round all three players send one frame, the clock moves 0 to 19 ms, and whatever has
// arrived is drained into got by receiver and sender. Delays reach 49 ms, so frames of several
// rounds are under way together.
TEST_F(HubTable, EveryFrameReachesEveryOtherPlayerOnceInItsSendersOrder) {
  Seat({"Ann", "Bob", "Cy"});
  // Random delays on every packet: connections keep their order, but the
  // senders' packets interleave differently at each receiver.
  std::mt19937 random(7);
  // Installed after Seat, so the hellos and the start are not delayed.
  hub.SetFaultPolicy([&](int32_t, int32_t, const std::vector<uint8_t>&) {
    return plat::NetHub::Fate{false, static_cast<uint32_t>(random() % 50)};
  });
  constexpr uint32_t kEach = 300;
  using Frames = std::vector<std::vector<uint8_t>>;
  // Indexed by receiver first, then by sender.
  std::vector<std::vector<Frames>> got(3, std::vector<Frames>(3));
  for (uint32_t n = 0; n < kEach; ++n) {
    for (uint8_t s = 0; s < 3; ++s) {
      const std::vector<uint8_t> f = Numbered(s, n);
      EXPECT_EQ(libs[s]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size())), 1);
    }
    Advance(static_cast<uint32_t>(random() % 20));
    for (size_t r = 0; r < 3; ++r)
      for (int32_t s = 0; s < 3; ++s)
        for (auto& f : Drain(*libs[r], s)) got[r][static_cast<size_t>(s)].push_back(f);
  }
  // Settle does not move the clock, so a relay the host makes during the first step, with a new
  // delay of up to 49 ms, can fall due only in the second.
  Advance(1000);  // the last frames reach the host,
  Advance(1000);  // and its relays the joiners
  for (size_t r = 0; r < 3; ++r)
    for (int32_t s = 0; s < 3; ++s) {
      for (auto& f : Drain(*libs[r], s)) got[r][static_cast<size_t>(s)].push_back(f);
      const auto& frames = got[r][static_cast<size_t>(s)];
      if (static_cast<size_t>(s) == r) {
        EXPECT_TRUE(frames.empty()) << "nobody receives his own frames";
        continue;
      }
      // An ASSERT, because the loop below indexes frames up to kEach - 1.
      ASSERT_EQ(frames.size(), kEach) << "receiver " << r << " sender " << s;
      for (uint32_t n = 0; n < kEach; ++n) EXPECT_EQ(frames[n], Numbered(static_cast<uint8_t>(s), n));
    }
  // The result is 1 when nothing waits and 0 when a message does.
  EXPECT_EQ(libs[0]->CheckForAnyTCPMessage(), 1);
}

// Follows one packet from sending to reading through GetWait: the remaining delay, then 0 while it
// is due or unread, then kNetNoService once it is drained.
TEST_F(HubTable, TheWaitSaysWhenTheNextPacketCanBeTakenAndNothingElseWakesIt) {
  Seat({"Ann", "Bob"});
  hub.SetFaultPolicy([](int32_t, int32_t, const std::vector<uint8_t>&) {
    return plat::NetHub::Fate{false, 250};
  });
  // Without this call the start of the game would still be untold, and GetWait would give 0
  // instead of kNetNoService.
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), 1);  // what it has to tell, told
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, plat::kNetNoService) << "a quiet table";
  EXPECT_EQ(libs[1]->GetWait().socket, -1);
  const auto f = Frame(128, {'h', 'i', 0});
  ASSERT_EQ(libs[0]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size())), 1);
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, 250u);
  // The clock is moved by hand because Advance would also run KeepAlive, which takes the packet
  // off the transport before the test can look at it.
  clock += 249;
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, 1u);
  EXPECT_EQ(libs[1]->CheckForAnyTCPMessage(), 1) << "not there before its time";
  clock += 1;
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, 0u);
  // No KeepAlive has run since the packet fell due, so this check itself fetches it from the
  // transport.
  EXPECT_EQ(libs[1]->CheckForAnyTCPMessage(), 0);
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, 0u) << "taken from the transport, waiting to be read";
  EXPECT_EQ(Drain(*libs[1], 0), (std::vector<std::vector<uint8_t>>{f}));
  EXPECT_EQ(libs[1]->GetWait().serviceInMs, plat::kNetNoService);
}

// GetWait gives 0 as long as the connection status has changed since the program last asked, so a
// program sleeping on the wait wakes to see the change. Asking clears it, both for the first
// status and for the later move from 0 to 1.
TEST_F(HubTable, AConnectionStatusNotYetAskedForIsDueAtOnce) {
  Add("Ann");
  Add("Bob");
  ASSERT_TRUE(StartLibrary(*libs[0], "-netHost Hearts 2:5000"));
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, 0u) << "the status was never asked for";
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), 0);
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, plat::kNetNoService);
  ASSERT_TRUE(StartLibrary(*libs[1], "-netJoin hub:5000"));
  Settle();
  // The joiner's hello seated him and started the game: the status moved
  // on without being asked.
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, 0u);
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), 1);
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, plat::kNetNoService);
}

// The mute transport connects but sends no hello, so the one thing the host has to wait for is the
// end of its patience.
TEST_F(HubTable, AHostWakesToDropAConnectionThatSaysNothing) {
  Add("Ann");
  ASSERT_TRUE(StartLibrary(*libs[0], "-netHost Hearts 2:5000"));
  libs[0]->CheckGameConnectStatus();
  auto mute = hub.MakeTransport();
  std::string error;
  ASSERT_TRUE(mute->Connect("hub", 5000, error));
  Settle();
  // The extra millisecond is there because a connection is dropped only after more than
  // kHelloWaitMs: at exactly kHelloWaitMs the wait still says 1.
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, plat::NetPeer::kHelloWaitMs + 1);
  clock += plat::NetPeer::kHelloWaitMs;
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, 1u);
  clock += 1;
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, 0u);
  // The wait only announces the drop; KeepAlive carries it out.
  libs[0]->KeepAlive();
  EXPECT_EQ(libs[0]->GetWait().serviceInMs, plat::kNetNoService) << "dropped";
}

// The frame is 8 bytes: four of length, one of kind and three of payload. Peeking returns that
// whole size but writes only the length, which is why the fifth byte keeps its 0xEE. It gives -1
// for the player himself and -2 for a number outside the table.
TEST_F(HubTable, PeekGivesTheSizeAndFourBytesAndReceiveNeedsRoomForTheWhole) {
  Seat({"Ann", "Bob"});
  const std::vector<uint8_t> f = Frame(128, {'h', 'i', 0});
  libs[1]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size()));
  Settle();
  EXPECT_EQ(libs[0]->CheckForAnyTCPMessage(), 0);
  uint8_t head[1024];
  std::memset(head, 0xEE, sizeof head);
  EXPECT_EQ(libs[0]->PeekForTCPMessage(head, sizeof head, 0), -1) << "nothing from oneself";
  EXPECT_EQ(libs[0]->PeekForTCPMessage(head, sizeof head, 8), -2);
  EXPECT_EQ(libs[0]->PeekForTCPMessage(head, sizeof head, -1), -2);
  ASSERT_EQ(libs[0]->PeekForTCPMessage(head, sizeof head, 1), 8);
  EXPECT_EQ(std::vector<uint8_t>(head, head + 5), (std::vector<uint8_t>{3, 0, 0, 0, 0xEE}));
  uint8_t small[7];
  // Seven bytes cannot hold the frame, so it stays queued and the next call still gets all eight.
  EXPECT_EQ(libs[0]->RecvTCPMessage(small, sizeof small, 1), 0) << "too small: nothing taken";
  uint8_t whole[8];
  EXPECT_EQ(libs[0]->RecvTCPMessage(whole, sizeof whole, 1), 8);
  EXPECT_EQ(std::vector<uint8_t>(whole, whole + 8), f);
  EXPECT_EQ(libs[0]->CheckForAnyTCPMessage(), 1);
}

// The pushed byte makes the frame 8 bytes long while its length field still promises 2 bytes of
// payload, 7 in all. Sending returns 0 for this, for a frame over kNetMaxFrame and for no data,
// and nothing reaches the other player.
TEST_F(HubTable, AFrameThatDoesNotMatchItsLengthIsNotSent) {
  Seat({"Ann", "Bob"});
  std::vector<uint8_t> f = Frame(128, {'h', 0});
  f.push_back(0);
  EXPECT_EQ(libs[1]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size())), 0);
  std::vector<uint8_t> huge(plat::kNetMaxFrame + 1);
  EXPECT_EQ(libs[1]->SendTCPMessage(huge.data(), static_cast<uint32_t>(huge.size())), 0);
  EXPECT_EQ(libs[1]->SendTCPMessage(nullptr, 0), 0);
  Settle();
  EXPECT_EQ(libs[0]->CheckForAnyTCPMessage(), 1);
}

// A peer that speaks the library's packets itself, as a hostile machine
// would; it connects to the host on the hub.
class RawPeer {
 public:
  // Only starts the connection; the caller must settle the table before the host has handled it.
  RawPeer(plat::NetHub& hub, uint16_t port) : transport(hub.MakeTransport()) {
    std::string error;
    transport->Connect("hub", port, error);
  }
  // To the connecting side the host is peer 0.
  void Send(const std::vector<uint8_t>& bytes) { transport->Send(0, bytes); }
  // Takes what arrived; true when the host ended the connection.
  bool Disconnected() {
    // Polling consumes events, so the disconnection is kept in gone and later calls still report
    // it. Other events are thrown away.
    for (plat::NetTransportEvent e; transport->Poll(e);)
      if (e.kind == plat::NetTransportEvent::Kind::Disconnected) gone = true;
    return gone;
  }
  std::unique_ptr<plat::NetTransport> transport;
  bool gone = false;
};

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> b) { return b; }

// One bad packet and the state it meets. The text in what becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores. With helloFirst the peer
// introduces itself properly first, so the packet comes from a joiner and not from a stranger.
struct Hostile {
  const char* what;
  std::vector<uint8_t> packet;
  bool helloFirst;
};

class HubHostile : public HubTable, public ::testing::WithParamInterface<Hostile> {};

// Four places for two players keep the game from starting, so the third connection can still be
// seated by its hello. Afterwards the host must count one malformed packet, and Ann and Bob must
// remain as they were.
TEST_P(HubHostile, OnlyTheOffenderIsDisconnected) {
  const Hostile& c = GetParam();
  Seat({"Ann", "Bob"}, 4);
  RawPeer raw(hub, 5000);
  Settle();
  if (c.helloFirst) raw.Send(plat::NetHelloPacket("RodxuQmyi8", "1.0.0.0", "Mal"));
  raw.Send(c.packet);
  Settle();
  EXPECT_TRUE(raw.Disconnected());
  // The counter belongs to NetPeer, not to the NetLibrary interface, hence the cast.
  auto* host = dynamic_cast<plat::NetPeer*>(libs[0].get());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->MalformedPackets(), 1u);
  EXPECT_EQ(libs[1]->CheckGameConnectStatus(), 0) << "Bob still waits for the start";
  uint8_t scratch[256];
  EXPECT_EQ(libs[0]->GetNumberOfPlayers(scratch), 2);
  EXPECT_EQ(NameAt(*libs[1], 1), "Bob");
}

// The length field is right for its 2,097,152 bytes of payload, so it is the size that is tested
// here and not a mismatch.
std::vector<uint8_t> Huge() {
  std::vector<uint8_t> frame = Frame(16, std::vector<uint8_t>(2u << 20));
  return plat::NetFramePacket(frame.data(), frame.size());
}

// The first byte is the packet's type, 6 for a frame and 7 for a relay. length_0_frame has a
// length but no kind byte, length_5_short promises 5 bytes of payload and brings 2, and cut_hello
// announces 10 bytes of text and ends after one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HubHostile,
    ::testing::Values(
        Hostile{"empty", {}, false}, Hostile{"unknown_type", Bytes({99, 1, 2}), false},
        Hostile{"frame_before_hello", plat::NetFramePacket(Frame(128, {0}).data(), 6), false},
        Hostile{"second_hello", plat::NetHelloPacket("RodxuQmyi8", "1.0.0.0", "X"), true},
        Hostile{"length_0_frame", Bytes({6, 0, 0, 0, 0}), true},
        Hostile{"length_5_short", Bytes({6, 5, 0, 0, 0, 16, 1, 2}), true},
        Hostile{"two_megabytes", Huge(), true},
        Hostile{"length_field_lies", Bytes({6, 0xFF, 0xFF, 0xFF, 0xFF, 16}), true},
        Hostile{"cut_hello", Bytes({1, 'V', 'N', 'E', 'T', 1, 10, 'R'}), false},
        Hostile{"relay_from_a_joiner", Bytes({7, 0, 0, 0, 0, 0, 128}), true}),
    [](const auto& info) { return std::string(info.param.what); });

// A bare transport plays the host, so the test decides each packet the joiner gets. The welcome
// and the start come first, to bring Bob into a running game before the damaged message.
TEST_F(HubTable, AHostThatSendsGarbageEndsTheJoinersConnection) {
  Add("Bob");
  auto fakeHost = hub.MakeTransport();
  std::string error;
  ASSERT_TRUE(fakeHost->Listen(5000, 4, error));
  ASSERT_TRUE(nettest::StartLibrary(*libs[0], "-netJoin hub:5000"));
  Settle();
  plat::NetTransportEvent e;
  int32_t peer = -1;
  // The peer number needed for sending is known only from the Connected event.
  while (fakeHost->Poll(e))
    if (e.kind == plat::NetTransportEvent::Kind::Connected) peer = e.peer;
  ASSERT_GE(peer, 0);
  fakeHost->Send(peer, plat::NetWelcomePacket(1, "Hearts", 2));
  const std::string names[2] = {"Host", "Bob"};
  fakeHost->Send(peer, plat::NetTablePacket(plat::NetPacketType::Start, 1, 2, names));
  fakeHost->Send(peer, Bytes({7, 1, 3, 0, 0, 0, 128, 'x', 0}));  // "from" Bob himself
  Settle();
  EXPECT_EQ(libs[0]->CheckGameConnectStatus(), -1);
  EXPECT_EQ(libs[0]->GetLastError(), "The network game's host sent a damaged message.");
  EXPECT_EQ(libs[0]->CheckForAnyTCPMessage(), 1);
}

// Bob sends 500 frames more than the host queues for one sender. The excess is dropped and counted
// while the connection stays up, and draining the queue makes room again.
TEST_F(HubTable, AFloodIsCappedPerSenderAndTheQueueRecovers) {
  Seat({"Ann", "Bob"});
  const std::vector<uint8_t> f = Frame(128, {'x', 0});
  const size_t flood = plat::NetPeer::kMaxQueuedFrames + 500;
  for (size_t i = 0; i < flood; ++i) libs[1]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size()));
  // One KeepAlive handles at most kEventsPerCall events, so the flood needs many rounds: the
  // quotient, one more for the remainder the division cuts off, and one to spare.
  Settle(static_cast<int>(flood / plat::NetPeer::kEventsPerCall) + 2);
  auto* host = dynamic_cast<plat::NetPeer*>(libs[0].get());
  EXPECT_EQ(host->DroppedFrames(), 500u);
  EXPECT_EQ(Drain(*libs[0], 1).size(), plat::NetPeer::kMaxQueuedFrames);
  libs[1]->SendTCPMessage(f.data(), static_cast<uint32_t>(f.size()));
  Settle();
  EXPECT_EQ(Drain(*libs[0], 1).size(), 1u);
}

}  // namespace
