// The desktop backend's one top-level window: a toolkit window holding a
// vertical box with the menu bar (when there is one) above a drawing area,
// the client area, with room above it for child areas (the film's). The client picture is kept in a DesktopImage that the
// game's blits write into and the drawing area paints from, so exposes
// never need the game.
//
// Sizes: the client the program sees is its picture, in game pixels; the
// window shows that picture scaled to whatever size it has, keeping its
// shape (sharp at whole multiples, smoothed in between), and maps the
// pointer back. The window opens at the largest whole multiple of the
// client that the screen holds. The window's size as the program sees it
// is the menu bar plus that client (the window manager's frame is not
// counted). In fill-screen mode the picture is the game area, shown scaled
// to fit the screen.
//
// Events become platform messages through the post function: mouse input
// in client coordinates, keys (see DesktopKeys.h), close, size, paint and
// activation. Main thread only.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/Types.h"
#include "platform/desktop/DesktopFitView.h"
#include "platform/desktop/DesktopImage.h"

namespace plat::desktop {

class DesktopWindow {
 public:
  using PostFunction = std::function<void(const Message&)>;

  explicit DesktopWindow(PostFunction post);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow() { Destroy(); }

  bool Create(const std::string& title, int32_t width, int32_t height, bool resizable);
  void Destroy();
  bool Exists() const { return window != nullptr; }
  GtkWidget* Toplevel() const { return window; }
  const DesktopImage& Image() const { return image; }

  void Show(bool maximized);
  void Hide();
  void Restore();
  void Raise();
  bool IsMinimized() const { return (state & GDK_WINDOW_STATE_ICONIFIED) != 0; }
  bool IsMaximized() const { return (state & GDK_WINDOW_STATE_MAXIMIZED) != 0; }
  void Move(int32_t x, int32_t y, int32_t width, int32_t height);
  Rect WindowRect() const;
  Rect ClientRect() const { return {0, 0, image.Width(), image.Height()}; }
  void SetTitle(const std::string& title);

  // Puts bar (null: none) above the client area in place of the old one;
  // the caller keeps the bar alive. A shown window grows or shrinks so
  // that its client area keeps its size.
  void SetMenuBar(GtkWidget* bar);
  // The height the menu bar takes in the window (0 without one, and in
  // fill-screen mode).
  int32_t MenuBarHeight() const;

  bool Present555(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                  const uint8_t* firstRow, int32_t rowStep);
  bool PresentIndexed(int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                      const uint8_t* firstRow, int32_t rowStep, const uint32_t* palette);
  void FillBlack(const Rect& r);

  bool EnterFullScreen(int32_t areaWidth, int32_t areaHeight);
  void LeaveFullScreen();
  bool IsFullScreen() const { return mode == Mode::FullScreen; }

  // The cursor shown over the client area (not owned; null: the default).
  void SetCursor(GdkCursor* cursor);
  bool GetCursorPos(int32_t& x, int32_t& y);
  void SetCursorPos(int32_t x, int32_t y);

  // While a message box of ours is up, the program counts as active.
  void SetMessageBoxOpen(bool open);

  // Child areas over the client area: the pointer's events pass through
  // them to the client area. A child is placed in client coordinates (in
  // fill-screen mode it is scaled and moved with the picture). The caller
  // keeps its own reference to the widget and removes it before it goes.
  void AddChild(GtkWidget* child, const Rect& client);
  void PlaceChild(GtkWidget* child, const Rect& client);
  void RemoveChild(GtkWidget* child);

 private:
  enum class Mode : uint8_t { Normal, FullScreen };

  void ConnectSignals();
  int32_t WantedMenuBarHeight() const;  // the bar's own height, shown or not
  void PostSize();
  void PostPaintAll();
  // Shows the changed part r of the picture: painted at once where the
  // window allows it (PaintNow), else left to the toolkit's next paint.
  void Invalidate(const Rect& r);
  bool PaintNow(const Rect& shown);
  // The picture fitted to the drawing area, painted through cr (in the
  // area's coordinates, clipped to what is to be painted).
  void PaintPicture(cairo_t* cr);
  void DropDirectSurface();
  DesktopFitView Fit() const;
  void ToClient(double x, double y, int32_t& cx, int32_t& cy) const;
  bool AreaAllocatedAs(int32_t width, int32_t height) const;
  void ScheduleActiveCheck();
  void CheckActive();
  bool WindowManagerFullScreen() const;
  void StartFullScreen();
  void ApplyClientSizeRequest();
  // The window for a client of clientWidth x clientHeight game pixels
  // shown at the opening zoom, centred where the rectangle at (x, y) with
  // the menu bar would have been.
  GdkRectangle Zoomed(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight,
                      int32_t menu) const;
  GdkRectangle Geometry() const;  // the window's position and size on the screen
  static GdkRectangle MonitorWorkArea();

  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self);
  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer self);
  static gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer self);
  static void OnWindowRealize(GtkWidget* widget, gpointer self);
  static void OnCommit(GtkIMContext*, const gchar* text, gpointer self);
  static void OnActiveChanged(GObject*, GParamSpec*, gpointer self);
  static gboolean OnActiveIdle(gpointer self);
  static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self);
  static void OnAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
  static void OnMap(GtkWidget*, gpointer self);
  static void OnRealize(GtkWidget*, gpointer self);
  static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
  static gboolean OnButton(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean OnEnter(GtkWidget*, GdkEventCrossing*, gpointer self);
  static gboolean OnChildPosition(GtkOverlay*, GtkWidget* child, GdkRectangle* at, gpointer self);

  PostFunction post;
  GtkWidget* window = nullptr;
  GtkWidget* box = nullptr;
  GtkWidget* overlay = nullptr;  // holds the area and the child areas over it
  GtkWidget* area = nullptr;
  std::map<GtkWidget*, Rect> children;  // child areas and where they lie (client)
  // The X window the picture is painted straight into, as a cairo surface
  // (made again when the window or its size changes).
  cairo_surface_t* directSurface = nullptr;
  GdkWindow* directWindow = nullptr;
  GtkWidget* menuBar = nullptr;
  DesktopImage image;
  bool resizable = true;
  int32_t requestedWidth = 0, requestedHeight = 0;  // window size last asked for, on the screen
  // The client is a picture of game pixels fitted to the window; requests
  // for a window size in game pixels are shown at this whole zoom.
  int32_t zoom = 1;
  GdkRectangle workArea{0, 0, 640, 480};
  GdkWindowState state = static_cast<GdkWindowState>(0);
  GdkCursor* cursor = nullptr;
  std::set<uint16_t> keysDown;      // hardware codes held now
  GtkIMContext* compose = nullptr;  // dead keys and compose sequences
  uint32_t composeMods = 0;         // of the key being composed
  bool active = false;
  bool messageBoxOpen = false;
  guint activeCheck = 0;

  Mode mode = Mode::Normal;
  bool byWindowManager = false;   // fill-screen asked of the window manager
  GdkRectangle normalGeometry{};  // the window before fill-screen mode
  int32_t normalClientWidth = 0, normalClientHeight = 0;
};

}  // namespace plat::desktop
