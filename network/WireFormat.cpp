/*
 * Packs messages for the wire and takes received ones apart. On the way out, pairs gather in one
 * ParameterList buffer, whose bytes BuildFrame can then copy behind a header. On the way in,
 * FindParameter scans the payload from its start at each lookup, so nothing parsed is kept between
 * calls. Both directions rely on 0x01 between fields and NUL at the end, so neither byte may occur
 * inside a name or value.
 */
#include "network/WireFormat.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Object.h"

namespace {

constexpr uint8_t kSeparator = 0x01;

}  // namespace

// The length counts the payload alone, lowest byte first: 300 goes out as 2C 01 00 00. With null
// data and a nonzero length the payload stays zeros.
std::vector<uint8_t> BuildFrame(uint8_t kind, const uint8_t* data, uint32_t length) {
  std::vector<uint8_t> frame(kFrameHeaderSize + length);
  for (size_t i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(length >> (8 * i));
  frame[4] = kind;
  if (length > 0 && data) std::memcpy(frame.data() + kFrameHeaderSize, data, length);
  return frame;
}

// --- The outgoing list -------------------------------------------------------------

ParameterList::~ParameterList() { Clear(); }

void ParameterList::Clear() {
  AccountedFree(text);
  text = nullptr;
  length = 0;
  capacity = 0;
}

bool ParameterList::AddString(const char* name, const char* value) {
  if (!name) name = "";
  if (!value) value = "";
  const size_t nameLength = std::strlen(name), valueLength = std::strlen(value);
  // The pair over the current NUL: separator, name, 0x01, value, NUL.
  const size_t used = length == 0 ? 0 : length - 1;
  // A=1 in an empty list needs 4 bytes; B=23 after it starts over the old NUL at 3 and needs 3 + 1
  // + 1 + 1 + 2 + 1 = 9.
  const size_t needed = used + (length == 0 ? 0 : 1) + nameLength + 1 + valueLength + 1;
  if (needed > capacity) {
    size_t grown = capacity;
    while (grown < needed) grown += kGrowth;
    // Kept in a separate pointer until checked, so a failed growth leaves text, length and
    // capacity as they were.
    auto* bigger = static_cast<uint8_t*>(AccountedRealloc(text, grown));
    if (!bigger) return false;
    text = bigger;
    capacity = grown;
  }
  size_t at = used;
  if (length != 0) text[at++] = kSeparator;
  std::memcpy(text + at, name, nameLength);
  at += nameLength;
  text[at++] = kSeparator;
  std::memcpy(text + at, value, valueLength);
  at += valueLength;
  text[at++] = 0;
  length = at;
  return true;
}

bool ParameterList::AddInt(const char* name, int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  return AddString(name, digits);
}

// --- Received lists ----------------------------------------------------------------

bool IsWholeParameterList(const std::vector<uint8_t>& payload) {
  return !payload.empty() && std::memchr(payload.data(), 0, payload.size()) != nullptr;
}

int32_t FindParameter(const std::vector<uint8_t>& payload, const char* name, char* out,
                      bool& found) {
  found = false;
  if (out) out[0] = 0;
  if (!name || !IsWholeParameterList(payload)) return 0;
  const auto* text = reinterpret_cast<const char*>(payload.data());
  const size_t end = std::strlen(text);  // within the payload: it holds a NUL
  const size_t nameLength = std::strlen(name);
  size_t at = 0;
  while (at < end) {
    const char* sep = static_cast<const char*>(std::memchr(text + at, kSeparator, end - at));
    const size_t nameEnd = sep ? static_cast<size_t>(sep - text) : end;
    const size_t valueStart = sep ? nameEnd + 1 : end;
    const char* next =
        static_cast<const char*>(std::memchr(text + valueStart, kSeparator, end - valueStart));
    const size_t valueEnd = next ? static_cast<size_t>(next - text) : end;
    // The lengths must agree too, so STATE does not match STATENUM; of duplicate names the first
    // wins.
    if (nameEnd - at == nameLength && std::memcmp(text + at, name, nameLength) == 0) {
      found = true;
      char local[kParameterValueSize];
      char* value = out ? out : local;
      const size_t n = std::min(valueEnd - valueStart, kParameterValueSize - 1);
      std::memcpy(value, text + valueStart, n);
      value[n] = 0;
      if (out) return 0;
      errno = 0;
      const long number = std::strtol(value, nullptr, 10);
      // Where long is wider than 32 bits, this holds 3000000000 at 2147483647 instead of letting
      // the cast change it.
      if (number > INT32_MAX) return INT32_MAX;
      if (number < INT32_MIN) return INT32_MIN;
      return static_cast<int32_t>(number);
    }
    at = valueEnd + 1;
  }
  return 0;
}

bool CleanChatText(const std::vector<uint8_t>& payload, std::string& out) {
  out.clear();
  if (payload.empty()) return false;
  // A text of 230 characters with its NUL at index 230 still passes; a first NUL at 231 or later
  // is refused.
  const size_t limit = std::min(payload.size(), kChatTextMax + 1);
  const void* nul = std::memchr(payload.data(), 0, limit);
  if (!nul) return false;
  const size_t length = static_cast<size_t>(static_cast<const uint8_t*>(nul) - payload.data());
  for (size_t i = 0; i < length && out.size() < kChatTextMax; ++i) {
    const uint8_t c = payload[i];
    // Bytes from 0x80 up are kept. Text made of control characters alone gives an empty string,
    // and still true.
    if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
  }
  return true;
}
