// The Go Fish table's pictures and sounds: the table with its pond (the
// pond itself, the ripples under the cards and the splash over them as a
// card is fished out), the fishing hands that bring a card from the pond
// to each seat, the reaching hands that carry asked cards from one seat to
// another, the "Go Fish!" button, the fish cards' faces and back, and the
// mark of a hand won in the standings.
//
// Places the room gives them: the pond's cards lie at (300, 180); a seat's
// cards stand beside it at the show places bottom (292, 280), left (123,
// 159), top (296, 25) and right (462, 160); the views are shown at (0, 0),
// so every cel carries its place in its offsets.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/resgen/CardArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kTableView = 2454;
constexpr uint32_t kMarkView = 2438;
constexpr uint32_t kButtonView = 2489;
constexpr uint32_t kFaceView = 2530;
constexpr uint32_t kBackView = 2531;
constexpr uint32_t kFishingViews[4] = {2479, 2497, 2498, 2493};  // by table position
constexpr uint32_t kPageView = 9966;
constexpr uint32_t kBookSound = 4021;
constexpr uint32_t kGrabSound = 5031;
constexpr uint32_t kSplashSound = 5032;
constexpr uint32_t kPlopSound = 5033;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPondX = 327, kPondY = 222;  // the pond's centre
constexpr double kPondRX = 96, kPondRY = 62;
constexpr int kFishingCels = 10;
// The card spots beside the seats by table position (top-left corners).
constexpr double kShowSpot[4][2] = {{292, 280}, {123, 159}, {296, 25}, {462, 160}};

// The reaching hands: view, release cel, opponent and asker positions.
struct Reach {
  uint32_t view;
  int opponent, asker, grab, release;
};
constexpr Reach kReaches[12] = {
    {2480, 0, 1, 11, 18}, {2482, 0, 2, 10, 15}, {2481, 0, 3, 11, 20}, {2495, 1, 2, 9, 16},
    {2494, 1, 3, 9, 16},  {2496, 1, 0, 9, 14},  {2486, 2, 3, 9, 15},  {2487, 2, 0, 9, 14},
    {2488, 2, 1, 9, 14},  {2491, 3, 0, 9, 15},  {2492, 3, 1, 9, 15},  {2490, 3, 2, 9, 16},
};

// Fish of the four suits: body and fin colours, and the stripe.
struct FishLook {
  uint32_t body, fin, belly;
  const char* name;
};
constexpr FishLook kFish[5] = {
    {0, 0, 0, ""},
    {0xF08A1C, 0xC85A08, 0xFFD9A0, "goldfish"},
    {0x2A78D0, 0x164C94, 0xBFE0FF, "bluefin"},
    {0x3CA048, 0x1E6A2A, 0xD0F0C0, "greenback"},
    {0x9A4AC0, 0x642A86, 0xEAD0F6, "plum fish"},
};
constexpr const char* kRankText[15] = {"", "A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K", "A"};

Image Finish(Canvas& c, uint32_t seed) {
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return image;
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A fish facing right, centred at (cx, cy), `len` long.
void DrawFish(Canvas& c, const FishLook& look, double cx, double cy, double len) {
  cairo_t* cr = c.Cr();
  const double h = len * 0.42;
  // Tail.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - len * 0.32, cy);
  cairo_line_to(cr, cx - len * 0.52, cy - h * 0.55);
  cairo_line_to(cr, cx - len * 0.46, cy);
  cairo_line_to(cr, cx - len * 0.52, cy + h * 0.55);
  cairo_close_path(cr);
  c.SetColor(Hex(look.fin));
  cairo_fill(cr);
  // Top fin.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - len * 0.12, cy - h * 0.42);
  cairo_curve_to(cr, cx - len * 0.05, cy - h * 0.85, cx + len * 0.12, cy - h * 0.8, cx + len * 0.14,
                 cy - h * 0.4);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Body.
  Ellipse(cr, cx, cy, len * 0.36, h * 0.5);
  c.FillLinear(cx, cy - h / 2, cx, cy + h / 2, {{0, Hex(look.body)}, {1, Hex(look.belly)}}, true);
  c.Stroke(Hex(look.fin), 1.2);
  // Gill and eye.
  cairo_new_path(cr);
  cairo_arc(cr, cx + len * 0.14, cy, h * 0.32, -0.9, 0.9);
  c.Stroke(Hex(look.fin), 1);
  cairo_new_path(cr);
  cairo_arc(cr, cx + len * 0.22, cy - h * 0.1, std::max(1.5, h * 0.1), 0, 2 * kPi);
  c.SetColor(Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx + len * 0.23, cy - h * 0.1, std::max(0.8, h * 0.05), 0, 2 * kPi);
  c.SetColor(Hex(0x101010));
  cairo_fill(cr);
}

// --- The fish cards ----------------------------------------------------------------

Image FishFace(int rank, int suit) {
  Canvas c(kCardWidth, kCardHeight);
  const FishLook& look = kFish[suit];
  c.RoundedRectPath(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 4);
  c.FillLinear(0, 0, 0, kCardHeight, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE6F4FA)}}, true);
  c.Stroke(Hex(0x404850), 1);
  c.RoundedRectPath(3.5, 3.5, kCardWidth - 7, kCardHeight - 7, 3);
  c.Stroke(Hex(look.body), 1.5);
  // Water at the foot of the card.
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 5, 58);
  for (int x = 5; x <= kCardWidth - 5; x += 4) cairo_line_to(cr, x, 58 + 1.5 * std::sin(x * 0.6));
  cairo_line_to(cr, kCardWidth - 5, kCardHeight - 5);
  cairo_line_to(cr, 5, kCardHeight - 5);
  cairo_close_path(cr);
  c.SetColor(Hex(0xB8DDF0));
  cairo_fill(cr);
  DrawFish(c, look, kCardWidth / 2.0 + 2, 40, 36);
  TextStyle index;
  index.pixelSize = 13;
  index.bold = true;
  index.color = Hex(look.fin);
  c.Text(index, 6, 4, kRankText[rank]);
  index.align = TextAlign::Right;
  c.Text(index, kCardWidth - 6, kCardHeight - 20, kRankText[rank]);
  return Finish(c, kFaceView + static_cast<uint32_t>(rank * 5 + suit));
}

Image FishBack() {
  Canvas c(kCardWidth, kCardHeight);
  c.RoundedRectPath(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 4);
  c.FillLinear(0, 0, 0, kCardHeight, {{0, Hex(0x1E6CA8)}, {1, Hex(0x0E3A66)}}, true);
  c.Stroke(Hex(0x0A1E34), 1);
  c.RoundedRectPath(4.5, 4.5, kCardWidth - 9, kCardHeight - 9, 3);
  c.Stroke(Hex(0xE8F4FF), 1.2);
  cairo_t* cr = c.Cr();
  for (int row = 0; row < 6; ++row) {
    cairo_new_path(cr);
    const double y = 12 + row * 10.5;
    cairo_move_to(cr, 7, y);
    for (int x = 7; x <= kCardWidth - 7; x += 2) cairo_line_to(cr, x, y + 2 * std::sin(x * 0.5 + row));
    c.Stroke(Hex(0x5AA8E0, 0.8), 1);
  }
  DrawFish(c, kFish[1], kCardWidth / 2.0, kCardHeight / 2.0, 26);
  return Finish(c, kBackView);
}

Sprite FishFaces() {
  // Cels by suit: 4 first (0-12), then 2, 1 and 3, each ace to king.
  const int order[4] = {4, 2, 1, 3};
  Sprite sprite;
  sprite.loops.resize(1);
  for (int suit : order)
    for (int rank = 1; rank <= 13; ++rank)
      sprite.loops[0].push_back(SpriteCel{FishFace(rank, suit), 0, 0});
  return sprite;
}

// --- The table and its pond --------------------------------------------------------

Image TablePicture() {
  Canvas c(640, 480);
  cairo_t* cr = c.Cr();
  c.Fill(Hex(0x14504E));
  cairo_rectangle(cr, 0, 0, 640, 480);
  c.FillRadial(320, 230, 40, 460, {{0, Hex(0x2C8A86)}, {1, Hex(0x14504E)}});
  // Soft waves over the cloth.
  for (int row = 0; row < 24; ++row) {
    cairo_new_path(cr);
    const double y = row * 21 + 6;
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= 640; x += 8) cairo_line_to(cr, x, y + 3 * std::sin(x * 0.035 + row * 1.3));
    c.Stroke(Hex(0x3AA09A, 0.18), 2);
  }
  // The rim of the table.
  c.RoundedRectPath(4, 4, 632, 472, 24);
  c.Stroke(Hex(0x6A4424), 8);
  c.RoundedRectPath(9, 9, 622, 462, 20);
  c.Stroke(Hex(0xC89A5A, 0.8), 1.5);
  return Finish(c, kTableView);
}

// The pond: a shore of sand and reeds around blue water (under the cards).
Image Pond() {
  const int w = static_cast<int>(2 * kPondRX + 24), h = static_cast<int>(2 * kPondRY + 24);
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  const double cx = w / 2.0, cy = h / 2.0;
  Ellipse(cr, cx, cy, kPondRX + 10, kPondRY + 10);
  c.SetColor(Hex(0xD8C08A));
  cairo_fill(cr);
  Ellipse(cr, cx, cy, kPondRX, kPondRY);
  c.FillRadial(cx - 20, cy - 14, 6, kPondRX, {{0, Hex(0x7CC8F0)}, {1, Hex(0x1E5E9A)}});
  for (int i = 0; i < 7; ++i) {
    const double a = 0.4 + i * 0.9;
    const double x = cx + std::cos(a) * (kPondRX + 4), y = cy + std::sin(a) * (kPondRY + 4);
    for (int k = -1; k <= 1; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + k * 3, y + 4);
      cairo_curve_to(cr, x + k * 4, y - 6, x + k * 6, y - 12, x + k * 7, y - 18);
      c.Stroke(Hex(0x3E7A2A), 2);
    }
  }
  return Finish(c, kTableView + 1);
}

SpriteCel PondCel() {
  return SpriteCel{Pond(), static_cast<int>(kPondX - kPondRX - 12),
                   static_cast<int>(kPondY - kPondRY - 12)};
}

// Ripple frame n (0-11): rings spreading over the water, under the cards.
SpriteCel RippleCel(int n) {
  const int w = static_cast<int>(2 * kPondRX), h = static_cast<int>(2 * kPondRY);
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  for (int ring = 0; ring < 3; ++ring) {
    const double t = (n + ring * 4) / 14.0;
    if (t <= 0.02 || t > 1) continue;
    Ellipse(cr, w / 2.0, h / 2.0, kPondRX * 0.95 * t, kPondRY * 0.95 * t);
    c.Stroke(Color{1, 1, 1, 0.6 * (1 - t)}, 2);
  }
  return SpriteCel{Finish(c, kTableView + 2 + static_cast<uint32_t>(n)),
                   static_cast<int>(kPondX - kPondRX), static_cast<int>(kPondY - kPondRY)};
}

// Splash frame n (0-11): drops thrown up over the cards as one is pulled out.
SpriteCel SplashCel(int n) {
  Canvas c(160, 130);
  cairo_t* cr = c.Cr();
  const double rise = std::sin(std::min(n, 11) * kPi / 12);
  for (int d = 0; d < 14 && n > 0; ++d) {
    const double a = -kPi / 2 + (d - 6.5) * 0.2;
    const double dist = 20 + 40 * rise * (0.6 + 0.4 * ((d * 7) % 5) / 4.0);
    const double x = 80 + std::cos(a) * dist, y = 100 + std::sin(a) * dist + 18 * (1 - rise) * n / 11;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 2.5 + (d % 3), 0, 2 * kPi);
    c.SetColor(Color{0.85, 0.95, 1, 0.85 * rise});
    cairo_fill(cr);
  }
  return SpriteCel{Finish(c, kTableView + 14 + static_cast<uint32_t>(n)),
                   static_cast<int>(kPondX - 80), static_cast<int>(kPondY - 120)};
}

Sprite TableSprite() {
  Sprite sprite;
  sprite.loops.resize(1);
  auto& cels = sprite.loops[0];
  cels.push_back(SpriteCel{TablePicture(), 0, 0});
  cels.push_back(PondCel());
  for (int n = 0; n < 12; ++n) cels.push_back(RippleCel(n));
  for (int n = 0; n < 12; ++n) cels.push_back(SplashCel(n));
  return sprite;
}

// --- Hands -------------------------------------------------------------------------

// A gloved hand reaching along `angle` (its fingertips at (x, y)), with a
// sleeve behind it; holding a card's corner when asked.
void DrawHand(Canvas& c, double x, double y, double angle, bool holding) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  if (holding) {
    c.RoundedRectPath(-14, -30, 28, 38, 3);
    c.FillLinear(0, -30, 0, 8, {{0, Hex(0x1E6CA8)}, {1, Hex(0x0E3A66)}}, true);
    c.Stroke(Hex(0xE8F4FF), 1);
  }
  // Sleeve.
  c.RoundedRectPath(-34, -9, 18, 18, 4);
  c.FillLinear(-34, -9, -34, 9, {{0, Hex(0xD04A3A)}, {1, Hex(0x8A2418)}}, true);
  // Palm and fingers.
  c.RoundedRectPath(-20, -8, 16, 16, 6);
  c.SetColor(Hex(0xF2C49A));
  cairo_fill(cr);
  for (int f = 0; f < 4; ++f) {
    c.RoundedRectPath(-6, -7.5 + f * 4, 9 - (f == 0 || f == 3 ? 2 : 0), 3.6, 1.8);
    c.SetColor(Hex(0xF2C49A));
    cairo_fill_preserve(cr);
    c.Stroke(Hex(0xB07A50), 0.7);
  }
  c.RoundedRectPath(-20, -8, 16, 16, 6);
  c.Stroke(Hex(0xB07A50), 0.8);
  cairo_restore(cr);
}

// One cel of a hand at a point of its way, drawn in a box around it.
SpriteCel HandCel(double x, double y, double angle, bool holding, uint32_t seed) {
  constexpr int kBox = 90;
  Canvas c(kBox, kBox);
  DrawHand(c, kBox / 2.0, kBox / 2.0, angle, holding);
  return SpriteCel{Finish(c, seed), static_cast<int>(x - kBox / 2.0), static_cast<int>(y - kBox / 2.0)};
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// The fishing hand of a seat: out from the seat's cards to the pond, a
// card taken from the water, back to the seat.
Sprite FishingHand(int position) {
  const double sx = kShowSpot[position][0] + 27, sy = kShowSpot[position][1] + 38;
  const double angle = std::atan2(kPondY - sy, kPondX - sx);
  Sprite sprite;
  sprite.loops.resize(1);
  for (int n = 0; n < kFishingCels; ++n) {
    const double t = n < 4 ? 0.55 + 0.45 * n / 3.0 : 1.0 - (n - 3) / 6.0;
    sprite.loops[0].push_back(HandCel(Lerp(sx, kPondX, t), Lerp(sy, kPondY - 10, t), angle, n >= 4,
                                      kFishingViews[position] + static_cast<uint32_t>(n)));
  }
  return sprite;
}

// A reaching hand: from the asker to the opponent's cards until it grabs
// them, back with the card until it lets go, then away.
Sprite ReachingHand(const Reach& r) {
  const double ox = kShowSpot[r.opponent][0] + 27, oy = kShowSpot[r.opponent][1] + 38;
  const double ax = kShowSpot[r.asker][0] + 27, ay = kShowSpot[r.asker][1] + 38;
  const double angle = std::atan2(oy - ay, ox - ax);
  const int cels = r.release + 5;
  Sprite sprite;
  sprite.loops.resize(1);
  for (int n = 0; n < cels; ++n) {
    double t;
    if (n <= r.grab)
      t = 0.25 + 0.75 * n / r.grab;
    else if (n <= r.release)
      t = 1.0 - static_cast<double>(n - r.grab) / (r.release - r.grab);
    else
      t = -0.12 * (n - r.release);
    const bool holding = n > r.grab && n <= r.release;
    sprite.loops[0].push_back(HandCel(Lerp(ax, ox, t), Lerp(ay, oy, t), angle, holding,
                                      r.view + static_cast<uint32_t>(n)));
  }
  return sprite;
}

// --- The button and the mark -------------------------------------------------------

Sprite GoFishButton() {
  constexpr int w = 104, h = 40;
  struct Look {
    uint32_t top, bottom, ink;
    double shift;
  };
  const Look looks[4] = {{0x3A9AE0, 0x1A5A9A, 0xFFFFFF, 0},
                         {0x1A5A9A, 0x3A9AE0, 0xE0F0FF, 1},
                         {0x8AA0B0, 0x5A7080, 0xC8D0D8, 0},
                         {0x7AD0FF, 0x2A8AD0, 0xFFF6A0, 0}};
  Sprite sprite;
  sprite.loops.resize(1);
  for (const Look& look : looks) {
    Canvas c(w, h);
    c.RoundedRectPath(1, 1, w - 2, h - 2, 12);
    c.FillLinear(0, 0, 0, h, {{0, Hex(look.top)}, {1, Hex(look.bottom)}}, true);
    c.Stroke(Hex(0x0A2A4A), 2);
    DrawFish(c, kFish[1], 20 + look.shift, h / 2.0 + look.shift, 26);
    TextStyle label;
    label.pixelSize = 15;
    label.bold = true;
    label.color = Hex(look.ink);
    label.align = TextAlign::Center;
    c.Text(label, 66 + look.shift, 11 + look.shift, "Go Fish!");
    Image image = Finish(c, kButtonView + static_cast<uint32_t>(sprite.loops[0].size()));
    sprite.loops[0].push_back(SpriteCel{image, 510, 412});
  }
  return sprite;
}

Image HandWonMark() {
  Canvas c(38, 24);
  DrawFish(c, kFish[1], 19, 12, 30);
  return Finish(c, kMarkView);
}

// The Getting Started page: three seats' cards, the pond in the middle and
// the player's fan with a book laid down beside it.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2C8A86), Hex(0x14504E), Hex(0x0A2A28)}, 16, 22);
  t.Backs(5, 100, 3, 10, 0);
  t.Backs(4, 10, 10, 0, 9);
  t.Backs(4, MiniatureTable::kWidth - 26, 10, 0, 9);
  Canvas& c = t.Surface();
  cairo_t* cr = c.Cr();
  Ellipse(cr, 135, 44, 30, 14);
  c.FillRadial(130, 40, 2, 30, {{0, Hex(0x7CC8F0)}, {1, Hex(0x1E5E9A)}});
  t.Backs(3, 128, 34, 1, -1);
  t.Fan({{2, 7}, {3, 7}, {0, 9}, {1, 12}, {3, 13}}, 84, 60, 13);
  for (int k = 0; k < 4; ++k) t.Face({k, 5}, 186 + 5 * k, 58);
  DrawFish(c, kFish[1], 240, 30, 24);
  return t.Finish(kPageView);
}

// The help page's picture of the table: the pond with its cards, two
// computers' hands and the player's fish cards, a book being laid down.
Image HelpPicture() {
  Image table = TablePicture();
  Image pond = Pond();
  table.Composite(pond, static_cast<int>(kPondX - kPondRX - 12), static_cast<int>(kPondY - kPondRY - 12));
  const Image back = FishBack();
  table.Composite(back, 300, 180);
  for (int i = 0; i < 9; ++i) table.Composite(back, 240 + 20 * i, 15);
  for (int i = 0; i < 7; ++i) table.Composite(back, 113, 160 + 17 * i);
  const int hand[8][2] = {{2, 1}, {2, 3}, {5, 4}, {7, 2}, {9, 1}, {9, 4}, {11, 3}, {13, 2}};
  for (int i = 0; i < 8; ++i) table.Composite(FishFace(hand[i][0], hand[i][1]), 225 + 20 * i, 300);
  for (int k = 0; k < 4; ++k) table.Composite(FishFace(12, k + 1), 470 + 16 * k, 300);
  return table;
}

// --- Sounds ------------------------------------------------------------------------

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, 0.6);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

synth::Buffer Splash() {
  synth::Buffer b = synth::Silence(0.7);
  synth::Noise noise(5032);
  synth::AddNoise(b, noise, 0, 0.6, 0.9, {0.01, 0.25, 300, 5000, 900});
  synth::AddNoise(b, noise, 0.05, 0.3, 0.4, {0.005, 0.08, 2000, 9000, 0});
  return b;
}

synth::Buffer Plop() {
  synth::Buffer b = synth::Silence(0.35);
  synth::Timbre drop;
  drop.partials = {{1, 1, 0}, {2, 0.3, 0}};
  drop.attack = 0.002;
  drop.decay = 0.09;
  synth::AddNote(b, 0, 0.3, 520, 0.8, drop);
  synth::AddNote(b, 0.03, 0.2, 880, 0.3, drop);
  return b;
}

}  // namespace

void AddGoFishResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kTableView, "go fish: table, pond, ripples and splash", TableSprite());
  set.AddSprite(main, kFaceView, "go fish: fish card faces", FishFaces());
  set.AddSprite(main, kBackView, "go fish: fish card back", Sprite::Single(FishBack()));
  for (int p = 0; p < 4; ++p)
    set.AddSprite(main, kFishingViews[p], "go fish: fishing hand " + std::to_string(p),
                  FishingHand(p));
  for (const Reach& r : kReaches)
    set.AddSprite(main, r.view,
                  "go fish: reaching hand " + std::to_string(r.opponent) + std::to_string(r.asker),
                  ReachingHand(r));
  set.AddSprite(main, kButtonView, "go fish: Go Fish button", GoFishButton());
  set.AddSprite(main, kMarkView, "go fish: hand won mark", Sprite::Single(HandWonMark(), 1, 0));
  set.AddProgramFile("help/gofish-table.png", HelpPicture().PngBytes());
  set.AddSprite(main, kPageView, "getting started: go fish page", PagePicture(set));
  AddSound(set, kBookSound, "go fish: book sparkles", synth::Chime({84, 88, 91, 96}, 0.07, 0.9));
  AddSound(set, kGrabSound, "go fish: cards taken", synth::CardSlide(5031));
  AddSound(set, kSplashSound, "go fish: splash", Splash());
  AddSound(set, kPlopSound, "go fish: plop", Plop());
}

}  // namespace resgen
