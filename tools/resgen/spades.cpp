// The Spades table's own pictures: the bid panel with its number buttons
// and its two wide buttons ("Show Hand", "Bid Nil"), the scoreboard in the
// table's corner (a wooden board, and a brushed-metal one for the space
// station), the score dialog, and the Getting Started page's picture.
//
// The bid panel is shown centred on the table (moved 10 pixels right); its
// number buttons lie 20 pixels apart from (12, 12) and the wide buttons at
// (13, 51) and (146, 51), with a caption between the two rows. The
// scoreboard's texts lie at (8, 6) and (8, 46) for the names and (101, 6)
// and (101, 46) for the scores, inside the board drawn at (3, 3).
#include <cairo.h>

#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

constexpr uint32_t kWideButtonView = 25195;
constexpr uint32_t kPanelView = 25196;
constexpr uint32_t kNumberButtonView = 25198;
constexpr uint32_t kScoreboardView = 25205;
constexpr uint32_t kStandingsView = 25209;
constexpr uint32_t kSpaceScoreboardView = 25212;
constexpr uint32_t kPageView = 9961;

constexpr int kPanelWidth = 284, kPanelHeight = 86;
constexpr int kNumberWidth = 18, kNumberHeight = 22;
constexpr int kWideWidth = 122, kWideHeight = 24;
constexpr int kBoardWidth = 154, kBoardHeight = 80;
constexpr int kStandingsWidth = 298, kStandingsHeight = 352;

// The panel behind the bid buttons: a leather board with a gold rim, a
// spade at each end of the caption between the two rows of buttons.
Image BidPanel() {
  Canvas c(kPanelWidth, kPanelHeight);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(1.5, 1.5, kPanelWidth - 3, kPanelHeight - 3, 9);
  c.FillLinear(0, 0, 0, kPanelHeight, {{0, Hex(0x24405E)}, {1, Hex(0x142A40)}}, true);
  c.Stroke(Hex(0xD8B45A), 3);
  c.RoundedRectPath(6.5, 6.5, kPanelWidth - 13, kPanelHeight - 13, 6);
  c.Stroke(Hex(0x0A1828), 1);
  TextStyle caption;
  caption.pixelSize = 11;
  caption.bold = true;
  caption.color = Hex(0xF4E2B0);
  caption.align = TextAlign::Center;
  c.Text(caption, kPanelWidth / 2.0, 35, "How many tricks will you take?");
  for (double x : {30.0, kPanelWidth - 30.0}) {
    SuitPath(cr, Suit::Spades, x, 42, 10);
    c.SetColor(Hex(0xE8C060));
    cairo_fill(cr);
  }
  Image image = c.ToImage();
  DitherTo15Bit(image, kPanelView);
  return image;
}

// The scoreboard: a framed board with two rows, North-South above
// East-West, a thin rule between them and a spade in the rule's middle.
Image Scoreboard(bool space) {
  Canvas c(kBoardWidth, kBoardHeight);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(1, 1, kBoardWidth - 2, kBoardHeight - 2, 6);
  if (space)
    c.FillLinear(0, 0, kBoardWidth, kBoardHeight,
                 {{0, Hex(0xDDE3EA)}, {0.5, Hex(0xB9C3CF)}, {1, Hex(0xE4E9EF)}}, true);
  else
    c.FillLinear(0, 0, 0, kBoardHeight, {{0, Hex(0xEAD7AE)}, {1, Hex(0xD2B887)}}, true);
  c.Stroke(space ? Hex(0x4A5664) : Hex(0x6A4A22), 2);
  c.RoundedRectPath(4.5, 4.5, kBoardWidth - 9, kBoardHeight - 9, 4);
  c.Stroke(space ? Hex(0x8894A2) : Hex(0xA07C44), 1);
  const Color rule = space ? Hex(0x6A7684) : Hex(0x8A6432);
  FillRect(c, 10, 40, kBoardWidth - 20, 1, rule);
  FillRect(c, 97, 9, 1, kBoardHeight - 18, rule);
  SuitPath(cr, Suit::Spades, 97.5, 40.5, 9);
  c.SetColor(space ? Hex(0x2A3440) : Hex(0x3A2410));
  cairo_fill(cr);
  Image image = c.ToImage();
  DitherTo15Bit(image, space ? kSpaceScoreboardView : kScoreboardView);
  return image;
}

// The Getting Started page's picture: a Spades table in miniature, the
// player's fan face up at the bottom, and a trick in the middle taken by a
// low spade over the ace led.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2E7A46), Hex(0x174A2A), Hex(0x0C2814)}, 16, 22);
  t.Backs(8, 95, 3, 8, 0);                            // North
  t.Backs(6, 8, 12, 0, 6);                            // West
  t.Backs(6, MiniatureTable::kWidth - 24, 12, 0, 6);  // East
  t.Fan({{2, 9}, {1, 5}, {1, 12}, {3, 4}, {3, 13}, {0, 3}, {0, 11}, {0, 1}}, 80, 58, 12);
  t.Face({3, 1}, 117, 30);  // the ace of hearts led
  t.Face({3, 6}, 137, 26);
  t.Face({0, 2}, 157, 30);  // and a low spade takes it
  return t.Finish(kPageView);
}

}  // namespace

void AddSpadesResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kPanelView, "spades bid panel", Sprite::Single(BidPanel()));
  set.AddSprite(main, kNumberButtonView, "spades bid number button",
                DialogPushButton(kNumberWidth, kNumberHeight));
  set.AddSprite(main, kWideButtonView, "spades show hand and nil button",
                DialogPushButton(kWideWidth, kWideHeight));
  set.AddSprite(main, kScoreboardView, "spades scoreboard", Sprite::Single(Scoreboard(false)));
  set.AddSprite(main, kSpaceScoreboardView, "spades scoreboard, space station",
                Sprite::Single(Scoreboard(true)));
  set.AddSprite(main, kStandingsView, "spades score dialog",
                Sprite::Single(TitledDialogBackdrop(kStandingsWidth, kStandingsHeight,
                                                    kDialogOutline, 20, kStandingsView)));
  set.AddSprite(main, kPageView, "getting started: spades page", PagePicture(set));
}

}  // namespace resgen
