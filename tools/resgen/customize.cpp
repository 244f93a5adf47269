// Pictures of the Customize and Seasons dialogs: the Seasons backdrop, the
// Controls tile's picture, the slideshows of the Background tile (small
// tables, made from the table pictures the earlier recipes produced) and of
// the Cards tile (card backs with a face card over them), the Create tile's
// layout picture and the Mahjong games' pictures. The Customize backdrop
// is the sign-in dialog's computer page, which has the same size.
//
// Every tile picture is placed by its cels' own offsets, so each cel
// carries the position of its place in the dialog.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MahjongTiles.h"
#include "tools/resgen/ProducedPicture.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/TexDecoder.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kCreateView = 6065;
constexpr uint32_t kSeasonsDialogView = 25052;
constexpr uint32_t kControlsTileView = 25260;
constexpr uint32_t kBackgroundSlidesView = 25261;
constexpr uint32_t kCardSlidesView = 25262;
constexpr uint32_t kMahjongPicturesView = 25282;

constexpr double kPi = 3.14159265358979323846;

// The Seasons dialog: OK and Cancel at y 214 (24 high), the boxes to x 473.
constexpr int kSeasonsWidth = 490, kSeasonsHeight = 252;
constexpr int kTitleHeight = 20;

// Places in the Customize dialog (plane-local).
constexpr int kControlsX = 34, kControlsY = 66, kControlsW = 68, kControlsH = 58;
constexpr int kSlideX = 381, kSlideY = 69, kSlideW = 62, kSlideH = 46;  // in the 66 x 50 frame
constexpr int kCardsX = 372, kCardsY = 165, kCardsW = 82, kCardsH = 64;
constexpr int kCreateX = 372, kCreateY = 166, kCreateW = 82, kCreateH = 62;
constexpr int kIconWidth = 48, kIconHeight = 60;
constexpr int kIconOffsetX = 6, kIconOffsetY = 16;

// --- Helpers -------------------------------------------------------------------

SpriteCel Finished(Canvas& c, int x, int y, uint32_t seed) {
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return SpriteCel{image, x, y};
}

Sprite OneLoop(std::vector<SpriteCel> cels) {
  Sprite sprite;
  sprite.loops.push_back(std::move(cels));
  return sprite;
}

// --- Controls tile ---------------------------------------------------------------

// A speaker with sound waves, a note, and a slider below them.
Sprite ControlsPicture() {
  Canvas c(kControlsW, kControlsH);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(0.5, 0.5, kControlsW - 1, kControlsH - 1, 5);
  c.FillLinear(0, 0, 0, kControlsH, {{0, Hex(0xF4F7FC)}, {1, Hex(0xC9D6EA)}}, true);
  c.Stroke(Hex(0x6F87AE), 1);
  // Speaker.
  cairo_move_to(cr, 9, 16);
  cairo_line_to(cr, 15, 16);
  cairo_line_to(cr, 23, 9);
  cairo_line_to(cr, 23, 33);
  cairo_line_to(cr, 15, 26);
  cairo_line_to(cr, 9, 26);
  cairo_close_path(cr);
  c.FillLinear(0, 9, 0, 33, {{0, Hex(0x5A6C8A)}, {1, Hex(0x2E3A52)}});
  for (int i = 0; i < 2; ++i) {
    cairo_arc(cr, 24, 21, 6 + 5 * i, -0.8, 0.8);
    c.Stroke(Hex(0x2E3A52), 1.6);
  }
  // A note.
  c.SetColor(Hex(0x9A2A2A));
  cairo_arc(cr, 47, 31, 4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 59, 28, 4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_rectangle(cr, 50, 10, 1.8, 21);
  cairo_rectangle(cr, 62, 7, 1.8, 21);
  cairo_fill(cr);
  cairo_move_to(cr, 50, 10);
  cairo_line_to(cr, 63.8, 7);
  cairo_line_to(cr, 63.8, 11);
  cairo_line_to(cr, 50, 14);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The speed slider: a groove with its thumb.
  FillRect(c, 8, 45, kControlsW - 16, 1, Hex(0x7A7A7A));
  FillRect(c, 8, 46, kControlsW - 16, 1, kDialogLight);
  for (int i = 0; i <= 6; ++i)
    FillRect(c, 8 + i * (kControlsW - 17) / 6.0, 49, 1, 3, Hex(0x6A6A6A));
  c.RoundedRectPath(38, 38, 9, 15, 2);
  c.FillLinear(0, 38, 0, 53, {{0, Hex(0xFFFFFF)}, {1, Hex(0xBFBFBF)}}, true);
  c.Stroke(Hex(0x3C3C3C), 1);
  return OneLoop({Finished(c, kControlsX, kControlsY, 301)});
}

// --- Background tile -------------------------------------------------------------

// Tables the slideshow shows, in turn.
constexpr uint32_t kSlideTables[] = {4004, 4015, 4009, 4006, 4003, 4021, 4012, 4005};

Sprite BackgroundSlides(const ResourceSet& set) {
  std::vector<SpriteCel> cels;
  uint32_t seed = 310;
  for (uint32_t table : kSlideTables) {
    Image picture = ProducedPicture(set, table);
    Canvas c(kSlideW, kSlideH);
    FillRect(c, 0, 0, kSlideW, kSlideH, Hex(0x2F5E3A));
    if (!picture.Empty()) DrawScaled(c, picture, 0, 0, kSlideW, kSlideH);
    cels.push_back(Finished(c, kSlideX, kSlideY, seed++));
  }
  return OneLoop(std::move(cels));
}

// --- Cards tile -------------------------------------------------------------------

struct CardSlide {
  uint32_t back;
  uint32_t trim;
  Suit suit;
  const char* rank;
};

constexpr CardSlide kCardSlides[] = {
    {0x1E3F8A, 0xE8EEF8, Suit::Hearts, "A"},   {0x8A1E24, 0xF6E6D2, Suit::Spades, "K"},
    {0x1F6E3B, 0xE6F2E0, Suit::Diamonds, "Q"}, {0x5A2A6E, 0xF0E4F6, Suit::Clubs, "J"},
    {0x8C6A12, 0xFFF4D8, Suit::Hearts, "10"},  {0x23456E, 0xDDE6F2, Suit::Spades, "7"},
};

void CardShape(Canvas& c, double x, double y, double w, double h) {
  c.RoundedRectPath(x + 0.5, y + 0.5, w - 1, h - 1, 3);
}

void CardBack(Canvas& c, double x, double y, double w, double h, const CardSlide& s) {
  cairo_t* cr = c.Cr();
  CardShape(c, x, y, w, h);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x404040), 1);
  c.RoundedRectPath(x + 3, y + 3, w - 6, h - 6, 2);
  c.FillLinear(x, y, x + w, y + h, {{0, Shade(Hex(s.back), 0.2)}, {1, Shade(Hex(s.back), -0.2)}});
  // A lattice over the back.
  cairo_save(cr);
  cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
  cairo_clip(cr);
  for (double d = -h; d < w + h; d += 6) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_move_to(cr, x + d + h, y);
    cairo_line_to(cr, x + d, y + h);
  }
  c.Stroke(Hex(s.trim, 0.45), 1);
  cairo_restore(cr);
}

void CardFace(Canvas& c, double x, double y, double w, double h, const CardSlide& s) {
  cairo_t* cr = c.Cr();
  CardShape(c, x, y, w, h);
  c.FillLinear(0, y, 0, y + h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEEEAE0)}}, true);
  c.Stroke(Hex(0x404040), 1);
  Color ink = IsRedSuit(s.suit) ? Hex(0xC81E24) : Hex(0x161616);
  TextStyle rank;
  rank.pixelSize = 11;
  rank.bold = true;
  rank.color = ink;
  c.Text(rank, x + 3, y + 1, s.rank);
  SuitPath(cr, s.suit, x + 7, y + 20, 8);
  c.SetColor(ink);
  cairo_fill(cr);
  SuitPath(cr, s.suit, x + w / 2 + 3, y + h / 2 + 4, 20);
  c.SetColor(ink);
  cairo_fill(cr);
}

Sprite CardSlides() {
  std::vector<SpriteCel> cels;
  uint32_t seed = 330;
  constexpr double kW = 40, kH = 56;
  for (const CardSlide& s : kCardSlides) {
    Canvas c(kCardsW, kCardsH);
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, 24, 32);
    cairo_rotate(cr, -0.18);
    CardBack(c, -kW / 2, -kH / 2, kW, kH, s);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 55, 33);
    cairo_rotate(cr, 0.14);
    CardFace(c, -kW / 2, -kH / 2, kW, kH, s);
    cairo_restore(cr);
    cels.push_back(Finished(c, kCardsX, kCardsY, seed++));
  }
  return OneLoop(std::move(cels));
}

// --- Mahjong pictures -------------------------------------------------------------

// One of the game's tiles, drawn from its own picture into the w x h
// space (its face and its side) at (x, y).
void Tile(Canvas& c, double x, double y, double w, double h, int mark) {
  constexpr int kFaces[7] = {0, 31, 27, 9, 34, 22, 41};
  DrawScaled(c, MahjongTileFace(kFaces[mark % 7]), x, y, w + 3, h + 3);
}

// The layout maker's picture: a small pyramid of tiles on felt, with a
// pencil that draws it.
Sprite CreatePicture() {
  Canvas c(kCreateW, kCreateH);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(0.5, 0.5, kCreateW - 1, kCreateH - 1, 4);
  c.FillRadial(kCreateW / 2.0, kCreateH / 2.0, 4, 50, {{0, Hex(0x3A8A56)}, {1, Hex(0x1C5A32)}},
               true);
  c.Stroke(Hex(0x14301E), 1);
  constexpr double kW = 13, kH = 17;
  int mark = 0;
  for (int i = 0; i < 4; ++i) Tile(c, 8 + i * kW, 38, kW - 1, kH, mark++);
  for (int i = 0; i < 3; ++i) Tile(c, 14 + i * kW, 22, kW - 1, kH, mark++);
  for (int i = 0; i < 2; ++i) Tile(c, 20 + i * kW, 6, kW - 1, kH, mark++);
  // The pencil.
  cairo_save(cr);
  cairo_translate(cr, 66, 30);
  cairo_rotate(cr, 0.6);
  cairo_rectangle(cr, -3, -22, 6, 30);
  c.FillLinear(-3, 0, 3, 0, {{0, Hex(0xF2C230)}, {1, Hex(0xC8921A)}});
  cairo_rectangle(cr, -3, -26, 6, 4);
  c.SetColor(Hex(0xE07A8A));
  cairo_fill(cr);
  cairo_move_to(cr, -3, 8);
  cairo_line_to(cr, 3, 8);
  cairo_line_to(cr, 0, 15);
  cairo_close_path(cr);
  c.SetColor(Hex(0xE8D2A8));
  cairo_fill(cr);
  cairo_move_to(cr, -1, 12.5);
  cairo_line_to(cr, 1, 12.5);
  cairo_line_to(cr, 0, 15);
  cairo_close_path(cr);
  c.SetColor(Hex(0x222222));
  cairo_fill(cr);
  cairo_restore(cr);
  return OneLoop({Finished(c, kCreateX, kCreateY, 350)});
}

// The game pictures of the Mahjong games, the size of the card games'
// pictures: cels 0-6 one of the game's tiles each on its own felt (cel 2,
// Gravity Tiles', three of that game's own tiles), cel 7 (the three Mahjong
// games together) three tiles stacked.
Sprite MahjongPictures() {
  constexpr int kGravityPicture = 2;
  constexpr uint32_t kFelts[8] = {0x1C5A32, 0x6A2A22, 0x22446E, 0x5A4A1E,
                                  0x3A2A5A, 0x1E5A5A, 0x5A1E44, 0x2A4A2A};
  std::vector<SpriteCel> cels;
  for (int i = 0; i < 8; ++i) {
    Canvas c(kIconWidth, kIconHeight);
    c.RoundedRectPath(0.5, 0.5, kIconWidth - 1, kIconHeight - 1, 4);
    c.FillRadial(kIconWidth / 2.0, kIconHeight / 2.0, 4, 40,
                 {{0, Shade(Hex(kFelts[i]), 0.25)}, {1, Shade(Hex(kFelts[i]), -0.3)}}, true);
    c.Stroke(Hex(0x2A2118), 1);
    if (i == kGravityPicture) {
      for (int k = 0; k < 3; ++k)
        DrawScaled(c, GravityTile(k + 1), 6 + 12 * k, k == 1 ? 12 : 22, 20, 24);
    } else if (i < 7) {
      Tile(c, 12, 14, 22, 30, i);
    } else {
      Tile(c, 5, 24, 18, 25, 0);
      Tile(c, 24, 24, 18, 25, 1);
      Tile(c, 14, 6, 18, 25, 2);
    }
    cels.push_back(Finished(c, kIconOffsetX, kIconOffsetY, 360 + i));
  }
  return OneLoop(std::move(cels));
}

}  // namespace

void AddCustomizeResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kCreateView, "Customize dialog layout maker picture", CreatePicture());
  set.AddSprite(main, kSeasonsDialogView, "Seasons dialog",
                Sprite::Single(TitledDialogBackdrop(kSeasonsWidth, kSeasonsHeight, kDialogOutline,
                                                    kTitleHeight, 94)));
  set.AddSprite(main, kControlsTileView, "Customize dialog controls picture", ControlsPicture());
  set.AddSprite(main, kBackgroundSlidesView, "Customize dialog background slideshow",
                BackgroundSlides(set));
  set.AddSprite(main, kCardSlidesView, "Customize dialog cards slideshow", CardSlides());
  set.AddSprite(main, kMahjongPicturesView, "Mahjong game pictures", MahjongPictures());
}

}  // namespace resgen
