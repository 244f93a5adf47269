// The network library's transport between machines: ENet's reliable,
// ordered packets on one channel. Its connect, disconnect and time-out
// events give the connection statuses. A connection quiet for
// kPingIntervalMs is pinged, so a live peer is heard from at least that
// often (SilentMs); the library ends a connection silent for longer than
// its limit, and ENet's own time-outs stand behind it. Everything is
// serviced without blocking (enet_host_service with time-out 0) on the
// game's thread.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/netlib/NetTransport.h"

struct _ENetHost;
struct _ENetPeer;

namespace plat {

class EnetTransport : public NetTransport {
 public:
  static constexpr uint32_t kPingIntervalMs = 500;
  static constexpr uint32_t kTimeoutMinimumMs = 3500;
  static constexpr uint32_t kTimeoutMaximumMs = 5000;
  // Larger packets are refused by ENet before it gathers them.
  static constexpr size_t kMaximumPacket = 65536 + 64;
  // What a peer may have waiting undelivered here; beyond it ENet stops
  // acknowledging, so the sender has to slow down.
  static constexpr size_t kMaximumWaitingData = 4u << 20;
  // How long a closing transport waits for its peers to acknowledge the end.
  static constexpr uint32_t kClosingWaitMs = 300;

  EnetTransport();
  ~EnetTransport() override;

  bool Listen(uint16_t port, int32_t maxPeers, std::string& error) override;
  bool Connect(const std::string& host, uint16_t port, std::string& error) override;
  bool Poll(NetTransportEvent& out) override;
  void Send(int32_t peer, const std::vector<uint8_t>& bytes) override;
  void Disconnect(int32_t peer) override;
  void Flush() override;
  // ENet's own timers (a reliable command's retransmission or time-out, a
  // connected peer's ping, a disconnection once all went out), at once
  // while it holds events or acknowledgements or data waits on the socket.
  NetWait Wait() override;
  std::string PeerMachine(int32_t peer) const override;
  std::optional<uint32_t> SilentMs(int32_t peer) const override;

 private:
  bool MakeHost(bool listening, uint16_t port, int32_t maxPeers, std::string& error);
  // Ends every connection after what is queued for it, waiting briefly for
  // the peers to acknowledge.
  void CloseConnections();
  int32_t IdOf(_ENetPeer* peer);
  // The pings and time-outs of a new connection.
  static void SetTimeouts(_ENetPeer* peer);

  bool initialised = false;
  _ENetHost* host = nullptr;
  std::map<int32_t, _ENetPeer*> peers;
  // ENet's time of the last event of each connection.
  std::map<int32_t, uint32_t> heardAt;
  int32_t nextId = 0;
};

}  // namespace plat
