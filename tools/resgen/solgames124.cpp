// Pictures of the solitaire games 124-127 beyond the framework's: Slide's
// arrow buttons beside the rows of its grid. Cel 0 stands at a row's left
// end and points right (the card enters there and the row moves right);
// cel 1 stands at the right end and points left.
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

constexpr uint32_t kSlideArrows = 2520;
// A button fills the gap between the row's end spot and its neighbour,
// as tall as a card plus the 2 px it stands above the row.
constexpr int kArrowW = 22;
constexpr int kArrowH = 80;

Image ArrowCel(bool pointsRight) {
  Canvas c(kArrowW, kArrowH);
  c.RoundedFrame(0.5, 0.5, kArrowW - 1, kArrowH - 1, 4, Hex(0xFBF6E8), Hex(0xE0D4B2), Hex(0x3A352A),
                 1);
  const double mid = kArrowH / 2.0;
  const double tip = pointsRight ? kArrowW - 5.0 : 5.0;
  const double back = pointsRight ? 5.0 : kArrowW - 5.0;
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, back, mid - 11);
  cairo_line_to(cr, tip, mid);
  cairo_line_to(cr, back, mid + 11);
  cairo_close_path(cr);
  c.FillLinear(0, mid - 11, 0, mid + 11, {{0, Hex(0x3F7ED8)}, {1, Hex(0x1E4F9A)}}, true);
  c.Stroke(Hex(0x153A73), 1);
  return c.ToImage();
}

Sprite SlideArrows() {
  Sprite sprite;
  sprite.loops.resize(1);
  uint32_t seed = 125;
  for (bool right : {true, false}) {
    Image image = ArrowCel(right);
    DitherTo15Bit(image, seed++);
    sprite.loops[0].push_back(SpriteCel{image, 0, 0});
  }
  return sprite;
}

}  // namespace

void AddSolGames124Resources(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, kSlideArrows, "Slide row arrows", SlideArrows());
}

}  // namespace resgen
