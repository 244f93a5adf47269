// Pictures of the Save Game / Open Game dialog, in the style of the other
// dialogs (face grey 221, light 251, shadow 161): the framed backdrop with
// its title strip, the two list frames (a shorter one above the name box in
// save mode, a taller one in open mode), the name box's frame and the
// sunken frame around the 208 x 156 thumbnail. The OK, Cancel and Delete
// buttons use the shared push buttons (controls.cpp).
#include <cairo.h>

#include <cstdint>
#include <utility>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order, with their sizes. The backdrop
// holds the controls with a margin (buttons end at 479 x 339); each list
// frame holds 200-pixel entries, the scroll bar inside its right edge and
// whole rows of 15 pixels (12 in save mode, 16 in open mode).
constexpr uint32_t kEditFrameView = 25027;
constexpr uint32_t kSaveListFrameView = 25028;
constexpr uint32_t kThumbnailFrameView = 25106;
constexpr uint32_t kOpenListFrameView = 25107;
constexpr uint32_t kBackdropView = 28008;

constexpr int kBackdropWidth = 506, kBackdropHeight = 356;
constexpr int kListWidth = 230;
constexpr int kSaveListHeight = 188, kOpenListHeight = 248;
constexpr int kEditWidth = 208, kEditHeight = 23;
constexpr int kThumbWidth = 208, kThumbHeight = 156, kThumbBorder = 2;

// The sunken frame of the thumbnail; its window shows a quiet slate grey
// while no picture is shown over it.
Sprite ThumbnailFrame() {
  int w = kThumbWidth + 2 * kThumbBorder, h = kThumbHeight + 2 * kThumbBorder;
  Canvas c(w, h);
  SunkenEdge(c, w, h);
  cairo_rectangle(c.Cr(), kThumbBorder, kThumbBorder, kThumbWidth, kThumbHeight);
  c.FillLinear(0, kThumbBorder, 0, kThumbBorder + kThumbHeight,
               {{0, Hex(0x5A6470)}, {1, Hex(0x3E454E)}});
  Image image = c.ToImage();
  DitherTo15Bit(image, 29);
  return Sprite::Single(std::move(image));
}

}  // namespace

void AddSavedGameResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kEditFrameView, "saved game name box frame",
                SunkenField(kEditWidth, kEditHeight));
  set.AddSprite(main, kSaveListFrameView, "saved game list frame (save)",
                SunkenField(kListWidth, kSaveListHeight));
  set.AddSprite(main, kThumbnailFrameView, "saved game thumbnail frame", ThumbnailFrame());
  set.AddSprite(main, kOpenListFrameView, "saved game list frame (open)",
                SunkenField(kListWidth, kOpenListHeight));
  set.AddSprite(
      main, kBackdropView, "save and open game dialog",
      Sprite::Single(TitledDialogBackdrop(kBackdropWidth, kBackdropHeight, kDialogDark, 20, 81)));
}

}  // namespace resgen
