/*
 * Reads joysticks by polling SDL and turns differences between polls into button messages. Open
 * must succeed before the other calls do any work; until then they report no sticks. Device opens
 * a stick when it is first read and keeps the handle, which both Read and Poll use. Poll also
 * records how many sticks are attached, and that count sets the pace of the next poll.
 */
#include "platform/desktop/DesktopJoystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace plat::desktop {
namespace {

constexpr uint32_t kReportedButtons = 0xF;  // buttons 1 to 4

// Shifts SDL's signed range of -32768 to 32767 up to 0 to 65535. An axis the stick lacks yields
// the given default instead.
uint32_t AxisValue(SDL_Joystick* stick, int axis, uint32_t missing) {
  if (axis >= SDL_JoystickNumAxes(stick)) return missing;
  return static_cast<uint32_t>(static_cast<int32_t>(SDL_JoystickGetAxis(stick, axis)) + 32768);
}

}  // namespace

bool DesktopJoystick::Open() {
  if (open) return true;
  // The game handles its own signals, and no SDL window ever has focus.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  // State is read by polling; nothing reads SDL's event queue.
  SDL_JoystickEventState(SDL_IGNORE);
  open = true;
  return true;
}

// Handles are closed while the subsystem still runs. The open flag pairs one quit with one
// successful start, so repeated calls, including the destructor's, do nothing more.
void DesktopJoystick::Close() {
  if (!open) return;
  for (SDL_Joystick*& stick : devices) {
    if (stick) SDL_JoystickClose(stick);
    stick = nullptr;
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  open = false;
}

int DesktopJoystick::Count() {
  if (!open) return 0;
  SDL_JoystickUpdate();
  int n = SDL_NumJoysticks();
  return n < 0 ? 0 : (n > kMaxDevices ? kMaxDevices : n);
}

SDL_Joystick* DesktopJoystick::Device(int device) {
  if (!open || device < 0 || device >= kMaxDevices) return nullptr;
  SDL_Joystick*& stick = devices[device];
  // A handle outlives its unplugged stick, so a dead one is closed here and the slot is filled
  // again if SDL now lists a device at that index.
  if (stick && !SDL_JoystickGetAttached(stick)) {
    SDL_JoystickClose(stick);
    stick = nullptr;
  }
  if (!stick && device < SDL_NumJoysticks()) stick = SDL_JoystickOpen(device);
  return stick;
}

bool DesktopJoystick::Read(int device, JoystickPos& pos) {
  if (!open) return false;
  SDL_JoystickUpdate();
  return ReadState(device, pos);
}

bool DesktopJoystick::ReadState(int device, JoystickPos& pos) {
  SDL_Joystick* stick = Device(device);
  if (!stick) return false;
  // Without an axis 0 or 1 the stick reads as centred, and without an axis 2 as zero.
  pos.x = AxisValue(stick, 0, 32768);
  pos.y = AxisValue(stick, 1, 32768);
  pos.z = AxisValue(stick, 2, 0);
  pos.buttons = 0;
  int buttons = SDL_JoystickNumButtons(stick);
  for (int i = 0; i < buttons && i < 32; ++i)
    if (SDL_JoystickGetButton(stick, i)) pos.buttons |= 1u << i;
  return true;
}

void DesktopJoystick::Poll(uint32_t nowMs, const std::function<void(const Message&)>& post) {
  // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFF0 to 0x10 counts as 32 ms.
  if (!open || (polledOnce && nowMs - lastPoll < Period())) return;
  polledOnce = true;
  lastPoll = nowMs;
  SDL_JoystickUpdate();
  attached = std::max(0, SDL_NumJoysticks());
  for (int i = 0; i < 2; ++i) {
    JoystickPos pos;
    if (i >= SDL_NumJoysticks() || !ReadState(i, pos)) {
      seen[i] = false;
      continue;
    }
    uint32_t now = pos.buttons & kReportedButtons;
    // Buttons already held when a stick first shows up are not presses.
    uint32_t before = seen[i] ? lastButtons[i] : now;
    seen[i] = true;
    lastButtons[i] = now;
    Message m;
    m.param1 = static_cast<uint32_t>(i + 1);
    // Held bits 0011 followed by 0110 post a down message with 0100, then an up message with 0001.
    if (uint32_t down = now & ~before) {
      m.kind = MsgKind::JoyButtonDown;
      m.param2 = down;
      post(m);
    }
    if (uint32_t up = before & ~now) {
      m.kind = MsgKind::JoyButtonUp;
      m.param2 = up;
      post(m);
    }
  }
}

uint32_t DesktopJoystick::MsUntilPoll(uint32_t nowMs) const {
  if (!open) return UINT32_MAX;
  if (!polledOnce) return 0;
  uint32_t since = nowMs - lastPoll;
  return since >= Period() ? 0 : Period() - since;
}

}  // namespace plat::desktop
