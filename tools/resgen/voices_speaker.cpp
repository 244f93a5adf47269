/*
 * Turns text into samples and phoneme marks, one line at a time. Start comes first, then SetVoice,
 * then any number of Say calls with that voice. Say cuts the text at its sound marks and lets
 * SpeakText and AddMark append to the same SpokenLine in turn; it then sorts the marks, trims the
 * silence and sets the level. espeak-ng hands its samples to OnSynth, which finds the line through
 * gLine, so gLine is set only while SpeakText waits for the library.
 */
#include "tools/resgen/voices_speaker.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace resgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kQuiet = 96;                 // |sample| below this is silence
constexpr uint32_t kLeadIn = 441;          // 20 ms kept before the first sound
constexpr uint32_t kTail = 1323;           // 60 ms kept after the last
constexpr uint32_t kMarkGap = 1102;        // 50 ms of silence after a tone

// The line being spoken and where the current espeak-ng call's samples
// start in it. The library calls back on the thread that called it.
SpokenLine* gLine = nullptr;
uint32_t gSegmentStart = 0;

// Returning 1 tells espeak-ng to stop, 0 to go on. Event positions count from the start of the
// current call: with 22,050 samples already in the line, an event at 441 is marked at 22,491.
int OnSynth(short* wav, int count, espeak_EVENT* events) {
  if (!gLine) return 1;
  if (wav && count > 0) gLine->samples.insert(gLine->samples.end(), wav, wav + count);
  for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type != espeakEVENT_PHONEME || e->sample < 0) continue;
    SpokenMark mark;
    mark.sample = gSegmentStart + static_cast<uint32_t>(e->sample);
    // The name sits in a fixed array that a long one fills without a closing zero, hence strnlen.
    mark.phoneme.assign(e->id.string, strnlen(e->id.string, sizeof e->id.string));
    gLine->marks.push_back(std::move(mark));
  }
  return 0;
}

// A tone with a smooth rise and fall: `from` to `to` Hz over `seconds`;
// `rough` adds harmonics and a warble (the parrot).
void AddTone(std::vector<int16_t>& out, double from, double to, double seconds, bool rough) {
  auto n = static_cast<size_t>(seconds * kSpeechRate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / static_cast<double>(n);
    double hz = from + (to - from) * (rough ? std::sin(t * kPi) : t);
    if (rough) hz *= 1.0 + 0.06 * std::sin(2 * kPi * 38 * i / kSpeechRate);
    // The phase is summed step by step because hz changes with each sample; working it out from
    // the time alone would bend the pitch wrongly.
    phase += 2 * kPi * hz / kSpeechRate;
    double v = std::sin(phase);
    if (rough) v = 0.55 * v + 0.3 * std::sin(2 * phase + 0.4) + 0.2 * std::sin(3 * phase);
    // Rises over the first twelfth and falls over the last eighth, so the tone starts and ends
    // without a click. The rough mix can reach 1.05, or 14,700, which still fits 16 bits.
    double envelope = std::min({1.0, t * 12, (1 - t) * 8});
    out.push_back(static_cast<int16_t>(std::lround(v * envelope * 14000)));
  }
  out.insert(out.end(), kMarkGap, 0);
}

void AddMark(const std::string& mark, SpokenLine& line) {
  line.marks.push_back({static_cast<uint32_t>(line.samples.size()), mark});
  if (mark == "{beep}") AddTone(line.samples, 1150, 1750, 0.13, false);
  if (mark == "{boop}") AddTone(line.samples, 760, 430, 0.16, false);
  if (mark == "{squawk}") AddTone(line.samples, 900, 1500, 0.32, true);
  // The tone's own gap is the last kMarkGap samples, so the rest mark lands where the sound ends:
  // a {beep} at the start has 2866 samples of tone, marks at 0 and 2866, and 3968 samples in all.
  line.marks.push_back({static_cast<uint32_t>(line.samples.size()) - kMarkGap, "_"});
}

// Cuts the silence before the first and after the last sound (keeping a
// little of each) and moves the marks with the samples.
void TrimSilence(SpokenLine& line) {
  auto loud = [](int16_t s) { return std::abs(static_cast<int>(s)) >= kQuiet; };
  auto first = std::find_if(line.samples.begin(), line.samples.end(), loud);
  if (first == line.samples.end()) return;
  auto last = std::find_if(line.samples.rbegin(), line.samples.rend(), loud).base();
  auto begin = static_cast<uint32_t>(std::max<ptrdiff_t>(0, first - line.samples.begin() - kLeadIn));
  auto end = static_cast<uint32_t>(std::min<size_t>(line.samples.size(),
                                                    (last - line.samples.begin()) + kTail));
  line.samples = std::vector<int16_t>(line.samples.begin() + begin, line.samples.begin() + end);
  // A mark in the cut silence moves to the nearest edge. With the first sound at 2000, begin is
  // 1559: a mark at 2000 goes to 441, one at 0 to 0.
  for (SpokenMark& m : line.marks) m.sample = std::clamp(m.sample, begin, end) - begin;
}

void Normalize(std::vector<int16_t>& samples, double level) {
  int peak = 1;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  double gain = level * 32767.0 / peak;
  for (int16_t& s : samples)
    s = static_cast<int16_t>(std::clamp<long>(std::lround(s * gain), -32767, 32767));
}

}  // namespace

Speaker::~Speaker() {
  if (started_) espeak_Terminate();
}

bool Speaker::Start(std::string& error) {
  int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                               espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) {
    error = "espeak-ng does not start (Debian packages libespeak-ng-dev, espeak-ng-data)";
    return false;
  }
  // Set before the rate is tested, so the destructor also shuts down a library that started at the
  // wrong rate.
  started_ = true;
  if (rate != static_cast<int>(kSpeechRate)) {
    error = "espeak-ng speaks at " + std::to_string(rate) + " Hz, not 22050";
    return false;
  }
  espeak_SetSynthCallback(OnSynth);
  return true;
}

bool Speaker::SetVoice(const CastVoice& voice, std::string& error) {
  std::string name(voice.voice);
  if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
    error = "espeak-ng has no voice " + name;
    return false;
  }
  espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  espeak_SetParameter(espeakRANGE, voice.range, 0);
  loudness_ = voice.loudness;
  return true;
}

bool Speaker::SpeakText(const std::string& text, SpokenLine& out, std::string& error) {
  if (text.find_first_not_of(" \t") == std::string::npos) return true;
  gLine = &out;
  gSegmentStart = static_cast<uint32_t>(out.samples.size());
  espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                     espeakCHARS_UTF8, nullptr, nullptr);
  if (result == EE_OK) result = espeak_Synchronize();
  gLine = nullptr;
  if (result != EE_OK) {
    error = "espeak-ng could not speak \"" + text + "\"";
    return false;
  }
  return true;
}

bool Speaker::Say(const std::string& text, SpokenLine& out, std::string& error) {
  out = SpokenLine();
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    if (!SpeakText(text.substr(at, open == std::string::npos ? std::string::npos : open - at),
                   out, error))
      return false;
    if (open == std::string::npos) break;
    size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    AddMark(text.substr(open, close - open + 1), out);
    at = close + 1;
  }
  // Stable, so marks on one sample stay in the order they were added; in TrackSteps the last one
  // with a cel of its own sets the mouth.
  std::stable_sort(out.marks.begin(), out.marks.end(),
                   [](const SpokenMark& a, const SpokenMark& b) { return a.sample < b.sample; });
  TrimSilence(out);
  if (out.samples.empty()) {
    error = "espeak-ng said nothing for \"" + text + "\"";
    return false;
  }
  Normalize(out.samples, loudness_);
  return true;
}

}  // namespace resgen
