// Sounds of the engine and the shell: the space lobby's door, preview
// screen and go-to sounds, the cabin's winter wind, the win animations'
// sounds, the background songs (the eleven PlayMusic chooses from and the
// credits song) and two lip-sync tracks the tests play.
//
// Effects are 16-bit mono at 22,050 Hz, the longer ones compressed; songs
// are streamed WAVEs of 8-bit mono at 22,050 Hz, about a minute each.
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "tools/resgen/MusicSynth.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

using synth::AddNoise;
using synth::AddNote;
using synth::Buffer;
using synth::NoiseShape;
using synth::NoteHz;
using synth::Timbre;

// Resource numbers, in ascending order.
constexpr uint32_t kSongOrbit = 3500;
constexpr uint32_t kSongNature = 3503;
constexpr uint32_t kSongAnticipation = 3504;
constexpr uint32_t kSongCalm = 3505;
constexpr uint32_t kSongWinter = 3506;
constexpr uint32_t kSongDetective = 3508;
constexpr uint32_t kSongEastern = 3509;
constexpr uint32_t kSongBreeze = 3510;
constexpr uint32_t kSongFall = 3511;
constexpr uint32_t kSongSummer = 3512;
constexpr uint32_t kSongSpring = 3513;
constexpr uint32_t kSongCredits = 4501;

constexpr uint32_t kDoorButton = 3057;
constexpr uint32_t kPreviewScreen = 3065;
constexpr uint32_t kGoTo = 3067;
constexpr uint32_t kDoorOpens = 3071;
constexpr uint32_t kWinterWind = 3507;
constexpr uint32_t kWinJingle = 3514;
constexpr uint32_t kWinFireworks = 3515;
constexpr uint32_t kWinFanfare = 3517;
constexpr uint32_t kWinSparkle = 3518;

constexpr uint32_t kTestTrack = 9990;
constexpr uint32_t kTestTrackBadSound = 9991;

// Peak level each effect is normalised to before it becomes 16-bit samples. The songs don't pass
// through this step.
constexpr double kEffectPeak = 0.7;
constexpr double kPi = 3.14159265358979323846;

// --- Effects ------------------------------------------------------------------

Buffer DoorButton() {
  Buffer b = synth::Click(1100);
  Timbre blip;
  blip.partials = {{1, 1, 0}, {2, 0.2, 10}};
  blip.attack = 0.003;
  blip.decay = 0.04;
  // Sets the length to 0.18 s whatever length the click came with, so the blip, which runs from
  // 0.05 to 0.11 s, has samples to be written into.
  b.resize(synth::Frames(0.18), 0.0f);
  AddNote(b, 0.05, 0.06, 1650, 0.35, blip);
  return b;
}

Buffer GoTo() { return synth::Chime({76, 83, 88}, 0.09, 0.7); }

Buffer DoorOpens() {
  Buffer b = synth::Silence(1.6);
  synth::Noise noise(71);
  // The hiss of the seal, then the slide of the door, then it stops.
  AddNoise(b, noise, 0, 0.25, 0.35, {0.01, 0.12, 2000, 8000, 0});
  AddNoise(b, noise, 0.1, 1.1, 0.6, {0.25, 0.5, 150, 700, 3000});
  Timbre hum;
  hum.attack = 0.2;
  hum.release = 0.3;
  hum.partials = {{1, 1, 0}, {2, 0.3, 0}};
  AddNote(b, 0.1, 1.0, 75, 0.25, hum, false, 55);
  Timbre thunk;
  thunk.attack = 0.002;
  thunk.decay = 0.07;
  // The thunk lands at 1.18 s, just before the slide ends at 0.1 + 1.1 = 1.2 s, so no gap opens
  // between the moving door and its stop.
  AddNote(b, 1.18, 0.1, 130, 0.5, thunk, false, 65);
  AddNoise(b, noise, 1.18, 0.15, 0.35, {0.002, 0.04, 100, 1500, 0});
  return b;
}

// A steady tone that repeats exactly over the buffer (hz x length a whole
// number), with its level rising and falling `swells` times.
void AddSteady(Buffer& b, double hz, double level, int swells) {
  // The swell is spread over the length the buffer has at this call, so the buffer must already
  // have its final length. An empty buffer is left as it is: the loop, and with it the division by
  // n, doesn't run.
  double n = static_cast<double>(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / synth::kRate;
    // Ranges from 0.5 to 1.0. A whole number of swells brings it back to its starting value at the
    // seam.
    double swell = 0.75 + 0.25 * synth::Sine(swells * static_cast<double>(i) / n);
    // synth::Sine takes its phase in cycles, not radians, so there is no 2 * kPi here as there is
    // with std::sin in WinterWind. The tone is added to what the buffer already holds.
    b[i] += static_cast<float>(level * swell * synth::Sine(hz * t));
  }
}

// Two seconds that loop: screen static, a low hum, two soft bleeps.
Buffer PreviewScreen() {
  Buffer b = synth::Silence(2.3);
  synth::Noise noise(65);
  AddNoise(b, noise, 0, 2.3, 0.05, {0.001, 100, 1500, 6000, 0});
  // Must come before the steady tones: they are fitted to the 2.0 s that remain. There 110, 220
  // and 330 Hz make 220, 440 and 660 whole cycles, so they join up without a click.
  synth::MakeLoop(b, 0.3);  // 2.0 s
  AddSteady(b, 110, 0.18, 2);
  AddSteady(b, 220, 0.06, 1);
  AddSteady(b, 330, 0.03, 4);
  Timbre bleep;
  bleep.partials = {{1, 1, 0}, {2, 0.15, 8}};
  bleep.attack = 0.01;
  bleep.decay = 0.08;
  bleep.release = 0.05;
  AddNote(b, 0.3, 0.12, 1320, 0.25, bleep, true);
  // The last bleep is over by about 1.5 s, so neither bleep is cut by the loop's seam at 2.0 s.
  AddNote(b, 1.3, 0.12, 1760, 0.2, bleep, true);
  return b;
}

// Four seconds that loop: noise through a filter that opens and closes
// with the gusts.
Buffer WinterWind() {
  Buffer b = synth::Silence(5.0);
  synth::Noise noise(3507);
  // Filter states carried from sample to sample; resetting them inside the loop would undo the
  // filtering.
  double low = 0, band = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / synth::kRate;
    // Stays between 0.55 - 0.45 = 0.1 and 0.55 + 0.45 = 1.0, so the wind never dies away
    // completely and the cutoff below moves between 390 and 1200 Hz.
    double gust = 0.55 + 0.3 * std::sin(2 * kPi * 0.23 * t) + 0.15 * std::sin(2 * kPi * 0.61 * t);
    double cutoff = 300 + 900 * gust;
    // Coefficient of a one-pole low-pass filter for this cutoff: at 22,050 Hz about 0.11 for 390
    // Hz and 0.29 for 1200 Hz. It is worked out for each sample because the gust keeps moving the
    // cutoff.
    double a = 1 - std::exp(-2 * kPi * cutoff / synth::kRate);
    low += a * (noise.Next() - low);
    // Follows only the slowest part of the signal, below roughly 70 Hz. It holds what is taken
    // away, not what is kept: the output is low - band.
    band += 0.02 * (low - band);  // keeps the rumble out
    // The gust counts twice, in the cutoff and in the level, so a stronger gust is both brighter
    // and louder.
    b[i] = static_cast<float>((low - band) * gust);
  }
  // The gusts don't fit the four seconds (0.23 and 0.61 Hz make 0.92 and 2.44 cycles), so the ends
  // would not meet by themselves. The seam rests on the extra second that MakeLoop uses up.
  synth::MakeLoop(b, 1.0);
  return b;
}

Buffer WinJingle() {
  Buffer b = synth::Chime({72, 76, 79, 84}, 0.1, 0.9);
  Buffer top = synth::Chime({88, 91}, 0.06, 0.6);
  // Sets the length before the second chime is mixed in at 0.45 s, which leaves that chime 1.55 s
  // to ring.
  b.resize(synth::Frames(2.0), 0.0f);
  synth::Mix(b, top, 0.45, 0.6);
  return b;
}

Buffer WinFanfare() {
  Buffer b = synth::Silence(1.9);
  Timbre brass;
  brass.partials = {{1, 1, 0}, {2, 0.7, 1}, {3, 0.5, 2}, {4, 0.32, 3}, {5, 0.2, 4}, {6, 0.1, 5}};
  brass.attack = 0.025;
  brass.decay = 0.9;
  brass.release = 0.25;
  brass.vibratoHz = 5.5;
  brass.vibratoDepth = 0.06;
  // A short pickup chord: it ends at 0.13 s, leaving a small gap before the long chord at 0.2 s.
  for (int note : {67, 71, 74}) AddNote(b, 0, 0.13, NoteHz(note), 0.14, brass);
  for (int note : {72, 76, 79, 84}) AddNote(b, 0.2, 1.2, NoteHz(note), 0.14, brass);
  synth::Noise noise(3517);
  AddNoise(b, noise, 0.2, 1.5, 0.15, {0.01, 0.5, 4000, 0, 0});
  // Filters brass and noise together, and before the reverb, so the echoes are made from the
  // softened sound.
  synth::LowPass(b, 5000);
  synth::Reverb(b, 0.2, 0.8, false);
  return b;
}

// Adds one rocket starting at `at` seconds: a whistle, a burst 0.7 s later, then crackles. `size`
// scales the levels only, not times or pitches. The generator is shared with the caller and moves
// on with each draw, so a change in the number or order of draws also changes what follows.
void AddFirework(Buffer& b, synth::Noise& noise, double at, double size) {
  Timbre whistle;
  whistle.attack = 0.05;
  whistle.release = 0.05;
  whistle.vibratoHz = 11;
  whistle.vibratoDepth = 0.3;
  AddNote(b, at, 0.65, 700, 0.12 * size, whistle, false, 2300);
  double burst = at + 0.7;
  AddNoise(b, noise, burst, 0.5, 0.7 * size, {0.002, 0.12, 60, 1800, 0});
  Timbre boom;
  boom.attack = 0.003;
  boom.decay = 0.25;
  AddNote(b, burst, 0.4, 85, 0.5 * size, boom, false, 40);
  for (int i = 0; i < 40; ++i) {
    // The absolute value keeps each crackle at least 0.15 s after the burst. With noise within -1
    // to 1 the last starts 1.05 s after it: for the rocket at 1.2 s that is 2.95 s, inside the 3.2
    // s buffer.
    double crackle = burst + 0.15 + 0.9 * std::fabs(noise.Next());
    AddNoise(b, noise, crackle, 0.012, 0.25 * size * (0.5 + 0.5 * std::fabs(noise.Next())),
             {0.0005, 0.003, 1500, 9000, 0});
  }
}

Buffer WinFireworks() {
  Buffer b = synth::Silence(3.2);
  synth::Noise noise(3515);
  AddFirework(b, noise, 0, 1.0);
  // Goes on with the same generator, so its crackles differ from the first rocket's instead of
  // repeating them.
  AddFirework(b, noise, 1.2, 0.7);
  synth::Reverb(b, 0.25, 1.2, false);
  return b;
}

Buffer WinSparkle() {
  Buffer b = synth::Chime({96, 93, 91, 88, 86, 84, 81, 79}, 0.07, 0.7);
  Timbre pad;
  pad.partials = {{1, 1, 0}, {2, 0.2, 0}};
  pad.attack = 0.2;
  pad.release = 0.6;
  for (int note : {60, 64, 67}) AddNote(b, 0.1, 0.8, NoteHz(note), 0.08, pad);
  return b;
}

// One row of the table that AddSoundResources walks. `make` takes no arguments, so a recipe keeps
// its seed and length inside itself; `compressed` chooses between a Cmp and a Wave resource.
struct Effect {
  uint32_t number;
  const char* name;
  Buffer (*make)();
  bool compressed;
};

const std::vector<Effect>& Effects() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Rows are added to the set in this order.
  static const std::vector<Effect> effects = {
      {kDoorButton, "space door button", &DoorButton, false},
      {kPreviewScreen, "space preview screen (loop)", &PreviewScreen, true},
      {kGoTo, "space go-to", &GoTo, false},
      {kDoorOpens, "space door opens", &DoorOpens, false},
      {kWinterWind, "cabin winter wind (loop)", &WinterWind, true},
      {kWinJingle, "win jingle", &WinJingle, false},
      {kWinFireworks, "win fireworks", &WinFireworks, true},
      {kWinFanfare, "win fanfare", &WinFanfare, true},
      {kWinSparkle, "win sparkle", &WinSparkle, false},
  };
  return effects;
}

// --- Songs --------------------------------------------------------------------

struct Song {
  uint32_t number;
  const char* name;
  music::Style style;
};

// Each song's key, mode, tempo, chords (scale degrees, one per bar) and
// lead instrument, then what sets it apart.
std::vector<Song> Songs() {
  using music::Lead;
  // Fills the fields every song sets; the others keep the defaults of music::Style unless changed
  // below. Chord degrees count from 0. Orbit's four beats at 72 bpm make a bar of 3.33 s, so its
  // eight chords last about 26.7 s.
  auto style = [](uint32_t seed, double bpm, int beats, int tonic, const std::vector<int>& scale,
                  std::vector<int> chords, Lead lead) {
    music::Style s;
    // The seeds are the songs' resource numbers written out again as literals. Nothing ties them
    // to the constants in the list below, so renumbering a song leaves its music unchanged.
    s.seed = seed;
    s.bpm = bpm;
    s.beatsPerBar = beats;
    s.tonic = tonic;
    s.scale = scale;
    s.chords = std::move(chords);
    s.lead = lead;
    return s;
  };
  music::Style orbit =
      style(3500, 72, 4, 60, music::LydianScale(), {0, 1, 0, 4, 5, 1, 4, 0}, Lead::Glass);
  orbit.sevenths = true;
  orbit.reverb = 0.4;
  music::Style nature =
      style(3503, 84, 4, 67, music::MajorScale(), {0, 3, 4, 0, 5, 3, 1, 4}, Lead::Flute);
  music::Style anticipation =
      style(3504, 100, 4, 62, music::MinorScale(), {0, 5, 2, 6, 0, 3, 4, 4}, Lead::Pluck);
  anticipation.shaker = true;
  music::Style calm = style(3505, 66, 3, 65, music::MajorScale(), {0, 5, 3, 4}, Lead::Bell);
  calm.arpeggio = false;
  calm.reverb = 0.35;
  music::Style winter =
      style(3506, 72, 3, 64, music::MinorScale(), {0, 5, 3, 4, 0, 2, 5, 4}, Lead::Bell);
  winter.reverb = 0.35;
  music::Style detective =
      style(3508, 92, 4, 57, music::DorianScale(), {0, 3, 0, 4, 5, 1, 4, 4}, Lead::Muted);
  detective.walkingBass = true;
  detective.drums = true;
  detective.sevenths = true;
  detective.swing = 0.33;
  detective.arpeggio = false;
  music::Style eastern =
      style(3509, 80, 4, 62, music::InScale(), {0, 0, 3, 2, 0, 3, 4, 0}, Lead::Pluck);
  eastern.drone = true;
  eastern.arpeggio = false;
  music::Style breeze =
      style(3510, 96, 4, 60, music::MajorScale(), {0, 4, 5, 3, 0, 4, 3, 4}, Lead::Marimba);
  breeze.shaker = true;
  music::Style fall =
      style(3511, 76, 4, 57, music::MinorScale(), {0, 3, 6, 2, 5, 3, 4, 0}, Lead::Pluck);
  music::Style summer =
      style(3512, 108, 4, 58, music::MajorScale(), {0, 3, 4, 3, 0, 5, 3, 4}, Lead::Marimba);
  summer.drums = true;
  summer.shaker = true;
  music::Style spring =
      style(3513, 96, 4, 62, music::MajorScale(), {0, 4, 5, 3, 0, 1, 4, 0}, Lead::Flute);
  spring.shaker = true;
  music::Style credits =
      style(4501, 88, 4, 65, music::MajorScale(), {0, 5, 3, 4, 0, 2, 3, 4}, Lead::Flute);
  credits.sevenths = true;
  credits.reverb = 0.3;
  return {
      {kSongOrbit, "Orbit", orbit},
      {kSongNature, "Nature", nature},
      {kSongAnticipation, "Anticipation", anticipation},
      {kSongCalm, "Calm", calm},
      {kSongWinter, "Winter", winter},
      {kSongDetective, "Detective", detective},
      {kSongEastern, "Eastern", eastern},
      {kSongBreeze, "Breeze", breeze},
      {kSongFall, "Fall", fall},
      {kSongSummer, "Summer", summer},
      {kSongSpring, "Spring", spring},
      {kSongCredits, "Credits", credits},
  };
}

// --- Lip-sync tracks for the tests ----------------------------------------------

void AddTestTracks(ResourceSet& set) {
  // Pairs with a sound; a pair and the previous rest cel; no pairs.
  std::vector<SyncEntry> track = {
      {static_cast<uint16_t>(kGoTo), 0, {{3, 10}, {5, 20}}},
      {kSyncNone, kSyncNone, {{2, 2}}},
      {kSyncNone, 4, {}},
  };
  set.AddResource(ArchiveId::Main, ResourceType::Sync, kTestTrack, "lip-sync test track",
                  EncodeSync(track));
  // The track is otherwise an ordinary one with a single pair; 500 is none of the sound numbers
  // added here.
  set.AddResource(ArchiveId::Main, ResourceType::Sync, kTestTrackBadSound,
                  "lip-sync test track, invalid sound", EncodeSync({{500, 0, {{1, 2}}}}));
}

}  // namespace

void AddSoundResources(ResourceSet& set) {
  for (const Effect& e : Effects()) {
    Buffer b = e.make();
    // Each effect is scaled as a whole, so the levels in its recipe matter only relative to each
    // other: raising the loudest layer makes the others quieter.
    synth::Normalize(b, kEffectPeak);
    std::vector<int16_t> samples = synth::ToPcm16(b);
    if (e.compressed)
      set.AddResource(ArchiveId::Main, ResourceType::Cmp, e.number, e.name,
                      EncodeCompressed(samples));
    else
      set.AddResource(ArchiveId::Main, ResourceType::Wave, e.number, e.name, EncodeWave16(samples));
  }
  // The songs are independent of each other: each composes on a thread
  // of its own, and they are added in their fixed order.
  std::vector<Song> songs = Songs();
  // Given its full size before any thread starts: each worker writes only its own element, so no
  // lock is needed. Growing the vector while they run would move the elements under them.
  std::vector<std::vector<uint8_t>> loops(songs.size());
  std::vector<std::thread> workers;
  for (size_t i = 0; i < songs.size(); ++i)
    workers.emplace_back([&, i] { loops[i] = music::Compose(songs[i].style); });
  // Must finish before `loops` is read and before `songs` and `loops`, which the workers hold by
  // reference, go out of scope. Destroying a thread that has not been joined would end the
  // program.
  for (std::thread& w : workers) w.join();
  // Only this thread touches the set, so the order doesn't depend on which song finishes first.
  // Unlike the effects, the songs go into the Optional archive.
  for (size_t i = 0; i < songs.size(); ++i)
    set.AddResource(ArchiveId::Optional, ResourceType::Wave, songs[i].number,
                    std::string("song: ") + songs[i].name, EncodeSong(loops[i]));
  AddTestTracks(set);
}

}  // namespace resgen
