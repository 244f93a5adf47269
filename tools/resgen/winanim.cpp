// Pictures of the win animation: five short celebrations shown over the
// table when the local player wins, and the fifteen twinkling sparkles the
// firework sends up. Every loop ends on its finished picture (the loops
// run once to their last cel and hold it while they fade); the firework's
// bloom repeats while its sparkles fly; the medal drops in and then shines.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/Textures.h"

namespace resgen {

namespace {

// Paints the win celebrations, each cel from scratch on its own Canvas. A painter turns its cel
// index into a time t, feeds it through easing curves to place glows, stars, lettering and
// confetti, and returns the finished image. Nothing is carried from cel to cel: scattered items
// get their places from a hash of their index, so they keep their identity while t moves them.
// Loop calls a painter once per cel in order, and AddWinAnimationResources registers the resulting
// sprites under fixed numbers.
constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kBurstView = 2304;
constexpr uint32_t kTrophyView = 2307;
constexpr uint32_t kBannerView = 2331;
// Fifteen sparkles take 2354 to 2368, right up to the fireworks at 2369, so raising kSparkles
// would run into that number.
constexpr uint32_t kFirstSparkleView = 2354;
constexpr uint32_t kFireworksView = 2369;
constexpr uint32_t kMedalView = 2384;
constexpr int kSparkles = 15;
constexpr int kSparkleCels = 8;
constexpr int kSparkleSize = 30;

// Where the game puts the trophy's caption, relative to the trophy picture.
constexpr int kCaptionX = 258 - 144, kCaptionY = 222 - 40;
constexpr int kCaptionW = 130, kCaptionH = 15;

// Shared by confetti, streamers and the letters of the banner. Users wrap the index with the
// array's size, so colours can be added freely.
const std::array<uint32_t, 6> kConfetti{0xFF4A5A, 0xFFD23A, 0x3AD06A, 0x3A9AFF, 0xC05AFF, 0xFF8A2A};

// Uses the low 24 bits of a hash: 0 gives 0 and 0xFFFFFF gives exactly 1, both ends included.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Fast start, gentle landing.
double EaseOut(double t) { return 1.0 - std::pow(1.0 - Clamp01(t), 3.0); }
// Overshoots a little before settling at 1.
double EaseBack(double t) {
  t = Clamp01(t);
  const double s = 1.9;
  double u = t - 1.0;
  // Gives 0 at t 0 and 1 at t 1, with a peak of about 1.12 near t 0.56. Because the result can
  // pass 1, callers clamp it before using it as an opacity.
  return 1.0 + u * u * ((s + 1.0) * u + s);
}

// Only lays the path; filling is up to the caller. Corners alternate between the two radii, and
// the quarter turn taken off the angle makes the first point face up when rotation is 0.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 ? inner : outer;
    double a = rotation + i * kPi / points - kPi / 2;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A golden five-pointed star with a darker rim.
void GoldStar(Canvas& c, double cx, double cy, double r, double rotation, double alpha = 1) {
  cairo_t* cr = c.Cr();
  StarPath(cr, cx, cy, r, r * 0.45, 5, rotation);
  c.FillRadial(cx - r * 0.2, cy - r * 0.3, r * 0.1, r * 1.1,
               {{0, Hex(0xFFFBD0, alpha)}, {0.5, Hex(0xFFD23A, alpha)}, {1, Hex(0xE08A10, alpha)}},
               true);
  // The rim grows with the star but never drops below one pixel: radius 7 would give 0.56 and gets
  // 1, radius 32 gets 2.56.
  c.Stroke(Hex(0x7A4A00, alpha), std::max(1.0, r * 0.08));
}

// A soft round glow.
void Glow(Canvas& c, double cx, double cy, double r, uint32_t rgb, double alpha) {
  // The path must be empty on entry, because cairo_arc would otherwise join the circle to the
  // current point with a line that becomes part of the fill.
  cairo_arc(c.Cr(), cx, cy, r, 0, 2 * kPi);
  c.FillRadial(cx, cy, 0, r,
               {{0, Hex(0xFFFFFF, alpha)}, {0.3, Hex(rgb, alpha * 0.8)}, {1, Hex(rgb, 0)}});
}

// Big lettering: a dark outline, then the face in a vertical gradient.
void Lettering(Canvas& c, double cx, double top, double size, const std::string& text,
               uint32_t faceTop, uint32_t faceBottom, uint32_t outline) {
  TextStyle style;
  style.family = "DejaVu Sans";
  style.bold = true;
  style.pixelSize = size;
  style.align = TextAlign::Center;
  style.color = Hex(outline);
  double w = 0, h = 0;
  c.MeasureText(style, text, &w, &h);
  // Size 60 gives an outline of 4.2 pixels. Below about size 29 the minimum of 2 takes over, so
  // text that is still growing keeps a visible edge.
  double stroke = std::max(2.0, size * 0.07);
  // Sixteen dark copies, 22.5 degrees apart on a circle, add up to an even outline around the
  // letters.
  for (int i = 0; i < 16; ++i) {
    double a = i * kPi / 8;
    c.Text(style, cx + stroke * std::cos(a), top + stroke * std::sin(a), text);
  }
  // The face: the text as a mask over a gradient.
  Canvas face(c.Width(), c.Height());
  TextStyle white = style;
  white.color = Hex(0xFFFFFF);
  face.Text(white, cx, top, text);
  // Mask and gradient are as large as the target canvas, so pixels match without any offset. The
  // price is two full canvases per call, which the banner pays for each letter.
  Image mask = face.ToImage();
  Canvas grad(c.Width(), c.Height());
  cairo_rectangle(grad.Cr(), 0, 0, c.Width(), c.Height());
  // The gradient spans the middle 70 percent of the line height, so the letters show the full
  // change of colour instead of losing it in the empty margins.
  grad.FillLinear(0, top + h * 0.15, 0, top + h * 0.85,
                  {{0, Hex(faceTop)}, {0.55, Shade(Hex(faceTop), -0.05)}, {1, Hex(faceBottom)}});
  Image g = grad.ToImage();
  // The gradient covers its canvas completely, so replacing the alpha with the mask's is enough to
  // cut the letters out, soft edges included.
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) g.At(x, y).a = mask.At(x, y).a;
  c.DrawImage(g, 0, 0);
  // A thin highlight along the top of the letters.
  TextStyle shine = style;
  shine.color = Hex(0xFFFFFF, 0.35);
  cairo_save(c.Cr());
  cairo_rectangle(c.Cr(), 0, top, c.Width(), h * 0.4);
  cairo_clip(c.Cr());
  c.Text(shine, cx, top - size * 0.02, text);
  // Also removes the clip to the top 40 percent of the line, which would cut whatever the caller
  // draws next.
  cairo_restore(c.Cr());
}

// Confetti pieces scattered over the picture, falling with the cels.
void Confetti(Canvas& c, int count, double t, uint32_t seed, double alpha = 1) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < count; ++i) {
    // The hash depends on index and seed but not on t, so a piece starts from the same spot in
    // every cel. Callers pass their view number as seed to get different scatters.
    uint32_t h = HashPoint(i, 3, seed);
    double x = Unit(h) * c.Width();
    double y0 = Unit(h >> 5) * c.Height() * 0.7;
    double y = y0 + t * (20 + Unit(h >> 10) * 40);
    // Pieces that reach the bottom are dropped, not wrapped to the top, so the confetti thins out
    // as it falls.
    if (y > c.Height() - 4) continue;
    double turn = Unit(h >> 15) * kPi + t * 3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // The height swings between 1 and 5 as the piece turns, which looks like a flat scrap of paper
    // tumbling.
    cairo_rectangle(cr, -4, -2, 8, 4 * std::fabs(std::cos(turn * 2)) + 1);
    c.SetColor(Hex(kConfetti[i % kConfetti.size()], alpha));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// --- 2304: a burst of rays and "You Win!" popping in ------------------------------

Image BurstCel(int cel, int cels) {
  const int w = 400, h = 270;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  // Runs from 0 to exactly 1 on the last cel, so the held picture is the finished one. It needs at
  // least two cels, as one would divide zero by zero.
  double t = cel / double(cels - 1);
  double cx = w / 2.0, cy = h / 2.0;
  double grow = EaseOut(t * 1.4);
  Glow(c, cx, cy, 40 + 110 * grow, 0xFFC830, 0.85);
  const int rays = 16;
  double spin = t * kPi / 6;
  for (int i = 0; i < rays; ++i) {
    double a0 = spin + i * 2 * kPi / rays, a1 = a0 + kPi / rays * 0.7;
    // Every other ray is a fifth shorter. The long ones reach 200 sideways, half the width, and
    // the factor 0.62 below flattens them to 124, inside the half height of 135.
    double r = (60 + 140 * grow) * (i % 2 ? 0.8 : 1.0);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * 0.62 * std::sin(a0));
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * 0.62 * std::sin(a1));
    cairo_close_path(cr);
    c.FillRadial(
        cx, cy, 10, r,
        {{0, Hex(i % 2 ? 0xFFE070 : 0xFF9A2A, 0.9)}, {1, Hex(i % 2 ? 0xFFE070 : 0xFF9A2A, 0)}});
  }
  for (int i = 0; i < 7; ++i) {
    uint32_t hsh = HashPoint(i, 2304, 9);
    double a = Unit(hsh) * 2 * kPi;
    // The angle is fixed per star and the distance scales with grow, so the stars fly straight out
    // from the centre and stop when it reaches 1, at t near 0.71.
    double d = (50 + Unit(hsh >> 8) * 120) * grow;
    GoldStar(c, cx + d * std::cos(a), cy + d * 0.6 * std::sin(a), 7 + Unit(hsh >> 16) * 7,
             t * 2 + i, Clamp01(grow * 1.5));
  }
  Confetti(c, 40, t, 2304, Clamp01(t * 3));
  // Stays at 0 until t 0.25 and settles at 0.85. The check that follows avoids lettering of almost
  // no size; with 12 cels the words first appear in cel 3.
  double pop = EaseBack((t - 0.25) / 0.6);
  if (pop > 0.05)
    Lettering(c, cx, cy - 34 * pop, 62 * pop, "You Win!", 0xFFF6C0, 0xF0A020, 0x6A2000);
  return WithDropShadow(c.ToImage(), 3, 4, 4, Hex(0x000000, 0.45));
}

// --- 2307: a trophy rises, a banner unrolls under it for the caption --------------

Image TrophyCel(int cel, int cels) {
  const int w = 352, h = 230;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  double t = cel / double(cels - 1);
  double rise = EaseBack(t / 0.7);
  double cx = w / 2.0;
  // Moves from 228 up to 168. The overshoot of EaseBack lifts the foot to about 161 before it
  // settles.
  double base = 168 + (1 - rise) * 60;  // the trophy's foot
  Glow(c, cx, base - 80, 60 + 50 * Clamp01(rise), 0xFFE68A, 0.7 * Clamp01(rise));
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6 + t;
    double r0 = 70, r1 = 70 + 40 * Clamp01(rise);
    cairo_move_to(cr, cx + r0 * std::cos(a), base - 80 + r0 * std::sin(a));
    cairo_line_to(cr, cx + r1 * std::cos(a), base - 80 + r1 * std::sin(a));
    c.Stroke(Hex(0xFFF0A0, 0.7 * Clamp01(rise)), 3);
  }
  // The cup, its handles, stem and foot.
  cairo_save(cr);
  // Hides whatever is below y 176, the top edge of the caption banner (kCaptionY - 6), so the cup
  // seems to rise from behind it. Moving the caption means changing this number too.
  cairo_rectangle(cr, 0, 0, w, 176);
  cairo_clip(cr);
  std::vector<GradientStop> gold{
      {0, Hex(0xB06A08)}, {0.3, Hex(0xFFE67A)}, {0.55, Hex(0xFFC830)}, {1, Hex(0x8A5200)}};
  cairo_new_path(cr);
  cairo_arc(cr, cx - 46, base - 118, 20, kPi * 0.5, kPi * 1.5);
  c.Stroke(Hex(0x8A5200), 9, true);
  c.Stroke(Hex(0xFFD84A), 5);
  cairo_new_path(cr);
  // Drawn in the negative direction to get the right half of the circle, mirroring the left
  // handle. The wide dark stroke keeps the path so that the narrower gold one leaves a 2 pixel
  // rim.
  cairo_arc_negative(cr, cx + 46, base - 118, 20, kPi * 0.5, -kPi * 0.5);
  c.Stroke(Hex(0x8A5200), 9, true);
  c.Stroke(Hex(0xFFD84A), 5);
  cairo_move_to(cr, cx - 50, base - 142);
  cairo_line_to(cr, cx + 50, base - 142);
  cairo_curve_to(cr, cx + 50, base - 90, cx + 30, base - 72, cx + 8, base - 66);
  cairo_line_to(cr, cx + 8, base - 40);
  cairo_line_to(cr, cx - 8, base - 40);
  cairo_line_to(cr, cx - 8, base - 66);
  cairo_curve_to(cr, cx - 30, base - 72, cx - 50, base - 90, cx - 50, base - 142);
  cairo_close_path(cr);
  c.FillLinear(cx - 50, 0, cx + 50, 0, gold, true);
  c.Stroke(Hex(0x6A3A00), 2);
  c.RoundedRectPath(cx - 34, base - 40, 68, 14, 3);
  c.FillLinear(cx - 34, 0, cx + 34, 0, gold, true);
  c.Stroke(Hex(0x6A3A00), 2);
  c.RoundedRectPath(cx - 44, base - 26, 88, 22, 4);
  c.FillLinear(0, base - 26, 0, base - 4, {{0, Hex(0x7A3A1A)}, {1, Hex(0x3A1A0A)}}, true);
  c.Stroke(Hex(0x2A1008), 2);
  GoldStar(c, cx, base - 112, 16, 0);
  // A glint running across the cup.
  double gx = cx - 60 + 120 * Clamp01((t - 0.5) / 0.5);
  cairo_move_to(cr, gx - 6, base - 142);
  cairo_line_to(cr, gx + 6, base - 142);
  cairo_line_to(cr, gx - 14, base - 70);
  cairo_line_to(cr, gx - 26, base - 70);
  cairo_close_path(cr);
  c.SetColor(Hex(0xFFFFFF, 0.35 * Clamp01(rise)));
  cairo_fill(cr);
  // The clip has to go before the banner is drawn, since the banner starts at 176 and would be
  // hidden entirely.
  cairo_restore(cr);
  // The banner for the caption unrolls from the middle.
  double open = EaseOut((t - 0.3) / 0.6);
  if (open > 0) {
    // Fully open it is 166 by 27, the caption's box plus 18 on the left and right and 6 above and
    // below. It widens around cx, so both ends move apart equally.
    double bw = (kCaptionW + 36) * open, bx = cx - bw / 2;
    double by = kCaptionY - 6, bh = kCaptionH + 12;
    // The notched tails start 4 pixels inside the banner and are painted first, so the frame drawn
    // afterwards covers where they join.
    for (int side : {-1, 1}) {
      double ex = side < 0 ? bx + 4 : bx + bw - 4;
      cairo_move_to(cr, ex, by + 6);
      cairo_line_to(cr, ex + side * 22, by + 6);
      cairo_line_to(cr, ex + side * 14, by + bh / 2 + 6);
      cairo_line_to(cr, ex + side * 22, by + bh + 6);
      cairo_line_to(cr, ex, by + bh + 6);
      cairo_close_path(cr);
      c.FillLinear(0, by, 0, by + bh + 6, {{0, Hex(0xC02A2A)}, {1, Hex(0x7A1414)}}, true);
      c.Stroke(Hex(0x4A0A0A), 1.5);
    }
    c.RoundedFrame(bx, by, bw, bh, 4, Hex(0xFFF6D8), Hex(0xF2D890), Hex(0xA06A10), 2);
  }
  Confetti(c, 26, t, 2307, Clamp01((t - 0.4) * 3));
  return WithDropShadow(c.ToImage(), 3, 4, 4, Hex(0x000000, 0.4));
}

// --- 2331: "Congratulations!" drops in letter by letter over streamers ------------

Image BannerCel(int cel, int cels) {
  const int w = 640, h = 266;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  double t = cel / double(cels - 1);
  // Streamers swinging in from both sides.
  for (int i = 0; i < 8; ++i) {
    // Each streamer starts a little after the one before: the eighth sets off at t 0.22 and
    // arrives at 0.84, before the loop ends.
    double reach = EaseOut(t * 1.6 - i * 0.05);
    if (reach <= 0) continue;
    double y = 26 + i * 30;
    bool left = i % 2 == 0;
    double x0 = left ? -10 : w + 10, x1 = left ? w * 0.5 * reach : w - w * 0.5 * reach;
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, (x0 + x1) / 2, y - 30, (x0 + x1) / 2, y + 30, x1, y + 8 * std::sin(i));
    c.Stroke(Hex(kConfetti[i % kConfetti.size()], 0.9), 5);
  }
  Glow(c, w / 2.0, h / 2.0, 230 * EaseOut(t * 1.3), 0xFFF0B0, 0.6);
  const std::string word = "Congratulations!";
  TextStyle probe;
  probe.bold = true;
  probe.pixelSize = 60;
  double total = 0, lh = 0;
  c.MeasureText(probe, word, &total, &lh);
  // The width of the whole word centres the line, and the loop then moves x on by the width of
  // each letter.
  double x = (w - total) / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    // Takes one byte as one letter, which holds for this plain ASCII text. A word with accented
    // letters would be split in the middle of a character.
    std::string letter(1, word[i]);
    double lw = 0;
    c.MeasureText(probe, letter, &lw, nullptr);
    // Letters follow one another by 0.07. The last of the sixteen starts at t 0.48 and is in place
    // at 0.93, so the held cel shows the complete word.
    double drop = EaseBack(t * 2.2 - i * 0.07);
    if (drop > 0.01) {
      uint32_t top = kConfetti[i % kConfetti.size()];
      Lettering(c, x + lw / 2, 96 - (1 - drop) * 110, 60, letter, 0xFFFFFF, top, 0x2A1040);
    }
    // Advances even when the letter has not appeared yet, so each letter falls straight to its
    // final place.
    x += lw;
  }
  for (int i = 0; i < 6; ++i) {
    double a = t * 3 + i;
    GoldStar(c, 60 + i * 104, 200 + 18 * std::sin(a), 10 + 4 * std::sin(a * 1.7), a,
             Clamp01(t * 3 - 0.5));
  }
  Confetti(c, 60, t, 2331, Clamp01(t * 2));
  return WithDropShadow(c.ToImage(), 3, 4, 4, Hex(0x000000, 0.45));
}

// --- 2369: a firework bloom that repeats, with "Hooray!" ---------------------------

Image FireworksCel(int cel, int cels) {
  const int w = 368, h = 200;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  double t = cel / double(cels);  // repeats: the last cel leads back to the first
  struct Bloom {
    double x, y, r;
    uint32_t color;
    double phase;
  };
  // The phases are a third of the cycle apart, so while one bloom fades another is opening.
  const Bloom blooms[] = {
      {70, 60, 52, 0xFF5A7A, 0.0}, {298, 56, 50, 0x5AC0FF, 0.33}, {184, 40, 40, 0x9AFF6A, 0.66}};
  for (const Bloom& b : blooms) {
    // Wraps the age back into 0 to 1: at t 0.75 the second bloom has 1.08, which becomes 0.08, a
    // fresh start.
    double p = std::fmod(t + b.phase, 1.0);
    double r = b.r * EaseOut(p);
    double fade = 1 - p * p;
    Glow(c, b.x, b.y, r * 0.9, b.color, 0.35 * fade);
    for (int i = 0; i < 14; ++i) {
      double a = i * 2 * kPi / 14;
      double dx = std::cos(a), dy = std::sin(a);
      cairo_move_to(cr, b.x + dx * r * 0.45, b.y + dy * r * 0.45);
      // The tips sink by up to 8 pixels with age, as if the sparks were falling.
      cairo_line_to(cr, b.x + dx * r, b.y + dy * r + p * 8);
      c.Stroke(Hex(b.color, 0.85 * fade), 2.5);
      cairo_arc(cr, b.x + dx * r, b.y + dy * r + p * 8, 2.6, 0, 2 * kPi);
      c.SetColor(Hex(0xFFFFFF, fade));
      cairo_fill(cr);
    }
  }
  // One full sine per loop, so the glow joins up when the last cel leads back to the first. Any
  // motion added here has to repeat over t in the same way.
  double pulse = 0.5 + 0.5 * std::sin(t * 2 * kPi);
  Glow(c, w / 2.0, 132, 120, 0xFFD040, 0.25 + 0.2 * pulse);
  Lettering(c, w / 2.0, 98, 60, "Hooray!", 0xFFFDE0, 0xFF9A1A, 0x5A1A00);
  for (int i = 0; i < 4; ++i) {
    double a = t * 2 * kPi + i * kPi / 2;
    Glow(c, 184 + 150 * std::cos(i * 1.3), 150 + 30 * std::sin(i * 2.1), 8 + 5 * std::sin(a),
         0xFFFFFF, 0.9);
  }
  return WithDropShadow(c.ToImage(), 2, 3, 3, Hex(0x000000, 0.4));
}

// --- 2354-2368: twinkling sparkles ------------------------------------------------

Image SparkleCel(int sparkle, int cel) {
  Canvas c(kSparkleSize, kSparkleSize);
  cairo_t* cr = c.Cr();
  // Fifteen steps of 24 degrees go once around the colour wheel.
  double h = sparkle * 24.0;  // hue in degrees
  // Each channel peaks at its own third of the wheel and stays between 0.45 and 1, which keeps the
  // colours light. Sparkle 0 comes out as red 1 with green and blue near 0.59.
  auto channel = [h](double offset) {
    double v = std::cos((h + offset) * kPi / 180.0) * 0.5 + 0.5;
    return 0.45 + 0.55 * v;
  };
  Color color{channel(0), channel(-120), channel(120), 1};
  double t = cel / double(kSparkleCels - 1);
  double cx = kSparkleSize / 2.0, cy = kSparkleSize / 2.0;
  // Grows from 5 to 14, just inside the half width of 15, so the points are not cut off.
  double r = 5 + 9 * t;
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
  c.FillRadial(cx, cy, 0, r * 0.9,
               {{0, Color{1, 1, 1, 0.9}},
                {0.4, Color{color.r, color.g, color.b, 0.6}},
                {1, Color{color.r, color.g, color.b, 0}}});
  StarPath(cr, cx, cy, r, r * 0.18, 4, t * kPi / 4);
  c.FillRadial(cx, cy, 0, r,
               {{0, Color{1, 1, 1, 1}}, {0.5, color}, {1, Color{color.r, color.g, color.b, 0.6}}});
  cairo_arc(cr, cx, cy, 1.8 + t, 0, 2 * kPi);
  c.SetColor(Color{1, 1, 1, 1});
  cairo_fill(cr);
  return c.ToImage();
}

// --- 2384: a medal drops in on its ribbon, then shines -----------------------------

Image MedalCel(int cel) {
  const int w = 310, h = 360;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  double cx = w / 2.0;
  // Cels 0-7 drop the medal in (with a bounce), 8-15 let it shine.
  double drop = cel < 8 ? EaseBack(cel / 7.0) : 1.0;
  // Cel 8 still has a shine of 0 and so repeats cel 7, a short rest before the rays start. Cel 15
  // reaches 1.
  double shine = cel < 8 ? 0.0 : (cel - 8) / 7.0;
  double my = -60 + drop * 250;  // the medal's centre
  // The ribbon from the top edge to the medal.
  for (int side : {-1, 1}) {
    // side mirrors the strip for the other half. Both are painted before the medal so that the
    // disc overlaps their lower ends, and they follow my on its way down.
    cairo_move_to(cr, cx + side * 70, 0);
    cairo_line_to(cr, cx + side * 30, 0);
    cairo_line_to(cr, cx + side * 4, my - 50);
    cairo_line_to(cr, cx + side * 40, my - 50);
    cairo_close_path(cr);
    c.FillLinear(
        cx + side * 70, 0, cx, 0,
        {{0, Hex(side < 0 ? 0x1A3A9A : 0xB01A2A)}, {1, Hex(side < 0 ? 0x3A6AE0 : 0xE04A4A)}}, true);
    c.Stroke(Hex(0x101030, 0.6), 1.5);
  }
  Glow(c, cx, my, 80 + 40 * shine, 0xFFE070, 0.4 + 0.4 * shine);
  if (shine > 0) {
    for (int i = 0; i < 12; ++i) {
      // The twelve rays are 30 degrees apart and turn by 60 over the shine, so they end in the
      // same pattern they began with.
      double a = i * kPi / 6 + shine * kPi / 3;
      double r0 = 66, r1 = 66 + 60 * std::sin(shine * kPi * 0.5 + 0.2);
      cairo_move_to(cr, cx + r0 * std::cos(a), my + r0 * std::sin(a));
      cairo_line_to(cr, cx + r1 * std::cos(a), my + r1 * std::sin(a));
      c.Stroke(Hex(0xFFF2A0, 0.75), 4);
    }
  }
  cairo_arc(cr, cx, my, 58, 0, 2 * kPi);
  c.FillRadial(cx - 18, my - 22, 6, 70,
               {{0, Hex(0xFFF8C0)}, {0.45, Hex(0xFFCC30)}, {1, Hex(0xA86000)}}, true);
  c.Stroke(Hex(0x6A3A00), 3);
  cairo_arc(cr, cx, my, 46, 0, 2 * kPi);
  c.Stroke(Hex(0xB07010, 0.9), 3);
  GoldStar(c, cx, my + 2, 32, 0);
  // A glint sweeping across the face while it shines.
  if (shine > 0) {
    cairo_save(cr);
    // Slightly smaller than the disc's 58, so the stripe does not run over the dark rim.
    cairo_arc(cr, cx, my, 56, 0, 2 * kPi);
    cairo_clip(cr);
    // Travels from 90 left of the centre to 90 right of it. In the last cel the stripe is past the
    // clip circle, so the picture that is held shows no glint.
    double gx = cx - 90 + 180 * shine;
    cairo_move_to(cr, gx, my - 60);
    cairo_line_to(cr, gx + 16, my - 60);
    cairo_line_to(cr, gx - 14, my + 60);
    cairo_line_to(cr, gx - 30, my + 60);
    cairo_close_path(cr);
    c.SetColor(Hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
    // Ends the circular clip before the lettering, which sits 70 below the centre and would
    // otherwise vanish.
    cairo_restore(cr);
    Lettering(c, cx, my + 70, 40 * EaseBack(shine / 0.5), "Champion!", 0xFFFFFF, 0xFFC030,
              0x402000);
    Confetti(c, 34, shine, 2384, Clamp01(shine * 3));
  }
  return WithDropShadow(c.ToImage(), 3, 4, 4, Hex(0x000000, 0.45));
}

// A sprite of one loop from a cel painter. The cels are painted one after
// the other: the lettering goes through the shared text machinery.
template <typename Painter>
Sprite Loop(int cels, Painter paint) {
  Sprite sprite;
  sprite.loops.emplace_back();
  // The position in the loop is the index given to the painter, so cels land in the order they
  // play.
  for (int i = 0; i < cels; ++i) sprite.loops[0].push_back(SpriteCel{paint(i)});
  return sprite;
}

}  // namespace

void AddWinAnimationResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  // The cel count is given twice, to Loop and to the painter. The two must match, or t would not
  // end at 1 on the last cel.
  set.AddSprite(main, kBurstView, "win burst", Loop(12, [](int i) { return BurstCel(i, 12); }));
  set.AddSprite(main, kTrophyView, "win trophy with caption banner",
                Loop(12, [](int i) { return TrophyCel(i, 12); }));
  set.AddSprite(main, kBannerView, "win congratulations banner",
                Loop(14, [](int i) { return BannerCel(i, 14); }));
  for (int s = 0; s < kSparkles; ++s)
    set.AddSprite(main, kFirstSparkleView + static_cast<uint32_t>(s),
                  "win sparkle " + std::to_string(s + 1),
                  Loop(kSparkleCels, [s](int i) { return SparkleCel(s, i); }));
  set.AddSprite(main, kFireworksView, "win fireworks",
                Loop(8, [](int i) { return FireworksCel(i, 8); }));
  // Takes no count because MedalCel has its 16 cels built in, eight for the drop and eight for the
  // shine. Changing the length means changing the painter too.
  set.AddSprite(main, kMedalView, "win medal", Loop(16, [](int i) { return MedalCel(i); }));
}

}  // namespace resgen
