// Sound readers: parses any bytes as a WAVE file, a compressed sound and a
// lip-sync track, through the free readers and through the resource
// classes (from loose files), plays what comes out through the mixer, and
// runs a lip-sync cycle over every entry of the track.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceManager.h"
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

void ReadWave(const uint8_t* data, size_t size) {
  WaveFileInfo info;
  ParseWaveFile(data, size, info);
  int64_t count = CompressedSoundSamples(data, size);
  if (count > 0 && count < (1 << 20)) {
    std::vector<uint8_t> out(static_cast<size_t>(count) * 2);
    DecodeCompressedSound(data, static_cast<size_t>(count), out.data());
  }
}

void RunTrack(const uint8_t* data, size_t size) {
  std::vector<uint8_t> track(data, data + size);  // the cycle may mend bad sound numbers
  int32_t count = SyncEntryCount(track.data(), track.size());
  kivProp prop;
  auto* cycle = new kivRailCycle();
  prop.SetCycle(cycle);
  for (int32_t i = 0; i < count && i < 12; ++i) {
    size_t offset = 0;
    if (SyncEntryOffset(track.data(), track.size(), i, offset))
      cycle->QueueSync(track.data() + offset, track.size() - offset);
  }
  auto& clock = static_cast<plat::HeadlessBackend&>(plat::Get());
  for (int frame = 0; frame < 64 && prop.GetCycle(); ++frame) {
    prop.DoFrame();
    clock.AdvanceClock(50);
  }
  if (prop.GetCycle()) cycle->Stop();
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
  Play(wave);
  SoundC compressed(1, &manager);
  Play(compressed);
  return 0;
}
