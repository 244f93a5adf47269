// The five timed arcade solitaire games' own pictures and sounds: the board
// each one shows in place of the table (Fast 21 1016, Best 21 1015, 3 Towers
// 1014, Sum 11 1018, Pick 2 1017), 3 Towers' peak markers (1011), and the
// sounds of their plays: a five-card hand (7003), a column at 21 (7004), a
// sum of 11 (7005), an empty grid (7006), a refused or busted card (7008),
// the three peaks (7009-7011), a pair (7012), a sequence (7013) and a
// tower card played (7014).
//
// A board is a night-blue playing field with the game's name, dark panels
// behind the game's counters (the digits stand at the places the games
// give them), a box above every blackjack column for its count, and
// captions under the piles. The arcade display's frame (1019) draws the
// score and the time over it.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/ArcadeArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kCardW = 54, kCardH = 76;
constexpr int kDigitW = 13, kDigitH = 20;

const Color kPanel = Hex(0x10151C);
const Color kPanelEdge = Hex(0xB8A27A);
const Color kCaption = Hex(0xFFF3D6);
const Color kGold = Hex(0xFFC23A);

// A counter's two digits: their left digit's x (the tens) and their y.
struct Counter {
  int tensX, y;
  const char* caption;
};

// A pile's place on the board with the caption written under it.
struct Place {
  int x, y;
  const char* caption;
};

struct BoardLook {
  uint32_t number;
  const char* name;
  const char* title;
  uint32_t top, bottom;  // the field's gradient
  std::vector<Counter> counters;
  std::vector<int> columnTensX;  // blackjack count boxes, at y 112
  std::vector<Place> places;
  std::vector<std::pair<int, int>> spots;  // card outlines drawn faintly
};

void Field(Canvas& c, const BoardLook& look) {
  cairo_rectangle(c.Cr(), 0, 0, kWidth, kHeight);
  c.FillLinear(0, 0, 0, kHeight, {{0, Hex(look.top)}, {1, Hex(look.bottom)}});
  // A faint lattice, brighter towards the middle.
  for (int x = 0; x < kWidth; x += 32) {
    cairo_move_to(c.Cr(), x + 0.5, 0);
    cairo_line_to(c.Cr(), x + 0.5, kHeight);
  }
  for (int y = 0; y < kHeight; y += 32) {
    cairo_move_to(c.Cr(), 0, y + 0.5);
    cairo_line_to(c.Cr(), kWidth, y + 0.5);
  }
  c.Stroke(Hex(0xFFFFFF, 0.035), 1);
  cairo_rectangle(c.Cr(), 0, 0, kWidth, kHeight);
  c.FillRadial(kWidth / 2.0, kHeight / 2.0, 60, 420,
               {{0, Hex(0xFFFFFF, 0.07)}, {1, Hex(0x000000, 0.25)}});
}

void Title(Canvas& c, const char* title) {
  TextStyle glow{"DejaVu Sans", 30, true, true, Hex(0x66B8FF, 0.45), TextAlign::Left};
  c.Text(glow, 21, 15, title);
  TextStyle text{"DejaVu Sans", 30, true, true, kGold, TextAlign::Left};
  c.Text(text, 19, 13, title);
}

// A sunken panel behind a counter's two digits, its caption above it.
void CounterPanel(Canvas& c, const Counter& counter) {
  const double l = counter.tensX - 6, t = counter.y - 5;
  const double w = 2 * 14 + 12 - 1, h = kDigitH + 10;
  c.RoundedRectPath(l, t, w, h, 4);
  c.SetColor(kPanel);
  cairo_fill_preserve(c.Cr());
  c.Stroke(kPanelEdge, 1.5);
  TextStyle style{"DejaVu Sans", 10, true, false, kCaption, TextAlign::Center};
  c.Text(style, l + w / 2, t - 14, counter.caption);
}

// The box above a blackjack column where its count shows.
void ColumnBox(Canvas& c, int tensX) {
  const double l = tensX - 5, t = 108, w = 2 * 14 + 10, h = kDigitH + 7;
  c.RoundedRectPath(l, t, w, h, 3);
  c.SetColor(kPanel);
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0x6FA0D8), 1.2);
}

// Under the place, clear of the stacked edge the stock's pile shows below
// its top card.
constexpr int kCaptionGap = 9;

void PlaceCaption(Canvas& c, const Place& place) {
  TextStyle style{"DejaVu Sans", 10, true, false, Hex(0xC8DCF0), TextAlign::Center};
  c.Text(style, place.x + kCardW / 2.0, place.y + kCardH + kCaptionGap, place.caption);
}

void CardSpot(Canvas& c, int x, int y) {
  c.RoundedRectPath(x + 0.5, y + 0.5, kCardW - 1, kCardH - 1, 4);
  c.SetColor(Hex(0x000000, 0.18));
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0x9CC4F0, 0.35), 1);
}

Image Board(const BoardLook& look) {
  Canvas c(kWidth, kHeight);
  Field(c, look);
  Title(c, look.title);
  for (const auto& [x, y] : look.spots) CardSpot(c, x, y);
  for (const Counter& counter : look.counters) CounterPanel(c, counter);
  for (int x : look.columnTensX) ColumnBox(c, x);
  for (const Place& place : look.places) PlaceCaption(c, place);
  // The board lies over the arcade display's frame: it shows the score and
  // time panels itself.
  DrawArcadePanels(c, 0, 0);
  Image image = c.ToImage();
  DitherTo15Bit(image, look.number);
  return image;
}

std::vector<std::pair<int, int>> Row(int firstX, int step, int count, int y) {
  std::vector<std::pair<int, int>> spots;
  for (int i = 0; i < count; ++i) spots.emplace_back(firstX + step * i, y);
  return spots;
}

std::vector<BoardLook> Boards() {
  std::vector<BoardLook> boards;
  // Fast 21: four columns, the current card and a discard of three.
  boards.push_back({1016, "fast 21 board", "FAST 21", 0x15305A, 0x0A1530,
                    {{338, 32, "21s"}, {451, 32, "5-CARD"}},
                    {196, 269, 342, 415},
                    {{230, 320, "STOCK"}, {310, 320, "CARD"}, {390, 320, "DISCARD"}},
                    {}});
  // Best 21: five columns, the current card and a one-card discard.
  boards.push_back({1015, "best 21 board", "BEST 21", 0x3A1A5A, 0x140A28,
                    {},
                    {160, 233, 306, 379, 452},
                    {{230, 340, "STOCK"}, {310, 340, "CARD"}, {390, 340, "DISCARD"}},
                    {}});
  // 3 Towers: the towers, the waste and the current run.
  {
    BoardLook look{1014, "3 towers board", "3 TOWERS", 0x0F4A3A, 0x06201A,
                   {{421, 32, "RUN"}},
                   {},
                   {{260, 320, "STOCK"}, {330, 320, "WASTE"}},
                   {{110, 120}, {290, 120}, {470, 120}}};
    for (const auto& spot : Row(20, 60, 10, 210)) look.spots.push_back(spot);
    boards.push_back(look);
  }
  // Sum 11: the grid of 22 spots.
  {
    BoardLook look{1018, "sum 11 board", "SUM 11", 0x5A2A14, 0x24100A,
                   {{451, 32, "SUMS"}},
                   {},
                   {{260, 320, "STOCK"}, {330, 320, "WASTE"}},
                   {{170, 239}, {410, 239}}};
    boards.push_back(look);
  }
  // Pick 2: the brick grid of 33 spots.
  {
    BoardLook look{1017, "pick 2 board", "PICK 2", 0x4A1030, 0x1E0614,
                   {{338, 32, "SEQUENCES"}, {451, 32, "PAIRS"}},
                   {},
                   {{260, 341, "STOCK"}, {330, 341, "WASTE"}},
                   {}};
    for (const auto& spot : Row(173, 60, 5, 241)) look.spots.push_back(spot);
    boards.push_back(look);
  }
  return boards;
}

// 3 Towers' peak markers: a ribbon over a cleared peak with its bonus, the
// first, second and third peak cleared. The markers stand at (0, 0),
// (180, 0) or (360, 0); the cel's offset puts the ribbon above the peak.
Sprite PeakMarkers() {
  const char* const bonuses[] = {"+5000", "+10000", "+15000"};
  const uint32_t fills[] = {0x2F8A4A, 0x2F62B0, 0xB03A2F};
  Sprite sprite;
  sprite.loops.resize(1);
  constexpr int w = 78, h = 24;
  for (int cel = 0; cel < 3; ++cel) {
    Canvas c(w, h);
    c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 8);
    c.FillLinear(0, 0, 0, h, {{0, Hex(fills[cel])}, {1, Hex(fills[cel], 0.75)}}, true);
    c.Stroke(kGold, 1.5);
    TextStyle style{"DejaVu Sans", 12, true, false, Hex(0xFFFFFF), TextAlign::Center};
    c.Text(style, w / 2.0, 4, bonuses[cel]);
    Image image = c.ToImage();
    DitherTo15Bit(image, 1011 + cel);
    // Centred over a peak card at x 110 (its position's x + 110), above
    // its top at y 120.
    sprite.loops[0].push_back(SpriteCel{image, 110 + kCardW / 2 - w / 2, 120 - h - 3});
  }
  return sprite;
}

// --- Sounds -----------------------------------------------------------------------

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, 0.6);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

synth::Buffer Fanfare(const std::vector<double>& notes, double gap, double hold) {
  synth::Timbre brass;
  brass.partials = {{1, 1, 0}, {2, 0.55, 1}, {3, 0.35, 2}, {4, 0.2, 3}};
  brass.attack = 0.02;
  brass.decay = 0.1;
  brass.release = 0.12;
  synth::Buffer b = synth::Silence(gap * notes.size() + hold + 0.3);
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    synth::AddNote(b, gap * i, last ? hold : gap * 0.9, synth::NoteHz(notes[i]), 0.7, brass);
  }
  return b;
}

synth::Buffer Buzz() {
  synth::Timbre buzz;
  buzz.partials = {{1, 1, 0}, {2, 0.7, 0}, {3, 0.5, 0}, {4, 0.3, 0}};
  buzz.attack = 0.005;
  buzz.release = 0.06;
  synth::Buffer b = synth::Silence(0.35);
  synth::AddNote(b, 0.0, 0.22, synth::NoteHz(40), 0.9, buzz);
  synth::LowPass(b, 1800);
  return b;
}

void AddSounds(ResourceSet& set) {
  AddSound(set, 7003, "arcade five-card hand", synth::Chime({72, 76, 79, 84, 88}, 0.06, 0.5));
  AddSound(set, 7004, "arcade twenty-one", Fanfare({67, 72, 76, 79}, 0.09, 0.35));
  AddSound(set, 7005, "arcade sum of eleven", synth::Chime({76, 83}, 0.07, 0.5));
  AddSound(set, 7006, "arcade grid cleared", Fanfare({60, 64, 67, 72, 76, 79, 84}, 0.08, 0.6));
  AddSound(set, 7008, "arcade card refused", Buzz());
  AddSound(set, 7009, "arcade first peak", synth::Chime({79, 84, 88}, 0.07, 0.6));
  AddSound(set, 7010, "arcade second peak", synth::Chime({81, 86, 90, 93}, 0.07, 0.6));
  AddSound(set, 7011, "arcade third peak", Fanfare({72, 76, 79, 84, 88, 91}, 0.07, 0.5));
  AddSound(set, 7012, "arcade pair", synth::Chime({84, 84}, 0.09, 0.5));
  AddSound(set, 7013, "arcade sequence", synth::Chime({79, 81}, 0.07, 0.4));
  synth::Buffer tick = synth::Click(2200);
  synth::Mix(tick, synth::Chime({91}, 0.0, 0.15), 0, 0.5);
  AddSound(set, 7014, "arcade tower card played", tick);
}

}  // namespace

void AddArcadeResources(ResourceSet& set) {
  for (const BoardLook& look : Boards()) {
    set.AddSprite(ArchiveId::Main, look.number, look.name, Sprite::Single(Board(look)));
    if (!set.Ok()) return;
  }
  set.AddSprite(ArchiveId::Main, 1011, "3 towers peak markers", PeakMarkers());
  if (!set.Ok()) return;
  AddSounds(set);
}

}  // namespace resgen
