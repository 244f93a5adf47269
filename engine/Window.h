// The main window: the 640x480 game area centred in the client area (or
// filling the screen), the back buffer, the palette, the dirty-rectangle
// list, and the window procedure that turns platform messages into game
// events.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/kiv/kivList.h"
#include "platform/Types.h"

struct PixelBuffer;
class Palette;

class VWindow : public Object {
 public:
  VWindow();
  ~VWindow() override;

  virtual bool Create();
  virtual void Show();
  virtual void Hide();
  virtual void Clear() = 0;
  virtual void Blit(const plat::Rect& r) = 0;

  int32_t GetAreaWidth() const { return area.Width(); }
  int32_t GetAreaHeight() const { return area.Height(); }
  void SetAreaSize(int32_t width, int32_t height);

  // Dirty rectangles and repaint.
  void AddDirtyRect(const plat::Rect& r);
  void InvalidateAll();
  void ClearDirtyRects();
  // Draws the marks and presents what was drawn since the last Update, each
  // rectangle on its own: two small marks far apart (a caret, a blinking
  // frame) cost their own areas, not the area between them.
  void Update();
  void UpdateFullScreen();
  void RepaintRect(const plat::Rect& r);
  int32_t DirtyCount() const { return dirtyRects.Size(); }
  plat::Rect DirtyAt(int32_t i) const;
  const plat::Rect& DirtyUnion() const { return dirtyUnion; }
  bool IsDrawing() const { return drawing != 0; }

  PixelBuffer* GetBackBuffer() const { return backBuffer; }
  Palette* GetPalette() const { return palette; }
  const plat::Rect& GetArea() const { return area; }

 protected:
  void DrawDirtyRects();
  void DeleteMarks();

  plat::Rect client;
  plat::Rect area{0, 0, 640, 480};
  PixelBuffer* backBuffer = nullptr;
  Palette* palette = nullptr;
  kivList dirtyRects;
  plat::Rect dirtyUnion;
  int32_t drawing = 0;

 private:
  static constexpr int32_t kMaxUnpresented = 10;
  // Rectangles drawn into the back buffer and not yet presented by Update
  // (RepaintRect presents only its own); when more would be kept, their
  // union stands for them.
  void KeepUnpresented(const plat::Rect& r);
  std::array<plat::Rect, kMaxUnpresented> unpresented{};
  int32_t unpresentedCount = 0;
};

class Window : public VWindow {
 public:
  Window();
  ~Window() override;

  bool Create() override;
  void Show() override;
  void Hide() override;
  void Clear() override;
  void Blit(const plat::Rect& r) override;

  // Remembers the cursor the game asked for (0 = the default arrow) and
  // shows it, or the wait cursor while the application is busy.
  void SetGameCursor(plat::CursorId cursor);
  plat::CursorId GetGameCursor() const { return currentCursor; }
  plat::CursorId GetCursorForSlot(int32_t index) const;
  void SetTitle(const std::string& text);
  void EnterFillScreen();
  void LeaveFillScreen();
  bool IsFillScreen() const { return fillScreen != 0; }
  void PaintBorders();

  // The window procedure: handles one platform message.
  int32_t WindowProc(const plat::Message& msg);

  int32_t primary = 1;

 private:
  void Recentre(int32_t clientWidth, int32_t clientHeight);
  void SendMouseEvent(const plat::Message& msg, int32_t type, uint32_t buttonBit);
  void SendKeyEvent(uint8_t key, int32_t type, bool navigation);
  void HandleKeyDown(const plat::Message& msg);
  int32_t HandleSysKeyDown(const plat::Message& msg);
  void HandleClose();
  void HandleJoystickButtons(const plat::Message& msg, bool down);
  void HandleSoundNotify(const plat::Message& msg);
  void HandleDiscRemoved();
  bool RoomHasModalPlane() const;
  void CheckFillScreenItem();

  bool created = false;
  plat::CursorId currentCursor = 0;
  plat::CursorId cursors[6] = {108, 111, 112, 110, 109, 127};
  int32_t fillScreen = 0;
  bool handlingMouseMove = false;
};

// The number of bits per pixel at which blits go through the palette.
bool BlitThroughPalette();

// Set by the room factory when it has built a room: the first repaint after
// it ends the game's wait.
void SetFirstRepaintPending();
