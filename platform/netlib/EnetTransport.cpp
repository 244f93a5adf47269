/*
 * Carries the library's packets over an ENet host. Listen and Connect create the host through
 * MakeHost, IdOf gives each ENetPeer a number of the transport's own, and Poll turns ENet's events
 * into transport events under that number. The peer's data pointer holds its state: null for no
 * known connection, kNoId for one ended by Disconnect, otherwise the id plus one, in which case
 * `peers` and `heardAt` have an entry for it. Wait works out how long the caller may sleep before
 * ENet needs service again.
 */
#include "platform/netlib/EnetTransport.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/netlib/NetPeer.h"

namespace plat {
namespace {

// ENet's global set-up, shared by every transport of the process.
int gEnetUsers = 0;

// Only the first user starts ENet and only the last one shuts it down. A failed start is not
// counted, so the next transport tries again. The count has no lock, so transports have to be made
// and destroyed on one thread.
bool AcquireEnet() {
  if (gEnetUsers == 0 && enet_initialize() != 0) return false;
  ++gEnetUsers;
  return true;
}

void ReleaseEnet() {
  if (gEnetUsers > 0 && --gEnetUsers == 0) enet_deinitialize();
}

// Cannot be mistaken for a live connection: ids start at 0 and are stored plus one, so they begin
// at 1.
constexpr intptr_t kNoId = -1;

}  // namespace

// A failure stays silent here and comes out as the error text of a later Listen or Connect.
EnetTransport::EnetTransport() { initialised = AcquireEnet(); }

EnetTransport::~EnetTransport() {
  if (host) {
    CloseConnections();
    enet_host_destroy(host);
  }
  // Comes after the host is destroyed, as ENet must still be running for that. A transport whose
  // start failed holds no count to give back.
  if (initialised) ReleaseEnet();
}

void EnetTransport::CloseConnections() {
  // enet_peer_disconnect would throw away what is still queued (the notice
  // of a player leaving, sent just before), so each peer first gets its queue
  // and then the end of the connection; the peers' acknowledgements are
  // awaited for a moment, since nothing is resent once the host is gone.
  size_t open = 0;
  // Connections already ended by Disconnect are no longer in the map, so they are neither counted
  // nor waited for.
  for (auto& [id, peer] : peers) {
    enet_peer_disconnect_later(peer, 0);
    ++open;
  }
  const enet_uint32 start = enet_time_get();
  ENetEvent event;
  while (open > 0) {
    // Unsigned, so it stays right when ENet's clock wraps. The limit covers the whole loop, not
    // each call: after 100 ms the next service call may wait 200.
    const enet_uint32 spent = enet_time_get() - start;
    if (spent >= kClosingWaitMs) break;
    const int got = enet_host_service(host, &event, kClosingWaitMs - spent);
    if (got < 0) break;
    if (got == 0) continue;
    // A received packet belongs to whoever takes the event, so even an unwanted one has to be
    // destroyed.
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    const auto data = reinterpret_cast<intptr_t>(event.peer->data);
    // Counts only connections that were in the map; clearing the data keeps one from being counted
    // twice.
    if (event.type == ENET_EVENT_TYPE_DISCONNECT && data != 0 && data != kNoId) {
      event.peer->data = nullptr;
      --open;
    }
  }
  enet_host_flush(host);
}

bool EnetTransport::MakeHost(bool listening, uint16_t port, int32_t maxPeers,
                             std::string& error) {
  if (!initialised) {
    error = "the network could not be started";
    return false;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  // Without an address the host accepts no incoming connections. The last three arguments are one
  // channel and no bandwidth limit in either direction.
  host = enet_host_create(listening ? &address : nullptr, static_cast<size_t>(maxPeers), 1, 0, 0);
  if (!host) {
    error = listening ? "the port is in use or cannot be opened" : "no network connection could be made";
    return false;
  }
  host->maximumPacketSize = kMaximumPacket;
  host->maximumWaitingData = kMaximumWaitingData;
  return true;
}

bool EnetTransport::Listen(uint16_t port, int32_t maxPeers, std::string& error) {
  return MakeHost(true, port, maxPeers, error);
}

bool EnetTransport::Connect(const std::string& name, uint16_t port, std::string& error) {
  // If a later step fails, the host stays and the destructor destroys it.
  if (!MakeHost(false, 0, 1, error)) return false;
  ENetAddress address{};
  if (enet_address_set_host(&address, name.c_str()) != 0) {
    error = "the host name is not known";
    return false;
  }
  address.port = port;
  ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
  if (!peer) {
    error = "no network connection could be made";
    return false;
  }
  SetTimeouts(peer);
  // True from Connect means only that the attempt has begun. The id is given now so that a failed
  // attempt comes out of Poll as Disconnected; with null data Poll would swallow that event.
  IdOf(peer);
  enet_host_flush(host);
  return true;
}

void EnetTransport::SetTimeouts(ENetPeer* peer) {
  enet_peer_ping_interval(peer, kPingIntervalMs);
  // The 0 selects ENet's default for the retry limit; only the two times are set here.
  enet_peer_timeout(peer, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
}

int32_t EnetTransport::IdOf(ENetPeer* peer) {
  const auto id = reinterpret_cast<intptr_t>(peer->data);
  if (peer->data && id != kNoId) return static_cast<int32_t>(id - 1);
  const int32_t fresh = nextId++;
  // Stored plus one so that id 0 does not look like null. Ids count upwards and are not handed out
  // again, so an old id finds nothing even when ENet reuses the peer's slot.
  peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(fresh) + 1);
  peers[fresh] = peer;
  heardAt[fresh] = enet_time_get();
  return fresh;
}

bool EnetTransport::Poll(NetTransportEvent& out) {
  if (!host) return false;
  ENetEvent event;
  // Gives the caller one event per call, but keeps going past those that do not concern him, so
  // false means ENet has nothing more for now.
  while (enet_host_service(host, &event, 0) > 0) {
    // A connection this side ended says nothing more.
    const bool dropped = reinterpret_cast<intptr_t>(event.peer->data) == kNoId;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // A new connection, though its slot may have served a dropped one.
        if (dropped) event.peer->data = nullptr;
        // Connections accepted by a listening host are first seen here; for one made by Connect
        // this sets the same values again.
        SetTimeouts(event.peer);
        out = {NetTransportEvent::Kind::Connected, IdOf(event.peer), {}};
        // IdOf stamps only new ids. A connection made by Connect was stamped when the attempt
        // began, so its time is renewed here.
        heardAt[out.peer] = enet_time_get();
        return true;
      case ENET_EVENT_TYPE_DISCONNECT: {
        if (dropped || !event.peer->data) {
          event.peer->data = nullptr;
          break;
        }
        // Read while the data still holds the id; after the reset below IdOf would hand out a new
        // one.
        const int32_t id = IdOf(event.peer);
        peers.erase(id);
        heardAt.erase(id);
        event.peer->data = nullptr;
        out = {NetTransportEvent::Kind::Disconnected, id, {}};
        return true;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        ENetPacket* packet = event.packet;
        if (dropped || !event.peer->data) {
          enet_packet_destroy(packet);
          break;
        }
        out.kind = NetTransportEvent::Kind::Received;
        out.peer = IdOf(event.peer);
        heardAt[out.peer] = enet_time_get();
        out.bytes.assign(packet->data, packet->data + packet->dataLength);
        enet_packet_destroy(packet);
        return true;
      }
      default:
        break;
    }
  }
  return false;
}

void EnetTransport::Send(int32_t id, const std::vector<uint8_t>& bytes) {
  auto found = peers.find(id);
  if (found == peers.end()) return;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds; otherwise it is still ours to destroy.
  if (packet && enet_peer_send(found->second, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetTransport::Disconnect(int32_t id) {
  auto found = peers.find(id);
  if (found == peers.end()) return;
  ENetPeer* peer = found->second;
  // From here on Poll discards whatever still arrives on this connection, including its final
  // disconnect event. The caller therefore gets no Disconnected event for a connection he ended
  // himself.
  peer->data = reinterpret_cast<void*>(kNoId);
  heardAt.erase(found->first);
  peers.erase(found);
  enet_peer_disconnect_later(peer, 0);
  enet_host_flush(host);
}

std::string EnetTransport::PeerMachine(int32_t id) const {
  auto found = peers.find(id);
  if (found == peers.end()) return "";
  char text[64];
  if (enet_address_get_host_ip(&found->second->address, text, sizeof text) != 0) return "";
  return text;
}

std::optional<uint32_t> EnetTransport::SilentMs(int32_t id) const {
  auto found = peers.find(id);
  if (found == peers.end()) return std::nullopt;
  // The later of ENet's last acknowledgement from the peer and the last
  // event it gave for him (ENet's time wraps: compared by difference).
  uint32_t heard = found->second->lastReceiveTime;
  if (auto event = heardAt.find(id);
      event != heardAt.end() && static_cast<int32_t>(event->second - heard) > 0)
    heard = event->second;
  // Heard at 4294967290 and asked at 10, the difference is 16 ms, although the clock wrapped in
  // between.
  const auto silent = static_cast<int32_t>(enet_time_get() - heard);
  return silent > 0 ? static_cast<uint32_t>(silent) : 0u;
}

void EnetTransport::Flush() {
  if (host) enet_host_flush(host);
}

NetWait EnetTransport::Wait() {
  if (!host) return {-1, kNetNoService};
  NetWait wait{static_cast<int>(host->socket), kNetNoService};
  pollfd ready{wait.socket, POLLIN, 0};
  // The time-out of 0 makes poll only look at the socket without waiting.
  if (!enet_list_empty(&host->dispatchQueue) || poll(&ready, 1, 0) > 0) {
    wait.serviceInMs = 0;
    return wait;
  }
  const enet_uint32 now = enet_time_get();
  // The milliseconds from now until ENet's time `at` (0 once it has come).
  auto until = [now](enet_uint32 at) -> uint32_t {
    const auto left = static_cast<int32_t>(at - now);  // right across the clock's wrap
    return left > 0 ? static_cast<uint32_t>(left) : 0;
  };
  for (size_t i = 0; i < host->peerCount; ++i) {
    const ENetPeer& peer = host->peers[i];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_ZOMBIE)
      continue;
    const bool inFlight = !enet_list_empty(&peer.sentReliableCommands);
    uint32_t due = kNetNoService;
    // Queued commands ask for service at once only while nothing is unacknowledged. Otherwise the
    // wait runs to the retransmission time, and an acknowledgement arriving earlier shows up on
    // the socket.
    if (!enet_list_empty(&peer.acknowledgements) || !enet_list_empty(&peer.dispatchedCommands) ||
        (!inFlight && !enet_list_empty(&peer.outgoingCommands)) ||
        (!inFlight && peer.state == ENET_PEER_STATE_DISCONNECT_LATER))
      due = 0;
    else if (inFlight)
      due = until(peer.nextTimeout);
    else if (peer.state == ENET_PEER_STATE_CONNECTED)
      due = until(peer.lastReceiveTime + peer.pingInterval);
    // The most urgent peer decides. One last heard at 10000 with a ping interval of 500 is due in
    // 300 ms when it is 10200 now.
    wait.serviceInMs = std::min(wait.serviceInMs, due);
  }
  return wait;
}

}  // namespace plat

namespace plat {

std::unique_ptr<NetLibrary> MakeEnetLibrary(NetEnvironment& environment) {
  return std::make_unique<NetPeer>(environment, [] { return std::make_unique<EnetTransport>(); });
}

}  // namespace plat
