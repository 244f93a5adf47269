// The mixer's rendering: reading each source at its own rate, resampling it
// to the output rate, applying gains and the short fades that keep starts
// and stops free of clicks, and summing everything into 16-bit stereo.
#include <algorithm>
#include <cstring>

#include "platform/Mixer.h"

namespace plat {
namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;
// Frames mixed per pass of the accumulator.
constexpr size_t kChunkFrames = 1024;

int32_t Clamp16(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -32768, 32767)); }

uint32_t FrameBytes(uint32_t bits, uint32_t channels) { return bits / 8 * channels; }

}  // namespace

void Mixer::DecodeFrame(const Reader& r, const uint8_t* at, int32_t out[2]) {
  for (uint32_t ch = 0; ch < r.channels; ++ch) {
    int32_t v;
    if (r.bits == 8) {
      v = int32_t{at[ch]} * 256 - r.offset;
    } else {
      auto raw = static_cast<uint16_t>(at[2 * ch] | (at[2 * ch + 1] << 8));
      v = static_cast<int16_t>(raw) - r.offset;
    }
    out[ch] = Clamp16(v);
  }
  if (r.channels == 1) out[1] = out[0];
}

bool Mixer::PullVoice(Voice& v, int32_t out[2]) {
  if (v.next >= v.frames) {
    if (v.loopsLeft == 0) return false;
    if (v.loopsLeft > 0) --v.loopsLeft;
    v.next = 0;
  }
  uint32_t frameBytes = FrameBytes(v.request.bits, v.request.channels);
  DecodeFrame(v.reader, v.request.data + size_t{v.next} * frameBytes, out);
  ++v.next;
  ++v.sourceFrames;
  return true;
}

// Buffers are played in the order they were added; each is given back
// (buffer-done notice) once its last frame has been read. With no buffer
// queued the stream plays silence until one arrives.
bool Mixer::PullStream(int32_t out[2]) {
  uint32_t frameBytes = FrameBytes(stream.request.bits, stream.request.channels);
  while (!stream.queue.empty()) {
    int index = stream.queue.front();
    const StreamBuffer& buffer = stream.buffers[static_cast<size_t>(index)];
    bool hasFrame = stream.at + frameBytes <= buffer.bytes;
    if (hasFrame) {
      DecodeFrame(stream.reader, buffer.data + stream.at, out);
      stream.at += frameBytes;
    }
    if (stream.at + frameBytes > buffer.bytes) {
      stream.queue.pop_front();
      stream.at = 0;
      if (stream.request.notifyWindow && notify)
        Notify(MixerNotice::Kind::BufferDone, static_cast<uint32_t>(index));
    }
    if (hasFrame) return true;
  }
  out[0] = out[1] = 0;
  return true;
}

template <typename Pull>
bool Mixer::ResampleFrame(Reader& r, Pull pull, int32_t out[2]) {
  if (r.step >= kOne) {
    uint64_t remaining = r.step;
    int64_t acc[2] = {0, 0};
    bool more = true;
    while (remaining > 0) {
      if (r.left == 0) {
        if (!pull(r.current)) {
          more = false;
          break;
        }
        r.left = kOne;
      }
      uint64_t take = std::min(r.left, remaining);
      acc[0] += int64_t{r.current[0]} * static_cast<int64_t>(take);
      acc[1] += int64_t{r.current[1]} * static_cast<int64_t>(take);
      r.left -= take;
      remaining -= take;
    }
    out[0] = Clamp16(acc[0] / static_cast<int64_t>(r.step));
    out[1] = Clamp16(acc[1] / static_cast<int64_t>(r.step));
    return more;
  }
  if (!r.primed) {
    r.primed = true;
    if (!pull(r.a)) {
      out[0] = out[1] = 0;
      return false;
    }
    if (!pull(r.b)) {
      r.b[0] = r.b[1] = 0;
      r.drained = true;
    }
  }
  int64_t frac = static_cast<int64_t>(r.phase >> 16);  // 16-bit fraction
  for (int ch = 0; ch < 2; ++ch) out[ch] = Clamp16(r.a[ch] + (((r.b[ch] - r.a[ch]) * frac) >> 16));
  r.phase += r.step;
  while (r.phase >= kOne) {
    r.phase -= kOne;
    if (r.drained) return false;
    r.a[0] = r.b[0];
    r.a[1] = r.b[1];
    if (!pull(r.b)) {
      r.b[0] = r.b[1] = 0;
      r.drained = true;
    }
  }
  return true;
}

void Mixer::RenderVoice(Voice& v, int32_t* acc, size_t frames) {
  if (v.ended) return;
  auto pull = [&v](int32_t o[2]) { return PullVoice(v, o); };
  for (size_t i = 0; i < frames; ++i) {
    int32_t s[2];
    bool more = ResampleFrame(v.reader, pull, s);
    int32_t l = static_cast<int32_t>((int64_t{s[0]} * v.gainLeft) >> 15);
    int32_t r = static_cast<int32_t>((int64_t{s[1]} * v.gainRight) >> 15);
    if (v.fadeIn < kFadeFrames) {
      ++v.fadeIn;
      l = static_cast<int32_t>(int64_t{l} * v.fadeIn / (kFadeFrames + 1));
      r = static_cast<int32_t>(int64_t{r} * v.fadeIn / (kFadeFrames + 1));
    }
    acc[2 * i] += l;
    acc[2 * i + 1] += r;
    v.lastLeft = l;
    v.lastRight = r;
    ++v.outputFrames;
    if (more) continue;
    // The end: whatever level the last frame had fades out, so a sample
    // that stops on a loud value does not click.
    AddTail(l, r, i + 1);
    if (v.request.holdAtEnd) {
      v.ended = true;
    } else {
      uint16_t handle = v.handle;
      bool tell = v.request.notifyEnd && notify;
      v = Voice();
      if (tell) Notify(MixerNotice::Kind::SampleDone, handle);
    }
    return;
  }
}

void Mixer::RenderStream(int32_t* acc, size_t frames) {
  if (!stream.acquired || !stream.playing) return;
  auto pull = [this](int32_t o[2]) { return PullStream(o); };
  for (size_t i = 0; i < frames; ++i) {
    int32_t s[2];
    ResampleFrame(stream.reader, pull, s);
    int32_t l = static_cast<int32_t>((int64_t{s[0]} * stream.gainLeft) >> 15);
    int32_t r = static_cast<int32_t>((int64_t{s[1]} * stream.gainRight) >> 15);
    if (stream.fadeIn < kFadeFrames) {
      ++stream.fadeIn;
      l = static_cast<int32_t>(int64_t{l} * stream.fadeIn / (kFadeFrames + 1));
      r = static_cast<int32_t>(int64_t{r} * stream.fadeIn / (kFadeFrames + 1));
    }
    acc[2 * i] += l;
    acc[2 * i + 1] += r;
    stream.lastLeft = l;
    stream.lastRight = r;
  }
}

void Mixer::SkipStreamFrames(uint64_t count) {
  uint32_t frameBytes = FrameBytes(stream.request.bits, stream.request.channels);
  while (count > 0 && !stream.queue.empty()) {
    int index = stream.queue.front();
    const StreamBuffer& buffer = stream.buffers[static_cast<size_t>(index)];
    uint64_t avail =
        uint64_t{stream.at} + frameBytes <= buffer.bytes ? (buffer.bytes - stream.at) / frameBytes : 0;
    uint64_t take = std::min(count, avail);
    stream.at += static_cast<uint32_t>(take * frameBytes);
    count -= take;
    if (uint64_t{stream.at} + frameBytes <= buffer.bytes) break;  // count used up inside it
    stream.queue.pop_front();
    stream.at = 0;
    if (stream.request.notifyWindow && notify)
      Notify(MixerNotice::Kind::BufferDone, static_cast<uint32_t>(index));
  }
  // With nothing queued the stream reads silence and stays where it is.
}

// An interpolated stream past its fade-in is counted: all but the last
// frame move the position by step each and read a source frame at every
// whole step crossed; the last two frames read are decoded (the two the
// interpolation stands between) and the last output frame is rendered, so
// its level (what a stop fades from) is the same as Render's.
void Mixer::AdvanceStream(int32_t* acc, size_t frames) {
  if (!stream.acquired || !stream.playing || frames == 0) return;
  Reader& r = stream.reader;
  if (r.step >= kOne || !r.primed || r.drained || stream.fadeIn < kFadeFrames) {
    RenderStream(acc, frames);
    return;
  }
  uint64_t position = r.phase + uint64_t{frames - 1} * r.step;
  uint64_t crossings = position >> 32;
  r.phase = position & (kOne - 1);
  if (crossings >= 2) {
    SkipStreamFrames(crossings - 2);
    PullStream(r.a);
    PullStream(r.b);
  } else if (crossings == 1) {
    r.a[0] = r.b[0];
    r.a[1] = r.b[1];
    PullStream(r.b);
  }
  RenderStream(acc, 1);
}

void Mixer::AddTail(int32_t left, int32_t right, size_t delay) {
  if (left == 0 && right == 0) return;
  auto slot = std::min_element(tails.begin(), tails.end(), [](const Tail& x, const Tail& y) {
    return x.remaining < y.remaining;
  });
  *slot = {left, right, kFadeFrames, delay};
}

// Runs after the sources of the same frames, so a tail a source left in
// the middle of them starts right after its last frame.
void Mixer::RenderTails(int32_t* acc, size_t frames) {
  for (Tail& t : tails) {
    if (t.remaining == 0) continue;
    size_t start = std::min(t.delay, frames);
    t.delay -= start;
    for (size_t i = start; i < frames && t.remaining > 0; ++i) {
      --t.remaining;
      acc[2 * i] += static_cast<int32_t>(int64_t{t.left} * t.remaining / kFadeFrames);
      acc[2 * i + 1] += static_cast<int32_t>(int64_t{t.right} * t.remaining / kFadeFrames);
    }
  }
}

namespace {

// Output frames that surely pass before a reader stepping `step` (source
// frames per output frame, 32.32) has read `source` more frames: it may
// read up to two frames ahead, and each output frame reads at most
// ceil(step) of them.
uint64_t OutputFramesBefore(uint64_t source, uint64_t step) {
  if (step == 0) return Mixer::kNoNotice;
  unsigned __int128 scaled = (static_cast<unsigned __int128>(source) << 32) / step;
  uint64_t frames = scaled > UINT64_MAX / 2 ? UINT64_MAX / 2 : static_cast<uint64_t>(scaled);
  uint64_t margin = 2 * ((kOne + step - 1) / step) + 2;
  return frames > margin ? frames - margin : 0;
}

}  // namespace

uint64_t Mixer::FramesUntilNotice() const {
  std::lock_guard<std::mutex> hold(lock);
  uint64_t soonest = kNoNotice;
  if (!notify) return soonest;
  for (const Voice& v : voices) {
    if (!v.used || v.ended || !v.request.notifyEnd || v.loopsLeft < 0) continue;
    uint64_t source = (v.frames - std::min(v.next, v.frames)) + uint64_t(v.loopsLeft) * v.frames;
    soonest = std::min(soonest, OutputFramesBefore(source, v.reader.step));
  }
  if (stream.acquired && stream.playing && stream.request.notifyWindow && !stream.queue.empty()) {
    const StreamBuffer& front = stream.buffers[static_cast<size_t>(stream.queue.front())];
    uint32_t frameBytes = FrameBytes(stream.request.bits, stream.request.channels);
    uint64_t left = frameBytes && front.bytes > stream.at ? (front.bytes - stream.at) / frameBytes : 0;
    soonest = std::min(soonest, OutputFramesBefore(left, stream.reader.step));
  }
  return soonest;
}

bool Mixer::BusyLocked() const {
  return stream.playing ||
         std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.used; }) ||
         std::any_of(tails.begin(), tails.end(), [](const Tail& t) { return t.remaining > 0; });
}

bool Mixer::Busy() const {
  std::lock_guard<std::mutex> hold(lock);
  return BusyLocked();
}

void Mixer::Render(int16_t* out, size_t frames) { RenderOrAdvance(out, frames); }

void Mixer::Advance(size_t frames) { RenderOrAdvance(nullptr, frames); }

void Mixer::RenderOrAdvance(int16_t* out, size_t frames) {
  NoticeHook hook = nullptr;
  void* context = nullptr;
  {
    std::lock_guard<std::mutex> hold(lock);
    noticed = false;
    RenderLocked(out, frames);
    if (noticed) {
      hook = noticeHook;
      context = noticeContext;
    }
  }
  if (hook) hook(context);
}

void Mixer::RenderLocked(int16_t* out, size_t frames) {
  if (!BusyLocked()) {
    if (out) std::memset(out, 0, frames * 2 * sizeof(int16_t));
    return;
  }
  accumulator.resize(kChunkFrames * 2);
  while (frames > 0) {
    size_t n = std::min(frames, kChunkFrames);
    int32_t* acc = accumulator.data();
    std::fill(acc, acc + 2 * n, 0);
    for (Voice& v : voices)
      if (v.used) RenderVoice(v, acc, n);
    if (out)
      RenderStream(acc, n);
    else
      AdvanceStream(acc, n);
    RenderTails(acc, n);
    frames -= n;
    if (!out) continue;
    for (size_t i = 0; i < 2 * n; ++i) out[i] = static_cast<int16_t>(Clamp16(acc[i]));
    out += 2 * n;
  }
}

}  // namespace plat
