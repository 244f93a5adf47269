// A sound read from a RIFF WAVE file (resource type 1).
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/VSound.h"

// What a RIFF WAVE file holds: the first 16 bytes of its "fmt " chunk and
// where its "data" chunk lies inside the file.
struct WaveFileInfo {
  bool hasFormat = false;
  bool hasData = false;
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  const uint8_t* data = nullptr;
  uint32_t dataBytes = 0;
};

// Reads the chunks of a RIFF file of form "WAVE". Every chunk size is
// checked against the file: a chunk reaching past the end (or a file that
// is no RIFF WAVE) ends the parse, keeping only what was found before it.
// True when both chunks were found.
bool ParseWaveFile(const uint8_t* bytes, size_t size, WaveFileInfo& out);

class Sound : public VSound {
 public:
  // Made by ResourceManager::Get (type 1) when there is no compressed
  // sound of the number: loads WAVE resource `number` and keeps its
  // samples; a file without a usable format and data has none.
  Sound(int32_t number, ResourceManager* manager);
};
