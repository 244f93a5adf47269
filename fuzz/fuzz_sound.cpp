// Sound readers: parses any bytes as a WAVE file, a compressed sound and a
// lip-sync track, through the free readers and through the resource
// classes (from loose files), plays what comes out through the mixer, and
// runs a lip-sync cycle over every entry of the track. It checks that
// what the readers find lies inside the bytes, that a sound's sample count
// matches its byte length and its samples are the file's (or decode from
// it), that a sound refused holds nothing, and that a track's entries and
// the cycle's cels stay inside the track.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/Sound.h"
#include "engine/SoundC.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"
#include "platform/Backend.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// A private program folder, memory-backed when possible, removed at exit,
// with the headless backend installed.
struct Setup {
  FuzzFolder folder;
  std::string resourceFolder = folder.resourceFolder;
  Setup() {
    plat::Install(plat::MakeHeadlessBackend());
  }
};

const Setup& Once() {
  static const Setup setup;
  return setup;
}

void WriteLoose(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Plays the sound's samples for a moment, as the player would hand them on.
void Play(VSound& s) {
  if (!s.GetData()) return;
  static plat::Mixer mixer(44100);
  static bool ready =
      mixer.InitDriver(plat::kDriverWave, plat::DriverRecord{}) == plat::MixerError::None;
  if (!ready || mixer.AcquireDriver() != plat::MixerError::None) return;
  plat::SampleRequest r;
  r.data = static_cast<const uint8_t*>(s.GetData());
  r.bytes = static_cast<uint32_t>(s.GetSampleBytes());
  r.rate = static_cast<uint32_t>(s.GetRate());
  r.bits = static_cast<uint32_t>(s.GetBits());
  r.channels = static_cast<uint32_t>(s.GetChannels());
  r.sampleOffset = r.bits == 8 ? 0x8000 : 0;
  r.loops = 1;
  uint16_t handle = mixer.StartSample(r);
  int16_t out[2 * 512];
  mixer.Render(out, 512);
  mixer.StopSample(handle);
  std::vector<plat::MixerNotice> notices;
  mixer.TakeNotices(notices);
}

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

bool Inside(const uint8_t* part, size_t partSize, const uint8_t* data, size_t size) {
  return part >= data && part <= data + size && partSize <= static_cast<size_t>(data + size - part);
}

// The free readers: a WAVE file's data chunk lies inside the file; a
// compressed sound's codes for its count fit the file and decode to
// samples the decoder can make.
void ReadWave(const uint8_t* data, size_t size) {
  WaveFileInfo info;
  const bool whole = ParseWaveFile(data, size, info);
  Require(whole == (info.hasFormat && info.hasData));
  if (info.hasData) Require(Inside(info.data, info.dataBytes, data, size));
  int64_t count = CompressedSoundSamples(data, size);
  Require(count >= -1);
  if (count >= 0) Require(kCompressedSoundHeader + (static_cast<uint64_t>(count) + 1) / 2 <= size);
  if (count > 0 && count < (1 << 20)) {
    std::vector<uint8_t> out(static_cast<size_t>(count) * 2);
    DecodeCompressedSound(data, static_cast<size_t>(count), out.data());
    for (size_t i = 0; i < out.size(); i += 2) {
      const auto sample = static_cast<int16_t>(out[i] | (out[i + 1] << 8));
      Require(sample >= -32767);
    }
  }
}

// The entries of a track lie one after another from byte 2, each whole
// inside the bytes, and stop at the first that is not.
void CheckEntries(const uint8_t* data, size_t size, int32_t count) {
  Require(count >= 0);
  if (size < 2) {
    Require(count == 0);
    return;
  }
  const int32_t stated = data[0] | (data[1] << 8);
  Require(count <= stated);
  size_t at = 2;
  for (int32_t i = 0; i <= count; ++i) {
    size_t offset = 0;
    const bool found = SyncEntryOffset(data, size, i, offset);
    Require(found == (i < count));
    if (!found) break;
    Require(offset == at && size - at >= 6);
    const size_t pairs = data[at + 4] | (data[at + 5] << 8);
    Require(size - at - 6 >= 4 * pairs);
    at += 6 + 4 * pairs;
  }
  if (count < stated) {
    const bool headFits = size - at >= 6;
    Require(!headFits || size - at - 6 < 4 * size_t(data[at + 4] | (data[at + 5] << 8)));
  }
}

// A track queued on a lip-sync cycle: as many entries queue as the ring
// holds, the track's own bytes change only where a bad sound number is
// mended, and the mouth shows only the cels the queued entries name.
void RunTrack(const uint8_t* data, size_t size) {
  std::vector<uint8_t> track(data, data + size);  // the cycle may mend bad sound numbers
  int32_t count = SyncEntryCount(track.data(), track.size());
  CheckEntries(data, size, count);
  kivProp prop;
  auto* cycle = new kivRailCycle();
  prop.SetCycle(cycle);
  std::vector<int32_t> cels = {0};
  std::vector<uint8_t> mended(data, data + size);
  for (int32_t i = 0; i < count && i < 12; ++i) {
    size_t offset = 0;
    if (!SyncEntryOffset(track.data(), track.size(), i, offset)) continue;
    cycle->QueueSync(track.data() + offset, track.size() - offset);
    if (i >= kivRailCycle::kRingSize) continue;
    const uint8_t* e = data + offset;
    const int32_t sound = e[0] | (e[1] << 8);
    if (sound < kivRailCycle::kLowestSound) mended[offset] = mended[offset + 1] = 0xFF;
    cels.push_back(e[2] | (e[3] << 8));
    const int32_t pairs = e[4] | (e[5] << 8);
    for (int32_t p = 0; p < pairs; ++p) cels.push_back(e[6 + 4 * p] | (e[7 + 4 * p] << 8));
  }
  Require(cycle->GetQueued() == std::min(count, kivRailCycle::kRingSize));
  Require(track == mended);
  auto& clock = static_cast<plat::HeadlessBackend&>(plat::Get());
  for (int frame = 0; frame < 64 && prop.GetCycle(); ++frame) {
    prop.DoFrame();
    clock.AdvanceClock(50);
    if (prop.GetCycle() == nullptr) break;
    Require(std::find(cels.begin(), cels.end(), cycle->GetShownCel()) != cels.end());
  }
  if (prop.GetCycle()) cycle->Stop();
}

// A sound either holds samples of one format, count and rate whose bytes
// are the ones its file gave, or holds nothing at all.
void CheckSamples(VSound& s, int32_t format, int32_t rate, int32_t frames,
                  const uint8_t* expected) {
  if (format == kSoundNone || frames <= 0) {
    Require(s.GetData() == nullptr && s.GetFormat() == kSoundNone && s.GetFrames() == 0 &&
            s.GetSampleBytes() == 0 && s.GetSize() == 0);
    return;
  }
  // A device of 8 bits takes converted samples (not the case here).
  if (Startup().waveDeviceBits == 8) return;
  Require(s.GetData() != nullptr && s.GetFormat() == format && s.GetRate() == rate &&
          s.GetFrames() == frames);
  const int32_t bytes = frames * SoundFormatBits(format) / 8 * SoundFormatChannels(format);
  Require(s.GetSampleBytes() == bytes && s.GetSize() == bytes);
  Require(std::memcmp(s.GetData(), expected, static_cast<size_t>(bytes)) == 0);
}

void CheckWave(VSound& s, const uint8_t* data, size_t size) {
  WaveFileInfo info;
  int32_t format = kSoundNone, frames = 0;
  if (ParseWaveFile(data, size, info) && info.formatTag == 1) {
    format = SoundFormatFor(info.bitsPerSample, info.channels);
    const uint32_t frameBytes = uint32_t{info.bitsPerSample} / 8 * info.channels;
    if (format != kSoundNone) frames = static_cast<int32_t>(info.dataBytes / frameBytes);
  }
  CheckSamples(s, format, SnapSoundRate(info.samplesPerSecond & 0xFFFF), frames, info.data);
}

void CheckCompressed(VSound& s, const uint8_t* data, size_t size) {
  const int64_t count = CompressedSoundSamples(data, size);
  std::vector<uint8_t> samples;
  if (count > 0) {
    samples.resize(static_cast<size_t>(count) * 2);
    DecodeCompressedSound(data, static_cast<size_t>(count), samples.data());
  }
  CheckSamples(s, count > 0 ? kSound16Mono : kSoundNone, 22050, static_cast<int32_t>(count),
               samples.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Setup& setup = Once();
  ReadWave(data, size);
  RunTrack(data, size);
  WriteLoose(setup.resourceFolder + "/1.WAV", data, size);
  WriteLoose(setup.resourceFolder + "/1.CMP", data, size);
  // No archives: the sounds come from the loose files.
  static ResourceManager manager;
  Sound wave(1, &manager);
  CheckWave(wave, data, size);
  Play(wave);
  SoundC compressed(1, &manager);
  CheckCompressed(compressed, data, size);
  Play(compressed);
  return 0;
}
