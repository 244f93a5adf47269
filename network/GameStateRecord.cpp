/*
 * Keeps one network game state in a single byte buffer that the record owns and frees. Make checks
 * the size once, so the header accessors can use bytes 0 to 11 without checks of their own.
 * Numbers are put together byte by byte, which keeps the layout the same whatever the machine's
 * byte order or alignment.
 */
#include "network/GameStateRecord.h"

#include <algorithm>
#include <cstring>

GameStateRecord* GameStateRecord::Make(size_t size) {
  if (size < kHeaderSize || size > kMaxSize) return nullptr;
  auto* bytes = static_cast<uint8_t*>(AccountedCalloc(size));
  if (!bytes) return nullptr;
  auto* record = new GameStateRecord(bytes, size);
  if (!record) AccountedFree(bytes);
  return record;
}

GameStateRecord::~GameStateRecord() { AccountedFree(bytes); }

int32_t GameStateRecord::StateNumber() const { return RecordI32(bytes); }

void GameStateRecord::SetStateNumber(int32_t number) { PutRecordI32(bytes, number); }

// The signed cast makes a stored 0xFF read back as -1, not 255.
int32_t GameStateRecord::Player() const { return static_cast<int8_t>(bytes[4]); }

void GameStateRecord::SetPlayer(int32_t player) { bytes[4] = static_cast<uint8_t>(player); }

void GameStateRecord::CopyFrom(const uint8_t* from, size_t fromSize) {
  if (!from) return;
  // A shorter source leaves the bytes beyond its end unchanged.
  std::memcpy(bytes, from, std::min(fromSize, size));
  std::memset(bytes + 8, 0, 4);
}

int32_t RecordI32(const uint8_t* at) {
  // Widening to unsigned first keeps the shift by 24 out of the sign bit; bytes 01 02 00 00 give
  // 513.
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 |
                              static_cast<uint32_t>(at[3]) << 24);
}

void PutRecordI32(uint8_t* at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

int16_t RecordI16(const uint8_t* at) {
  return static_cast<int16_t>(static_cast<uint16_t>(at[0] | at[1] << 8));
}

void PutRecordI16(uint8_t* at, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}
