/*
 * Draws the frames of a film in five scenes and lists when its sounds fall. FilmArt paints the
 * ready-made pictures once, at construction; after that FilmPictures::Draw finds the scene for a
 * time, and DrawScene runs that scene's function with the seconds since its start. The scenes keep
 * no state between frames: places and sizes come from the time and from hashes with fixed seeds,
 * so frames can be drawn in any order. Effects and the scenes share timing functions such as
 * DealLands and TileLands, so a change there moves the picture and its sound together.
 */
#include "tools/resgen/FilmScenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/resgen/CardArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/CharacterArt.h"
#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/Textures.h"
#include "tools/resgen/TileArt.h"

namespace resgen::film {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFade = 0.35;  // cross-fade between scenes, seconds

const Color kGold = Hex(0xE2B65A);
const Color kCream = Hex(0xFBF4E2);

// --- Small helpers -----------------------------------------------------------------

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before `from`, 1 after `from + length`, smooth between.
double Progress(double t, double from, double length) { return Clamp01((t - from) / length); }
// Progress runs evenly; these curves shape it. This one starts fast and settles: halfway in time,
// 0.5 gives 1 - 0.125 = 0.875.
double EaseOut(double u) { return 1 - std::pow(1 - u, 3); }
double EaseInOut(double u) { return u * u * (3 - 2 * u); }
// Shoots past 1 and falls back, for things that pop into place: 0.5 gives about 1.088, the peak is
// about 1.1 near 0.58, and 1 gives 1.
double EaseOutBack(double u) {
  constexpr double s = 1.70158;
  double v = u - 1;
  return 1 + v * v * ((s + 1) * v + s);
}
// Maps the low 24 bits of a hash to 0 through 1, both ends included, as 16777215 is 0xFFFFFF.
double Unit(uint32_t h) { return (h & 0xFFFFFF) / 16777215.0; }

// A cairo picture made once from a straight-RGBA image.
class Picture {
 public:
  Picture() = default;
  // The Picture owns the surface from here on and destroys it; declaring the moves below rules out
  // copies, which would destroy it twice.
  explicit Picture(const Image& image) : surface(image.ToSurface()) {
    width = image.Width();
    height = image.Height();
  }
  ~Picture() {
    if (surface) cairo_surface_destroy(surface);
  }
  Picture(Picture&& o) noexcept : surface(o.surface), width(o.width), height(o.height) {
    o.surface = nullptr;
  }
  Picture& operator=(Picture&& o) noexcept {
    std::swap(surface, o.surface);
    std::swap(width, o.width);
    std::swap(height, o.height);
    return *this;
  }

  // Centred on (cx, cy), turned and scaled about its centre.
  void Draw(cairo_t* cr, double cx, double cy, double scale = 1, double angle = 0,
            double alpha = 1) const {
    // A Picture without a surface, such as captions[0], draws nothing. A scale of 0 has to stop
    // here as well, since cairo can't invert such a matrix and would put the context into an error
    // state.
    if (!surface || alpha <= 0 || scale <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, -width / 2.0, -height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  // With its top-left corner at (x, y), unscaled.
  void DrawAt(cairo_t* cr, double x, double y, double alpha = 1) const {
    Draw(cr, x + width / 2.0, y + height / 2.0, 1, 0, alpha);
  }
  cairo_surface_t* Surface() const { return surface; }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0;
};

// A four-pointed star of light.
void Sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
  if (alpha <= 0.01 || size <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, 0, -size);
  // Eight steps of 45 degrees clockwise from the top, with the even ones at the tips and the odd
  // ones in the notches at 0.22 of the size; step 8 returns to the start.
  for (int i = 1; i <= 8; ++i) {
    double a = i * kPi / 4;
    double r = i % 2 == 0 ? size : size * 0.22;
    cairo_line_to(cr, std::sin(a) * r, -std::cos(a) * r);
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 0.96, 0.82, alpha);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, size * 0.45, 0, 2 * kPi);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

// Text on a transparent picture just big enough, with a soft shadow.
Image TextPicture(const TextStyle& style, const std::string& text) {
  double w = 0, h = 0;
  {
    Canvas probe(4, 4);
    probe.MeasureText(style, text, &w, &h);
  }
  int pad = 8;
  Canvas c(static_cast<int>(std::ceil(w)) + 2 * pad, static_cast<int>(std::ceil(h)) + 2 * pad);
  TextStyle centred = style;
  centred.align = TextAlign::Center;
  TextStyle shadow = centred;
  shadow.color = Hex(0x000000, 0.6);
  c.Text(shadow, c.Width() / 2.0 + 2, pad + 3, text);
  c.Text(centred, c.Width() / 2.0, pad, text);
  return c.ToImage();
}

// A caption plaque: dark glass in a gold frame with the words in cream.
Image CaptionPicture(const std::string& text) {
  TextStyle style{"DejaVu Serif", 25, true, false, kCream, TextAlign::Center};
  double w = 0, h = 0;
  {
    Canvas probe(4, 4);
    probe.MeasureText(style, text, &w, &h);
  }
  double plateW = std::ceil(w) + 56, plateH = 54;
  Canvas c(static_cast<int>(plateW) + 8, static_cast<int>(plateH) + 8);
  c.RoundedRectPath(4, 4, plateW, plateH, 12);
  c.FillLinear(0, 4, 0, 4 + plateH, {{0, Hex(0x1A140E, 0.82)}, {1, Hex(0x0C0906, 0.9)}}, true);
  c.Stroke(kGold, 2);
  c.RoundedRectPath(9, 9, plateW - 10, plateH - 10, 8);
  c.Stroke(Hex(0xE2B65A, 0.4), 1);
  c.Text(style, c.Width() / 2.0, 4 + (plateH - h) / 2, text);
  return c.ToImage();
}

// The title scene's night-blue ground with faint suits.
Image NightGround(uint32_t seed) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillRadial(kWidth / 2.0, 200, 30, 440,
               {{0, Hex(0x23407A)}, {0.55, Hex(0x0E1B3C)}, {1, Hex(0x03060E)}});
  StrewFaintSuits(c, 40, seed);
  return DitheredPicture(c, seed);
}

Image TableOfWood() {
  Canvas c(kWidth, kHeight);
  DrawLitWood(c, 9311);
  return DitheredPicture(c, 9312);
}

// The stage of the characters: warm velvet under a spotlight.
Image Stage() {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  c.FillRadial(kWidth / 2.0, 190, 40, 460,
               {{0, Hex(0x7A3048)}, {0.5, Hex(0x40162A)}, {1, Hex(0x12060C)}});
  for (double y : {190.0, 360.0}) {  // the two rows stand on soft ledges of light
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, y);
    cairo_scale(cr, 1, 0.09);
    cairo_arc(cr, 0, 0, 300, 0, 2 * kPi);
    // The path outlives the restore, so the ellipse stays flat, with radii of 300 and 27, while
    // the gradient below is laid in unscaled units.
    cairo_restore(cr);
    c.FillRadial(kWidth / 2.0, y, 10, 300, {{0, Hex(0xFFD9A0, 0.28)}, {1, Hex(0xFFD9A0, 0)}});
  }
  return DitheredPicture(c, 9313);
}

// --- The title scene's pieces --------------------------------------------------------

constexpr double kAceScale = 1.9;
constexpr std::array<double, 4> kFanAngles{-0.36, -0.12, 0.12, 0.36};
constexpr std::array<int, 4> kAceSuits{0, 3, 1, 2};  // spades, hearts, clubs, diamonds

double AceLands(int i) { return 0.95 + 0.25 * i; }
void AceRest(int i, double& x, double& y) {
  x = kWidth / 2.0 + std::sin(kFanAngles[i]) * 380;
  y = 700 - std::cos(kFanAngles[i]) * 380;
}

constexpr double kTitleIn = 1.6;
constexpr double kSubtitleIn = 2.3;
constexpr double kShine = 3.0;
constexpr double kTitleY = 112;  // the title's centre
constexpr double kSubtitleY = 184;

// --- The solitaire scene's pieces -----------------------------------------------------

constexpr double kColumnStep = 82;
constexpr double kColumnX0 = (kWidth - (6 * kColumnStep + kCardWidth)) / 2;
constexpr double kTopY = 24;
constexpr double kTableauY = 118;
constexpr double kDealStart = 0.2;
constexpr double kDealStep = 0.065;
constexpr double kDealFlight = 0.26;
// The top card of each column: rank and suit (spades, clubs, diamonds, hearts).
constexpr std::array<std::array<int, 2>, 7> kTopCards{
    {{13, 0}, {7, 3}, {12, 2}, {3, 1}, {9, 3}, {11, 1}, {5, 2}}};
constexpr std::array<int, 4> kFoundationSuits{0, 3, 1, 2};

struct Deal {
  int column, row;
};
// Deals row by row, each row starting one column further right, which makes 7 + 6 + 5 + 4 + 3 + 2
// + 1 = 28 cards. Column c ends at row c, which is how SolitaireScene knows the card to turn face
// up.
std::vector<Deal> DealOrder() {
  std::vector<Deal> order;
  for (int row = 0; row < 7; ++row)
    for (int column = row; column < 7; ++column) order.push_back({column, row});
  return order;
}
// Card 0 lands at 0.46 s and card 27 at 2.215 s; the last has turned over by 2.365 s, before the
// first ace leaves at AceHome(0) = 2.45 s.
double DealLands(int k) { return kDealStart + k * kDealStep + kDealFlight; }
double AceHome(int i) { return 2.45 + 0.25 * i; }

// --- The Mahjong scene's pieces ------------------------------------------------------

struct TileSpot {
  double x, y;  // the face's top-left
  int kind;     // 0-4 dots 1-5, 5-9 bamboo 1-5
};
// Lays 12 tiles, then 8, then 2, from the bottom layer up, so drawing them in list order puts the
// upper ones on top. The last two are the matched pair, and MahjongScene finds them by that
// position.
std::vector<TileSpot> TileLayout() {
  std::vector<TileSpot> spots;
  const double x0 = (kWidth - (5 * 66 + kTileFaceWidth)) / 2;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i) spots.push_back({x0 + i * 66, 150.0 + row * 90, 0});
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 4; ++i) spots.push_back({x0 + 66 + i * 66 - 9, 139.0 + row * 90, 0});
  for (int i = 0; i < 2; ++i) spots.push_back({x0 + 2 * 66 + i * 66 - 18, 173, 0});
  // The hash gives the same kinds on each call, which matters because the layout is built anew for
  // each Mahjong frame. The pair is left out and set below.
  for (size_t k = 0; k + 2 < spots.size(); ++k)
    spots[k].kind = static_cast<int>(HashPoint(static_cast<int32_t>(k), 5, 9320) % 10);
  spots[spots.size() - 2].kind = spots.back().kind = 4;  // the pair on top: five dots
  return spots;
}
constexpr double kTileStart = 0.15;
constexpr double kTileStep = 0.06;
constexpr double kTileFall = 0.32;
double TileLands(int k) { return kTileStart + k * kTileStep + kTileFall; }
constexpr double kPairGlow = 2.25;
constexpr double kPairLift = 3.0;

// --- The characters' scene ------------------------------------------------------------

constexpr double kFigureScale = 1.2;
constexpr double kPopStart = 0.15;
constexpr double kPopStep = 0.16;
constexpr double kHello = 2.45;  // they all say hello
double CharacterPops(int k) { return kPopStart + k * kPopStep; }
// Five to a row: figure 7 stands at 72 + 2 * 124 = 320 in the lower row. The feet are 12 above the
// ledge centres in Stage, 190 and 360, so change both together.
void CharacterSpot(int k, double& cx, double& bottom) {
  cx = 72 + (k % 5) * 124.0;
  bottom = k < 5 ? 178 : 348;
}

constexpr double kCaptionIn = 0.9;
constexpr double kCaptionY = 428;

}  // namespace

// --- Effects ---------------------------------------------------------------------------

std::vector<EffectAt> Effects(const Timeline& tl) {
  // Times are seconds of the whole film. The list goes scene by scene but isn't sorted within one:
  // the last ace lands at 1.7 s and is listed before the chime at 1.6 s.
  std::vector<EffectAt> out;
  double s0 = tl.SceneStart(0), s1 = tl.SceneStart(1), s2 = tl.SceneStart(2),
         s3 = tl.SceneStart(3), s4 = tl.SceneStart(4);
  for (int i = 0; i < 4; ++i) out.push_back({s0 + AceLands(i), Effect::CardLands, i});
  out.push_back({s0 + kTitleIn, Effect::Chime, 0});
  out.push_back({s0 + kShine, Effect::Shine, 0});
  out.push_back({s1, Effect::Shuffle, 0});
  // 28 is the size of DealOrder and has to follow it.
  for (int k = 0; k < 28; ++k) out.push_back({s1 + DealLands(k), Effect::CardDealt, k});
  // 0.3 is the flight time of an ace in SolitaireScene, so the sound falls as it lands.
  for (int i = 0; i < 4; ++i) out.push_back({s1 + AceHome(i) + 0.3, Effect::CardLands, i});
  std::vector<TileSpot> tiles = TileLayout();
  for (size_t k = 0; k < tiles.size(); ++k)
    out.push_back({s2 + TileLands(static_cast<int>(k)), Effect::TileLands, static_cast<int>(k)});
  out.push_back({s2 + kPairLift, Effect::PairLifts, 0});
  for (int k = 0; k < kCastSize; ++k) out.push_back({s3 + CharacterPops(k) + 0.1, Effect::Pop, k});
  out.push_back({s4 + 0.2, Effect::Shine, 1});
  return out;
}

// --- The art ---------------------------------------------------------------------------

class FilmArt {
 public:
  FilmArt();

  Picture night, wood, stage, felt;
  std::array<Picture, 4> bigAces;
  Picture title, subtitle;
  // Entry 0 stays empty, as the title scene draws no caption; the others go by scene number.
  std::array<Picture, 4> captions;
  Picture back;  // the solitaire scene's card back
  std::array<Picture, 7> topCards;
  std::array<Picture, 4> aces;
  std::array<Picture, 10> tiles;
  struct Figure {
    Picture rest, shut, pleased;
    std::array<Picture, 4> talk;
    Picture name;
  };
  std::array<Figure, kCastSize> figures;
};

namespace {

// The offset of 2 leaves a margin around the face, which MahjongScene takes off again when it
// places the tile. Kind 7 is bamboo 7 - 4 = 3.
Image TileImage(int kind) {
  Canvas c(80, 104);
  if (kind < 5)
    DotsTile(c, 2, 2, kind + 1);
  else
    BambooTile(c, 2, 2, kind - 4);
  return c.ToImage();
}

Image FigureImage(int k, const cast::Pose& pose) {
  cast::Frame frame;
  frame.width = static_cast<int>(std::ceil(100 * kFigureScale));
  frame.height = static_cast<int>(std::ceil(84 * kFigureScale));
  frame.scale = kFigureScale;
  frame.mirrored = k % 5 >= 3;  // the right-hand figures face the middle
  return cast::DrawFigure(cast::ArtOf(k).look, pose, cast::kLayerAll, frame);
}

}  // namespace

FilmArt::FilmArt() {
  night = Picture(NightGround(9310));
  wood = Picture(TableOfWood());
  stage = Picture(Stage());
  FeltLook look;
  look.seed = 9314;
  felt = Picture(FeltImage(kWidth, kHeight, look));
  for (int i = 0; i < 4; ++i)
    bigAces[i] = Picture(WithDropShadow(DrawCardFace(0, 1, kAceSuits[i], kAceScale), 4, 6, 5,
                                        Hex(0x000000, 0.45)));
  title = Picture(TextPicture({"DejaVu Serif", 88, true, false, kGold, TextAlign::Center}, "Vardek"));
  subtitle =
      Picture(TextPicture({"DejaVu Sans", 22, false, false, kCream, TextAlign::Center},
                          "Card & Tile Games"));
  const char* const captionTexts[4] = {"", "Fifty solitaire games", "Three Mahjong tile games",
                                       "Card games with ten friendly characters"};
  for (int i = 1; i < 4; ++i) captions[i] = Picture(CaptionPicture(captionTexts[i]));
  back = Picture(DrawCardBack(0));
  for (int c = 0; c < 7; ++c) topCards[c] = Picture(DrawCardFace(0, kTopCards[c][0], kTopCards[c][1]));
  for (int i = 0; i < 4; ++i) aces[i] = Picture(DrawCardFace(0, 1, kFoundationSuits[i]));
  for (int kind = 0; kind < 10; ++kind) tiles[kind] = Picture(TileImage(kind));
  const int32_t mouths[4] = {kMouthOpen, kMouthRound, kMouthSmall, kMouthWide};
  for (int k = 0; k < kCastSize; ++k) {
    Figure& f = figures[k];
    f.rest = Picture(FigureImage(k, cast::IdlePose(cast::kIdleRest)));
    f.shut = Picture(FigureImage(k, cast::IdlePose(cast::kIdleShut)));
    f.pleased = Picture(FigureImage(k, cast::IdlePose(cast::kIdlePleased)));
    for (int m = 0; m < 4; ++m) {
      cast::Pose pose = cast::IdlePose(cast::kIdleSmile);
      pose.mouth = mouths[m];
      pose.brow = 0.4;
      f.talk[m] = Picture(FigureImage(k, pose));
    }
    f.name = Picture(TextPicture({"DejaVu Sans", 14, true, false, kCream, TextAlign::Center},
                                 std::string(kCast[k].name)));
  }
}

// --- Scenes ------------------------------------------------------------------------------

namespace {

// The caption slides up 90 while it fades in, from 0.9 s to 1.35 s. At 1.0 s the eased value is
// about 0.53, so it stands near y 470 at 53 percent.
void DrawCaption(cairo_t* cr, const Picture& caption, double t) {
  double u = EaseOut(Progress(t, kCaptionIn, 0.45));
  caption.Draw(cr, kWidth / 2.0, kCaptionY + (1 - u) * 90, 1, 0, u);
}

void DrawTwinkles(cairo_t* cr, double t, uint32_t seed) {
  for (int i = 0; i < 26; ++i) {
    double x = Unit(HashPoint(i, 1, seed)) * kWidth, y = Unit(HashPoint(i, 2, seed)) * 300;
    double phase = Unit(HashPoint(i, 3, seed)) * 2 * kPi, speed = 2 + 3 * Unit(HashPoint(i, 4, seed));
    // The sixth power narrows the sine to short flashes: 0.9 gives 0.53 but 0.7 only 0.12. The
    // negative half is cut to 0, which Sparkle skips.
    double a = std::pow(std::max(0.0, std::sin(t * speed + phase)), 6);
    Sparkle(cr, x, y, 3 + 5 * Unit(HashPoint(i, 5, seed)), a * 0.8);
  }
}

// The shine: a band of light sweeping across the title's letters.
void DrawShine(cairo_t* cr, const Picture& title, double t, double from) {
  double u = Progress(t, from, 0.8);
  if (u <= 0 || u >= 1) return;
  double left = kWidth / 2.0 - title.Width() / 2.0, top = kTitleY - title.Height() / 2.0;
  // The middle of the band runs from 80 left of the title to 80 right of it; the gradient goes
  // down as well as across, so the band leans.
  double x = left - 80 + u * (title.Width() + 160);
  cairo_pattern_t* band = cairo_pattern_create_linear(x - 50, top, x + 50, top + title.Height());
  cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 0.9, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 0.92, 0.85);
  cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 0.9, 0);
  cairo_set_source(cr, band);
  // The title's own picture is the mask, so no light falls between the letters. That fits only
  // where the title stands at full size, so the sweep has to start after DrawTitleWords has
  // finished growing it: 3.0 s against 1.6 + 0.7 = 2.3 s.
  cairo_mask_surface(cr, title.Surface(), left, top);
  cairo_pattern_destroy(band);
}

// Takes the seconds since each line began; a negative time draws nothing, and a large one, such as
// FinaleScene's 10, draws the words at rest.
void DrawTitleWords(cairo_t* cr, const FilmArt& art, double titleT, double subtitleT) {
  double u = Progress(titleT, 0, 0.7);
  if (u > 0) art.title.Draw(cr, kWidth / 2.0, kTitleY, 0.6 + 0.4 * EaseOutBack(u), 0, Clamp01(u * 2));
  double v = EaseOut(Progress(subtitleT, 0, 0.6));
  if (v > 0) art.subtitle.Draw(cr, kWidth / 2.0, kSubtitleY + (1 - v) * 12, 1, 0, v);
}

void DrawFan(cairo_t* cr, const FilmArt& art, double t) {
  // The corners the aces fly in from, and the turns they make.
  const double from[4][2] = {{-120, -140}, {kWidth + 120.0, -140}, {-140, kHeight + 160.0},
                             {kWidth + 140.0, kHeight + 160.0}};
  for (int i = 0; i < 4; ++i) {
    double start = AceLands(i) - 0.75;
    double u = Progress(t, start, 0.75);
    if (u <= 0) continue;
    double e = EaseOut(u);
    double rx, ry;
    AceRest(i, rx, ry);
    double x = from[i][0] + (rx - from[i][0]) * e, y = from[i][1] + (ry - from[i][1]) * e;
    // One full turn that runs out as the card arrives: the spin of even cards climbs from -2 pi to
    // 0 and that of odd ones falls from 2 pi to 0. It has to end at 0 so the card rests at its fan
    // angle.
    double spin = (i % 2 == 0 ? -1 : 1) * 2 * kPi * (1 - e);
    art.bigAces[i].Draw(cr, x, y, 1, kFanAngles[i] + spin);
  }
}

void TitleScene(cairo_t* cr, const FilmArt& art, double t) {
  art.night.DrawAt(cr, 0, 0);
  DrawTwinkles(cr, t, 9330);
  DrawFan(cr, art, t);
  DrawTitleWords(cr, art, t - kTitleIn, t - kSubtitleIn);
  if (t > kTitleIn) DrawShine(cr, art.title, t, kShine);
}

void SolitaireScene(cairo_t* cr, const FilmArt& art, double t) {
  art.felt.DrawAt(cr, 0, 0);
  double stockX = kColumnX0, stockY = kTopY;
  // Empty places: a faint outline for each foundation.
  for (int i = 0; i < 4; ++i) {
    double x = kColumnX0 + (3 + i) * kColumnStep;
    cairo_rectangle(cr, x + 0.5, kTopY + 0.5, kCardWidth - 1, kCardHeight - 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  art.back.DrawAt(cr, stockX, stockY);
  std::vector<Deal> order = DealOrder();
  // Cards are drawn in deal order, so a later row covers the one above it, which lies 14 higher.
  for (size_t k = 0; k < order.size(); ++k) {
    double lands = DealLands(static_cast<int>(k));
    double u = Progress(t, lands - kDealFlight, kDealFlight);
    if (u <= 0) continue;
    const Deal& d = order[k];
    double tx = kColumnX0 + d.column * kColumnStep, ty = kTableauY + d.row * 14;
    double e = EaseOut(u);
    double x = stockX + (tx - stockX) * e, y = stockY + (ty - stockY) * e;
    bool faceUp = d.row == d.column;
    // The top card turns over as it lands: it narrows, then shows its face.
    double turn = faceUp ? Progress(t, lands - 0.05, 0.2) : 0;
    double squeeze = std::abs(std::cos(turn * kPi));
    // The picture changes at the half turn, where the card is at its narrowest and the swap
    // doesn't show.
    const Picture& shown = faceUp && turn >= 0.5 ? art.topCards[d.column] : art.back;
    cairo_save(cr);
    cairo_translate(cr, x + kCardWidth / 2.0, y + kCardHeight / 2.0);
    // The floor of 0.02 keeps the edge-on card from giving cairo a zero scale.
    cairo_scale(cr, std::max(0.02, squeeze), 1);
    shown.DrawAt(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
    cairo_restore(cr);
  }
  for (int i = 0; i < 4; ++i) {
    double u = Progress(t, AceHome(i), 0.3);
    if (u <= 0) continue;
    double e = EaseOut(u);
    double tx = kColumnX0 + (3 + i) * kColumnStep;
    // Stock and foundations share a row, so only x travels; the sine lifts the card by up to 26
    // midway and brings it back to the row.
    double x = stockX + (tx - stockX) * e, y = stockY - std::sin(u * kPi) * 26;
    art.aces[i].DrawAt(cr, x, y);
  }
  DrawCaption(cr, art.captions[1], t);
}

void MahjongScene(cairo_t* cr, const FilmArt& art, double t) {
  art.wood.DrawAt(cr, 0, 0);
  std::vector<TileSpot> spots = TileLayout();
  size_t pairFrom = spots.size() - 2;
  for (size_t k = 0; k < spots.size(); ++k) {
    const TileSpot& s = spots[k];
    double lands = TileLands(static_cast<int>(k));
    double u = Progress(t, lands - kTileFall, kTileFall);
    if (u <= 0) continue;
    // Falls from 340 above and speeds up on the way: halfway in time it is still 340 * 0.75 = 255
    // up.
    double y = s.y - 340 * (1 - u * u);
    double alpha = Clamp01(u * 4);
    if (k >= pairFrom) {  // the matched pair lifts away
      double lift = Progress(t, kPairLift, 0.6);
      y -= 220 * EaseInOut(lift);
      alpha *= 1 - lift;
    }
    art.tiles[s.kind].DrawAt(cr, s.x - 2, y - 2, alpha);
  }
  // The pair glows before it goes.
  double glow = Progress(t, kPairGlow, 0.3) * (1 - Progress(t, kPairLift, 0.3));
  if (glow > 0) {
    double pulse = 0.55 + 0.45 * std::sin((t - kPairGlow) * 9);
    for (size_t k = pairFrom; k < spots.size(); ++k) {
      cairo_new_path(cr);
      cairo_rectangle(cr, spots[k].x - 3, spots[k].y - 3, kTileFaceWidth + 6, kTileFaceHeight + 6);
      cairo_set_source_rgba(cr, 1, 0.85, 0.35, glow * pulse);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  }
  double lift = Progress(t, kPairLift, 0.6);
  if (lift > 0 && lift < 1) {
    for (int i = 0; i < 10; ++i) {
      double x = spots[pairFrom].x + 30 + Unit(HashPoint(i, 1, 9340)) * 110;
      double y = spots[pairFrom].y + 60 - 220 * EaseInOut(lift) + Unit(HashPoint(i, 2, 9340)) * 60;
      Sparkle(cr, x, y, 4 + 5 * Unit(HashPoint(i, 3, 9340)), (1 - lift) * 0.9);
    }
  }
  DrawCaption(cr, art.captions[2], t);
}

void CharactersScene(cairo_t* cr, const FilmArt& art, double t) {
  art.stage.DrawAt(cr, 0, 0);
  for (int k = 0; k < kCastSize; ++k) {
    double u = Progress(t, CharacterPops(k), 0.38);
    if (u <= 0) continue;
    const FilmArt::Figure& f = art.figures[k];
    double cx, bottom;
    CharacterSpot(k, cx, bottom);
    // Pleased as they arrive, then blinking now and then; at the hello
    // everyone talks at once.
    const Picture* shown = &f.rest;
    double since = t - CharacterPops(k);
    // Each figure has its own offset into a 2.3 s cycle and shuts its eyes for the first 0.13 s of
    // it, so they don't all blink together.
    double phase = std::fmod(t + Unit(HashPoint(k, 1, 9350)) * 2.3, 2.3);
    // The order of the tests is the priority: arriving, then the hello, then a blink. While
    // talking, the mouth changes every 0.09 s and is shifted by k: 0.2 s into the hello, figure 3
    // has 2.22 + 3 = 5.22, cut to 5, and 5 % 4 = 1.
    if (since < 0.7)
      shown = &f.pleased;
    else if (t >= kHello && t < kHello + 1.1)
      shown = &f.talk[static_cast<size_t>((t - kHello) / 0.09 + k) % 4];
    else if (phase < 0.13)
      shown = &f.shut;
    double scale = EaseOutBack(u);
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_scale(cr, scale, scale);
    shown->DrawAt(cr, -shown->Width() / 2.0, -shown->Height());
    cairo_restore(cr);
    f.name.Draw(cr, cx, bottom + 14, 1, 0, Progress(t, CharacterPops(k) + 0.2, 0.3));
  }
  DrawCaption(cr, art.captions[3], t);
}

void FinaleScene(cairo_t* cr, const FilmArt& art, double t) {
  art.night.DrawAt(cr, 0, 0);
  // The same seed keeps the title scene's stars in place; the 7 only moves them on in their
  // cycles.
  DrawTwinkles(cr, t + 7, 9330);
  DrawFan(cr, art, 10);  // the fan at rest
  DrawTitleWords(cr, art, 10, 10);
  // Two of the characters step up at the sides, pleased.
  for (int side = 0; side < 2; ++side) {
    // Figure 9 is drawn mirrored and figure 0 is not, so both face the middle.
    const FilmArt::Figure& f = art.figures[side == 0 ? 0 : 9];
    double u = EaseOutBack(Progress(t, 0.15 + 0.2 * side, 0.45));
    if (u <= 0) continue;
    const Picture& shown = t < 1.4 ? f.pleased : f.rest;
    double x = side == 0 ? 58 : kWidth - 58.0;
    cairo_save(cr);
    cairo_translate(cr, x, kHeight + 4);
    cairo_scale(cr, 1.35 * u, 1.35 * u);
    shown.DrawAt(cr, -shown.Width() / 2.0, -shown.Height());
    cairo_restore(cr);
  }
  DrawShine(cr, art.title, t, 0.2);
  // A burst of sparkles from the title.
  double u = Progress(t, 0, 1.8);
  if (u < 1) {
    for (int i = 0; i < 44; ++i) {
      double angle = Unit(HashPoint(i, 1, 9360)) * 2 * kPi;
      double speed = 140 + 260 * Unit(HashPoint(i, 2, 9360));
      double d = speed * EaseOut(u);
      double x = kWidth / 2.0 + std::cos(angle) * d * 1.3;
      // The burst is flattened, 1.3 wide to 0.8 high, and sinks with the square of time. At u =
      // 0.5 a sparkle of speed 270 has a distance of 270 * 0.875 = 236.25 and has dropped 22.5.
      double y = kTitleY + std::sin(angle) * d * 0.8 + 90 * u * u;
      Sparkle(cr, x, y, 3 + 6 * Unit(HashPoint(i, 3, 9360)), (1 - u) * 0.95);
    }
  }
}

}  // namespace

// --- Frames ------------------------------------------------------------------------------

FilmPictures::FilmPictures(const Timeline& tl) : timeline(tl), art(std::make_unique<FilmArt>()) {}

// Defined here, where FilmArt is a complete type, as the unique_ptr needs for deleting it.
FilmPictures::~FilmPictures() = default;

void FilmPictures::DrawScene(cairo_t* cr, int scene, double t) const {
  switch (scene) {
    case 0:
      TitleScene(cr, *art, t);
      break;
    case 1:
      SolitaireScene(cr, *art, t);
      break;
    case 2:
      MahjongScene(cr, *art, t);
      break;
    case 3:
      CharactersScene(cr, *art, t);
      break;
    default:
      FinaleScene(cr, *art, t);
      break;
  }
}

void FilmPictures::Draw(cairo_t* cr, double seconds) const {
  // Searches backwards for the last scene that has begun; a time before the first start still
  // gives scene 0.
  int scene = kScenes - 1;
  while (scene > 0 && seconds < timeline.SceneStart(scene)) --scene;
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  DrawScene(cr, scene, seconds - timeline.SceneStart(scene));
  // The next scene fades in over the end of this one.
  if (scene + 1 < kScenes) {
    double next = timeline.SceneStart(scene + 1);
    // In the last 0.35 s the next scene is laid on top, held at its time 0, so it goes on from the
    // same picture when its turn comes.
    double mix = Progress(seconds, next - kFade, kFade);
    if (mix > 0) {
      // The group makes the scene one flat picture first, so its layers fade together rather than
      // showing through one another.
      cairo_push_group(cr);
      DrawScene(cr, scene + 1, 0);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, EaseInOut(mix));
    }
  }
  // In from black at the start, out to black at the end.
  double dark = std::max(1 - Progress(seconds, 0, 0.45), Progress(seconds, timeline.Length() - 1.0, 0.95));
  // The greater of the two fades counts. The end fade takes 0.95 s of the last second, so the
  // final 0.05 s is fully black.
  if (dark > 0) {
    cairo_set_source_rgba(cr, 0, 0, 0, dark);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

}  // namespace resgen::film
