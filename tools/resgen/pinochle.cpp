// The Pinochle table's own pictures: the meld panel on the table with its
// tiles (one picture per kind of meld, and the marks laid over a tile: the
// suit or the rank of the meld and how many of it), the trump sign, the
// team score board in the table's corner, the dix question, the four-hand
// standings and the Getting Started page's picture. The bidding dialog,
// the trump dialog, the two-sided standings and the stock share their
// pictures with the other tables.
//
// Places the room gives them: tiles at (4 + 48 i, 4 + 28 j) inside the
// panel, its buttons at (222, 93) and (222, 118) and its texts from y 60;
// the board's names at (8, 6) and (8, 44), the scores right-aligned at
// x 106; the dix question's text at (15, 12) and its buttons at y 52.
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

constexpr uint32_t kTileView = 25311;
constexpr uint32_t kPanelView = 25312;
constexpr uint32_t kTrumpSignView = 25313;
constexpr uint32_t kBoardView = 25314;
constexpr uint32_t kDixView = 25315;
constexpr uint32_t kFourHandView = 15053;
constexpr uint32_t kPageView = 9971;

constexpr int kTileWidth = 46, kTileHeight = 26;
constexpr int kPanelWidth = 300, kPanelHeight = 148;
constexpr int kSignSize = 44;
constexpr int kBoardWidth = 156, kBoardHeight = 80;
constexpr int kDixWidth = 300, kDixHeight = 84;
constexpr int kFourWidth = 498, kFourHeight = 190;

// Pinochle's suits 1 diamonds, 2 clubs, 3 hearts, 4 spades by the mark's
// cels 0 clubs, 1 diamonds, 2 hearts, 3 spades.
constexpr Suit kMarkSuits[4] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

Color Ink(Suit s) { return s == Suit::Diamonds || s == Suit::Hearts ? Hex(0xC0141C) : Hex(0x141414); }

void FillSuit(Canvas& c, Suit suit, double cx, double cy, double h, Color ink) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  SuitPath(cr, suit, cx, cy, h);
  c.SetColor(ink);
  cairo_fill(cr);
}

TextStyle Style(double size, Color color, bool bold = true, TextAlign align = TextAlign::Center) {
  TextStyle s;
  s.pixelSize = size;
  s.bold = bold;
  s.color = color;
  s.align = align;
  return s;
}

// A tile: an ivory plaque with a gold rim, the meld's name at the bottom.
Image Tile(const char* name, Color band) {
  Canvas c(kTileWidth, kTileHeight);
  c.RoundedRectPath(0.5, 0.5, kTileWidth - 1, kTileHeight - 1, 4);
  c.FillLinear(0, 0, 0, kTileHeight, {{0, Hex(0xFBF4DE)}, {1, Hex(0xE4D6AE)}}, true);
  c.Stroke(Hex(0x8A6A2A), 1);
  FillRect(c, 2, kTileHeight - 10, kTileWidth - 4, 8, band);
  c.Text(Style(7.5, Hex(0xFFF8E0)), kTileWidth / 2.0, kTileHeight - 10.5, name);
  return c.ToImage();
}

// A mark laid over a tile: transparent but for its sign.
Image SuitMark(Suit suit) {
  Canvas c(kTileWidth, kTileHeight);
  FillSuit(c, suit, 11, 9, 11, Ink(suit));
  return c.ToImage();
}

Image RankMark(const char* rank) {
  Canvas c(kTileWidth, kTileHeight);
  c.Text(Style(11, Hex(0x203040)), 11, 2, rank);
  return c.ToImage();
}

Image CountMark(int count) {
  Canvas c(kTileWidth, kTileHeight);
  c.RoundedRectPath(27, 2, 16, 12, 3);
  c.FillLinear(0, 2, 0, 14, {{0, Hex(0x3A6A3A)}, {1, Hex(0x1E4A22)}}, true);
  c.Text(Style(9, Hex(0xFFFFFF)), 35, 2.5, "x" + std::to_string(count));
  return c.ToImage();
}

// Cels: 0-3 suit marks, 4-7 the ranks of "around", 8 run, 9 marriage,
// 10 around, 11 pinochle, 12 dix, 13-15 the counts 2-4, 16 reduced run.
Sprite Tiles() {
  Sprite s;
  s.loops.resize(1);
  auto& cels = s.loops[0];
  for (Suit suit : kMarkSuits) cels.push_back(OffsetCel(SuitMark(suit), 0, 0));
  for (const char* r : {"A", "K", "Q", "J"}) cels.push_back(OffsetCel(RankMark(r), 0, 0));
  cels.push_back(OffsetCel(Tile("RUN", Hex(0x7A2A2A)), 0, 0));
  cels.push_back(OffsetCel(Tile("MARRIAGE", Hex(0x7A2A5A)), 0, 0));
  cels.push_back(OffsetCel(Tile("AROUND", Hex(0x2A4A7A)), 0, 0));
  cels.push_back(OffsetCel(Tile("PINOCHLE", Hex(0x2A6A3A)), 0, 0));
  cels.push_back(OffsetCel(Tile("DIX", Hex(0x6A5A2A)), 0, 0));
  for (int n = 2; n <= 4; ++n) cels.push_back(OffsetCel(CountMark(n), 0, 0));
  cels.push_back(OffsetCel(Tile("REDUCED", Hex(0x5A3A2A)), 0, 0));
  for (SpriteCel& cel : cels) DitherTo15Bit(cel.image, kTileView);
  return s;
}

// The meld panel: a dark leather board, a sunken strip for the tiles and a
// rule above the texts.
Image Panel() {
  Canvas c(kPanelWidth, kPanelHeight);
  c.RoundedRectPath(1.5, 1.5, kPanelWidth - 3, kPanelHeight - 3, 8);
  c.FillLinear(0, 0, 0, kPanelHeight, {{0, Hex(0xF0E6CC)}, {1, Hex(0xD8C9A0)}}, true);
  c.Stroke(Hex(0x6A4A1E), 3);
  c.RoundedRectPath(2.5, 2.5, kPanelWidth - 5, 56, 5);
  c.FillLinear(0, 0, 0, 60, {{0, Hex(0x24542E)}, {1, Hex(0x163C20)}}, true);
  FillRect(c, 8, 84, 206, 1, Hex(0x9A7A40));
  Image image = c.ToImage();
  DitherTo15Bit(image, kPanelView);
  return image;
}

// The trump sign: a round badge with the suit, one cel per suit 1-4.
Sprite TrumpSign() {
  Sprite s;
  s.loops.resize(1);
  for (Suit suit : {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades}) {
    Canvas c(kSignSize, kSignSize + 12);
    cairo_t* cr = c.Cr();
    cairo_arc(cr, kSignSize / 2.0, kSignSize / 2.0, kSignSize / 2.0 - 1.5, 0, 6.2832);
    c.FillLinear(0, 0, 0, kSignSize, {{0, Hex(0xFFFDF4)}, {1, Hex(0xE6DCC0)}}, true);
    c.Stroke(Hex(0xB08A30), 3);
    FillSuit(c, suit, kSignSize / 2.0, kSignSize / 2.0 + 1, 24, Ink(suit));
    c.RoundedRectPath(4, kSignSize - 1, kSignSize - 8, 12, 3);
    c.FillLinear(0, 0, 0, 1, {{0, Hex(0x6A4A1E)}, {1, Hex(0x4A3210)}}, true);
    c.Text(Style(8.5, Hex(0xFFF0C8)), kSignSize / 2.0, kSignSize - 1, "TRUMP");
    Image image = c.ToImage();
    DitherTo15Bit(image, kTrumpSignView);
    s.loops[0].push_back(OffsetCel(image, 0, 0));
  }
  return s;
}

// The team score board: a framed wooden board, a rule between the sides.
Image Board() {
  Canvas c(kBoardWidth, kBoardHeight);
  c.RoundedRectPath(1, 1, kBoardWidth - 2, kBoardHeight - 2, 6);
  c.FillLinear(0, 0, 0, kBoardHeight, {{0, Hex(0xEAD7AE)}, {1, Hex(0xD2B887)}}, true);
  c.Stroke(Hex(0x6A4A22), 2);
  c.RoundedRectPath(4.5, 4.5, kBoardWidth - 9, kBoardHeight - 9, 4);
  c.Stroke(Hex(0xA07C44), 1);
  FillRect(c, 10, 40, kBoardWidth - 20, 1, Hex(0x8A6432));
  FillRect(c, 104, 9, 1, kBoardHeight - 18, Hex(0x8A6432));
  FillSuit(c, Suit::Diamonds, 104.5, 40.5, 9, Hex(0x9A2020));
  Image image = c.ToImage();
  DitherTo15Bit(image, kBoardView);
  return image;
}

Image DixPanel() {
  Canvas c(kDixWidth, kDixHeight);
  c.RoundedRectPath(1.5, 1.5, kDixWidth - 3, kDixHeight - 3, 8);
  c.FillLinear(0, 0, 0, kDixHeight, {{0, Hex(0xF0E6CC)}, {1, Hex(0xD8C9A0)}}, true);
  c.Stroke(Hex(0x6A4A1E), 3);
  Image image = c.ToImage();
  DitherTo15Bit(image, kDixView);
  return image;
}

// The Getting Started page's picture: a Pinochle table in miniature, the
// player's meld laid open (a pinochle and a run in hearts) and the trump
// card turned up in the middle.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2E6A4A), Hex(0x17422A), Hex(0x0C2414)}, 16, 22);
  t.Backs(8, 95, 3, 8, 0);
  t.Backs(6, 8, 12, 0, 6);
  t.Backs(6, MiniatureTable::kWidth - 24, 12, 0, 6);
  // Face-set suits: 0 spades, 1 clubs, 2 diamonds, 3 hearts; ace as 1.
  t.Fan({{2, 11}, {0, 12}, {3, 1}, {3, 10}, {3, 13}, {3, 12}, {3, 11}, {1, 9}}, 80, 58, 12);
  t.Face({3, 9}, 137, 28);
  return t.Finish(kPageView);
}

}  // namespace

void AddPinochleResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kTileView, "pinochle meld tiles and marks", Tiles());
  set.AddSprite(main, kPanelView, "pinochle meld panel", Sprite::Single(Panel()));
  set.AddSprite(main, kTrumpSignView, "pinochle trump sign", TrumpSign());
  set.AddSprite(main, kBoardView, "pinochle team score board", Sprite::Single(Board()));
  set.AddSprite(main, kDixView, "pinochle dix question", Sprite::Single(DixPanel()));
  set.AddSprite(main, kFourHandView, "pinochle four-hand standings",
                Sprite::Single(TitledDialogBackdrop(kFourWidth, kFourHeight, kDialogOutline, 20, kFourHandView)));
  set.AddSprite(main, kPageView, "getting started: pinochle page", PagePicture(set));
}

}  // namespace resgen
