// Background music: a WAVE resource opened for streaming, not loaded. The
// stream starts past the canonical 44-byte WAVE header and stops 2 bytes
// short of the file's end (its length is the file's less 46), so the
// player streams the samples alone: 8-bit mono at 22,050 Hz.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/Resource.h"

class kivSong : public Resource {
 public:
  static constexpr int32_t kHeaderBytes = 44;
  static constexpr int32_t kTrimmedBytes = 46;

  // Opens WAVE resource `number` for streaming (null manager: the
  // application's). A file too short to hold any samples past the header
  // streams nothing.
  explicit kivSong(int32_t number, ResourceManager* manager = nullptr);

  // Whether there is something to stream: a file and at least one byte.
  bool HasStream() const { return streamFile != nullptr && streamLength > 0; }
};
