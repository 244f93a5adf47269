// The card pictures: four complete face sets (52 faces each, numbered
// set + 13 x suit + rank - 1 with suits spades, clubs, diamonds, hearts) and
// the 23 card backs. Cards are 54 x 76 pixels, so that solitaire columns
// about 60 pixels apart hold them side by side; the corner index (rank and
// suit) fits the 15-pixel strip the tightest downward fan leaves visible
// and the 12-pixel strip of the tightest fan to the right.
#include <cmath>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/CardArt.h"
#include "tools/resgen/CardBacks.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"

namespace resgen {
namespace {

constexpr int kCardW = kCardWidth;
constexpr int kCardH = kCardHeight;
constexpr double kRadius = 4;
constexpr double kIndexX = 6.5;  // the middle of the corner index's column
constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kFaceSets[4] = {2800, 27023, 27075, 27127};
constexpr uint32_t kFirstBack = 27001;
constexpr int kPlainBacks = 22;  // 27001-27022
constexpr uint32_t kExtraBack = 27757;

// Our suit order: spades, clubs, diamonds, hearts.
constexpr Suit kSuits[4] = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
const char* const kRankText[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                   "8", "9", "10", "J", "Q", "K"};
const char* const kSuitName[4] = {"spades", "clubs", "diamonds", "hearts"};
const char* const kRankName[13] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                   "eight", "nine", "ten",   "jack", "queen", "king"};

// How one face set looks.
struct FaceStyle {
  const char* name;
  const char* family;
  Color paperTop, paperBottom, border;
  Color ink[4];      // per suit
  double indexSize;  // pixel size of the corner rank
  bool bigIndex;     // jumbo index: large rank, pip beside it, smaller centre
  Color courtRobe[4];
  Color courtTrim;
  Color courtPanelTop, courtPanelBottom;
  bool stars;  // a sprinkle of stars over the paper
};

const FaceStyle kStyles[4] = {
    // 2800: classic white with black and red.
    {"classic",
     "DejaVu Serif",
     Hex(0xFFFFFF),
     Hex(0xF1EEE6),
     Hex(0x50504C),
     {Hex(0x141414), Hex(0x141414), Hex(0xC81E24), Hex(0xC81E24)},
     12.5,
     false,
     {Hex(0x2F4FA8), Hex(0x2E7D46), Hex(0xC8A12A), Hex(0xB0282E)},
     Hex(0xE8C547),
     Hex(0xFBF4DE),
     Hex(0xF1E6C6),
     false},
    // 27023: jumbo index for easy reading.
    {"jumbo",
     "DejaVu Sans",
     Hex(0xFFFFFF),
     Hex(0xEEF1F5),
     Hex(0x3E4652),
     {Hex(0x111111), Hex(0x111111), Hex(0xD01B1B), Hex(0xD01B1B)},
     15.5,
     true,
     {Hex(0x24478F), Hex(0x206A4A), Hex(0xD49A1E), Hex(0xA3202A)},
     Hex(0xF0D060),
     Hex(0xFBF4DE),
     Hex(0xF1E6C6),
     false},
    // 27075: four colours, so each suit is told apart at a glance.
    {"four-colour",
     "DejaVu Sans",
     Hex(0xFFFFFF),
     Hex(0xF2F2EE),
     Hex(0x4A4A4A),
     {Hex(0x121212), Hex(0x16803A), Hex(0x1F55C8), Hex(0xCC1F1F)},
     13,
     false,
     {Hex(0x3A3A8C), Hex(0x16803A), Hex(0x1F55C8), Hex(0xCC1F1F)},
     Hex(0xE5C24A),
     Hex(0xFBF4DE),
     Hex(0xF1E6C6),
     false},
    // 27127: space blue, deep blue paper under a sprinkle of stars, with
    // silver and coral pips that read well on it.
    {"space blue",
     "DejaVu Sans",
     Hex(0x24508E),
     Hex(0x0E2454),
     Hex(0xA8C4F4),
     {Hex(0xF2F6FF), Hex(0xF2F6FF), Hex(0xFF8C7A), Hex(0xFF8C7A)},
     13,
     false,
     {Hex(0x4A7AD0), Hex(0x3A9A8A), Hex(0xD8A23A), Hex(0xD0485A)},
     Hex(0xF0D878),
     Hex(0x2E5EA8),
     Hex(0x163468),
     true},
};

void FillSuit(Canvas& c, Suit suit, double cx, double cy, double height, Color ink,
              bool upsideDown = false) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (upsideDown) cairo_rotate(cr, kPi);
  SuitPath(cr, suit, 0, 0, height);
  c.SetColor(ink);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Paper(Canvas& c, const FaceStyle& s) {
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(0.5, 0.5, kCardW - 1, kCardH - 1, kRadius);
  c.FillLinear(0, 0, 0, kCardH, {{0, s.paperTop}, {1, s.paperBottom}}, true);
  c.Stroke(s.border, 1);
  if (!s.stars) return;
  for (int i = 0; i < 26; ++i) {
    uint32_t h = HashPoint(i, 41, 27127);
    double x = 3 + (h % 480) / 10.0, y = 3 + ((h >> 9) % 700) / 10.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 0.35 + ((h >> 20) % 5) / 10.0, 0, 2 * kPi);
  }
  c.SetColor(Hex(0xFFFFFF, 0.55));
  cairo_fill(cr);
}

// The rank and a small pip in the top-left corner, and the same turned
// about the card's centre in the bottom-right one.
void CornerIndex(Canvas& c, const FaceStyle& s, int rank, int suit) {
  cairo_t* cr = c.Cr();
  const Color ink = s.ink[suit];
  const std::string text = kRankText[rank - 1];
  const bool ten = rank == 10;
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, kPi);
    }
    TextStyle index{s.family, s.indexSize, true, false, ink, TextAlign::Center};
    if (ten) index.pixelSize = s.indexSize - 2;
    // The index column is narrow enough for the 12 pixels of the card's
    // left edge that the tightest fan to the right leaves: "10" and the
    // jumbo ranks are squeezed into it.
    const double squeeze = ten ? (s.bigIndex ? 0.6 : 0.68) : (s.bigIndex ? 0.8 : 1.0);
    cairo_save(cr);
    cairo_translate(cr, kIndexX, 0);
    cairo_scale(cr, squeeze, 1);
    c.Text(index, 0, 0.5, text);
    cairo_restore(cr);
    // The suit below the rank shows in a fan to the right (12 pixels of
    // the card's left edge); the one beside it in a fan downwards (15
    // pixels of its top), so a covered card always shows both.
    if (s.bigIndex) {
      FillSuit(c, kSuits[suit], kIndexX, 23, 9, ink);
      FillSuit(c, kSuits[suit], 20.5, 8, 8, ink);
    } else {
      FillSuit(c, kSuits[suit], kIndexX, 21, 8.5, ink);
      FillSuit(c, kSuits[suit], 19.5, 7, 7, ink);
    }
    cairo_restore(cr);
  }
}

// Pip spots of ranks 2-10 in the pip field: columns 0 left, 1 centre,
// 2 right; rows 0 (top) to 6 (bottom). Pips below the middle row are
// drawn upside down, as on printed cards.
struct Spot {
  int col;
  double row;
};

const std::vector<Spot>& PipSpots(int rank) {
  static const std::vector<Spot> spots[11] = {
      {},
      {},
      {{1, 0}, {1, 6}},
      {{1, 0}, {1, 3}, {1, 6}},
      {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
  };
  return spots[rank];
}

void PipFace(Canvas& c, const FaceStyle& s, int rank, int suit) {
  // The top row stays clear of the suit beside the index.
  const double left = s.bigIndex ? 21 : 19, right = kCardW - left;
  const double top = s.bigIndex ? 17.5 : 16.5, bottom = kCardH - top;
  const double pip = s.bigIndex ? 8.5 : 9;
  for (const Spot& spot : PipSpots(rank)) {
    const double x = left + (right - left) * spot.col / 2.0;
    const double y = top + (bottom - top) * spot.row / 6.0;
    FillSuit(c, kSuits[suit], x, y, pip, s.ink[suit], spot.row > 3);
  }
}

void AceFace(Canvas& c, const FaceStyle& s, int suit) {
  const double size = suit == 0 ? 30 : 24;  // the ace of spades is the large one
  FillSuit(c, kSuits[suit], kCardW / 2.0, kCardH / 2.0, size, s.ink[suit]);
  if (suit == 0) {
    // A thin ornamental ring around the large spade.
    cairo_t* cr = c.Cr();
    cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, 19, 0, 2 * kPi);
    c.Stroke(Shade(s.ink[suit], 0.55), 0.8);
  }
}

// Head gear of the court cards: a spiked crown for kings, a rounded
// coronet for queens, a feathered cap for jacks.
void Headgear(Canvas& c, const FaceStyle& s, int rank, double cx, double y, Color robe) {
  cairo_t* cr = c.Cr();
  if (rank == 13) {
    cairo_move_to(cr, cx - 8, y + 7);
    cairo_line_to(cr, cx - 8, y);
    cairo_line_to(cr, cx - 4, y + 3.5);
    cairo_line_to(cr, cx, y - 2);
    cairo_line_to(cr, cx + 4, y + 3.5);
    cairo_line_to(cr, cx + 8, y);
    cairo_line_to(cr, cx + 8, y + 7);
    cairo_close_path(cr);
    c.SetColor(s.courtTrim);
    cairo_fill_preserve(cr);
    c.Stroke(Shade(s.courtTrim, -0.5), 0.7);
  } else if (rank == 12) {
    cairo_move_to(cr, cx - 7, y + 7);
    cairo_curve_to(cr, cx - 8, y + 1, cx - 3, y - 1, cx, y + 2);
    cairo_curve_to(cr, cx + 3, y - 1, cx + 8, y + 1, cx + 7, y + 7);
    cairo_close_path(cr);
    c.SetColor(s.courtTrim);
    cairo_fill_preserve(cr);
    c.Stroke(Shade(s.courtTrim, -0.5), 0.7);
    for (int i = -1; i <= 1; ++i) {
      cairo_arc(cr, cx + 4 * i, y + 1.5 - (i == 0 ? 1 : 0), 1.2, 0, 2 * kPi);
      c.SetColor(Hex(0xFFFFFF));
      cairo_fill(cr);
    }
  } else {
    c.RoundedRectPath(cx - 7, y + 2, 14, 5.5, 2.5);
    c.SetColor(robe);
    cairo_fill_preserve(cr);
    c.Stroke(Shade(robe, -0.5), 0.7);
    cairo_move_to(cr, cx + 3, y + 3);
    cairo_curve_to(cr, cx + 9, y - 3, cx + 13, y - 1, cx + 12, y + 1);
    cairo_curve_to(cr, cx + 9, y, cx + 7, y + 2, cx + 3, y + 3);
    c.SetColor(s.courtTrim);
    cairo_fill(cr);
  }
}

// One half of a court figure: head, head gear and shoulders in the suit's
// robe colour, inside the card's frame; the lower half is this turned round.
void CourtHalf(Canvas& c, const FaceStyle& s, int rank, int suit) {
  cairo_t* cr = c.Cr();
  const double cx = kCardW / 2.0;
  const Color robe = s.courtRobe[suit];
  // Shoulders and robe.
  cairo_move_to(cr, cx - 15, kCardH / 2.0);
  cairo_curve_to(cr, cx - 15, 30, cx - 9, 27, cx, 27);
  cairo_curve_to(cr, cx + 9, 27, cx + 15, 30, cx + 15, kCardH / 2.0);
  cairo_close_path(cr);
  c.FillLinear(0, 27, 0, kCardH / 2.0, {{0, Shade(robe, 0.25)}, {1, robe}}, true);
  c.Stroke(Shade(robe, -0.45), 0.7);
  // Collar band in the trim colour, with the suit on the chest.
  c.RoundedRectPath(cx - 6, 27, 12, 3, 1.5);
  c.SetColor(s.courtTrim);
  cairo_fill(cr);
  FillSuit(c, kSuits[suit], cx + 8, 33, 6, Hex(0xFFFFFF));
  FillSuit(c, kSuits[suit], cx + 8, 33, 4.6, s.ink[suit]);
  // Face.
  cairo_arc(cr, cx, 21.5, 5.2, 0, 2 * kPi);
  c.SetColor(Hex(0xF6D7B8));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x8A5A3A), 0.6);
  // Eyes and, for kings, a beard.
  c.SetColor(Hex(0x2A1E18));
  cairo_arc(cr, cx - 2, 21, 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, cx + 2, 21, 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  if (rank == 13) {
    cairo_move_to(cr, cx - 4.5, 23);
    cairo_curve_to(cr, cx - 4, 28.5, cx + 4, 28.5, cx + 4.5, 23);
    cairo_close_path(cr);
    c.SetColor(Hex(0x7A4A22));
    cairo_fill(cr);
  } else if (rank == 12) {
    // Hair falling to the shoulders.
    cairo_move_to(cr, cx - 5.5, 19);
    cairo_curve_to(cr, cx - 8, 23, cx - 7, 27, cx - 4, 28);
    cairo_line_to(cr, cx - 4, 22);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + 5.5, 19);
    cairo_curve_to(cr, cx + 8, 23, cx + 7, 27, cx + 4, 28);
    cairo_line_to(cr, cx + 4, 22);
    cairo_close_path(cr);
    c.SetColor(Hex(0xB8862F));
    cairo_fill(cr);
  }
  Headgear(c, s, rank, cx, 11, robe);
}

void CourtFace(Canvas& c, const FaceStyle& s, int rank, int suit) {
  cairo_t* cr = c.Cr();
  // The frame starts below the suit beside the index.
  const double fx = s.bigIndex ? 17 : 14, fy = s.bigIndex ? 13 : 11.5;
  const double fw = kCardW - 2 * fx, fh = kCardH - 2 * fy;
  c.RoundedRectPath(fx, fy, fw, fh, 2);
  c.FillLinear(0, fy, 0, fy + fh, {{0, s.courtPanelTop}, {1, s.courtPanelBottom}});
  cairo_save(cr);
  c.RoundedRectPath(fx, fy, fw, fh, 2);
  cairo_clip(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, kPi);
    }
    cairo_rectangle(cr, 0, 0, kCardW, kCardH / 2.0);
    cairo_clip(cr);
    // The figure sits lower, as the frame does, a little narrower.
    cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
    cairo_scale(cr, 0.94, 0.88);
    cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
    CourtHalf(c, s, rank, suit);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // The dividing line and the frame.
  cairo_move_to(cr, fx + 2, kCardH / 2.0);
  cairo_line_to(cr, fx + fw - 2, kCardH / 2.0);
  c.Stroke(Shade(s.courtRobe[suit], -0.3), 0.6);
  c.RoundedRectPath(fx, fy, fw, fh, 2);
  c.Stroke(s.ink[suit], 1);
}

// A canvas of the card's size at `scale`, drawn on in the card's own pixels.
struct CardCanvas {
  explicit CardCanvas(double scale)
      : c(static_cast<int>(std::ceil(kCardW * scale)),
          static_cast<int>(std::ceil(kCardH * scale))) {
    cairo_scale(c.Cr(), scale, scale);
  }
  Canvas c;
};

Image CardFace(const FaceStyle& s, int rank, int suit, double scale = 1) {
  CardCanvas card(scale);
  Canvas& c = card.c;
  Paper(c, s);
  if (rank == 1) {
    AceFace(c, s, suit);
  } else if (rank <= 10) {
    PipFace(c, s, rank, suit);
  } else {
    CourtFace(c, s, rank, suit);
  }
  CornerIndex(c, s, rank, suit);
  return c.ToImage();
}

// --- Pile pictures ---

constexpr uint32_t kOutlineView = 27759;
constexpr uint32_t kSelectionMark = 2412;
// Thickness pictures for 2-5, 6-10 and more than 10 cards, with the spot
// of the top card in each (the piles and the stock place it there).
struct StackPicture {
  uint32_t number, spaceBlueNumber;
  int topX, topY;
  int layers;
};
constexpr StackPicture kStackPictures[3] = {
    {27631, 27756, 7, 4, 2}, {27630, 27755, 9, 2, 3}, {27629, 27754, 11, 0, 4}};

// The empty-pile outlines, one cel per thing an empty pile can say about
// what it takes (the solitaire framework picks the cel, SolHand.h):
//   0 any card (dashed)              1 a waste pile (three fanned cards)
//   2 starts with an ace ("A")       3 starts with a king ("K")
//   4 fed from the stock (a card and an arrow into the pile)
//   5 stays empty (plain)            6 a reserve cell (a small square)
//   7 starts with a base rank still to be dealt (the four suits)
//   8-18 starts with a 2 .. a queen  19 a discard pile (a tilted heap)
constexpr int kOutlineCels = 20;

void MiniCard(Canvas& c, double x, double y, double angle, Color ink, bool back) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.RoundedRectPath(-6, -8.5, 12, 17, 1.8);
  cairo_restore(cr);
  c.SetColor(Hex(0x000000, back ? 0.18 : 0.08));
  cairo_fill_preserve(c.Cr());
  c.Stroke(ink, 1.2);
}

void OutlineMark(Canvas& c, int cel, Color mark) {
  cairo_t* cr = c.Cr();
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  if (cel == 2 || cel == 3 || (cel >= 8 && cel <= 18)) {
    const char* const kStarts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    const char* text = cel == 2 ? "A" : cel == 3 ? "K" : kStarts[cel - 8];
    TextStyle style{"DejaVu Serif", cel == 16 ? 22.0 : 26.0, true, false, mark, TextAlign::Center};
    c.Text(style, cx, cy - 17, text);
  } else if (cel == 1) {
    for (int k = -1; k <= 1; ++k) MiniCard(c, cx + k * 5, cy + 2, k * 0.28, mark, false);
  } else if (cel == 19) {
    MiniCard(c, cx - 3, cy + 3, -0.5, mark, false);
    MiniCard(c, cx + 4, cy + 1, 0.35, mark, false);
    MiniCard(c, cx, cy - 2, -0.05, mark, false);
  } else if (cel == 4) {
    MiniCard(c, cx, cy + 6, 0, mark, true);
    cairo_move_to(cr, cx, cy - 19);
    cairo_line_to(cr, cx, cy - 7);
    c.Stroke(mark, 2.2);
    cairo_move_to(cr, cx - 5, cy - 10);
    cairo_line_to(cr, cx, cy - 4);
    cairo_line_to(cr, cx + 5, cy - 10);
    cairo_close_path(cr);
    c.SetColor(mark);
    cairo_fill(cr);
  } else if (cel == 6) {
    c.RoundedRectPath(cx - 8, cy - 8, 16, 16, 2);
    c.Stroke(mark, 1.5);
  } else if (cel == 7) {
    const Suit rose[4] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    const double at[4][2] = {{0, -9}, {9, 0}, {0, 9}, {-9, 0}};
    for (int k = 0; k < 4; ++k) FillSuit(c, rose[k], cx + at[k][0], cy + at[k][1], 9, mark);
  }
}

Image PileOutline(int cel) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.Cr();
  c.RoundedRectPath(1.5, 1.5, kCardW - 3, kCardH - 3, kRadius);
  c.SetColor(Hex(0x000000, 0.16));
  cairo_fill_preserve(cr);
  const double dash[2] = {3, 2};
  if (cel == 0) cairo_set_dash(cr, dash, 2, 0);
  c.Stroke(Hex(0xE8F4E0, 0.8), 1.2);
  cairo_set_dash(cr, nullptr, 0, 0);
  OutlineMark(c, cel, Hex(0xE8F4E0, 0.6));
  return c.ToImage();
}

// Card edges stepping from the lower left towards the top card's spot.
Image StackThickness(const StackPicture& p, bool spaceBlue) {
  const int w = kCardW + p.topX, h = kCardH + 8;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  const Color paper = spaceBlue ? Hex(0x1C3D7A) : Hex(0xF4F4F0);
  const Color edge = spaceBlue ? Hex(0x9AB8F0) : Hex(0x6A6A64);
  for (int i = 0; i < p.layers; ++i) {
    const double t = p.layers == 1 ? 0 : static_cast<double>(i) / p.layers;
    const double x = p.topX * t, y = 8 + (p.topY - 8) * t;
    c.RoundedRectPath(x + 0.5, y + 0.5, kCardW - 1, kCardH - 1, kRadius);
    c.SetColor(paper);
    cairo_fill_preserve(cr);
    c.Stroke(edge, 1);
  }
  return c.ToImage();
}

Image SelectionMark() {
  Canvas c(kCardW, kCardH);
  c.RoundedRectPath(1.5, 1.5, kCardW - 3, kCardH - 3, kRadius);
  c.SetColor(Hex(0xFFE040, 0.22));
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0xFFC800), 3);
  return c.ToImage();
}

void AddPilePictures(ResourceSet& set) {
  Sprite outline;
  outline.loops.resize(1);
  for (int cel = 0; cel < kOutlineCels; ++cel)
    outline.loops[0].push_back(SpriteCel{PileOutline(cel)});
  set.AddSprite(ArchiveId::Main, kOutlineView, "empty pile outlines", outline);
  for (const StackPicture& p : kStackPictures) {
    set.AddSprite(ArchiveId::Main, p.number, "pile thickness",
                  Sprite::Single(StackThickness(p, false)));
    set.AddSprite(ArchiveId::Main, p.spaceBlueNumber, "pile thickness (space blue)",
                  Sprite::Single(StackThickness(p, true)));
  }
  set.AddSprite(ArchiveId::Main, kSelectionMark, "card selection mark",
                Sprite::Single(SelectionMark()));
}

}  // namespace

Image DrawCardFace(int faceSet, int rank, int suit, double scale) {
  if (faceSet < 0 || faceSet > 3 || rank < 1 || rank > 13 || suit < 0 || suit > 3) return Image();
  return CardFace(kStyles[faceSet], rank, suit, scale);
}

Image DrawCardBack(int back, double scale) { return DrawNamedCardBack(back, scale); }

void AddCardResources(ResourceSet& set) {
  AddPilePictures(set);
  if (!set.Ok()) return;
  for (int styleIndex = 0; styleIndex < 4; ++styleIndex) {
    const FaceStyle& style = kStyles[styleIndex];
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 1; rank <= 13; ++rank) {
        const uint32_t number = kFaceSets[styleIndex] + 13 * suit + rank - 1;
        const std::string name = std::string("card face (") + style.name +
                                 "): " + kRankName[rank - 1] + " of " + kSuitName[suit];
        set.AddSprite(ArchiveId::Main, number, name, Sprite::Single(CardFace(style, rank, suit)));
        if (!set.Ok()) return;
      }
    }
  }
  for (int i = 0; i < kPlainBacks + 1; ++i) {
    const uint32_t number = i < kPlainBacks ? kFirstBack + i : kExtraBack;
    set.AddSprite(ArchiveId::Main, number, "card back " + std::to_string(i + 1),
                  Sprite::Single(DrawNamedCardBack(i)));
    if (!set.Ok()) return;
  }
}

}  // namespace resgen
