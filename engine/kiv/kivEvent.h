// The one input record of the engine. The window procedure builds one per
// window message on its stack, fills it and hands it to the game, which
// routes it through the room and its planes to the features; it lives only
// during that call.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivPlane;

class kivEvent : public kivObject {
 public:
  // Kinds of event (`type`).
  enum Type : int32_t {
    kMouseDown = 1,
    kMouseUp = 2,
    kMouseMove = 3,
    kKeyChar = 4,  // a typed character, or a navigation key (see `navigation`)
    kJoystick1Down = 13,
    kJoystick1Up = 14,
    kJoystick2Down = 15,
    kJoystick2Up = 16,
    kJoystick3Down = 17,
    kJoystick3Up = 18,
    kJoystick4Down = 19,
    kJoystick4Up = 20,
    kKeyDown = 21,
    kKeyUp = 22,
  };

  // Bits of `modifiers`. Mouse-button events carry their button's bit and
  // the Shift, Ctrl and Alt states; mouse moves only Shift, Ctrl and Alt;
  // key events only kCtrl, set when the key code is 26 or below.
  // kListNavigation alone (no other bit) on a kKeyChar event is a list
  // navigation request whose key is kPreviousEntry or kNextEntry.
  enum Modifier : uint32_t {
    kShift = 1,
    kCtrl = 2,
    kAlt = 4,
    kLeftButton = 8,
    kRightButton = 16,
    kListNavigation = 32,
  };

  // Keys of a list navigation event.
  enum NavigationKey : uint8_t {
    kPreviousEntry = 1,
    kNextEntry = 2,
  };

  // Every field 0, no plane.
  kivEvent() = default;
  ~kivEvent() override = default;

  int32_t claimed = 0;  // a handler that takes the event sets it to 1
  int32_t x = 0;        // pointer position relative to `plane`
  int32_t y = 0;
  uint8_t key = 0;            // key or character code (low byte of the key value)
  int32_t type = 0;           // Type
  uint32_t modifiers = 0;     // Modifier bits
  kivPlane* plane = nullptr;  // the plane the coordinates refer to
  // 1 on the kKeyChar events the window procedure makes from the cursor
  // and page keys (key codes 28-40 except 32: Page Up/Down, End, Home and
  // the arrows are 33-40), 0 on typed characters. Codes 33-40 are also the
  // characters ! " # $ % & ' ( ), so receivers that take text tell a
  // navigation key from a typed character by this flag.
  int32_t navigation = 0;
};
