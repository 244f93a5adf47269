/*
 * Turns the peers' packets into bytes and back, and tidies the names they carry. ParseNetPacket
 * resets its output, picks a body parser by the first byte, and accepts the packet only when that
 * parser succeeded and the cursor stands exactly at the end. The parsers share one PacketReader,
 * so each read goes on where the last one stopped, and a chain joined by && gives up at the first
 * failure. The builders write the same layouts but leave the checking of index, reason and frame
 * to their caller.
 */
#include "platform/netlib/NetPackets.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr char kMagic[4] = {'V', 'N', 'E', 'T'};
constexpr size_t kMaxNameLength = kNetNameBytes - 1;

// A bounds-checked cursor over a packet: a read past the end fails and
// reads nothing.
class PacketReader {
 public:
  PacketReader(const uint8_t* bytes, size_t size) : bytes(bytes), size(size) {}
  bool U8(uint8_t& out) {
    if (position >= size) return false;
    out = bytes[position++];
    return true;
  }
  // Compares the length with what is left, not position + length with size: position never passes
  // size, so the subtraction cannot wrap. A length byte of 4 with 3 bytes behind it fails.
  bool Text(std::string& out, size_t maxLength) {
    uint8_t length = 0;
    if (!U8(length) || length > maxLength || size - position < length) return false;
    out.assign(reinterpret_cast<const char*>(bytes + position), length);
    position += length;
    return true;
  }
  // Hands out a pointer into the packet, not a copy, so it is valid only as long as the packet's
  // bytes.
  bool Bytes(const uint8_t*& out, size_t count) {
    if (size - position < count) return false;
    out = bytes + position;
    position += count;
    return true;
  }
  const uint8_t* Rest(size_t& count) {
    count = size - position;
    const uint8_t* at = bytes + position;
    position = size;
    return at;
  }
  bool AtEnd() const { return position == size; }

 private:
  const uint8_t* bytes;
  size_t size;
  size_t position = 0;
};

// Cuts the text by bytes to maxLength, which must fit the single length byte (63 and 31 are used
// here).
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t maxLength) {
  const size_t length = std::min(text.size(), maxLength);
  out.push_back(static_cast<uint8_t>(length));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

bool ParseHello(PacketReader& r, NetPacket& out) {
  const uint8_t* magic = nullptr;
  uint8_t protocol = 0;
  if (!r.Bytes(magic, sizeof kMagic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return false;
  if (!r.U8(protocol)) return false;
  // Another protocol number does not fail the parse: it is kept as a refusal, so that the host can
  // answer with a reason instead of treating the packet as damaged.
  out.refusal = protocol == kNetProtocolVersion ? NetRefusal::None : NetRefusal::Version;
  return r.Text(out.gameId, kNetMaxText) && r.Text(out.version, kNetMaxText) &&
         r.Text(out.name, kNetMaxText);
}

bool ParseTable(PacketReader& r, NetPacket& out) {
  if (!r.U8(out.index) || !r.U8(out.seats)) return false;
  // Must come before the loop, which writes names and present by seat number: both hold
  // kNetMaxPlayers entries.
  if (out.seats == 0 || out.seats > kNetMaxPlayers || out.index >= out.seats) return false;
  // A seat is taken exactly when it has a name: a taken seat without one,
  // or a name on an empty seat, is no table the host sends.
  for (uint8_t i = 0; i < out.seats; ++i) {
    uint8_t present = 0;
    if (!r.U8(present) || present > 1 || !r.Text(out.names[i], kMaxNameLength)) return false;
    // Refuses both mismatches: present 1 with "" compares true with true, present 0 with "Ann"
    // false with false.
    if ((present != 0) == out.names[i].empty()) return false;
    out.present[i] = present != 0;
  }
  return true;
}

bool ParseFrame(PacketReader& r, NetPacket& out) {
  out.frame = r.Rest(out.frameSize);
  return IsWellFormedFrame(out.frame, out.frameSize);
}

}  // namespace

bool IsWellFormedFrame(const uint8_t* frame, size_t size) {
  // The size test also guards the header reads below and keeps size - 5 from wrapping.
  if (!frame || size < 5 || size > kNetMaxFrame) return false;
  const uint32_t length = static_cast<uint32_t>(frame[0]) | static_cast<uint32_t>(frame[1]) << 8 |
                          static_cast<uint32_t>(frame[2]) << 16 |
                          static_cast<uint32_t>(frame[3]) << 24;
  // An 8-byte frame must carry the length 3.
  return length == size - 5;
}

bool ParseNetPacket(const uint8_t* bytes, size_t size, NetPacket& out) {
  // Starts from defaults so that nothing of an earlier packet stays. The type is set last, so
  // `out` means something only when the result is true.
  out = NetPacket();
  if (!bytes || size == 0) return false;
  PacketReader r(bytes + 1, size - 1);
  bool ok = false;
  switch (bytes[0]) {
    case static_cast<uint8_t>(NetPacketType::Hello):
      ok = ParseHello(r, out);
      break;
    case static_cast<uint8_t>(NetPacketType::Welcome):
      ok = r.U8(out.index) && out.index < kNetMaxPlayers && r.Text(out.name, kNetMaxText) &&
           r.U8(out.people) && out.people >= 2 && out.people <= kNetMaxPlayers;
      break;
    case static_cast<uint8_t>(NetPacketType::Roster):
    case static_cast<uint8_t>(NetPacketType::Start):
      ok = ParseTable(r, out);
      break;
    case static_cast<uint8_t>(NetPacketType::Refuse): {
      uint8_t reason = 0;
      ok = r.U8(reason) && reason >= 1 && reason <= 4;
      out.refusal = static_cast<NetRefusal>(reason);
      break;
    }
    case static_cast<uint8_t>(NetPacketType::Frame):
      ok = ParseFrame(r, out);
      break;
    case static_cast<uint8_t>(NetPacketType::Relay):
      ok = r.U8(out.index) && out.index < kNetMaxPlayers && ParseFrame(r, out);
      break;
    case static_cast<uint8_t>(NetPacketType::Gone):
      ok = r.U8(out.index) && out.index < kNetMaxPlayers;
      break;
    default:
      return false;
  }
  // Bytes left over make the packet malformed even when each field was good.
  if (!ok || !r.AtEnd()) return false;
  out.type = static_cast<NetPacketType>(bytes[0]);
  return true;
}

std::vector<uint8_t> NetHelloPacket(const std::string& gameId, const std::string& version,
                                    const std::string& name) {
  std::vector<uint8_t> out{static_cast<uint8_t>(NetPacketType::Hello)};
  out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
  out.push_back(kNetProtocolVersion);
  PutText(out, gameId, kNetMaxText);
  PutText(out, version, kNetMaxText);
  PutText(out, name, kNetMaxText);
  return out;
}

std::vector<uint8_t> NetWelcomePacket(uint8_t index, const std::string& game, uint8_t people) {
  std::vector<uint8_t> out{static_cast<uint8_t>(NetPacketType::Welcome), index};
  PutText(out, game, kNetMaxText);
  out.push_back(people);
  return out;
}

// `names` must hold at least `seats` entries. An empty name marks an empty seat, so a taken seat
// needs a real one, which CleanPlayerName provides.
std::vector<uint8_t> NetTablePacket(NetPacketType type, uint8_t yourIndex, uint8_t seats,
                                    const std::string* names) {
  std::vector<uint8_t> out{static_cast<uint8_t>(type), yourIndex, seats};
  for (uint8_t i = 0; i < seats; ++i) {
    out.push_back(names[i].empty() ? 0 : 1);
    PutText(out, names[i], kMaxNameLength);
  }
  return out;
}

std::vector<uint8_t> NetRefusePacket(NetRefusal reason) {
  return {static_cast<uint8_t>(NetPacketType::Refuse), static_cast<uint8_t>(reason)};
}

std::vector<uint8_t> NetFramePacket(const uint8_t* frame, size_t size) {
  std::vector<uint8_t> out{static_cast<uint8_t>(NetPacketType::Frame)};
  out.insert(out.end(), frame, frame + size);
  return out;
}

std::vector<uint8_t> NetRelayPacket(uint8_t sender, const uint8_t* frame, size_t size) {
  std::vector<uint8_t> out{static_cast<uint8_t>(NetPacketType::Relay), sender};
  out.insert(out.end(), frame, frame + size);
  return out;
}

std::vector<uint8_t> NetGonePacket(uint8_t index) {
  return {static_cast<uint8_t>(NetPacketType::Gone), index};
}

// Drops unprintable bytes first, then leading blanks, cuts to 31 bytes and only then trims the
// end, because the cut itself can leave a blank last. "  Bo<tab>b " without the angle-bracketed
// tab becomes "Bob".
std::string CleanPlayerName(const std::string& name) {
  std::string clean;
  for (char c : name)
    if (c >= 0x20 && c < 0x7F) clean.push_back(c);
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "Player";
  clean = clean.substr(first, kMaxNameLength);
  clean.erase(clean.find_last_not_of(' ') + 1);
  return clean;
}

// Each number gives a different candidate, so the loop ends after at most count + 1 tries. The
// name is shortened to make room for the suffix: a taken 31-byte name keeps 29 bytes and gains "
// 2".
std::string UniquePlayerName(const std::string& name, const std::string* taken, size_t count) {
  auto isTaken = [&](const std::string& candidate) {
    return std::find(taken, taken + count, candidate) != taken + count;
  };
  if (!isTaken(name)) return name;
  for (int n = 2;; ++n) {
    const std::string suffix = " " + std::to_string(n);
    std::string candidate = name.substr(0, kMaxNameLength - suffix.size()) + suffix;
    if (!isTaken(candidate)) return candidate;
  }
}

}  // namespace plat
