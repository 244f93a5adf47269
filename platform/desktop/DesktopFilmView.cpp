/*
 * Keeps the newest film frame in a cairo surface and joins it to a GTK drawing area through
 * signals. SetPicture copies an accepted frame and queues a redraw; GTK later calls OnDraw, which
 * stretches that copy over the area, so the caller's pixels are needed only during the call. The
 * handlers hold a raw pointer to the view, so the destructor disconnects them before it lets the
 * widget go.
 */
#include "platform/desktop/DesktopFilmView.h"

#include <cstring>

#include "platform/desktop/DesktopImage.h"

namespace plat::desktop {

DesktopFilmView::DesktopFilmView() {
  area = gtk_drawing_area_new();
  // A new widget starts with a floating reference; sinking it makes it ours, so removal from a
  // parent does not destroy the area.
  g_object_ref_sink(area);
  gtk_widget_set_no_show_all(area, TRUE);  // shown when the film is
  g_signal_connect(area, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(area, "realize", G_CALLBACK(OnRealize), this);
}

void DesktopFilmView::OnRealize(GtkWidget* widget, gpointer) {
  GdkWindow* window = gtk_widget_get_window(widget);
  // The overlay lets the pointer through its own area only: the drawing
  // area's window would still take the clicks (and hand them up to the
  // overlay, never to the game area beside it), so it lets them through too.
  gdk_window_set_pass_through(window, TRUE);
  // The pointer keeps its everyday arrow over the film.
  GdkCursor* arrow = gdk_cursor_new_for_display(gdk_window_get_display(window), GDK_LEFT_PTR);
  gdk_window_set_cursor(window, arrow);
  if (arrow) g_object_unref(arrow);
}

DesktopFilmView::~DesktopFilmView() {
  g_signal_handlers_disconnect_by_data(area, this);
  if (GtkWidget* parent = gtk_widget_get_parent(area))
    gtk_container_remove(GTK_CONTAINER(parent), area);
  g_object_unref(area);
  if (picture) cairo_surface_destroy(picture);
}

void DesktopFilmView::SetPicture(const uint8_t* pixels, int32_t width, int32_t height,
                                 int32_t stride) {
  // The side limits are tested before the stride, so width * 4 is at most 65536 and cannot
  // overflow.
  if (!pixels || width <= 0 || height <= 0 || width > DesktopImage::kMaxSide ||
      height > DesktopImage::kMaxSide || stride < width * 4)
    return;
  if (picture && (cairo_image_surface_get_width(picture) != width ||
                  cairo_image_surface_get_height(picture) != height)) {
    cairo_surface_destroy(picture);
    picture = nullptr;
  }
  if (!picture) picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // Cairo reports a failed creation through the status of a non-null surface, so a null test would
  // miss it.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    picture = nullptr;
    return;
  }
  // Cairo must finish pending drawing before its bytes are written directly, and be told of the
  // change afterwards.
  cairo_surface_flush(picture);
  uint8_t* to = cairo_image_surface_get_data(picture);
  int32_t toStride = cairo_image_surface_get_stride(picture);
  for (int32_t y = 0; y < height; ++y)
    std::memcpy(to + static_cast<size_t>(y) * toStride, pixels + static_cast<size_t>(y) * stride,
                static_cast<size_t>(width) * 4);
  cairo_surface_mark_dirty(picture);
  gtk_widget_queue_draw(area);
}

gboolean DesktopFilmView::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
  auto* view = static_cast<DesktopFilmView*>(self);
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  if (!view->picture || width <= 0 || height <= 0) return TRUE;
  int pw = cairo_image_surface_get_width(view->picture);
  int ph = cairo_image_surface_get_height(view->picture);
  // A 320x240 picture in a 640x480 area gets scale 2. The scale must come before the source, which
  // is fixed in the coordinates current when it is set.
  cairo_scale(cr, static_cast<double>(width) / pw, static_cast<double>(height) / ph);
  cairo_set_source_surface(cr, view->picture, 0, 0);
  bool same = width == pw && height == ph;
  cairo_pattern_set_filter(cairo_get_source(cr), same ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  return TRUE;
}

}  // namespace plat::desktop
