// The desktop backend: a GTK 3 window with its menu bar, the system
// message box, cursors, mouse and keyboard input and fill-screen mode;
// SDL 2 (its joystick and audio subsystems, no SDL window) for joysticks
// and sound output (DesktopAudio); GStreamer for the intro film
// (DesktopFilm).
//
// Messages: PeekMessage first runs the toolkit's pending events without
// waiting (they become platform messages in a MessageQueue), polls the
// joysticks, the quit signals and the mixer's notices, then hands out one
// message. WaitMessage does the same, sleeping in the toolkit's main loop
// until one of them brings a message.
//
// SIGTERM and SIGINT post Quit with param1 = 1 (end without asking).
// When VARDEK_SCREENSHOT names a file, the client picture is written there
// as PNG when the window is destroyed: the last picture the game presented
// (the rooms clear the screen to black as they go, the last one too).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Mixer.h"
#include "platform/common/MessageQueue.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopCursors.h"
#include "platform/desktop/DesktopJoystick.h"
#include "platform/desktop/DesktopMenu.h"
#include "platform/desktop/DesktopSignals.h"
#include "platform/desktop/DesktopWindow.h"

namespace plat::desktop {

class DesktopBackend : public Backend {
 public:
  // Opens the display; null when there is none.
  static std::unique_ptr<DesktopBackend> Open();
  ~DesktopBackend() override;

  const char* Name() const override { return "desktop"; }
  uint32_t Milliseconds() override;
  void Sleep(uint32_t ms) override;
  bool PeekMessage(Message& out) override;
  void PostMessage(const Message& msg) override { queue.Post(msg); }
  // Sleeps in the toolkit's main loop: X events, the toolkit's drawing, a
  // signal, the mixer's notices (from the audio thread) and the backend's
  // own polls (joysticks, pausing a quiet audio device) end the sleep.
  bool WaitMessage(uint32_t ms) override;
  bool SoundWakesWaits() override { return true; }
  // Watched in the main loop's poll with the toolkit's own sources.
  bool WatchSockets(const int* sockets, int count) override;
  ScreenInfo GetScreen() override;
  uint64_t PhysicalMemory() override;
  int WaveDeviceBits() override;
  Mixer& GetMixer() override { return mixer; }
  bool CreateWindow(const std::string& title, int32_t width, int32_t height,
                    bool resizable) override;
  void DestroyWindow() override;
  void ShowWindow(bool maximized) override { window.Show(maximized); }
  void HideWindow() override { window.Hide(); }
  void RestoreWindow() override { window.Restore(); }
  void RaiseWindow() override { window.Raise(); }
  bool IsMinimized() override { return window.IsMinimized(); }
  bool IsMaximized() override { return window.IsMaximized(); }
  void MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height) override {
    window.Move(x, y, width, height);
  }
  Rect WindowRect() override { return window.WindowRect(); }
  Rect ClientRect() override { return window.ClientRect(); }
  void SetTitle(const std::string& title) override { window.SetTitle(title); }
  bool Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                  const uint8_t* firstRow, int32_t rowStep) override {
    presentedSinceKept = true;
    return window.Present555(dstX, dstY, width, height, firstRow, rowStep);
  }
  bool PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                      const uint8_t* firstRow, int32_t rowStep, const uint32_t* palette) override {
    presentedSinceKept = true;
    return window.PresentIndexed(dstX, dstY, width, height, firstRow, rowStep, palette);
  }
  void FillBlack(const Rect& r) override {
    KeepShownPicture();
    window.FillBlack(r);
  }
  bool EnterFullScreen(int32_t areaWidth, int32_t areaHeight) override {
    return window.EnterFullScreen(areaWidth, areaHeight);
  }
  void LeaveFullScreen() override { window.LeaveFullScreen(); }
  // The toolkit's implicit grab keeps the pointer's events coming to the
  // client area while a button is held, inside the window or not.
  void CaptureMouse(bool) override {}
  void SetCursor(CursorId cursor) override;
  void SetWindowIcon(int32_t width, int32_t height, const uint32_t* argb) override;
  void RegisterCursorImage(CursorId id, int32_t width, int32_t height, int32_t hotX, int32_t hotY,
                           const uint32_t* argb) override;
  bool GetCursorPos(int32_t& x, int32_t& y) override { return window.GetCursorPos(x, y); }
  void SetCursorPos(int32_t x, int32_t y) override { window.SetCursorPos(x, y); }
  void Beep() override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  void SetMenuBar(const MenuBar* bar) override;
  const MenuBar* CurrentMenuBar() const override { return menu.Data(); }
  void CheckMenuItem(int32_t command, bool checked) override { menu.Check(command, checked); }
  void EnableMenuItem(int32_t command, bool enabled) override { menu.Enable(command, enabled); }
  void SetMenuItemText(int32_t command, const std::string& text) override {
    menu.SetText(command, text);
  }
  int JoystickCount() override { return joystick.Count(); }
  bool ReadJoystick(int device, JoystickPos& pos) override { return joystick.Read(device, pos); }
  // The page opens in the desktop's web browser. The browser is the
  // user's own program, so the help "viewer" has nothing to close.
  HelpResult ShowHelp(const std::string& path, HelpRequest request, int32_t context,
                      std::string& page) override;
  void CloseHelp() override {}
  // A GStreamer film player (DesktopFilm) for kFilmDeviceType.
  std::unique_ptr<FilmDevice> OpenFilmDevice(const std::string& type) override;

 private:
  DesktopBackend();
  void PumpEvents();
  // Everything that becomes messages: the toolkit's events, signals,
  // joysticks and the mixer's notices.
  void Gather();
  // Blocks in the toolkit's main loop until something happens or `ms`
  // milliseconds have passed.
  void BlockFor(uint32_t ms);
  // Whether data (or an error) waits on a watched socket.
  bool SocketReady() const;
  void DropSocketWatches();
  void OnQuitSignal();
  void WriteScreenshot();
  // For the screenshot: a copy of the picture before black covers what
  // the game presented.
  void KeepShownPicture();

  bool presentedSinceKept = false;
  DesktopImage shownPicture;
  MessageQueue queue;
  DesktopWindow window;
  DesktopMenu menu;
  DesktopCursors cursors;
  DesktopJoystick joystick;
  DesktopSignals signals;
  Mixer mixer{DesktopAudio::kRate};
  DesktopAudio audio{mixer};  // after the mixer: closed before it goes
  CursorId currentCursor = -1;
  std::vector<int> watchedSockets;
  std::vector<struct _GSource*> socketWatches;  // one main-loop source each
};

}  // namespace plat::desktop
