// A small synthesiser for the game's sound effects and music: tones built
// from partials with envelopes, filtered noise, a room reverb, and the
// conversion to the game's 16-bit and 8-bit samples. Everything is
// deterministic (noise from a seeded generator) so each run writes the same
// bytes. Buffers are float samples at 22,050 Hz, nominally within -1..1.
//
// Besides the effects the engine and shell use (sound.cpp), the helpers
// for card games' common sounds (CardSnap, CardSlide, Shuffle, Click,
// Chime, Chips) are here for the games' own recipes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace resgen::synth {

constexpr double kRate = 22050;
using Buffer = std::vector<float>;

// Seeded noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
  double Next();
  // 0..n-1.
  uint32_t Below(uint32_t n);

 private:
  uint32_t state;
};

// sin(2 pi x) from a table (x in cycles).
double Sine(double cycles);

// The frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(double midi);

size_t Frames(double seconds);
Buffer Silence(double seconds);

// One partial of a timbre: frequency ratio and level; `fade` shortens the
// partial's decay (higher partials of plucked sounds die first).
struct Partial {
  double ratio = 1, level = 1, fade = 0;
};

struct Timbre {
  std::vector<Partial> partials{{1, 1, 0}};
  double attack = 0.01;                    // seconds to full level
  double decay = 0;                        // exponential time constant after the attack; 0 holds
  double release = 0.05;                   // seconds to silence after the note's length
  double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
};

// Adds a note at `start` (seconds) lasting `length` (plus its release) at
// `hz` gliding to `toHz` (0: no glide) with peak `level`. With `wrap`, a
// note that runs past the end continues at the start (for loops).
void AddNote(Buffer& out, double start, double length, double hz, double level, const Timbre& t,
             bool wrap = false, double toHz = 0);

// Adds noise shaped by an envelope and a band (low and high cut-off in Hz;
// 0 for none), from `start` for `length` seconds.
struct NoiseShape {
  double attack = 0.002, decay = 0.05;  // exponential after the attack
  double lowCut = 0, highCut = 0;
  double sweepTo = 0;  // with a band: the high cut-off moves here over the length
};
void AddNoise(Buffer& out, Noise& noise, double start, double length, double level,
              const NoiseShape& shape, bool wrap = false);

// One-pole filters over a whole buffer.
void LowPass(Buffer& b, double hz);
void HighPass(Buffer& b, double hz);
// A small room (combs and all-passes); with `loop` the buffer is treated as
// endless, so the tail of its end sounds at its start.
void Reverb(Buffer& b, double mix, double size, bool loop);
// Crossfades the last `seconds` into the start, then drops them: the buffer
// then loops without a seam.
void MakeLoop(Buffer& b, double seconds);
void Scale(Buffer& b, double factor);
// Scales so the peak is `peak`.
void Normalize(Buffer& b, double peak);
void Mix(Buffer& into, const Buffer& from, double at, double level);

std::vector<int16_t> ToPcm16(const Buffer& b);
// 8-bit unsigned with the quantisation error fed forward (its noise moves
// up in frequency, where it is less heard).
std::vector<uint8_t> ToPcm8(const Buffer& b);

// --- Common effects -----------------------------------------------------------
Buffer Click(double hz = 1500);       // a button's short tick
Buffer CardSnap(uint32_t seed = 1);   // a card laid down
Buffer CardSlide(uint32_t seed = 2);  // a card drawn across the cloth
Buffer Shuffle(uint32_t seed = 3);    // a riffle of the deck
Buffer Chips(uint32_t seed = 4);      // chips stacked
// Bell notes (MIDI numbers) one after another `gap` seconds apart.
Buffer Chime(const std::vector<double>& notes, double gap, double ring = 0.8);

}  // namespace resgen::synth
