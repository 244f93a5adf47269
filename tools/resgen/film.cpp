// The intro film VARDEK.AVI: about 22 seconds of the game's own art set to
// a piece of its own music, with the sounds of the cards and tiles on the
// beat (FilmScenes), encoded by GStreamer as Theora video and Vorbis audio
// in an Ogg file (FilmEncoder). The file keeps the name the intro room
// looks for and lies on the disc (the data folder's disc folder), where
// the room finds it when it is not beside the program.
#include <cmath>
#include <vector>

#include "tools/resgen/FilmEncoder.h"
#include "tools/resgen/FilmScenes.h"
#include "tools/resgen/MusicSynth.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"

namespace resgen {
namespace {

constexpr const char* kFilmFile = "disc/VARDEK.AVI";
constexpr int kMusicBars = 8;  // two for each scene before the last
constexpr double kRing = 1.6;

// A bright, quick tune in D major: I V vi IV I V IV V, closing on I.
music::Style FilmStyle() {
  music::Style s;
  s.seed = 9302;
  s.bpm = 104;
  s.beatsPerBar = 4;
  s.tonic = 62;
  s.scale = music::MajorScale();
  s.chords = {0, 4, 5, 3, 0, 4, 3, 4};
  s.lead = music::Lead::Bell;
  s.arpeggio = true;
  s.drums = true;
  s.shaker = true;
  s.reverb = 0.22;
  return s;
}

synth::Buffer EffectSound(const film::EffectAt& e, double& level) {
  // The characters arrive on rising notes of the key's pentatonic scale.
  static const double kPopNotes[10] = {74, 76, 78, 81, 83, 86, 88, 90, 93, 95};
  switch (e.effect) {
    case film::Effect::CardLands:
      level = 0.5;
      return synth::CardSnap(11 + e.index);
    case film::Effect::CardDealt:
      level = 0.24;
      return synth::CardSnap(31 + e.index);
    case film::Effect::Shuffle:
      level = 0.4;
      return synth::Shuffle(5);
    case film::Effect::TileLands:
      level = 0.3;
      return synth::Click(760 + 45 * (e.index % 6));
    case film::Effect::PairLifts:
      level = 0.3;
      return synth::Chime({81, 88, 93}, 0.07, 0.8);
    case film::Effect::Pop:
      level = 0.2;
      return synth::Chime({kPopNotes[e.index % 10]}, 0.1, 0.5);
    case film::Effect::Chime:
      level = 0.3;
      return synth::Chime({74, 78, 81, 86, 90}, 0.07, 1.0);
    case film::Effect::Shine:
      level = 0.18;
      return synth::Chime({93, 98}, 0.05, 0.9);
  }
  level = 0;
  return {};
}

std::vector<float> Soundtrack(const film::Timeline& timeline, const music::Cue& cue) {
  synth::Buffer track = cue.samples;
  for (const film::EffectAt& e : film::Effects(timeline)) {
    double level = 0;
    synth::Buffer sound = EffectSound(e, level);
    synth::Mix(track, sound, e.at, level);
  }
  synth::Normalize(track, 0.89);
  return track;
}

}  // namespace

void AddFilmResources(ResourceSet& set) {
  music::Cue cue = music::ComposeCue(FilmStyle(), kMusicBars, kRing);
  film::Timeline timeline;
  timeline.bar = cue.barSeconds;
  timeline.ring = kRing;

  FilmFormat format;
  format.sampleRate = static_cast<int>(synth::kRate);
  FilmEncoder encoder;
  if (!encoder.Start(format, Soundtrack(timeline, cue))) {
    set.Fail(encoder.Error());
    return;
  }
  film::FilmPictures pictures(timeline);
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, format.width, format.height);
  cairo_t* cr = cairo_create(frame);
  int frames = static_cast<int>(std::ceil(timeline.Length() * format.framesPerSecond));
  bool ok = true;
  for (int i = 0; i < frames && ok; ++i) {
    pictures.Draw(cr, static_cast<double>(i) / format.framesPerSecond);
    cairo_surface_flush(frame);
    ok = encoder.AddPicture(cairo_image_surface_get_data(frame),
                            cairo_image_surface_get_stride(frame));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(frame);
  std::vector<uint8_t> bytes;
  if (!ok || !encoder.Finish(bytes)) {
    set.Fail(encoder.Error());
    return;
  }
  set.AddProgramFile(kFilmFile, std::move(bytes));
}

}  // namespace resgen
