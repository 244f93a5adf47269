#include "platform/desktop/DesktopSystem.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>

namespace plat::desktop {
namespace {

GdkMonitor* MonitorFor(GtkWidget* window) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return nullptr;
  GdkWindow* gdkWindow = window ? gtk_widget_get_window(window) : nullptr;
  if (gdkWindow && gtk_widget_get_mapped(window))
    return gdk_display_get_monitor_at_window(display, gdkWindow);
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  return primary ? primary : gdk_display_get_monitor(display, 0);
}

Rect ToRect(const GdkRectangle& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// The window manager's frame around a shown window: caption height and
// border widths, when there is a frame.
void MeasureFrame(GtkWidget* window, ScreenInfo& info) {
  GdkWindow* gdkWindow = window ? gtk_widget_get_window(window) : nullptr;
  if (!gdkWindow || !gtk_widget_get_mapped(window)) return;
  GdkRectangle frame;
  gdk_window_get_frame_extents(gdkWindow, &frame);
  int x = 0, y = 0;
  gdk_window_get_origin(gdkWindow, &x, &y);
  int width = gdk_window_get_width(gdkWindow), height = gdk_window_get_height(gdkWindow);
  int left = x - frame.x, top = y - frame.y;
  int bottom = frame.y + frame.height - (y + height);
  int right = frame.x + frame.width - (x + width);
  if (left < 0 || top < 0 || bottom < 0 || right < 0) return;
  if (left == 0 && top == 0 && bottom == 0 && right == 0) {
    info.captionHeight = info.frameWidth = info.frameHeight = 0;  // no frame at all
    return;
  }
  info.frameWidth = left;
  info.frameHeight = bottom;
  info.captionHeight = std::max(0, top - left);  // the top edge less a side's border
}

}  // namespace

ScreenInfo QueryScreen(GtkWidget* window, int32_t menuBarHeight) {
  ScreenInfo info;
  if (GdkMonitor* monitor = MonitorFor(window)) {
    GdkRectangle geometry, work;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    info.width = geometry.width;
    info.height = geometry.height;
    info.workArea = ToRect(work);
    if (info.workArea.Empty()) info.workArea = ToRect(geometry);
  }
  if (GdkScreen* screen = gdk_screen_get_default()) {
    if (GdkVisual* visual = gdk_screen_get_system_visual(screen))
      info.bitsPerPixel = std::max(16, gdk_visual_get_depth(visual));
  }
  if (menuBarHeight > 0) info.menuHeight = menuBarHeight;
  MeasureFrame(window, info);
  return info;
}

uint64_t QueryPhysicalMemory() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

int QueryWaveDeviceBits() {
  static int bits = -1;
  if (bits >= 0) return bits;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bits = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // -1 means the list cannot be had, though the default device works.
    if (SDL_GetNumAudioDevices(0) != 0) bits = 16;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return bits;
}

bool ShowUriInBrowser(const std::string& uri) {
  // No parent window: given one, GTK 3 launches the browser in the
  // background and drops the error, so a missing browser could never be
  // told; without one it answers at once, on the default display.
  GError* error = nullptr;
  gboolean ok = gtk_show_uri_on_window(nullptr, uri.c_str(), GDK_CURRENT_TIME, &error);
  if (error) g_error_free(error);
  return ok;
}

}  // namespace plat::desktop
