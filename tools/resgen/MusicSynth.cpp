/*
 * Composes music from a Style, either as a loop of a given length or as a cue with an ending. Both
 * entry points set up a Song (bars, beat, loop and an output buffer) and then let one function per
 * layer mix its notes into that buffer, before reverb and levelling treat the whole. The style's
 * seed starts the one noise source that picks the phrases and is also handed to drums and shaker,
 * so the order of the layers can change the tune.
 */
#include "tools/resgen/MusicSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/resgen/SoundSynth.h"

namespace resgen::music {
namespace {

using synth::AddNoise;
using synth::AddNote;
using synth::Buffer;
using synth::NoiseShape;
using synth::NoteHz;
using synth::Timbre;

// Holds a reference to its Style, which has to outlive it. `bars`, `beat` and `out` must be set
// before a layer is added.
struct Song {
  const Style& style;
  Buffer out;
  double beat = 0.5;  // seconds
  int bars = 8;
  bool loop = true;  // notes ringing past the end sound at the start
  synth::Noise noise;

  Song(const Style& s, uint32_t seed) : style(s), noise(seed) {}
  double Bar(int bar) const { return bar * beat * style.beatsPerBar; }
  // The chord list repeats as often as needed, and an empty one means the tonic throughout. `bar`
  // may lie past the end, as when AddBass looks ahead, but not below 0.
  int Degree(int bar) const {
    return style.chords.empty() ? 0 : style.chords[static_cast<size_t>(bar) % style.chords.size()];
  }
  // The MIDI note of scale step `step` (0 the tonic; 7 the octave in a
  // seven-note mode), shifted by `octave` octaves.
  int Step(int step, int octave = 0) const {
    // Adding n keeps the remainder non-negative, so steps below the tonic work: with seven notes,
    // step -1 becomes 6 an octave down and step 9 becomes 2 an octave up. The scale must not be
    // empty.
    int n = static_cast<int>(style.scale.size());
    int wrapped = ((step % n) + n) % n;
    int octaves = (step - wrapped) / n;
    return style.tonic + style.scale[static_cast<size_t>(wrapped)] + 12 * (octaves + octave);
  }
  // The chord of a bar as scale steps (root, third, fifth and, with
  // sevenths, the seventh; in a five-note mode every other step).
  std::vector<int> ChordSteps(int bar) const {
    int root = Degree(bar);
    std::vector<int> steps = {root, root + 2, root + 4};
    if (style.sevenths && style.scale.size() == 7) steps.push_back(root + 6);
    return steps;
  }
  bool IsChordStep(int bar, int step) const {
    int n = static_cast<int>(style.scale.size());
    // Compares modulo the scale's length, so octaves do not matter: with seven notes, step 1
    // belongs to the chord 4, 6, 8, as 1 - 8 is a whole octave.
    for (int c : ChordSteps(bar))
      if (((step - c) % n + n) % n == 0) return true;
    return false;
  }
  void Note(double at, double length, int midi, double level, const Timbre& t) {
    AddNote(out, at, length, NoteHz(midi), level, t, loop);
  }
};

Timbre PadTimbre() {
  Timbre t;
  // The partial at 1.003 lies so close to the fundamental that the two beat slowly: at 200 Hz they
  // are 0.6 Hz apart.
  t.partials = {{1, 1, 0}, {2, 0.22, 0}, {3, 0.08, 0}, {1.003, 0.6, 0}};
  t.attack = 0.7;
  t.release = 0.9;
  return t;
}

Timbre BassTimbre() {
  Timbre t;
  t.partials = {{1, 1, 0}, {2, 0.35, 2}, {3, 0.12, 4}};
  t.attack = 0.006;
  t.decay = 0.7;
  t.release = 0.08;
  return t;
}

Timbre ArpTimbre() {
  Timbre t;
  t.partials = {{1, 1, 0}, {2, 0.45, 6}, {3, 0.2, 10}, {4, 0.1, 14}};
  t.attack = 0.003;
  t.decay = 0.28;
  t.release = 0.05;
  return t;
}

struct LeadVoice {
  Timbre timbre;
  double level;
};

LeadVoice LeadFor(Lead lead) {
  Timbre t;
  switch (lead) {
    case Lead::Flute:
      t.partials = {{1, 1, 0}, {2, 0.18, 0}, {3, 0.06, 0}};
      t.attack = 0.06;
      t.release = 0.12;
      t.vibratoHz = 5;
      t.vibratoDepth = 0.12;
      return {t, 0.17};
    case Lead::Bell:
      t.partials = {{1, 1, 0}, {2, 0.4, 2}, {2.76, 0.3, 4}, {5.4, 0.1, 8}};
      t.attack = 0.002;
      t.decay = 0.7;
      t.release = 0.3;
      return {t, 0.16};
    case Lead::Marimba:
      t.partials = {{1, 1, 0}, {3.9, 0.35, 20}, {10, 0.08, 40}};
      t.attack = 0.001;
      t.decay = 0.35;
      t.release = 0.05;
      return {t, 0.24};
    case Lead::Pluck:
      t.partials = {{1, 1, 0}, {2, 0.6, 3}, {3, 0.4, 5}, {4, 0.25, 8}, {5, 0.12, 10}};
      t.attack = 0.002;
      t.decay = 0.6;
      t.release = 0.08;
      return {t, 0.15};
    case Lead::Muted:
      t.partials = {{1, 1, 0}, {2, 0.5, 1}, {3, 0.35, 2}, {4, 0.2, 3}, {5, 0.1, 4}};
      t.attack = 0.03;
      t.decay = 0.9;
      t.release = 0.1;
      t.vibratoHz = 4.5;
      t.vibratoDepth = 0.08;
      return {t, 0.12};
    case Lead::Glass:
      t.partials = {{1, 1, 0}, {3, 0.2, 1}, {4.2, 0.15, 2}};
      t.attack = 0.15;
      t.decay = 1.2;
      t.release = 0.6;
      t.vibratoHz = 0.3;
      t.vibratoDepth = 0.05;
      return {t, 0.15};
  }
  return {t, 0.15};
}

void AddPads(Song& s) {
  Timbre pad = PadTimbre();
  double barLength = s.beat * s.style.beatsPerBar;
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int step : s.ChordSteps(bar)) s.Note(s.Bar(bar), barLength, s.Step(step, -1), 0.045, pad);
  }
}

void AddBass(Song& s) {
  Timbre bass = BassTimbre();
  int beats = s.style.beatsPerBar;
  for (int bar = 0; bar < s.bars; ++bar) {
    int root = s.Step(s.Degree(bar), -2);
    if (s.style.walkingBass) {
      // Root, third, fifth, then a half step towards the next bar's root.
      int next = s.Step(s.Degree(bar + 1), -2);
      // The last note lies below a higher root and above a lower or equal one: from 36 to 41 it is
      // 40, from 36 to 31 it is 32. A three-beat bar ends on the fifth and does not reach it.
      std::vector<int> walk = {root, s.Step(s.Degree(bar) + 2, -2), s.Step(s.Degree(bar) + 4, -2),
                               next + (next > root ? -1 : 1)};
      for (int b = 0; b < beats; ++b)
        s.Note(s.Bar(bar) + b * s.beat, s.beat * 0.9, walk[static_cast<size_t>(b) % 4], 0.22, bass);
      continue;
    }
    s.Note(s.Bar(bar), s.beat * 1.8, root, 0.26, bass);
    if (beats == 4) s.Note(s.Bar(bar) + 2 * s.beat, s.beat * 1.6, root + 7, 0.18, bass);
    if (beats == 3) s.Note(s.Bar(bar) + 2 * s.beat, s.beat * 0.9, root + 12, 0.14, bass);
  }
}

double Eighth(const Song& s, int index) {
  double at = index * s.beat / 2;
  // Swing delays the second eighth of a beat by that share of an eighth: at 0.5 s a beat, a swing
  // of 1/3 moves it from 0.25 to 0.333 s.
  if (index % 2 == 1) at += s.style.swing * s.beat / 2;
  return at;
}

void AddArpeggio(Song& s, int fromBar) {
  Timbre arp = ArpTimbre();
  int eighths = s.style.beatsPerBar * 2;
  for (int bar = fromBar; bar < s.bars; ++bar) {
    std::vector<int> steps = s.ChordSteps(bar);
    for (int e = 0; e < eighths; ++e) {
      // Up the chord and back, an octave above the pads.
      int pattern[] = {0, 1, 2, 3, 2, 1};
      int k = pattern[e % 6];
      // A triad has no fourth note, so its place goes to the root seven steps up.
      int step = k < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(k)] : steps[0] + 7;
      double level = (e % 2 == 0 ? 0.08 : 0.06) * (bar < fromBar + 1 ? 0.7 : 1.0);
      s.Note(s.Bar(bar) + Eighth(s, e), s.beat * 0.45, s.Step(step), level, arp);
    }
  }
}

void AddDrums(Song& s) {
  Timbre kick;
  kick.attack = 0.002;
  kick.decay = 0.09;
  kick.release = 0.02;
  int beats = s.style.beatsPerBar;
  for (int bar = 0; bar < s.bars; ++bar) {
    for (int b = 0; b < beats; ++b) {
      double at = s.Bar(bar) + b * s.beat;
      if (b == 0 || (beats == 4 && b == 2)) AddNote(s.out, at, 0.12, 95, 0.32, kick, s.loop, 48);
      // A soft brushed hat on the off-beats.
      AddNoise(s.out, s.noise, at + s.beat / 2 + s.style.swing * s.beat / 2, 0.06, 0.05,
               {0.002, 0.02, 5000, 0, 0}, s.loop);
    }
  }
}

void AddShaker(Song& s) {
  int eighths = s.style.beatsPerBar * 2;
  for (int bar = 0; bar < s.bars; ++bar)
    for (int e = 0; e < eighths; ++e)
      AddNoise(s.out, s.noise, s.Bar(bar) + Eighth(s, e), 0.05, e % 2 ? 0.022 : 0.032,
               {0.004, 0.018, 3000, 9000, 0}, s.loop);
}

void AddDrone(Song& s) {
  Timbre pad = PadTimbre();
  pad.attack = 1.5;
  pad.release = 1.5;
  // Each drone note spans four bars and stays on the tonic or its fifth, whatever the chords do.
  double length = s.Bar(4);
  for (int bar = 0; bar < s.bars; bar += 4) {
    s.Note(s.Bar(bar), length, s.Step(0, -2), 0.05, pad);
    s.Note(s.Bar(bar), length, s.Step(0, -2) + 7, 0.035, pad);
  }
}

// A phrase of two bars: notes at a beat offset, lasting some beats, on a
// scale step (or a rest). Notes on strong beats are fitted to the chord of
// the bar they are played over.
struct PhraseNote {
  double at, length;
  int step;
  bool strong, rest;
};
using Phrase = std::vector<PhraseNote>;

Phrase MakePhrase(Song& s) {
  static const std::vector<std::vector<double>> kRhythms4 = {{1, 1, 2, 1, 0.5, 0.5, 2},
                                                             {0.5, 0.5, 1, 2, 1, 1, 2},
                                                             {1.5, 0.5, 1, 1, 3, 1},
                                                             {2, 1, 1, 1, 1, 2}};
  static const std::vector<std::vector<double>> kRhythms3 = {
      {1, 1, 1, 2, 1}, {2, 1, 1, 1, 1}, {1.5, 0.5, 1, 3}, {1, 2, 2, 1}};
  // Each row adds up to two bars, 8 or 6 beats, and a new one has to as well, or the phrase would
  // not fill its place.
  const auto& rhythms = s.style.beatsPerBar == 3 ? kRhythms3 : kRhythms4;
  const std::vector<double>& rhythm = rhythms[s.noise.Below(static_cast<uint32_t>(rhythms.size()))];
  int n = static_cast<int>(s.style.scale.size());
  int step = n + static_cast<int>(s.noise.Below(3)) * 2;  // around the octave above the tonic
  Phrase phrase;
  double at = 0;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    bool last = i + 1 == rhythm.size();
    if (i > 0) {
      uint32_t roll = s.noise.Below(10);
      // Of ten rolls, four go up a step, three down, one each up or down two, and one repeats the
      // note. The clamp keeps a seven-note melody within steps 5 to 15.
      int move = roll < 4 ? 1 : roll < 7 ? -1 : roll < 8 ? 2 : roll < 9 ? -2 : 0;
      step = std::clamp(step + move, n - 2, 2 * n + 1);
    }
    // The last note counts as strong wherever it falls, so that a phrase ends on a chord tone.
    bool strong = last || std::fmod(at, 2.0) == 0;
    // The first and last notes never rest, and no number is drawn for them; drawing one would
    // change everything that follows from the same seed.
    bool rest = !last && i > 0 && s.noise.Below(10) == 0;
    phrase.push_back({at, rhythm[i], step, strong, rest});
    at += rhythm[i];
  }
  return phrase;
}

// The nearest step (searching out from `step`) that is a tone of the
// bar's chord.
int FitToChord(const Song& s, int bar, int step) {
  int n = static_cast<int>(s.style.scale.size());
  // The lower step is tried first and wins a tie: over the chord 0, 2, 4, step 1 becomes 0. A
  // search through a whole octave is bound to meet a chord tone, so the return below is only a
  // backstop.
  for (int d = 0; d <= n; ++d) {
    if (s.IsChordStep(bar, step - d)) return step - d;
    if (s.IsChordStep(bar, step + d)) return step + d;
  }
  return step;
}

void PlayPhrase(Song& s, const Phrase& phrase, int firstBar, const LeadVoice& lead) {
  for (const PhraseNote& note : phrase) {
    if (note.rest) continue;
    int bar = firstBar + static_cast<int>(note.at / s.style.beatsPerBar);
    int step = note.strong ? FitToChord(s, bar, note.step) : note.step;
    double at = s.Bar(firstBar) + note.at * s.beat;
    // Notes starting between beats get the same delay as in Eighth, to stay with the
    // accompaniment.
    if (std::fmod(note.at, 1.0) != 0) at += s.style.swing * s.beat / 2;
    s.Note(at, note.length * s.beat * 0.92, s.Step(step), lead.level, lead.timbre);
  }
}

// The melody: phrases A A B A' over each section after the first, so the
// loop opens with the accompaniment alone and the tune comes back.
void AddMelody(Song& s, int fromBar) {
  LeadVoice lead = LeadFor(s.style.lead);
  // The phrases are made once and reused, so a repeat keeps its rhythm and outline while its
  // strong notes follow the chords of the new bars.
  Phrase a = MakePhrase(s);
  Phrase b = MakePhrase(s);
  Phrase close = MakePhrase(s);
  int phraseIndex = 0;
  for (int bar = fromBar; bar + 1 < s.bars; bar += 2, ++phraseIndex) {
    bool lastPhrase = bar + 2 >= s.bars;
    const Phrase& p = lastPhrase ? close : (phraseIndex % 4 == 2 ? b : a);
    PlayPhrase(s, p, bar, lead);
  }
}

// The close of a cue: on the tonic, the chord held in the pads and the
// bass, the lead running up the chord to the octave, and a bell on top,
// all ringing on for `ring` seconds.
void AddClosing(Song& s, double ring) {
  // The close begins after the last bar, in the extra bar and ring that ComposeCue reserves.
  double at = s.Bar(s.bars);
  double hold = s.beat * s.style.beatsPerBar + ring;
  Timbre pad = PadTimbre();
  pad.release = ring;
  for (int step : {0, 2, 4}) s.Note(at, hold * 0.8, s.Step(step, -1), 0.06, pad);
  Timbre bass = BassTimbre();
  bass.decay = 1.6;
  s.Note(at, hold * 0.6, s.Step(0, -2), 0.3, bass);
  LeadVoice lead = LeadFor(s.style.lead);
  int n = static_cast<int>(s.style.scale.size());
  std::vector<int> run = {0, 2, 4, n};
  for (size_t i = 0; i < run.size(); ++i) {
    double noteAt = at + static_cast<double>(i) * s.beat / 2;
    // The last note is held to the end: with a hold of 4 and a beat of 0.5 it starts 0.75 in and
    // gets 3.25.
    double length = i + 1 == run.size() ? hold - noteAt + at : s.beat * 0.45;
    s.Note(noteAt, length * 0.9, s.Step(run[i]), lead.level, lead.timbre);
  }
  Timbre bell = LeadFor(Lead::Bell).timbre;
  bell.decay = 1.4;
  s.Note(at + 1.5 * s.beat, hold * 0.5, s.Step(n, 1), 0.07, bell);
}

}  // namespace

// Semitones above the tonic. The length matters too, as Step counts octaves by it and ChordSteps
// adds sevenths only to seven-note scales.
const std::vector<int>& MajorScale() {
  static const std::vector<int> s = {0, 2, 4, 5, 7, 9, 11};
  return s;
}
const std::vector<int>& MinorScale() {
  static const std::vector<int> s = {0, 2, 3, 5, 7, 8, 10};
  return s;
}
const std::vector<int>& DorianScale() {
  static const std::vector<int> s = {0, 2, 3, 5, 7, 9, 10};
  return s;
}
const std::vector<int>& LydianScale() {
  static const std::vector<int> s = {0, 2, 4, 6, 7, 9, 11};
  return s;
}
const std::vector<int>& PentatonicScale() {
  static const std::vector<int> s = {0, 2, 4, 7, 9};
  return s;
}
const std::vector<int>& InScale() {
  static const std::vector<int> s = {0, 1, 5, 7, 8};
  return s;
}

std::vector<uint8_t> Compose(const Style& style, double seconds) {
  Song s(style, style.seed);
  // A whole number of eight-bar periods, the tempo nudged so that they
  // last `seconds` exactly.
  double bar = 60.0 / style.bpm * style.beatsPerBar;
  // At 120 bpm in four, 60 seconds hold 30 bars, which round to four periods or 32 bars; the beat
  // then becomes 60 / 128, about 0.47 s.
  s.bars = std::max(8, static_cast<int>(std::lround(seconds / bar / 8)) * 8);
  s.beat = seconds / (s.bars * style.beatsPerBar);
  s.out = synth::Silence(s.Bar(s.bars));
  // The first quarter has no melody and, with a plucked lead, no arpeggio. As bars is a multiple
  // of eight, this is even and two-bar phrases fill the rest exactly.
  int section = s.bars / 4;
  AddPads(s);
  AddBass(s);
  if (style.drone) AddDrone(s);
  if (style.arpeggio) AddArpeggio(s, style.lead == Lead::Pluck ? section : 0);
  if (style.drums) AddDrums(s);
  if (style.shaker) AddShaker(s);
  AddMelody(s, section);
  // Reverb alters the peaks, so the level is set after it, and the conversion to 8 bits comes
  // last.
  synth::Reverb(s.out, style.reverb, 1.0, true);
  synth::Normalize(s.out, 0.85);
  return synth::ToPcm8(s.out);
}

Cue ComposeCue(const Style& style, int bars, double ring) {
  Song s(style, style.seed);
  s.loop = false;
  // Melody phrases take two bars, so an odd count is rounded down (5 becomes 4), with 2 as the
  // least.
  s.bars = std::max(2, bars - bars % 2);
  s.beat = 60.0 / style.bpm;
  ring = std::max(0.0, ring);
  s.out = synth::Silence(s.Bar(s.bars + 1) + ring);
  AddPads(s);
  AddBass(s);
  if (style.drone) AddDrone(s);
  if (style.arpeggio) AddArpeggio(s, 0);
  if (style.drums) AddDrums(s);
  if (style.shaker) AddShaker(s);
  AddMelody(s, 0);
  AddClosing(s, ring);
  synth::Reverb(s.out, style.reverb, 1.0, false);
  // The last moments fade to silence.
  size_t fade = std::min(s.out.size(), synth::Frames(std::min(ring, 0.8)));
  // The factor reaches exactly 0 on the last sample. With a fade of 0 the loop does not run, so
  // nothing is divided by zero.
  for (size_t i = 0; i < fade; ++i)
    s.out[s.out.size() - fade + i] *= static_cast<float>(1.0 - static_cast<double>(i + 1) / fade);
  synth::Normalize(s.out, 0.85);
  return {std::move(s.out), s.Bar(1)};
}

}  // namespace resgen::music
