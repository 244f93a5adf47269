// A network game state: the record of kinds 16 and 17 and of the session's
// list of future states. Little-endian: state number (i32) at 0, the index
// of the player whose machine built it (signed byte) at 4, three bytes of
// padding, a 4-byte link at 8 (always 0 on the wire: in memory the list is
// linked through `next`), then the game's data, laid out by its adapter.
//
// A record is zero-filled when it is made, so nothing uninitialised ever
// reaches the wire.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/Object.h"

class GameStateRecord : public Object {
 public:
  static constexpr size_t kHeaderSize = 12;
  // The largest record any game uses is under 1 KB; nothing larger is made.
  static constexpr size_t kMaxSize = 4096;

  // A zero-filled record of `size` bytes (at least the header); null when
  // the size is out of range or no memory is left.
  static GameStateRecord* Make(size_t size);
  ~GameStateRecord() override;
  GameStateRecord(const GameStateRecord&) = delete;
  GameStateRecord& operator=(const GameStateRecord&) = delete;

  int32_t StateNumber() const;
  void SetStateNumber(int32_t number);
  int32_t Player() const;  // -128..127 as stored
  void SetPlayer(int32_t player);

  size_t Size() const { return size; }
  uint8_t* Bytes() { return bytes; }
  const uint8_t* Bytes() const { return bytes; }
  uint8_t* GameData() { return bytes + kHeaderSize; }
  const uint8_t* GameData() const { return bytes + kHeaderSize; }
  size_t GameDataSize() const { return size - kHeaderSize; }
  // Copies min(size, Size()) bytes in; the link field is set back to 0.
  void CopyFrom(const uint8_t* from, size_t fromSize);

  // The next record of the future-state list (not owned by this one).
  GameStateRecord* next = nullptr;

 private:
  GameStateRecord(uint8_t* bytes, size_t size) : bytes(bytes), size(size) {}
  uint8_t* bytes;
  size_t size;
};

// Little-endian fields inside a record's bytes, for the adapters.
int32_t RecordI32(const uint8_t* at);
void PutRecordI32(uint8_t* at, int32_t value);
int16_t RecordI16(const uint8_t* at);
void PutRecordI16(uint8_t* at, int16_t value);
