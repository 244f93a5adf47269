// Mouse cursors of the desktop backend: the standard arrow and wait
// cursors, a hidden cursor for id 0, and the program's own cursor pictures,
// registered by number before they are shown. Toolkit cursors are made on
// first use and kept until the registry goes.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Types.h"

namespace plat::desktop {

// A new toolkit picture of width x height 0xAARRGGBB pixels (the caller
// unrefs it).
GdkPixbuf* PixbufFromArgb(int32_t width, int32_t height, const uint32_t* argb);

class DesktopCursors {
 public:
  // Largest side of a cursor picture accepted, in pixels.
  static constexpr int32_t kMaxSide = 256;

  DesktopCursors() = default;
  DesktopCursors(const DesktopCursors&) = delete;
  DesktopCursors& operator=(const DesktopCursors&) = delete;
  ~DesktopCursors();

  // Stores (or replaces) the picture of cursor id: width x height
  // 0xAARRGGBB pixels, hot spot (clamped into the picture). False for a
  // number that is not positive, a bad size or missing pixels.
  bool Register(CursorId id, int32_t width, int32_t height, int32_t hotX, int32_t hotY,
                const uint32_t* argb);
  // The toolkit cursor for id (-1 arrow, -2 wait, 0 hidden, positive: a
  // registered picture, else the arrow); null when no display is open.
  GdkCursor* Lookup(CursorId id);
  void Clear();

 private:
  struct Picture {
    int32_t width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<uint32_t> argb;
  };

  GdkCursor* Make(CursorId id);
  GdkCursor* MakeFromPicture(const Picture& picture);

  std::map<CursorId, Picture> pictures;
  std::map<CursorId, GdkCursor*> made;
};

}  // namespace plat::desktop
