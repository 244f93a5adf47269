// How the network library's peers reach each other: a host listens and
// joiners connect; packets go whole and in order on each connection; the
// transport reports connections made and lost. ENet carries them between
// machines (EnetTransport), the in-process hub between libraries of one
// process (NetHub).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/netlib/NetLibrary.h"

namespace plat {

struct NetTransportEvent {
  enum class Kind : uint8_t { Connected, Disconnected, Received };
  Kind kind = Kind::Received;
  int32_t peer = -1;  // the transport's number for the connection
  std::vector<uint8_t> bytes;
};

class NetTransport {
 public:
  virtual ~NetTransport() = default;
  // Hosting: accepts up to `maxPeers` connections on `port`. False (with
  // `error` saying why) when it cannot.
  virtual bool Listen(uint16_t port, int32_t maxPeers, std::string& error) = 0;
  // Joining: starts connecting to `host`:`port`; a Connected or
  // Disconnected event tells how it went. False when the host name cannot
  // be resolved or nothing can be set up.
  virtual bool Connect(const std::string& host, uint16_t port, std::string& error) = 0;
  // Services the connections without waiting and gives the next event;
  // false when there is none.
  virtual bool Poll(NetTransportEvent& out) = 0;
  virtual void Send(int32_t peer, const std::vector<uint8_t>& bytes) = 0;
  // Ends a connection once what was sent on it has gone out; no event
  // follows for it.
  virtual void Disconnect(int32_t peer) = 0;
  // Sends what is waiting now.
  virtual void Flush() = 0;
  // When Poll must next be called if no packet arrives, and the socket
  // arriving packets show on (see NetWait). The default: at once.
  virtual NetWait Wait() { return {}; }
  // The machine at the other end of a connection (its address without the
  // port; "" when the transport cannot tell), and how long it has been
  // silent, in milliseconds (none when the transport cannot tell: the
  // library then leaves finding a lost peer to the transport).
  virtual std::string PeerMachine(int32_t /*peer*/) const { return ""; }
  virtual std::optional<uint32_t> SilentMs(int32_t /*peer*/) const { return std::nullopt; }
};

}  // namespace plat
