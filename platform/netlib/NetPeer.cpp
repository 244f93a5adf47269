/*
 * Runs one machine's side of a network game, as host or as joiner, over a transport. TNWValidate
 * sets the transport up and InitializeDLL checks the values it gave out; after that the message
 * calls first run Pump, which turns transport events into changes of seats, queues and phase. The
 * host seats joiners, starts the game and relays frames, while a joiner sends to the host alone
 * and follows the tables it gets. Received frames wait in one queue per sender until
 * RecvTCPMessage takes them. The phase goes from Hosting, or Connecting and Seated, to Playing,
 * and ends as Lost or Closed until CloseDLL makes it Idle.
 */
#include "platform/netlib/NetPeer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/netlib/NetCommandLine.h"

namespace plat {
namespace {

constexpr char kTokenMark[] = "VARDEK-NETLIB";
constexpr size_t kSharedBufferBytes = 4096;
constexpr size_t kUserDataBytes = 1024;

const char* RefusalText(NetRefusal reason) {
  switch (reason) {
    case NetRefusal::Version:
      return "The host runs another version of the program.";
    case NetRefusal::Full:
      return "The network game is full.";
    case NetRefusal::Started:
      return "The network game has already started.";
    default:
      return "The host could not read this program's greeting.";
  }
}

// `size` must be at least 1: one byte is kept for the NUL, and size - 1 would wrap at 0.
void CopyText(char* out, size_t size, const std::string& text) {
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

NetPeer::NetPeer(NetEnvironment& environment, TransportMaker maker)
    : env(environment), makeTransport(std::move(maker)), sharedBuffer(kSharedBufferBytes, 0) {}

// CloseDLL returns at once without a transport, so an earlier call to it does no harm here.
NetPeer::~NetPeer() { CloseDLL(); }

// A line is cut at 511 characters to fit the buffer.
void NetPeer::Trace(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  env.Trace(line);
}

// --- Set-up ------------------------------------------------------------------------

int32_t NetPeer::TNWValidate(const char* id, uint8_t* tokenOut, int32_t* output1,
                             int32_t* output2, const char* /*programFolder*/,
                             const char* commandLine) {
  if (!id || !*id || !tokenOut || !output1 || !output2) return -1;
  NetChoice choice;
  choice.playerName = env.PlayerName();
  std::string error;
  // A choice on the command line skips the dialog, and bad options end the set-up without falling
  // back to it. Cancelling the dialog gives -1 with no error shown.
  switch (ParseNetOptions(commandLine ? commandLine : "", choice, error)) {
    case NetOptionResult::Invalid:
      env.ReportError(error.c_str());
      return -1;
    case NetOptionResult::None:
      if (!env.ChooseConnection(choice)) return -1;
      break;
    case NetOptionResult::Chosen:
      break;
  }
  gameId = id;
  version = env.ProgramVersion();
  if (!SetUp(choice)) return -1;
  std::memset(token, 0, sizeof token);
  std::memcpy(token, kTokenMark, sizeof kTokenMark);
  // The caller hands the token and both outputs back to InitializeDLL, which compares them with
  // the values kept here. A host on port 47624 gets 1 and 47624, a joiner on it 2 and 47624.
  std::memcpy(tokenOut, token, sizeof token);
  *output1 = hosting ? 1 : 2;
  *output2 = port;
  return 0;
}

// Makes the transport and starts listening or connecting, then resets the session. A failure is
// reported to the player and leaves no transport, which the other methods take as "no network".
bool NetPeer::SetUp(const NetChoice& choice) {
  hosting = choice.role == NetChoice::Role::Host;
  port = choice.port;
  char text[256];
  if (hosting && (choice.game.empty() || choice.people < 2 || choice.people > kNetMaxPlayers)) {
    env.ReportError("A network game needs a game and 2 to 8 people.");
    return false;
  }
  transport = makeTransport ? makeTransport() : nullptr;
  // This text stands when no transport could be made; otherwise Listen or Connect is given it to
  // replace with its own reason.
  std::string error = "the network cannot be used";
  const bool ok = transport && (hosting ? transport->Listen(port, kHostConnections, error)
                                        : transport->Connect(choice.address, port, error));
  if (!ok) {
    if (hosting)
      std::snprintf(text, sizeof text, "Could not host a network game on port %u: %s.",
                    static_cast<unsigned>(port), error.c_str());
    else
      std::snprintf(text, sizeof text, "Could not join the network game at %s:%u: %s.",
                    choice.address.c_str(), static_cast<unsigned>(port), error.c_str());
    env.ReportError(text);
    transport.reset();
    return false;
  }
  for (Seat& seat : seats) seat = Seat();
  for (Queue& q : queues) q = Queue();
  pending.clear();
  held.clear();
  hostPeer = -1;
  // No value of ConnectStatus, so GetWait asks for service at once until the program has read the
  // status for the first time.
  reportedStatus = INT32_MIN;
  lastError.clear();
  if (hosting) {
    game = choice.game;
    people = choice.people;
    // The host is always seat 0 and has no connection to itself, which is why the loops over
    // joiners start at 1.
    myIndex = 0;
    seats[0].taken = true;
    seats[0].name = CleanPlayerName(choice.playerName);
    phase = Phase::Hosting;
    Trace("NETLIB: hosting %s for %d people on port %u\n", game.c_str(), people,
          static_cast<unsigned>(port));
  } else {
    hostAddress = choice.address;
    // Nothing has been said to the host yet: the hello goes out when HandleEvent sees the
    // connection made.
    phase = Phase::Connecting;
    Trace("NETLIB: joining %s:%u\n", hostAddress.c_str(), static_cast<unsigned>(port));
  }
  myName = CleanPlayerName(choice.playerName);
  return true;
}

// A mismatch also clears an earlier success, and SendTCPMessage then refuses to send. The
// transport stays as it is.
int32_t NetPeer::InitializeDLL(const uint8_t* tokenIn, int32_t output1, int32_t output2) {
  initialised = transport && tokenIn && std::memcmp(tokenIn, token, sizeof token) == 0 &&
                output1 == (hosting ? 1 : 2) && output2 == port;
  return initialised ? 1 : 0;
}

// GameClose must run while the transport still exists, since it sends the farewell and disconnects
// through it.
void NetPeer::CloseDLL() {
  if (!transport) return;
  GameClose();
  transport.reset();
  initialised = false;
  phase = Phase::Idle;
}

// --- The transport -------------------------------------------------------------------

void NetPeer::Pump() {
  if (!transport) return;
  NetTransportEvent event;
  // The count is bounded so that a steady stream of packets cannot hold the game's one thread. The
  // transport is tested in each round because handling an event can run the game filter, which is
  // the program's own code.
  for (int32_t i = 0; i < kEventsPerCall && transport && transport->Poll(event); ++i)
    HandleEvent(event);
  if (hosting && phase == Phase::Hosting) {
    DropPendingHellos();
    ReviewHeldHellos();
  }
  DropSilentConnections();
}

// Returns a list of its own, so DropSilentConnections can change the seats while walking it.
// Connections that have not yet been given a seat are not in it: DropPendingHellos limits the wait
// for their greeting.
std::vector<int32_t> NetPeer::WatchedConnections() const {
  std::vector<int32_t> watched;
  if (!transport) return watched;
  if (!hosting) {
    if ((phase == Phase::Seated || phase == Phase::Playing) && hostPeer >= 0)
      watched.push_back(hostPeer);
    return watched;
  }
  if (phase != Phase::Hosting && phase != Phase::Playing) return watched;
  for (int32_t i = 1; i < kNetMaxPlayers; ++i)
    if (seats[i].taken && seats[i].peer >= 0) watched.push_back(seats[i].peer);
  return watched;
}

void NetPeer::DropSilentConnections() {
  for (const int32_t peer : WatchedConnections()) {
    const std::optional<uint32_t> silent = transport->SilentMs(peer);
    // No value means that the transport cannot tell, and the connection is then kept.
    if (!silent || *silent < kSilenceLimitMs) continue;
    Trace("NETLIB: connection %d answered nothing for %u ms: dropped\n", peer,
          static_cast<unsigned>(*silent));
    transport->Disconnect(peer);
    if (hosting) {
      // HostLost takes the connection off its seat, so a Disconnected event that comes later for
      // the same number finds no seat and changes nothing.
      HostLost(peer);
    } else {
      JoinerLost("The connection to the network game's host was lost.");
      return;
    }
  }
}

uint32_t NetPeer::NextSilenceDeadline() const {
  uint32_t next = kNetNoService;
  for (const int32_t peer : WatchedConnections()) {
    const std::optional<uint32_t> silent = transport->SilentMs(peer);
    // At the limit or past it the answer is 0, and 1 ms short of it 1. Without a watched
    // connection the result stays kNetNoService.
    if (silent) next = std::min(next, *silent >= kSilenceLimitMs ? 0u : kSilenceLimitMs - *silent);
  }
  return next;
}

// Starts from the transport's own wait and only ever shortens it, since an early call is harmless
// and a late one is not. A queued message, or a status the program has not read yet, makes it 0.
NetWait NetPeer::GetWait() {
  if (!transport) return {-1, kNetNoService};
  NetWait wait = transport->Wait();
  for (const Queue& q : queues)
    if (!q.frames.empty()) wait.serviceInMs = 0;
  if (ConnectStatus() != reportedStatus) wait.serviceInMs = 0;
  wait.serviceInMs = std::min(wait.serviceInMs, NextSilenceDeadline());
  if (hosting && phase == Phase::Hosting) {
    // A held greeting is looked at again a little later.
    const uint32_t now = env.Milliseconds();
    for (const Held& h : held) {
      // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it gives
      // 32. While the greeting is held the check repeats every kHeldReviewMs, because the older
      // connection may fall silent or close meanwhile.
      const uint32_t passed = now - h.since;
      wait.serviceInMs = std::min(wait.serviceInMs, passed > kGhostSilenceMs ? 0u : kHeldReviewMs);
    }
  }
  if (hosting && phase == Phase::Hosting && !pending.empty()) {
    // DropPendingHellos drops a connection once more than kHelloWaitMs
    // have passed since it came.
    const uint32_t now = env.Milliseconds();
    for (const Pending& p : pending) {
      const uint32_t passed = now - p.since;
      // The 1 is added because the drop needs more than kHelloWaitMs: when exactly that much has
      // passed, 1 ms is still left.
      const uint32_t left = passed > kHelloWaitMs ? 0 : kHelloWaitMs + 1 - passed;
      wait.serviceInMs = std::min(wait.serviceInMs, left);
    }
  }
  return wait;
}

// Handles one event to its end before the next is polled. This matters for frames, as a parsed
// packet's frame points into this event's bytes; Enqueue and the relay builder copy it.
void NetPeer::HandleEvent(NetTransportEvent& event) {
  using Kind = NetTransportEvent::Kind;
  if (hosting) {
    if (event.kind == Kind::Connected) {
      // A new connection has no seat. It waits here until its hello comes or DropPendingHellos
      // gives up on it.
      pending.push_back({event.peer, env.Milliseconds()});
    } else if (event.kind == Kind::Disconnected) {
      HostLost(event.peer);
    } else {
      NetPacket packet;
      if (ParseNetPacket(event.bytes.data(), event.bytes.size(), packet))
        HostReceive(event.peer, packet);
      else
        Malformed(event.peer, "unreadable packet");
    }
    return;
  }
  if (event.kind == Kind::Connected) {
    hostPeer = event.peer;
    transport->Send(hostPeer, NetHelloPacket(gameId, version, myName));
    transport->Flush();
  } else if (event.kind == Kind::Disconnected) {
    // Before the welcome a broken connection means that no game was found; afterwards it means
    // that a game was lost.
    if (phase == Phase::Connecting) {
      char text[256];
      std::snprintf(text, sizeof text, "No network game answered at %s:%u.", hostAddress.c_str(),
                    static_cast<unsigned>(port));
      JoinerLost(text);
    } else {
      JoinerLost("The connection to the network game's host was lost.");
    }
  } else {
    NetPacket packet;
    if (ParseNetPacket(event.bytes.data(), event.bytes.size(), packet))
      JoinerReceive(packet);
    else
      Malformed(event.peer, "unreadable packet from the host");
  }
}

// The peer is cut off at the first bad packet. For the host this costs one player, whom HostLost
// announces to the others; for a joiner it ends the game, since its only connection is the host.
void NetPeer::Malformed(int32_t peer, const char* what) {
  ++malformedPackets;
  Trace("NETLIB: %s: connection %d disconnected\n", what, peer);
  if (!transport) return;
  transport->Disconnect(peer);
  if (hosting)
    HostLost(peer);
  else
    JoinerLost("The network game's host sent a damaged message.");
}

// Copies the frame to the end of the sender's queue. `sender` must be 0-7, as seats found by
// SeatOfPeer and indices passed by ParseNetPacket are. Past either limit the new frame is dropped
// whole and the queued ones stay.
void NetPeer::Enqueue(int32_t sender, const uint8_t* frame, size_t size) {
  Queue& q = queues[sender];
  if (q.frames.size() >= kMaxQueuedFrames || q.bytes + size > kMaxQueuedBytes) {
    ++droppedFrames;
    // Traced once per flood: the flag stays set until a frame is accepted again.
    if (!q.flooding) Trace("NETLIB: too many messages from player %d: dropping\n", sender);
    q.flooding = true;
    return;
  }
  q.flooding = false;
  q.frames.emplace_back(frame, frame + size);
  q.bytes += size;
}

// --- The host ------------------------------------------------------------------------

int32_t NetPeer::SeatOfPeer(int32_t peer) const {
  for (int32_t i = 1; i < kNetMaxPlayers; ++i)
    if (seats[i].taken && seats[i].peer == peer) return i;
  return -1;
}

// Counts the host's own seat, and seats whose player is gone. The latter occur only once the game
// runs; before that HostLost empties the seat.
int32_t NetPeer::TakenSeats() const {
  return static_cast<int32_t>(
      std::count_if(std::begin(seats), std::end(seats), [](const Seat& s) { return s.taken; }));
}

void NetPeer::HostReceive(int32_t peer, const NetPacket& packet) {
  const int32_t seat = SeatOfPeer(peer);
  // Only a connection without a seat may greet, and only one with a seat may send frames.
  // Everything else a joiner sends counts as malformed.
  if (packet.type == NetPacketType::Hello && seat < 0) return HostHello(peer, packet);
  if (packet.type != NetPacketType::Frame || seat < 0) return Malformed(peer, "unexpected packet");
  if (phase != Phase::Playing) {
    Trace("NETLIB: message from player %d before the start: dropped\n", seat);
    return;
  }
  // The sender's number comes from his connection, not from his packet, so he cannot speak as
  // someone else. He is left out himself, because a joiner treats a relay of its own index as
  // malformed.
  SendToJoiners(NetRelayPacket(static_cast<uint8_t>(seat), packet.frame, packet.frameSize), peer);
  Enqueue(seat, packet.frame, packet.frameSize);
}

// Decides on one greeting: hold it, refuse it, give the player back his old seat, or seat him
// anew. `decided` is true when ReviewHeldHellos calls, and then the greeting is not held again.
void NetPeer::HostHello(int32_t peer, const NetPacket& packet, bool decided) {
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [peer](const Pending& p) { return p.peer == peer; }),
                pending.end());
  NetRefusal refusal = NetRefusal::None;
  const std::string name = CleanPlayerName(packet.name);
  const int32_t twin = phase == Phase::Hosting ? TwinSeat(peer, name) : -1;
  // The same name from the same machine may be a second copy of the program, or a player returning
  // after his first copy died. While the old connection still answers, the greeting is put aside
  // until time tells which. The stored packet owns its texts, so it outlives the event.
  if (twin > 0 && !decided && !IsSilent(twin)) {
    held.push_back({peer, env.Milliseconds(), packet});
    return;
  }
  const int32_t ghost = twin > 0 && IsSilent(twin) ? twin : -1;
  // packet.refusal carries the protocol mismatch found by ParseHello.
  if (packet.refusal != NetRefusal::None || packet.gameId != gameId || packet.version != version)
    refusal = NetRefusal::Version;
  else if (phase != Phase::Hosting)
    refusal = NetRefusal::Started;
  else if (ghost < 0 && TakenSeats() >= people)
    refusal = NetRefusal::Full;
  if (refusal != NetRefusal::None) {
    Trace("NETLIB: refusing connection %d: %s\n", peer, RefusalText(refusal));
    // Sent before the disconnect: the joiner records this reason, and JoinerLost then ignores the
    // loss of the connection that follows.
    transport->Send(peer, NetRefusePacket(refusal));
    transport->Disconnect(peer);
    return;
  }
  // For a new player the search below ends inside the table, since fewer than `people` seats, at
  // most 8, are taken.
  int32_t seat = 1;
  if (ghost > 0) {
    // His dead copy's connection goes; he keeps its seat and name.
    Trace("NETLIB: %s is back: connection %d replaces %d at seat %d\n", name.c_str(), peer,
          seats[ghost].peer, ghost);
    transport->Disconnect(seats[ghost].peer);
    // From here the old connection's number belongs to no seat, so its end is not taken for the
    // player leaving.
    seats[ghost].peer = peer;
    queues[ghost] = Queue();
    seat = ghost;
  } else {
    while (seats[seat].taken) ++seat;
    std::string taken[kNetMaxPlayers];
    // Empty seats give "", which cannot clash, as a cleaned name is never empty. A second "Ann" is
    // seated as "Ann 2".
    for (int32_t i = 0; i < kNetMaxPlayers; ++i) taken[i] = seats[i].taken ? seats[i].name : "";
    seats[seat] = Seat{true, false, peer, UniquePlayerName(name, taken, kNetMaxPlayers)};
  }
  Trace("NETLIB: %s takes seat %d\n", seats[seat].name.c_str(), seat);
  // Must go before any table, because a joiner accepts a roster or start only once a welcome has
  // seated it.
  transport->Send(peer, NetWelcomePacket(static_cast<uint8_t>(seat), game,
                                         static_cast<uint8_t>(people)));
  // The host counts too: with `people` 3 the game starts at the second joiner.
  if (TakenSeats() == people)
    HostStart();
  else
    SendRoster();
}

// Finds another live connection from the same machine seated under the same name. When the
// transport cannot name the machine there is no twin, and the greeting is decided at once.
int32_t NetPeer::TwinSeat(int32_t peer, const std::string& name) const {
  const std::string machine = transport->PeerMachine(peer);
  if (machine.empty()) return -1;
  for (int32_t i = 1; i < kNetMaxPlayers; ++i) {
    const Seat& s = seats[i];
    if (s.taken && s.peer >= 0 && s.peer != peer && s.name == name &&
        transport->PeerMachine(s.peer) == machine)
      return i;
  }
  return -1;
}

// A transport that cannot tell the silence counts as answering, so nobody loses a seat on a guess.
bool NetPeer::IsSilent(int32_t seat) const {
  if (seats[seat].peer < 0) return false;
  const std::optional<uint32_t> silent = transport->SilentMs(seats[seat].peer);
  return silent && *silent >= kGhostSilenceMs;
}

void NetPeer::ReviewHeldHellos() {
  const uint32_t now = env.Milliseconds();
  for (size_t i = 0; i < held.size();) {
    const int32_t twin = TwinSeat(held[i].peer, CleanPlayerName(held[i].hello.name));
    // Goes on waiting only while the twin is still seated, still answers and the time is not up.
    // If the twin has left or fallen silent, or time has run out, the greeting is decided now; in
    // the last case the newcomer gets a seat of his own under a changed name.
    if (twin > 0 && !IsSilent(twin) && now - held[i].since < kGhostSilenceMs) {
      ++i;
      continue;
    }
    // Copied because the entry is erased before HostHello reads it. The erase moves the next entry
    // to i, so i is not advanced.
    const Held h = held[i];
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    HostHello(h.peer, h.hello, true);
    if (phase != Phase::Hosting) return;
  }
}

void NetPeer::SendRoster() {
  std::string names[kNetMaxPlayers];
  // Lists empty seats too, as "", so that joiners also see who has left before the start. Each
  // joiner gets the same names but its own index.
  for (int32_t i = 0; i < people; ++i) names[i] = seats[i].taken ? seats[i].name : "";
  for (int32_t i = 1; i < people; ++i)
    if (seats[i].taken)
      transport->Send(seats[i].peer, NetTablePacket(NetPacketType::Roster, static_cast<uint8_t>(i),
                                                    static_cast<uint8_t>(people), names));
  transport->Flush();
}

void NetPeer::HostStart() {
  // Seats are taken lowest first, so a full table holds 0..people-1.
  std::string names[kNetMaxPlayers];
  for (int32_t i = 0; i < people; ++i) names[i] = seats[i].name;
  for (int32_t i = 1; i < people; ++i)
    transport->Send(seats[i].peer, NetTablePacket(NetPacketType::Start, static_cast<uint8_t>(i),
                                                  static_cast<uint8_t>(people), names));
  transport->Flush();
  // Frames are relayed only in this phase, so none is sent ahead of the Start packet; a joiner
  // ignores relays that reach it before its game has begun.
  phase = Phase::Playing;
  Trace("NETLIB: the game starts with %d players\n", people);
}

// Forgets a connection wherever it is noted: among the waiting, the held or the seated. It may be
// called more than once for the same one, as the later calls find nothing.
void NetPeer::HostLost(int32_t peer) {
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [peer](const Pending& p) { return p.peer == peer; }),
                pending.end());
  held.erase(std::remove_if(held.begin(), held.end(), [peer](const Held& h) { return h.peer == peer; }),
             held.end());
  const int32_t seat = SeatOfPeer(peer);
  if (seat < 0) return;
  Trace("NETLIB: player %d (%s) is gone\n", seat, seats[seat].name.c_str());
  // Cleared before the packets below are sent, so none goes to the lost connection.
  seats[seat].peer = -1;
  if (phase == Phase::Playing) {
    // In a running game the seat stays taken and is only marked gone: indices must not shift, and
    // what the player sent before can still be read from his queue. Before the start the seat is
    // emptied for the next joiner.
    seats[seat].gone = true;
    SendToJoiners(NetGonePacket(static_cast<uint8_t>(seat)), -1);
  } else if (phase == Phase::Hosting) {
    seats[seat] = Seat();
    queues[seat] = Queue();
    SendRoster();
  }
}

void NetPeer::DropPendingHellos() {
  const uint32_t now = env.Milliseconds();
  for (const Pending& p : pending)
    if (now - p.since > kHelloWaitMs) {
      Trace("NETLIB: connection %d said nothing: dropped\n", p.peer);
      transport->Disconnect(p.peer);
    }
  // Uses the same `now` and test as the loop above, so exactly the connections just disconnected
  // are removed.
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [now](const Pending& p) { return now - p.since > kHelloWaitMs; }),
                pending.end());
}

// Pass -1 to leave nobody out: seats without a connection are skipped anyway.
void NetPeer::SendToJoiners(const std::vector<uint8_t>& packet, int32_t exceptPeer) {
  for (int32_t i = 1; i < kNetMaxPlayers; ++i)
    if (seats[i].taken && seats[i].peer >= 0 && seats[i].peer != exceptPeer)
      transport->Send(seats[i].peer, packet);
  transport->Flush();
}

// --- A joiner ------------------------------------------------------------------------

void NetPeer::JoinerReceive(const NetPacket& packet) {
  // A case that returns has dealt with the packet. One that breaks has met a packet that does not
  // fit the phase or the seats, and falls to Malformed at the end, which drops the host.
  switch (packet.type) {
    case NetPacketType::Welcome:
      if (phase != Phase::Connecting) break;
      myIndex = packet.index;
      game = packet.name;
      people = packet.people;
      phase = Phase::Seated;
      Trace("NETLIB: seated at %d for %s\n", myIndex, game.c_str());
      // The game's name is known only now, so a filter set earlier is asked here.
      CheckGameAccepted();
      return;
    case NetPacketType::Roster:
    case NetPacketType::Start:
      if (phase != Phase::Seated) break;
      myIndex = packet.index;
      // Rewrites the whole table, so seats the packet does not list become empty. Joiners have no
      // connection to each other, hence peer -1.
      for (int32_t i = 0; i < kNetMaxPlayers; ++i) {
        const bool taken = i < packet.seats && packet.present[i];
        seats[i] = Seat{taken, false, -1, taken ? packet.names[i] : ""};
      }
      if (packet.type == NetPacketType::Start) {
        people = packet.seats;
        phase = Phase::Playing;
        Trace("NETLIB: the game starts; I am player %d\n", myIndex);
      }
      return;
    case NetPacketType::Refuse:
      if (phase != Phase::Connecting) break;
      JoinerLost(RefusalText(packet.refusal));
      return;
    case NetPacketType::Relay:
      // Returns rather than breaks: relays still under way when the game ended here are no fault
      // of the host.
      if (phase != Phase::Playing) return;  // after this machine left
      if (packet.index == myIndex || !seats[packet.index].taken) break;
      Enqueue(packet.index, packet.frame, packet.frameSize);
      return;
    case NetPacketType::Gone:
      if (phase == Phase::Playing && packet.index == 0) {
        // The host says it leaves: the game is over for everyone.
        JoinerLost("The game's creator has left the network game.");
        return;
      }
      if (phase != Phase::Playing || packet.index == myIndex || !seats[packet.index].taken) break;
      Trace("NETLIB: player %d (%s) is gone\n", packet.index, seats[packet.index].name.c_str());
      // The queue is left alone, so messages that came before the farewell can still be taken.
      seats[packet.index].gone = true;
      return;
    default:
      break;
  }
  Malformed(hostPeer, "unexpected packet from the host");
}

void NetPeer::JoinerLost(const std::string& why) {
  // The first reason wins: a refusal's text is not replaced by the disconnect that follows it, and
  // leaving by choice is not turned into a loss.
  if (phase == Phase::Lost || phase == Phase::Closed) return;
  Trace("NETLIB: %s\n", why.c_str());
  lastError = why;
  phase = Phase::Lost;
}

// Runs both when the game becomes known and when the filter is set, so the order of the two does
// not matter. Without a filter every game is accepted.
void NetPeer::CheckGameAccepted() {
  if (!filter || game.empty()) return;
  if (phase != Phase::Hosting && phase != Phase::Seated && phase != Phase::Playing) return;
  if (filter(game.c_str())) return;
  char text[256];
  std::snprintf(text, sizeof text, "%s cannot be played over the network with this program.",
                game.c_str());
  GameClose();
  // Set after GameClose, which clears the error and sets Closed. JoinerLost would do nothing in
  // that phase, so both fields are written directly.
  lastError = text;
  phase = Phase::Lost;
}

// --- Messages ------------------------------------------------------------------------

int32_t NetPeer::SendTCPMessage(const uint8_t* frame, uint32_t bytes) {
  Pump();
  if (!initialised || phase != Phase::Playing || !IsWellFormedFrame(frame, bytes)) return 0;
  if (hosting)
    SendToJoiners(NetRelayPacket(0, frame, bytes), -1);
  else {
    transport->Send(hostPeer, NetFramePacket(frame, bytes));
    transport->Flush();
  }
  return 1;
}

int32_t NetPeer::CheckForAnyTCPMessage() {
  Pump();
  for (const Queue& q : queues)
    if (!q.frames.empty()) return 0;
  return 1;
}

// Leaves the message in its queue. For a 12-byte frame and a 4-byte buffer it copies the length
// field and returns 12, the size RecvTCPMessage will need.
int32_t NetPeer::PeekForTCPMessage(uint8_t* buffer, int32_t bufferSize, int32_t player) {
  Pump();
  if (player < 0 || player >= kNetMaxPlayers) return -2;
  const Queue& q = queues[player];
  if (q.frames.empty()) return -1;
  const std::vector<uint8_t>& frame = q.frames.front();
  if (buffer && bufferSize > 0)
    std::memcpy(buffer, frame.data(),
                std::min({frame.size(), size_t{4}, static_cast<size_t>(bufferSize)}));
  return static_cast<int32_t>(frame.size());
}

int32_t NetPeer::RecvTCPMessage(uint8_t* buffer, int32_t size, int32_t player) {
  Pump();
  if (!buffer || player < 0 || player >= kNetMaxPlayers) return 0;
  Queue& q = queues[player];
  // A buffer that is too small takes nothing, and the message stays first in the queue.
  if (q.frames.empty() || size < 0 || static_cast<size_t>(size) < q.frames.front().size())
    return 0;
  const std::vector<uint8_t>& frame = q.frames.front();
  std::memcpy(buffer, frame.data(), frame.size());
  const auto taken = static_cast<int32_t>(frame.size());
  // The size must be read before pop_front, which destroys the frame. Lowering the byte count
  // makes room again under Enqueue's limit.
  q.bytes -= frame.size();
  q.frames.pop_front();
  return taken;
}

// --- Players and the game ------------------------------------------------------------

int32_t NetPeer::GetNumberOfPlayers(uint8_t* /*scratch*/) {
  Pump();
  return static_cast<int32_t>(std::count_if(std::begin(seats), std::end(seats),
                                            [](const Seat& s) { return s.taken && !s.gone; }));
}

int32_t NetPeer::GetPlayerXName(uint8_t* record, int32_t player) {
  Pump();
  // Zeroed before the checks, so an empty or invalid seat leaves a blank record and no old name.
  if (record) std::memset(record, 0, kNetPlayerRecordBytes);
  if (player < 0 || player >= kNetMaxPlayers) return 0;
  const Seat& seat = seats[player];
  if (!seat.taken || seat.gone) return 0;
  if (record) CopyText(reinterpret_cast<char*>(record), kNetNameBytes, seat.name);
  return 1;
}

int32_t NetPeer::CheckGameConnectStatus() {
  Pump();
  // Remembered so that GetWait can tell when the status has changed since the program last read
  // it.
  reportedStatus = ConnectStatus();
  return reportedStatus;
}

int32_t NetPeer::ConnectStatus() const {
  switch (phase) {
    case Phase::Playing:
      return 1;
    case Phase::Lost:
    case Phase::Closed:
    case Phase::Idle:
      return -1;
    // Hosting, Connecting and Seated all count as not ready.
    default:
      return 0;
  }
}

// Leaves the game but keeps the transport, which CloseDLL frees. A second call does nothing, while
// a call after a loss still runs, clears the error and ends as Closed.
void NetPeer::GameClose() {
  if (!transport || phase == Phase::Closed || phase == Phase::Idle) return;
  Trace("NETLIB: leaving the game\n");
  if (hosting) {
    // Goes out before the disconnects, so joiners can report that the creator left rather than a
    // lost connection.
    if (phase == Phase::Playing) SendToJoiners(NetGonePacket(0), -1);
    for (int32_t i = 1; i < kNetMaxPlayers; ++i)
      if (seats[i].taken && seats[i].peer >= 0) transport->Disconnect(seats[i].peer);
    for (const Pending& p : pending) transport->Disconnect(p.peer);
    for (const Held& h : held) transport->Disconnect(h.peer);
    pending.clear();
    held.clear();
  } else {
    if (hostPeer >= 0) transport->Disconnect(hostPeer);
  }
  transport->Flush();
  lastError.clear();
  phase = Phase::Closed;
}

// `out` must hold kNetOptionBytes; it is made empty first, so an unknown option leaves "". Besides
// "game" it knows "people", written as decimal text.
int32_t NetPeer::GetGameOption(const char* name, char* out) {
  Pump();
  if (!out) return 0;
  out[0] = 0;
  if (!name) return 0;
  if (std::strcmp(name, "game") == 0) {
    CopyText(out, kNetOptionBytes, game);
    return 1;
  }
  if (std::strcmp(name, "people") == 0) {
    CopyText(out, kNetOptionBytes, std::to_string(people));
    return 1;
  }
  return 0;
}

int32_t NetPeer::CheckPlayerConnectStatus(int32_t player) {
  Pump();
  if (player < 0 || player >= kNetMaxPlayers) return -2;
  // Answered from the phase alone. Before the start and after the end every valid index gives -1,
  // this machine's own included.
  if (player == myIndex && phase == Phase::Playing) return 1;
  const Seat& seat = seats[player];
  if (!seat.taken || seat.gone || phase != Phase::Playing) return -1;
  return 1;
}

// The host's own seat 0 cannot be dropped, nor a seat whose connection has already gone.
void NetPeer::DropPlayer(int32_t player) {
  if (!hosting || !transport || player <= 0 || player >= kNetMaxPlayers) return;
  const int32_t peer = seats[player].peer;
  if (!seats[player].taken || peer < 0) return;
  Trace("NETLIB: player %d (%s) is disconnected by the host\n", player,
        seats[player].name.c_str());
  transport->Disconnect(peer);
  // Called directly, so the other machines are told now and not when a transport event arrives.
  HostLost(peer);
  // What he sent and nobody took yet goes with him.
  queues[player] = Queue();
}

// Nobody joins a running game here (the host refuses it), so no new
// player ever waits to be activated.
void NetPeer::ActivateNewPlayerX(int32_t /*player*/) { Pump(); }

void NetPeer::TellMeChatMessReceived(int32_t on, NetChatCallback callback, int32_t, int32_t) {
  chatCallback = on ? callback : nullptr;
}

void NetPeer::TellMeSpecialChatReceived(int32_t on, NetSpecialChatCallback callback, int32_t,
                                        int32_t) {
  specialChatCallback = on ? callback : nullptr;
}

void NetPeer::TellMeGameAttempted(int32_t on, NetGameFilter newFilter, int32_t, int32_t) {
  filter = on ? newFilter : nullptr;
  // The game may already be known, so the new filter is asked at once, and a refusal ends the
  // session within this call.
  CheckGameAccepted();
}

// Data shorter than the buffer replaces only its start; data that is too long changes nothing.
int32_t NetPeer::SetGameServerBufferData(const uint8_t* data, int32_t size) {
  if (!data || size < 0 || static_cast<size_t>(size) > sharedBuffer.size()) return 0;
  std::memcpy(sharedBuffer.data(), data, static_cast<size_t>(size));
  return 1;
}

int32_t NetPeer::SetGameState(int32_t state) {
  gameState = state;
  return 1;
}

// Replaces the whole block, so a shorter one leaves nothing of the old; a refused one keeps it.
int32_t NetPeer::SaveUserGameData(const uint8_t* data, int32_t size) {
  if (!data || size < 0 || static_cast<size_t>(size) > kUserDataBytes) return 0;
  userData.assign(data, data + size);
  return 1;
}

// Copies what fits and returns that count: 100 saved bytes read with size 40 give the first 40.
int32_t NetPeer::GetUserGameData(uint8_t* data, int32_t size) {
  if (!data || size < 0) return 0;
  const size_t n = std::min(userData.size(), static_cast<size_t>(size));
  std::memcpy(data, userData.data(), n);
  return static_cast<int32_t>(n);
}

}  // namespace plat
