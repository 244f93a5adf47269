/*
 * Simulates a desktop window system in memory, driven by one virtual clock, now. Scripted messages
 * and stick changes wait in two maps until DeliverDue moves what has come due into the message
 * queue or the joystick state; PeekMessage, WaitMessage and ReadJoystick call it before they
 * answer. Window calls set state fields and then run Relayout, which derives the rectangles,
 * resizes the picture and posts size and paint messages. Code that moves the clock has to call
 * MixToClock afterwards, so that sound and its notices keep up with now.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace plat {
namespace {

constexpr int kMaxJoysticks = 16;
// Window positions and sizes are kept in a range no screen exceeds, so that
// wild values from a caller can neither overflow nor ask for a huge picture.
constexpr int32_t kMaxPosition = 1 << 20;
// At this limit a picture takes 8192 x 8192 pixels of 4 bytes, 256 MiB.
constexpr int32_t kMaxSide = 8192;

// Negative sizes become 0, which ResizePicture relies on when it casts to size_t.
int32_t ClampSize(int32_t v) { return std::clamp(v, 0, kMaxSide); }
int32_t ClampPosition(int32_t v) { return std::clamp(v, -kMaxPosition, kMaxPosition); }

// Both terms are clamped before they are added, so the largest edge is 1048576 + 8192 = 1056768,
// far inside int32_t.
Rect WindowAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  x = ClampPosition(x);
  y = ClampPosition(y);
  return {x, y, x + ClampSize(width), y + ClampSize(height)};
}

// Widens each 5-bit channel by shifting it to the top of its byte, with red in the highest of the
// three. The low three bits stay 0, so full white 0x7FFF becomes 0xF8F8F8, and bit 15 is ignored.
uint32_t From555(uint16_t p) {
  uint32_t r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
  return (r << 19) | (g << 11) | (b << 3);
}

int DefaultAnswer(uint32_t flags) {
  // The button set sits in the low four bits; icon and other style flags above them must not
  // disturb the comparison.
  uint32_t buttons = flags & 0xF;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool IsMouseMessage(MsgKind kind) {
  return kind == MsgKind::MouseMove || kind == MsgKind::LButtonDown || kind == MsgKind::LButtonUp ||
         kind == MsgKind::RButtonDown || kind == MsgKind::RButtonUp;
}

}  // namespace

// Calls ResizePicture directly because Relayout does nothing until a window is created.
HeadlessBackend::HeadlessBackend() { ResizePicture(640, 480); }

// ---------------------------------------------------------------------------
// Message queue

// The queue's rules are those of the desktop's: one pending mouse move,
// size and cursor query (the latest); one pending paint holding the union,
// handed out once nothing else waits.
void HeadlessBackend::Enqueue(const Message& msg) { queue.Post(msg); }

// A posted mouse message does not pass through Track, so unlike a scripted one it leaves the
// pointer and the held buttons as they were.
void HeadlessBackend::PostMessage(const Message& msg) { Enqueue(msg); }

// Merges the two scripts into one time order by taking the earlier of their first entries each
// round, until neither is due.
void HeadlessBackend::DeliverDue() {
  for (;;) {
    auto msg = scripted.begin();
    auto stick = scriptedSticks.begin();
    bool msgDue = msg != scripted.end() && msg->first.first <= now;
    bool stickDue = stick != scriptedSticks.end() && stick->first.first <= now;
    if (!msgDue && !stickDue) return;
    // Both maps draw their order number from scriptOrder, so keys can be compared across them and
    // are never equal. A message at (100, 0) goes before a stick change at (100, 1), and after one
    // at (99, 5).
    if (msgDue && (!stickDue || msg->first < stick->first)) {
      // Tracking comes first and does not depend on the queue, which may merge or drop the
      // message.
      Track(msg->second);
      Enqueue(msg->second);
      scripted.erase(msg);
    } else {
      ApplyStick(stick->second.device, stick->second.pos);
      scriptedSticks.erase(stick);
    }
  }
}

// Scripted mouse input is the user's hand: the pointer and its buttons are
// where it put them as soon as it happens, whether or not the game has read
// the message yet.
void HeadlessBackend::Track(const Message& msg) {
  if (!IsMouseMessage(msg.kind)) return;
  cursorX = msg.x;
  cursorY = msg.y;
  if (msg.kind == MsgKind::LButtonDown) buttons |= kModLeftButton;
  if (msg.kind == MsgKind::LButtonUp) buttons &= ~uint32_t{kModLeftButton};
  if (msg.kind == MsgKind::RButtonDown) buttons |= kModRightButton;
  if (msg.kind == MsgKind::RButtonUp) buttons &= ~uint32_t{kModRightButton};
}

// The sound output follows the virtual clock: everything up to now is
// rendered, and what ended meanwhile is posted. A clock set back renders
// nothing until it passes the frames already rendered.
void HeadlessBackend::MixToClock() {
  // Computed from the absolute time, so rounding does not add up over many small steps: 1 ms gives
  // 22 frames, 100 ms gives 2205.
  uint64_t target = now * kAudioRate / 1000;
  if (target <= mixedFrames) return;
  // Rendering in slices keeps the buffer small across long jumps.
  constexpr uint64_t kSlice = 4096;
  while (mixedFrames < target) {
    // Asked again for each slice, so the rest of a long jump is skipped once the mixer falls
    // quiet. With capture on, silence is rendered too, or the captured sound would lose its
    // timing.
    if (!captureAudio && !mixer.Busy()) {
      mixedFrames = target;   // nothing sounds: silence needs no rendering
      break;
    }
    // One second from the start is 22050 frames: five slices of 4096 and a last one of 1570.
    size_t frames = static_cast<size_t>(std::min(kSlice, target - mixedFrames));
    if (captureAudio) {
      // Two samples per frame, left and right.
      mixBuffer.resize(frames * 2);
      mixer.Render(mixBuffer.data(), frames);
      audio.insert(audio.end(), mixBuffer.begin(), mixBuffer.end());
    } else {
      mixer.Advance(frames);  // nobody listens: the same positions and notices
    }
    mixedFrames += frames;
  }
  // Notices are drained after the last slice, so a single clock jump posts them together.
  MixerNotice notice;
  while (mixer.TakeNotice(notice)) Enqueue(ToMessage(notice));
}

bool HeadlessBackend::PeekMessage(Message& out) {
  // liveFilm is borrowed, not owned: a film has to be taken out with DropLiveFilm before it is
  // destroyed, or this would call a dead object.
  if (liveFilm) liveFilm->Poll();
  DeliverDue();
  if (!queue.Take(out)) {
    // The step comes after the failed take, so what it makes due is seen by the next call. With a
    // step of 10 and a click at 25, the calls at 0, 10 and 20 find nothing and the fourth, at 30,
    // returns the button down.
    now += idleStep;
    if (idleStep) MixToClock();
    return false;
  }
  return true;
}

// Reports whether a message is waiting but leaves it in the queue for PeekMessage.
bool HeadlessBackend::WaitMessage(uint32_t ms) {
  DeliverDue();
  if (queue.Size() > 0) return true;
  // The inner max keeps a limit already passed from pulling the clock back. At 100, with ms 50, a
  // limit of 120 and a message scripted for 110, the bounds are 150, then 120, then 110.
  uint64_t until = NextScriptedTime(std::min(now + ms, std::max(now, waitLimit)));
  // The sound renders on this clock: the wait stops where the mixer may
  // next report something (never later; a bit early costs another round).
  uint64_t frames = mixer.FramesUntilNotice();
  if (frames != Mixer::kNoNotice) {
    uint64_t at = (mixedFrames + frames) * 1000 / kAudioRate;
    // The time is rounded down, so it may equal now while a few frames are still to come; at least
    // 1 ms of progress keeps a waiting loop from standing still. A notice due at frame 2210 gives
    // 100 ms, where 2205 frames are rendered; the next round goes on to 101.
    until = std::min(until, std::max(at, now + 1));
  }
  now = until;
  MixToClock();
  // Sound notices have been posted by now, so they queue ahead of input scripted for the same
  // moment.
  DeliverDue();
  // False does not mean that ms has passed: a stick change that posts no message, or an early stop
  // for the mixer, also ends the wait.
  return queue.Size() > 0;
}

uint64_t HeadlessBackend::NextScriptedTime(uint64_t limit) const {
  uint64_t next = limit;
  if (!scripted.empty()) next = std::min(next, scripted.begin()->first.first);
  if (!scriptedSticks.empty()) next = std::min(next, scriptedSticks.begin()->first.first);
  // An overdue entry counts as due now; the clock must not run backwards to meet it.
  return std::max(next, now);
}

void HeadlessBackend::QueueAt(uint64_t ms, const Message& msg) {
  // The order number keeps keys unique. Without it, emplace would discard a second message for the
  // same millisecond.
  scripted.emplace(std::make_pair(ms, scriptOrder++), msg);
}

void HeadlessBackend::QueueClick(uint64_t ms, int32_t x, int32_t y, bool right, uint32_t mods) {
  Message down;
  down.kind = right ? MsgKind::RButtonDown : MsgKind::LButtonDown;
  down.x = x;
  down.y = y;
  // mods describes the buttons after the event: the press includes its own button, the release
  // below does not.
  down.mods = mods | (right ? kModRightButton : kModLeftButton);
  Message up = down;
  up.kind = right ? MsgKind::RButtonUp : MsgKind::LButtonUp;
  up.mods = mods;
  QueueAt(ms, down);
  QueueAt(ms, up);
}

// mods is passed on as given. A button held by an earlier scripted press is not added, so a drag
// has to name it here.
void HeadlessBackend::QueueMouseMove(uint64_t ms, int32_t x, int32_t y, uint32_t mods) {
  Message move;
  move.kind = MsgKind::MouseMove;
  move.x = x;
  move.y = y;
  move.mods = mods;
  QueueAt(ms, move);
}

void HeadlessBackend::QueueKey(uint64_t ms, uint32_t virtualKey, uint32_t ch, uint32_t mods) {
  Message key;
  key.kind = MsgKind::KeyDown;
  key.key = virtualKey;
  key.mods = mods;
  QueueAt(ms, key);
  if (ch != 0) {
    Message character = key;
    character.kind = MsgKind::Char;
    // In a Char message the key field carries the character instead of the virtual key.
    character.key = ch;
    QueueAt(ms, character);
  }
  // The character was built in a copy, so key still holds the virtual key for the release.
  key.kind = MsgKind::KeyUp;
  QueueAt(ms, key);
}

// ---------------------------------------------------------------------------
// Window geometry

int32_t HeadlessBackend::FrameWidth() const { return fullScreen ? 0 : 2 * screen.frameWidth; }

// What Relayout takes off the window's height to get the client's. With a frame of 3, a caption of
// 20 and a menu of 20 this is 46, so a window 526 high has a client area of 480.
int32_t HeadlessBackend::FrameHeight() const {
  if (fullScreen) return 0;
  return 2 * screen.frameHeight + screen.captionHeight + (hasMenu ? screen.menuHeight : 0);
}

void HeadlessBackend::ResizePicture(int32_t width, int32_t height) {
  width = ClampSize(width);
  height = ClampSize(height);
  // An unchanged size keeps the pixels as they are.
  if (width == picture.width && height == picture.height) return;
  // What was drawn stays at the top left; new parts show the black background.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  int32_t keepW = std::min(width, picture.width), keepH = std::min(height, picture.height);
  // Copied row by row because the old and new rows differ in length. Going from 640x480 to 800x400
  // keeps 640 pixels of each of the first 400 rows.
  for (int32_t y = 0; y < keepH; ++y) {
    auto from = picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width;
    std::copy(from, from + keepW, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
  }
  // The size may change only after the copy, which still steps through the old rows by the old
  // width.
  picture.width = width;
  picture.height = height;
  picture.pixels = std::move(pixels);
}

// Callers set state, fullScreen, normalRect or the menu first, then call this. With changed false,
// a layout that leaves the client size alone posts nothing.
void HeadlessBackend::Relayout(bool changed) {
  if (!created) return;
  const Rect& work = screen.workArea;
  int32_t bx = screen.frameWidth, by = screen.frameHeight;
  if (fullScreen) {
    // The window covers the whole screen, while the client area below is the size asked of
    // EnterFullScreen.
    windowRect = {0, 0, screen.width, screen.height};
  } else if (state == WindowState::Maximized) {
    // A maximised window's borders lie just outside the work area.
    windowRect = {work.left - bx, work.top - by, work.right + bx, work.bottom + by};
  } else if (state == WindowState::Normal) {
    windowRect = normalRect;
  }
  Rect client{0, 0, 0, 0};
  if (fullScreen) {
    client = {0, 0, fullWidth, fullHeight};
  } else if (state != WindowState::Minimized) {
    client = {0, 0, ClampSize(windowRect.Width() - FrameWidth()),
              ClampSize(windowRect.Height() - FrameHeight())};
  }
  // The client rectangle starts at 0, 0, so right and bottom are its size.
  bool resized = client.right != clientSize.right || client.bottom != clientSize.bottom;
  clientSize = client;
  // A minimised window has an empty client area; resizing to it would throw away the picture that
  // should be there on restore.
  if (state != WindowState::Minimized) ResizePicture(client.right, client.bottom);
  if (!resized && !changed) return;
  Message size;
  size.kind = MsgKind::Size;
  size.x = client.right;
  size.y = client.bottom;
  // The values match the desktop's size codes: 0 restored, 1 minimised, 2 maximised.
  size.param1 = state == WindowState::Minimized ? 1 : state == WindowState::Maximized ? 2 : 0;
  Enqueue(size);
  if (visible && state != WindowState::Minimized) {
    Message repaint;
    repaint.kind = MsgKind::Paint;
    repaint.rect = client;
    Enqueue(repaint);
  }
}

// width and height are those of the outer window; Relayout takes the frame off. A menu bar set
// earlier still counts, since it is not reset here.
bool HeadlessBackend::CreateWindow(const std::string& text, int32_t width, int32_t height,
                                   bool canResize) {
  created = true;
  visible = false;
  everShown = false;
  fullScreen = false;
  resizable = canResize;
  state = WindowState::Normal;
  title = text;
  normalRect = WindowAt(0, 0, width, height);
  // Emptied so that ResizePicture does not carry over pixels of a previous window.
  picture = PngPicture{};
  Relayout(true);
  return true;
}

// Messages already queued, the menu bar and the picture are left as they are.
void HeadlessBackend::DestroyWindow() {
  created = false;
  visible = false;
  fullScreen = false;
  captured = false;
}

void HeadlessBackend::ShowWindow(bool maximized) {
  if (!created) return;
  bool wasVisible = visible;
  // As on the real system, a window without a maximise box can still be
  // shown maximised (the game does so on small screens).
  WindowState wanted = maximized ? WindowState::Maximized : WindowState::Normal;
  // Showing a hidden window counts as a change even at the same size, so it gets its size and
  // paint messages.
  bool changed = wanted != state || !wasVisible;
  visible = true;
  state = wanted;
  Relayout(changed);
  // Activation is sent once per created window, queued after the messages from Relayout.
  if (!everShown) {
    everShown = true;
    Message activate;
    activate.kind = MsgKind::Activate;
    activate.param1 = 1;
    Enqueue(activate);
  }
}

void HeadlessBackend::HideWindow() { visible = false; }

void HeadlessBackend::RestoreWindow() {
  if (!created || state != WindowState::Minimized) return;
  state = stateBeforeMinimize;
  Relayout(true);
}

void HeadlessBackend::UserMinimize() {
  // Minimising twice must not store Minimized as the state to return to, or RestoreWindow could
  // not bring the window back.
  if (!created || state == WindowState::Minimized) return;
  stateBeforeMinimize = state;
  state = WindowState::Minimized;
  Relayout(true);
}

// Moving a maximised window makes it a normal one at the given place.
void HeadlessBackend::MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height) {
  normalRect = WindowAt(x, y, width, height);
  if (!created) return;
  bool wasMaximized = state == WindowState::Maximized;
  if (wasMaximized) state = WindowState::Normal;
  // The window stays minimised and takes its new place when restored, even if it was maximised
  // before.
  if (state == WindowState::Minimized) stateBeforeMinimize = WindowState::Normal;
  // A plain move leaves the client size alone and posts nothing.
  Relayout(wasMaximized);
}

Rect HeadlessBackend::WindowRect() { return created ? windowRect : Rect{}; }

Rect HeadlessBackend::ClientRect() { return created ? clientSize : Rect{}; }

bool HeadlessBackend::EnterFullScreen(int32_t areaWidth, int32_t areaHeight) {
  // An area that is too large is refused, not clamped as window sizes are.
  if (!created || !fullScreenAvailable || areaWidth <= 0 || areaHeight <= 0 ||
      areaWidth > kMaxSide || areaHeight > kMaxSide)
    return false;
  if (fullScreen && fullWidth == areaWidth && fullHeight == areaHeight) return true;
  fullScreen = true;
  fullWidth = areaWidth;
  fullHeight = areaHeight;
  Relayout(true);
  return true;
}

void HeadlessBackend::LeaveFullScreen() {
  if (!fullScreen) return;
  // state and normalRect were kept during fill-screen mode, so Relayout can return to the former
  // layout.
  fullScreen = false;
  Relayout(true);
}

// ---------------------------------------------------------------------------
// Picture

template <typename PixelAt>
bool HeadlessBackend::Present(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                              PixelAt pixelAt) {
  if (!created || width < 0 || height < 0) return false;
  // Counted before the minimised check and before clipping, so a present that draws nothing still
  // counts.
  ++presents;
  if (state == WindowState::Minimized) return true;  // nothing to see, not a failure
  // Clipped in 64 bits: no destination, however far off, can overflow.
  int64_t x = dstX, y = dstY;
  // Source columns and rows that land inside the picture; pixelAt is called for no others. At dstX
  // -10 and width 100 on a 640 picture, columns 10 to 99 go to pixels 0 to 89. With no overlap the
  // range is empty.
  int64_t c0 = std::max<int64_t>(0, -x), c1 = std::min<int64_t>(width, picture.width - x);
  int64_t r0 = std::max<int64_t>(0, -y), r1 = std::min<int64_t>(height, picture.height - y);
  for (int64_t r = r0; r < r1; ++r) {
    uint32_t* out = &picture.pixels[static_cast<size_t>(y + r) * picture.width];
    for (int64_t c = c0; c < c1; ++c)
      out[x + c] = pixelAt(static_cast<int32_t>(r), static_cast<int32_t>(c));
  }
  return true;
}

bool HeadlessBackend::Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                                 const uint8_t* firstRow, int32_t rowStep) {
  if (!firstRow) return false;
  return Present(dstX, dstY, width, height, [&](int32_t r, int32_t c) {
    // rowStep is in bytes and may be negative for pictures stored bottom row first. Reading byte
    // by byte, low byte first, needs no alignment.
    const uint8_t* p = firstRow + static_cast<ptrdiff_t>(r) * rowStep + 2 * c;
    return From555(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  });
}

bool HeadlessBackend::PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                                     const uint8_t* firstRow, int32_t rowStep,
                                     const uint32_t* palette) {
  if (!firstRow || !palette) return false;
  return Present(dstX, dstY, width, height, [&](int32_t r, int32_t c) {
    // The palette must cover each index used in the source. Its top byte is cleared so that stored
    // pixels are plain 24-bit colours.
    return palette[firstRow[static_cast<ptrdiff_t>(r) * rowStep + c]] & 0xFFFFFF;
  });
}

void HeadlessBackend::FillBlack(const Rect& r) {
  if (!created) return;
  ++fills;
  int32_t left = std::max(r.left, 0), right = std::min(r.right, picture.width);
  int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, picture.height);
  for (int32_t y = top; y < bottom; ++y) {
    auto row = picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width;
    // With left 50 and right 20 this gives an empty range; std::fill must not get an end before
    // its start.
    std::fill(row + left, row + std::max(left, right), 0u);
  }
}

uint32_t HeadlessBackend::Pixel(int32_t x, int32_t y) const {
  // Black reads as 0 too, so compare with the picture's size where the difference matters.
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
  return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

bool HeadlessBackend::WritePng(const std::string& hostPath) const {
  // The qualifier is needed because the member of the same name hides the free function.
  return plat::WritePng(hostPath, picture);
}

// ---------------------------------------------------------------------------
// Cursor, message boxes, menus, joysticks, help

bool HeadlessBackend::GetCursorPos(int32_t& x, int32_t& y) {
  x = cursorX;
  y = cursorY;
  // The position is filled in even when the result is false.
  return created;
}

void HeadlessBackend::SetCursorPos(int32_t x, int32_t y) {
  bool moved = x != cursorX || y != cursorY;
  cursorX = x;
  cursorY = y;
  // Moving the pointer over the window makes a mouse move, as it does on a
  // real screen.
  if (moved && created && visible && x >= 0 && y >= 0 && x < clientSize.right &&
      y < clientSize.bottom) {
    Message move;
    move.kind = MsgKind::MouseMove;
    move.x = x;
    move.y = y;
    // The buttons Track last saw held, so moving the pointer during a scripted drag still looks
    // like a drag.
    move.mods = buttons;
    Enqueue(move);
  }
}

int HeadlessBackend::MessageBox(const std::string& text, const std::string& caption,
                                uint32_t flags) {
  // Returns at once without blocking. A scripted answer replaces the default and is not checked
  // against the buttons in flags.
  int answer = DefaultAnswer(flags);
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  boxes.push_back({text, caption, flags, answer});
  return answer;
}

void HeadlessBackend::AnswerMessageBoxes(const std::vector<int>& more) {
  // Added at the end, so answers not yet used still come first.
  answers.insert(answers.end(), more.begin(), more.end());
}

void HeadlessBackend::SetMenuBar(const MenuBar* bar) {
  bool had = hasMenu;
  hasMenu = bar != nullptr;
  // A copy is kept: later checks, greying and text changes apply to it and not to the caller's
  // bar.
  menu = bar ? *bar : MenuBar{};
  // The menu bar takes its height from the client area.
  if (had != hasMenu) Relayout(false);
}

void HeadlessBackend::CheckMenuItem(int32_t command, bool checked) {
  if (MenuItem* item = hasMenu ? FindMenuCommand(menu, command) : nullptr) item->checked = checked;
}

void HeadlessBackend::EnableMenuItem(int32_t command, bool enabled) {
  // The item stores the opposite sense, grayed.
  if (MenuItem* item = hasMenu ? FindMenuCommand(menu, command) : nullptr) item->grayed = !enabled;
}

void HeadlessBackend::SetMenuItemText(int32_t command, const std::string& text) {
  if (MenuItem* item = hasMenu ? FindMenuCommand(menu, command) : nullptr) item->text = text;
}

// The pointer leads into menu and must not be kept past the next SetMenuBar.
const MenuItem* HeadlessBackend::MenuItemFor(int32_t command) const {
  return hasMenu ? FindMenuCommand(menu, command) : nullptr;
}

void HeadlessBackend::SetJoystickCount(int count) {
  joystickCount = std::clamp(count, 0, kMaxJoysticks);
  // Keeps sticks in step with joystickCount, which the index checks rely on. Sticks that remain
  // keep their position.
  sticks.resize(static_cast<size_t>(joystickCount));
}

void HeadlessBackend::ApplyStick(int device, const JoystickPos& pos) {
  if (device < 0 || device >= joystickCount) return;
  Stick& stick = sticks[static_cast<size_t>(device)];
  // An unreadable stick counts as having no buttons held, so one that comes back with a button
  // down reports a press.
  uint32_t before = stick.readable ? stick.pos.buttons : 0;
  stick.pos = pos;
  stick.readable = true;
  // Joysticks 0 and 1 are captured by the window and report button changes.
  if (!created || device > 1) return;
  // Limited to the low eight buttons. Going from 0011 to 0110 changes 0101: 0100 is sent as
  // pressed, then 0001 as released.
  uint32_t changed = (before ^ pos.buttons) & 0xFF;
  Message m;
  // Messages number the joysticks from 1.
  m.param1 = static_cast<uint32_t>(device + 1);
  if (uint32_t pressed = changed & pos.buttons) {
    m.kind = MsgKind::JoyButtonDown;
    m.param2 = pressed;
    Enqueue(m);
  }
  if (uint32_t released = changed & before) {
    m.kind = MsgKind::JoyButtonUp;
    m.param2 = released;
    Enqueue(m);
  }
}

void HeadlessBackend::SetJoystick(int device, const JoystickPos& pos) { ApplyStick(device, pos); }

void HeadlessBackend::JoystickAt(uint64_t ms, int device, const JoystickPos& pos) {
  // The device is checked on delivery, so a stick may be scripted before SetJoystickCount attaches
  // it.
  scriptedSticks.emplace(std::make_pair(ms, scriptOrder++), ScriptedStick{device, pos});
}

void HeadlessBackend::FailJoystick(int device) {
  // No button release is posted for buttons held at this moment.
  if (device >= 0 && device < joystickCount) sticks[static_cast<size_t>(device)].readable = false;
}

bool HeadlessBackend::ReadJoystick(int device, JoystickPos& pos) {
  // A game that polls the stick without reading messages still sees scripted changes on time.
  DeliverDue();
  if (device < 0 || device >= joystickCount) return false;
  const Stick& stick = sticks[static_cast<size_t>(device)];
  if (!stick.readable) return false;
  pos = stick.pos;
  return true;
}

HelpResult HeadlessBackend::ShowHelp(const std::string& path, HelpRequest request,
                                     int32_t context, std::string& page) {
  ++helpShows;
  helpPath = path;
  helpRequest = request;
  helpContext = context;
  const bool found = LocateHelpPage(path, request, context, helpPage);
  page = helpPage.file;
  // A failed request also clears the flag left by an earlier page.
  helpOpen = found && helpViewer;
  if (!found) return HelpResult::NoDocument;
  return helpViewer ? HelpResult::Shown : HelpResult::NoViewer;
}

void HeadlessBackend::CloseHelp() {
  helpOpen = false;
  // Counts each call, whether or not help was open.
  ++helpCloses;
}

// ---------------------------------------------------------------------------

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

std::unique_ptr<FilmDevice> HeadlessBackend::OpenFilmDevice(const std::string& type) {
  if (type != kFilmDeviceType || !filmScript.available) return nullptr;
  return std::make_unique<HeadlessFilm>();
}

HeadlessBackend* Headless() {
  // HasBackend is asked first so that Get runs only with a backend installed; the cast gives null
  // for one of another type.
  return HasBackend() ? dynamic_cast<HeadlessBackend*>(&Get()) : nullptr;
}

}  // namespace plat
