// The packets the network library's peers exchange: one byte of type, then
// its fields (little-endian; a text is a length byte and that many bytes).
// The host answers a joiner's hello with a welcome or a refusal, keeps the
// joiners up to date with the table (roster), starts the game, relays each
// player's frames to the others stamped with the real sender, and tells
// them when a player is gone.
//
// Every packet from a peer is read through ParseNetPacket, which never reads
// past the bytes received and refuses anything out of range.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/netlib/NetLibrary.h"

namespace plat {

enum class NetPacketType : uint8_t {
  Hello = 1,    // joiner -> host
  Welcome = 2,  // host -> joiner: accepted, with the game
  Roster = 3,   // host -> joiners: the table before the start
  Start = 4,    // host -> joiners: the game begins, the final table
  Refuse = 5,   // host -> joiner: not accepted (then disconnected)
  Frame = 6,    // joiner -> host: a message for the others
  Relay = 7,    // host -> joiner: a message and its sender
  Gone = 8,     // host -> joiners: a player has left
};

enum class NetRefusal : uint8_t {
  None = 0,
  Version = 1,    // another program or version
  Full = 2,       // the table is full
  Started = 3,    // the game has started
  Malformed = 4,  // the hello could not be read
};

constexpr uint8_t kNetProtocolVersion = 1;
constexpr size_t kNetMaxText = 63;  // longest text field (game names, versions)

struct NetPacket {
  NetPacketType type = NetPacketType::Hello;
  // Hello: gameId, version, name. Welcome: name = the game. Start/Roster:
  // names of the seats.
  std::string gameId, version, name;
  uint8_t index = 0;       // Welcome/Start: yours; Relay: the sender; Gone: who
  uint8_t people = 0;      // Welcome: players the host waits for
  NetRefusal refusal = NetRefusal::None;
  uint8_t seats = 0;       // Roster/Start: seats listed
  std::string names[kNetMaxPlayers];
  bool present[kNetMaxPlayers] = {};
  // Frame/Relay: the frame (header and payload), pointing into the packet
  // that was parsed.
  const uint8_t* frame = nullptr;
  size_t frameSize = 0;
};

// Reads one packet. False for anything malformed: an unknown type, a field
// past the end, a text too long, an index or count out of range, bytes left
// over, or a frame whose length field does not match or passes
// kNetMaxFrame.
bool ParseNetPacket(const uint8_t* bytes, size_t size, NetPacket& out);

// True when `frame` is one well-formed frame: at least the 5-byte header,
// at most kNetMaxFrame, and its length field equal to the payload's size.
bool IsWellFormedFrame(const uint8_t* frame, size_t size);

// Packet builders.
std::vector<uint8_t> NetHelloPacket(const std::string& gameId, const std::string& version,
                                    const std::string& name);
std::vector<uint8_t> NetWelcomePacket(uint8_t index, const std::string& game, uint8_t people);
// The seats 0..seats-1 with their names ("" for an empty seat).
std::vector<uint8_t> NetTablePacket(NetPacketType type, uint8_t yourIndex, uint8_t seats,
                                    const std::string* names);
std::vector<uint8_t> NetRefusePacket(NetRefusal reason);
std::vector<uint8_t> NetFramePacket(const uint8_t* frame, size_t size);
std::vector<uint8_t> NetRelayPacket(uint8_t sender, const uint8_t* frame, size_t size);
std::vector<uint8_t> NetGonePacket(uint8_t index);

// A player's name made safe to show and to store: printable ASCII only,
// blanks trimmed, at most 31 bytes; "Player" when nothing is left.
std::string CleanPlayerName(const std::string& name);
// `name` made different from every name in `taken` (count entries) by a
// suffix " 2", " 3", ... within 31 bytes.
std::string UniquePlayerName(const std::string& name, const std::string* taken, size_t count);

}  // namespace plat
