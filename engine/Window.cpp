/*
 * Keeps the 640 x 480 game picture up to date and runs the window that shows it. VWindow collects
 * dirty rectangles in game-area coordinates, has the room's planes draw them, and queues the drawn
 * areas until Blit copies them from the back buffer to the window. Update presents that queue,
 * while RepaintRect and UpdateFullScreen present a given part and leave the queue for the next
 * Update. Window places the area in the client rectangle, switches full screen on and off, and
 * takes platform messages in WindowProc, which turns input into kivEvents for the game and routes
 * sizing, palette, sound and disc messages.
 */
#include "engine/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/HelpViewer.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Palette.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/ProgramCursors.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"
#include "engine/kiv/kivRoom.h"
#include "platform/Backend.h"
#include "platform/Files.h"

namespace {

constexpr int32_t kAreaWidth = 640;
constexpr int32_t kAreaHeight = 480;
constexpr int32_t kMaxDirtyRects = 10;
constexpr int32_t kFillScreenItem = 40206;
constexpr int32_t kEndRoom = 9004;
constexpr plat::CursorId kWaitCursor = -2;
constexpr plat::CursorId kArrowCursor = -1;

// Set when a room has been built; the first repaint after it ends the wait.
bool gFirstRepaintPending = false;

IniFile* Settings() { return gApplication ? gApplication->settings : nullptr; }

int32_t SettingInt(const char* key, int32_t def) {
  IniFile* s = Settings();
  return s ? s->GetInt(key, def) : def;
}

void WriteSettingInt(const char* key, int32_t value) {
  if (IniFile* s = Settings()) s->WriteInt(key, value);
}

kivRoom* CurrentRoom() { return gGame ? gGame->GetRoom() : nullptr; }

uint32_t KeyModifiers(uint32_t mods) {
  return mods & (plat::kModShift | plat::kModControl | plat::kModAlt);
}

}  // namespace

void SetFirstRepaintPending() { gFirstRepaintPending = true; }

bool BlitThroughPalette() { return Startup().desktopBitsPerPixel <= 8 || Startup().win32s; }

// ---------------------------------------------------------------------------
// VWindow

VWindow::VWindow() { palette = new Palette(); }

VWindow::~VWindow() {
  ClearDirtyRects();
  delete palette;
  palette = nullptr;
  if (backBuffer) {
    backBuffer->Free();
    delete backBuffer;
    backBuffer = nullptr;
  }
}

bool VWindow::Create() {
  if (palette) palette->LoadPalette(1002);
  return true;
}

void VWindow::Show() { drawing = 1; }

void VWindow::Hide() { drawing = 0; }

void VWindow::SetAreaSize(int32_t width, int32_t height) {
  area.right = area.left + width;
  area.bottom = area.top + height;
  if (backBuffer) {
    backBuffer->Free();
  } else {
    backBuffer = new PixelBuffer();
  }
  if (backBuffer) backBuffer->Init(width, height, 2);
  InvalidateAll();
}

plat::Rect VWindow::DirtyAt(int32_t i) const {
  auto* r = static_cast<kivRECT*>(dirtyRects.At(i));
  return r ? r->rect : plat::Rect{};
}

// Keeps the marks free of overlaps, so that shared pixels are not drawn once for each mark. Marks
// made while drawing is off are dropped, not kept for later. For example {0, 0, 10, 10} and {5, 5,
// 20, 20} become the one mark {0, 0, 20, 20}.
void VWindow::AddDirtyRect(const plat::Rect& r) {
  if (r.Empty() || !drawing) return;
  dirtyUnion = RectUnion(dirtyUnion, r);
  dirtyRects.AddToEnd(new kivRECT(r));
  // An eleventh mark replaces them all with one covering the whole area, which bounds the pair
  // scan below.
  if (dirtyRects.Size() > kMaxDirtyRects) {
    DeleteMarks();
    dirtyRects.AddToEnd(new kivRECT({0, 0, area.Width(), area.Height()}));
    return;
  }
  for (int32_t i = 0; i <= dirtyRects.Size() - 2; ++i) {
    for (int32_t j = i + 1; j <= dirtyRects.Size() - 1; ++j) {
      auto* a = static_cast<kivRECT*>(dirtyRects.At(i));
      auto* b = static_cast<kivRECT*>(dirtyRects.At(j));
      if (!RectsOverlap(a->rect, b->rect)) continue;
      a->rect = RectUnion(a->rect, b->rect);
      dirtyRects.Remove(b);
      delete b;
      // The union can reach marks that neither a nor b touched, so pairs already checked have to
      // be checked again.
      i = 0;
      j = 0;  // the loop's step makes it 1: the scan restarts at (0, 1)
    }
  }
}

void VWindow::InvalidateAll() { AddDirtyRect({0, 0, area.Width(), area.Height()}); }

void VWindow::ClearDirtyRects() {
  DeleteMarks();
  dirtyUnion = {};
  unpresentedCount = 0;
}

// Keeps the queued areas apart from each other. A merge takes the old entry out, moves the last
// one into its place and queues the union again, because the union may touch further entries; the
// recursion ends since each merge shortens the queue by one.
void VWindow::KeepUnpresented(const plat::Rect& r) {
  for (int32_t i = 0; i < unpresentedCount; ++i) {
    if (!RectsOverlap(unpresented[i], r)) continue;
    // Overlapping areas are presented once.
    plat::Rect merged = RectUnion(unpresented[i], r);
    unpresented[i] = unpresented[--unpresentedCount];
    KeepUnpresented(merged);
    return;
  }
  if (unpresentedCount < kMaxUnpresented) {
    unpresented[unpresentedCount++] = r;
    return;
  }
  // With the queue full, one rectangle around everything replaces it: more pixels are copied, but
  // no area is lost.
  plat::Rect all = r;
  for (int32_t i = 0; i < unpresentedCount; ++i) all = RectUnion(all, unpresented[i]);
  unpresented[0] = all;
  unpresentedCount = 1;
}

void VWindow::DeleteMarks() {
  while (dirtyRects.Size() > 0) {
    auto* r = static_cast<kivRECT*>(dirtyRects.At(0));
    dirtyRects.Remove(r);
    delete r;
  }
  dirtyRects.RemoveAll();
}

// Drawing and presenting are separate steps: each mark moves from dirtyRects to the unpresented
// queue, even without a room to draw it. dirtyUnion is left set, which is how a later Update knows
// that the queue still has something to show.
void VWindow::DrawDirtyRects() {
  kivRoom* room = CurrentRoom();
  while (dirtyRects.Size() > 0) {
    auto* d = static_cast<kivRECT*>(dirtyRects.At(0));
    if (room) {
      // Planes wholly under one that hides the rectangle are not drawn.
      int32_t first = room->PlaneCount() - 1;
      for (; first > 0; --first) {
        kivPlane* p = room->GetPlane(first);
        if (p && p->HidesBelow(RectOffset(d->rect, -p->left, -p->top))) break;
      }
      // With four planes and plane 2 hiding the rectangle, planes 2 and 3 are drawn, in that
      // order. A room without planes leaves first at -1, hence the max.
      for (int32_t i = std::max(first, 0); i < room->PlaneCount(); ++i) {
        kivPlane* p = room->GetPlane(i);
        if (p) p->Draw(RectOffset(d->rect, -p->left, -p->top));
      }
    }
    KeepUnpresented(d->rect);
    dirtyRects.Remove(d);
    delete d;
  }
  if (gFirstRepaintPending && gGame) {
    // Cleared before the call, so a repaint from within EndWait can't end the wait twice.
    gFirstRepaintPending = false;
    gGame->EndWait();
  }
}

void VWindow::Update() {
  if (dirtyUnion.Empty()) return;
  DrawDirtyRects();
  for (int32_t i = 0; i < unpresentedCount; ++i) Blit(unpresented[i]);
  unpresentedCount = 0;
  dirtyUnion = {};
}

void VWindow::UpdateFullScreen() {
  DrawDirtyRects();
  Blit({0, 0, area.Width(), area.Height()});
}

// Areas drawn here but outside r stay queued, and the next Update presents them.
void VWindow::RepaintRect(const plat::Rect& r) {
  DrawDirtyRects();
  Blit(r);
}

// ---------------------------------------------------------------------------
// Window

Window::Window() = default;

Window::~Window() {
  if (plat::HasBackend()) {
    plat::Backend& backend = plat::Get();
    backend.CloseHelp();
    if (fillScreen) backend.LeaveFullScreen();
    if (created) {
      backend.SetMenuBar(nullptr);
      backend.DestroyWindow();
    }
  }
}

bool Window::Create() {
  VWindow::Create();
  char gamma[5];
  if (IniFile* s = Settings()) {
    s->GetString("Gamma", "1.1", gamma, sizeof gamma);
    Startup().gamma = std::atof(gamma);
  }
  plat::Backend& backend = plat::Get();
  plat::ScreenInfo screen = backend.GetScreen();
  SetAreaSize(kAreaWidth, kAreaHeight);

  created = backend.CreateWindow(kProductDisplayTitle, kAreaWidth, kAreaHeight,
                                 screen.width > kAreaWidth);
  if (!created) return false;
  // The window starts with the menu bar of the program's frame screens.
  LoadMenuBar(126);
  InstallProgramIconAndCursors();
  client = backend.ClientRect();
  Recentre(client.Width(), client.Height());

  plat::Rect outer = backend.WindowRect();
  // What the frame adds around the client area, measured once the menu bar is loaded so that its
  // height counts. With a work area 1024 wide starting at 0 and fw 8, left is (1024 - 8 - 640) / 2
  // = 188.
  int32_t fw = outer.Width() - client.Width();
  int32_t fh = outer.Height() - client.Height();
  const plat::Rect& work = screen.workArea;
  int32_t left = work.left + (work.Width() - fw - kAreaWidth) / 2;
  int32_t top = work.top + (work.Height() - fh - kAreaHeight) / 2;
  // A window larger than the work area would get a negative margin; its top left corner is kept in
  // view instead.
  if (left < work.left) left = work.left;
  if (top < work.top) top = work.top;
  backend.MoveWindow(left, top, fw + kAreaWidth, fh + kAreaHeight);
  client = backend.ClientRect();
  Recentre(client.Width(), client.Height());

  Show();
  Clear();
  PaintBorders();
  if (Startup().useDirectDraw) EnterFillScreen();
  return true;
}

// Places the 640 x 480 area in the client rectangle: 800 x 600 gives (80, 60) to (720, 540). A
// smaller client keeps the origin at 0, so the right and bottom are cut off. fillScreen has to be
// up to date before the call, as it forces the origin to 0.
void Window::Recentre(int32_t clientWidth, int32_t clientHeight) {
  int32_t x = fillScreen ? 0 : (clientWidth - kAreaWidth) / 2;
  int32_t y = fillScreen ? 0 : (clientHeight - kAreaHeight) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  area = {x, y, x + kAreaWidth, y + kAreaHeight};
}

void Window::Show() {
  plat::Backend& backend = plat::Get();
  if (backend.IsMinimized()) backend.RestoreWindow();
  // A screen no wider than the game area has no room for a frame as well, so there a
  // MaximizeWindow setting of 0 is overruled.
  bool small = backend.GetScreen().width <= kAreaWidth;
  backend.ShowWindow(primary && (SettingInt("MaximizeWindow", 1) != 0 || small));
  VWindow::Show();
  backend.RaiseWindow();
}

void Window::Hide() {
  plat::Get().HideWindow();
  VWindow::Hide();
}

void Window::Clear() {
  if (!created) return;
  plat::Get().FillBlack(area);
}

// Blackens the four strips around the area and leaves the picture alone: in an 800 x 600 client,
// 60 rows above and below and 80 columns at each side.
void Window::PaintBorders() {
  if (!created) return;
  plat::Backend& backend = plat::Get();
  plat::Rect c = backend.ClientRect();
  backend.FillBlack({0, 0, c.right, area.top});
  backend.FillBlack({0, area.bottom, c.right, c.bottom});
  backend.FillBlack({0, area.top, area.left, area.bottom});
  backend.FillBlack({area.right, area.top, c.right, area.bottom});
}

void Window::Blit(const plat::Rect& r) {
  if (!created || !backBuffer) return;
  // r is in area coordinates and dst in client ones. Both are clipped together, against the area
  // and the buffer, so that they keep matching.
  plat::Rect dst = RectOffset(r, area.left, area.top);
  plat::Rect src = r;
  plat::Rect bufferBounds{0, 0, backBuffer->width, backBuffer->height};
  if (!ClipBlitRects(dst, area, src, bufferBounds) || dst.Height() == 0) return;
  bool ok;
  if (BlitThroughPalette()) {
    int32_t w = src.Width(), h = src.Height();
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* row = backBuffer->RowAddress(src.top + y) + src.left * 2;
      for (int32_t x = 0; x < w; ++x) {
        uint16_t pixel = static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
        indices[static_cast<size_t>(y) * w + x] = InverseColorIndex(pixel);
      }
    }
    uint32_t colours[256];
    const uint32_t* table = SharedColorTable();   // blue, green, red, 0
    for (int i = 0; i < 256; ++i) {
      uint32_t e = table[i];
      // Swaps red and blue, which puts red in the lowest byte: 0x00102030 becomes 0x00302010.
      colours[i] = ((e & 0xFF) << 16) | (e & 0xFF00) | ((e >> 16) & 0xFF);
    }
    ok = plat::Get().PresentIndexed(dst.left, dst.top, w, h, indices.data(), w, colours);
  } else {
    ok = plat::Get().Present555(dst.left, dst.top, src.Width(), src.Height(),
                                backBuffer->RowAddress(src.top) + src.left * 2,
                                backBuffer->signedStride);
  }
  if (!ok) DebugPrint("Error returned by SetDIBitsToDevice.\n");
}

// currentCursor keeps the game's choice even while the wait cursor shows, so a SetCursor message
// after the wait brings it back. A cursor of 0 means the arrow.
void Window::SetGameCursor(plat::CursorId cursor) {
  currentCursor = cursor;
  if (!plat::HasBackend()) return;
  bool busy = gApplication && gApplication->busy;
  plat::Get().SetCursor(busy ? kWaitCursor : (cursor ? cursor : kArrowCursor));
}

plat::CursorId Window::GetCursorForSlot(int32_t index) const {
  return index >= 0 && index < 6 ? cursors[index] : 0;
}

void Window::SetTitle(const std::string& text) {
  if (created) plat::Get().SetTitle(text);
}

void Window::CheckFillScreenItem() { plat::Get().CheckMenuItem(kFillScreenItem, fillScreen != 0); }

// Records the outcome in both the settings and Startup, so a refused switch also turns the option
// off. fillScreen is set before Recentre, which depends on it.
void Window::EnterFillScreen() {
  if (fillScreen) return;
  if (plat::Get().EnterFullScreen(kAreaWidth, kAreaHeight)) {
    WriteSettingInt("UseDirectDraw", 1);
    Startup().useDirectDraw = 1;
    fillScreen = 1;
    Recentre(kAreaWidth, kAreaHeight);
    InvalidateAll();
  } else {
    WriteSettingInt("UseDirectDraw", 0);
    Startup().useDirectDraw = 0;
  }
  CheckFillScreenItem();
}

void Window::LeaveFillScreen() {
  if (fillScreen) {
    WriteSettingInt("UseDirectDraw", 0);
    plat::Backend& backend = plat::Get();
    // The backend gives back the window as the player had it (its place
    // and the size the player gave it), not one of the game area's size.
    backend.LeaveFullScreen();
    Startup().useDirectDraw = 0;
    // Cleared before Recentre, which would otherwise keep the area at the origin.
    fillScreen = 0;
    client = backend.ClientRect();
    Recentre(client.Width(), client.Height());
    PaintBorders();
    InvalidateAll();
  }
  CheckFillScreenItem();
}

bool Window::RoomHasModalPlane() const {
  kivRoom* room = CurrentRoom();
  return room && room->GetModalPlane();
}

// ---------------------------------------------------------------------------
// The window procedure

void Window::SendMouseEvent(const plat::Message& msg, int32_t type, uint32_t buttonBit) {
  kivRoom* room = CurrentRoom();
  if (!room || !gGame) return;
  kivEvent event;
  // Window coordinates become area coordinates to find the plane, then plane coordinates for the
  // event: x 200 with area.left 80 and plane->left 20 arrives as 100. A point on no plane sends
  // nothing.
  event.x = static_cast<int16_t>(msg.x - area.left);
  event.y = static_cast<int16_t>(msg.y - area.top);
  event.type = type;
  event.modifiers = buttonBit | KeyModifiers(msg.mods);
  kivPlane* plane = room->PlaneAt(event.x, event.y);
  if (!plane) return;
  event.plane = plane;
  event.x -= plane->left;
  event.y -= plane->top;
  gGame->HandleEvent(event);
}

void Window::SendKeyEvent(uint8_t key, int32_t type, bool navigation) {
  kivRoom* room = CurrentRoom();
  if (!room || !gGame) return;
  kivPlane* plane = room->PlaneAt(0, 0);
  if (!plane) return;
  kivEvent event;
  event.key = key;
  event.type = type;
  // Codes 1 to 26 are what Ctrl with a letter types; Backspace (8), Tab (9) and Enter (13) fall in
  // the same range and carry kCtrl too.
  event.modifiers = key <= 26 ? static_cast<uint32_t>(kivEvent::kCtrl) : 0u;
  event.plane = plane;
  event.navigation = navigation ? 1 : 0;
  gGame->HandleEvent(event);
}

void Window::HandleKeyDown(const plat::Message& msg) {
  uint8_t key = static_cast<uint8_t>(msg.key & 0xFF);
  // Windows sends no character message for the virtual keys 33 to 40 (Page Up to Down arrow), so
  // they are sent as one here. Their codes are also those of '!' to '(', and the navigation flag
  // tells the two apart.
  if (key >= 28 && key <= 40 && key != 32) SendKeyEvent(key, kivEvent::kKeyChar, true);
  SendKeyEvent(key, kivEvent::kKeyDown, false);
}

int32_t Window::HandleSysKeyDown(const plat::Message& msg) {
  uint32_t key = msg.key & 0xFF;
  if (key == plat::VK_RETURN) {
    if (fillScreen)
      LeaveFillScreen();
    else
      EnterFillScreen();
    return 0;
  }
  if (key >= '0' && key <= '9' && gZARN) {
    Hooks().SessionChatSound(static_cast<int32_t>(key) + 154);
    return 0;
  }
  return 0;
}

void Window::HandleClose() {
  // A minimized window is restored first, so that a question or an open dialog can be seen.
  if (!fillScreen) Show();
  if (!gGame) return;
  if (RoomHasModalPlane()) {
    // The dialog must be answered first; say so rather than do nothing.
    plat::Get().Beep();
    return;
  }
  bool atOnce = gGame->GetRoomNumber() == kEndRoom || !gGame->confirmQuit;
  gGame->RequestQuit(atOnce ? 1 : 0);
}

void Window::HandleJoystickButtons(const plat::Message& msg, bool down) {
  uint32_t changed = msg.param2;
  int32_t type = 0;
  for (int32_t button = 1; button <= 4; ++button) {
    if (!(changed & (1u << (button - 1)))) continue;
    DebugPrint(down ? "JOYSTICK_BUTTON_%d_DOWN\n" : "JOYSTICK_BUTTON_%d_UP\n", button);
    // Button 1 gives 13 down and 14 up, button 4 gives 19 and 20. When several bits are set, each
    // is logged but the highest button sets the type of the one event sent.
    type = (down ? 13 : 14) + 2 * (button - 1);
  }
  kivRoom* room = CurrentRoom();
  if (!type || !room || !gGame) return;
  kivPlane* plane = room->PlaneAt(0, 0);
  if (!plane) return;
  kivEvent event;
  event.type = type;
  event.modifiers = msg.param1 == 2 ? 128 : 64;
  event.plane = plane;
  gGame->HandleEvent(event);
}

void Window::HandleSoundNotify(const plat::Message& msg) {
  uint32_t code = msg.param1 & 0xFFFF;
  Sounder* player = gApplication ? gApplication->sounder : nullptr;
  if (code == 0xA000) {
    if (player) player->RefillMusicBuffer(static_cast<int32_t>(msg.param2));
  } else if (code == 0xA000 + 3 && (msg.param2 & 0xFFFF) == 0x4000) {
    DebugPrint("Received END_SAMPLE.\n");
    // The high half of param2 is the sample handle. stop is 0 because the sample has already ended
    // and just the channel has to be freed.
    if (player) player->StopSample(static_cast<int32_t>(msg.param2 >> 16), 0);
  }
}

void Window::HandleDiscRemoved() {
  plat::Backend& backend = plat::Get();
  for (;;) {
    backend.RestoreWindow();
    backend.RaiseWindow();
    int32_t answer =
        ShowSystemMessageBox("Do you want to quit?\n\nIf not, re-insert the CD and click <No>",
                             "CD ejected!", plat::MB_YESNO | plat::MB_TASKMODAL);
    if (answer == plat::IDYES) {
      if (gGame) gGame->RequestQuit(1);
      return;
    }
    // The loop ends only when the player quits or the file on the disc opens. The five seconds
    // give the drive time to read a disc just put in, and hold up this thread meanwhile.
    backend.Sleep(5000);
    char path[64];
    std::snprintf(path, sizeof path, "%c:\\%s", Startup().discDrive, "VARDEK.PRF");
    if (std::FILE* f = plat::OpenFile(path, "rb")) {
      std::fclose(f);
      return;
    }
  }
}

int32_t Window::WindowProc(const plat::Message& msg) {
  using plat::MsgKind;
  plat::Backend& backend = plat::Get();
  switch (msg.kind) {
    case MsgKind::Size:
      // param1 is 1 for a minimized window and 2 for a maximized one. Minimizing alters neither
      // the setting nor the area, and sizes reported while drawing is off leave the setting alone.
      if (drawing && primary && msg.param1 != 1) WriteSettingInt("MaximizeWindow", msg.param1 == 2);
      if (msg.param1 != 1) {
        Recentre(msg.x, msg.y);
        client = backend.ClientRect();
        PaintBorders();
      }
      InvalidateAll();
      return 0;
    case MsgKind::Paint:
      RepaintRect(RectOffset(msg.rect, -area.left, -area.top));
      return 0;
    case MsgKind::Quit:
      if (msg.param1 == 1) {   // the system asks the program to end
        if (gGame) gGame->RequestQuit(1);
        return 0;
      }
      HandleClose();
      return 0;
    case MsgKind::Close:
      HandleClose();
      return 0;
    case MsgKind::EraseBackground:
      PaintBorders();
      return 0;
    case MsgKind::Activate:
      DebugPrint("Window WM_ACTIVATEAPP: ");
      DebugPrint(msg.param1 ? "ACTIVATED\n" : "DEACTIVATED\n");
      if (msg.param1 && CurrentRoom()) {
        backend.RaiseWindow();
        if (palette) palette->SelectOnDC();
        UpdateFullScreen();
      }
      return 0;
    case MsgKind::SetCursor:
      if (!msg.param1) return 0;
      SetGameCursor(currentCursor);
      return 1;
    case MsgKind::Help:
      ShowHelpDocument(this, plat::HelpRequest::Contents, 0);
      return 0;
    case MsgKind::DisplayChange:
      DebugPrint("Window WM_DISPLAYCHANGE\n");
      Startup().desktopBitsPerPixel = static_cast<int32_t>(msg.param1);
      if (msg.param1 == 8 && palette) palette->RebuildInverseTable();
      // Posted rather than handled at once: the PaletteChanged case selects the palette and marks
      // the whole area dirty after this message is done.
      backend.PostMessage({MsgKind::PaletteChanged, 0, 0, 0, 0, 1, 0, {}});
      return 0;
    case MsgKind::NonClientHit:
      if (msg.param1 != 0 && RoomHasModalPlane()) {
        backend.Beep();
        return -2;
      }
      return 0;
    case MsgKind::KeyDown:
      HandleKeyDown(msg);
      return 0;
    case MsgKind::KeyUp:
      SendKeyEvent(static_cast<uint8_t>(msg.key & 0xFF), kivEvent::kKeyUp, false);
      return 0;
    case MsgKind::Char:
      // Game text is 8-bit; a character beyond that has no code to type.
      if (msg.key > 0xFF) return 0;
      SendKeyEvent(static_cast<uint8_t>(msg.key & 0xFF), kivEvent::kKeyChar, false);
      return 0;
    case MsgKind::SysKeyDown:
      if ((msg.key & 0xFF) != plat::VK_RETURN && !((msg.key >= '0' && msg.key <= '9') && gZARN) &&
          RoomHasModalPlane())
        return 0;   // swallowed while a dialog is up
      return HandleSysKeyDown(msg);
    case MsgKind::Command:
      Hooks().HandleMenuCommand(static_cast<int32_t>(msg.param1));
      return 0;
    case MsgKind::MouseMove:
      // A game handler that runs the message loop could bring in another move before this one is
      // finished; such moves are dropped.
      if (!handlingMouseMove && CurrentRoom()) {
        handlingMouseMove = true;
        SendMouseEvent(msg, kivEvent::kMouseMove, 0);
        handlingMouseMove = false;
      }
      return 0;
    case MsgKind::LButtonDown:
      // Capturing the mouse brings the matching button-up here even when the pointer has left the
      // window.
      backend.CaptureMouse(true);
      SendMouseEvent(msg, kivEvent::kMouseDown, kivEvent::kLeftButton);
      return 0;
    case MsgKind::LButtonUp:
      backend.CaptureMouse(false);
      SendMouseEvent(msg, kivEvent::kMouseUp, kivEvent::kLeftButton);
      return 0;
    case MsgKind::RButtonDown:
      SendMouseEvent(msg, kivEvent::kMouseDown, kivEvent::kRightButton);
      return 0;
    case MsgKind::RButtonUp:
      SendMouseEvent(msg, kivEvent::kMouseUp, kivEvent::kRightButton);
      return 0;
    case MsgKind::JoyButtonDown:
      HandleJoystickButtons(msg, true);
      return 0;
    case MsgKind::JoyButtonUp:
      HandleJoystickButtons(msg, false);
      return 0;
    case MsgKind::SoundNotify:
      HandleSoundNotify(msg);
      return 0;
    case MsgKind::Timer:
      if (gApplication && gApplication->sounder) gApplication->sounder->Service();
      return 0;
    case MsgKind::DeviceQueryRemove:
      // The drive mask has bit 0 for a:, so drive d: is 1 << 3 = 8. discDrive must be a lower-case
      // letter or 0; 0 turns the check off.
      if (Startup().discDrive && msg.param1 == (1u << (Startup().discDrive - 'a'))) return -1;
      return 0;
    case MsgKind::DeviceRemoveComplete:
      if (Startup().discDrive && msg.param1 == (1u << (Startup().discDrive - 'a')))
        HandleDiscRemoved();
      return 0;
    case MsgKind::QueryNewPalette:
      DebugPrint("Window QueryNewPalette\n");
      if (palette) palette->SelectOnDC();
      InvalidateAll();
      return 1;
    case MsgKind::PaletteChanged:
      if (msg.param1 && CurrentRoom()) {
        DebugPrint("Window PaletteChanged\n");
        if (palette) palette->SelectOnDC();
        InvalidateAll();
      }
      return 0;
    default:
      return 0;
  }
}
