// Key translation of the desktop backend: key symbols to virtual keys,
// characters and message kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/DesktopKeys.h"

namespace plat::desktop {
namespace {

// Key symbol numbers of the keyboard protocol (the toolkit's key values).
enum : uint32_t {
  // Up to 0xff, the symbols used here equal the Latin-1 code of the character, so the cases can
  // pass 'a', ' ' or '1' directly as a key symbol. Keys such as Return or F1 have numbers from
  // 0xfe20 up and need the names.
  kSymReturn = 0xff0d,
  kSymEscape = 0xff1b,
  kSymBackSpace = 0xff08,
  kSymTab = 0xff09,
  // Tab pressed with Shift arrives as this symbol, not as kSymTab. The shift+tab case therefore
  // passes kSymTab as the base symbol and still expects virtual key 9.
  kSymLeftTab = 0xfe20,
  kSymDelete = 0xffff,
  kSymDown = 0xff54,
  kSymF1 = 0xffbe,
  kSymF10 = 0xffc7,
  kSymF12 = 0xffc9,
  kSymShiftL = 0xffe1,
  kSymControlL = 0xffe3,
  kSymAltL = 0xffe9,
  kSymKpEnter = 0xff8d,
  kSymKp7 = 0xffb7,
  kSymKpHome = 0xff95,
  kSymKpAdd = 0xffab,
  kSymExclam = 0x21,
  kSymAmpersand = 0x26,
  kSymBracketLeft = 0x5b,
  kSymADiaeresis = 0xe4,
  kSymPageUp = 0xff55,
  kSymInsert = 0xff63,
};

// What one message must carry. For the key kinds, key is a virtual key; for Char it is the
// character code, so a plain 'a' gives 65 in KeyDown but 97 in Char.
struct Expected {
  MsgKind kind;
  uint32_t key;
  uint32_t mods;
};

// The messages list is complete and in order: a KeyDown comes before its Char, and an empty list
// demands that nothing is sent.
struct KeyCase {
  const char* name;
  KeyFacts facts;
  std::vector<Expected> messages;
};

// Builds the facts of a key going down. A base of 0 means the key has the same symbol without
// modifiers. The mods are those held before the event: "shift pressed" passes 0 here and expects
// kModShift in the message.
KeyFacts Press(uint32_t keyval, uint32_t unicode, uint32_t mods = 0, uint32_t base = 0,
               uint32_t shifted = 0) {
  KeyFacts f;
  f.keyval = keyval;
  f.unicode = unicode;
  f.mods = mods;
  f.baseKeyval = base ? base : keyval;
  f.shiftedKeyval = shifted;
  return f;
}

// The mods still include the key that is being let go: "alt released" passes kModAlt and expects 0
// in the message. There is no character, because a release yields only a key message.
KeyFacts Release(uint32_t keyval, uint32_t mods = 0) {
  KeyFacts f = Press(keyval, 0, mods);
  f.press = false;
  return f;
}

// Works on its own copy, so it can wrap a Press(...) directly in the table.
KeyFacts Repeat(KeyFacts f) {
  f.repeat = true;
  return f;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. With Control held, the character is the upper-case code less 64: 'C' is 67 and
// gives 3, '[' is 91 and gives 27. Ctrl+Return is the exception, with 10.
const std::vector<KeyCase>& Cases() {
  static const std::vector<KeyCase> cases = {
      {"letter a", Press('a', 'a'), {{MsgKind::KeyDown, 65, 0}, {MsgKind::Char, 97, 0}}},
      {"shifted B",
       Press('B', 'B', kModShift, 'b'),
       {{MsgKind::KeyDown, 66, kModShift}, {MsgKind::Char, 66, kModShift}}},
      {"ctrl+c gives 3",
       Press('c', 'c', kModControl),
       {{MsgKind::KeyDown, 67, kModControl}, {MsgKind::Char, 3, kModControl}}},
      {"ctrl+[ gives escape",
       Press(kSymBracketLeft, '[', kModControl),
       {{MsgKind::KeyDown, VK_OEM_4, kModControl}, {MsgKind::Char, 27, kModControl}}},
      {"ctrl+return gives line feed",
       Press(kSymReturn, 13, kModControl),
       {{MsgKind::KeyDown, 13, kModControl}, {MsgKind::Char, 10, kModControl}}},
      {"down arrow has no character", Press(kSymDown, 0), {{MsgKind::KeyDown, 40, 0}}},
      {"page up", Press(kSymPageUp, 0), {{MsgKind::KeyDown, 33, 0}}},
      {"insert", Press(kSymInsert, 0), {{MsgKind::KeyDown, 45, 0}}},
      {"delete types nothing", Press(kSymDelete, 0x7f), {{MsgKind::KeyDown, 46, 0}}},
      {"return", Press(kSymReturn, 13), {{MsgKind::KeyDown, 13, 0}, {MsgKind::Char, 13, 0}}},
      {"keypad enter is return",
       Press(kSymKpEnter, 13),
       {{MsgKind::KeyDown, 13, 0}, {MsgKind::Char, 13, 0}}},
      {"escape", Press(kSymEscape, 27), {{MsgKind::KeyDown, 27, 0}, {MsgKind::Char, 27, 0}}},
      {"back", Press(kSymBackSpace, 8), {{MsgKind::KeyDown, 8, 0}, {MsgKind::Char, 8, 0}}},
      {"tab", Press(kSymTab, 9), {{MsgKind::KeyDown, 9, 0}, {MsgKind::Char, 9, 0}}},
      {"shift+tab is tab",
       Press(kSymLeftTab, 0, kModShift, kSymTab),
       {{MsgKind::KeyDown, 9, kModShift}, {MsgKind::Char, 9, kModShift}}},
      {"space", Press(' ', ' '), {{MsgKind::KeyDown, 32, 0}, {MsgKind::Char, 32, 0}}},
      {"shift+1 is still key 1",
       Press(kSymExclam, '!', kModShift, '1'),
       {{MsgKind::KeyDown, 49, kModShift}, {MsgKind::Char, 33, kModShift}}},
      {"digit row with symbols below",
       Press(kSymAmpersand, '&', 0, kSymAmpersand, '1'),
       {{MsgKind::KeyDown, 49, 0}, {MsgKind::Char, 38, 0}}},
      {"keypad 7 with num lock",
       Press(kSymKp7, '7', 0, kSymKpHome),
       {{MsgKind::KeyDown, 103, 0}, {MsgKind::Char, 55, 0}}},
      {"keypad home", Press(kSymKpHome, 0), {{MsgKind::KeyDown, 36, 0}}},
      {"keypad plus", Press(kSymKpAdd, '+'), {{MsgKind::KeyDown, 107, 0}, {MsgKind::Char, 43, 0}}},
      {"letter without a virtual key still types",
       Press(kSymADiaeresis, 0xe4),
       {{MsgKind::Char, 0xe4, 0}}},
      {"F1 asks for help", Press(kSymF1, 0), {{MsgKind::KeyDown, 112, 0}, {MsgKind::Help, 0, 0}}},
      {"held F1 asks once", Repeat(Press(kSymF1, 0)), {{MsgKind::KeyDown, 112, 0}}},
      {"F12", Press(kSymF12, 0), {{MsgKind::KeyDown, 123, 0}}},
      {"F10 is a system key", Press(kSymF10, 0), {{MsgKind::SysKeyDown, 121, 0}}},
      {"alt+enter", Press(kSymReturn, 13, kModAlt), {{MsgKind::SysKeyDown, 13, kModAlt}}},
      {"alt+letter types nothing", Press('f', 'f', kModAlt), {{MsgKind::SysKeyDown, 70, kModAlt}}},
      {"ctrl+alt is not a system key",
       Press('q', 'q', kModControl | kModAlt),
       {{MsgKind::KeyDown, 81, kModControl | kModAlt},
        {MsgKind::Char, 'q', kModControl | kModAlt}}},
      {"alt pressed", Press(kSymAltL, 0), {{MsgKind::SysKeyDown, 18, kModAlt}}},
      {"alt released", Release(kSymAltL, kModAlt), {{MsgKind::SysKeyUp, 18, 0}}},
      {"shift pressed", Press(kSymShiftL, 0), {{MsgKind::KeyDown, 16, kModShift}}},
      {"control released", Release(kSymControlL, kModControl), {{MsgKind::KeyUp, 17, 0}}},
      {"release sends only the key", Release('a'), {{MsgKind::KeyUp, 65, 0}}},
      {"release with alt held", Release(kSymReturn, kModAlt), {{MsgKind::SysKeyUp, 13, kModAlt}}},
      {"unknown symbol sends nothing", Press(0x1008ff13, 0), {}},
  };
  return cases;
}

TEST(DesktopKeys, TranslatesEachCase) {
  for (const KeyCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    KeyMessages out = TranslateKey(c.facts);
    // The count must match before the loop indexes c.messages. A failed ASSERT leaves the whole
    // test, so the cases after the failing one are not run.
    ASSERT_EQ(out.count, static_cast<int>(c.messages.size()));
    for (int i = 0; i < out.count; ++i) {
      EXPECT_EQ(out.list[i].kind, c.messages[i].kind) << "message " << i;
      EXPECT_EQ(out.list[i].key, c.messages[i].key) << "message " << i;
      EXPECT_EQ(out.list[i].mods, c.messages[i].mods) << "message " << i;
    }
  }
}

// Both spellings of a letter share the upper-case code: 'a' gives 97 - 97 + 65 = 65. The function
// keys and the keypad digits are checked as unbroken runs, for example 0xffb0 + 7 gives VK_NUMPAD0
// + 7, which is 103.
TEST(DesktopKeys, EveryLetterAndDigitHasItsOwnCode) {
  for (uint32_t c = 'a'; c <= 'z'; ++c) EXPECT_EQ(VirtualKeyForKeyval(c), c - 'a' + 'A');
  for (uint32_t c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(VirtualKeyForKeyval(c), c);
  for (uint32_t c = '0'; c <= '9'; ++c) EXPECT_EQ(VirtualKeyForKeyval(c), c);
  for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(VirtualKeyForKeyval(kSymF1 + i), VK_F1 + i);
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(VirtualKeyForKeyval(0xffb0 + i), VK_NUMPAD0 + i);
}

TEST(DesktopKeys, ControlLettersAreOneToTwentySix) {
  // Adding 32 to an upper-case code gives the lower-case letter, the character that the key types
  // without Shift. 'A' expects 1 and 'Z' expects 26.
  for (uint32_t vk = 'A'; vk <= 'Z'; ++vk)
    EXPECT_EQ(CharacterFor(vk, vk + 32, kModControl), vk - 'A' + 1);
  // Zero means that no character is typed: Control with a digit has no control code.
  EXPECT_EQ(CharacterFor('1', '1', kModControl), 0u);
}

}  // namespace
}  // namespace plat::desktop
