// The War table's pictures and sounds: the desert and rocky terrains, the
// tanks of both rows in jungle and desert markings (twenty cels: the
// turret's five aims, each followed by its two firing cels) with their
// wrecks and shadows, three explosions of twelve frames, the crater of a
// missed shot, the helicopter (cels 2-3 flying right, 10-11 flying left,
// the rotor turning between them), the banner's letter glyphs, the Getting
// Started page's picture, and the sounds: shots, explosions, the engine,
// the burning wreck, the helicopter and its radio reports. The call to
// war (4018) is the fanfare the Zivode Razir table shares.
//
// Places the game gives them: the top row's tanks at y 9 with the turret
// at (36, 34) of their picture, the bottom row's at y 235 with the turret
// at (46, 88); explosions and craters by their top-left corner.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/Textures.h"
#include "tools/resgen/voices_cast.h"
#include "tools/resgen/voices_worker.h"

namespace resgen {
namespace {

// Paints and synthesises the War resources in code and hands each one to a ResourceSet under its
// fixed number. AddWarResources drives it all: picture helpers draw single cels on a fresh Canvas,
// sprite builders collect those cels into loops, and the order of the cels is what gives them
// their meaning. Live tanks and wrecks share one geometry and one hull painter, so they line up on
// screen. Sounds are mixed in float buffers and leave through AddSound, which levels and encodes
// them. Scatter and noise come from fixed seeds and stateful generators, so adding or moving a
// draw changes everything drawn after it.
constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kCraterView = 2386;
// The order matters: the index into this array is also the argument of ExplosionSprite, which
// picks size and seed from it. View 2387 is index 1 and therefore the small explosion, 2389 is
// index 2 and the large one.
constexpr uint32_t kExplosionViews[3] = {2388, 2387, 2389};
constexpr uint32_t kHelicopterView = 2390;
// Offsets 0 to 3 fill 2391 to 2394 and the shadow takes 2395, so there is no room for a fifth
// variant here.
constexpr uint32_t kTankViews = 2391;  // + 1 top row, + 2 desert markings
constexpr uint32_t kShadowView = 2395;
constexpr uint32_t kWreckViews = 2399;  // + 1 top row, + 2 desert markings
constexpr uint32_t kRockyTerrain = 4055;
constexpr uint32_t kDesertTerrain = 4056;
constexpr uint32_t kPageView = 9972;
constexpr uint32_t kGlyphView = 25224;

// Five aims of three cels need only 15 of these. The rest are gaps in kAimCels (0, 4, 8, 12 and 16
// for the bottom row) that TankCel fills with a straight, silent gun.
constexpr int kTankCels = 20;
constexpr int kExplosionFrames = 12;
constexpr int kExplosionSize = 100;
// 26 letters, the nine digits 1 to 9 and the six entries of kOthers in GlyphText. A new glyph
// needs both this count and that table extended, since the lookup has no bounds check.
constexpr int kGlyphCount = 41;
constexpr double kSoundPeak = 0.7;

// The turret's cel of each aim (0-4) by row; the firing cels follow.
constexpr int kAimCels[2][5] = {{17, 13, 1, 5, 9}, {9, 5, 0, 13, 17}};  // bottom, top
// Measured from straight ahead, with negative angles leaning to the left of the screen in both
// rows, because DrawTurret applies the facing to the vertical part only.
constexpr double kAimDegrees[5] = {-45, -10, 0, 10, 45};

// Measurements are in pixels of the tank's own cel. turretX doubles as the centre line of the
// hull, so moving it moves tracks, hull and gun together.
struct TankGeometry {
  int width, height;
  double turretX, turretY;
  double hullTop, hullBottom;
  int facing;  // +1 down the screen (top row), -1 up (bottom row)
};
// Both hulls are 64 high with the turret at mid-length. The cel leaves room for the gun: the
// barrel tip is at y 34 + 34 = 68 and the flash circle, centred 6 further on with radius 10, ends
// at 84, the full height.
constexpr TankGeometry kTopTank{84, 84, 36, 34, 2, 66, 1};
constexpr TankGeometry kBottomTank{96, 130, 46, 88, 56, 120, -1};

// dark serves for outlines, the barrel's rim and some camouflage patches, light for a patch and
// the turret's highlight, so a new scheme needs enough contrast between the three hull tones.
struct Markings {
  Color hull, dark, light, track;
};
const Markings kJungle{Hex(0x4E6B2E), Hex(0x2F4219), Hex(0x7C9650), Hex(0x23281C)};
const Markings kDesert{Hex(0xC2A066), Hex(0x8A6A3A), Hex(0xE2CB94), Hex(0x4A3E2C)};

// --- Terrain -------------------------------------------------------------------------

// A terrain: noise-shaded ground, with the middle of the card area kept
// quiet so the cards read well.
Image Terrain(bool rocky) {
  Image image(640, 480);
  const Color base = rocky ? Hex(0x8C8374) : Hex(0xD6B77C);
  const Color dark = rocky ? Hex(0x5B5448) : Hex(0xB08C52);
  const Color light = rocky ? Hex(0xB2AA98) : Hex(0xEBD3A0);
  // Ridge, grain and scatter use the next three seeds. The two terrains therefore take 47 to 50
  // and 31 to 34, which don't overlap.
  const uint32_t seed = rocky ? 47 : 31;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      double n = FractalNoise(x / 90.0, y / 90.0, 4, seed);
      // Dunes: long soft ridges; rocks: sharper patches.
      double ridge = rocky ? std::pow(FractalNoise(x / 28.0, y / 28.0, 3, seed + 1), 3.0) * 1.6
                           : 0.5 + 0.5 * std::sin((x * 0.018 + y * 0.035) + n * 5.0);
      // The clamp is needed for the rocky ridge: cubed and multiplied by 1.6, ridge noise above
      // about 0.855 gives more than 1, and the colour ramp below relies on 0 to 1.
      double t = std::clamp(0.55 * n + 0.45 * ridge, 0.0, 1.0);
      const double grain = (ValueNoise(x * 0.9, y * 0.9, seed + 2) - 0.5) * 0.08;
      t = std::clamp(t + grain, 0.0, 1.0);
      // A ramp of three colours in two halves: 0 is dark, 0.5 is base, 1 is light. A t of 0.25
      // gives k 0.5, halfway from dark to base, and 0.75 lies halfway from base to light. Both
      // halves meet at base, so no seam shows at 0.5.
      const Color& from = t < 0.5 ? dark : base;
      const Color& to = t < 0.5 ? base : light;
      const double k = t < 0.5 ? t * 2 : (t - 0.5) * 2;
      Rgba& p = image.At(x, y);
      p.r = static_cast<uint8_t>(255 * (from.r + (to.r - from.r) * k));
      p.g = static_cast<uint8_t>(255 * (from.g + (to.g - from.g) * k));
      p.b = static_cast<uint8_t>(255 * (from.b + (to.b - from.b) * k));
      p.a = 255;
    }
  }
  Canvas c(640, 480);
  c.DrawImage(image, 0, 0);
  cairo_t* cr = c.Cr();
  // Scattered stones (rocky) or scrub (desert), away from the card area.
  synth::Noise scatter(seed + 3);
  for (int i = 0; i < (rocky ? 90 : 40); ++i) {
    // Centres start at x 320, exactly where the strip drawn below ends (14 + 306). Position and
    // radius are drawn from one generator in this order, so an extra draw would shift all later
    // stones.
    const double x = 320 + scatter.Below(310), y = 8 + scatter.Below(464);
    const double r = rocky ? 3 + scatter.Below(9) : 2 + scatter.Below(4);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.65);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // Undoing the squash before filling keeps the flattened outline, since cairo stores the path
    // already transformed, while the gradient's circles stay in plain picture coordinates.
    cairo_restore(cr);
    c.FillRadial(x - r * 0.3, y - r * 0.3, 0, r * 1.2,
                 {{0, rocky ? Hex(0xC4BCAA) : Hex(0x8E8A4A)},
                  {1, rocky ? Hex(0x4E483E) : Hex(0x5E5A2E)}});
  }
  // The strip the piles and the battle lie on: a little flatter.
  c.RoundedRectPath(14, 116, 306, 236, 14);
  c.SetColor(rocky ? Hex(0x6E675A, 0.18) : Hex(0xF4E2B8, 0.22));
  cairo_fill(cr);
  return DitheredPicture(c, rocky ? kRockyTerrain : kDesertTerrain);
}

// --- Tanks ---------------------------------------------------------------------------

void Blob(Canvas& c, double x, double y, double rx, double ry, Color color) {
  // Starts a new path and leaves none behind, so a caller's unfinished path is lost, but a clip
  // the caller has set still applies. The radii must not be zero, because cairo puts the context
  // in an error state when asked to scale by zero.
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColor(color);
  cairo_fill(cr);
}

// Everything hangs off turretX and the hull's top and bottom, with patches placed as fractions of
// the height, so one painter serves both rows. A wreck keeps the same outline and changes colours
// and patches, which lets it stand exactly where the tank stood.
void DrawHull(Canvas& c, const TankGeometry& g, const Markings& m, bool wreck) {
  cairo_t* cr = c.Cr();
  const double cx = g.turretX;
  const double top = g.hullTop, height = g.hullBottom - g.hullTop;
  // Tracks on both sides, with treads.
  for (double side : {-1.0, 1.0}) {
    // Each track is 12 wide and centred 24 from the middle. With the centre at 36 they cover 6 to
    // 18 and 54 to 66, while the hull painted afterwards covers 16 to 56 and hides the inner 2
    // pixels of each.
    const double tx = cx + side * 24 - 6;
    c.RoundedRectPath(tx, top, 12, height, 4);
    c.SetColor(wreck ? Hex(0x1A1816) : m.track);
    cairo_fill(cr);
    c.SetColor(wreck ? Hex(0x2A2622) : Shade(m.track, 0.25));
    for (double y = top + 3; y < top + height - 2; y += 5) {
      cairo_rectangle(cr, tx + 1, y, 10, 1.5);
      cairo_fill(cr);
    }
  }
  // The hull with camouflage patches.
  c.RoundedRectPath(cx - 20, top + 2, 40, height - 4, 5);
  c.SetColor(wreck ? Hex(0x2C2822) : m.hull);
  // The path has to survive both this fill and the outline stroke, because the clip that confines
  // the patches is made from the same shape.
  cairo_fill_preserve(cr);
  c.Stroke(wreck ? Hex(0x141210) : m.dark, 1.5, true);
  cairo_save(cr);
  cairo_clip(cr);
  if (!wreck) {
    Blob(c, cx - 10, top + height * 0.25, 9, 6, m.dark);
    Blob(c, cx + 11, top + height * 0.6, 8, 7, m.light);
    Blob(c, cx - 6, top + height * 0.82, 10, 5, m.dark);
  } else {
    Blob(c, cx + 6, top + height * 0.4, 12, 9, Hex(0x4A3222));
  }
  // Lifts the clip again. Left in place, it would cut off the barrel, which the turret painter
  // draws beyond the hull's end.
  cairo_restore(cr);
  cairo_new_path(cr);
}

// aim is an index into kAimDegrees, and firing is 0 for a quiet gun, 1 for the flash and 2 for the
// smoke. The barrel runs 34 pixels from the pivot: at 45 degrees the tip of the top tank is near
// (60, 58), that of the bottom tank near (70, 64).
void DrawTurret(Canvas& c, const TankGeometry& g, const Markings& m, int aim, int firing) {
  cairo_t* cr = c.Cr();
  const double a = kAimDegrees[aim] * kPi / 180.0;
  const double dx = std::sin(a), dy = std::cos(a) * g.facing;
  const double length = 34;
  const double tipX = g.turretX + dx * length, tipY = g.turretY + dy * length;
  // The barrel.
  cairo_new_path(cr);
  cairo_move_to(cr, g.turretX, g.turretY);
  cairo_line_to(cr, tipX, tipY);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The wide dark line under the 3 pixel one leaves a rim of 1.5 on each side. This stroke uses up
  // the path, which is why the same line is laid again for the lighter one.
  c.Stroke(m.dark, 6);
  cairo_move_to(cr, g.turretX, g.turretY);
  cairo_line_to(cr, tipX, tipY);
  c.Stroke(m.hull, 3);
  // The turret.
  cairo_new_path(cr);
  // Painted after the barrel so that the disc hides the barrel's root at the pivot.
  cairo_arc(cr, g.turretX, g.turretY, 13, 0, 2 * kPi);
  c.FillRadial(g.turretX - 4, g.turretY - 4, 1, 15, {{0, m.light}, {1, m.hull}}, true);
  c.Stroke(m.dark, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, g.turretX - 3, g.turretY - 3 * g.facing, 3.5, 0, 2 * kPi);
  c.SetColor(m.dark);
  cairo_fill(cr);
  if (firing == 0) return;
  // The muzzle flash, then its smoke.
  const double r = firing == 1 ? 10 : 7;
  cairo_new_path(cr);
  // The disc is pushed 0.6 of its radius past the muzzle, but its gradient is centred on the tip
  // itself, so the brightest point stays at the gun and the glow thins out away from it.
  cairo_arc(cr, tipX + dx * r * 0.6, tipY + dy * r * 0.6, r, 0, 2 * kPi);
  if (firing == 1)
    c.FillRadial(tipX, tipY, 0, r + 2,
                 {{0, Hex(0xFFFFE0)}, {0.4, Hex(0xFFD040)}, {1, Hex(0xE05010, 0.0)}});
  else
    c.FillRadial(tipX, tipY, 0, r + 3, {{0, Hex(0xA0A0A0, 0.9)}, {1, Hex(0x606060, 0.0)}});
}

// Works backwards from a cel number to what the cel must show, then paints hull before turret so
// that the gun lies on top.
Image TankCel(const TankGeometry& g, const Markings& m, int cel, bool top) {
  // Which aim this cel shows, and which of its firing cels.
  int aim = 2, firing = 0;
  // Each aim owns three cels from its table entry on, and the ranges of a row don't overlap, so at
  // most one matches. Bottom cel 14 falls in the range from 13: aim 1, firing 1. Bottom cel 4
  // matches none and keeps the defaults of straight ahead and quiet.
  for (int a = 0; a < 5; ++a) {
    const int first = kAimCels[top ? 1 : 0][a];
    if (cel >= first && cel < first + 3) aim = a, firing = cel - first;
  }
  Canvas c(g.width, g.height);
  DrawHull(c, g, m, false);
  DrawTurret(c, g, m, aim, firing);
  return c.ToImage();
}

Sprite TankSprite(bool top, const Markings& m) {
  const TankGeometry& g = top ? kTopTank : kBottomTank;
  Sprite s;
  s.loops.resize(1);
  // A cel's place in the loop is its number in kAimCels, so gap cels must be pushed too or all
  // later aims would slip.
  for (int cel = 0; cel < kTankCels; ++cel) s.loops[0].push_back(OffsetCel(TankCel(g, m, cel, top), 0, 0));
  return s;
}

Sprite WreckSprite(bool top, const Markings& m) {
  const TankGeometry& g = top ? kTopTank : kBottomTank;
  Canvas c(g.width, g.height);
  DrawHull(c, g, m, true);
  cairo_t* cr = c.Cr();
  // A blackened turret knocked askew, its barrel bent, and smoke.
  cairo_new_path(cr);
  cairo_arc(cr, g.turretX + 4, g.turretY + 2, 12, 0, 2 * kPi);
  c.SetColor(Hex(0x201C18));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, g.turretX + 4, g.turretY + 2);
  // Facing turns the bent barrel towards the enemy for either row.
  cairo_line_to(cr, g.turretX + 22, g.turretY + 12 * g.facing);
  cairo_line_to(cr, g.turretX + 30, g.turretY + 26 * g.facing);
  c.Stroke(Hex(0x2A2420), 4);
  // The puffs climb up and to the right, each larger than the last, from 8 by 6 to 12 by 8. Facing
  // is left out on purpose of this step: smoke rises up the screen in both rows.
  for (int i = 0; i < 3; ++i)
    Blob(c, g.turretX - 6 + 8 * i, g.turretY - 10 - 6 * i, 8 + 2 * i, 6 + i, Hex(0x505050, 0.45));
  Blob(c, g.turretX + 10, g.turretY + 8, 4, 3, Hex(0xFF8020, 0.8));
  return Sprite::Single(c.ToImage());
}

Sprite ShadowSprite() {
  Canvas c(72, 30);
  cairo_new_path(c.Cr());
  // The two ovals overlap for a soft edge: the rim has an opacity of 0.22, the middle 0.22 + 0.12
  // * 0.78, about 0.31.
  Blob(c, 36, 15, 34, 13, Hex(0x000000, 0.22));
  Blob(c, 36, 15, 26, 9, Hex(0x000000, 0.12));
  return Sprite::Single(c.ToImage());
}

// --- Explosions, crater, helicopter ----------------------------------------------------

Image ExplosionFrame(int frame, uint32_t seed, double scale) {
  Canvas c(kExplosionSize, kExplosionSize);
  cairo_t* cr = c.Cr();
  const double cx = kExplosionSize / 2.0, cy = kExplosionSize / 2.0;
  // Growth reaches full size at frame 4 (0.2, 0.4 and so on up to 1). The fade holds at 1 through
  // frame 5 and then drops by a seventh per frame, so the last frame, 11, still shows smoke at
  // about 0.14 of its strength.
  const double grow = std::min(1.0, (frame + 1) / 5.0);
  const double fade = frame < 5 ? 1.0 : std::max(0.0, 1.0 - (frame - 5) / 7.0);
  // Each frame has its own seed, so the fireball flickers. The sprites start at 100, 117 and 134,
  // and steps of 17 exceed the twelve frames, so no two frames share a seed.
  synth::Noise n(seed + static_cast<uint32_t>(frame));
  // Smoke first, growing and thinning.
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kPi * i / 7 + frame * 0.2;
    // The smoke reaches 1.15 of this radius sideways. At the largest scale that is 36 * 1.1 *
    // 1.15, about 45.5, inside the half width of 50.
    const double r = (10 + 26 * grow) * scale;
    Blob(c, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.5, r * 0.55, r * 0.45,
         Hex(0x3A3430, 0.55 * fade));
  }
  // The fireball, burning out after frame 5.
  const double fire = frame < 7 ? 1.0 - frame / 8.0 : 0.0;
  if (fire > 0) {
    const double r = (8 + 30 * grow) * scale;
    for (int i = 0; i < 9; ++i) {
      const double a = 2 * kPi * n.Below(360) / 360.0;
      const double d = r * 0.5 * n.Below(100) / 100.0;
      cairo_new_path(cr);
      cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.45 + 0.25 * n.Below(100) / 100.0), 0, 2 * kPi);
      // All nine discs take their colour from one gradient around the cel's centre rather than
      // their own, so they merge into a single ball with a ragged edge. It turns transparent at 46
      // pixels for the largest scale, before the border of the cel.
      c.FillRadial(cx, cy, 0, r * 1.1,
                   {{0, Hex(0xFFFFD0, fire)},
                    {0.35, Hex(0xFFC030, fire)},
                    {0.75, Hex(0xE04A10, 0.85 * fire)},
                    {1, Hex(0x902010, 0.0)}});
    }
  }
  return c.ToImage();
}

// which is the position in kExplosionViews: 0 is normal size, 1 is 0.8 and 2 is 1.1. The cels stay
// equally large at every scale, so the centre does not move.
Sprite ExplosionSprite(int which) {
  Sprite s;
  s.loops.resize(1);
  const double scale = which == 1 ? 0.8 : which == 2 ? 1.1 : 1.0;
  for (int f = 0; f < kExplosionFrames; ++f)
    s.loops[0].push_back(OffsetCel(ExplosionFrame(f, 100 + 17 * which, scale), 0, 0));
  return s;
}

// The crater sits where the third explosion of a missed shot is centred.
Sprite CraterSprite() {
  Canvas c(30, 16);
  Blob(c, 15, 8, 14, 7, Hex(0x3A2E22, 0.85));
  Blob(c, 15, 9, 10, 4.5, Hex(0x1E1812, 0.9));
  cairo_new_path(c.Cr());
  cairo_arc(c.Cr(), 15, 8, 13.5, kPi * 1.1, kPi * 1.9);
  c.Stroke(Hex(0xE8D4A8, 0.6), 1.2);
  // The offsets, 35 and 42, put the middle of this 30 by 16 picture at (50, 50), the centre of an
  // explosion cel. Both can then be placed by the same corner.
  return Sprite::Single(c.ToImage(), kExplosionSize / 2 - 15, kExplosionSize / 2 - 8);
}

Image HelicopterCel(bool right, bool bladeLong) {
  constexpr int w = 130, h = 54;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  // Everything below is drawn flying right. For the other direction x becomes 130 - x, so the
  // cabin's centre moves from 82 to 48 without any second set of coordinates.
  if (!right) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const Color body = Hex(0x55663A), dark = Hex(0x2E3820), glass = Hex(0xA8D0E0);
  // Tail boom and tail rotor.
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 22);
  cairo_line_to(cr, 60, 24);
  cairo_line_to(cr, 60, 32);
  cairo_line_to(cr, 10, 27);
  cairo_close_path(cr);
  c.SetColor(body);
  cairo_fill_preserve(cr);
  c.Stroke(dark, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, 12, 22, bladeLong ? 9 : 5, 0, 2 * kPi);
  c.Stroke(Hex(0x303030, 0.7), 1.5);
  // The cabin.
  cairo_save(cr);
  cairo_translate(cr, 82, 30);
  cairo_scale(cr, 30, 14);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Back to pixel coordinates before the fill: the gradient's 16 to 44 is the cabin's top and
  // bottom, 30 minus and plus 14.
  cairo_restore(cr);
  c.FillLinear(0, 16, 0, 44, {{0, Shade(body, 0.25)}, {1, dark}}, true);
  c.Stroke(dark, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 98, 27);
  cairo_scale(cr, 12, 8);
  cairo_new_path(cr);
  // Half an ellipse on the nose side. The fill closes it with a straight edge, which becomes the
  // rear of the window.
  cairo_arc(cr, 0, 0, 1, -kPi / 2, kPi / 2);
  cairo_restore(cr);
  c.SetColor(glass);
  cairo_fill(cr);
  // A white star on the side.
  cairo_new_path(cr);
  // Ten corners 36 degrees apart alternate between radius 6 and 2.5, starting straight up.
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 2.5 : 6;
    if (i == 0)
      cairo_move_to(cr, 76 + r * std::cos(a), 31 + r * std::sin(a));
    else
      cairo_line_to(cr, 76 + r * std::cos(a), 31 + r * std::sin(a));
  }
  cairo_close_path(cr);
  c.SetColor(Hex(0xF2F2E8));
  cairo_fill(cr);
  // Skids, mast and rotor.
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 50);
  cairo_line_to(cr, 108, 50);
  cairo_move_to(cr, 70, 44);
  cairo_line_to(cr, 68, 50);
  cairo_move_to(cr, 98, 43);
  cairo_line_to(cr, 100, 50);
  cairo_move_to(cr, 82, 16);
  cairo_line_to(cr, 82, 9);
  c.Stroke(Hex(0x2A2A2A), 2);
  cairo_new_path(cr);
  // The long blade is level and the short one tilted, thicker and paler. Alternating them reads as
  // a turning rotor, and the tail rotor changes size in the same rhythm.
  const double span = bladeLong ? 58 : 30;
  cairo_move_to(cr, 82 - span, bladeLong ? 8 : 7);
  cairo_line_to(cr, 82 + span, bladeLong ? 8 : 9);
  c.Stroke(Hex(0x202020, bladeLong ? 0.85 : 0.6), bladeLong ? 2.5 : 3.5);
  cairo_restore(cr);
  return c.ToImage();
}

// Cels 0-5 fly right and 6-11 left; the rotor turns from cel to cel.
Sprite HelicopterSprite() {
  Sprite s;
  s.loops.resize(1);
  // Even cels have the long blade and odd ones the short, so any two neighbours within a
  // direction, such as 2 and 3 or 10 and 11, make a complete turn when repeated.
  for (int cel = 0; cel < 12; ++cel)
    s.loops[0].push_back(OffsetCel(HelicopterCel(cel < 6, cel % 2 == 0), 0, 0));
  return s;
}

// --- The banner's letters ----------------------------------------------------------

std::string GlyphText(int glyph) {
  // Maps 0 to 25 to A to Z, 26 to 34 to 1 to 9 and the rest through kOthers, so 35 is \"0\" and 36
  // is \"-\". The zero comes after the nine, not before the one.
  if (glyph < 26) return std::string(1, static_cast<char>('A' + glyph));
  if (glyph < 35) return std::string(1, static_cast<char>('1' + glyph - 26));
  static const char* kOthers[] = {"0", "-", "!", "?", "'", "."};
  return kOthers[glyph - 35];
}

Sprite GlyphSprite() {
  Sprite s;
  s.loops.resize(1);
  TextStyle style;
  style.pixelSize = 24;
  style.bold = true;
  style.align = TextAlign::Center;
  for (int g = 0; g < kGlyphCount; ++g) {
    Canvas c(24, 30);
    const std::string text = GlyphText(g);
    // Set anew for every glyph because the previous round left the style gold. The dark copies,
    // shifted by 1.5 pixels in each direction, must go down first so that the gold face covers
    // their middle.
    style.color = Hex(0x2A1A08);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) c.Text(style, 12 + dx * 1.5, 1 + dy * 1.5, text);
    style.color = Hex(0xFFC838);
    c.Text(style, 12, 1, text);
    s.loops[0].push_back(OffsetCel(c.ToImage(), 0, 0));
  }
  return s;
}

// --- Getting Started page ----------------------------------------------------------

Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0xD6B77C), Hex(0xB08C52), Hex(0x7A5A30)}, 16, 22);
  t.Back(14, 8);
  t.Back(14, 54);
  t.Face({0, 12}, 48, 16);
  t.Face({2, 12}, 48, 46);
  t.Back(80, 4);
  t.Back(80, 58);
  // This is the table's own surface, not a copy, so the tanks have to be painted before Finish
  // makes the sprite.
  Canvas& c = t.Surface();
  // Three tanks a side, facing each other.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 3; ++i) {
      // Bodies sit at y 6 and 62. The guns run 14 pixels from the centres, ending at 28 above and
      // 56 below, which leaves a gap of 28 between the muzzles.
      const double x = 140 + 40 * i, y = row == 0 ? 6 : 62;
      c.RoundedRectPath(x, y, 22, 16, 3);
      c.SetColor(row == 0 ? kDesert.hull : kJungle.hull);
      cairo_fill(c.Cr());
      cairo_new_path(c.Cr());
      cairo_arc(c.Cr(), x + 11, y + 8, 5, 0, 2 * kPi);
      c.SetColor(row == 0 ? kDesert.dark : kJungle.dark);
      cairo_fill(c.Cr());
      cairo_move_to(c.Cr(), x + 11, y + 8);
      cairo_line_to(c.Cr(), x + 11, row == 0 ? y + 22 : y - 6);
      c.Stroke(row == 0 ? kDesert.dark : kJungle.dark, 2.5);
    }
  }
  return t.Finish(kPageView);
}

// --- Sounds --------------------------------------------------------------------------

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  // Levelling happens while the samples are still floats, before rounding to 16 bits. Gains inside
  // the generators therefore set only the balance between layers, not how loud the finished sound
  // is.
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

// Layers a long body of noise, a crack of 0.08 seconds and a low thump, then filters the mix. The
// body's and thump's decay scale with length (the thump's is 0.325 for 1.3 seconds), while the
// crack is the same for every boom.
synth::Buffer Boom(double length, uint32_t seed, double low, double high) {
  synth::Buffer b = synth::Silence(length);
  synth::Noise noise(seed);
  synth::AddNoise(b, noise, 0, length, 1.0, {0.004, length / 3.5, 0, high, low});
  synth::AddNoise(b, noise, 0, 0.08, 0.7, {0.001, 0.03, 300, 4000, 0});
  synth::Timbre thump;
  thump.attack = 0.003;
  thump.decay = length / 4;
  synth::AddNote(b, 0, length * 0.6, 70, 0.9, thump, false, 35);
  // Filtering last takes in all three layers, so high also limits the crack, whose own setting of
  // 4000 is above that of every caller.
  synth::LowPass(b, high);
  return b;
}

synth::Buffer Engine(double length) {
  synth::Buffer b = synth::Silence(length);
  synth::Timbre rumble;
  rumble.partials = {{1, 1, 0}, {2, 0.5, 0}, {3, 0.35, 0}, {5, 0.2, 0}};
  rumble.attack = 0.05;
  rumble.vibratoHz = 11;
  rumble.vibratoDepth = 1.5;
  synth::AddNote(b, 0, length - 0.1, 46, 0.8, rumble, true);
  synth::Noise noise(73);
  synth::AddNoise(b, noise, 0, length, 0.35, {0.05, 100, 80, 600, 0}, true);
  // Made into a loop only once both layers are mixed, so that hum and noise are joined at the same
  // point.
  synth::MakeLoop(b, 0.1);
  return b;
}

synth::Buffer Crackle(double length) {
  synth::Buffer b = synth::Silence(length);
  synth::Noise noise(91);
  synth::AddNoise(b, noise, 0, length, 0.3, {0.1, 100, 200, 1800, 0}, true);
  for (int i = 0; i < 40; ++i) {
    // Start times are drawn in whole milliseconds, below 1500 for a sound of 1.5 seconds. The
    // generator that supplies them also supplies the hiss and the pops, so changing either moves
    // the later pops.
    const double at = noise.Below(static_cast<uint32_t>(length * 1000)) / 1000.0;
    synth::AddNoise(b, noise, at, 0.02, 0.9, {0.001, 0.006, 1500, 6000, 0}, true);
  }
  synth::MakeLoop(b, 0.1);
  return b;
}

synth::Buffer Rotor(double length) {
  synth::Buffer b = synth::Silence(length);
  synth::Noise noise(57);
  // Beats of 0.07 seconds start every 0.085, close to twelve a second with a short gap between
  // them. For 4 seconds the last of 47 starts at 3.91 and ends at 3.98, still inside the buffer.
  for (double at = 0; at < length - 0.05; at += 0.085)
    synth::AddNoise(b, noise, at, 0.07, 0.9, {0.004, 0.03, 60, 900, 0});
  synth::Timbre whine;
  whine.partials = {{1, 1, 0}, {2, 0.3, 0}};
  whine.attack = 0.3;
  synth::AddNote(b, 0, length - 0.3, 880, 0.08, whine);
  return b;
}

// The radio reports: a voice through a narrow band between squelches.
struct Report {
  uint32_t number;
  const char* text;
};
const std::vector<Report>& Reports() {
  // The position in this list ties a text, its spoken line and its number together in AddReports.
  // The text also becomes part of the resource's name.
  static const std::vector<Report> reports = {
      {4025, "This is Eagle One. The northern army has won the war."},
      {4060, "This is Eagle One. The southern army has won the war."},
      {4050, "Barnaby's army has surrendered. Victory is yours."},
      {4051, "Odile's army has surrendered. Victory is yours."},
      {4052, "Zibbo's army has surrendered. Victory is yours."},
      {4053, "Dusty's army has surrendered. Victory is yours."},
      {4042, "Fenwick's army has surrendered. Victory is yours."},
      {4044, "Lucien's army has surrendered. Victory is yours."},
      {4049, "Juniper's army has surrendered. Victory is yours."},
      {4063, "Northern tank knocked out. They still have plenty left."},
      {4064, "Another northern tank is down."},
      {4065, "The north is losing ground."},
      {4066, "North, fall back and regroup."},
      {4067, "The north is running low on tanks."},
      {4072, "Northern forces are down to two tanks."},
      {4062, "Northern armor is getting thin."},
      {4070, "The north has one tank left."},
      {4034, "Southern tank knocked out. There are plenty more where that came from."},
      {4040, "Another southern tank is down."},
      {4036, "The south is losing ground."},
      {4075, "South, fall back and regroup."},
      {4076, "The south is running low on tanks."},
      {4035, "Southern forces are down to two tanks."},
      {4033, "Southern armor is getting thin."},
      {4058, "The south has one tank left."},
  };
  return reports;
}

constexpr CastVoice kRadioVoice{"en-us+m3", 165, 40, 40, 0.9};

void AddReports(ResourceSet& set) {
  std::vector<std::string> texts;
  for (const Report& r : Reports()) texts.push_back(r.text);
  std::vector<SpokenLine> spoken;
  std::string error;
  // The count is checked because the loop below uses one index for the spoken lines, the texts and
  // the report list. On failure the set is told and none of the reports is added.
  if (!SpeakLinesInChild(kRadioVoice, texts, spoken, error) || spoken.size() != texts.size()) {
    set.Fail("war radio reports: " + error);
    return;
  }
  // One generator runs through all reports, so each squelch sounds a little different, and
  // inserting a report changes the squelches of those after it.
  synth::Noise noise(211);
  for (size_t i = 0; i < spoken.size(); ++i) {
    const auto& samples = spoken[i].samples;
    const double squelch = 0.12;
    // Leaves 0.34 seconds besides the speech. With 2 seconds of speech the voice runs from 0.12 to
    // 2.12, and the closing squelch from 2.17 to 2.29 of 2.34.
    synth::Buffer b = synth::Silence(samples.size() / synth::kRate + 2 * squelch + 0.1);
    const size_t start = synth::Frames(squelch);
    // Samples are copied one for one, which takes the speech to be at synth::kRate already.
    // Dividing by 32768 brings 16-bit values into -1 up to just below 1, and the second condition
    // keeps the copy inside the buffer.
    for (size_t k = 0; k < samples.size() && start + k < b.size(); ++k)
      b[start + k] = samples[k] / 32768.0f;
    // The band is narrowed before the squelches go in, so they stay brighter than the voice.
    synth::HighPass(b, 420);
    synth::LowPass(b, 2800);
    synth::AddNoise(b, noise, 0, squelch, 0.35, {0.002, 0.06, 800, 5000, 0});
    synth::AddNoise(b, noise, b.size() / synth::kRate - squelch - 0.05, squelch, 0.35,
                    {0.002, 0.06, 800, 5000, 0});
    AddSound(set, Reports()[i].number, (std::string("war radio report: ") + texts[i]).c_str(), b);
  }
}

void AddSounds(ResourceSet& set) {
  // Each boom has a seed of its own, so the three differ in their noise and not just in length and
  // filter.
  AddSound(set, 4008, "war tank shot", Boom(0.6, 11, 120, 2400));
  AddSound(set, 4015, "war explosion", Boom(1.3, 12, 60, 1600));
  AddSound(set, 5035, "war explosion, short", Boom(0.5, 13, 80, 1800));
  AddSound(set, 4039, "war helicopter", Rotor(4.0));
  AddSound(set, 4073, "war tank engine", Engine(1.5));
  AddSound(set, 4074, "war burning wreck", Crackle(1.5));
  AddReports(set);
}

}  // namespace

void AddWarResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kDesertTerrain, "war desert terrain", Sprite::Single(Terrain(false)));
  set.AddSprite(main, kRockyTerrain, "war rocky terrain", Sprite::Single(Terrain(true)));
  for (int desert = 0; desert < 2; ++desert) {
    const Markings& m = desert ? kDesert : kJungle;
    const std::string scheme = desert ? "desert" : "jungle";
    for (int top = 0; top < 2; ++top) {
      // Bottom jungle is 0, top jungle 1, bottom desert 2 and top desert 3. The same offset serves
      // tank and wreck, so 2394 and 2402 belong together.
      const uint32_t offset = static_cast<uint32_t>(top + 2 * desert);
      const std::string row = top ? "top" : "bottom";
      set.AddSprite(main, kTankViews + offset, "war tank, " + row + " row, " + scheme,
                    TankSprite(top != 0, m));
      set.AddSprite(main, kWreckViews + offset, "war wreck, " + row + " row, " + scheme,
                    WreckSprite(top != 0, m));
    }
  }
  set.AddSprite(main, kShadowView, "war tank shadow", ShadowSprite());
  for (int i = 0; i < 3; ++i)
    set.AddSprite(main, kExplosionViews[i], "war explosion " + std::to_string(i), ExplosionSprite(i));
  set.AddSprite(main, kCraterView, "war crater", CraterSprite());
  set.AddSprite(main, kHelicopterView, "war helicopter", HelicopterSprite());
  set.AddSprite(main, kGlyphView, "war banner letters", GlyphSprite());
  set.AddSprite(main, kPageView, "getting started: war page", PagePicture(set));
  AddSounds(set);
}

}  // namespace resgen
