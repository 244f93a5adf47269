// Plain value types shared by the platform layer and the engine. They carry
// no toolkit or operating-system types, so either backend can fill them.
#pragma once
#include <cstdint>

namespace plat {

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

// Modifier state carried by every input message (the state of the keys and
// buttons at the moment the message was made).
enum : uint32_t {
  kModShift = 1,
  kModControl = 2,
  kModAlt = 4,
  kModLeftButton = 8,
  kModRightButton = 16,
};

// Virtual-key numbers used in key messages (the numbers the game's key
// handling is written against).
enum : uint32_t {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
  VK_MENU = 18, VK_PAUSE = 19, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33,
  VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
  VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112,
};

enum class MsgKind : uint8_t {
  None,
  Create,
  Move,
  Size,            // x, y = new client size; param1 = 0 restored, 1 minimised, 2 maximised
  Paint,           // rect = client rectangle to repaint
  Close,
  Quit,
  EraseBackground,
  Activate,        // param1 = 1 activated, 0 deactivated
  SetCursor,       // param1 = 1 over the client area
  Help,            // F1
  DisplayChange,   // param1 = new bits per pixel
  QueryNewPalette,
  PaletteChanged,  // param1 = 1 when another window changed it
  KeyDown,         // key = virtual key
  KeyUp,
  Char,            // key = character code
  SysKeyDown,      // key = virtual key pressed with Alt
  SysKeyUp,
  Command,         // param1 = menu command number
  SysCommand,      // param1 = 0 other, 1 size, 2 move
  Timer,           // param1 = timer id
  MouseMove,       // x, y client coordinates
  LButtonDown,
  LButtonUp,
  RButtonDown,
  RButtonUp,
  JoyButtonDown,   // param1 = joystick 1 or 2, param2 = changed button bits (1..8)
  JoyButtonUp,
  SoundNotify,     // param1 and param2 as the sound layer gives them
  DeviceQueryRemove,   // param1 = unit mask of the volume
  DeviceRemoveComplete,
  MenuLoop,
  NonClientHit,    // param1 = 0 client, 1 caption, 2 maximise box, 3 other frame
  FilmNotify,      // param1 = FilmNotice (platform/Film.h)
};

struct Message {
  MsgKind kind = MsgKind::None;
  int32_t x = 0, y = 0;      // client coordinates for mouse messages
  uint32_t key = 0;          // virtual key or character
  uint32_t mods = 0;         // kMod* state at the time of the message
  uint32_t param1 = 0, param2 = 0;
  Rect rect;                 // Paint
};

// Message-box flags and answers, with the numbers the game passes around.
enum : uint32_t {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40, MB_TASKMODAL = 0x2000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct ScreenInfo {
  int32_t width = 1024, height = 768;
  int32_t bitsPerPixel = 24;
  Rect workArea{0, 0, 1024, 768};
  int32_t captionHeight = 24, menuHeight = 24;
  int32_t frameWidth = 4, frameHeight = 4;   // sizing frame
};

struct JoystickPos {
  uint32_t x = 32768, y = 32768, z = 0, buttons = 0;
};

enum class StdCursor : uint8_t { Arrow, Wait };
using CursorId = int32_t;  // 0 = none; negative = standard cursor; positive = resource number
// The standard cursors.
constexpr CursorId kArrowCursor = -1;
constexpr CursorId kWaitCursor = -2;
constexpr CursorId kSizeNorthSouthCursor = -3;  // over an edge that sizes up and down

}  // namespace plat
