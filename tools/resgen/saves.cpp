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

constexpr int kTitleTop = 3;
constexpr int kTitleHeight = 20;

const Color kFace = Hex(0xDDDDDD);
const Color kLight = Hex(0xFBFBFB);
const Color kShadowGrey = Hex(0xA1A1A1);
const Color kDark = Hex(0x3C3C3C);

void Box(Canvas& c, double x, double y, double w, double h, Color color) {
  cairo_rectangle(c.Cr(), x, y, w, h);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

// One-pixel bevel: `topLeft` on the top row and left column, `bottomRight`
// on the others.
void Bevel(Canvas& c, int x, int y, int w, int h, Color topLeft, Color bottomRight) {
  Box(c, x, y, w, 1, topLeft);
  Box(c, x, y, 1, h, topLeft);
  Box(c, x, y + h - 1, w, 1, bottomRight);
  Box(c, x + w - 1, y, 1, h, bottomRight);
}

// A framed dialog: dark outline, raised bevel, face grey inside and a
// title strip across the top that the dialog is dragged by.
Image Backdrop(int w, int h, uint32_t seed) {
  Canvas c(w, h);
  Box(c, 0, 0, w, h, kFace);
  Bevel(c, 0, 0, w, h, kDark, kDark);
  Bevel(c, 1, 1, w - 2, h - 2, kLight, Hex(0x8E8E8E));
  Bevel(c, 2, 2, w - 4, h - 4, Hex(0xEEEEEE), kShadowGrey);
  cairo_rectangle(c.Cr(), 3, kTitleTop, w - 6, kTitleHeight);
  c.FillLinear(0, kTitleTop, 0, kTitleTop + kTitleHeight,
               {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  Box(c, 3, kTitleTop + kTitleHeight, w - 6, 1, Hex(0x6F87AE));
  Box(c, 3, kTitleTop + kTitleHeight + 1, w - 6, 1, kLight);
  // Only the title strip is dithered: the face stays one flat grey.
  Image image = c.ToImage();
  Image strip = image.Crop(3, kTitleTop, w - 6, kTitleHeight);
  DitherTo15Bit(strip, seed);
  image.Composite(strip, 3, kTitleTop);
  return image;
}

// A sunken white field: a list's frame or the name box's.
Sprite Field(int w, int h) {
  Canvas c(w, h);
  Bevel(c, 0, 0, w, h, kShadowGrey, kLight);
  Bevel(c, 1, 1, w - 2, h - 2, kDark, kFace);
  Box(c, 2, 2, w - 4, h - 4, Hex(0xFFFFFF));
  return Sprite::Single(c.ToImage());
}

// The sunken frame of the thumbnail; its window shows a quiet slate grey
// while no picture is shown over it.
Sprite ThumbnailFrame() {
  int w = kThumbWidth + 2 * kThumbBorder, h = kThumbHeight + 2 * kThumbBorder;
  Canvas c(w, h);
  Bevel(c, 0, 0, w, h, kShadowGrey, kLight);
  Bevel(c, 1, 1, w - 2, h - 2, kDark, kFace);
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
  set.AddSprite(main, kEditFrameView, "saved game name box frame", Field(kEditWidth, kEditHeight));
  set.AddSprite(main, kSaveListFrameView, "saved game list frame (save)",
                Field(kListWidth, kSaveListHeight));
  set.AddSprite(main, kThumbnailFrameView, "saved game thumbnail frame", ThumbnailFrame());
  set.AddSprite(main, kOpenListFrameView, "saved game list frame (open)",
                Field(kListWidth, kOpenListHeight));
  set.AddSprite(main, kBackdropView, "save and open game dialog",
                Sprite::Single(Backdrop(kBackdropWidth, kBackdropHeight, 81)));
}

}  // namespace resgen
