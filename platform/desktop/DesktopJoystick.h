// Joysticks through SDL's joystick subsystem (no SDL window): the number
// attached, the position of one (axes 0..65535 with 32768 the centre,
// buttons as bits), and button changes of the first two sticks as
// JoyButtonDown / JoyButtonUp messages, polled at most every 16 ms.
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

 private:
  _SDL_Joystick* Device(int device);
  bool ReadState(int device, JoystickPos& pos);  // without a fresh update

  bool open = false;
  bool polledOnce = false;
  uint32_t lastPoll = 0;
  std::vector<_SDL_Joystick*> devices = std::vector<_SDL_Joystick*>(kMaxDevices, nullptr);
  uint32_t lastButtons[2] = {0, 0};
  bool seen[2] = {false, false};
};

}  // namespace plat::desktop
