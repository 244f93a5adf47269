/*
 * Connects transports within one process, without sockets. Each HubTransport registers as an
 * endpoint, and a Link joins two of them: side 0 connected, side 1 listened, and each side has its
 * own id for the connection. What one side does reaches the other as an event that Deliver puts in
 * its inbox with a due time, and Poll hands it out once the hub's clock gets there. An endpoint's
 * number indexes `endpoints`, `vanished`, `nextId` and `inbox` alike, so the four must grow
 * together.
 */
#include "platform/netlib/NetHub.h"

#include <algorithm>

#include "platform/netlib/NetPeer.h"

namespace plat {

// One endpoint's transport: everything goes through the hub.
class HubTransport : public NetTransport {
 public:
  // The hub keeps the bare pointer until the destructor takes it out again, so the hub has to
  // outlive its transports.
  explicit HubTransport(NetHub& hub) : hub(hub), endpoint(hub.AddEndpoint(this)) {}
  ~HubTransport() override { hub.RemoveEndpoint(endpoint); }

  bool Listen(uint16_t port, int32_t maxPeers, std::string& error) override {
    if (hub.Listen(endpoint, port, maxPeers)) return true;
    error = "the port is in use or cannot be opened";
    return false;
  }
  // Only the port picks the listener; the host name just must not be empty. True does not mean
  // connected: when nobody answers, a Disconnected event follows after kTimeoutMs.
  bool Connect(const std::string& host, uint16_t port, std::string& error) override {
    if (host.empty()) {
      error = "the host name is not known";
      return false;
    }
    hub.Connect(endpoint, port);
    return true;
  }
  bool Poll(NetTransportEvent& out) override { return hub.Poll(endpoint, out); }
  void Send(int32_t peer, const std::vector<uint8_t>& bytes) override {
    hub.Send(endpoint, peer, bytes);
  }
  void Disconnect(int32_t peer) override { hub.Close(endpoint, peer, 0); }
  // Send already puts the packet in the receiver's inbox, so nothing is held back to flush.
  void Flush() override {}
  NetWait Wait() override { return hub.Wait(endpoint); }

 private:
  NetHub& hub;
  int32_t endpoint;
};

NetHub::NetHub(Clock c) : clock(std::move(c)) {}

NetHub::~NetHub() = default;

std::unique_ptr<NetLibrary> NetHub::MakeLibrary(NetEnvironment& environment) {
  return std::make_unique<NetPeer>(environment,
                                   [this] { return std::make_unique<HubTransport>(*this); });
}

std::unique_ptr<NetTransport> NetHub::MakeTransport() {
  return std::make_unique<HubTransport>(*this);
}

int32_t NetHub::AddEndpoint(HubTransport* transport) {
  endpoints.push_back(transport);
  vanished.push_back(false);
  // Each endpoint counts its own connection ids from 0, so an id means something only together
  // with its endpoint.
  nextId.push_back(0);
  inbox.emplace_back();
  return static_cast<int32_t>(endpoints.size()) - 1;
}

void NetHub::RemoveEndpoint(int32_t endpoint) {
  // A transport that goes ends its connections, as a closed socket does.
  for (Link& link : links)
    for (int side = 0; side < 2; ++side)
      if (link.endpoint[side] == endpoint && link.open[side]) Close(endpoint, link.id[side], 0);
  // Frees the endpoint's ports, so that another one can listen on them.
  for (auto it = listeners.begin(); it != listeners.end();)
    it = it->second.first == endpoint ? listeners.erase(it) : std::next(it);
  // The slot is emptied, not erased, because other endpoints' numbers are positions in these
  // lists. Deliver drops whatever is addressed to a null slot.
  endpoints[static_cast<size_t>(endpoint)] = nullptr;
  inbox[static_cast<size_t>(endpoint)].clear();
}

// Acts like a machine dropping off the network: the endpoint itself is told nothing, and its peers
// learn of it only after kTimeoutMs. Its listening ports stay taken, so a later Connect to one of
// them times out as well.
void NetHub::Vanish(int32_t endpoint) {
  if (endpoint < 0 || endpoint >= EndpointCount()) return;
  vanished[static_cast<size_t>(endpoint)] = true;
  inbox[static_cast<size_t>(endpoint)].clear();
  for (Link& link : links)
    for (int side = 0; side < 2; ++side)
      if (link.endpoint[side] == endpoint && link.open[side]) {
        link.open[side] = false;
        const int other = 1 - side;
        if (!link.open[other]) continue;
        // Closed at once although the notice comes later, so whatever the other side sends in the
        // meantime is lost.
        link.open[other] = false;
        Deliver(link, other, {NetTransportEvent::Kind::Disconnected, link.id[other], {}},
                kTimeoutMs);
      }
}

bool NetHub::Listen(int32_t endpoint, uint16_t port, int32_t maxPeers) {
  if (listeners.count(port)) return false;
  listeners[port] = {endpoint, maxPeers};
  return true;
}

void NetHub::Connect(int32_t endpoint, uint16_t port) {
  Link link;
  link.endpoint[0] = endpoint;
  link.id[0] = nextId[static_cast<size_t>(endpoint)]++;
  link.open[0] = true;
  auto found = listeners.find(port);
  int32_t hostSide = found == listeners.end() ? -1 : found->second.first;
  if (hostSide >= 0) {
    // Counts the connections this listener has accepted and not yet ended. With a maximum of 1 and
    // one open, the next caller gets no answer.
    int32_t open = 0;
    for (const Link& l : links)
      if (l.endpoint[1] == hostSide && l.open[1]) ++open;
    if (open >= found->second.second) hostSide = -1;  // no free connection: no answer
  }
  links.push_back(link);
  // From here on the stored link is changed; changes to the local copy would be lost.
  Link& added = links.back();
  if (hostSide < 0 || vanished[static_cast<size_t>(hostSide)]) {
    added.open[0] = false;
    Deliver(added, 0, {NetTransportEvent::Kind::Disconnected, added.id[0], {}}, kTimeoutMs);
    return;
  }
  added.endpoint[1] = hostSide;
  added.id[1] = nextId[static_cast<size_t>(hostSide)]++;
  added.open[1] = true;
  Deliver(added, 1, {NetTransportEvent::Kind::Connected, added.id[1], {}}, 0);
  Deliver(added, 0, {NetTransportEvent::Kind::Connected, added.id[0], {}}, 0);
}

// Looks through closed links too, so callers have to check `open` for the side returned.
NetHub::Link* NetHub::FindLink(int32_t endpoint, int32_t id, int& side) {
  for (Link& link : links)
    for (int s = 0; s < 2; ++s)
      if (link.endpoint[s] == endpoint && link.id[s] == id) {
        side = s;
        return &link;
      }
  return nullptr;
}

void NetHub::Send(int32_t endpoint, int32_t id, const std::vector<uint8_t>& bytes) {
  int side = 0;
  Link* link = FindLink(endpoint, id, side);
  if (!link || !link->open[side] || vanished[static_cast<size_t>(endpoint)]) return;
  const int other = 1 - side;
  if (!link->open[other]) return;
  // Only packets pass through `faults`; connecting and closing do not. A dropped packet is lost
  // without a word to the sender.
  Fate fate = faults ? faults(endpoint, link->endpoint[other], bytes) : Fate();
  if (fate.drop) return;
  Deliver(*link, other, {NetTransportEvent::Kind::Received, link->id[other], bytes},
          fate.delayMs);
}

// The side that closes gets no event itself. What it sent before still arrives ahead of the
// Disconnected event, as Deliver keeps the order.
void NetHub::Close(int32_t endpoint, int32_t id, uint32_t delayMs) {
  int side = 0;
  Link* link = FindLink(endpoint, id, side);
  if (!link || !link->open[side]) return;
  link->open[side] = false;
  const int other = 1 - side;
  if (!link->open[other]) return;
  link->open[other] = false;
  Deliver(*link, other, {NetTransportEvent::Kind::Disconnected, link->id[other], {}}, delayMs);
}

void NetHub::Deliver(Link& link, int side, NetTransportEvent event, uint32_t delayMs) {
  const int32_t to = link.endpoint[side];
  if (to < 0 || !endpoints[static_cast<size_t>(to)] || vanished[static_cast<size_t>(to)]) return;
  // Nothing overtakes what was sent before it on the same connection.
  const uint32_t at = std::max(clock() + delayMs, link.lastDelivery[side]);
  // A packet sent at 1000 with a delay of 200 is due at 1200, and one sent at 1050 without delay
  // is then due at 1200 as well. The time is kept per side, so the opposite direction is not held
  // up.
  link.lastDelivery[side] = at;
  inbox[static_cast<size_t>(to)].emplace(at, std::move(event));
}

bool NetHub::Poll(int32_t endpoint, NetTransportEvent& out) {
  auto& box = inbox[static_cast<size_t>(endpoint)];
  // The first entry has the earliest due time, so if it is not due yet, nothing is.
  if (box.empty() || box.begin()->first > clock()) return false;
  out = std::move(box.begin()->second);
  box.erase(box.begin());
  return true;
}

NetWait NetHub::Wait(int32_t endpoint) const {
  const auto& box = inbox[static_cast<size_t>(endpoint)];
  if (box.empty()) return {-1, kNetNoService};
  const uint32_t now = clock();
  const uint32_t at = box.begin()->first;
  // There is no socket to watch, hence -1, and the caller has only the time to go by: due at 1200,
  // it is 50 at 1150. An overdue event gives 0 instead of an unsigned wrap.
  return {-1, at > now ? at - now : 0};
}

}  // namespace plat
