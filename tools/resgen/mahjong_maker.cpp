// The Mahjong layout maker's pictures: the grid the player builds on and
// the "Layout Name" dialog. The maker's panel is the second cel of the tile
// games' panels, and its name box frame and table are shared pictures.
#include <cairo.h>

#include "mahjong/MahjongArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MahjongKit.h"
#include "tools/resgen/MahjongTiles.h"

namespace resgen {
namespace {

using mjkit::Dithered;
using mjkit::OneLoop;

// The grid area of the maker: 32 half-tile columns of 16 pixels and 18
// half-tile rows of 21 pixels from (59, 66) of the game area; the view
// stands at (1, 1).
constexpr int kGridX = 59, kGridY = 66;
constexpr int kColumns = 32, kRows = 18;
constexpr int kCellW = mjart::kCellWidth, kCellH = mjart::kCellHeight;
constexpr int kViewX = 1, kViewY = 1;
constexpr int kMargin = 3;

// Fine lines on every half tile, stronger ones every whole tile, and a
// light frame around the area, all drawn over the table's felt.
Sprite MakerGrid() {
  const int w = kColumns * kCellW + 2 * kMargin, h = kRows * kCellH + 2 * kMargin;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  auto line = [&](double x0, double y0, double x1, double y1, Color color, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    c.Stroke(color, width);
  };
  const double left = kMargin + 0.5, top = kMargin + 0.5;
  const double right = left + kColumns * kCellW, bottom = top + kRows * kCellH;
  for (int i = 1; i < kColumns; ++i) {
    const double x = left + i * kCellW;
    line(x, top, x, bottom, i % 2 == 0 ? Hex(0x4C9A62) : Hex(0x2F7E47), 1);
  }
  for (int j = 1; j < kRows; ++j) {
    const double y = top + j * kCellH;
    line(left, y, right, y, j % 2 == 0 ? Hex(0x4C9A62) : Hex(0x2F7E47), 1);
  }
  cairo_rectangle(cr, left - 1, top - 1, right - left + 2, bottom - top + 2);
  c.Stroke(Hex(0x0E3A1E), 3);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  c.Stroke(Hex(0xCFE3B8), 1);
  return OneLoop({Dithered(c.ToImage(), kGridX - kMargin - kViewX, kGridY - kMargin - kViewY,
                           4700)});
}

// "Layout Name": the title strip, the name box at (24, 42) and OK and
// Cancel at (102, 80) and (180, 80), with a dragon tile as its emblem.
Sprite LayoutNameDialog() {
  const int w = 300, h = 116;
  const Image backdrop = TitledDialogBackdrop(w, h, kDialogOutline, 30, 4710);
  Canvas c(w, h);
  c.DrawImage(backdrop, 0, 0);
  c.DrawImage(MahjongTileFace(31), 254, 38);
  Image image = c.ToImage();
  DitherTo15Bit(image, 4711);
  return Sprite::Single(image);
}

}  // namespace

void AddLayoutMakerResources(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, mjart::kMakerGrid, "Mahjong layout maker grid", MakerGrid());
  set.AddSprite(ArchiveId::Main, mjart::kLayoutNamePicture, "Mahjong layout name dialog",
                LayoutNameDialog());
}

}  // namespace resgen
