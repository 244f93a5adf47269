// The platform layer: what the engine needs of a windowing system, a clock,
// a message queue, message boxes, cursors, menus, joysticks and a film
// player. Two backends
// implement it: the desktop one (a real window) and the headless one (for
// tests: virtual clock, scripted input, picture kept in memory).
//
// Files, folders, INI files and the instance lock do not depend on the
// backend; they live in Files.h, IniProfile.h and Instance.h.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Film.h"
#include "platform/Menu.h"
#include "platform/Types.h"

namespace plat {

class Mixer;

// Where the help viewer opens the help document.
enum class HelpRequest : uint8_t { Contents, Context, HelpOnHelp, Index };
// What became of a request for help.
enum class HelpResult : uint8_t {
  Shown,       // the page went to the viewer
  NoViewer,    // the page exists, but nothing here can show it
  NoDocument,  // the help file or its pages are missing
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;

  // Clock: milliseconds since the process started (wraps at 32 bits).
  virtual uint32_t Milliseconds() = 0;
  virtual void Sleep(uint32_t ms) = 0;

  // Message queue. PeekMessage takes one message without waiting (false
  // when none). Mouse moves and paint requests are coalesced: at most one
  // pending move (the latest) and one pending paint (the union).
  virtual bool PeekMessage(Message& out) = 0;
  virtual void PostMessage(const Message& msg) = 0;
  // Waits until a message can be taken or `ms` milliseconds have passed,
  // whichever comes first, keeping the backend's own work going meanwhile
  // (the toolkit's drawing, sound output, joysticks, signals). Returns at
  // once, true, when a message is already waiting; false after the time
  // ran out with none. An idle program waits here instead of polling.
  virtual bool WaitMessage(uint32_t ms) = 0;
  // The sockets (the network library's) whose incoming data ends the
  // WaitMessage calls that follow as a message does (they then return true,
  // and again while data waits unread), until the next call. False when
  // this backend cannot watch sockets: the program then does not wait.
  virtual bool WatchSockets(const int* sockets, int count) {
    (void)sockets;
    return count == 0;
  }
  // Whether the sound output keeps its own time and ends a WaitMessage with
  // its notices (a real audio device). When it does not (no device, or a
  // virtual clock), the program keeps passing every tick while anything
  // sounds, so that the notices come on time.
  virtual bool SoundWakesWaits() { return false; }

  // Screen and display.
  virtual ScreenInfo GetScreen() = 0;
  virtual uint64_t PhysicalMemory() = 0;
  // Wave device 0: 16, 8 or 0 bits (22.05 kHz mono), and whether one exists.
  virtual int WaveDeviceBits() = 0;
  // The sound output: the backend's mixer (platform/Mixer.h), rendered to
  // its audio device or, headless, on its clock. Its notices reach the
  // queue as SoundNotify messages.
  virtual Mixer& GetMixer() = 0;

  // The one top-level window. Sizes are of the whole window; the client
  // area is the window less its frame (caption, menu bar, borders).
  virtual bool CreateWindow(const std::string& title, int32_t width, int32_t height,
                            bool resizable) = 0;
  virtual void DestroyWindow() = 0;
  virtual void ShowWindow(bool maximized) = 0;
  virtual void HideWindow() = 0;
  virtual void RestoreWindow() = 0;   // un-minimise
  virtual void RaiseWindow() = 0;
  virtual bool IsMinimized() = 0;
  virtual bool IsMaximized() = 0;
  virtual void MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual Rect WindowRect() = 0;      // screen coordinates
  virtual Rect ClientRect() = 0;      // (0, 0, w, h)
  virtual void SetTitle(const std::string& title) = 0;

  // Copies pixels into the client area at (dstX, dstY). rowStep is the
  // byte distance from one row to the next (negative for bottom-up data);
  // firstRow is the top row of the block. 5-5-5 pixels, 2 bytes each.
  virtual bool Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                          const uint8_t* firstRow, int32_t rowStep) = 0;
  // The same for 8-bit palette indices; palette holds 256 0x00RRGGBB colours.
  virtual bool PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                              const uint8_t* firstRow, int32_t rowStep,
                              const uint32_t* palette) = 0;
  // Paints a client-area rectangle black.
  virtual void FillBlack(const Rect& r) = 0;

  // Fill-screen mode: the 640x480 game area shown full screen, scaled to fit.
  virtual bool EnterFullScreen(int32_t areaWidth, int32_t areaHeight) = 0;
  virtual void LeaveFullScreen() = 0;

  // Mouse capture and cursor.
  virtual void CaptureMouse(bool on) = 0;
  virtual void SetCursor(CursorId cursor) = 0;
  // Gives the picture of program cursor id (positive): width x height
  // 0xAARRGGBB pixels, rows top to bottom, with its hot spot. SetCursor
  // shows it from then on (an id without a picture shows the arrow). A
  // backend that draws no cursor ignores it.
  virtual void RegisterCursorImage(CursorId /*id*/, int32_t /*width*/, int32_t /*height*/,
                                   int32_t /*hotX*/, int32_t /*hotY*/,
                                   const uint32_t* /*argb*/) {}
  // The window's icon: width x height 0xAARRGGBB pixels, rows top to
  // bottom. A backend without icons ignores it.
  virtual void SetWindowIcon(int32_t /*width*/, int32_t /*height*/, const uint32_t* /*argb*/) {}
  virtual bool GetCursorPos(int32_t& x, int32_t& y) = 0;   // client coordinates
  virtual void SetCursorPos(int32_t x, int32_t y) = 0;     // client coordinates
  virtual void Beep() = 0;

  // System message box: returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const std::string& text, const std::string& caption,
                         uint32_t flags) = 0;

  // Menu bar shown with the window (null for none), and its items by command.
  virtual void SetMenuBar(const MenuBar* bar) = 0;
  // The bar shown now, with the greying, checks and texts given since
  // (null when none).
  virtual const MenuBar* CurrentMenuBar() const = 0;
  virtual void CheckMenuItem(int32_t command, bool checked) = 0;
  virtual void EnableMenuItem(int32_t command, bool enabled) = 0;
  virtual void SetMenuItemText(int32_t command, const std::string& text) = 0;

  // Joysticks.
  virtual int JoystickCount() = 0;
  virtual bool ReadJoystick(int device, JoystickPos& pos) = 0;

  // Shows the help document at a place: a topic (`context`), the
  // contents, the help on using help, or the index, found through the help
  // file at `path` (platform/HelpDocument.h). `page` receives the host path
  // of the page shown, or of the one that could not be shown (empty when
  // the help cannot be found).
  virtual HelpResult ShowHelp(const std::string& path, HelpRequest request, int32_t context,
                              std::string& page) = 0;
  // The program ends: the help viewer may let go of the help file.
  virtual void CloseHelp() = 0;

  // Opens a video device by type (kFilmDeviceType plays the intro film);
  // null when the backend has no such device or it cannot start.
  virtual std::unique_ptr<FilmDevice> OpenFilmDevice(const std::string& type) {
    (void)type;
    return nullptr;
  }
};

// The backend in use. Install one before anything else runs.
Backend& Get();
bool HasBackend();
void Install(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> Uninstall();

// Makes the backend named by VARDEK_BACKEND ("headless" or "desktop", the
// default). Returns null when the backend cannot start (no display).
std::unique_ptr<Backend> MakeDefaultBackend();
std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeDesktopBackend();

}  // namespace plat
