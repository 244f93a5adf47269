// Speaks the characters' lines with the espeak-ng library, in its
// synchronous mode: the samples (16-bit mono at 22,050 Hz) and, from the
// library's phoneme events, where each phoneme starts. The sound marks of
// a line ({beep}, {boop}, {squawk}) are made here as short tones between
// the spoken parts.
//
// espeak-ng keeps global state: one Speaker at a time, on one thread. The
// lines must be spoken in a fixed order so that every run gives the same
// samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/voices_cast.h"

namespace resgen {

constexpr uint32_t kSpeechRate = 22050;

// Where a sound starts: an espeak-ng phoneme name ("aI", "m", "_:" ...), or
// one of the marks "{beep}", "{boop}", "{squawk}".
struct SpokenMark {
  uint32_t sample = 0;
  std::string phoneme;
};

struct SpokenLine {
  std::vector<int16_t> samples;
  std::vector<SpokenMark> marks;  // in sample order
};

class Speaker {
 public:
  Speaker() = default;
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Starts espeak-ng; false with a reason (no data, a sample rate other
  // than 22,050 Hz).
  bool Start(std::string& error);
  // Chooses the voice, pitch, range and speed of the following lines.
  bool SetVoice(const CastVoice& voice, std::string& error);
  // Speaks one line: the samples, trimmed of the silence around them and
  // brought to the voice's loudness, and the phoneme marks.
  bool Say(const std::string& text, SpokenLine& out, std::string& error);

 private:
  bool SpeakText(const std::string& text, SpokenLine& out, std::string& error);
  bool started_ = false;
  double loudness_ = 0.8;
};

}  // namespace resgen
