// What the family card tables share: the sparkle that plays over a book
// (Go Fish) or a pair (Old Maid) as its cards fade, and the frame of one
// hand's place in the standings dialogs and the dialogs' backdrop.
#include <cairo.h>

#include <cmath>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

constexpr uint32_t kSparkleView = 27753;
constexpr uint32_t kFrameView = 25216;
constexpr uint32_t kStandingsView = 25214;
// The standings hold the group box (22, 40, 288 x 186) and the OK button at
// (241, 230) with a margin.
constexpr int kStandingsWidth = 332, kStandingsHeight = 268;
constexpr int kSparkleWidth = 74, kSparkleHeight = 96;
constexpr int kSparkleCels = 8;
constexpr int kFrameWidth = 40, kFrameHeight = 24;
constexpr double kPi = 3.14159265358979323846;

void Star(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    const double len = i % 2 == 0 ? r : r * 0.28;
    const double x = cx + std::cos(a) * len, y = cy + std::sin(a) * len;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Stars that grow and twinkle over a card, then fade: cel n of eight.
Image SparkleCel(int n) {
  Canvas c(kSparkleWidth, kSparkleHeight);
  cairo_t* cr = c.Cr();
  // Fixed places around and over the card, each star at its own phase.
  const double spots[9][2] = {{12, 14}, {60, 10}, {37, 30}, {8, 52}, {66, 48},
                              {24, 76}, {52, 70}, {38, 88}, {40, 52}};
  const double grow = std::sin((n + 1) * kPi / (kSparkleCels + 1));
  for (int s = 0; s < 9; ++s) {
    const double phase = std::fmod(n * 0.37 + s * 0.61, 1.0);
    const double r = (4 + 7 * phase) * grow;
    if (r < 1) continue;
    Star(cr, spots[s][0], spots[s][1], r);
    c.SetColor(Color{1.0, 0.95, 0.55, 0.35 + 0.6 * grow});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, spots[s][0], spots[s][1], r * 0.25, 0, 2 * kPi);
    c.SetColor(Color{1, 1, 1, 0.9 * grow});
    cairo_fill(cr);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, kSparkleView + static_cast<uint32_t>(n));
  return image;
}

// A sunken place that holds one mark.
Image MarkFrame() {
  Canvas c(kFrameWidth, kFrameHeight);
  FillRect(c, 0, 0, kFrameWidth, kFrameHeight, Hex(0xEEEAE0));
  Bevel(c, 0, 0, kFrameWidth, kFrameHeight, kDialogShadow, kDialogLight);
  Bevel(c, 1, 1, kFrameWidth - 2, kFrameHeight - 2, kDialogDark, kDialogFace);
  Image image = c.ToImage();
  DitherTo15Bit(image, kFrameView);
  return image;
}

}  // namespace

void AddFamilyResources(ResourceSet& set) {
  Sprite sparkle;
  sparkle.loops.resize(1);
  for (int n = 0; n < kSparkleCels; ++n) sparkle.loops[0].push_back(SpriteCel{SparkleCel(n), 0, 0});
  set.AddSprite(ArchiveId::Main, kSparkleView, "family tables: sparkle", sparkle);
  set.AddSprite(ArchiveId::Main, kFrameView, "family tables: standings mark frame",
                Sprite::Single(MarkFrame()));
  set.AddSprite(ArchiveId::Main, kStandingsView, "family tables: standings dialog",
                Sprite::Single(TitledDialogBackdrop(kStandingsWidth, kStandingsHeight,
                                                    kDialogOutline, 30, kStandingsView)));
}

}  // namespace resgen
