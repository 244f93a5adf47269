// The Hearts table's own pictures: the pass tray the three cards to pass
// lie on, and the Getting Started page's picture. The standings dialog's
// backdrop (15052) is the four-player standings picture and the queen of
// spades' sound (4026) the one the tile tables play when every face turns
// back, both made with the Mahjong recipes. What the trick tables share (shuffle, click, gather,
// trophy, wait panel, the tray's OK button) is in tricks.cpp.
//
// The tray is drawn at its place on the table (the room shows it at
// (250, 140)); the cards the player picks lie over its middle and the OK
// button (shown at (286, 263)) below them.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

constexpr uint32_t kPageView = 9960;
constexpr uint32_t kTrayView = 27200;

constexpr int kTrayWidth = 164, kTrayHeight = 156;

// The tray: a padded leather board with a gold rim and its caption, a
// shallow well where the three cards lie.
Image Tray() {
  Canvas c(kTrayWidth, kTrayHeight);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(1.5, 1.5, kTrayWidth - 3, kTrayHeight - 3, 10);
  c.FillLinear(0, 0, 0, kTrayHeight, {{0, Hex(0x7A2430)}, {1, Hex(0x4E1620)}}, true);
  c.Stroke(Hex(0xD8B45A), 3);
  c.RoundedRectPath(6.5, 6.5, kTrayWidth - 13, kTrayHeight - 13, 7);
  c.Stroke(Hex(0x2A0A10), 1);
  // The well under the cards (they lie at x 35-129, y 30-106 of the tray).
  c.RoundedRectPath(28.5, 26.5, kTrayWidth - 57, 86, 5);
  c.FillLinear(0, 26, 0, 112, {{0, Hex(0x35101A)}, {1, Hex(0x5A1C28)}}, true);
  c.Stroke(Hex(0xB08A40), 1);
  TextStyle caption;
  caption.pixelSize = 13;
  caption.bold = true;
  caption.color = Hex(0xF4E2B0);
  caption.align = TextAlign::Center;
  c.Text(caption, kTrayWidth / 2.0, 7, "Cards to Pass");
  // A small heart on each side of the caption.
  for (double x : {18.0, kTrayWidth - 18.0}) {
    SuitPath(cr, Suit::Hearts, x, 14, 10);
    c.SetColor(Hex(0xE8C060));
    cairo_fill(cr);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, kTrayView);
  return image;
}

// The Getting Started page's picture: a Hearts table in miniature, the
// player's fan face up at the bottom, the others' backs, and a trick in the
// middle where the queen of spades falls on a heart lead.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2F5C9A), Hex(0x1A3766), Hex(0x0C1E3C)}, 16, 22);
  t.Backs(8, 95, 3, 8, 0);                            // North
  t.Backs(6, 8, 12, 0, 6);                            // West
  t.Backs(6, MiniatureTable::kWidth - 24, 12, 0, 6);  // East
  t.Fan({{2, 4}, {2, 11}, {1, 3}, {1, 9}, {3, 2}, {3, 7}, {0, 5}, {0, 1}}, 80, 58, 12);
  t.Face({3, 10}, 117, 30);  // the heart led
  t.Face({0, 12}, 137, 26);  // the queen of spades falls on it
  t.Face({3, 13}, 157, 30);
  return t.Finish(kPageView);
}

}  // namespace

void AddHeartsResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kPageView, "getting started: hearts page", PagePicture(set));
  set.AddSprite(main, kTrayView, "hearts pass tray", Sprite::Single(Tray()));
}

}  // namespace resgen
