// Sound output of the desktop backend: the mixer rendered into an SDL audio
// device from SDL's audio thread (the mixer guards its own state). The
// device opens whenever something is to be heard and closes after a quiet
// second, so that no audio thread wakes the machine while the program sits
// idle (a paused device's thread still wakes for every buffer). The mixer
// moves on only as the device takes its sound, so a sound that starts while
// the device is closed is heard from its first sample once it has opened.
// When no device can be opened the mixer still runs, silent: it is rendered
// on the wall clock and discarded, so samples end on time and the program
// gets the same notices.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/Mixer.h"
#include "platform/Types.h"

namespace plat::desktop {

class DesktopAudio {
 public:
  static constexpr uint32_t kRate = 44100;  // the mixer's output rate
  static constexpr uint32_t kQuietMs = 1000;
  // Without a device, a pause longer than this is not caught up.
  static constexpr uint32_t kMaxSilentMs = 1000;

  explicit DesktopAudio(Mixer& mixer) : mixer(mixer) {}
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;
  ~DesktopAudio() { Close(); }

  // On the program's thread: runs the device while anything sounds (and
  // kQuietMs after; holding the driver alone does not keep it), and posts
  // the mixer's notices as SoundNotify messages.
  void Poll(uint32_t nowMs, const std::function<void(const Message&)>& post);
  void Close();
  // Milliseconds until Poll has work of its own again (UINT32_MAX: none
  // planned): pausing a device that has been quiet for kQuietMs, or,
  // without a device, rendering on to where the mixer may next report a
  // sample's end or a buffer done. A device's own notices wake the program
  // through the mixer's notice hook.
  uint32_t MsUntilPoll(uint32_t nowMs) const;
  // Whether an output device is open now.
  bool DeviceOpen() const { return device != 0; }

 private:
  bool Open();
  void CloseDevice();
  static void Fill(void* self, uint8_t* stream, int bytes);
  void RenderSilently(uint32_t nowMs);

  Mixer& mixer;
  uint32_t device = 0;
  bool subsystem = false;  // SDL's audio is started (kept between devices)
  bool failed = false;     // no device to be had: not asked again
  bool running = false;
  uint32_t quietSince = 0;
  // Rendering without a device: since when, and how many frames so far.
  bool silentClock = false;
  uint32_t silentSince = 0, silentLast = 0;
  uint64_t silentFrames = 0;
};

}  // namespace plat::desktop
