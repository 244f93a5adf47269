// The network library's packet reader and its host and joiner logic: the
// input is a run of packets (each a 2-byte length and its bytes) that a
// machine on the in-process hub sends to a host (first byte even) or, as
// the host, to a joiner (first byte odd). Nothing it sends may crash the
// library, whatever it claims, and:
// - a packet the reader accepts has its fields in range and is built again,
//   byte for byte, by the packet builders (the reader takes nothing the
//   library would not send, and loses nothing it does send);
// - everything the library sends the machine is such a packet;
// - a frame reaches the game only from an accepted frame or relay packet,
//   byte for byte, at most once, and from the sender the packet names;
// - a packet the reader refuses ends the connection, and nothing sent
//   after it reaches the game.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/netlib/NetHub.h"
#include "platform/netlib/NetLibrary.h"
#include "platform/netlib/NetPackets.h"

namespace {

uint32_t gClock = 0;

class QuietEnvironment : public plat::NetEnvironment {
 public:
  uint32_t Milliseconds() override { return gClock; }
  void Trace(const char*) override {}
  std::string PlayerName() override { return "Fuzz"; }
  std::string ProgramVersion() override { return "1"; }
  bool ChooseConnection(plat::NetChoice&) override { return false; }
  void ReportError(const char*) override {}
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Start(plat::NetLibrary& lib, const char* line) {
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  if (lib.TNWValidate("RodxuQmyi8", token, &a, &b, "/", line) == 0) lib.InitializeDLL(token, a, b);
}

// The bytes the builders make of a packet the reader accepted.
std::vector<uint8_t> Rebuild(const plat::NetPacket& p) {
  using T = plat::NetPacketType;
  switch (p.type) {
    case T::Hello:
      return plat::NetHelloPacket(p.gameId, p.version, p.name);
    case T::Welcome:
      return plat::NetWelcomePacket(p.index, p.name, p.people);
    case T::Roster:
    case T::Start:
      return plat::NetTablePacket(p.type, p.index, p.seats, p.names);
    case T::Refuse:
      return plat::NetRefusePacket(p.refusal);
    case T::Frame:
      return plat::NetFramePacket(p.frame, p.frameSize);
    case T::Relay:
      return plat::NetRelayPacket(p.index, p.frame, p.frameSize);
    case T::Gone:
      return plat::NetGonePacket(p.index);
  }
  __builtin_trap();
}

// Reads `bytes` as the library does; for an accepted packet, checks its
// fields' ranges and that the builders make the same bytes of it.
bool ReadAndCheck(const std::vector<uint8_t>& bytes, plat::NetPacket& p) {
  if (!plat::ParseNetPacket(bytes.data(), bytes.size(), p)) return false;
  using T = plat::NetPacketType;
  Check(p.index < plat::kNetMaxPlayers);
  Check(p.gameId.size() <= plat::kNetMaxText && p.version.size() <= plat::kNetMaxText &&
        p.name.size() <= plat::kNetMaxText);
  if (p.type == T::Roster || p.type == T::Start) {
    Check(p.seats >= 1 && p.seats <= plat::kNetMaxPlayers && p.index < p.seats);
    for (int32_t i = 0; i < plat::kNetMaxPlayers; ++i)
      Check(p.names[i].size() < plat::kNetNameBytes && (i < p.seats || !p.present[i]));
  }
  if (p.type == T::Welcome) Check(p.people >= 2 && p.people <= plat::kNetMaxPlayers);
  if (p.type == T::Frame || p.type == T::Relay) {
    const size_t at = p.type == T::Frame ? 1 : 2;
    Check(p.frame == bytes.data() + at && p.frameSize == bytes.size() - at);
    Check(plat::IsWellFormedFrame(p.frame, p.frameSize));
  } else {
    Check(p.frame == nullptr && p.frameSize == 0);
  }
  std::vector<uint8_t> rebuilt = Rebuild(p);
  // A hello of another protocol version is read (to be refused politely);
  // the builder always writes this one's.
  if (p.type == T::Hello && p.refusal == plat::NetRefusal::Version && rebuilt.size() > 5)
    rebuilt[5] = bytes[5];
  Check(rebuilt == bytes);
  return true;
}

// Takes everything the library holds, as the session would, checks what it
// is told, and gives the frames taken and whose they were.
std::vector<std::pair<int32_t, std::vector<uint8_t>>> Drain(plat::NetLibrary& lib) {
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> taken;
  uint8_t head[1024];
  std::vector<uint8_t> frame;
  uint8_t record[plat::kNetPlayerRecordBytes];
  for (int32_t p = -1; p <= plat::kNetMaxPlayers; ++p)
    for (int32_t size; (size = lib.PeekForTCPMessage(head, sizeof head, p)) > 0;) {
      frame.resize(static_cast<size_t>(size));
      if (lib.RecvTCPMessage(frame.data(), size, p) != size) break;
      Check(plat::IsWellFormedFrame(frame.data(), frame.size()));
      Check(p != lib.GetMyPlayerNumber());
      taken.emplace_back(p, frame);
    }
  const int32_t players = lib.GetNumberOfPlayers(record);
  Check(players >= 0 && players <= plat::kNetMaxPlayers);
  for (int32_t p = 0; p < plat::kNetMaxPlayers; ++p) {
    lib.GetPlayerXName(record, p);
    const int32_t status = lib.CheckPlayerConnectStatus(p);
    Check(status == 1 || status == -1);
  }
  lib.CheckGameConnectStatus();
  return taken;
}

// Takes what the library sent the machine: every packet must read and
// build back; false once the connection has ended.
bool TakeReplies(plat::NetTransport& raw, int32_t& peer) {
  bool open = true;
  plat::NetTransportEvent e;
  while (raw.Poll(e)) {
    if (e.kind == plat::NetTransportEvent::Kind::Connected) peer = e.peer;
    if (e.kind == plat::NetTransportEvent::Kind::Disconnected) open = false;
    plat::NetPacket reply;
    if (e.kind == plat::NetTransportEvent::Kind::Received) Check(ReadAndCheck(e.bytes, reply));
  }
  return open;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  QuietEnvironment env;
  plat::NetHub hub([] { return gClock; });
  const bool hostSide = (data[0] & 1) == 0;
  std::unique_ptr<plat::NetLibrary> lib = hub.MakeLibrary(env);
  std::unique_ptr<plat::NetTransport> raw = hub.MakeTransport();
  std::string error;
  int32_t peer = 0;
  if (hostSide) {
    Start(*lib, "-netHost Hearts 3:5000");
    raw->Connect("hub", 5000, error);
  } else {
    raw->Listen(5000, 4, error);
    Start(*lib, "-netJoin hub:5000");
  }
  lib->KeepAlive();
  bool open = TakeReplies(*raw, peer);
  size_t at = 1;
  while (at + 2 <= size) {
    const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
    const std::vector<uint8_t> bytes(data + at + 2, data + at + 2 + length);
    at += 2 + length;
    plat::NetPacket packet;
    const bool accepted = ReadAndCheck(bytes, packet);
    raw->Send(peer, bytes);
    lib->KeepAlive();
    const auto taken = Drain(*lib);
    const bool wasOpen = open;
    open = TakeReplies(*raw, peer) && open;
    if (wasOpen && !accepted) Check(!open);
    if (taken.empty()) continue;
    const plat::NetPacketType carrier =
        hostSide ? plat::NetPacketType::Frame : plat::NetPacketType::Relay;
    Check(wasOpen && accepted && packet.type == carrier && taken.size() == 1);
    Check(taken[0].second == std::vector<uint8_t>(packet.frame, packet.frame + packet.frameSize));
    if (!hostSide) Check(taken[0].first == packet.index);
  }
  const uint8_t frame[] = {2, 0, 0, 0, 128, 'x', 0};
  lib->SendTCPMessage(frame, sizeof frame);
  lib->GameClose();
  return 0;
}
