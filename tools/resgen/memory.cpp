// Memory Match's resources: the card backs in four colours with their
// half-turned cels, the four face sets (pictures that grow more alike from
// easy to brain strain, and the two wild pictures), the streak lamp, the
// round banner with its picture, the peek sign, the blackout veil, the
// Getting Started picture, and the sound of a round beginning.
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/family/memory/MemoryArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/MahjongKit.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"

namespace resgen {
namespace {

using mjkit::AddSound;
using mjkit::Dithered;
using mjkit::OneLoop;

constexpr int kW = memart::kCardWidth, kH = memart::kCardHeight;
constexpr double kPi = 3.14159265358979;

// Red, green, blue, yellow.
constexpr uint32_t kBackColours[4] = {0xB02A2A, 0x2A8A3A, 0x2A4AB0, 0xD8B020};

void CardShape(Canvas& c, double x, double w) {
  c.RoundedRectPath(x + 0.5, 0.5, w - 1, kH - 1, 6);
}

// The back: the colour with a lattice of lighter diamonds inside a white
// border; half turned, the card seen edge-on at half its width.
Image Back(uint32_t colour, bool half) {
  Canvas c(kW, kH);
  const double w = half ? kW / 2.0 : kW;
  const double x = (kW - w) / 2;
  CardShape(c, x, w);
  c.FillLinear(0, 0, 0, kH, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE6E6E6)}}, true);
  c.Stroke(Hex(0x303030), 1);
  c.RoundedRectPath(x + 4, 4, w - 8, kH - 8, 4);
  const Color base = Hex(colour);
  c.FillLinear(0, 0, kW, kH, {{0, Shade(base, 0.15)}, {1, Shade(base, -0.2)}}, true);
  cairo_save(c.Cr());
  cairo_clip(c.Cr());
  c.SetColor(Shade(base, 0.35));
  cairo_set_line_width(c.Cr(), 1.2);
  const double step = half ? 5 : 10;
  for (double d = -kH; d < kW + kH; d += step) {
    cairo_move_to(c.Cr(), x + d * (half ? 0.5 : 1), 0);
    cairo_line_to(c.Cr(), x + (d + kH) * (half ? 0.5 : 1), kH);
    cairo_move_to(c.Cr(), x + (d + kH) * (half ? 0.5 : 1), 0);
    cairo_line_to(c.Cr(), x + d * (half ? 0.5 : 1), kH);
  }
  cairo_stroke(c.Cr());
  cairo_restore(c.Cr());
  if (half) {
    // The turning card catches the light.
    CardShape(c, x, w);
    c.SetColor(Hex(0xFFFFFF, 0.25));
    cairo_fill(c.Cr());
  }
  return c.ToImage();
}

// --- The pictures ----------------------------------------------------------------------

enum class Shape { kCircle, kSquare, kTriangle, kDiamond, kStar, kHeart, kMoon, kCross, kHexagon,
                   kRing, kDrop, kFlower, kSun, kBolt, kArrow, kBars, kDots, kWave };
constexpr int kShapes = 18;

void StarPath(cairo_t* cr, double cx, double cy, double r, int points, double inner) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double rr = i % 2 == 0 ? r : r * inner;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double turn) {
  for (int i = 0; i < sides; ++i) {
    const double a = turn + i * 2 * kPi / sides;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// One shape of radius r at (cx, cy) in the colour, with a dark outline.
void DrawShape(Canvas& c, Shape s, double cx, double cy, double r, Color colour) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  switch (s) {
    case Shape::kCircle:
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      break;
    case Shape::kSquare:
      cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
      break;
    case Shape::kTriangle:
      PolygonPath(cr, cx, cy + r * 0.15, r * 1.1, 3, -kPi / 2);
      break;
    case Shape::kDiamond:
      PolygonPath(cr, cx, cy, r * 1.1, 4, -kPi / 2);
      break;
    case Shape::kStar:
      StarPath(cr, cx, cy, r * 1.1, 5, 0.45);
      break;
    case Shape::kHeart:
      cairo_move_to(cr, cx, cy + r);
      cairo_curve_to(cr, cx - r * 1.6, cy - r * 0.2, cx - r * 0.6, cy - r * 1.3, cx, cy - r * 0.4);
      cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.3, cx + r * 1.6, cy - r * 0.2, cx, cy + r);
      break;
    case Shape::kMoon:
      cairo_arc(cr, cx, cy, r, kPi * 0.35, kPi * 1.65);
      cairo_arc_negative(cr, cx + r * 0.45, cy, r * 0.75, kPi * 1.45, kPi * 0.55);
      cairo_close_path(cr);
      break;
    case Shape::kCross:
      cairo_rectangle(cr, cx - r * 0.3, cy - r, r * 0.6, r * 2);
      cairo_rectangle(cr, cx - r, cy - r * 0.3, r * 2, r * 0.6);
      break;
    case Shape::kHexagon:
      PolygonPath(cr, cx, cy, r, 6, 0);
      break;
    case Shape::kRing:
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx, cy, r * 0.5, 2 * kPi, 0);
      break;
    case Shape::kDrop:
      cairo_move_to(cr, cx, cy - r * 1.1);
      cairo_curve_to(cr, cx + r * 1.2, cy + r * 0.2, cx + r * 0.8, cy + r, cx, cy + r);
      cairo_curve_to(cr, cx - r * 0.8, cy + r, cx - r * 1.2, cy + r * 0.2, cx, cy - r * 1.1);
      break;
    case Shape::kFlower:
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45, 0,
                  2 * kPi);
      }
      break;
    case Shape::kSun:
      StarPath(cr, cx, cy, r * 1.1, 12, 0.7);
      break;
    case Shape::kBolt:
      cairo_move_to(cr, cx + r * 0.3, cy - r);
      cairo_line_to(cr, cx - r * 0.6, cy + r * 0.1);
      cairo_line_to(cr, cx - r * 0.05, cy + r * 0.1);
      cairo_line_to(cr, cx - r * 0.35, cy + r);
      cairo_line_to(cr, cx + r * 0.6, cy - r * 0.15);
      cairo_line_to(cr, cx + r * 0.05, cy - r * 0.15);
      cairo_close_path(cr);
      break;
    case Shape::kArrow:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r, cy);
      cairo_line_to(cr, cx + r * 0.35, cy);
      cairo_line_to(cr, cx + r * 0.35, cy + r);
      cairo_line_to(cr, cx - r * 0.35, cy + r);
      cairo_line_to(cr, cx - r * 0.35, cy);
      cairo_line_to(cr, cx - r, cy);
      cairo_close_path(cr);
      break;
    case Shape::kBars:
      for (int i = 0; i < 3; ++i)
        cairo_rectangle(cr, cx - r, cy - r + i * r * 0.75, r * 2, r * 0.45);
      break;
    case Shape::kDots:
      for (int i = 0; i < 4; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + (i % 2 ? 0.5 : -0.5) * r, cy + (i / 2 ? 0.5 : -0.5) * r, r * 0.38, 0,
                  2 * kPi);
      }
      break;
    case Shape::kWave:
      cairo_move_to(cr, cx - r, cy - r * 0.2);
      cairo_curve_to(cr, cx - r * 0.5, cy - r, cx + r * 0.5, cy + r * 0.4, cx + r, cy - r * 0.4);
      cairo_line_to(cr, cx + r, cy + r * 0.4);
      cairo_curve_to(cr, cx + r * 0.5, cy + r * 1.2, cx - r * 0.5, cy - r * 0.2, cx - r, cy + r * 0.6);
      cairo_close_path(cr);
      break;
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.SetColor(colour);
  cairo_fill_preserve(cr);
  c.Stroke(Shade(colour, -0.55), 1.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

struct Picture {
  Shape shape;
  uint32_t colour;
};

// Easy: eighteen shapes, each in a colour of its own.
Picture EasyPicture(int i) {
  static const uint32_t kColours[kShapes] = {
      0xE03030, 0x3060E0, 0x30A040, 0xE0A020, 0x9040C0, 0xE060A0, 0x40B0C0, 0x804020, 0x606060,
      0xF07020, 0x2080A0, 0xC0C020, 0xA02060, 0x207040, 0x5050A0, 0xB08060, 0x60C060, 0x2040A0};
  return {static_cast<Shape>(i), kColours[i]};
}

// Medium: six shapes, each in three colours.
Picture MediumPicture(int i) {
  static const Shape kSix[6] = {Shape::kCircle, Shape::kSquare, Shape::kTriangle,
                                Shape::kStar,   Shape::kHeart,  Shape::kDiamond};
  static const uint32_t kThree[3] = {0xD03030, 0x3050D0, 0x30A040};
  return {kSix[i / 3], kThree[i % 3]};
}

// Hard: three round shapes in six shades of blue and green.
Picture HardPicture(int i) {
  static const Shape kThree[3] = {Shape::kCircle, Shape::kHexagon, Shape::kRing};
  static const uint32_t kShades[6] = {0x2050C0, 0x2070B0, 0x2090A0, 0x20A090, 0x20A070, 0x3060E0};
  return {kThree[i / 6], kShades[i % 6]};
}

// Brain strain: every picture the same flower, in eighteen close shades.
Picture BrainStrainPicture(int i) {
  const int r = 200 - 4 * i, g = 60 + 5 * (i % 6), b = 90 + 3 * (i / 6);
  return {Shape::kFlower, static_cast<uint32_t>(r << 16 | g << 8 | b)};
}

Image Face(const Picture& p, bool brainStrain, int index) {
  Canvas c(kW, kH);
  CardShape(c, 0, kW);
  c.FillLinear(0, 0, 0, kH, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEEEAE0)}}, true);
  c.Stroke(Hex(0x303030), 1);
  DrawShape(c, p.shape, kW / 2.0, kH / 2.0, 17, Hex(p.colour));
  if (brainStrain) {
    // A small mark in a corner tells the close shades apart for those who
    // look twice.
    cairo_arc(c.Cr(), 10 + 4 * (index % 3), 10 + 4 * (index / 6), 2, 0, 2 * kPi);
    c.SetColor(Hex(p.colour));
    cairo_fill(c.Cr());
  }
  return c.ToImage();
}

// The wild pictures: a rainbow star and a jester's diamond, with "WILD".
Image Wild(bool star) {
  Canvas c(kW, kH);
  CardShape(c, 0, kW);
  c.FillLinear(0, 0, kW, kH, {{0, Hex(0xFFF6D0)}, {1, Hex(0xF6D8F0)}}, true);
  c.Stroke(Hex(0x8A2AB0), 2);
  if (star) {
    StarPath(c.Cr(), kW / 2.0, kH / 2.0 - 5, 20, 5, 0.45);
    c.FillLinear(10, 10, 50, 50,
                 {{0, Hex(0xE03030)}, {0.3, Hex(0xE0C020)}, {0.6, Hex(0x30A040)},
                  {1, Hex(0x3050D0)}},
                 true);
    c.Stroke(Hex(0x402060), 1.2);
  } else {
    PolygonPath(c.Cr(), kW / 2.0, kH / 2.0 - 5, 19, 4, -kPi / 2);
    c.FillLinear(10, 10, 50, 50, {{0, Hex(0x8A2AB0)}, {1, Hex(0xE060A0)}}, true);
    c.Stroke(Hex(0x402060), 1.2);
    DrawShape(c, Shape::kCircle, kW / 2.0, kH / 2.0 - 5, 5, Hex(0xF0D040));
  }
  TextStyle t;
  t.pixelSize = 10;
  t.bold = true;
  t.align = TextAlign::Center;
  t.color = Hex(0x402060);
  c.Text(t, kW / 2.0, kH - 16, "WILD");
  return c.ToImage();
}

Sprite FaceSet(int difficulty) {
  std::vector<SpriteCel> cels;
  for (int i = 0; i < kShapes; ++i) {
    const Picture p = difficulty == 0   ? EasyPicture(i)
                      : difficulty == 1 ? MediumPicture(i)
                      : difficulty == 2 ? HardPicture(i)
                                        : BrainStrainPicture(i);
    cels.push_back(Dithered(Face(p, difficulty == 3, i), 0, 0,
                            5100u + static_cast<uint32_t>(difficulty * 20 + i)));
  }
  cels.push_back(Dithered(Wild(true), 0, 0, 5190u + static_cast<uint32_t>(difficulty)));
  cels.push_back(Dithered(Wild(false), 0, 0, 5195u + static_cast<uint32_t>(difficulty)));
  return OneLoop(std::move(cels));
}

Sprite Backs() {
  std::vector<SpriteCel> cels;
  uint32_t seed = 5000;
  for (uint32_t colour : kBackColours) {
    cels.push_back(Dithered(Back(colour, false), 0, 0, seed++));
    cels.push_back(Dithered(Back(colour, true), 0, 0, seed++));
  }
  return OneLoop(std::move(cels));
}

// --- The table's pieces -------------------------------------------------------------------

// A small amber lamp, lit for each solo triplet.
Sprite Lamp() {
  Canvas c(11, 15);
  cairo_arc(c.Cr(), 5.5, 6, 4.8, 0, 2 * kPi);
  c.FillRadial(4.5, 4.5, 0.5, 5.5, {{0, Hex(0xFFF8C0)}, {0.6, Hex(0xF0B020)}, {1, Hex(0xA06010)}},
               true);
  c.Stroke(Hex(0x603810), 1);
  c.RoundedRectPath(3, 10.5, 5, 4, 1);
  c.SetColor(Hex(0x808080));
  cairo_fill(c.Cr());
  return OneLoop({Dithered(c.ToImage(), 0, 0, 5201)});
}

// The banner panel from (220, 318) to (416, 436) of the game area (the
// view stands at (0, -8)): cream card stock in a purple frame.
Sprite BannerPanel() {
  return OneLoop({Dithered(
      mjkit::MessagePanelImage(196, 118, Hex(0xFFF8E6), Hex(0xEADCB8), Hex(0x5A2A8A)), 220, 326,
      5202)});
}

// Above the banner: three cards fanned, the middle one face up.
Sprite BannerPicture() {
  constexpr int w = 110, h = 74;
  Canvas c(w, h);
  const Image back = Back(kBackColours[2], false);
  const Image face = Face(EasyPicture(4), false, 4);
  // Two backs with a face between them, overlapping.
  c.DrawImage(back, 4, 6);
  c.DrawImage(back, 46, 6);
  c.DrawImage(face, 25, 0);
  return OneLoop({Dithered(c.ToImage(), 263, 246, 5203)});
}

// A sign over the grid before the peek: an open eye and "Peek!".
Sprite PeekSign() {
  constexpr int w = 200, h = 96;
  Canvas c(w, h);
  c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 12);
  c.FillLinear(0, 0, 0, h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xDDE8F8)}}, true);
  c.Stroke(Hex(0x2A4AB0), 3);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 40, 44);
  cairo_curve_to(cr, 70, 14, 130, 14, 160, 44);
  cairo_curve_to(cr, 130, 74, 70, 74, 40, 44);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  c.Stroke(Hex(0x202040), 2.5);
  cairo_arc(cr, 100, 44, 15, 0, 2 * kPi);
  c.FillRadial(96, 40, 2, 15, {{0, Hex(0x60A0E0)}, {1, Hex(0x204080)}}, true);
  c.Stroke(Hex(0x102040), 1);
  cairo_arc(cr, 100, 44, 6, 0, 2 * kPi);
  c.SetColor(Hex(0x000000));
  cairo_fill(cr);
  TextStyle t;
  t.pixelSize = 16;
  t.bold = true;
  t.align = TextAlign::Center;
  t.color = Hex(0x2A4AB0);
  c.Text(t, w / 2.0, 72, "Peek!");
  return OneLoop({Dithered(c.ToImage(), 220, 150, 5204)});
}

// The blackout: a panel whose lamp goes out over six cels.
Sprite BlackoutVeil() {
  constexpr int w = 200, h = 110;
  std::vector<SpriteCel> cels;
  for (int step = 0; step < 6; ++step) {
    const double light = 1.0 - step / 5.0;
    Canvas c(w, h);
    c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 12);
    c.FillLinear(0, 0, 0, h, {{0, Hex(0x202030)}, {1, Hex(0x080810)}}, true);
    c.Stroke(Hex(0x606080), 2);
    cairo_arc(c.Cr(), w / 2.0, 40, 18, 0, 2 * kPi);
    c.FillRadial(w / 2.0 - 4, 36, 2, 20,
                 {{0, Hex(0xFFF8C0, 0.2 + 0.8 * light)}, {1, Hex(0x806020, 0.3 + 0.7 * light)}},
                 true);
    c.Stroke(Hex(0x404050), 1.5);
    TextStyle t;
    t.pixelSize = 16;
    t.bold = true;
    t.align = TextAlign::Center;
    t.color = Hex(0xF0F0FF, 0.4 + 0.6 * (1 - light));
    c.Text(t, w / 2.0, 72, "Blackout!");
    cels.push_back(Dithered(c.ToImage(), 220, 140, 5210u + static_cast<uint32_t>(step)));
  }
  return OneLoop(std::move(cels));
}

// The Getting Started picture: four cards; two that differ are turned and
// turned back, then two that match are turned and taken away.
Sprite GettingStartedAnimation() {
  struct Step {
    int up[2];
    bool gone;
  };
  const Step steps[] = {{{-1, -1}, false}, {{0, -1}, false}, {{0, 3}, false}, {{-1, -1}, false},
                        {{1, -1}, false},  {{1, 2}, false},  {{-1, -1}, true}, {{-1, -1}, true}};
  const int pictures[4] = {2, 6, 6, 9};
  std::vector<SpriteCel> cels;
  uint32_t seed = 5220;
  const Image back = Back(kBackColours[0], false);
  for (const Step& s : steps) {
    Canvas c(140, 80);
    c.RoundedRectPath(0.5, 0.5, 139, 79, 6);
    c.FillRadial(70, 40, 10, 80, {{0, Hex(0x2A8048)}, {1, Hex(0x165A2E)}}, true);
    c.Stroke(Hex(0x0E3A1E), 1);
    for (int i = 0; i < 4; ++i) {
      if (s.gone && (i == 1 || i == 2)) continue;
      const bool up = s.up[0] == i || s.up[1] == i;
      // Cards drawn at half size.
      Canvas card(kW, kH);
      card.DrawImage(up ? Face(EasyPicture(pictures[i]), false, 0) : back, 0, 0);
      cairo_save(c.Cr());
      cairo_translate(c.Cr(), 6 + 33.5 * i, 23);
      cairo_scale(c.Cr(), 0.5, 0.5);
      c.DrawImage(card.ToImage(), 0, 0);
      cairo_restore(c.Cr());
    }
    cels.push_back(Dithered(c.ToImage(), 0, 0, seed++));
  }
  return OneLoop(std::move(cels));
}

// The solo standings: the dialog frame, with a card back and a face as
// its emblem right of the score boxes.
Image SoloStandings() {
  constexpr int w = 396, h = 330;
  Canvas c(w, h);
  c.DrawImage(TitledDialogBackdrop(w, h, kDialogOutline, 20, 5230), 0, 0);
  c.DrawImage(Back(kBackColours[0], false), 262, 110);
  c.DrawImage(Face(EasyPicture(5), false, 5), 300, 100);
  Image image = c.ToImage();
  return image;
}

void AddPictures(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, memart::kSoloStandingsPicture, "Memory Match standings",
                Sprite::Single(Dithered(SoloStandings(), 0, 0, 5231).image));
  set.AddSprite(ArchiveId::Main, memart::kBackView, "Memory Match card backs", Backs());
  static const char* const kNames[4] = {"Memory Match easy faces", "Memory Match medium faces",
                                        "Memory Match hard faces",
                                        "Memory Match brain strain faces"};
  for (int d = 0; d < 4; ++d)
    set.AddSprite(ArchiveId::Main, memart::kFaceViews[d], kNames[d], FaceSet(d));
  set.AddSprite(ArchiveId::Main, memart::kLampView, "Memory Match streak lamp", Lamp());
  set.AddSprite(ArchiveId::Main, memart::kBannerView, "Memory Match round banner", BannerPanel());
  set.AddSprite(ArchiveId::Main, memart::kBannerPictureView, "Memory Match banner cards",
                BannerPicture());
  set.AddSprite(ArchiveId::Main, memart::kPeekScreenView, "Memory Match peek sign", PeekSign());
  set.AddSprite(ArchiveId::Main, memart::kBlackoutView, "Memory Match blackout", BlackoutVeil());
  set.AddSprite(ArchiveId::Main, memart::kGettingStartedView, "Memory Match Getting Started",
                GettingStartedAnimation());
}

void AddSounds(ResourceSet& set) {
  // The wild card's sound (4021) is Go Fish's book, made with that game.
  // A round begins: a short call of three notes.
  AddSound(set, memart::kSoundRoundStart, "Memory Match round begins",
           synth::Chime({67, 72, 76, 79}, 0.11, 0.7));
}

}  // namespace

void AddMemoryMatchResources(ResourceSet& set) {
  AddPictures(set);
  AddSounds(set);
}

}  // namespace resgen
