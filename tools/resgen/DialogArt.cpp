/*
 * Paints the shared dialog pieces on a canvas as nested one-pixel rings and flat fills, where
 * later strokes cover earlier ones. TitledDialogBackdrop runs the whole chain: frame, title strip,
 * canvas to image, then dithering of the strip alone, which works on pixels and so has to come
 * last.
 */
#include "tools/resgen/DialogArt.h"

#include <cairo.h>

#include <utility>

#include "tools/resgen/ImageEffects.h"

namespace resgen {

namespace {
constexpr int kTitleTop = 3;
}  // namespace

void FillRect(Canvas& c, double x, double y, double w, double h, Color color) {
  cairo_rectangle(c.Cr(), x, y, w, h);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

void Bevel(Canvas& c, int x, int y, int w, int h, Color topLeft, Color bottomRight) {
  FillRect(c, x, y, w, 1, topLeft);
  FillRect(c, x, y, 1, h, topLeft);
  FillRect(c, x, y + h - 1, w, 1, bottomRight);
  FillRect(c, x + w - 1, y, 1, h, bottomRight);
}

void DialogFrame(Canvas& c, int w, int h, Color outline) {
  FillRect(c, 0, 0, w, h, kDialogFace);
  Bevel(c, 0, 0, w, h, outline, outline);
  Bevel(c, 1, 1, w - 2, h - 2, kDialogLight, Hex(0x8E8E8E));
  Bevel(c, 2, 2, w - 4, h - 4, Hex(0xEEEEEE), kDialogShadow);
}

void TitleStrip(Canvas& c, int w, int top, int height) {
  // The three rings of DialogFrame take columns 0-2 and w - 3 to w - 1, so the strip starts at 3
  // and is w - 6 wide.
  cairo_rectangle(c.Cr(), 3, top, w - 6, height);
  c.FillLinear(0, top, 0, top + height,
               {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  // These two rows lie below height, so DitherTitleStrip's crop leaves them flat.
  FillRect(c, 3, top + height, w - 6, 1, Hex(0x6F87AE));
  FillRect(c, 3, top + height + 1, w - 6, 1, kDialogLight);
}

Image DitherTitleStrip(Image image, int w, int top, int height, uint32_t seed) {
  Image strip = image.Crop(3, top, w - 6, height);
  DitherTo15Bit(strip, seed);
  image.Composite(strip, 3, top);
  return image;
}

Image TitledDialogBackdrop(int w, int h, Color outline, int titleHeight, uint32_t seed) {
  Canvas c(w, h);
  DialogFrame(c, w, h, outline);
  TitleStrip(c, w, kTitleTop, titleHeight);
  return DitherTitleStrip(c.ToImage(), w, kTitleTop, titleHeight, seed);
}

// Shadow at the top left, light at the bottom right: the reverse of DialogFrame's raised bevel.
void SunkenEdge(Canvas& c, int w, int h) {
  Bevel(c, 0, 0, w, h, kDialogShadow, kDialogLight);
  Bevel(c, 1, 1, w - 2, h - 2, kDialogDark, kDialogFace);
}

Sprite SunkenField(int w, int h) {
  Canvas c(w, h);
  SunkenEdge(c, w, h);
  FillRect(c, 2, 2, w - 4, h - 4, Hex(0xFFFFFF));
  return Sprite::Single(c.ToImage());
}

}  // namespace resgen
