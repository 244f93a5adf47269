// The sound layer: our own 16-voice software mixer. It plays samples (8 or
// 16 bits, mono or stereo, 11,025 to 44,100 Hz) with volume, pan and loops,
// reports how much of each has played and when one ends, and streams one
// looping song through eight buffers that the program refills when the
// mixer reports a buffer done.
//
// Both backends own one mixer (Backend::GetMixer). The desktop backend
// renders it from its audio device's thread; the headless backend renders
// it on its virtual clock. Every operation takes the mixer's lock, so the
// program's thread and the audio thread may call it at the same time.
//
// Notices (a sample ended, a stream buffer is done) are queued inside the
// mixer while it renders; the backend turns them into SoundNotify messages
// on the program's thread (ToMessage), and the program may also take one
// directly (TakeNotice). Each notice is handed out once.
//
// Sample memory is the caller's: it must stay valid until the sample has
// ended or StopSample has returned. Once StopSample returns, the mixer
// never reads that memory again.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/Types.h"

namespace plat {

// What the notices carry (the first parameter's low word; for the sample
// end also the second parameter's low word).
constexpr uint32_t kSoundNoticeBufferDone = 0xA000;
constexpr uint32_t kSoundNoticeSampleDone = 0xA000 + 3;
constexpr uint32_t kSoundNoticeSampleMarker = 0x4000;

// Bits of a driver's format request and capability word.
enum : uint32_t {
  kMixMono = 0x01,
  kMixStereo = 0x02,
  kMix8Bit = 0x04,
  kMix16Bit = 0x08,
  kMix11025 = 0x10,
  kMix22050 = 0x20,
  kMix44100 = 0x40,
};

// The driver identifiers the mixer answers to: the plain wave driver and
// the direct driver (both reach the same output).
enum : uint32_t { kDriverWave = 1, kDriverDirect = 4 };

enum class MixerError : uint8_t {
  None,
  NoDriver,        // unknown driver identifier
  DriverNotReady,  // used before InitDriver
  DriverInUse,     // InitDriver twice
  BadFormat,       // the format request asks for what the driver lacks
  NotAcquired,     // the driver is released
  BadSample,       // no data, or a format the mixer cannot play
  NoVoice,         // every voice is busy
  BadHandle,
  StreamBusy,  // the stream is acquired already
  NoStream,    // stream call without an acquired stream
  BadBuffer,   // buffer index outside 0-7, or the buffer is queued
};

// The text of an error, for the trace.
const char* MixerErrorText(MixerError error);

struct DriverRecord {
  uint32_t formatRequest = kMix22050 | kMix16Bit | kMixStereo;
  bool notifyWindow = true;    // notices go to the program's window
  uint32_t serviceRate = 240;  // services per second the driver expects
  uint32_t dmaKilobytes = 64;  // size of the device's transfer area
  uint32_t priority = 3;
  uint32_t bufferFrames = 1024;  // frames per device buffer
};

struct SampleRequest {
  const uint8_t* data = nullptr;
  uint32_t bytes = 0;
  uint32_t rate = 22050;
  uint32_t bits = 16;            // 8 (unsigned) or 16 (signed, little-endian)
  uint32_t channels = 1;         // 1 or 2, interleaved
  uint32_t sampleOffset = 0;     // subtracted from each value in 16-bit terms (0x8000 for 8-bit)
  int32_t loops = 0;             // extra repetitions; -1 forever
  uint32_t volume = 0x7FFF7FFF;  // low word left, high word right; 0x7FFF is full
  uint32_t pan = 0x8000;         // 0 left, 0x8000 centre, 0xFFFF right
  // A sample-done notice when it ends by itself.
  bool notifyEnd = true;
  // The sample stays (silent) after its end, so its position can be read,
  // until StopSample (the plain wave-output device behaves so).
  bool holdAtEnd = false;
};

struct StreamRequest {
  uint32_t rate = 22050;
  uint32_t bits = 8;
  uint32_t channels = 1;
  uint32_t sampleOffset = 0x8000;
  uint32_t volume = 0x6FFF6FFF;
  uint32_t pan = 0x8000;
  bool notifyWindow = true;
};

struct MixerNotice {
  enum class Kind : uint8_t { BufferDone, SampleDone };
  Kind kind = Kind::SampleDone;
  uint32_t id = 0;  // buffer index or sample handle
};

// The SoundNotify message of a notice.
Message ToMessage(const MixerNotice& notice);

class Mixer {
 public:
  static constexpr int kVoices = 16;
  static constexpr int kStreamBuffers = 8;
  static constexpr uint32_t kStreamBufferBytes = 65536;
  static constexpr uint32_t kCapabilities =
      kMixMono | kMixStereo | kMix8Bit | kMix16Bit | kMix11025 | kMix22050 | kMix44100;
  // Output frames over which a voice fades in, and a stopped voice out.
  static constexpr uint32_t kFadeFrames = 64;
  // Notices kept at most; older ones are dropped when nobody takes them.
  static constexpr size_t kMaxNotices = 256;

  // Renders stereo 16-bit frames at outputRate (11,025 to 48,000).
  explicit Mixer(uint32_t outputRate);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  uint32_t OutputRate() const { return outputRate; }

  // --- Driver ---
  // The capability word of a driver identifier; false for an unknown one.
  bool DetectDriver(uint32_t driverId, uint32_t& capabilities) const;
  // Starts the driver for a format request (every bit must be a
  // capability). Notices are kept from then on while notifyWindow is set.
  MixerError InitDriver(uint32_t driverId, const DriverRecord& record);
  // Stops every sample and the stream and forgets the driver.
  void UninitDriver();
  bool DriverReady() const;
  uint32_t FormatRequest() const;
  const DriverRecord& Record() const { return record; }
  // Whether notices are kept (the window is the active one).
  void SetNotify(bool on);
  // Holding the driver: the output device runs while it is held.
  MixerError AcquireDriver();
  void ReleaseDriver();
  bool DriverAcquired() const;

  // --- Samples ---
  // Starts a sample on the held driver; the handle (1-65535) or 0 with the
  // reason in error.
  uint16_t StartSample(const SampleRequest& request, MixerError* error = nullptr);
  // The plain wave-output device: plays one sample without the driver
  // (used when the driver is not wanted); the same handles.
  uint16_t PlayWave(const SampleRequest& request, MixerError* error = nullptr);
  // Whether the mixer still holds the sample (playing, or held at its end).
  bool SampleActive(uint16_t handle) const;
  // Stops it at once (it fades out over a few frames from its last level);
  // false when the handle is not playing.
  bool StopSample(uint16_t handle);
  void StopAllSamples();
  // The bytes of the driver's format (FormatRequest) played for the sample
  // so far; 0 when it is not playing.
  int64_t BytesProcessed(uint16_t handle) const;
  // The bytes of the sample's own format played so far, loops included;
  // 0 when it is not playing.
  int64_t SourceBytesPlayed(uint16_t handle) const;
  int ActiveSamples() const;

  // --- Stream ---
  MixerError StreamAcquire(const StreamRequest& request);
  // Queues buffer `index` (0-7) behind the others; the memory is the
  // caller's until the buffer-done notice for it (or StreamRelease).
  MixerError StreamAddBuffer(int index, const uint8_t* data, uint32_t bytes);
  MixerError StreamStart();
  void StreamStop();
  // Stops the stream and forgets its buffers.
  void StreamRelease();
  bool StreamAcquired() const;
  bool StreamPlaying() const;
  int StreamQueuedBuffers() const;
  // Whether buffer `index` is queued (its memory is still the mixer's).
  bool StreamBufferQueued(int index) const;

  // --- Output ---
  // Mixes `frames` stereo frames into out (left, right, ...), advancing
  // every sample and the stream; silence while nothing plays.
  void Render(int16_t* out, size_t frames);
  // Moves every sample and the stream on by `frames` frames exactly as
  // Render would (positions, notices and their order, fades), without
  // mixing a sound nobody hears: the clock of a program with no output
  // device. The stream's frames are counted rather than decoded.
  void Advance(size_t frames);
  // Whether anything would sound (a sample, the stream or a fade-out).
  bool Busy() const;
  // At least how many output frames Render must still produce before it
  // can queue a notice (a sample's end, a stream buffer done); kNoNotice
  // when none is coming. Never more than the true count, so a caller that
  // renders this far and finds no notice yet simply asks again.
  static constexpr uint64_t kNoNotice = UINT64_MAX;
  uint64_t FramesUntilNotice() const;
  // Takes the oldest notice; false when none waits.
  bool TakeNotice(MixerNotice& out);
  void TakeNotices(std::vector<MixerNotice>& out);
  bool HasNotice() const;
  // Called on the rendering thread, outside the lock, after a Render that
  // queued a notice (the desktop backend wakes the program's thread with
  // it). Set it before rendering starts; null for none.
  using NoticeHook = void (*)(void* context);
  void SetNoticeHook(NoticeHook hook, void* context);

 private:
  // One source being read at its own rate. A source at or above the output
  // rate is area-averaged (each output frame is the mean of the source
  // frames it covers, exact when the rates are equal); a slower source is
  // interpolated linearly between its frames.
  struct Reader {
    uint32_t bits = 16, channels = 1;
    int32_t offset = 0;
    uint64_t step = 0;  // source frames per output frame, 32.32 fixed point
    // Area averaging: the frame being consumed and how much of it is left.
    uint64_t left = 0;
    int32_t current[2] = {0, 0};
    // Interpolation: the frames either side and the position between them.
    uint64_t phase = 0;
    int32_t a[2] = {0, 0}, b[2] = {0, 0};
    bool primed = false, drained = false;
  };
  struct Voice {
    bool used = false;
    bool ended = false;  // held at its end (holdAtEnd)
    uint16_t handle = 0;
    SampleRequest request;
    Reader reader;
    uint32_t frames = 0;  // source frames of one pass
    uint32_t next = 0;    // next source frame to read
    int32_t loopsLeft = 0;
    uint64_t sourceFrames = 0;            // source frames read, loops included
    uint64_t outputFrames = 0;            // output frames rendered
    int32_t gainLeft = 0, gainRight = 0;  // Q15
    uint32_t fadeIn = 0;
    int32_t lastLeft = 0, lastRight = 0;
  };
  // The fade-out of a source that stopped: from its last level to silence,
  // starting `delay` frames into the next rendering.
  struct Tail {
    int32_t left = 0, right = 0;
    uint32_t remaining = 0;
    size_t delay = 0;
  };
  struct StreamBuffer {
    const uint8_t* data = nullptr;
    uint32_t bytes = 0;
  };
  struct Stream {
    bool acquired = false, playing = false;
    StreamRequest request;
    Reader reader;
    std::array<StreamBuffer, kStreamBuffers> buffers{};
    std::deque<int> queue;  // buffer indices in playing order
    uint32_t at = 0;        // next byte of the front buffer
    int32_t gainLeft = 0, gainRight = 0;
    uint32_t fadeIn = 0;
    int32_t lastLeft = 0, lastRight = 0;
  };

  static void Gains(uint32_t volume, uint32_t pan, int32_t& left, int32_t& right);
  void SetupReader(Reader& r, uint32_t rate, uint32_t bits, uint32_t channels,
                   uint32_t offset) const;
  static void DecodeFrame(const Reader& r, const uint8_t* at, int32_t out[2]);
  // Reads the voice's next source frame; false at its very end.
  static bool PullVoice(Voice& v, int32_t out[2]);
  bool PullStream(int32_t out[2]);
  // One output frame of a reader; false once the source has run dry
  // before the frame was complete.
  template <typename Pull>
  static bool ResampleFrame(Reader& r, Pull pull, int32_t out[2]);
  // Render (out set) or Advance (out null) under the lock, then the hook.
  void RenderOrAdvance(int16_t* out, size_t frames);
  void RenderLocked(int16_t* out, size_t frames);
  // What RenderStream does to the stream's state for `frames` frames, the
  // sound left out; acc is scratch.
  void AdvanceStream(int32_t* acc, size_t frames);
  // Reads `count` source frames of the stream as PullStream would, values
  // unused.
  void SkipStreamFrames(uint64_t count);
  void RenderVoice(Voice& v, int32_t* acc, size_t frames);
  void RenderStream(int32_t* acc, size_t frames);
  void RenderTails(int32_t* acc, size_t frames);
  void AddTail(int32_t left, int32_t right, size_t delay = 0);
  void Notify(MixerNotice::Kind kind, uint32_t id);
  bool BusyLocked() const;
  Voice* FindVoice(uint16_t handle);
  const Voice* FindVoice(uint16_t handle) const;
  uint16_t NextHandle();
  uint16_t StartVoice(const SampleRequest& request, MixerError* error);
  void ClearVoice(Voice& v);

  mutable std::mutex lock;
  const uint32_t outputRate;
  bool driverReady = false;
  bool acquired = false;
  bool notify = false;
  uint32_t driverId = 0;
  DriverRecord record;
  std::array<Voice, kVoices> voices{};
  std::array<Tail, kVoices + 1> tails{};
  Stream stream;
  uint16_t lastHandle = 0;
  std::deque<MixerNotice> notices;
  bool noticed = false;  // a notice was queued by the Render under way
  NoticeHook noticeHook = nullptr;
  void* noticeContext = nullptr;
  std::vector<int32_t> accumulator;
};

}  // namespace plat
