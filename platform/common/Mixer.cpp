// The mixer's driver, sample and stream operations. Rendering lives in
// MixerRender.cpp.
#include "platform/Mixer.h"

#include <algorithm>

namespace plat {
namespace {

constexpr uint32_t kRateBits = kMix11025 | kMix22050 | kMix44100;

bool PlayableFormat(uint32_t rate, uint32_t bits, uint32_t channels) {
  return rate >= 1000 && rate <= 192000 && (bits == 8 || bits == 16) &&
         (channels == 1 || channels == 2);
}

}  // namespace

const char* MixerErrorText(MixerError error) {
  switch (error) {
    case MixerError::None:
      return "No error.";
    case MixerError::NoDriver:
      return "No such sound driver.";
    case MixerError::DriverNotReady:
      return "The sound driver is not started.";
    case MixerError::DriverInUse:
      return "The sound driver is already started.";
    case MixerError::BadFormat:
      return "The sound driver does not support this format.";
    case MixerError::NotAcquired:
      return "The sound driver is not acquired.";
    case MixerError::BadSample:
      return "The sample cannot be played.";
    case MixerError::NoVoice:
      return "No free voice.";
    case MixerError::BadHandle:
      return "Invalid sample handle.";
    case MixerError::StreamBusy:
      return "The stream is already acquired.";
    case MixerError::NoStream:
      return "No stream is acquired.";
    case MixerError::BadBuffer:
      return "Invalid stream buffer.";
  }
  return "Unknown error.";
}

Message ToMessage(const MixerNotice& notice) {
  Message m;
  m.kind = MsgKind::SoundNotify;
  if (notice.kind == MixerNotice::Kind::BufferDone) {
    m.param1 = kSoundNoticeBufferDone;
    m.param2 = notice.id;
  } else {
    m.param1 = kSoundNoticeSampleDone;
    // The voice handle fits in 16 bits, so it goes in the upper half and leaves the lower half for
    // the marker.
    m.param2 = (notice.id << 16) | kSoundNoticeSampleMarker;
  }
  return m;
}

// The clamp turns 8000 into 11025 and 96000 into 48000, and keeps the rate from being zero, since
// other methods divide by it.
Mixer::Mixer(uint32_t rate) : outputRate(std::clamp<uint32_t>(rate, 11025, 48000)) {}

// --- Driver -----------------------------------------------------------------

bool Mixer::DetectDriver(uint32_t id, uint32_t& capabilities) const {
  capabilities = 0;
  if (id != kDriverWave && id != kDriverDirect) return false;
  capabilities = kCapabilities;
  return true;
}

MixerError Mixer::InitDriver(uint32_t id, const DriverRecord& r) {
  std::lock_guard<std::mutex> hold(lock);
  if (driverReady) return MixerError::DriverInUse;
  if (id != kDriverWave && id != kDriverDirect) return MixerError::NoDriver;
  uint32_t rates = r.formatRequest & kRateBits;
  // Clearing the lowest set bit must leave zero, so exactly one rate bit is accepted: two rate
  // bits together leave one over and give BadFormat, as does a request bit outside kCapabilities.
  if ((r.formatRequest & ~kCapabilities) != 0 || rates == 0 || (rates & (rates - 1)) != 0)
    return MixerError::BadFormat;
  driverReady = true;
  driverId = id;
  record = r;
  notify = r.notifyWindow;
  return MixerError::None;
}

void Mixer::UninitDriver() {
  std::lock_guard<std::mutex> hold(lock);
  // This also ends voices begun by PlayWave. ClearVoice passes their last level to a tail, so they
  // fade out instead of breaking off.
  for (Voice& v : voices)
    if (v.used) ClearVoice(v);
  stream = Stream();
  driverReady = false;
  acquired = false;
  notify = false;
  driverId = 0;
  // Notices not yet taken are dropped along with the driver state.
  notices.clear();
}

bool Mixer::DriverReady() const {
  std::lock_guard<std::mutex> hold(lock);
  return driverReady;
}

uint32_t Mixer::FormatRequest() const {
  std::lock_guard<std::mutex> hold(lock);
  return driverReady ? record.formatRequest : 0;
}

void Mixer::SetNotify(bool on) {
  std::lock_guard<std::mutex> hold(lock);
  notify = on;
}

MixerError Mixer::AcquireDriver() {
  std::lock_guard<std::mutex> hold(lock);
  // Acquiring twice succeeds. Only StartSample checks the flag; PlayWave and the stream methods do
  // not.
  if (!driverReady) return MixerError::DriverNotReady;
  acquired = true;
  return MixerError::None;
}

void Mixer::ReleaseDriver() {
  std::lock_guard<std::mutex> hold(lock);
  // Voices already playing go on; only new StartSample calls are refused.
  acquired = false;
}

bool Mixer::DriverAcquired() const {
  std::lock_guard<std::mutex> hold(lock);
  return acquired;
}

// --- Samples ----------------------------------------------------------------

void Mixer::Gains(uint32_t volume, uint32_t pan, int32_t& left, int32_t& right) {
  // Q15 gains where 32768 is unity: a full volume (0x7FFF) and the centre
  // pass samples through unchanged.
  auto level = [](uint32_t v) -> int64_t { return v >= 0x7FFF ? 32768 : v; };
  // The low 16 bits hold the left volume and the high 16 bits the right: 0x40007FFF gives 32768 on
  // the left and 16384 on the right.
  int64_t volLeft = level(volume & 0xFFFF), volRight = level(volume >> 16);
  pan = std::min<uint32_t>(pan, 0xFFFF);
  // Panning only lowers the side it moves away from. Pan 0x4000 keeps left at 32768 and halves
  // right to 16384; 0xFFFF makes left 0. The divisors differ because there are 0x8000 steps below
  // the centre and 0x7FFF above it.
  int64_t panLeft = pan <= 0x8000 ? 32768 : (int64_t{0xFFFF} - pan) * 32768 / 0x7FFF;
  int64_t panRight = pan >= 0x8000 ? 32768 : int64_t{pan} * 32768 / 0x8000;
  left = static_cast<int32_t>(volLeft * panLeft >> 15);
  right = static_cast<int32_t>(volRight * panRight >> 15);
}

void Mixer::SetupReader(Reader& r, uint32_t rate, uint32_t bits, uint32_t channels,
                        uint32_t offset) const {
  r = Reader();
  r.bits = bits;
  r.channels = channels;
  // DecodeFrame subtracts this after widening 8-bit data by 256, so an offset of 0x8000 turns the
  // byte 128 into 0.
  r.offset = static_cast<int32_t>(std::min<uint32_t>(offset, 0xFFFF));
  // Source frames per output frame in 32.32 fixed point: 11025 into 22050 gives 0x80000000, one
  // half. ResampleFrame interpolates below 1.0 and averages from 1.0 upwards.
  r.step = (uint64_t{rate} << 32) / outputRate;
}

uint16_t Mixer::NextHandle() {
  // The counter wraps at 16 bits, so the loop tries each value once. Zero is skipped because it
  // reports failure, and handles still in use are passed over.
  for (int tries = 0; tries < 65536; ++tries) {
    lastHandle = static_cast<uint16_t>(lastHandle + 1);
    if (lastHandle == 0) continue;
    if (!FindVoice(lastHandle)) return lastHandle;
  }
  return 0;
}

Mixer::Voice* Mixer::FindVoice(uint16_t handle) {
  if (handle == 0) return nullptr;
  for (Voice& v : voices)
    if (v.used && v.handle == handle) return &v;
  return nullptr;
}

const Mixer::Voice* Mixer::FindVoice(uint16_t handle) const {
  // The cast is harmless because the other overload changes nothing.
  return const_cast<Mixer*>(this)->FindVoice(handle);
}

// Expects the caller to hold the lock, which is not recursive; StartSample and PlayWave take it
// first. Returns 0 on failure, with the reason in error if that is given.
uint16_t Mixer::StartVoice(const SampleRequest& request, MixerError* error) {
  auto fail = [&](MixerError e) -> uint16_t {
    if (error) *error = e;
    return 0;
  };
  if (!request.data || !PlayableFormat(request.rate, request.bits, request.channels))
    return fail(MixerError::BadSample);
  uint32_t frameBytes = request.bits / 8 * request.channels;
  // A partial frame at the end is ignored: 10 bytes of 16-bit stereo make 2 frames. Less than one
  // frame is refused.
  uint32_t frames = request.bytes / frameBytes;
  if (frames == 0) return fail(MixerError::BadSample);
  auto free = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.used; });
  if (free == voices.end()) return fail(MixerError::NoVoice);
  uint16_t handle = NextHandle();
  if (handle == 0) return fail(MixerError::NoVoice);
  Voice& v = *free;
  v = Voice();
  v.used = true;
  v.handle = handle;
  // Rendering reads through the request's data pointer, so the samples must stay valid until the
  // voice is gone.
  v.request = request;
  v.frames = frames;
  // Counts repeats after the first pass, so 2 plays the sample three times. PullVoice never
  // decrements -1, which loops until stopped.
  v.loopsLeft = request.loops < 0 ? -1 : request.loops;
  SetupReader(v.reader, request.rate, request.bits, request.channels, request.sampleOffset);
  Gains(request.volume, request.pan, v.gainLeft, v.gainRight);
  if (error) *error = MixerError::None;
  return handle;
}

uint16_t Mixer::StartSample(const SampleRequest& request, MixerError* error) {
  std::lock_guard<std::mutex> hold(lock);
  if (!driverReady || !acquired) {
    if (error) *error = driverReady ? MixerError::NotAcquired : MixerError::DriverNotReady;
    return 0;
  }
  return StartVoice(request, error);
}

uint16_t Mixer::PlayWave(const SampleRequest& request, MixerError* error) {
  std::lock_guard<std::mutex> hold(lock);
  // Needs neither a started nor an acquired driver.
  return StartVoice(request, error);
}

void Mixer::ClearVoice(Voice& v) {
  // An ended voice, held by holdAtEnd, already left its tail in RenderVoice; a second one would
  // sound the fade again.
  if (!v.ended) AddTail(v.lastLeft, v.lastRight);
  v = Voice();
}

bool Mixer::SampleActive(uint16_t handle) const {
  std::lock_guard<std::mutex> hold(lock);
  // A voice held at its end still counts as active until it is stopped.
  return FindVoice(handle) != nullptr;
}

bool Mixer::StopSample(uint16_t handle) {
  std::lock_guard<std::mutex> hold(lock);
  Voice* v = FindVoice(handle);
  if (!v) return false;
  ClearVoice(*v);
  return true;
}

void Mixer::StopAllSamples() {
  std::lock_guard<std::mutex> hold(lock);
  for (Voice& v : voices)
    if (v.used) ClearVoice(v);
}

int64_t Mixer::BytesProcessed(uint16_t handle) const {
  std::lock_guard<std::mutex> hold(lock);
  const Voice* v = FindVoice(handle);
  if (!v) return 0;
  // The position is counted in bytes of the driver's format, not the sample's; without a driver,
  // 22050 Hz 16-bit stereo is assumed.
  uint32_t format = driverReady ? record.formatRequest : (kMix22050 | kMix16Bit | kMixStereo);
  int64_t rate = (format & kMix11025) ? 11025 : (format & kMix44100) ? 44100 : 22050;
  int64_t frameBytes = ((format & kMix16Bit) ? 2 : 1) * ((format & kMixStereo) ? 2 : 1);
  // With output at 44100, 44100 frames become 22050 driver frames, or 88200 bytes in 16-bit
  // stereo. Multiplying by frameBytes last keeps the result on a whole frame.
  return static_cast<int64_t>(v->outputFrames) * rate / outputRate * frameBytes;
}

int64_t Mixer::SourceBytesPlayed(uint16_t handle) const {
  std::lock_guard<std::mutex> hold(lock);
  const Voice* v = FindVoice(handle);
  if (!v) return 0;
  // Counts frames read from the source, so each loop adds to it and it can exceed the sample's
  // size.
  return static_cast<int64_t>(v->sourceFrames) * (v->request.bits / 8) * v->request.channels;
}

int Mixer::ActiveSamples() const {
  std::lock_guard<std::mutex> hold(lock);
  return static_cast<int>(
      std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.used; }));
}

// --- Stream -----------------------------------------------------------------

MixerError Mixer::StreamAcquire(const StreamRequest& request) {
  std::lock_guard<std::mutex> hold(lock);
  if (!driverReady) return MixerError::DriverNotReady;
  // A held stream must be released before it can be acquired with another format.
  if (stream.acquired) return MixerError::StreamBusy;
  if (!PlayableFormat(request.rate, request.bits, request.channels)) return MixerError::BadFormat;
  stream = Stream();
  stream.acquired = true;
  stream.request = request;
  SetupReader(stream.reader, request.rate, request.bits, request.channels, request.sampleOffset);
  Gains(request.volume, request.pan, stream.gainLeft, stream.gainRight);
  return MixerError::None;
}

MixerError Mixer::StreamAddBuffer(int index, const uint8_t* data, uint32_t bytes) {
  std::lock_guard<std::mutex> hold(lock);
  if (!stream.acquired) return MixerError::NoStream;
  // A buffer still queued cannot be replaced, as PullStream may be partway through it; its index
  // is free again once it leaves the queue.
  if (index < 0 || index >= kStreamBuffers || !data || bytes == 0 ||
      std::find(stream.queue.begin(), stream.queue.end(), index) != stream.queue.end())
    return MixerError::BadBuffer;
  // Only the pointer is stored, so the data must stay in place until the buffer has been played or
  // the stream released.
  stream.buffers[static_cast<size_t>(index)] = {data, bytes};
  stream.queue.push_back(index);
  return MixerError::None;
}

MixerError Mixer::StreamStart() {
  std::lock_guard<std::mutex> hold(lock);
  if (!stream.acquired) return MixerError::NoStream;
  stream.playing = true;
  return MixerError::None;
}

void Mixer::StreamStop() {
  std::lock_guard<std::mutex> hold(lock);
  // Checking playing first keeps a second stop from adding another tail. The queue and read
  // position stay, so StreamStart continues from there.
  if (stream.playing) AddTail(stream.lastLeft, stream.lastRight);
  stream.playing = false;
}

void Mixer::StreamRelease() {
  std::lock_guard<std::mutex> hold(lock);
  if (stream.playing) AddTail(stream.lastLeft, stream.lastRight);
  // Buffers still queued are dropped without a buffer-done notice.
  stream = Stream();
}

bool Mixer::StreamAcquired() const {
  std::lock_guard<std::mutex> hold(lock);
  return stream.acquired;
}

bool Mixer::StreamPlaying() const {
  std::lock_guard<std::mutex> hold(lock);
  return stream.playing;
}

int Mixer::StreamQueuedBuffers() const {
  std::lock_guard<std::mutex> hold(lock);
  return static_cast<int>(stream.queue.size());
}

bool Mixer::StreamBufferQueued(int index) const {
  std::lock_guard<std::mutex> hold(lock);
  return std::find(stream.queue.begin(), stream.queue.end(), index) != stream.queue.end();
}

// --- Notices ----------------------------------------------------------------

void Mixer::Notify(MixerNotice::Kind kind, uint32_t id) {
  // At the limit the oldest notice gives way to the new one. Callers already hold the lock.
  if (notices.size() >= kMaxNotices) notices.pop_front();
  notices.push_back({kind, id});
  // RenderOrAdvance checks this flag and calls the hook after unlocking, so the hook may call back
  // into the mixer.
  noticed = true;
}

bool Mixer::HasNotice() const {
  std::lock_guard<std::mutex> hold(lock);
  return !notices.empty();
}

void Mixer::SetNoticeHook(NoticeHook hook, void* context) {
  std::lock_guard<std::mutex> hold(lock);
  noticeHook = hook;
  noticeContext = context;
}

bool Mixer::TakeNotice(MixerNotice& out) {
  std::lock_guard<std::mutex> hold(lock);
  if (notices.empty()) return false;
  out = notices.front();
  notices.pop_front();
  return true;
}

void Mixer::TakeNotices(std::vector<MixerNotice>& out) {
  std::lock_guard<std::mutex> hold(lock);
  // Appends in order and keeps what out already holds.
  out.insert(out.end(), notices.begin(), notices.end());
  notices.clear();
}

}  // namespace plat
