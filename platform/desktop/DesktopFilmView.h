// The child area a film is shown in: a drawing area over the window's
// client area that paints the film's newest picture, scaled to the area's
// size. The pointer's events pass through it to the client area below, so
// a click on the film reaches the game.
//
// Main thread only.
#pragma once
#include <cairo.h>
#include <gtk/gtk.h>

#include <cstdint>

namespace plat::desktop {

class DesktopFilmView {
 public:
  DesktopFilmView();
  ~DesktopFilmView();
  DesktopFilmView(const DesktopFilmView&) = delete;
  DesktopFilmView& operator=(const DesktopFilmView&) = delete;

  GtkWidget* Widget() const { return area; }
  // Keeps a copy of a picture of 0x00RRGGBB pixels (`stride` bytes from one
  // row to the next) and redraws. Pictures of a wrong size are ignored.
  void SetPicture(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride);
  bool HasPicture() const { return picture != nullptr; }

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static void OnRealize(GtkWidget* widget, gpointer self);

  GtkWidget* area = nullptr;  // our reference keeps it while it moves between parents
  cairo_surface_t* picture = nullptr;
};

}  // namespace plat::desktop
