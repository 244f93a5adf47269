/*
 * Renders sounds by adding notes and shaped noise into float buffers, then running whole-buffer
 * steps over the result: filters, reverb, loop crossfade, gain and conversion to samples. AddNote
 * and AddNoise sum into what the buffer already holds, so layers stack in place, and without wrap
 * they drop whatever falls past its end; the buffer must be made long enough first. Tones read one
 * shared sine table, while noise comes from a generator the caller passes in, whose state runs on
 * from layer to layer. The effects at the end are recipes built from these parts.
 */
#include "tools/resgen/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// Built on the first call and shared afterwards. The extra last entry repeats the start of the
// cycle, so interpolating from index 4095 can read index 4096.
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * kPi * i / kTableSize));
    return t;
  }();
  return table;
}

// Without wrap the index may come back past n, so callers compare it with the buffer size before
// writing.
size_t Wrap(size_t i, size_t n, bool wrap) { return wrap ? i % n : i; }

}  // namespace

double Noise::Next() {
  // xorshift32: plenty for noise, and the same on every machine.
  state ^= state << 13;
  // A nonzero state never becomes zero under these shifts, which is why the constructor replaces
  // seed 0. State 2147483648 maps to exactly 0.
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<double>(state) / 2147483648.0 - 1.0;
}

uint32_t Noise::Below(uint32_t n) {
  // The state advances even for n = 0, so the sequence does not depend on the ranges asked for.
  Next();
  return n ? state % n : 0;
}

double Sine(double cycles) {
  const auto& table = SineTable();
  // Subtracting the floor also handles negative input: -0.25 cycles becomes 0.75, table entry
  // 3072, the trough of the sine.
  double x = (cycles - std::floor(cycles)) * kTableSize;
  auto i = static_cast<size_t>(x);
  double f = x - static_cast<double>(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Rounds to the nearest frame and takes negative times as 0: 0.001 s is 22.05 frames, giving 22.
size_t Frames(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

Buffer Silence(double seconds) { return Buffer(Frames(seconds), 0.0f); }

// One partial's oscillator: a 32-bit phase (a whole cycle is 2^32) read
// from the sine table with linear interpolation.
struct Oscillator {
  uint32_t phase = 0;
  double level = 0, fade = 1, fadeStep = 1, ratio = 1;

  float Next(const float* table, uint32_t step) {
    // The top 12 bits choose the entry and the low 20 bits give the fraction. Phase 2^30 is a
    // quarter cycle, entry 1024. Unsigned overflow in the addition below is what starts the next
    // cycle.
    uint32_t i = phase >> (32 - kTableBits);
    float f = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) *
              (1.0f / static_cast<float>(1u << (32 - kTableBits)));
    phase += step;
    return table[i] + (table[i + 1] - table[i]) * f;
  }
};

constexpr size_t kMaxPartials = 8;
constexpr double kCycle = 4294967296.0;

// Envelopes, glides and the partials' fades run as per-frame factors, so
// a note costs a few table reads per partial and frame; a note whose level
// has died away stops early.
void AddNote(Buffer& out, double start, double length, double hz, double level, const Timbre& t,
             bool wrap, double toHz) {
  if (out.empty() || hz <= 0 || level == 0) return;
  size_t first = Frames(start);
  size_t count = Frames(length + t.release);
  // A wrapped note is held to one trip round the buffer, so it never overlaps itself.
  if (wrap) count = std::min(count, out.size());
  size_t attackFrames = Frames(t.attack), holdFrames = Frames(length);
  double releaseFrames = std::max(1.0, t.release * kRate);
  double decayStep = t.decay > 0 ? std::exp(-1.0 / (t.decay * kRate)) : 1.0;
  // The glide multiplies by a constant ratio, which gives equal musical intervals in equal times.
  // It reaches toHz at the end of length and keeps moving through the release.
  double glideStep = toHz > 0 && length > 0 ? std::pow(toHz / hz, 1.0 / (length * kRate)) : 1.0;
  // A semitone is a factor of 2^(1/12), close to 1 + ln 2 / 12, so a depth of 1 swings the pitch
  // by about 5.8 percent.
  double vibrato = t.vibratoDepth * std::log(2.0) / 12;
  double nyquist = kRate / 2 * 0.9;
  Oscillator osc[kMaxPartials];
  size_t parts = std::min(t.partials.size(), kMaxPartials);
  for (size_t p = 0; p < parts; ++p) {
    osc[p].ratio = t.partials[p].ratio;
    // Partials starting at or above 9922.5 Hz are muted to avoid aliasing. A bell partial of ratio
    // 5.4 drops out for notes above about 1837 Hz.
    osc[p].level = hz * t.partials[p].ratio < nyquist ? t.partials[p].level : 0;
    // The fade is a rate per second on top of the note's envelope: 40 means a time constant of 25
    // ms.
    if (t.partials[p].fade > 0) osc[p].fadeStep = std::exp(-t.partials[p].fade / kRate);
  }
  const float* table = SineTable().data();
  bool steady = vibrato == 0 && glideStep == 1.0;
  uint32_t steps[kMaxPartials] = {};
  // Turns a frequency into a phase step, so 5512.5 Hz is a quarter cycle, 2^30. The 0.999 limit
  // keeps the product inside 32 bits for the cast.
  auto setSteps = [&](double freq) {
    for (size_t p = 0; p < parts; ++p)
      steps[p] = static_cast<uint32_t>(std::min(freq * osc[p].ratio / kRate, 0.999) * kCycle);
  };
  setSteps(hz);
  double decayed = 1.0, f = hz;
  uint32_t vibratoPhase = 0, vibratoStep = static_cast<uint32_t>(t.vibratoHz / kRate * kCycle);
  Oscillator vibratoOsc;
  for (size_t n = 0; n < count; ++n) {
    size_t at = Wrap(first + n, out.size(), wrap);
    if (at >= out.size()) break;
    // With no attack frames the division is never reached. The decay starts from 1.0 on the first
    // frame after the attack, so the level is continuous.
    double env = n < attackFrames ? static_cast<double>(n) / attackFrames : decayed;
    if (n >= attackFrames) decayed *= decayStep;
    // The release is a straight ramp laid over attack or decay, so a note shorter than its attack
    // still fades out from where it had got to.
    if (n >= holdFrames)
      env *= std::max(0.0, 1.0 - static_cast<double>(n - holdFrames) / releaseFrames);
    // This is 80 dB down, about 9.2 decay constants after the attack. A timbre with decay 0 stays
    // at 1.0 and runs its full count.
    if (n > attackFrames && decayed < 1e-4) break;
    if (!steady) {
      // Vibrato bends a copy; the glide's own frequency must not pick up the wobble, or it would
      // accumulate.
      double freq = f;
      if (vibrato > 0) {
        vibratoOsc.phase = vibratoPhase;
        freq *= 1.0 + vibrato * vibratoOsc.Next(table, vibratoStep);
        vibratoPhase = vibratoOsc.phase;
      }
      f *= glideStep;
      setSteps(freq);
    }
    double sum = 0;
    for (size_t p = 0; p < parts; ++p) {
      Oscillator& o = osc[p];
      float v = o.Next(table, steps[p]);
      sum += o.level * o.fade * v;
      o.fade *= o.fadeStep;
    }
    out[at] += static_cast<float>(level * env * sum);
  }
}

// One noise value is drawn per rendered frame, so changing the length or decay of one layer
// changes the noise of later layers using the same generator.
void AddNoise(Buffer& out, Noise& noise, double start, double length, double level,
              const NoiseShape& s, bool wrap) {
  size_t first = Frames(start);
  size_t count = Frames(length);
  if (wrap) count = std::min(count, out.size());
  size_t attackFrames = Frames(s.attack);
  // Unlike a timbre, decay 0 does not hold here: it is raised to 0.1 ms, which also avoids
  // dividing by zero.
  double decayStep = std::exp(-1.0 / (std::max(1e-4, s.decay) * kRate));
  double highCoefficient = 1 - std::exp(-2 * kPi * s.highCut / kRate);
  double lowCoefficient = std::exp(-2 * kPi * s.lowCut / kRate);
  double lowState = 0, highState = 0, previous = 0, decayed = 1.0;
  for (size_t n = 0; n < count; ++n) {
    size_t at = Wrap(first + n, out.size(), wrap);
    if (at >= out.size()) break;
    double env = n < attackFrames ? static_cast<double>(n) / attackFrames : decayed;
    if (n >= attackFrames) decayed *= decayStep;
    if (n > attackFrames && decayed < 1e-4) break;
    double x = noise.Next();
    if (s.highCut > 0) {
      if (s.sweepTo > 0) {
        // The cut-off moves linearly: from 3000 to 5000 Hz it is at 4000 halfway through. It needs
        // highCut above 0 to take effect.
        double high = s.highCut + (s.sweepTo - s.highCut) * static_cast<double>(n) / count;
        highCoefficient = 1 - std::exp(-2 * kPi * high / kRate);
      }
      lowState += highCoefficient * (x - lowState);
      x = lowState;
    }
    if (s.lowCut > 0) {
      // This stage works on the low-passed value, and previous must hold that same value, not the
      // raw noise.
      highState = lowCoefficient * (highState + x - previous);
      previous = x;
      x = highState;
    }
    out[at] += static_cast<float>(level * env * x);
  }
}

void LowPass(Buffer& b, double hz) {
  double a = 1 - std::exp(-2 * kPi * hz / kRate), y = 0;
  for (float& v : b) v = static_cast<float>(y += a * (v - y));
}

void HighPass(Buffer& b, double hz) {
  double a = std::exp(-2 * kPi * hz / kRate), y = 0, previous = 0;
  for (float& v : b) {
    y = a * (y + v - previous);
    // The input is saved before the output overwrites it, since the next step needs the difference
    // of inputs.
    previous = v;
    v = static_cast<float>(y);
  }
}

// Four parallel combs into two all-passes (delays in samples at 22,050
// Hz, mutually prime). A loop is run twice round and the second round
// kept, so the reverb's state at the start is the one its end leaves.
void Reverb(Buffer& b, double mix, double size, bool loop) {
  if (b.empty()) return;
  const std::array<size_t, 4> combLengths = {1117, 1277, 1429, 1559};
  const std::array<size_t, 2> passLengths = {347, 113};
  std::array<std::vector<double>, 4> combs;
  std::array<std::vector<double>, 2> passes;
  std::array<size_t, 4> combAt{};
  std::array<size_t, 2> passAt{};
  std::array<double, 4> damp{};
  // Only the combs scale with size; the extra element keeps each delay line from being empty.
  for (size_t i = 0; i < 4; ++i)
    combs[i].assign(static_cast<size_t>(combLengths[i] * size) + 1, 0.0);
  for (size_t i = 0; i < 2; ++i) passes[i].assign(passLengths[i], 0.0);
  const double feedback = 0.80, dampen = 0.25;
  Buffer dry = b;
  int rounds = loop ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (size_t n = 0; n < dry.size(); ++n) {
      double in = dry[n] * 0.25, wet = 0;
      for (size_t i = 0; i < 4; ++i) {
        double out = combs[i][combAt[i]];
        // Damping inside the loop makes high frequencies die sooner. Feedback stays below 1, so
        // the echoes decay.
        damp[i] = out * (1 - dampen) + damp[i] * dampen;
        combs[i][combAt[i]] = in + damp[i] * feedback;
        if (++combAt[i] == combs[i].size()) combAt[i] = 0;
        wet += out;
      }
      for (size_t i = 0; i < 2; ++i) {
        double delayed = passes[i][passAt[i]];
        double out = -wet + delayed;
        passes[i][passAt[i]] = wet + delayed * 0.5;
        if (++passAt[i] == passes[i].size()) passAt[i] = 0;
        wet = out;
      }
      // The first round of a loop only fills the delay lines. A mix of 0 leaves the dry sound, 1
      // only the reverb.
      if (round == rounds - 1) b[n] = static_cast<float>(dry[n] * (1 - mix) + wet * mix);
    }
  }
}

void MakeLoop(Buffer& b, double seconds) {
  size_t fade = std::min(Frames(seconds), b.size() / 2);
  if (fade == 0) return;
  // With 10 frames and a fade of 2, keep is 8 and the new frame 0 equals old frame 8, the one that
  // followed frame 7, so the jump back is continuous.
  size_t keep = b.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    double w = static_cast<double>(i) / static_cast<double>(fade);
    // Equal-power crossfade: the start fades in as the tail fades out.
    double in = std::sin(w * kPi / 2), out = std::cos(w * kPi / 2);
    b[i] = static_cast<float>(b[i] * in + b[keep + i] * out);
  }
  b.resize(keep);
}

void Scale(Buffer& b, double factor) {
  for (float& v : b) v = static_cast<float>(v * factor);
}

void Normalize(Buffer& b, double peak) {
  float top = 0;
  for (float v : b) top = std::max(top, std::fabs(v));
  // A silent buffer is left alone, avoiding a division by zero.
  if (top > 0) Scale(b, peak / top);
}

void Mix(Buffer& into, const Buffer& from, double at, double level) {
  size_t first = Frames(at);
  if (first >= into.size()) return;
  // The destination never grows; a tail past its end is cut.
  size_t n = std::min(from.size(), into.size() - first);
  for (size_t i = 0; i < n; ++i) into[first + i] += static_cast<float>(from[i] * level);
}

std::vector<int16_t> ToPcm16(const Buffer& b) {
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0));
  return out;
}

std::vector<uint8_t> ToPcm8(const Buffer& b) {
  std::vector<uint8_t> out(b.size());
  double error = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    // A steady 0.4 of a step comes out as 0, 1, 0, 1, 0: two steps over five samples, so the
    // average survives the rounding.
    double want = std::clamp(static_cast<double>(b[i]), -1.0, 1.0) * 127.0 + error;
    double got = std::clamp(std::round(want), -128.0, 127.0);
    error = want - got;
    out[i] = static_cast<uint8_t>(static_cast<int>(got) + 128);
  }
  return out;
}

// --- Common effects -----------------------------------------------------------

Buffer Click(double hz) {
  Buffer b = Silence(0.08);
  Timbre t;
  t.partials = {{1, 1, 0}, {2.02, 0.3, 40}};
  t.attack = 0.001;
  t.decay = 0.012;
  t.release = 0.01;
  AddNote(b, 0, 0.05, hz, 0.8, t);
  Noise n(11);
  // The braces follow NoiseShape's order: attack, decay, low cut, high cut, sweep.
  AddNoise(b, n, 0, 0.01, 0.25, {0.0005, 0.002, 800, 6000, 0});
  return b;
}

Buffer CardSnap(uint32_t seed) {
  Buffer b = Silence(0.12);
  Noise n(seed);
  // The crack of the card's edge, then its body on the cloth.
  AddNoise(b, n, 0, 0.03, 0.9, {0.0005, 0.006, 1200, 9000, 0});
  AddNoise(b, n, 0.004, 0.09, 0.5, {0.002, 0.025, 150, 2500, 0});
  Timbre thump;
  thump.attack = 0.001;
  thump.decay = 0.03;
  AddNote(b, 0.002, 0.05, 180, 0.3, thump, false, 110);
  return b;
}

Buffer CardSlide(uint32_t seed) {
  Buffer b = Silence(0.25);
  Noise n(seed);
  AddNoise(b, n, 0, 0.22, 0.45, {0.05, 0.12, 600, 3000, 5000});
  AddNoise(b, n, 0.18, 0.05, 0.5, {0.001, 0.01, 1000, 7000, 0});
  return b;
}

Buffer Shuffle(uint32_t seed) {
  Buffer b = Silence(0.9);
  Noise n(seed);
  // A riffle: many quick card flicks, denser in the middle.
  for (int i = 0; i < 52; ++i) {
    double at = 0.05 + 0.6 * (i / 52.0) + 0.004 * n.Next();
    // Flicks rise from level 0.25 to 0.45 at the 26th step and fall back.
    double level = 0.25 + 0.2 * std::sin(kPi * i / 52.0);
    AddNoise(b, n, at, 0.02, level, {0.0005, 0.004, 1500, 8000, 0});
  }
  // The deck squared up.
  AddNoise(b, n, 0.72, 0.12, 0.6, {0.001, 0.02, 200, 3000, 0});
  return b;
}

Buffer Chips(uint32_t seed) {
  Buffer b = Silence(0.35);
  Noise n(seed);
  Timbre clack;
  clack.partials = {{1, 1, 0}, {2.7, 0.6, 30}, {5.1, 0.3, 60}};
  clack.attack = 0.0005;
  clack.decay = 0.02;
  for (int i = 0; i < 4; ++i) {
    double at = 0.06 * i + 0.01 * n.Next();
    AddNote(b, std::max(0.0, at), 0.03, 2400 + 300 * n.Next(), 0.35, clack);
    AddNoise(b, n, std::max(0.0, at), 0.01, 0.2, {0.0003, 0.003, 2000, 9000, 0});
  }
  return b;
}

Buffer Chime(const std::vector<double>& notes, double gap, double ring) {
  // The last bell starts one gap before gap * size and needs ring plus 0.2 s of release, so its
  // tail fits.
  Buffer b = Silence(gap * static_cast<double>(notes.size()) + ring + 0.3);
  Timbre bell;
  bell.partials = {{1, 1, 0}, {2.0, 0.35, 3}, {2.76, 0.25, 5}, {5.4, 0.12, 9}};
  bell.attack = 0.002;
  bell.decay = ring / 2.5;
  bell.release = 0.2;
  for (size_t i = 0; i < notes.size(); ++i)
    AddNote(b, gap * static_cast<double>(i), ring, NoteHz(notes[i]), 0.5, bell);
  return b;
}

}  // namespace resgen::synth
