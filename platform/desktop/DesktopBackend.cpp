#include "platform/desktop/DesktopBackend.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Files.h"
#include "platform/HelpDocument.h"
#include "platform/Png.h"
#include "platform/desktop/DesktopFilm.h"
#include "platform/desktop/DesktopMessageBox.h"
#include "platform/desktop/DesktopSystem.h"

namespace plat {

std::unique_ptr<Backend> MakeDesktopBackend() { return desktop::DesktopBackend::Open(); }

namespace desktop {
namespace {

// Taken while the program starts up: the clock counts from here.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

constexpr int kMaxEventsPerPeek = 500;

}  // namespace

std::unique_ptr<DesktopBackend> DesktopBackend::Open() {
  // Placing the window and moving the pointer need X11 (natively or
  // through the Wayland compositor's X server); other backends are the
  // fallback.
  gdk_set_allowed_backends("x11,*");
  // The game draws into its own picture and never uses OpenGL; without this
  // GDK probes GL visuals at start and loads a software GL driver that
  // costs some 50 MB of memory.
  g_setenv("GDK_GL", "disable", FALSE);
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  return std::unique_ptr<DesktopBackend>(new DesktopBackend());
}

DesktopBackend::DesktopBackend()
    : window([this](const Message& m) { queue.Post(m); }), menu([this](int32_t command) {
        Message m;
        m.kind = MsgKind::Command;
        m.param1 = static_cast<uint32_t>(command);
        queue.Post(m);
      }) {
  joystick.Open();
  signals.Install([this] { OnQuitSignal(); });
  // Notices come from the audio thread; they wake a program asleep in the
  // main loop (g_main_context_wakeup may be called from any thread).
  mixer.SetNoticeHook([](void*) { g_main_context_wakeup(nullptr); }, nullptr);
}

DesktopBackend::~DesktopBackend() {
  DesktopFilm::DetachAll();
  audio.Close();
  mixer.SetNoticeHook(nullptr, nullptr);
  DestroyWindow();
  signals.Remove();
  joystick.Close();
  cursors.Clear();
  DropSocketWatches();
}

uint32_t DesktopBackend::Milliseconds() {
  auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void DesktopBackend::Sleep(uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DesktopBackend::PumpEvents() {
  // One look at the sources per round (asking whether any is pending first
  // would look twice).
  for (int n = 0; n < kMaxEventsPerPeek && g_main_context_iteration(nullptr, FALSE); ++n) {
  }
}

void DesktopBackend::Gather() {
  PumpEvents();
  signals.Poll();
  if (window.Exists()) joystick.Poll(Milliseconds(), [this](const Message& m) { queue.Post(m); });
  audio.Poll(Milliseconds(), [this](const Message& m) { queue.Post(m); });
}

bool DesktopBackend::PeekMessage(Message& out) {
  Gather();
  return queue.Take(out);
}

bool DesktopBackend::WaitMessage(uint32_t ms) {
  const uint32_t start = Milliseconds();
  for (;;) {
    Gather();
    if (queue.Size() > 0 || SocketReady()) return true;
    uint32_t now = Milliseconds();
    uint32_t elapsed = now - start;
    if (elapsed >= ms) return false;
    uint32_t wait = std::min(ms - elapsed, audio.MsUntilPoll(now));
    if (window.Exists()) wait = std::min(wait, joystick.MsUntilPoll(now));
    BlockFor(wait);
  }
}

void DesktopBackend::BlockFor(uint32_t ms) {
  if (ms == 0) return;
  // A timeout source of our own bounds the sleep; any other source that
  // becomes ready (an X event, a redraw, the signal pipe, a wake-up from
  // the audio thread, data on a watched socket) ends it sooner.
  GSource* timeout = g_timeout_source_new(ms);
  g_source_set_callback(
      timeout, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
  g_source_attach(timeout, nullptr);
  gtk_main_iteration_do(TRUE);
  g_source_destroy(timeout);
  g_source_unref(timeout);
}

bool DesktopBackend::WatchSockets(const int* sockets, int count) {
  if (std::equal(sockets, sockets + count, watchedSockets.begin(), watchedSockets.end()))
    return true;
  // Each socket is a source of the main loop, so that data on it ends the
  // loop's sleep. Sources are added only when the set changes: adding one
  // wakes the loop once.
  DropSocketWatches();
  watchedSockets.assign(sockets, sockets + count);
  for (int socket : watchedSockets) {
    GSource* watch =
        g_unix_fd_source_new(socket, static_cast<GIOCondition>(G_IO_IN | G_IO_ERR | G_IO_HUP));
    g_source_set_callback(
        watch, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    g_source_attach(watch, nullptr);
    socketWatches.push_back(watch);
  }
  return true;
}

void DesktopBackend::DropSocketWatches() {
  for (GSource* watch : socketWatches) {
    g_source_destroy(watch);
    g_source_unref(watch);
  }
  socketWatches.clear();
  watchedSockets.clear();
}

bool DesktopBackend::SocketReady() const {
  for (int socket : watchedSockets) {
    pollfd p{socket, POLLIN, 0};
    if (poll(&p, 1, 0) > 0) return true;
  }
  return false;
}

void DesktopBackend::OnQuitSignal() {
  Message m;
  m.kind = MsgKind::Quit;
  m.param1 = 1;  // forced: the game ends without asking
  queue.Post(m);
  DismissMessageBox();
}

ScreenInfo DesktopBackend::GetScreen() {
  return QueryScreen(window.Toplevel(), window.MenuBarHeight());
}

uint64_t DesktopBackend::PhysicalMemory() { return QueryPhysicalMemory(); }

int DesktopBackend::WaveDeviceBits() { return QueryWaveDeviceBits(); }

bool DesktopBackend::CreateWindow(const std::string& title, int32_t width, int32_t height,
                                  bool resizable) {
  if (window.Exists()) return true;
  if (!window.Create(title, width, height, resizable)) return false;
  window.SetMenuBar(menu.Widget());
  window.SetCursor(cursors.Lookup(currentCursor));
  return true;
}

void DesktopBackend::DestroyWindow() {
  if (!window.Exists()) return;
  WriteScreenshot();
  window.SetMenuBar(nullptr);
  menu.DropWidget();
  window.Destroy();
}

void DesktopBackend::WriteScreenshot() {
  const char* path = std::getenv("VARDEK_SCREENSHOT");
  if (!path || !*path) return;
  KeepShownPicture();
  const DesktopImage& image = shownPicture;
  if (image.Width() <= 0 || image.Height() <= 0) return;
  WritePng(path, image.Width(), image.Height(), image.Pixels());
}

void DesktopBackend::KeepShownPicture() {
  if (!presentedSinceKept) return;
  const char* path = std::getenv("VARDEK_SCREENSHOT");
  if (!path || !*path) return;
  shownPicture = window.Image();
  presentedSinceKept = false;
}

void DesktopBackend::SetCursor(CursorId cursor) {
  currentCursor = cursor;
  window.SetCursor(cursors.Lookup(cursor));
}

void DesktopBackend::RegisterCursorImage(CursorId id, int32_t width, int32_t height, int32_t hotX,
                                         int32_t hotY, const uint32_t* argb) {
  if (!cursors.Register(id, width, height, hotX, hotY, argb)) return;
  if (id == currentCursor) window.SetCursor(cursors.Lookup(id));
}

void DesktopBackend::SetWindowIcon(int32_t width, int32_t height, const uint32_t* argb) {
  if (width <= 0 || height <= 0 || width > 512 || height > 512 || !argb) return;
  GdkPixbuf* icon = PixbufFromArgb(width, height, argb);
  gtk_window_set_default_icon(icon);
  if (GtkWidget* top = window.Toplevel()) gtk_window_set_icon(GTK_WINDOW(top), icon);
  g_object_unref(icon);
}

void DesktopBackend::Beep() {
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_beep(display);
}

int DesktopBackend::MessageBox(const std::string& text, const std::string& caption,
                               uint32_t flags) {
  GtkWidget* parent = window.Toplevel();
  window.SetMessageBoxOpen(true);
  int answer = RunMessageBox(parent ? GTK_WINDOW(parent) : nullptr, text, caption, flags);
  window.SetMessageBoxOpen(false);
  return answer;
}

void DesktopBackend::SetMenuBar(const MenuBar* bar) {
  // The new bar takes the old one's place in one step (so the window does
  // not shrink and grow again); the old one goes once the window has let go.
  GtkWidget* old = menu.TakeWidget();
  menu.SetData(bar);
  window.SetMenuBar(window.Exists() ? menu.Widget() : nullptr);
  if (old) {
    gtk_widget_destroy(old);
    g_object_unref(old);
  }
}

std::unique_ptr<FilmDevice> DesktopBackend::OpenFilmDevice(const std::string& type) {
  if (type != kFilmDeviceType || !window.Exists()) return nullptr;
  return DesktopFilm::Make(window, [this](const Message& m) { queue.Post(m); });
}

HelpResult DesktopBackend::ShowHelp(const std::string& path, HelpRequest request,
                                    int32_t context, std::string& page) {
  HelpPage found;
  page.clear();
  if (!LocateHelpPage(path, request, context, found)) return HelpResult::NoDocument;
  page = found.file;
  return ShowUriInBrowser(FileUri(found.file, found.anchor)) ? HelpResult::Shown
                                                             : HelpResult::NoViewer;
}

}  // namespace desktop
}  // namespace plat
