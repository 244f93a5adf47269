// The Mahjong tile games' resources: the tile faces and marks, the removal
// animations, the sounds of the tiles, and the provided layout files
// ("Mahjong Layouts\mjl%d.grd"), each with a thumbnail of its table drawn
// here from the same tile pictures.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/LayoutFormat.h"
#include "mahjong/MahjongArt.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MahjongKit.h"
#include "tools/resgen/MahjongLayouts.h"
#include "tools/resgen/MahjongTiles.h"
#include "tools/resgen/ProducedPicture.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/TexDecoder.h"

namespace resgen {
namespace {

using mjkit::AddSound;
using mjkit::Clack;
using mjkit::Dithered;
using mjkit::OneLoop;
using mjkit::TileDialog;

constexpr double kPi = 3.14159265358979323846;
constexpr int kRemovalCels = 8;

// --- Tiles -----------------------------------------------------------------------

void AddTiles(ResourceSet& set) {
  std::vector<SpriteCel> faces;
  for (int cel = 0; cel < mjart::kFaceCels; ++cel)
    faces.push_back(Dithered(MahjongTileFace(cel), 0, 0, 4100 + cel));
  set.AddSprite(ArchiveId::Main, mjart::kChineseFaces, "Mahjong tile faces", OneLoop(faces));
  std::vector<SpriteCel> marks;
  marks.push_back(SpriteCel{MahjongTileHighlight(), 0, 0});
  marks.push_back(Dithered(MahjongTilePlaceholder(), 0, 0, 4150));
  marks.push_back(Dithered(MahjongTileBack(), 0, 0, 4151));
  set.AddSprite(ArchiveId::Main, mjart::kTileMarks, "Mahjong tile highlight, placeholder, back",
                OneLoop(marks));
  std::vector<SpriteCel> egyptian;
  for (int cel = 0; cel < mjart::kFaceCels; ++cel)
    egyptian.push_back(Dithered(MahjongTileFaceEgyptian(cel), 0, 0, 4500 + cel));
  set.AddSprite(ArchiveId::Main, mjart::MovedArt(mjart::kEgyptianFaces),
                "Mahjong Egyptian tile faces", OneLoop(egyptian));
  std::vector<SpriteCel> backs;
  backs.push_back(SpriteCel{MahjongTileHighlight(), 0, 0});
  backs.push_back(Dithered(MahjongTilePlaceholder(), 0, 0, 4550));
  backs.push_back(Dithered(MahjongTileBackEgyptian(), 0, 0, 4551));
  set.AddSprite(ArchiveId::Main, mjart::kEgyptianBacks, "Mahjong Egyptian tile backs",
                OneLoop(backs));
}

// --- Dialogs, the players' panel and its digits -----------------------------------

void AddDialogPictures(ResourceSet& set) {
  // "Final Score": OK at (406, 140), the group box at (22, 50) 453 x 77.
  set.AddSprite(ArchiveId::Main, mjart::kScorePicture, "tile games score dialog",
                Sprite::Single(TileDialog(497, 185, 30, 30, 136, 4170)));
  // The Settings page's layout list: from (28, 127) down to the buttons.
  set.AddSprite(ArchiveId::Main, mjart::kSettingsLayoutFrame, "Mahjong settings layout list",
                SunkenField(212, 180));
  // "Play Again?": choices from (43, 47), OK and Leave at y 129.
  set.AddSprite(ArchiveId::Main, mjart::kPlayAgainPicture, "tile games play-again dialog",
                Sprite::Single(TileDialog(402, 170, 20, 320, 118, 4172)));
}

constexpr int kDigitW = 13, kDigitH = 18;

// A digit window showing the roll from digit `from` to digit `to`,
// `progress` of the way (0 shows `from`, 1 shows `to`).
Image DigitCel(int from, int to, double progress, Color ink) {
  Canvas c(kDigitW, kDigitH);
  c.RoundedRectPath(0.5, 0.5, kDigitW - 1, kDigitH - 1, 2);
  c.FillLinear(0, 0, 0, kDigitH, {{0, Hex(0x0E1216)}, {0.5, Hex(0x1E252C)}, {1, Hex(0x0E1216)}});
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  c.RoundedRectPath(1, 1, kDigitW - 2, kDigitH - 2, 2);
  cairo_clip(cr);
  TextStyle style{"DejaVu Sans Mono", 15, true, false, ink, TextAlign::Center};
  const double shift = progress * kDigitH;
  c.Text(style, kDigitW / 2.0, -1 - shift, std::to_string(from));
  if (progress > 0) c.Text(style, kDigitW / 2.0, -1 - shift + kDigitH, std::to_string(to));
  cairo_restore(cr);
  // The hinge line of a flip counter.
  FillRect(c, 1, kDigitH / 2, kDigitW - 2, 1, Hex(0x000000, 0.6));
  return c.ToImage();
}

// Cels 0-29: the countdown digits, 3d at rest and 3d + 2, 3d + 1 rolling
// down from d + 1; cels 30-57: the matches digits, 3d + 30 at rest and
// 3d + 28, 3d + 29 rolling up from d - 1; 58-60: the matches units rolling
// from 9 to 0.
Sprite PanelDigits() {
  const Color time = Hex(0xFFC23A), count = Hex(0x7CE07C);
  std::vector<SpriteCel> cels;
  uint32_t seed = 4200;
  for (int d = 0; d < 10; ++d) {
    cels.push_back(Dithered(DigitCel(d, d, 0, time), 0, 0, seed++));
    cels.push_back(Dithered(DigitCel((d + 1) % 10, d, 2.0 / 3, time), 0, 0, seed++));
    cels.push_back(Dithered(DigitCel((d + 1) % 10, d, 1.0 / 3, time), 0, 0, seed++));
  }
  for (int d = 0; d < 10; ++d) {
    cels.push_back(Dithered(DigitCel(d, d, 0, count), 0, 0, seed++));
    if (d == 9) break;
    cels.push_back(Dithered(DigitCel(d, d + 1, 1.0 / 3, count), 0, 0, seed++));
    cels.push_back(Dithered(DigitCel(d, d + 1, 2.0 / 3, count), 0, 0, seed++));
  }
  cels.push_back(Dithered(DigitCel(9, 0, 1.0 / 3, count), 0, 0, seed++));
  cels.push_back(Dithered(DigitCel(9, 0, 2.0 / 3, count), 0, 0, seed++));
  cels.push_back(Dithered(DigitCel(0, 0, 0, count), 0, 0, seed++));
  return OneLoop(std::move(cels));
}

// Cel 0: a player's panel (the name, "Matches" and its two digits, "Time
// Left" with three); cel 1: the layout maker's panel for its two lines.
Sprite Panels() {
  std::vector<SpriteCel> cels;
  const int sizes[2][2] = {{276, 52}, {275, 46}};
  for (int i = 0; i < 2; ++i) {
    const int w = sizes[i][0], h = sizes[i][1];
    Canvas c(w, h);
    c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, 6);
    c.FillLinear(0, 0, 0, h, {{0, Hex(0x5A3A22)}, {1, Hex(0x2E1C10)}}, true);
    c.Stroke(Hex(0xD8B46A), 1.5);
    c.RoundedRectPath(3.5, 3.5, w - 7, h - 7, 4);
    c.Stroke(Hex(0x8A6A3A), 1);
    if (i == 0) {
      // Wells behind the digits and a plate behind the name.
      c.RoundedRectPath(25, 25, 30, 22, 3);
      c.RoundedRectPath(212, 25, 50, 22, 3);
      c.SetColor(Hex(0x120C08));
      cairo_fill(c.Cr());
      c.RoundedRectPath(68, 13, 137, 26, 4);
      c.FillLinear(0, 13, 0, 39, {{0, Hex(0xF4E6C4)}, {1, Hex(0xD8C49A)}});
    } else {
      // The layout maker's plate behind its tile count and hint.
      c.RoundedRectPath(9, 7, w - 18, h - 13, 4);
      c.FillLinear(0, 7, 0, h - 6, {{0, Hex(0xF4E6C4)}, {1, Hex(0xD8C49A)}});
    }
    cels.push_back(Dithered(c.ToImage(), 0, 0, 4300 + i));
  }
  return OneLoop(std::move(cels));
}

// The Getting Started pages' pictures, placed by their offsets: cel 0 a
// small stacked layout with a highlighted pair, cel 1 the two players'
// panels over the table.
Sprite GettingStartedPictures(const ResourceSet& set) {
  std::vector<SpriteCel> cels;
  const Image highlight = MahjongTileHighlight();
  {
    Canvas c(270, 100);
    c.RoundedRectPath(0.5, 0.5, 269, 99, 6);
    c.FillRadial(135, 50, 10, 160, {{0, Hex(0x2A8048)}, {1, Hex(0x165A2E)}}, true);
    c.Stroke(Hex(0x0E3A1E), 1);
    const int faces[2][6] = {{0, 9, 31, 27, 18, 34}, {5, 31, 12, 40, 22, 0}};
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 6; ++col)
        c.DrawImage(MahjongTileFace(faces[row][col]), 40 + 32 * col, 10 + 42 * row);
    for (int col = 1; col < 5; ++col)
      c.DrawImage(MahjongTileFace(col == 2 ? 36 : 4 * col), 46 + 32 * col, 25);
    c.DrawImage(highlight, 40, 52);
    c.DrawImage(highlight, 200, 52);
    Image image = c.ToImage();
    DitherTo15Bit(image, 4400);
    cels.push_back(SpriteCel{image, 309, 46});
  }
  {
    Canvas c(270, 100);
    const Image panel = ProducedPicture(set, mjart::kPanel);
    c.RoundedRectPath(0.5, 0.5, 269, 99, 6);
    c.FillRadial(135, 50, 10, 160, {{0, Hex(0x2A8048)}, {1, Hex(0x165A2E)}}, true);
    c.Stroke(Hex(0x0E3A1E), 1);
    if (!panel.Empty()) {
      cairo_t* cr = c.Cr();
      cairo_save(cr);
      cairo_translate(cr, 5, 8);
      cairo_scale(cr, 0.92, 0.92);
      c.DrawImage(panel, 0, 0);
      c.DrawImage(panel, 0, 50);
      cairo_restore(cr);
    }
    TextStyle name{"DejaVu Sans", 12, true, false, Hex(0x3A2410), TextAlign::Center};
    c.Text(name, 5 + 0.92 * 136, 8 + 0.92 * 18, "Player One");
    c.Text(name, 5 + 0.92 * 136, 58 + 0.92 * 18, "Player Two");
    Image image = c.ToImage();
    DitherTo15Bit(image, 4401);
    cels.push_back(SpriteCel{image, 309, 46});
  }
  return OneLoop(std::move(cels));
}

void AddPanel(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, mjart::kPanelDigits, "tile games panel digits", PanelDigits());
  set.AddSprite(ArchiveId::Main, mjart::kPanel, "tile games panels", Panels());
  set.AddSprite(ArchiveId::Main, mjart::kGettingStartedPictures,
                "Davivud Aveze Getting Started pictures", GettingStartedPictures(set));
}

// --- The Mahjong selection room ---------------------------------------------------

enum class Look { Normal, Pressed, Disabled, Highlighted };

Image Greyed(Image image) {
  for (Rgba& p : image.Pixels()) {
    const auto grey = static_cast<uint8_t>((p.r * 30 + p.g * 59 + p.b * 11) / 100);
    p.r = p.g = p.b = grey;
  }
  return image;
}

// A panel of the room: a raised wooden board with its caption.
void Board(Canvas& c, double x, double y, double w, double h, Look look) {
  cairo_t* cr = c.Cr();
  const double push = look == Look::Pressed ? 1.5 : 0;
  if (look != Look::Pressed) {
    c.RoundedRectPath(x + 3, y + 4, w, h, 10);
    c.SetColor(Hex(0x000000, 0.4));
    cairo_fill(cr);
  }
  c.RoundedRectPath(x + push, y + push, w, h, 10);
  const bool lit = look == Look::Highlighted;
  c.FillLinear(0, y, 0, y + h,
               {{0, lit ? Hex(0x8A6038) : Hex(0x6E4A2A)}, {1, lit ? Hex(0x5A3A20) : Hex(0x3E2814)}},
               true);
  c.Stroke(lit ? Hex(0xFFD870) : Hex(0xC8A060), lit ? 2.6 : 1.8);
}

// The three game buttons: each its picture of tiles and its name.
Image GameBoard(int game, Look look) {
  constexpr int kW = 176, kH = 236, kPad = 6;
  Canvas c(kW + 2 * kPad, kH + 2 * kPad);
  Board(c, kPad, kPad, kW, kH, look);
  const double cx = kPad + kW / 2.0;
  if (game == 0) {  // a small stacked layout
    const int faces[5] = {0, 31, 9, 27, 40};
    for (int i = 0; i < 4; ++i) c.DrawImage(MahjongTileFace(faces[i]), cx - 64 + 32 * i, 120);
    for (int i = 0; i < 3; ++i)
      c.DrawImage(MahjongTileFace(faces[i + 1] + 4), cx - 42 + 32 * i, 93);
    c.DrawImage(MahjongTileFace(faces[4]), cx - 10, 66);
  } else if (game == 1) {  // tiles face down, two turned up
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 4; ++col) {
        const bool up = (r == 1 && col == 1) || (r == 2 && col == 3);
        c.DrawImage(up ? MahjongTileFace(34) : MahjongTileBack(), cx - 70 + 35 * col, 52 + 45 * r);
      }
  } else {  // coloured tiles stacked in columns
    const uint32_t colors[4] = {0xC83A3A, 0x3A7AC8, 0x3AA85A, 0xE0B030};
    for (int col = 0; col < 5; ++col)
      for (int r = 0; r < 4 - (col % 3); ++r) {
        c.RoundedRectPath(cx - 75 + 30 * col, 175 - 30 * r - 30, 27, 27, 4);
        c.FillLinear(0, 0, 0, 200,
                     {{0, Shade(Hex(colors[(col + r) % 4]), 0.3)},
                      {1, Shade(Hex(colors[(col + r) % 4]), -0.2)}},
                     true);
        c.Stroke(Hex(0x1A1A1A, 0.6), 1);
      }
  }
  static const char* const kNames[3] = {"Davivud Aveze", "Zivode Razir", "Gravity Tiles"};
  static const char* const kNotes[3] = {"match free tiles", "find the pairs", "clear the board"};
  TextStyle caption{"DejaVu Serif", 19, true, false, Hex(0xF8E8C0), TextAlign::Center};
  c.Text(caption, cx, kPad + kH - 62, kNames[game]);
  TextStyle note{"DejaVu Sans", 12, false, false, Hex(0xE8DCC0, 0.85), TextAlign::Center};
  c.Text(note, cx, kPad + kH - 32, kNames[game] == nullptr ? "" : kNotes[game]);
  Image image = c.ToImage();
  if (look == Look::Disabled) image = Greyed(std::move(image));
  DitherTo15Bit(image, 4600 + 4 * game + static_cast<int>(look));
  return image;
}

// A wide button of a dialog or the room: a board with its words.
Image WordButton(int w, int h, const char* words, Look look, uint32_t seed) {
  constexpr int kPad = 4;
  Canvas c(w + 2 * kPad, h + 2 * kPad);
  Board(c, kPad, kPad, w, h, look);
  TextStyle label{"DejaVu Sans", 15, true, false, Hex(0xF8E8C0), TextAlign::Center};
  const double push = look == Look::Pressed ? 1.5 : 0;
  c.Text(label, kPad + w / 2.0 + push, kPad + (h - 18) / 2.0 + push, words);
  Image image = c.ToImage();
  if (look == Look::Disabled) image = Greyed(std::move(image));
  DitherTo15Bit(image, seed + static_cast<uint32_t>(look));
  return image;
}

constexpr Look kLooks[4] = {Look::Normal, Look::Pressed, Look::Disabled, Look::Highlighted};

void AddSelectionRoom(ResourceSet& set) {
  const int32_t games[3] = {1036, 1035, 1034};
  const int xs[3] = {30, 226, 422};
  for (int g = 0; g < 3; ++g) {
    std::vector<SpriteCel> cels;
    for (Look look : {Look::Normal, Look::Highlighted, Look::Disabled})
      cels.push_back(SpriteCel{GameBoard(g, look), xs[g] - 6, 104});
    set.AddSprite(ArchiveId::Main, static_cast<uint32_t>(games[g]), "Mahjong selection: a game",
                  OneLoop(std::move(cels)));
  }
  std::vector<SpriteCel> back;
  for (Look look : kLooks)
    back.push_back(SpriteCel{WordButton(178, 40, "Main Screen", look, 4640), 231 - 4, 392 - 4});
  set.AddSprite(ArchiveId::Main, 1071, "Mahjong selection: back", OneLoop(std::move(back)));
  // The two selection dialogs and their buttons (each button's cels carry
  // its place in the dialog).
  struct Choice {
    int32_t picture, buttons;
    const char* title;
    std::vector<const char*> words;
  };
  const Choice dialogs[2] = {
      {1037, 1039, "Davivud Aveze", {"One Player", "Two Players", "Layout Maker", "Cancel"}},
      {1040, mjart::MovedArt(1041), "Zivode Razir", {"One Player", "Two Players", "Cancel"}}};
  uint32_t seed = 4660;
  for (const Choice& d : dialogs) {
    const int w = 340, h = 46 + 50 * static_cast<int>(d.words.size()) + 8;
    Image backdrop = TitledDialogBackdrop(w, h, kDialogOutline, 20, seed++);
    Canvas c(w, h);
    c.DrawImage(backdrop, 0, 0);
    TextStyle title{"DejaVu Sans", 13, true, false, Hex(0x1A2A40), TextAlign::Left};
    c.Text(title, 10, 5, d.title);
    Image picture = c.ToImage();
    DitherTo15Bit(picture, seed++);
    set.AddSprite(ArchiveId::Main, static_cast<uint32_t>(d.picture), "Mahjong selection dialog",
                  Sprite::Single(picture));
    std::vector<SpriteCel> cels;
    for (size_t i = 0; i < d.words.size(); ++i)
      for (Look look : kLooks)
        cels.push_back(SpriteCel{WordButton(260, 38, d.words[i], look, seed += 4), 40 - 4,
                                 static_cast<int>(40 + 50 * i) - 4});
    set.AddSprite(ArchiveId::Main, static_cast<uint32_t>(d.buttons), "Mahjong selection buttons",
                  OneLoop(std::move(cels)));
  }
}

// --- Gravity Tiles ----------------------------------------------------------------

// The Getting Started page's picture: a small board where a group is
// taken, the tile above it falls and the columns right of the emptied one
// slide over, then the board rests.
Sprite GravityGettingStarted() {
  constexpr int kColumns = 6, kRows = 4, kStepX = 32, kStepY = 38;
  const int board[kRows][kColumns] = {
      {0, 1, 2, 1, 3, 0}, {1, 0, 2, 3, 3, 1}, {2, 1, 2, 0, 1, 2}, {3, 2, 2, 1, 0, 3}};
  auto inGroup = [](int c, int r) { return c == 2 || (c == 1 && r == 3); };
  std::vector<Image> tiles;
  for (int kind = 0; kind < 4; ++kind) tiles.push_back(GravityTile(kind));
  // Frames: rest, rest, the group fading, gone, the fall in two steps, the
  // slide in three, then rest.
  struct Frame {
    double fade, fall, slide;
  };
  const Frame frames[] = {{1, 0, 0},    {1, 0, 0},   {0.66, 0, 0}, {0.33, 0, 0},
                          {0, 0, 0},    {0, 0.5, 0}, {0, 1, 0},    {0, 1, 0.33},
                          {0, 1, 0.66}, {0, 1, 1},   {0, 1, 1},    {0, 1, 1}};
  std::vector<SpriteCel> cels;
  uint32_t seed = 4720;
  for (const Frame& f : frames) {
    Canvas c(270, 170);
    c.RoundedRectPath(0.5, 0.5, 269, 169, 6);
    c.FillLinear(0, 0, 0, 170, {{0, Hex(0x3A2A1C)}, {1, Hex(0x22170E)}}, true);
    c.Stroke(Hex(0xC8A060), 1.5);
    cairo_t* cr = c.Cr();
    // Right to left and bottom to top: a tile's side lies under its
    // neighbours at its right and below.
    for (int col = kColumns - 1; col >= 0; --col)
      for (int r = kRows - 1; r >= 0; --r) {
        const bool group = inGroup(col, r);
        if (group && f.fade <= 0) continue;
        double x = 35 + col * kStepX, y = 4 + r * kStepY;
        if (col == 1 && r < 3) y += f.fall * kStepY;
        if (col > 2) x -= f.slide * kStepX;
        cairo_push_group(cr);
        c.DrawImage(tiles[static_cast<size_t>(board[r][col])], x, y);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, group ? f.fade : 1.0);
      }
    cels.push_back(Dithered(c.ToImage(), 0, 0, seed++));
  }
  return OneLoop(std::move(cels));
}

void AddGravityTiles(ResourceSet& set) {
  std::vector<SpriteCel> cels;
  for (int kind = 0; kind < 5; ++kind)
    cels.push_back(Dithered(GravityTile(kind), 0, 0, 4700 + kind));
  set.AddSprite(ArchiveId::Main, 2063, "Gravity Tiles tiles", OneLoop(std::move(cels)));
  set.AddSprite(ArchiveId::Main, mjart::MovedArt(mjart::kGravityGettingStarted),
                "Gravity Tiles Getting Started", GravityGettingStarted());
}

// --- Removal animations ----------------------------------------------------------

enum class Burst { Sparks, Wind, Flame, Petals, Flakes };

// A removal: the tile glows, shrinks and fades while particles fly out.
// (tileX, tileY) is the tile's top-left corner relative to the view's
// origin, where the game places the animation.
Sprite Removal(int tileX, int tileY, Burst kind, Color a, Color b, uint32_t seed) {
  constexpr int kSize = 96;
  std::vector<SpriteCel> cels;
  const double cx = kSize / 2.0, cy = kSize / 2.0;
  for (int i = 0; i < kRemovalCels; ++i) {
    const double t = (i + 1.0) / kRemovalCels;
    Canvas c(kSize, kSize);
    cairo_t* cr = c.Cr();
    // The tile: a glowing plate that shrinks and fades.
    const double scale = 1.0 - 0.7 * t, alpha = 1.0 - t;
    const double w = 26 * scale, h = 36 * scale;
    c.RoundedRectPath(cx - w / 2, cy - h / 2, w, h, 3 * scale + 0.5);
    c.FillRadial(cx, cy, 1, 22, {{0, Hex(0xFFFFF0, alpha)}, {1, Shade(a, 0.4)}}, true);
    c.Stroke(Shade(a, -0.2), 1.0);
    // The particles.
    const int count = kind == Burst::Wind ? 6 : 10;
    for (int p = 0; p < count; ++p) {
      const double angle = 2 * kPi * p / count + 0.3 * (seed % 7) + (kind == Burst::Wind ? t : 0);
      const double r = 8 + 34 * t;
      const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle) * 0.9;
      const Color col = p % 2 ? a : b;
      const Color faded{col.r, col.g, col.b, 1.0 - 0.85 * t};
      switch (kind) {
        case Burst::Wind:
          cairo_arc(cr, cx, cy, r, angle, angle + 0.7);
          c.Stroke(faded, 2.0);
          break;
        case Burst::Flame:
          cairo_move_to(cr, x, y - 5);
          cairo_curve_to(cr, x + 4, y, x + 2, y + 4, x, y + 4);
          cairo_curve_to(cr, x - 2, y + 4, x - 4, y, x, y - 5);
          c.SetColor(faded);
          cairo_fill(cr);
          break;
        case Burst::Petals:
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, angle + t * 3);
          cairo_scale(cr, 1.0, 0.55);
          cairo_arc(cr, 0, 0, 3.6, 0, 2 * kPi);
          cairo_restore(cr);
          c.SetColor(faded);
          cairo_fill(cr);
          break;
        case Burst::Flakes:
          for (int k = 0; k < 3; ++k) {
            const double d = kPi * k / 3;
            cairo_move_to(cr, x - 3 * std::cos(d), y - 3 * std::sin(d));
            cairo_line_to(cr, x + 3 * std::cos(d), y + 3 * std::sin(d));
          }
          c.Stroke(faded, 1.2);
          break;
        case Burst::Sparks:
          cairo_move_to(cr, x, y - 3.5);
          cairo_line_to(cr, x + 1, y - 1);
          cairo_line_to(cr, x + 3.5, y);
          cairo_line_to(cr, x + 1, y + 1);
          cairo_line_to(cr, x, y + 3.5);
          cairo_line_to(cr, x - 1, y + 1);
          cairo_line_to(cr, x - 3.5, y);
          cairo_line_to(cr, x - 1, y - 1);
          cairo_close_path(cr);
          c.SetColor(faded);
          cairo_fill(cr);
          break;
      }
    }
    // Centre the picture on the tile's face.
    const int faceX = tileX + mjart::kLevelShift + mjart::kFaceWidth / 2;
    const int faceY = tileY + mjart::kFaceHeight / 2;
    cels.push_back(SpriteCel{c.ToImage(), faceX - kSize / 2, faceY - kSize / 2});
  }
  return OneLoop(std::move(cels));
}

// The Egyptian set's removals: sand and gold swirling from the tile, which
// the game places 94 pixels left of and 147 above the tile.
void AddEgyptianRemovals(ResourceSet& set) {
  auto add = [&set](int32_t view, Burst burst, uint32_t color, uint32_t seed) {
    set.AddSprite(ArchiveId::Main, mjart::MovedArt(view), "Mahjong Egyptian removal",
                  Removal(94, 147, burst, Hex(color), Hex(0xF2D27A), seed));
  };
  add(mjart::kEgyptianSuitRemoval, Burst::Sparks, 0xC89A2A, 20);
  for (int w = 0; w < 4; ++w) add(mjart::kEgyptianWindRemoval + w, Burst::Wind, 0xD8B878, 21 + w);
  for (int d = 31; d <= 33; ++d) add(mjart::kEgyptianDragonRemoval + d, Burst::Flame, 0xC8502A, d);
  for (int f = 136; f <= 139; ++f)
    add(mjart::kEgyptianBonusRemoval + f, Burst::Petals, 0x1F4E8C, f);
  for (int f = 140; f <= 143; ++f)
    add(mjart::kEgyptianBonusRemoval + f, Burst::Sparks, 0x2A8A8A, f);
}

void AddRemovals(ResourceSet& set) {
  AddEgyptianRemovals(set);
  // The tile's top-left corner relative to where the game places each view.
  set.AddSprite(ArchiveId::Main, mjart::kChineseSuitRemoval, "Mahjong removal: suits",
                Removal(0, 15, Burst::Sparks, Hex(0xF2C230), Hex(0xFFFFFF), 1));
  const int windOffsets[4][2] = {{17, 35}, {10, 54}, {17, 35}, {19, 36}};
  for (int w = 0; w < 4; ++w)
    set.AddSprite(ArchiveId::Main, mjart::kChineseWindRemoval + w, "Mahjong removal: a wind",
                  Removal(windOffsets[w][0], windOffsets[w][1], Burst::Wind, Hex(0x6FA8E0),
                          Hex(0xCFE4F8), 2 + w));
  const uint32_t dragonColors[3] = {0xD83A2A, 0x2A9A4A, 0x7A9AD0};
  for (int d = 0; d < 3; ++d)
    set.AddSprite(ArchiveId::Main, mjart::kChineseDragonRemoval + 31 + d,
                  "Mahjong removal: a dragon",
                  Removal(0, 50, Burst::Flame, Hex(dragonColors[d]), Hex(0xF2C230), 6 + d));
  const uint32_t flowerColors[4] = {0xE26A8C, 0x8A52B8, 0xE8A21C, 0x3C9A4C};
  for (int f = 0; f < 4; ++f) {
    const int face = 136 + f;
    int x = 64, y = 63;
    if (face == 138) x = 14, y = 50;
    if (face == 139) x = 9, y = 52;
    set.AddSprite(ArchiveId::Main, mjart::kChineseBonusRemoval + face, "Mahjong removal: a flower",
                  Removal(x, y, Burst::Petals, Hex(flowerColors[f]), Hex(0xFFF0F4), 10 + f));
  }
  const uint32_t seasonColors[4] = {0xF08AA8, 0xF0A020, 0xC85A1A, 0x6AA8E8};
  for (int s = 0; s < 4; ++s)
    set.AddSprite(ArchiveId::Main, mjart::kChineseBonusRemoval + 140 + s,
                  "Mahjong removal: a season",
                  Removal(0, 19, s == 3 ? Burst::Flakes : Burst::Petals, Hex(seasonColors[s]),
                          Hex(0xFFFFFF), 14 + s));
}

// --- Sounds ------------------------------------------------------------------------

// Air moving: band noise rising from `low`-`high` towards `sweep` Hz.
synth::Buffer Whoosh(uint32_t seed, double seconds, double attack, double decay, double low,
                     double high, double sweep) {
  synth::Buffer b = synth::Silence(seconds + 0.1);
  synth::Noise noise(seed);
  synth::NoiseShape shape;
  shape.attack = attack;
  shape.decay = decay;
  shape.lowCut = low;
  shape.highCut = high;
  shape.sweepTo = sweep;
  synth::AddNoise(b, noise, 0, seconds, 0.8, shape);
  return b;
}

// Tiles tumbling: `count` clacks in a quick irregular row.
synth::Buffer Rattle(uint32_t seed, int count, double pitch, double gap, double seconds) {
  synth::Buffer b = synth::Silence(seconds);
  for (int i = 0; i < count; ++i)
    synth::Mix(b, Clack(seed + static_cast<uint32_t>(i), pitch + 0.02 * (i % 5)),
               gap * i + 0.01 * (i % 3), 0.5);
  return b;
}

void AddSounds(ResourceSet& set) {
  // A pair removed: two clacks and a small bright chime.
  synth::Buffer pair = synth::Silence(0.6);
  synth::Mix(pair, Clack(31, 1.0), 0, 1.0);
  synth::Mix(pair, Clack(32, 1.08), 0.07, 0.9);
  synth::Mix(pair, synth::Chime({88, 95}, 0.05, 0.35), 0.1, 0.35);
  AddSound(set, mjart::kSoundRemoveSuit, "Mahjong pair removed", pair);
  // Winds: a soft gust.
  synth::Buffer wind = Whoosh(33, 0.8, 0.25, 0.3, 300, 1800, 4200);
  synth::Mix(wind, Clack(34, 1.0), 0, 0.7);
  AddSound(set, mjart::kSoundRemoveWind, "Mahjong winds removed", wind);
  // Dragons: a small gong.
  synth::Buffer gong = synth::Silence(1.4);
  synth::Timbre metal;
  metal.partials = {{1, 1, 0}, {1.48, 0.6, 1}, {2.3, 0.4, 2}, {3.1, 0.2, 3}};
  metal.attack = 0.004;
  metal.decay = 0.45;
  synth::AddNote(gong, 0.02, 1.2, 196, 0.8, metal);
  synth::Mix(gong, Clack(35, 0.9), 0, 0.6);
  AddSound(set, mjart::kSoundRemoveDragon, "Mahjong dragons removed", gong);
  AddSound(set, mjart::kSoundRemoveFlower, "Mahjong flowers removed",
           synth::Chime({79, 83, 86, 91}, 0.07, 0.5));
  AddSound(set, mjart::kSoundRemoveSeason, "Mahjong seasons removed",
           synth::Chime({84, 88, 91}, 0.09, 0.6));
  // The deal: a rattle of tiles.
  AddSound(set, mjart::kSoundDeal, "Mahjong tiles dealt", Rattle(40, 14, 0.9, 0.06, 1.1));
  // The turn's time ran out: a low double buzz.
  synth::Buffer buzz = synth::Silence(0.7);
  synth::Timbre reed;
  reed.partials = {{1, 1, 0}, {2, 0.5, 0}, {3, 0.33, 0}};
  reed.attack = 0.01;
  synth::AddNote(buzz, 0, 0.22, 130, 0.7, reed);
  synth::AddNote(buzz, 0.3, 0.3, 110, 0.7, reed);
  AddSound(set, mjart::kSoundTimeOut, "Mahjong time ran out", buzz);
  AddSound(set, mjart::kSoundClearedAfterHint, "Mahjong table cleared",
           synth::Chime({72, 76, 79, 84}, 0.12, 0.8));
  AddSound(set, mjart::kSoundNoMoves, "Mahjong no more matches",
           synth::Chime({76, 72, 67}, 0.16, 0.6));
  // Gravity Tiles: a group taken (higher for bigger groups), falls and the
  // slide of the columns.
  for (int i = 0; i < 5; ++i)
    AddSound(set, 3110 + i, "Gravity Tiles group removed",
             synth::Chime({76.0 + 3 * i, 83.0 + 3 * i}, 0.05, 0.3 + 0.08 * i));
  AddSound(set, 3104, "Gravity Tiles columns slide", Whoosh(90, 0.4, 0.05, 0.2, 400, 1200, 3000));
  const int fallClacks[3] = {12, 3, 7};
  const int32_t fallSounds[3] = {3105, 3106, 3107};
  for (int f = 0; f < 3; ++f)
    AddSound(set, fallSounds[f], "Gravity Tiles tiles fall",
             Rattle(91 + 13 * static_cast<uint32_t>(f), fallClacks[f], 0.8, 0.035, 0.7));
  // The Egyptian set's sounds: stone on stone, a sistrum's rattle, a low
  // horn.
  synth::Buffer stone = synth::Silence(0.5);
  synth::Mix(stone, Clack(60, 0.7), 0, 1.0);
  synth::Mix(stone, Clack(61, 0.75), 0.08, 0.9);
  AddSound(set, mjart::kSoundRemoveSuitEgyptian, "Mahjong Egyptian pair removed", stone);
  synth::Buffer sistrum = synth::Silence(0.8);
  for (int i = 0; i < 8; ++i) synth::Mix(sistrum, Clack(62 + i, 2.2), 0.05 * i, 0.5);
  AddSound(set, mjart::kSoundRemoveWindEgyptian, "Mahjong Egyptian winds removed", sistrum);
  synth::Buffer horn = synth::Silence(1.2);
  synth::Timbre brass;
  brass.partials = {{1, 1, 0}, {2, 0.6, 0}, {3, 0.4, 0}, {4, 0.2, 0}};
  brass.attack = 0.08;
  brass.release = 0.3;
  synth::AddNote(horn, 0, 0.8, 147, 0.8, brass);
  AddSound(set, mjart::kSoundRemoveDragonEgyptian, "Mahjong Egyptian dragons removed", horn);
  AddSound(set, mjart::kSoundRemoveFlowerEgyptian, "Mahjong Egyptian flowers removed",
           synth::Chime({74, 81, 86}, 0.08, 0.5));
  AddSound(set, mjart::kSoundRemoveSeasonEgyptian, "Mahjong Egyptian seasons removed",
           synth::Chime({79, 86, 91}, 0.1, 0.6));
  AddSound(set, mjart::kSoundDealEgyptian, "Mahjong Egyptian tiles dealt",
           Rattle(70, 14, 0.7, 0.06, 1.1));
  AddSound(set, mjart::kSoundNoMovesEgyptian, "Mahjong Egyptian no more matches",
           synth::Chime({74, 69, 62}, 0.18, 0.7));
}

// --- Layout files ------------------------------------------------------------------

// The layout on the green table, each tile with a face of a fixed deal,
// drawn in the game's order (lower levels first, then by diagonal).
Image TablePicture(const Image& felt, const std::vector<mjlayout::Anchor>& tiles,
                   const std::vector<Image>& faces) {
  Canvas c(640, 480);
  if (!felt.Empty()) c.DrawImage(felt, 0, 0);
  std::vector<size_t> order(tiles.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&tiles](size_t a, size_t b) {
    const auto& p = tiles[a];
    const auto& q = tiles[b];
    if (p.z != q.z) return p.z > q.z;
    const int dp = (30 - p.x) + p.y, dq = (30 - q.x) + q.y;
    if (dp != dq) return dp < dq;
    return p.y < q.y;
  });
  for (size_t k = 0; k < order.size(); ++k) {
    const auto& t = tiles[order[k]];
    const Image& face = faces[(order[k] * 37 + 11) % faces.size()];
    c.DrawImage(face, 16 * t.x + 95 - 6 * t.z, 21 * t.y + 30 + 6 * t.z);
  }
  return c.ToImage();
}

// The table scaled to a third (each target pixel the mean of its 3 x 3
// source pixels), in the game's 15-bit pixels: 156 rows of 312 pixels, of
// which the first 213 hold the picture.
std::vector<uint8_t> Thumbnail(const Image& table) {
  std::vector<uint8_t> rows(mjlayout::kThumbnailBytes, 0);
  for (int y = 0; y < static_cast<int>(mjlayout::kThumbnailRows); ++y) {
    for (int x = 0; x < 640 / 3; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) {
          const Rgba& p = table.At(3 * x + dx, 3 * y + dy);
          r += p.r, g += p.g, b += p.b;
        }
      const uint16_t pixel =
          static_cast<uint16_t>(((r / 9) >> 3) << 10 | ((g / 9) >> 3) << 5 | ((b / 9) >> 3));
      const size_t at = static_cast<size_t>(y) * mjlayout::kThumbnailRowBytes + 2 * x;
      rows[at] = static_cast<uint8_t>(pixel);
      rows[at + 1] = static_cast<uint8_t>(pixel >> 8);
    }
  }
  return rows;
}

void AddLayouts(ResourceSet& set) {
  const Image felt = ProducedPicture(set, mjart::kMakerBackground);
  std::vector<Image> faces;
  for (int cel = 0; cel < mjart::kFaceCels; ++cel) faces.push_back(MahjongTileFace(cel));
  const std::vector<ProvidedLayout> layouts = ProvidedLayouts();
  for (size_t n = 0; n < layouts.size(); ++n) {
    const ProvidedLayout& l = layouts[n];
    const auto count = static_cast<int>(l.tiles.size());
    if (count == 0 || count % 4 != 0 || count > mjlayout::kMaxTiles ||
        !mjlayout::IsSupported(l.tiles)) {
      set.Fail("Mahjong layout " + l.name + " has " + std::to_string(count) +
               " tiles or a tile without support");
      return;
    }
    const std::vector<uint8_t> thumbnail = Thumbnail(TablePicture(felt, l.tiles, faces));
    set.AddProgramFile("Mahjong Layouts/mjl" + std::to_string(n) + ".grd",
                       mjlayout::EncodeFile(l.name, false, mjlayout::GridOf(l.tiles), thumbnail));
  }
}

}  // namespace

void AddMahjongResources(ResourceSet& set) {
  AddTiles(set);
  if (!set.Ok()) return;
  AddDialogPictures(set);
  AddPanel(set);
  AddSelectionRoom(set);
  AddGravityTiles(set);
  AddZivodeRazirResources(set);
  AddLayoutMakerResources(set);
  AddRemovals(set);
  if (!set.Ok()) return;
  AddSounds(set);
  if (!set.Ok()) return;
  AddLayouts(set);
}

}  // namespace resgen
