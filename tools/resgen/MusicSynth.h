// The background songs: gentle loops of about a minute, composed from a
// style (key, mode, tempo, chord progression, instruments) and a seed, and
// rendered as 8-bit mono samples at 22,050 Hz. Every note that rings past
// the loop's end sounds at its start, and the reverb runs round the loop,
// so the song repeats without a seam.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/resgen/SoundSynth.h"

namespace resgen::music {

enum class Lead : uint8_t { Flute, Bell, Marimba, Pluck, Muted, Glass };

struct Style {
  uint32_t seed = 1;
  double bpm = 90;
  int beatsPerBar = 4;      // 3 or 4
  int tonic = 60;           // MIDI note of the key's root (60 = middle C)
  std::vector<int> scale;   // semitones of the mode above the tonic (5 or 7 notes)
  std::vector<int> chords;  // scale degree (0-based) of each bar's chord, repeated
  bool sevenths = false;
  Lead lead = Lead::Flute;
  bool arpeggio = true;
  bool walkingBass = false;
  bool drums = false;
  bool shaker = false;
  bool drone = false;
  double swing = 0;  // delays the off-beat eighths by this share of an eighth
  double reverb = 0.25;
};

// Common modes.
const std::vector<int>& MajorScale();
const std::vector<int>& MinorScale();
const std::vector<int>& DorianScale();
const std::vector<int>& LydianScale();
const std::vector<int>& PentatonicScale();  // major pentatonic
const std::vector<int>& InScale();          // a five-note mode with half steps

// One loop of the song: a whole number of bars (a multiple of eight) at
// about the style's tempo, lasting `seconds`.
std::vector<uint8_t> Compose(const Style& style, double seconds = 60);

// A piece that plays once (the intro film's music): the tune over `bars`
// bars (an even number, at least two) at the style's tempo, then a closing
// bar on the tonic chord that rings on for `ring` seconds and fades out.
// Nothing wraps round to the start.
struct Cue {
  synth::Buffer samples;  // at synth::kRate
  double barSeconds = 0;
};
Cue ComposeCue(const Style& style, int bars, double ring);

}  // namespace resgen::music
