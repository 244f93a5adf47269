// The headless backend: the platform layer without a screen, for tests and
// scripted runs. It behaves as a real window system would (the window has a
// frame, maximising fills the work area, resizes send size and paint
// messages, the queue coalesces mouse moves and paints) but its clock is
// virtual, its input is scripted and its picture is kept in memory.
//
// The clock starts at 0 and moves only through Sleep, WaitMessage, SetClock
// and AdvanceClock (and the idle step, when one is set), so a test decides
// exactly when things happen. Messages
// queued with QueueAt arrive through PeekMessage once the clock has reached
// their time, in time order (ties in the order they were queued). The queue
// keeps one pending mouse move, size and cursor query (the latest) and one
// pending paint (the union), which comes when nothing else is waiting.
//
// Window geometry follows the ScreenInfo: the frame is frameWidth on the
// left and right, frameHeight at top and bottom, plus the caption and, while
// a menu bar is set, the menu bar; a maximised window's client area is the
// work area less caption and menu bar. The picture starts at 640x480.
//
// Sound goes to memory: the mixer renders whenever the clock moves, and
// what ended meanwhile arrives as SoundNotify messages (see Sound below).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/HelpDocument.h"
#include "platform/common/MessageQueue.h"
#include "platform/Mixer.h"
#include "platform/Png.h"
#include "platform/headless/HeadlessFilm.h"

namespace plat {

struct MessageBoxRecord {
  std::string text, caption;
  uint32_t flags = 0;
  int answer = 0;  // what the box returned
};

class HeadlessBackend : public Backend {
 public:
  // More messages than this waiting means nothing reads them; further
  // posts are dropped.
  static constexpr size_t kMaxMessages = MessageQueue::kMaxMessages;

  HeadlessBackend();

  // --- Backend ---
  const char* Name() const override { return "headless"; }
  uint32_t Milliseconds() override { return static_cast<uint32_t>(now); }
  void Sleep(uint32_t ms) override {
    now += ms;
    MixToClock();
  }
  bool PeekMessage(Message& out) override;
  void PostMessage(const Message& msg) override;
  // Moves the clock on to the first of: `ms` from now, the next scripted
  // message, the next scripted stick change, the next time the mixer may
  // report a sample's end or a buffer done (the sound is rendered on the
  // way and what ended is posted). The idle step does not apply here.
  bool WaitMessage(uint32_t ms) override;
  bool SoundWakesWaits() override { return true; }
  ScreenInfo GetScreen() override { return screen; }
  uint64_t PhysicalMemory() override { return physicalMemory; }
  int WaveDeviceBits() override { return waveBits; }
  Mixer& GetMixer() override { return mixer; }
  bool CreateWindow(const std::string& title, int32_t width, int32_t height,
                    bool resizable) override;
  void DestroyWindow() override;
  void ShowWindow(bool maximized) override;
  void HideWindow() override;
  void RestoreWindow() override;
  void RaiseWindow() override { ++raises; }
  bool IsMinimized() override { return state == WindowState::Minimized; }
  bool IsMaximized() override { return state == WindowState::Maximized; }
  void MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height) override;
  Rect WindowRect() override;
  Rect ClientRect() override;
  void SetTitle(const std::string& text) override { title = text; }
  bool Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                  const uint8_t* firstRow, int32_t rowStep) override;
  bool PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                      const uint8_t* firstRow, int32_t rowStep, const uint32_t* palette) override;
  void FillBlack(const Rect& r) override;
  bool EnterFullScreen(int32_t areaWidth, int32_t areaHeight) override;
  void LeaveFullScreen() override;
  void CaptureMouse(bool on) override { captured = on; }
  void SetCursor(CursorId id) override { cursor = id; }
  bool GetCursorPos(int32_t& x, int32_t& y) override;
  void SetCursorPos(int32_t x, int32_t y) override;
  void Beep() override { ++beeps; }
  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  void SetMenuBar(const MenuBar* bar) override;
  const MenuBar* CurrentMenuBar() const override { return Menu(); }
  void CheckMenuItem(int32_t command, bool checked) override;
  void EnableMenuItem(int32_t command, bool enabled) override;
  void SetMenuItemText(int32_t command, const std::string& text) override;
  int JoystickCount() override { return joystickCount; }
  bool ReadJoystick(int device, JoystickPos& pos) override;
  // Resolves the request through the help file as the desktop does; the
  // "viewer" shows every page it finds (see SetHelpViewer).
  HelpResult ShowHelp(const std::string& path, HelpRequest request, int32_t context,
                      std::string& page) override;
  void CloseHelp() override;
  // A HeadlessFilm for kFilmDeviceType while the film script makes one
  // available; null otherwise.
  std::unique_ptr<FilmDevice> OpenFilmDevice(const std::string& type) override;

  // --- Clock ---
  // The full 64-bit time; Milliseconds gives its low 32 bits.
  uint64_t Clock() const { return now; }
  void SetClock(uint64_t ms) {
    now = ms;
    MixToClock();
  }
  void AdvanceClock(uint64_t ms) {
    now += ms;
    MixToClock();
  }
  // With a step, every PeekMessage that finds nothing moves the clock on by
  // that many milliseconds, so a loop that polls for input without sleeping
  // (as a modal loop does) still sees scripted input arrive. 0, the
  // default, leaves the clock to Sleep, SetClock and AdvanceClock alone.
  void SetIdleStep(uint32_t ms) { idleStep = ms; }
  // WaitMessage moves the clock no further than `ms` (a time already
  // reached: not at all), for a test that steps the game itself, tick by
  // tick or up to a time it means to look at. No limit by default.
  void SetWaitLimit(uint64_t ms) { waitLimit = ms; }

  // --- Scripted input ---
  // msg arrives once the clock has reached ms.
  void QueueAt(uint64_t ms, const Message& msg);
  // A left (or right) click: button down and up at (x, y), client coordinates.
  void QueueClick(uint64_t ms, int32_t x, int32_t y, bool right = false, uint32_t mods = 0);
  void QueueMouseMove(uint64_t ms, int32_t x, int32_t y, uint32_t mods = 0);
  // A key stroke: key down, the character (when ch is not 0), key up.
  void QueueKey(uint64_t ms, uint32_t virtualKey, uint32_t ch = 0, uint32_t mods = 0);
  // Messages waiting: in the queue now, and scripted for later.
  size_t PendingMessages() const { return queue.Size(); }
  size_t ScriptedMessages() const { return scripted.size(); }

  // --- Sound ---
  // The mixer renders at kAudioRate whenever the clock moves (frames up to
  // now x kAudioRate / 1000); its notices are posted as SoundNotify
  // messages right after. With capture on, the rendered stereo frames
  // (left, right, ...) are kept for the test to read.
  static constexpr uint32_t kAudioRate = 22050;
  void SetAudioCapture(bool on) { captureAudio = on; }
  const std::vector<int16_t>& Audio() const { return audio; }
  void ClearAudio() { audio.clear(); }
  // Frames rendered since the backend was made.
  uint64_t MixedFrames() const { return mixedFrames; }

  // --- Screen and machine ---
  void SetScreen(const ScreenInfo& info) { screen = info; }
  void SetPhysicalMemory(uint64_t bytes) { physicalMemory = bytes; }
  void SetWaveDeviceBits(int bits) { waveBits = bits; }
  // Whether the fill-screen mode can be entered (it can by default).
  void SetFullScreenAvailable(bool available) { fullScreenAvailable = available; }

  // --- Joysticks ---
  // count devices are attached (at most 16), each centred with no button.
  void SetJoystickCount(int count);
  // Moves a stick now, or once the clock reaches ms. Button changes of
  // joysticks 0 and 1 send button messages to the window, as a captured
  // joystick does.
  void SetJoystick(int device, const JoystickPos& pos);
  void JoystickAt(uint64_t ms, int device, const JoystickPos& pos);
  // A stick that cannot be read (unplugged) until it is set again.
  void FailJoystick(int device);

  // --- Window and picture ---
  // The user minimises, maximises or restores the window.
  void UserMinimize();
  void UserMaximize() { ShowWindow(true); }
  bool WindowExists() const { return created; }
  bool Visible() const { return visible; }
  bool Resizable() const { return resizable; }
  bool FullScreen() const { return fullScreen; }
  const std::string& Title() const { return title; }
  // The client area as last drawn; it stays readable after the window is gone.
  const PngPicture& Picture() const { return picture; }
  uint32_t Pixel(int32_t x, int32_t y) const;  // 0 outside the picture
  bool WritePng(const std::string& hostPath) const;
  uint64_t PresentCount() const { return presents; }
  uint64_t FillCount() const { return fills; }

  // --- Message boxes ---
  // Answers for the next boxes, used in order; without one a box takes its
  // default: IDOK for OK and OK/Cancel boxes, IDYES for Yes/No ones.
  void AnswerMessageBoxes(const std::vector<int>& answers);
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes; }
  void ClearMessageBoxes() { boxes.clear(); }

  // --- Film ---
  // How the video device behaves (see HeadlessFilm.h) and what was done
  // with it.
  HeadlessFilmScript& Film() { return filmScript; }
  HeadlessFilmRecord& FilmLog() { return filmLog; }
  // The device that is open now (at most one is polled); for HeadlessFilm.
  void SetLiveFilm(HeadlessFilm* film) { liveFilm = film; }
  void DropLiveFilm(HeadlessFilm* film) {
    if (liveFilm == film) liveFilm = nullptr;
  }

  // --- Menus, cursor and the rest ---
  const MenuBar* Menu() const { return hasMenu ? &menu : nullptr; }
  const MenuItem* MenuItemFor(int32_t command) const;
  CursorId Cursor() const { return cursor; }
  bool Captured() const { return captured; }
  uint32_t Beeps() const { return beeps; }
  uint32_t Raises() const { return raises; }
  bool HelpOpen() const { return helpOpen; }
  const std::string& HelpPath() const { return helpPath; }
  uint32_t HelpCloses() const { return helpCloses; }
  // The place the last ShowHelp asked for, and the page it resolved to
  // (empty when the help could not be found).
  HelpRequest LastHelpRequest() const { return helpRequest; }
  int32_t LastHelpContext() const { return helpContext; }
  const HelpPage& LastHelpPage() const { return helpPage; }
  uint32_t HelpShows() const { return helpShows; }
  // Without a viewer, found pages give HelpResult::NoViewer.
  void SetHelpViewer(bool available) { helpViewer = available; }

 private:
  enum class WindowState : uint8_t { Normal, Minimized, Maximized };
  struct Stick {
    JoystickPos pos;
    bool readable = true;
  };
  struct ScriptedStick {
    int device;
    JoystickPos pos;
  };

  void Enqueue(const Message& msg);
  void DeliverDue();
  // The time of the next scripted message or stick change, or `limit`
  // when that comes first.
  uint64_t NextScriptedTime(uint64_t limit) const;
  void MixToClock();
  void Track(const Message& msg);
  int32_t FrameWidth() const;
  int32_t FrameHeight() const;
  // Lays the window out again after a change of its geometry; posts the
  // size and paint messages a real window gets (always with `changed`).
  void Relayout(bool changed);
  void ResizePicture(int32_t width, int32_t height);
  void ApplyStick(int device, const JoystickPos& pos);
  template <typename PixelAt>
  bool Present(int32_t dstX, int32_t dstY, int32_t width, int32_t height, PixelAt pixelAt);

  uint64_t now = 0;
  uint32_t idleStep = 0;
  uint64_t waitLimit = UINT64_MAX;
  Mixer mixer{kAudioRate};
  uint64_t mixedFrames = 0;
  bool captureAudio = false;
  std::vector<int16_t> audio;
  std::vector<int16_t> mixBuffer;
  MessageQueue queue;
  // (time, order queued) -> message: delivered in time order, ties FIFO.
  std::map<std::pair<uint64_t, uint64_t>, Message> scripted;
  std::map<std::pair<uint64_t, uint64_t>, ScriptedStick> scriptedSticks;
  uint64_t scriptOrder = 0;

  ScreenInfo screen;
  uint64_t physicalMemory = 1ull << 30;
  int waveBits = 16;
  bool fullScreenAvailable = true;

  bool created = false, visible = false, resizable = true, fullScreen = false;
  bool everShown = false;
  WindowState state = WindowState::Normal;
  WindowState stateBeforeMinimize = WindowState::Normal;
  Rect normalRect{0, 0, 640, 480};            // the window's rectangle when not maximised
  Rect windowRect{0, 0, 640, 480};            // as shown now
  Rect clientSize{0, 0, 640, 480};            // client size as last laid out
  int32_t fullWidth = 640, fullHeight = 480;  // the area shown in fill-screen mode
  std::string title;
  PngPicture picture;
  uint64_t presents = 0, fills = 0;

  int32_t cursorX = 0, cursorY = 0;
  uint32_t buttons = 0;  // kModLeftButton / kModRightButton held
  CursorId cursor = 0;
  bool captured = false;
  uint32_t beeps = 0, raises = 0;

  std::deque<int> answers;
  std::vector<MessageBoxRecord> boxes;

  MenuBar menu;
  bool hasMenu = false;

  int joystickCount = 0;
  std::vector<Stick> sticks;

  HeadlessFilmScript filmScript;
  HeadlessFilmRecord filmLog;
  HeadlessFilm* liveFilm = nullptr;

  bool helpOpen = false;
  bool helpViewer = true;
  std::string helpPath;
  HelpPage helpPage;
  uint32_t helpCloses = 0, helpShows = 0;
  HelpRequest helpRequest = HelpRequest::Contents;
  int32_t helpContext = 0;
};

// The installed backend when it is the headless one, else null.
HeadlessBackend* Headless();

}  // namespace plat
