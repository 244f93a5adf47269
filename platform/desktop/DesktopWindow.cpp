/*
 * Runs the game's top-level GTK window: a vertical box with the menu bar above an overlay, whose
 * base is the drawing area and whose further children sit at client rectangles. The picture is
 * held in image at its own size, and Fit() relates it to the area's current size for painting,
 * pointer positions and child placement alike. Static signal handlers turn GTK events into Message
 * values and pass them to post. Create comes first and Destroy returns the object to a state from
 * which Create works again. Size changes are answered later by the window system, so some calls
 * run the main loop briefly to wait for them.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/DesktopKeys.h"
#include "platform/desktop/DesktopText.h"

#ifdef GDK_WINDOWING_X11
#include <cairo-xlib.h>
#include <gdk/gdkx.h>
#endif

namespace plat::desktop {
namespace {

// How long a geometry change may take to come back from the window system
// before the caller goes on with what it has.
constexpr int kSettleMs = 300;
// A steady stream of events could otherwise keep the inner loop from ever looking at the clock
// again.
constexpr int kMaxEventsPerPass = 200;
// What the menu bar and a window manager's frame take of the screen's
// height, at most, when the window's opening size is chosen.
constexpr int32_t kFrameAllowance = 64;

// Runs the toolkit until done() holds or the time is up.
template <typename Done>
void PumpUntil(Done done, int ms) {
  gint64 end = g_get_monotonic_time() + static_cast<gint64>(ms) * 1000;
  // Handlers run inside this loop and may destroy the window, so a condition has to test window or
  // area before it uses them.
  while (!done() && g_get_monotonic_time() < end) {
    for (int n = 0; gtk_events_pending() && n < kMaxEventsPerPass; ++n)
      gtk_main_iteration_do(FALSE);
    // A short sleep between passes keeps the wait from using a whole processor; it also means the
    // condition is checked about every two milliseconds.
    if (!done()) g_usleep(2000);
  }
}

uint32_t ModsFromState(guint state) {
  uint32_t mods = 0;
  if (state & GDK_SHIFT_MASK) mods |= kModShift;
  if (state & GDK_CONTROL_MASK) mods |= kModControl;
  if (state & GDK_MOD1_MASK) mods |= kModAlt;
  if (state & GDK_BUTTON1_MASK) mods |= kModLeftButton;
  if (state & GDK_BUTTON3_MASK) mods |= kModRightButton;
  return mods;
}

// Rounds down rather than toward zero, so -0.5 becomes -1 and not 0. The clamp keeps huge values
// within what the cast can hold.
int32_t ToPixel(double v) { return static_cast<int32_t>(std::floor(std::clamp(v, -1e6, 1e6))); }

// Gives the symbol a physical key has under the given modifiers in the first layout group,
// whatever modifiers are really held down; 0 when the key has none.
uint32_t KeyvalAtLevel(GdkKeymap* keymap, guint16 keycode, GdkModifierType mods) {
  guint keyval = 0;
  if (!gdk_keymap_translate_keyboard_state(keymap, keycode, mods, 0, &keyval, nullptr, nullptr,
                                           nullptr))
    return 0;
  return keyval;
}

bool IsDigitKey(uint32_t vk) { return vk >= '0' && vk <= '9'; }

}  // namespace

DesktopWindow::DesktopWindow(PostFunction post) : post(std::move(post)) {}

bool DesktopWindow::Create(const std::string& title, int32_t width, int32_t height,
                           bool canResize) {
  // A second call leaves the existing window as it is, including its title and size, and reports
  // success.
  if (window) return true;
  resizable = canResize;
  width = std::max(1, width);
  height = std::max(1, height);
  // The window opens at the largest whole multiple of its client that the
  // screen holds (with room for the menu bar and the window's frame).
  workArea = MonitorWorkArea();
  zoom = DesktopFitView::WholeZoom(workArea.width, workArea.height - kFrameAllowance, width, height);
  // With a zoom of 2, a 640x480 client opens at 1280x960, while the picture below stays 640x480.
  // Move applies the same zoom to later sizes.
  requestedWidth = width * zoom;
  requestedHeight = height * zoom;
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), ToUtf8(title).c_str());
  gtk_window_set_resizable(GTK_WINDOW(window), resizable);
  gtk_window_set_default_size(GTK_WINDOW(window), requestedWidth, requestedHeight);
  box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  overlay = gtk_overlay_new();
  // The overlay expands and takes whatever height the menu bar leaves; the bar is packed from the
  // other end by SetMenuBar.
  gtk_box_pack_end(GTK_BOX(box), overlay, TRUE, TRUE, 0);
  area = gtk_drawing_area_new();
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  gtk_widget_set_size_request(area, 1, 1);
  gtk_container_add(GTK_CONTAINER(overlay), area);
  // GTK delivers these events to a widget only when its mask asks for them.
  gtk_widget_add_events(area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                  GDK_BUTTON_RELEASE_MASK | GDK_ENTER_NOTIFY_MASK);
  gtk_widget_add_events(window, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK |
                                    GDK_STRUCTURE_MASK);
  compose = gtk_im_context_simple_new();
  // Connected before anything is realized, so that the realize handlers get to set the cursor and
  // the composer's window.
  ConnectSignals();
  // The contents are made visible now, but the toplevel itself waits for Show.
  gtk_widget_show(area);
  gtk_widget_show(overlay);
  gtk_widget_show(box);
  image.Reshape(width, height);
  ApplyClientSizeRequest();
  return true;
}

GdkRectangle DesktopWindow::MonitorWorkArea() {
  // This size stands in when there is no display or no monitor to ask.
  GdkRectangle work{0, 0, 640, 480};
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
  if (monitor) gdk_monitor_get_workarea(monitor, &work);
  return work;
}

void DesktopWindow::ConnectSignals() {
  // Every handler gets this object as its data, which is also the key Destroy uses to disconnect
  // them.
  g_signal_connect(window, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window, "key-release-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window, "window-state-event", G_CALLBACK(OnWindowState), this);
  g_signal_connect(window, "focus-out-event", G_CALLBACK(OnFocusOut), this);
  g_signal_connect(window, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), this);
  g_signal_connect(window, "realize", G_CALLBACK(OnWindowRealize), this);
  g_signal_connect(compose, "commit", G_CALLBACK(OnCommit), this);
  g_signal_connect(area, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(area, "size-allocate", G_CALLBACK(OnAllocate), this);
  g_signal_connect(area, "map", G_CALLBACK(OnMap), this);
  g_signal_connect(area, "realize", G_CALLBACK(OnRealize), this);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(area, "button-press-event", G_CALLBACK(OnButton), this);
  g_signal_connect(area, "button-release-event", G_CALLBACK(OnButton), this);
  g_signal_connect(area, "enter-notify-event", G_CALLBACK(OnEnter), this);
  g_signal_connect(overlay, "get-child-position", G_CALLBACK(OnChildPosition), this);
}

void DesktopWindow::Destroy() {
  if (!window) return;
  // The idle callback holds a pointer to this object and must not run once the window is gone.
  if (activeCheck) g_source_remove(activeCheck);
  activeCheck = 0;
  // Destroying a container destroys what is in it, so the menu bar, which belongs to the caller,
  // is taken out first. The child areas are removed below for the same reason.
  if (menuBar && gtk_widget_get_parent(menuBar) == box)
    gtk_container_remove(GTK_CONTAINER(box), menuBar);
  menuBar = nullptr;
  // Nothing the teardown emits reaches the game.
  g_signal_handlers_disconnect_by_data(window, this);
  g_signal_handlers_disconnect_by_data(area, this);
  g_signal_handlers_disconnect_by_data(overlay, this);
  for (auto& [child, where] : children)
    if (gtk_widget_get_parent(child) == overlay) gtk_container_remove(GTK_CONTAINER(overlay), child);
  children.clear();
  if (compose) {
    g_signal_handlers_disconnect_by_data(compose, this);
    gtk_im_context_set_client_window(compose, nullptr);
    g_object_unref(compose);
    compose = nullptr;
  }
  // The surface draws to the native window, so it is released while that window still exists.
  DropDirectSurface();
  GtkWidget* doomed = window;
  // The members are cleared before the widget is destroyed, so code reached during the teardown or
  // the event loop below finds no window and returns early.
  window = box = overlay = area = nullptr;
  gtk_widget_destroy(doomed);
  for (int n = 0; gtk_events_pending() && n < kMaxEventsPerPass; ++n) gtk_main_iteration_do(FALSE);
  image.Reshape(0, 0);
  // What follows puts the remaining state back to its starting values; a later Create then begins
  // without held keys, an old mode or an old activation.
  state = static_cast<GdkWindowState>(0);
  mode = Mode::Normal;
  keysDown.clear();
  active = false;
  cursor = nullptr;
}

// --- Geometry ---------------------------------------------------------------

int32_t DesktopWindow::MenuBarHeight() const {
  if (!menuBar || mode == Mode::FullScreen || !gtk_widget_get_visible(menuBar)) return 0;
  if (gtk_widget_get_mapped(menuBar)) {
    int allocated = gtk_widget_get_allocated_height(menuBar);
    // A widget that has not been laid out yet reports a height of 1. The bar's preferred height is
    // used then, so sizes can be worked out before the first layout.
    if (allocated > 1) return allocated;
  }
  return WantedMenuBarHeight();
}

int32_t DesktopWindow::WantedMenuBarHeight() const {
  if (!menuBar) return 0;
  int minimum = 0, natural = 0;
  gtk_widget_get_preferred_height(menuBar, &minimum, &natural);
  return std::max(minimum, natural);
}

void DesktopWindow::ApplyClientSizeRequest() {
  // A fixed-size window takes the size its contents ask for.
  if (resizable || mode == Mode::FullScreen) {
    // The size request acts as a minimum. A request of 1x1 lets the player shrink a resizable
    // window and lets a full-screen one take any size.
    gtk_widget_set_size_request(area, 1, 1);
  } else {
    // The requested height covers the whole window content, so the menu bar's share comes off for
    // the area.
    gtk_widget_set_size_request(area, std::max(1, requestedWidth),
                                std::max(1, requestedHeight - MenuBarHeight()));
  }
}

bool DesktopWindow::AreaAllocatedAs(int32_t width, int32_t height) const {
  return area && gtk_widget_get_allocated_width(area) == width &&
         gtk_widget_get_allocated_height(area) == height;
}

GdkRectangle DesktopWindow::Zoomed(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight,
                                   int32_t menu) const {
  // Only the client is multiplied; the menu bar keeps its height. With a zoom of 2, a 640 wide
  // client asked for at x 500 becomes 1280 wide at 500 + 320 - 640 = 180, so its centre stays at
  // 820. At x 100 the result would be -220, and the work area's left edge is used instead.
  GdkRectangle r{0, 0, clientWidth * zoom, clientHeight * zoom + menu};
  // The same centre as the rectangle asked for, inside the work area.
  r.x = std::max(workArea.x, x + clientWidth / 2 - r.width / 2);
  r.y = std::max(workArea.y, y + (clientHeight + menu) / 2 - r.height / 2);
  return r;
}

void DesktopWindow::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!window) return;
  width = std::max(1, width);
  height = std::max(1, height);
  const int32_t menu = mode == Mode::FullScreen ? WantedMenuBarHeight() : MenuBarHeight();
  // The height passed in includes the menu bar but no zoom. With a bar of 20, a height of 500
  // means a client of 480, and a zoom of 2 makes the content 980 high.
  const int32_t clientWidth = width, clientHeight = std::max(1, height - menu);
  const GdkRectangle shown = Zoomed(x, y, clientWidth, clientHeight, menu);
  if (mode == Mode::FullScreen) {  // takes effect when fill-screen mode ends
    // LeaveFullScreen reads these three, so a move made in the meantime replaces the geometry
    // saved on entry.
    normalGeometry = shown;
    normalClientWidth = clientWidth;
    normalClientHeight = clientHeight;
    return;
  }
  // These have to be set before ApplyClientSizeRequest, which reads them. A fixed-size window
  // follows that request, a resizable one the resize call below, so both are made.
  requestedWidth = shown.width;
  requestedHeight = shown.height;
  gtk_window_move(GTK_WINDOW(window), shown.x, shown.y);
  ApplyClientSizeRequest();
  gtk_window_resize(GTK_WINDOW(window), shown.width, shown.height);
  if (clientWidth != image.Width() || clientHeight != image.Height()) {
    image.Reshape(clientWidth, clientHeight);
    // Before the window is on screen nothing is posted from here; OnMap posts the first paint when
    // the area appears.
    if (gtk_widget_get_mapped(window)) {
      PostSize();
      PostPaintAll();
    }
  }
  if (!gtk_widget_get_mapped(window)) return;
  if (state &
      (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_ICONIFIED))
    return;  // the window manager keeps those sizes
  // The new size counts only when the area has really been laid out with it. If that takes too
  // long the call returns anyway, and the layout follows in the main loop.
  PumpUntil([&] { return AreaAllocatedAs(shown.width, shown.height - menu); }, kSettleMs);
}

GdkRectangle DesktopWindow::Geometry() const {
  GdkRectangle r{};
  gtk_window_get_position(GTK_WINDOW(window), &r.x, &r.y);
  gtk_window_get_size(GTK_WINDOW(window), &r.width, &r.height);
  return r;
}

// Outside full-screen mode the size is the picture's own plus the menu bar, without zoom, so it
// matches the units Move takes. In full-screen mode it is the window's real size.
Rect DesktopWindow::WindowRect() const {
  if (!window) return {};
  int x = 0, y = 0;
  gtk_window_get_position(GTK_WINDOW(window), &x, &y);
  if (mode == Mode::FullScreen) {
    int w = 0, h = 0;
    gtk_window_get_size(GTK_WINDOW(window), &w, &h);
    return {x, y, x + w, y + h};
  }
  return {x, y, x + image.Width(), y + image.Height() + MenuBarHeight()};
}

void DesktopWindow::SetTitle(const std::string& title) {
  if (window) gtk_window_set_title(GTK_WINDOW(window), ToUtf8(title).c_str());
}

void DesktopWindow::SetMenuBar(GtkWidget* bar) {
  if (!window || bar == menuBar) return;
  // The bar's height is taken before and after the change, and only the difference is applied.
  // Adding a bar of 25 to content 960 high asks for 985, which leaves the area at 960.
  int32_t before = MenuBarHeight();
  if (menuBar && gtk_widget_get_parent(menuBar) == box)
    gtk_container_remove(GTK_CONTAINER(box), menuBar);
  // No reference is taken here: the box holds one while the bar is in it, and the caller has to
  // keep its own to use the bar after it is removed.
  menuBar = bar;
  if (bar) {
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(box), bar, 0);
    // A bar set during full-screen mode stays hidden; LeaveFullScreen shows it.
    gtk_widget_set_visible(bar, mode != Mode::FullScreen);
  }
  int32_t delta = MenuBarHeight() - before;
  if (delta == 0 || mode == Mode::FullScreen) return;
  if (!gtk_widget_get_mapped(window)) {
    image.Reshape(image.Width(), std::max(1, requestedHeight - MenuBarHeight()));
    ApplyClientSizeRequest();
    return;
  }
  // The window manager fixes the size in these states, so the bar takes its height from the area
  // and the picture is fitted to what is left.
  if (state & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN)) return;
  // The client keeps its size on the screen, whatever the player made it.
  GdkRectangle now = Geometry();
  requestedWidth = now.width;
  requestedHeight = now.height + delta;
  ApplyClientSizeRequest();
  gtk_window_resize(GTK_WINDOW(window), requestedWidth, requestedHeight);
}

// --- Showing ------------------------------------------------------------------

void DesktopWindow::Show(bool maximized) {
  if (!window) return;
  // Asked for before the window is shown, so that it opens in this state instead of changing to it
  // visibly.
  if (maximized)
    gtk_window_maximize(GTK_WINDOW(window));
  else
    gtk_window_unmaximize(GTK_WINDOW(window));
  // Read before gtk_widget_show, because only a window that was not on screen needs the wait for
  // its area.
  bool first = !gtk_widget_get_mapped(window);
  gtk_widget_show(window);
  if (first) PumpUntil([this] { return window && gtk_widget_get_mapped(area); }, kSettleMs);
}

void DesktopWindow::Hide() {
  if (window) gtk_widget_hide(window);
}

void DesktopWindow::Restore() {
  if (window) gtk_window_deiconify(GTK_WINDOW(window));
}

void DesktopWindow::Raise() {
  // Presenting a window would also show it, so a hidden one is left alone.
  if (window && gtk_widget_get_visible(window)) gtk_window_present(GTK_WINDOW(window));
}

// --- Picture --------------------------------------------------------------------

DesktopFitView DesktopWindow::Fit() const {
  // Worked out anew on each call from the current allocation and picture size, so no stored copy
  // can go stale after a resize.
  return DesktopFitView::Make(gtk_widget_get_allocated_width(area),
                              gtk_widget_get_allocated_height(area), image.Width(), image.Height());
}

void DesktopWindow::Invalidate(const Rect& r) {
  if (!area || r.Empty()) return;
  Rect shown = Fit().OuterRect(r);
  // Painting straight away is tried first; when that is not possible the same rectangle is queued
  // and reaches PaintPicture through OnDraw.
  if (PaintNow(shown)) return;
  gtk_widget_queue_draw_area(area, shown.left, shown.top, shown.Width(), shown.Height());
}

// A few small marks a frame (a caret, a blinking frame, a fading portrait)
// then cost their own upload to the X server, not a pass of the toolkit's
// paint cycle (its frame clock, a back buffer for the region and its copy,
// the window manager's frame bookkeeping). Not done where the toolkit must
// compose the area (child areas on top of it), on a scaled display, or
// without X11; exposes and resizes still paint through OnDraw.
bool DesktopWindow::PaintNow(const Rect& shown) {
#ifdef GDK_WINDOWING_X11
  if (!children.empty() || !gtk_widget_is_drawable(area)) return false;
  // The area's own window lies inside a native one (the toplevel's): the
  // offset between them is known on this side, without asking the server.
  GdkWindow* native = gtk_widget_get_window(area);
  int32_t x = 0, y = 0;
  // Adds up the offsets of the windows in between until one with a native window is found. An area
  // 25 below the top of the toplevel ends with x 0 and y 25.
  while (native && !gdk_window_has_native(native)) {
    int px = 0, py = 0;
    gdk_window_get_position(native, &px, &py);
    x += px;
    y += py;
    native = gdk_window_get_parent(native);
  }
  if (!native || !GDK_IS_X11_WINDOW(native) || gdk_window_get_scale_factor(native) != 1)
    return false;
  const int width = gdk_window_get_width(native), height = gdk_window_get_height(native);
  // The surface is kept between calls and rebuilt only for another native window. Cairo does not
  // notice that an X window has been resized, so the other branch tells it the current size each
  // time.
  if (native != directWindow || !directSurface) {
    DropDirectSurface();
    directSurface = cairo_xlib_surface_create(
        GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native),
        gdk_x11_visual_get_xvisual(gdk_window_get_visual(native)), width, height);
    directWindow = native;
  } else {
    cairo_xlib_surface_set_size(directSurface, width, height);
  }
  if (cairo_surface_status(directSurface) != CAIRO_STATUS_SUCCESS) {
    // A surface in an error state stays in it, so it is dropped and the caller falls back to the
    // queued draw; the next call makes a new one.
    DropDirectSurface();
    return false;
  }
  cairo_t* cr = cairo_create(directSurface);
  // Moves the origin to the area's corner, since the surface covers the whole native window. The
  // clip then limits PaintPicture, which paints the entire area, to the changed rectangle and
  // keeps it off the menu bar.
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, shown.left, shown.top, shown.Width(), shown.Height());
  cairo_clip(cr);
  PaintPicture(cr);
  cairo_destroy(cr);
  // Cairo first hands over what it has pending, then the display connection sends its buffer.
  // Without the second step the marks could wait until the main loop next talks to the server.
  cairo_surface_flush(directSurface);
  gdk_display_flush(gdk_window_get_display(native));
  return true;
#else
  (void)shown;
  return false;
#endif
}

void DesktopWindow::DropDirectSurface() {
  if (directSurface) cairo_surface_destroy(directSurface);
  directSurface = nullptr;
  directWindow = nullptr;
}

bool DesktopWindow::Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                               const uint8_t* firstRow, int32_t rowStep) {
  if (!window) return false;
  Rect changed;
  // The image takes the pixels and reports in changed which part of the picture they touched, so
  // only that part is painted again. When it refuses them, nothing is painted and the caller gets
  // false.
  if (!image.Put555(dstX, dstY, width, height, firstRow, rowStep, changed)) return false;
  Invalidate(changed);
  return true;
}

bool DesktopWindow::PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                                   const uint8_t* firstRow, int32_t rowStep,
                                   const uint32_t* palette) {
  if (!window) return false;
  Rect changed;
  if (!image.PutIndexed(dstX, dstY, width, height, firstRow, rowStep, palette, changed))
    return false;
  Invalidate(changed);
  return true;
}

void DesktopWindow::FillBlack(const Rect& r) {
  if (window) Invalidate(image.FillBlack(r));
}

gboolean DesktopWindow::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  static_cast<DesktopWindow*>(self)->PaintPicture(cr);
  // TRUE ends the handling of this draw, so nothing else paints over the picture.
  return TRUE;
}

void DesktopWindow::PaintPicture(cairo_t* cr) {
  // Black goes everywhere first and forms the bars beside a picture whose shape differs from the
  // area's. With no picture yet, the area is simply black.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  if (image.Width() == 0 || image.Height() == 0) return;
  // The surface uses the image's pixels in place, four bytes each, without a copy. It must not
  // outlive this call, because Reshape may change the pixels behind it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.MutablePixels()), CAIRO_FORMAT_RGB24, image.Width(),
      image.Height(), image.Width() * 4);
  // The picture fills the client keeping its shape: sharp at whole
  // multiples of its size, smoothed in between.
  DesktopFitView fit = Fit();
  cairo_rectangle(cr, fit.left, fit.top, fit.width, fit.height);
  cairo_clip(cr);
  cairo_translate(cr, fit.left, fit.top);
  cairo_scale(cr, static_cast<double>(fit.width) / image.Width(),
              static_cast<double>(fit.height) / image.Height());
  cairo_set_source_surface(cr, surface, 0, 0);
  // A 640x480 picture shown at 1280x960 leaves no remainder and is drawn with hard pixels; at
  // 960x720 the factor is 1.5 and it is smoothed.
  bool whole = fit.width % image.Width() == 0 && fit.height % image.Height() == 0;
  cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  // Smoothing reads a little past the picture's edge. Repeating the edge pixels there keeps the
  // border from fading into transparent black.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
}

void DesktopWindow::OnAllocate(GtkWidget*, GdkRectangle*, gpointer self) {
  // The picture keeps its size and is fitted anew to the client.
  gtk_widget_queue_draw(static_cast<DesktopWindow*>(self)->area);
}

void DesktopWindow::OnMap(GtkWidget*, gpointer self) {
  static_cast<DesktopWindow*>(self)->PostPaintAll();
}

void DesktopWindow::OnRealize(GtkWidget* widget, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  // A cursor chosen before the area had a window was only remembered; it takes effect here.
  gdk_window_set_cursor(gtk_widget_get_window(widget), w->cursor);
}

void DesktopWindow::PostSize() {
  Message m;
  m.kind = MsgKind::Size;
  // The size reported is the picture's, not the area's, so dragging the window's edge does not
  // change what the game sees.
  m.x = image.Width();
  m.y = image.Height();
  // 1 means minimized, 2 maximized and 0 neither; a window that is both counts as minimized.
  m.param1 = IsMinimized() ? 1 : (IsMaximized() ? 2 : 0);
  post(m);
}

void DesktopWindow::PostPaintAll() {
  Message m;
  m.kind = MsgKind::Paint;
  m.rect = ClientRect();
  post(m);
}

// --- Fill-screen mode -------------------------------------------------------------

bool DesktopWindow::WindowManagerFullScreen() const {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gtk_widget_get_display(window);
  if (GDK_IS_X11_DISPLAY(display)) {
    GdkScreen* screen = gtk_widget_get_screen(window);
    // On X11 not every window manager offers full-screen mode, so its list of supported hints is
    // asked. Other display systems are taken to offer it.
    return gdk_x11_screen_supports_net_wm_hint(
        screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
  }
#endif
  return true;
}

void DesktopWindow::StartFullScreen() {
  // Remembered because LeaveFullScreen has to undo the mode in the same way it was entered.
  byWindowManager = WindowManagerFullScreen();
  if (byWindowManager) {
    gtk_window_fullscreen(GTK_WINDOW(window));
    return;
  }
  // No window manager to ask: cover the monitor ourselves.
  GdkDisplay* display = gtk_widget_get_display(window);
  GdkWindow* gdkWindow = gtk_widget_get_window(window);
  GdkMonitor* monitor = gdkWindow ? gdk_display_get_monitor_at_window(display, gdkWindow)
                                  : gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle screen{0, 0, 640, 480};
  if (monitor) gdk_monitor_get_geometry(monitor, &screen);
  // The monitor's own origin is used, since a second monitor need not begin at 0,0.
  gtk_window_move(GTK_WINDOW(window), screen.x, screen.y);
  gtk_window_resize(GTK_WINDOW(window), screen.width, screen.height);
}

bool DesktopWindow::EnterFullScreen(int32_t areaWidth, int32_t areaHeight) {
  if (!window || areaWidth <= 0 || areaHeight <= 0 || areaWidth > DesktopImage::kMaxSide ||
      areaHeight > DesktopImage::kMaxSide)
    return false;
  // This test comes before the geometry is saved; a repeated call would otherwise replace the
  // normal size with the full-screen one.
  if (mode == Mode::FullScreen) return true;
  normalGeometry = Geometry();
  normalClientWidth = image.Width();
  normalClientHeight = image.Height();
  // The game area was centred in the client; it becomes the whole picture.
  int32_t areaX = std::max(0, (image.Width() - areaWidth) / 2);
  // With an 800x600 client and a 640x480 area the offsets are 80 and 60. They are passed on as -80
  // and -60, which brings the middle of the old picture to the new one's origin; LeaveFullScreen
  // uses +80 and +60 to put it back.
  int32_t areaY = std::max(0, (image.Height() - areaHeight) / 2);
  if (!image.Reshape(areaWidth, areaHeight, -areaX, -areaY)) return false;
  // The mode changes before the calls below because ApplyClientSizeRequest depends on it: the
  // fixed size request has to go, or the window could not take the monitor's size.
  mode = Mode::FullScreen;
  if (menuBar) gtk_widget_hide(menuBar);
  // Window managers may refuse to enlarge a window that cannot be resized, so that limit is lifted
  // until the mode ends.
  if (!resizable) gtk_window_set_resizable(GTK_WINDOW(window), TRUE);
  ApplyClientSizeRequest();
  StartFullScreen();
  PostSize();
  PostPaintAll();
  gtk_widget_queue_draw(area);
  // A child's client rectangle is the same as before, but the picture it refers to has a new size,
  // so the overlay has to ask for its position again.
  for (auto& [child, where] : children) gtk_widget_queue_resize(child);
  return true;
}

void DesktopWindow::LeaveFullScreen() {
  if (!window || mode != Mode::FullScreen) return;
  // Read before Reshape gives the picture its normal size again, because the offsets that centre
  // the area depend on them.
  int32_t areaWidth = image.Width(), areaHeight = image.Height();
  // The menu bar height and the size request below both depend on the mode, so it is set back
  // first.
  mode = Mode::Normal;
  if (byWindowManager) gtk_window_unfullscreen(GTK_WINDOW(window));
  if (menuBar) gtk_widget_show(menuBar);
  requestedWidth = normalGeometry.width;
  requestedHeight = normalGeometry.height;
  if (!resizable) gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  ApplyClientSizeRequest();
  image.Reshape(normalClientWidth, normalClientHeight,
                std::max(0, (normalClientWidth - areaWidth) / 2),
                std::max(0, (normalClientHeight - areaHeight) / 2));
  // The window manager puts the window back where it was; the size is
  // asked for in either case, or the toolkit would go back to the last
  // size the program asked for instead of the one the player dragged.
  if (!byWindowManager) gtk_window_move(GTK_WINDOW(window), normalGeometry.x, normalGeometry.y);
  gtk_window_resize(GTK_WINDOW(window), normalGeometry.width, normalGeometry.height);
  if (gtk_widget_get_mapped(window)) {
    PumpUntil(
        [this] {
          return !(state & GDK_WINDOW_STATE_FULLSCREEN) &&
                 AreaAllocatedAs(requestedWidth, requestedHeight - MenuBarHeight());
        },
        kSettleMs);
  }
  // Posted after the wait, so the game normally hears of the size when the window already has it.
  PostSize();
  PostPaintAll();
  gtk_widget_queue_draw(area);
  for (auto& [child, where] : children) gtk_widget_queue_resize(child);
}

// --- Child areas --------------------------------------------------------------------

void DesktopWindow::AddChild(GtkWidget* child, const Rect& client) {
  if (!overlay || !child || children.count(child)) return;
  // The rectangle is recorded before the child is added, because the overlay asks OnChildPosition
  // for it and would place an unknown child in its own way.
  children[child] = client;
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), child);
  // Pointer events pass through the child to the area beneath, so the game gets them in client
  // coordinates there too.
  gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), child, TRUE);
}

void DesktopWindow::PlaceChild(GtkWidget* child, const Rect& client) {
  auto found = children.find(child);
  if (found == children.end()) return;
  // An unchanged rectangle causes no new layout, so this can be called as often as the caller
  // likes.
  if (found->second == client) return;
  found->second = client;
  gtk_widget_queue_resize(child);
}

void DesktopWindow::RemoveChild(GtkWidget* child) {
  // A child that was never added, or was removed before, is ignored. Once the last one is gone,
  // PaintNow can paint directly again.
  if (!children.erase(child)) return;
  if (overlay && gtk_widget_get_parent(child) == overlay)
    gtk_container_remove(GTK_CONTAINER(overlay), child);
}

gboolean DesktopWindow::OnChildPosition(GtkOverlay*, GtkWidget* child, GdkRectangle* at,
                                        gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  auto found = w->children.find(child);
  // FALSE leaves a child without a recorded rectangle to the overlay's own placement.
  if (found == w->children.end()) return FALSE;
  Rect shown = w->Fit().OuterRect(found->second);
  *at = {shown.left, shown.top, std::max(1, shown.Width()), std::max(1, shown.Height())};
  return TRUE;
}

// --- Cursor and pointer -------------------------------------------------------------

void DesktopWindow::SetCursor(GdkCursor* newCursor) {
  // Only the pointer is stored, without a reference of its own. The cursor must stay valid while
  // it is set, since OnRealize may use it later.
  cursor = newCursor;
  if (area && gtk_widget_get_realized(area))
    gdk_window_set_cursor(gtk_widget_get_window(area), cursor);
}

void DesktopWindow::ToClient(double x, double y, int32_t& cx, int32_t& cy) const {
  Fit().ToArea(x, y, cx, cy);
}

bool DesktopWindow::GetCursorPos(int32_t& x, int32_t& y) {
  if (!area || !gtk_widget_get_realized(area)) return false;
  GdkWindow* gdkWindow = gtk_widget_get_window(area);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(gdkWindow));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return false;
  double px = 0, py = 0;
  // The pointer is asked for its position now, so the answer does not wait for motion events still
  // in the queue. It may lie outside the client.
  gdk_window_get_device_position_double(gdkWindow, pointer, &px, &py, nullptr);
  ToClient(px, py, x, y);
  return true;
}

void DesktopWindow::SetCursorPos(int32_t x, int32_t y) {
  if (!area || !gtk_widget_get_realized(area)) return;
  GdkWindow* gdkWindow = gtk_widget_get_window(area);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(gdkWindow));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return;
  double ox = x, oy = y;
  Fit().ToOuter(x, y, ox, oy);
  int rootX = 0, rootY = 0;
  gdk_window_get_origin(gdkWindow, &rootX, &rootY);
  // The warp takes screen coordinates, so the client point goes first to area pixels through Fit()
  // and then has the area window's origin added.
  gdk_device_warp(pointer, gdk_window_get_screen(gdkWindow), rootX + ToPixel(ox),
                  rootY + ToPixel(oy));
}

// --- Input ------------------------------------------------------------------------

gboolean DesktopWindow::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  Message m;
  m.kind = MsgKind::MouseMove;
  w->ToClient(event->x, event->y, m.x, m.y);
  m.mods = ModsFromState(event->state);
  w->post(m);
  return TRUE;
}

gboolean DesktopWindow::OnButton(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  bool press = event->type == GDK_BUTTON_PRESS;
  if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE)
    return TRUE;  // the toolkit's double and triple clicks: the presses came already
  Message m;
  uint32_t bit;
  if (event->button == GDK_BUTTON_PRIMARY) {
    m.kind = press ? MsgKind::LButtonDown : MsgKind::LButtonUp;
    bit = kModLeftButton;
  } else if (event->button == GDK_BUTTON_SECONDARY) {
    m.kind = press ? MsgKind::RButtonDown : MsgKind::RButtonUp;
    bit = kModRightButton;
  } else {
    // Other buttons post no message and are left to GTK.
    return FALSE;
  }
  w->ToClient(event->x, event->y, m.x, m.y);
  // GDK gives the state as it was just before the event: a left press does not show the left
  // button yet and a release still does. The bit is therefore added on a press and cleared on a
  // release, so the message shows the state afterwards.
  uint32_t mods = ModsFromState(event->state);
  m.mods = press ? (mods | bit) : (mods & ~bit);
  w->post(m);
  return TRUE;
}

gboolean DesktopWindow::OnEnter(GtkWidget*, GdkEventCrossing*, gpointer self) {
  Message m;
  m.kind = MsgKind::SetCursor;
  m.param1 = 1;
  static_cast<DesktopWindow*>(self)->post(m);
  return FALSE;
}

gboolean DesktopWindow::OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  KeyFacts key;
  key.press = event->type == GDK_KEY_PRESS;
  key.keyval = event->keyval;
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
  // The key's plain and shifted symbols are looked up apart from the one typed, so the translation
  // can know the key whatever modifiers are held.
  key.baseKeyval = KeyvalAtLevel(keymap, event->hardware_keycode, static_cast<GdkModifierType>(0));
  key.shiftedKeyval = KeyvalAtLevel(keymap, event->hardware_keycode, GDK_SHIFT_MASK);
  key.unicode = gdk_keyval_to_unicode(event->keyval);
  key.mods = ModsFromState(event->state);
  if (key.press) {
    // GDK does not mark repeated presses. A key code already in the set means the key is still
    // held, so this press is a repeat.
    key.repeat = !w->keysDown.insert(event->hardware_keycode).second;
  } else if (w->keysDown.erase(event->hardware_keycode) == 0) {
    return FALSE;  // its press went elsewhere (an open menu, another window)
  }
  KeyMessages out = TranslateKey(key);
  bool system = out.count > 0 &&
                (out.list[0].kind == MsgKind::SysKeyDown || out.list[0].kind == MsgKind::SysKeyUp);
  int next = 0;
  if (next < out.count && out.list[next].kind != MsgKind::Char &&
      out.list[next].kind != MsgKind::Help)
    w->post(out.list[next++]);  // the key itself comes before what it types
  // Dead keys and compose sequences: the composer types the characters of
  // the keys it takes (through OnCommit), in place of the key's own.
  w->composeMods = key.mods;
  // The composer may call OnCommit from within this call, so composeMods has to be set beforehand.
  // System keys are kept from it, and a Char message is dropped below only when the composer took
  // the key.
  bool composed = w->compose && !system && gtk_im_context_filter_keypress(w->compose, event);
  for (; next < out.count; ++next)
    if (!(composed && out.list[next].kind == MsgKind::Char)) w->post(out.list[next]);
  // Alt with a letter, Alt alone and F10 also reach the menu bar
  // (mnemonics); everything else belongs to the game.
  if (out.count == 0) return TRUE;
  bool gameOnly = out.list[0].key == VK_RETURN || IsDigitKey(out.list[0].key);
  // FALSE lets the window's own handling go on to the menu bar. Alt with Enter or a digit stops
  // here, so the menu bar never acts on those.
  return system && !gameOnly ? FALSE : TRUE;
}

void DesktopWindow::OnCommit(GtkIMContext*, const gchar* text, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  if (!text || !g_utf8_validate(text, -1, nullptr)) return;
  for (const gchar* p = text; *p; p = g_utf8_next_char(p)) {
    Message m;
    m.kind = MsgKind::Char;
    m.key = g_utf8_get_char(p);
    m.mods = w->composeMods;
    // One commit may hold several characters and each becomes its own message. Control characters
    // and Delete (127) are left out.
    if (m.key >= 32 && m.key != 127) w->post(m);
  }
}

// --- Window state and activation ---------------------------------------------------

gboolean DesktopWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  Message m;
  m.kind = MsgKind::Close;
  static_cast<DesktopWindow*>(self)->post(m);
  return TRUE;  // the game decides whether to go
}

gboolean DesktopWindow::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  w->state = event->new_window_state;
  // Entering and leaving full-screen mode post their size themselves, so a change of that state
  // alone posts nothing here.
  if (event->changed_mask & (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED))
    w->PostSize();
  return FALSE;
}

gboolean DesktopWindow::OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  // The releases of keys still held will go to another window. Left in the set, those keys would
  // count as repeats at their next press.
  w->keysDown.clear();
  if (w->compose) {
    gtk_im_context_focus_out(w->compose);
    // A half-finished compose sequence is dropped, so it cannot combine with the first key typed
    // on return.
    gtk_im_context_reset(w->compose);
  }
  return FALSE;
}

gboolean DesktopWindow::OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  if (w->compose) gtk_im_context_focus_in(w->compose);
  return FALSE;
}

void DesktopWindow::OnWindowRealize(GtkWidget* widget, gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  if (w->compose) gtk_im_context_set_client_window(w->compose, gtk_widget_get_window(widget));
}

void DesktopWindow::OnActiveChanged(GObject*, GParamSpec*, gpointer self) {
  static_cast<DesktopWindow*>(self)->ScheduleActiveCheck();
}

void DesktopWindow::SetMessageBoxOpen(bool open) {
  messageBoxOpen = open;
  // The flag alone posts nothing; the check that follows compares it with the activation last
  // reported.
  ScheduleActiveCheck();
}

void DesktopWindow::ScheduleActiveCheck() {
  // Focus moves between our own windows (to a message box and back) in
  // several steps; the program's activation is judged once they settle.
  if (window && !activeCheck) activeCheck = g_idle_add(OnActiveIdle, this);
}

gboolean DesktopWindow::OnActiveIdle(gpointer self) {
  auto* w = static_cast<DesktopWindow*>(self);
  // The source ends with this call, so its number is cleared first. Otherwise no further check
  // could be scheduled, and Destroy would try to remove a source that no longer exists.
  w->activeCheck = 0;
  w->CheckActive();
  return G_SOURCE_REMOVE;
}

void DesktopWindow::CheckActive() {
  if (!window) return;
  // While a message box is open the program counts as active although its main window has lost the
  // focus, so opening one does not report a deactivation.
  bool now = messageBoxOpen || gtk_window_is_active(GTK_WINDOW(window));
  if (now == active) return;
  active = now;
  Message m;
  m.kind = MsgKind::Activate;
  m.param1 = now ? 1 : 0;
  post(m);
}

}  // namespace plat::desktop
