// The network library's packet reader and its host and joiner logic: the
// input is a run of packets (each a 2-byte length and its bytes) that a
// machine on the in-process hub sends to a host (first byte even) or, as
// the host, to a joiner (first byte odd). Nothing it sends may crash the
// library, whatever it claims.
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

void Start(plat::NetLibrary& lib, const char* line) {
  uint8_t token[plat::kNetTokenBytes];
  int32_t a = 0, b = 0;
  if (lib.TNWValidate("RodxuQmyi8", token, &a, &b, "/", line) == 0) lib.InitializeDLL(token, a, b);
}

// Takes everything the library holds, as the session would, and checks
// what it is told.
void Drain(plat::NetLibrary& lib) {
  uint8_t head[1024];
  std::vector<uint8_t> frame;
  uint8_t record[plat::kNetPlayerRecordBytes];
  for (int32_t p = -1; p <= plat::kNetMaxPlayers; ++p)
    for (int32_t size; (size = lib.PeekForTCPMessage(head, sizeof head, p)) > 0;) {
      frame.resize(static_cast<size_t>(size));
      if (lib.RecvTCPMessage(frame.data(), size, p) != size) break;
      if (!plat::IsWellFormedFrame(frame.data(), frame.size())) __builtin_trap();
      if (p == lib.GetMyPlayerNumber()) __builtin_trap();
    }
  const int32_t players = lib.GetNumberOfPlayers(record);
  if (players < 0 || players > plat::kNetMaxPlayers) __builtin_trap();
  for (int32_t p = 0; p < plat::kNetMaxPlayers; ++p) {
    lib.GetPlayerXName(record, p);
    const int32_t status = lib.CheckPlayerConnectStatus(p);
    if (status != 1 && status != -1) __builtin_trap();
  }
  lib.CheckGameConnectStatus();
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
  plat::NetTransportEvent e;
  while (raw->Poll(e))
    if (e.kind == plat::NetTransportEvent::Kind::Connected) peer = e.peer;
  size_t at = 1;
  while (at + 2 <= size) {
    const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
    raw->Send(peer, std::vector<uint8_t>(data + at + 2, data + at + 2 + length));
    at += 2 + length;
    lib->KeepAlive();
    Drain(*lib);
    while (raw->Poll(e)) {
    }
  }
  const uint8_t frame[] = {2, 0, 0, 0, 128, 'x', 0};
  lib->SendTCPMessage(frame, sizeof frame);
  lib->GameClose();
  return 0;
}
