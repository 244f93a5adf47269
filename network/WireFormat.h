// The network wire format: frames (a u32 payload length, a kind byte and
// the payload), the text parameter lists most kinds carry (NAME 0x01 VALUE
// pairs separated by 0x01 and ended by a NUL), and the checks every
// received frame and list passes before anything reads it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The message kinds.
enum NetMessageKind : int32_t {
  kNetNewState = 16,           // SM_NEWSTATE: a game-state record with a move
  kNetPrevState = 17,          // SM_PREVSTATE: a record answering kind 18
  kNetWaitingForMove = 18,     // SM_WAITINGFORYOURMOVE: PLAYERNUM, STATENUM
  kNetPlayerReady = 19,        // an empty list
  kNetSharedBuffer = 20,
  kNetKind21 = 21,
  kNetPlayerGone = 22,
  kNetSharedBufferWrite = 23,
  kNetChatLine = 128,          // plain text and its NUL
  kNetPlayerAttributes = 129,  // GENDER
  kNetVersionRequest = 130,    // PLAYERNUM
  kNetVersionReply = 131,      // VERSION
  kNetDebugListener = 132,     // PLAYERNUM
  kNetDebugString = 133,       // STRING
  kNetCannedPhrase = 134,      // SOUND
  kNetEject = 135,             // PLAYERNUM, COUNT
  kNetPing = 136,              // PLAYERNUM
  kNetPingReply = 137,         // a single NUL
};

// The header before a frame's payload.
constexpr size_t kFrameHeaderSize = 5;
// Values copied out of a parameter list hold at most this many characters.
constexpr size_t kParameterValueSize = 128;
// A chat line holds at most this many characters.
constexpr size_t kChatTextMax = 230;

// The whole frame for a payload.
std::vector<uint8_t> BuildFrame(uint8_t kind, const uint8_t* data, uint32_t length);

// The outgoing parameter list: a growable text buffer (1000 bytes more each
// time it is full) with its used length, the terminating NUL included.
// Empty means no buffer.
class ParameterList {
 public:
  static constexpr size_t kGrowth = 1000;
  ParameterList() = default;
  ~ParameterList();
  ParameterList(const ParameterList&) = delete;
  ParameterList& operator=(const ParameterList&) = delete;

  // Appends NAME 0x01 VALUE (after a 0x01 when pairs are there already).
  // False when no memory could be had: the pair is left out.
  bool AddString(const char* name, const char* value);
  bool AddInt(const char* name, int32_t value);
  void Clear();
  // The text with its NUL, and its length (0 and null when empty).
  const uint8_t* Data() const { return text; }
  size_t Length() const { return length; }
  size_t Capacity() const { return capacity; }

 private:
  uint8_t* text = nullptr;
  size_t length = 0;
  size_t capacity = 0;
};

// A received parameter list is whole when its payload holds a NUL; the
// list ends at the first one. Without it the list is damaged and nothing
// may be read from it.
bool IsWholeParameterList(const std::vector<uint8_t>& payload);

// Looks `name` up in a received list (names match exactly). With `out`
// (kParameterValueSize bytes) the value is copied, cut to 127 characters,
// and the result is 0; without, the result is the value read as a decimal
// integer (0 when it has no digits; beyond the range of i32 it is held at
// its ends). `found` tells whether the pair is there.
int32_t FindParameter(const std::vector<uint8_t>& payload, const char* name, char* out,
                      bool& found);

// A chat line made safe to show: it must hold its NUL within the first
// kChatTextMax + 1 bytes (false: damaged); control characters are taken
// out and the text is cut to kChatTextMax characters.
bool CleanChatText(const std::vector<uint8_t>& payload, std::string& out);
