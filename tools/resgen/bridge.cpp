// The Bridge table's own pictures: the call box ("Select Call") with its
// bid buttons, the two auction dialogs, the score sheets of rubber and
// four-deal bridge, the contract panel, dummy's marker and the seat badges
// (N, S, E, W) on the name plates. The suit pictures the call box, the
// auction and the contract show are the trick tables' small suit pictures
// (27641 clubs .. 27644 spades, euchre.cpp).
//
// Sizes follow the places the dialogs give their controls: the call box's
// bid buttons 37 x 21 apart from (18, 39), PASS at (133, 201) and the
// panel rows at y 201, 217 and 233; the auction's cells 43 x 15 apart from
// (40, 51) under the headers at y 34; the score sheet's rows 15 apart from
// y 47 under "We" and "They" at y 32, its OK at (143, 208) or (143, 223).
#include <cairo.h>

#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

constexpr uint32_t kBidButtonView = 27639;
constexpr uint32_t kCallBoxView = 27652;
constexpr uint32_t kLiveAuctionView = 27635;
constexpr uint32_t kModalAuctionView = 27651;
constexpr uint32_t kRubberScoreView = 27653;
constexpr uint32_t kFourDealScoreView = 25240;
constexpr uint32_t kContractView = 27654;
constexpr uint32_t kDummyMarkerView = 27637;
constexpr uint32_t kSeatBadgeView = 25241;

constexpr int kTitleHeight = 20;
constexpr Color kRule = Hex(0x8A8A8A);
constexpr Color kPaper = Hex(0xF7F3E6);

// A sunken cream panel (the grid of calls, the sheet's columns).
void Panel(Canvas& c, int x, int y, int w, int h) {
  FillRect(c, x, y, w, h, kPaper);
  Bevel(c, x - 1, y - 1, w + 2, h + 2, kDialogShadow, kDialogLight);
}

void Line(Canvas& c, double x0, double y0, double x1, double y1, Color color) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  c.Stroke(color, 1);
}

Image Finished(Canvas& c, int w, uint32_t seed) {
  return DitherTitleStrip(c.ToImage(), w, 3, kTitleHeight, seed);
}

// A dialog face with its frame and title strip, ready for its panels.
void Backdrop(Canvas& c, int w) {
  DialogFrame(c, w, c.Height(), kDialogOutline);
  TitleStrip(c, w, 3, kTitleHeight);
}

// The call box: the bidding box's 35 bids on a cream panel, the pass and
// double buttons beside the panel of part scores and vulnerability.
Image CallBox() {
  constexpr int w = 216, h = 258;
  Canvas c(w, h);
  Backdrop(c, w);
  Panel(c, 14, 35, 189, 153);
  for (int r = 1; r < 7; ++r) Line(c, 15, 38.5 + 21 * r - 1, 202, 38.5 + 21 * r - 1, Hex(0xD8D0B8));
  Panel(c, 14, 198, 112, 50);
  return Finished(c, w, kCallBoxView);
}

// The auction: the four columns West, North, East and South on a cream
// panel with a rule under the headers; the modal one is taller for seven
// rows and its OK.
Image Auction(int rows, bool modal) {
  constexpr int w = 200;
  const int h = modal ? 196 : 146;
  Canvas c(w, h);
  Backdrop(c, w);
  const int bottom = 49 + 15 * rows + 2;
  Panel(c, 12, 28, 176, bottom - 28);
  Line(c, 13, 47.5, 187, 47.5, kRule);
  for (int col = 1; col < 4; ++col)
    Line(c, 12 + 44 * col + 0.5, 30, 12 + 44 * col + 0.5, bottom - 2, Hex(0xD8D0B8));
  return Finished(c, w, modal ? kModalAuctionView : kLiveAuctionView);
}

// The score sheet: the labels at the left, the "We" and "They" columns
// parted by a rule, and the line that parts the points above the line
// (rows 0-5) from the trick points below it.
Image ScoreSheet(bool fourDeal) {
  constexpr int w = 232;
  const int h = fourDeal ? 256 : 241;
  const int rows = fourDeal ? 11 : 10;
  Canvas c(w, h);
  Backdrop(c, w);
  Panel(c, 8, 28, 216, 47 + 15 * rows - 26);
  const double top = 29, bottom = 47 + 15 * rows;
  Line(c, 140.5, top, 140.5, bottom, kRule);
  Line(c, 101.5, top, 101.5, bottom, kRule);
  Line(c, 9, 46.5, 223, 46.5, kRule);
  // The line: above it the bonuses, below it the trick points.
  Line(c, 9, 47 + 15 * 6 - 0.5, 223, 47 + 15 * 6 - 0.5, Hex(0x7A1E1E));
  Line(c, 9, 47 + 15 * (rows - 1) - 0.5, 223, 47 + 15 * (rows - 1) - 0.5, kRule);
  return Finished(c, w, fourDeal ? kFourDealScoreView : kRubberScoreView);
}

// The contract panel: the contract on top, "MADE" and "LOST" below.
Image Contract() {
  constexpr int w = 132, h = 116;
  Canvas c(w, h);
  Backdrop(c, w);
  Panel(c, 10, 33, 112, 20);
  Panel(c, 10, 61, 112, 37);
  Line(c, 66.5, 62, 66.5, 97, kRule);
  return Finished(c, w, kContractView);
}

Image DummyMarker() {
  constexpr int w = 64, h = 18;
  Canvas c(w, h);
  c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 6);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0xF4E3A8)}, {1, Hex(0xD9B860)}}, true);
  c.Stroke(Hex(0x5A4416), 1);
  TextStyle t;
  t.pixelSize = 11;
  t.bold = true;
  t.color = Hex(0x3A2A08);
  t.align = TextAlign::Center;
  t.letterSpacing = 1;
  c.Text(t, w / 2.0, 2.5, "DUMMY");
  return DitheredPicture(c, kDummyMarkerView);
}

// One badge per compass seat: cel 0 North, 1 South, 2 East, 3 West.
Image SeatBadge(const char* letter) {
  constexpr int size = 17;
  Canvas c(size, size);
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 1, 0, 6.2831853);
  c.FillRadial(size / 2.0 - 2, size / 2.0 - 2, 1, size / 2.0,
               {{0, Hex(0x3E6FB0)}, {1, Hex(0x1C3A66)}}, true);
  c.Stroke(Hex(0xE8D9A0), 1.2);
  TextStyle t;
  t.pixelSize = 11;
  t.bold = true;
  t.color = Hex(0xFFFFFF);
  t.align = TextAlign::Center;
  c.Text(t, size / 2.0, 1.5, letter);
  return DitheredPicture(c, kSeatBadgeView);
}

}  // namespace

void AddBridgeResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kBidButtonView, "bridge bid button", DialogPushButton(35, 20));
  set.AddSprite(main, kCallBoxView, "bridge call box", Sprite::Single(CallBox()));
  set.AddSprite(main, kLiveAuctionView, "bridge auction", Sprite::Single(Auction(5, false)));
  set.AddSprite(main, kModalAuctionView, "bridge auction (modal)", Sprite::Single(Auction(7, true)));
  set.AddSprite(main, kRubberScoreView, "bridge rubber score", Sprite::Single(ScoreSheet(false)));
  set.AddSprite(main, kFourDealScoreView, "bridge four-deal score",
                Sprite::Single(ScoreSheet(true)));
  set.AddSprite(main, kContractView, "bridge contract", Sprite::Single(Contract()));
  set.AddSprite(main, kDummyMarkerView, "bridge dummy marker", Sprite::Single(DummyMarker()));
  Sprite badges;
  badges.loops.emplace_back();
  for (const char* letter : {"N", "S", "E", "W"})
    badges.loops[0].push_back(SpriteCel{SeatBadge(letter)});
  set.AddSprite(main, kSeatBadgeView, "bridge seat badges", badges);
}

}  // namespace resgen
