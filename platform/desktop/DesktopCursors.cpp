/*
 * Turns cursor numbers into toolkit cursors. A number is first reduced to one that can be shown,
 * then answered from the cursors already made; on a miss the cursor is made by theme name, from a
 * built-in shape or from a registered picture. Registering a picture drops the cursor made from
 * the old one, so the next lookup builds it anew.
 */
#include "platform/desktop/DesktopCursors.h"

#include <algorithm>

namespace plat::desktop {
namespace {

constexpr CursorId kArrow = kArrowCursor;
constexpr CursorId kWait = kWaitCursor;
constexpr CursorId kSizeNorthSouth = kSizeNorthSouthCursor;
constexpr CursorId kHidden = 0;

void FreePixels(guchar* pixels, gpointer) { g_free(pixels); }

}  // namespace

DesktopCursors::~DesktopCursors() { Clear(); }

// Gives up the registry's references, so a pointer from Lookup is good afterwards only if its user
// holds a reference. A second call finds both maps empty.
void DesktopCursors::Clear() {
  for (auto& entry : made)
    if (entry.second) g_object_unref(entry.second);
  made.clear();
  pictures.clear();
}

bool DesktopCursors::Register(CursorId id, int32_t width, int32_t height, int32_t hotX,
                              int32_t hotY, const uint32_t* argb) {
  if (id <= 0 || !argb || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return false;
  Picture p;
  p.width = width;
  p.height = height;
  // With a width of 32, a hotX of 40 becomes 31 and -3 becomes 0.
  p.hotX = std::clamp(hotX, 0, width - 1);
  p.hotY = std::clamp(hotY, 0, height - 1);
  p.argb.assign(argb, argb + static_cast<size_t>(width) * height);
  pictures[id] = std::move(p);
  auto old = made.find(id);
  if (old != made.end()) {
    if (old->second) g_object_unref(old->second);
    made.erase(old);
  }
  return true;
}

GdkCursor* DesktopCursors::Lookup(CursorId id) {
  // An unregistered 7 is cached under the arrow's number, not its own, so registering 7 later
  // takes effect at the next lookup.
  if (id > 0 && pictures.find(id) == pictures.end()) id = kArrow;
  if (id < 0 && id != kWait && id != kSizeNorthSouth) id = kArrow;
  auto found = made.find(id);
  if (found != made.end()) return found->second;
  GdkCursor* cursor = Make(id);
  // A failure is not remembered: a later call tries again.
  if (cursor) made[id] = cursor;
  return cursor;
}

GdkCursor* DesktopCursors::Make(CursorId id) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return nullptr;
  if (id == kHidden) return gdk_cursor_new_for_display(display, GDK_BLANK_CURSOR);
  if (id == kWait) {
    GdkCursor* wait = gdk_cursor_new_from_name(display, "wait");
    return wait ? wait : gdk_cursor_new_for_display(display, GDK_WATCH);
  }
  if (id == kSizeNorthSouth) {
    GdkCursor* size = gdk_cursor_new_from_name(display, "ns-resize");
    return size ? size : gdk_cursor_new_for_display(display, GDK_SB_V_DOUBLE_ARROW);
  }
  if (id > 0) {
    // Lookup has checked that the picture exists; otherwise [] would add an empty one.
    if (GdkCursor* own = MakeFromPicture(pictures[id])) return own;
  }
  GdkCursor* arrow = gdk_cursor_new_from_name(display, "default");
  return arrow ? arrow : gdk_cursor_new_for_display(display, GDK_LEFT_PTR);
}

GdkPixbuf* PixbufFromArgb(int32_t width, int32_t height, const uint32_t* argb) {
  size_t count = static_cast<size_t>(width) * height;
  auto* rgba = static_cast<guchar*>(g_malloc(count * 4));
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = argb[i];
    // GdkPixbuf wants the bytes as R, G, B, A on any machine: 0x80FF4020 is stored as FF 40 20 80.
    rgba[4 * i] = static_cast<guchar>(p >> 16);
    rgba[4 * i + 1] = static_cast<guchar>(p >> 8);
    rgba[4 * i + 2] = static_cast<guchar>(p);
    rgba[4 * i + 3] = static_cast<guchar>(p >> 24);
  }
  // The pixbuf takes this buffer over without copying and frees it through FreePixels.
  return gdk_pixbuf_new_from_data(rgba, GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * 4,
                                  FreePixels, nullptr);
}

GdkCursor* DesktopCursors::MakeFromPicture(const Picture& picture) {
  GdkPixbuf* pixbuf = PixbufFromArgb(picture.width, picture.height, picture.argb.data());
  GdkCursor* cursor =
      gdk_cursor_new_from_pixbuf(gdk_display_get_default(), pixbuf, picture.hotX, picture.hotY);
  g_object_unref(pixbuf);
  return cursor;
}

}  // namespace plat::desktop
