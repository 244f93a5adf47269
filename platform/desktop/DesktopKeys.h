// Keyboard translation for the desktop backend: toolkit key symbols become
// the virtual-key numbers, character codes and message kinds the game's key
// handling is written against. Pure functions over plain numbers, so the
// table is checked without a display.
#pragma once
#include <cstdint>

#include "platform/Types.h"

namespace plat::desktop {

// Virtual keys beyond the ones in Types.h.
enum : uint32_t {
  VK_CLEAR = 12,
  VK_CAPITAL = 20,
  VK_SNAPSHOT = 44,
  VK_HELP = 47,
  VK_LWIN = 91,
  VK_RWIN = 92,
  VK_APPS = 93,
  VK_NUMPAD0 = 96,
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SEPARATOR = 108,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F10 = 121,
  VK_F24 = 135,
  VK_NUMLOCK = 144,
  VK_SCROLL = 145,
  VK_OEM_1 = 0xBA,
  VK_OEM_PLUS = 0xBB,
  VK_OEM_COMMA = 0xBC,
  VK_OEM_MINUS = 0xBD,
  VK_OEM_PERIOD = 0xBE,
  VK_OEM_2 = 0xBF,
  VK_OEM_3 = 0xC0,
  VK_OEM_4 = 0xDB,
  VK_OEM_5 = 0xDC,
  VK_OEM_6 = 0xDD,
  VK_OEM_7 = 0xDE,
  VK_OEM_102 = 0xE2,
};

// What one key event says, gathered from the toolkit.
struct KeyFacts {
  bool press = true;
  bool repeat = false;         // a press of a key that is already down
  uint32_t keyval = 0;         // the key symbol of the event
  uint32_t baseKeyval = 0;     // the same key with no modifier, first layout
  uint32_t shiftedKeyval = 0;  // the same key with Shift, first layout
  uint32_t unicode = 0;        // the character of keyval (0 when none)
  uint32_t mods = 0;           // kMod* state just before the event
};

// The messages one key event becomes, in order: the key (KeyDown/KeyUp, or
// SysKeyDown/SysKeyUp with Alt or for F10), its character, and Help for F1.
struct KeyMessages {
  Message list[3];
  int count = 0;
};

// The virtual key of one key symbol, 0 when it has none.
uint32_t VirtualKeyForKeyval(uint32_t keyval);
// The key's virtual key: the event's symbol, else the key without
// modifiers, else with Shift (so Shift+1 is still key '1' and a layout
// with symbols on the digit row still gives digits).
uint32_t VirtualKeyFor(const KeyFacts& key);
// The modifier bit a modifier key itself stands for (0 for other keys).
uint32_t ModifierOfKeyval(uint32_t keyval);
// The character a key press types with these modifiers, 0 for none:
// control characters for Ctrl+letter, 13 for Return, 8 for Back, 27 for
// Escape, 9 for Tab, nothing while Alt (without Ctrl) is held.
uint32_t CharacterFor(uint32_t virtualKey, uint32_t unicode, uint32_t mods);
KeyMessages TranslateKey(const KeyFacts& key);

}  // namespace plat::desktop
