// The in-process hub: several network libraries of one process joined as
// if they were machines on a network, for deterministic tests on the
// headless backend. Each library made by the hub has its own endpoint; a
// host listens on a port number of the hub and joiners connect to it.
//
// Packets on one connection arrive in the order they were sent. A fault
// policy may delay a packet (which holds back the later ones of its
// connection, as a real network does) or drop it; packets of different
// connections are then delivered in whatever order their delays give. An
// endpoint can vanish, as a machine that is switched off: the others learn
// it only when their connection times out.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/netlib/NetLibrary.h"
#include "platform/netlib/NetTransport.h"

namespace plat {

class HubTransport;

class NetHub {
 public:
  using Clock = std::function<uint32_t()>;
  struct Fate {
    bool drop = false;
    uint32_t delayMs = 0;
  };
  // Decides what becomes of one packet from endpoint `from` to `to`.
  using FaultPolicy =
      std::function<Fate(int32_t from, int32_t to, const std::vector<uint8_t>& packet)>;

  // The time-out after which a vanished endpoint's connections end.
  static constexpr uint32_t kTimeoutMs = 8000;

  explicit NetHub(Clock clock);
  ~NetHub();
  NetHub(const NetHub&) = delete;
  NetHub& operator=(const NetHub&) = delete;

  void SetFaultPolicy(FaultPolicy policy) { faults = std::move(policy); }
  // A library on a new endpoint of this hub (endpoints are numbered from 0
  // in the order they are made). The hub must outlive it.
  std::unique_ptr<NetLibrary> MakeLibrary(NetEnvironment& environment);
  // A bare transport on a new endpoint, to speak the library's packets
  // directly (as a hostile peer would).
  std::unique_ptr<NetTransport> MakeTransport();
  // The machine of an endpoint vanishes: nothing more goes to or from it,
  // and each of its connections ends at the other side after kTimeoutMs.
  void Vanish(int32_t endpoint);
  int32_t EndpointCount() const { return static_cast<int32_t>(endpoints.size()); }

 private:
  friend class HubTransport;
  struct Link {
    int32_t endpoint[2] = {-1, -1};  // the two sides
    int32_t id[2] = {-1, -1};        // each side's number for the connection
    bool open[2] = {false, false};
    uint32_t lastDelivery[2] = {0, 0};  // towards side i
  };
  struct Delivery {
    uint32_t at = 0;
    NetTransportEvent event;
  };

  int32_t AddEndpoint(HubTransport* transport);
  void RemoveEndpoint(int32_t endpoint);
  bool Listen(int32_t endpoint, uint16_t port, int32_t maxPeers);
  void Connect(int32_t endpoint, uint16_t port);
  void Send(int32_t endpoint, int32_t id, const std::vector<uint8_t>& bytes);
  void Close(int32_t endpoint, int32_t id, uint32_t delayMs);
  bool Poll(int32_t endpoint, NetTransportEvent& out);
  // The wait until the endpoint's next event can be polled.
  NetWait Wait(int32_t endpoint) const;
  // Queues an event for side `side` of a link, after what went before it.
  void Deliver(Link& link, int side, NetTransportEvent event, uint32_t delayMs);
  Link* FindLink(int32_t endpoint, int32_t id, int& side);

  Clock clock;
  FaultPolicy faults;
  std::vector<HubTransport*> endpoints;  // null once gone
  std::vector<bool> vanished;
  std::vector<int32_t> nextId;
  std::map<uint16_t, std::pair<int32_t, int32_t>> listeners;  // port -> endpoint, peers
  std::vector<Link> links;
  // Per endpoint, its coming events by time (ties in the order queued).
  std::vector<std::multimap<uint32_t, NetTransportEvent>> inbox;
};

}  // namespace plat
