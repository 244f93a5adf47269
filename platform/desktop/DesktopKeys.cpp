/*
 * Turns one toolkit key event into up to three game messages. TranslateKey drives the work: it
 * finds the virtual key, settles which modifiers count, picks the plain or system message kind,
 * and for a press adds the typed character and Help. Nothing is remembered between events, so
 * repeat and modifier state must arrive in KeyFacts.
 */
#include "platform/desktop/DesktopKeys.h"

#include <gdk/gdkkeysyms.h>

#include <initializer_list>

namespace plat::desktop {
namespace {

// Both symbols of a punctuation key share a virtual key, so semicolon and colon give VK_OEM_1.
// Keypad navigation symbols likewise match the ordinary navigation keys.
struct KeyPair {
  uint32_t keyval, virtualKey;
};

// Keys whose virtual key is not found by rule (letters, digits, function
// keys and the keypad digits are).
constexpr KeyPair kKeyTable[] = {
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_KP_Tab, VK_TAB},
    {GDK_KEY_Clear, VK_CLEAR},
    {GDK_KEY_KP_Begin, VK_CLEAR},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_ISO_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU},
    {GDK_KEY_Meta_R, VK_MENU},
    {GDK_KEY_ISO_Level3_Shift, VK_MENU},
    {GDK_KEY_Pause, VK_PAUSE},
    {GDK_KEY_Break, VK_PAUSE},
    {GDK_KEY_Caps_Lock, VK_CAPITAL},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_KP_Space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_Print, VK_SNAPSHOT},
    {GDK_KEY_Sys_Req, VK_SNAPSHOT},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_Help, VK_HELP},
    {GDK_KEY_Super_L, VK_LWIN},
    {GDK_KEY_Super_R, VK_RWIN},
    {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Separator, VK_SEPARATOR},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},
    {GDK_KEY_Num_Lock, VK_NUMLOCK},
    {GDK_KEY_Scroll_Lock, VK_SCROLL},
    {GDK_KEY_semicolon, VK_OEM_1},
    {GDK_KEY_colon, VK_OEM_1},
    {GDK_KEY_equal, VK_OEM_PLUS},
    {GDK_KEY_plus, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},
    {GDK_KEY_less, VK_OEM_COMMA},
    {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_underscore, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},
    {GDK_KEY_greater, VK_OEM_PERIOD},
    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_question, VK_OEM_2},
    {GDK_KEY_grave, VK_OEM_3},
    {GDK_KEY_asciitilde, VK_OEM_3},
    {GDK_KEY_bracketleft, VK_OEM_4},
    {GDK_KEY_braceleft, VK_OEM_4},
    {GDK_KEY_backslash, VK_OEM_5},
    {GDK_KEY_bar, VK_OEM_5},
    {GDK_KEY_bracketright, VK_OEM_6},
    {GDK_KEY_braceright, VK_OEM_6},
    {GDK_KEY_apostrophe, VK_OEM_7},
    {GDK_KEY_quotedbl, VK_OEM_7},
};

bool Has(uint32_t mods, uint32_t bit) { return (mods & bit) != 0; }

MsgKind KeyKind(bool press, bool system) {
  if (system) return press ? MsgKind::SysKeyDown : MsgKind::SysKeyUp;
  return press ? MsgKind::KeyDown : MsgKind::KeyUp;
}

Message KeyMessage(MsgKind kind, uint32_t key, uint32_t mods) {
  Message m;
  m.kind = kind;
  m.key = key;
  m.mods = mods;
  return m;
}

// Letters count from 1, so Ctrl+C gives 3. Zero means that the combination types nothing, as with
// Ctrl and a digit.
uint32_t ControlCharacter(uint32_t vk) {
  if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
  switch (vk) {
    case VK_OEM_4:
      return 27;
    case VK_OEM_5:
      return 28;
    case VK_OEM_6:
      return 29;
    case VK_RETURN:
      return 10;
    case VK_BACK:
      return 127;
    case VK_SPACE:
      return 32;
    default:
      return 0;
  }
}

}  // namespace

// The ranges work because both numberings run without gaps: GDK_KEY_F10 lies 9 above F1 and so
// becomes VK_F10. Lower-case letters are folded to capitals, giving one virtual key for either
// case.
uint32_t VirtualKeyForKeyval(uint32_t keyval) {
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return keyval - GDK_KEY_a + 'A';
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return keyval;
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return keyval;
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return keyval - GDK_KEY_F1 + VK_F1;
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return keyval - GDK_KEY_KP_0 + VK_NUMPAD0;
  for (const KeyPair& pair : kKeyTable)
    if (pair.keyval == keyval) return pair.virtualKey;
  return 0;
}

uint32_t VirtualKeyFor(const KeyFacts& key) {
  // Order matters: the event's own symbol wins. For Shift+1 on a US layout that is the exclamation
  // mark, which has no virtual key here, so the base symbol supplies '1'.
  for (uint32_t keyval : {key.keyval, key.baseKeyval, key.shiftedKeyval}) {
    uint32_t vk = keyval ? VirtualKeyForKeyval(keyval) : 0;
    if (vk) return vk;
  }
  return 0;
}

// GDK_KEY_ISO_Level3_Shift is absent although the table maps it to VK_MENU, so that key alone does
// not add kModAlt or make its message a system one.
uint32_t ModifierOfKeyval(uint32_t keyval) {
  switch (keyval) {
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
      return kModShift;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
      return kModControl;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R:
      return kModAlt;
    default:
      return 0;
  }
}

uint32_t CharacterFor(uint32_t virtualKey, uint32_t unicode, uint32_t mods) {
  // Ctrl and Alt held together cancel out here, and the key falls through to ordinary text. Ctrl
  // alone ignores the event's character and works from the virtual key.
  bool control = Has(mods, kModControl), alt = Has(mods, kModAlt);
  if (alt && !control) return 0;  // Alt+key is a command, not typed text
  if (control && !alt) return ControlCharacter(virtualKey);
  // These keys are settled by virtual key, so their result does not depend on the character the
  // toolkit supplied.
  switch (virtualKey) {
    case VK_RETURN:
      return 13;
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_ESCAPE:
      return 27;
    case VK_DELETE:
      return 0;
    default:
      break;
  }
  // Drops remaining control codes and values beyond the Unicode range.
  if (unicode < 32 || unicode == 127 || unicode > 0x10FFFF) return 0;
  return unicode;
}

KeyMessages TranslateKey(const KeyFacts& key) {
  KeyMessages out;
  uint32_t vk = VirtualKeyFor(key);
  uint32_t own = ModifierOfKeyval(key.keyval);
  // The key's own modifier counts as held from its press to its release.
  uint32_t held = key.mods | own;
  // Pressing Alt therefore reports kModAlt although the state from before the event lacks it, and
  // releasing it reports the state without it.
  uint32_t mods = key.press ? held : (key.mods & ~own);
  // Tested on held rather than mods, so releasing Alt alone still gives SysKeyUp. Ctrl+Alt stays
  // an ordinary key, while F10 is a system key with any modifiers.
  bool system = (Has(held, kModAlt) && !Has(held, kModControl)) || vk == VK_F10;
  // A symbol without a virtual key, such as an accented letter, posts no key message but can still
  // post its character below.
  if (vk) out.list[out.count++] = KeyMessage(KeyKind(key.press, system), vk, mods);
  if (!key.press) return out;
  if (uint32_t ch = CharacterFor(vk, key.unicode, mods))
    out.list[out.count++] = KeyMessage(MsgKind::Char, ch, mods);
  // Holding F1 down asks for help once, since repeats are left out, and Alt+F1 does not ask at
  // all.
  if (vk == VK_F1 && !key.repeat && !system)
    out.list[out.count++] = KeyMessage(MsgKind::Help, 0, mods);
  return out;
}

}  // namespace plat::desktop
