// The network library itself, over any transport: the host's table of
// seats (contiguous indices from 0, unique printable names, refusals of
// another version, a full table and a join after the start), the relay of
// every frame to the other players stamped with the real sender, one queue
// per sender on every machine, and the connection statuses.
//
// What a peer sends is never trusted: a packet that cannot be read is
// traced and its sender disconnected (a host that sends one ends the
// connection); queues are capped, so a flood cannot use up memory, and each
// call handles a bounded number of transport events, so it cannot freeze
// the game.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/netlib/NetLibrary.h"
#include "platform/netlib/NetPackets.h"
#include "platform/netlib/NetTransport.h"

namespace plat {

class NetPeer : public NetLibrary {
 public:
  using TransportMaker = std::function<std::unique_ptr<NetTransport>()>;

  // Frames a sender may have waiting at this machine, and their bytes;
  // beyond either, further frames from that sender are dropped.
  static constexpr size_t kMaxQueuedFrames = 16384;
  static constexpr size_t kMaxQueuedBytes = 8u << 20;
  // Transport events handled by one call.
  static constexpr int32_t kEventsPerCall = 256;
  // A connection that has not said hello by then is dropped.
  static constexpr uint32_t kHelloWaitMs = 10000;
  // Connections the host accepts at once (refusals need a connection too).
  static constexpr int32_t kHostConnections = 16;
  // A seated joiner silent this long, whose name and machine greet the
  // host again, is taken for a copy that died: the newcomer gets his seat.
  // The greeting waits that long at most for the old connection to fall
  // silent (a live twin keeps answering, and the newcomer is seated
  // beside him).
  static constexpr uint32_t kGhostSilenceMs = 1500;
  // A connection that has answered nothing for this long is gone: the
  // transport pings a quiet connection every half second, so a live
  // machine, however slow, answers well within it, and a vanished one is
  // noticed within about 4 s whatever the transport's resend schedule.
  static constexpr uint32_t kSilenceLimitMs = 3500;
  static constexpr uint32_t kHeldReviewMs = 100;

  NetPeer(NetEnvironment& environment, TransportMaker makeTransport);
  ~NetPeer() override;

  int32_t TNWValidate(const char* gameId, uint8_t* token, int32_t* output1, int32_t* output2,
                      const char* programFolder, const char* commandLine) override;
  int32_t InitializeDLL(const uint8_t* token, int32_t output1, int32_t output2) override;
  void CloseDLL() override;
  int32_t SendTCPMessage(const uint8_t* frame, uint32_t bytes) override;
  int32_t CheckForAnyTCPMessage() override;
  int32_t PeekForTCPMessage(uint8_t* buffer, int32_t bufferSize, int32_t player) override;
  int32_t RecvTCPMessage(uint8_t* buffer, int32_t size, int32_t player) override;
  int32_t GetNumberOfPlayers(uint8_t* scratch) override;
  int32_t GetMyPlayerNumber() override { return myIndex; }
  int32_t GetPlayerXName(uint8_t* record, int32_t player) override;
  int32_t CheckGameConnectStatus() override;
  void GameClose() override;
  int32_t GetGameOption(const char* name, char* out) override;
  int32_t CheckPlayerConnectStatus(int32_t player) override;
  void ActivateNewPlayerX(int32_t player) override;
  int32_t GetNewPlayersIndex() override { return -1; }
  int32_t WasGameRunning() override { return 0; }
  void TellMeChatMessReceived(int32_t on, NetChatCallback callback, int32_t, int32_t) override;
  void TellMeSpecialChatReceived(int32_t on, NetSpecialChatCallback callback, int32_t,
                                 int32_t) override;
  void TellMeGameAttempted(int32_t on, NetGameFilter filter, int32_t, int32_t) override;
  void* GetGatheringPlaceHwnd() override { return nullptr; }
  uint8_t* GetGameServerBufferData() override { return sharedBuffer.data(); }
  int32_t SetGameServerBufferData(const uint8_t* data, int32_t size) override;
  int32_t SetGameState(int32_t state) override;
  int32_t SaveUserGameData(const uint8_t* data, int32_t size) override;
  int32_t GetUserGameData(uint8_t* data, int32_t size) override;
  std::string GetLastError() override { return lastError; }
  void KeepAlive() override { Pump(); }
  // The transport's wait, the host's unanswered connections' deadlines,
  // and at once while a received frame waits to be taken or the
  // connection's status is not the one CheckGameConnectStatus last gave.
  NetWait GetWait() override;
  void DropPlayer(int32_t player) override;

  // For tests: frames dropped because a sender's queue was full, and the
  // malformed packets met.
  uint64_t DroppedFrames() const { return droppedFrames; }
  uint64_t MalformedPackets() const { return malformedPackets; }

 private:
  enum class Phase : uint8_t {
    Idle,        // nothing set up
    Hosting,     // the host waits for its players
    Connecting,  // a joiner waits for the host to answer
    Seated,      // a joiner has its seat and waits for the start
    Playing,     // the game has started
    Lost,        // the connection ended or was refused
    Closed,      // this machine left the game
  };
  struct Seat {
    bool taken = false;   // a player sits here
    bool gone = false;    // the player left after the start
    int32_t peer = -1;    // the host's connection to him (-1: none, or this machine)
    std::string name;
  };
  struct Pending {
    int32_t peer = -1;
    uint32_t since = 0;
  };
  // A greeting from the name and machine of a seated joiner, waiting to
  // tell whether that joiner is alive.
  struct Held {
    int32_t peer = -1;
    uint32_t since = 0;
    NetPacket hello;
  };
  struct Queue {
    std::deque<std::vector<uint8_t>> frames;
    size_t bytes = 0;
    bool flooding = false;  // traced once per flood
  };

  bool SetUp(const NetChoice& choice);
  // What CheckGameConnectStatus gives now, without servicing anything.
  int32_t ConnectStatus() const;
  void Pump();
  void HandleEvent(NetTransportEvent& event);
  void HostReceive(int32_t peer, const NetPacket& packet);
  // `decided`: a held greeting whose wait is over.
  void HostHello(int32_t peer, const NetPacket& packet, bool decided = false);
  // The seat of a joiner with this name on the machine of connection
  // `peer` (another connection); -1 for none.
  int32_t TwinSeat(int32_t peer, const std::string& name) const;
  bool IsSilent(int32_t seat) const;
  // Greets the held greetings whose twin fell silent or whose wait is over.
  void ReviewHeldHellos();
  void HostLost(int32_t peer);
  void HostStart();
  void JoinerReceive(const NetPacket& packet);
  void JoinerLost(const std::string& why);
  void CheckGameAccepted();
  void DropPendingHellos();
  // Ends the connections silent for kSilenceLimitMs; GetWait's deadline of
  // the next one.
  void DropSilentConnections();
  uint32_t NextSilenceDeadline() const;
  // The connections to the other players (the host's to its joiners, a
  // joiner's to the host) once they are seated.
  std::vector<int32_t> WatchedConnections() const;
  void SendToJoiners(const std::vector<uint8_t>& packet, int32_t except);
  void SendRoster();
  void Enqueue(int32_t sender, const uint8_t* frame, size_t size);
  void Malformed(int32_t peer, const char* what);
  int32_t SeatOfPeer(int32_t peer) const;
  int32_t TakenSeats() const;
  void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));

  NetEnvironment& env;
  TransportMaker makeTransport;
  std::unique_ptr<NetTransport> transport;
  Phase phase = Phase::Idle;
  // The last status CheckGameConnectStatus gave (none yet: outside -1..1).
  int32_t reportedStatus = INT32_MIN;
  bool hosting = false;
  std::string gameId, version, game, hostAddress, myName;
  int32_t hostPeer = -1;  // a joiner's connection to the host
  int32_t people = 0;
  int32_t myIndex = 0;
  uint16_t port = 0;
  uint8_t token[kNetTokenBytes] = {};
  bool initialised = false;
  Seat seats[kNetMaxPlayers];
  std::vector<Pending> pending;
  std::vector<Held> held;
  Queue queues[kNetMaxPlayers];
  NetGameFilter filter = nullptr;
  NetChatCallback chatCallback = nullptr;
  NetSpecialChatCallback specialChatCallback = nullptr;
  std::string lastError;
  std::vector<uint8_t> sharedBuffer;
  std::vector<uint8_t> userData;
  int32_t gameState = 0;
  uint64_t droppedFrames = 0, malformedPackets = 0;
};

}  // namespace plat
