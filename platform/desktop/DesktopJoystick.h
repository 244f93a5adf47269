// Joysticks through SDL's joystick subsystem (no SDL window): the number
// attached, the position of one (axes 0..65535 with 32768 the centre,
// buttons as bits), and button changes of the first two sticks as
// JoyButtonDown / JoyButtonUp messages, polled every 16 ms while a stick is
// attached and once a second otherwise (to find one plugged in).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Types.h"

struct _SDL_Joystick;

namespace plat::desktop {

class DesktopJoystick {
 public:
  static constexpr int kMaxDevices = 16;
  static constexpr uint32_t kPollPeriodMs = 16;
  static constexpr uint32_t kHotplugPeriodMs = 1000;

  DesktopJoystick() = default;
  DesktopJoystick(const DesktopJoystick&) = delete;
  DesktopJoystick& operator=(const DesktopJoystick&) = delete;
  ~DesktopJoystick() { Close(); }

  // Starts the subsystem; false when SDL cannot (then no stick exists).
  bool Open();
  void Close();
  int Count();
  bool Read(int device, JoystickPos& pos);
  // Reads the first two sticks when the period has passed since the last
  // poll and posts their button changes (param1 = stick 1 or 2, param2 =
  // the changed bits of buttons 1 to 4).
  void Poll(uint32_t nowMs, const std::function<void(const Message&)>& post);
  // Milliseconds until Poll has work again (UINT32_MAX: never).
  uint32_t MsUntilPoll(uint32_t nowMs) const;

 private:
  _SDL_Joystick* Device(int device);
  bool ReadState(int device, JoystickPos& pos);  // without a fresh update
  uint32_t Period() const { return attached > 0 ? kPollPeriodMs : kHotplugPeriodMs; }

  bool open = false;
  bool polledOnce = false;
  uint32_t lastPoll = 0;
  int attached = 0;  // sticks found by the last poll
  std::vector<_SDL_Joystick*> devices = std::vector<_SDL_Joystick*>(kMaxDevices, nullptr);
  uint32_t lastButtons[2] = {0, 0};
  bool seen[2] = {false, false};
};

}  // namespace plat::desktop
