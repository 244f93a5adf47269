// Pictures of the shared game dialogs (Controls, Statistics, Settings and
// Getting Started), in the style of the other dialogs (face grey 221, light
// 251, shadow 161): the dialog backdrops with their tab pages, the list
// frames, the framed thumbnails of every table background, the game
// pictures of the Getting Started and Customize dialogs and the picture of
// the solitaire Getting Started page.
//
// The thumbnails and the solitaire picture are made from the table and card
// pictures the earlier recipes produced, decoded back, so they show exactly
// what the game shows.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/ProducedPicture.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"
#include "tools/resgen/TexDecoder.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kSolitairePageView = 1031;
constexpr uint32_t kControlsDialogView = 25002;
constexpr uint32_t kStatsDialogView = 25005;
constexpr uint32_t kListFrameView = 25020;       // backgrounds and card backs
constexpr uint32_t kStatsPlayersFrameView = 25049;
constexpr uint32_t kSettingsDialogView = 25051;
constexpr uint32_t kMusicFrameView = 25080;
constexpr uint32_t kGettingStartedView = 25263;
constexpr uint32_t kGamePicturesView = 25281;

constexpr int kDialogWidth = 490, kDialogHeight = 350;
constexpr int kGSWidth = 605, kGSHeight = 425;
constexpr int kThumbWidth = 208, kThumbHeight = 156;

// The raised page the tabs stand on: the selected tab's open foot covers
// the page's top edge.
void TabPage(Canvas& c, int x, int y, int w, int h) {
  Bevel(c, x, y, w, h, kDialogLight, Hex(0x6E6E6E));
  Bevel(c, x + 1, y + 1, w - 2, h - 2, Hex(0xEEEEEE), kDialogShadow);
}

// The band at the top right where a tabbed dialog's name stands, beside its
// tabs, in the blue of the title strips.
constexpr int kNameBandX = 388, kNameBandHeight = 25;
void NameBand(Canvas& c, int x, int w, int h) {
  cairo_rectangle(c.Cr(), x, 3, w - x - 3, h);
  c.FillLinear(0, 3, 0, 3 + h, {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  FillRect(c, x, 3 + h, w - x - 3, 1, Hex(0x6F87AE));
  FillRect(c, x, 3, 1, h, Hex(0x6F87AE));
}

// The Controls dialog: a thin drag strip, the tabs from y 11 and their page
// from y 34, the dialog's name in the band at the top right (from x 388,
// where four tabs end).
Image TabbedDialog() {
  Canvas c(kDialogWidth, kDialogHeight);
  DialogFrame(c, kDialogWidth, kDialogHeight, kDialogOutline);
  TitleStrip(c, kDialogWidth, 3, 7);
  NameBand(c, kNameBandX, kDialogWidth, kNameBandHeight);
  TabPage(c, 4, 34, kDialogWidth - 8, kDialogHeight - 38);
  Image image = DitherTitleStrip(c.ToImage(), kDialogWidth, 3, 7, 91);
  Image band = image.Crop(kNameBandX, 3, kDialogWidth - kNameBandX - 3, kNameBandHeight);
  DitherTo15Bit(band, 94);
  image.Composite(band, kNameBandX, 3);
  return image;
}

// The Statistics dialog: two rows of tabs across the whole width (y 11 and
// 35) and their page from y 58, where the front row's selected tab opens
// into it.
Image TwoRowTabbedDialog() {
  Canvas c(kDialogWidth, kDialogHeight);
  DialogFrame(c, kDialogWidth, kDialogHeight, kDialogOutline);
  TitleStrip(c, kDialogWidth, 3, 7);
  TabPage(c, 4, 58, kDialogWidth - 8, kDialogHeight - 62);
  return DitherTitleStrip(c.ToImage(), kDialogWidth, 3, 7, 91);
}

// The Settings dialog: the title strip of 20 pixels its title stands in.
Image TitledDialog() {
  return TitledDialogBackdrop(kDialogWidth, kDialogHeight, kDialogOutline, 20, 92);
}

// The Getting Started dialog: topic tabs from y 6 over the page (which holds
// the Players and Settings boxes), and below it the strip with the help
// line (up to the check box), the check box and the Play! button. The title stands at the top
// right in a quiet blue band.
Image GettingStartedDialog() {
  Canvas c(kGSWidth, kGSHeight);
  DialogFrame(c, kGSWidth, kGSHeight, kDialogOutline);
  cairo_rectangle(c.Cr(), 3, 3, kGSWidth - 6, 26);
  c.FillLinear(0, 3, 0, 29, {{0, Hex(0xE6ECF6)}, {1, Hex(0xD0DAEA)}});
  cairo_rectangle(c.Cr(), 430, 3, kGSWidth - 433, 22);
  c.FillLinear(0, 3, 0, 25, {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  FillRect(c, 430, 25, kGSWidth - 433, 1, Hex(0x6F87AE));
  TabPage(c, 4, 29, kGSWidth - 8, 356);
  Bevel(c, 8, 388, 314, 30, kDialogShadow, kDialogLight);
  return DitherTitleStrip(c.ToImage(), kGSWidth, 3, 26, 93);
}

// --- Thumbnails ----------------------------------------------------------------

// The thumbnail frame: a sunken two-pixel edge around the picture.
void ThumbFrame(Canvas& c) { SunkenEdge(c, kThumbWidth, kThumbHeight); }

Sprite Thumbnail(const Image& table, uint32_t seed) {
  Canvas c(kThumbWidth, kThumbHeight);
  FillRect(c, 0, 0, kThumbWidth, kThumbHeight, Hex(0x404040));
  if (!table.Empty()) DrawScaled(c, table, 2, 2, kThumbWidth - 4, kThumbHeight - 4);
  ThumbFrame(c);
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return Sprite::Single(image);
}

// "Random": four tables in the quarters and a question mark over them.
Sprite RandomThumbnail(const ResourceSet& set) {
  const uint32_t kQuarters[4] = {4004, 4012, 4009, 4015};
  Canvas c(kThumbWidth, kThumbHeight);
  const double w = (kThumbWidth - 4) / 2.0, h = (kThumbHeight - 4) / 2.0;
  for (int i = 0; i < 4; ++i)
    DrawScaled(c, ProducedPicture(set, kQuarters[i]), 2 + (i % 2) * w, 2 + (i / 2) * h, w, h);
  cairo_t* cr = c.Cr();
  cairo_arc(cr, kThumbWidth / 2.0, kThumbHeight / 2.0, 34, 0, 2 * 3.14159265358979323846);
  c.FillRadial(kThumbWidth / 2.0 - 8, kThumbHeight / 2.0 - 10, 2, 40,
               {{0, Hex(0xFFF8DC)}, {1, Hex(0xE2B65A)}}, true);
  c.Stroke(Hex(0x6A4A14), 2);
  TextStyle mark;
  mark.pixelSize = 48;
  mark.bold = true;
  mark.color = Hex(0x3A2A10);
  mark.align = TextAlign::Center;
  c.Text(mark, kThumbWidth / 2.0, kThumbHeight / 2.0 - 30, "?");
  ThumbFrame(c);
  Image image = c.ToImage();
  DitherTo15Bit(image, 170);
  return Sprite::Single(image);
}

struct ThumbnailSource {
  uint32_t view;
  uint32_t table;
  const char* name;
};

// Preview view and the table it shows, ascending by view.
constexpr ThumbnailSource kThumbnails[] = {
    {25029, 4006, "cityscape"},
    {25030, 4002, "cubist"},
    {25031, 4004, "green felt"},
    {25032, 4010, "green marbled paper"},
    {25033, 4001, "nouveau"},
    {25034, 4009, "pool of leaves"},
    {25035, 4015, "red felt"},
    {25036, 4011, "red marbled paper"},
    {25037, 4003, "sandy beach"},
    {25038, 4019, "squares"},
    {25039, 4005, "wild horses"},
    {25040, 4021, "zen"},
    {25044, 4008, "knots"},
    {25045, 4013, "metal"},
    {25101, 4007, "harbour dusk"},
    {25102, 4012, "blue marbled paper"},
    {25103, 4014, "music and violin"},
    {25104, 4016, "rust"},
    {25105, 4020, "thatch"},
    {25152, 4033, "blue gravel"},
    {25153, 4047, "brown gravel"},
    {25155, 4045, "mars"},
    {25156, 4046, "steel plate"},
    {25158, 4043, "weird rocks"},
    {25162, 4038, "sky"},
    {25171, 4053, "tarvel logo"},
    {25172, 4054, "sojourner"},
};
constexpr uint32_t kRandomThumbnailView = 25170;

// --- Game pictures -------------------------------------------------------------

struct GameIcon {
  const char* name;
  uint32_t felt;
  Suit suit;
  const char* rank;
};

// Cel = the game's picture number: 0 Memory Match, 1 Bridge, 2 Cribbage,
// 3 solitaire, 4 Hearts, 5 Gin Rummy, 6 Euchre, 7 Go Fish, 8 Crazy Eights,
// 9 War, 10 Old Maid, 11 Spades, 12 Pinochle, 13 Poker.
constexpr GameIcon kGameIcons[14] = {
    {"Memory Match", 0x5A3A8A, Suit::Diamonds, "?"}, {"Bridge", 0x23456E, Suit::Spades, "A"},
    {"Cribbage", 0x6A4A22, Suit::Clubs, "5"},        {"Solitaire", 0x1F6E3B, Suit::Hearts, "K"},
    {"Hearts", 0x8A1E24, Suit::Hearts, "Q"},         {"Gin Rummy", 0x2E6A4A, Suit::Diamonds, "7"},
    {"Euchre", 0x5A2A3A, Suit::Clubs, "J"},          {"Go Fish", 0x14507A, Suit::Clubs, "3"},
    {"Crazy Eights", 0x8C6A12, Suit::Spades, "8"},   {"War", 0x4A5A2A, Suit::Diamonds, "10"},
    {"Old Maid", 0x6E2250, Suit::Hearts, "Q"},       {"Spades", 0x222244, Suit::Spades, "A"},
    {"Pinochle", 0x3A5E1E, Suit::Diamonds, "9"},     {"Poker", 0x0E4A3A, Suit::Spades, "K"},
};
constexpr int kIconWidth = 48, kIconHeight = 60;
constexpr int kIconOffsetX = 6, kIconOffsetY = 16;

void IconCard(Canvas& c, double x, double y, double angle, const GameIcon& icon) {
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.RoundedRectPath(-11, -15, 22, 30, 2.5);
  c.FillLinear(0, -15, 0, 15, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEEEAE0)}}, true);
  c.Stroke(Hex(0x505050), 1);
  Color ink = IsRedSuit(icon.suit) ? Hex(0xC81E24) : Hex(0x161616);
  TextStyle rank;
  rank.pixelSize = 9;
  rank.bold = true;
  rank.color = ink;
  c.Text(rank, -9, -14, icon.rank);
  SuitPath(cr, icon.suit, 1, 3, 12);
  c.SetColor(ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

SpriteCel GameIconCel(const GameIcon& icon, uint32_t seed) {
  Canvas c(kIconWidth, kIconHeight);
  c.RoundedRectPath(0.5, 0.5, kIconWidth - 1, kIconHeight - 1, 4);
  c.FillRadial(kIconWidth / 2.0, kIconHeight / 2.0, 4, 40,
               {{0, Shade(Hex(icon.felt), 0.25)}, {1, Shade(Hex(icon.felt), -0.3)}}, true);
  c.Stroke(Hex(0x2A2118), 1);
  IconCard(c, 18, 30, -0.25, icon);
  IconCard(c, 30, 31, 0.2, icon);
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return SpriteCel{image, kIconOffsetX, kIconOffsetY};
}

Sprite GamePictures() {
  Sprite sprite;
  sprite.loops.resize(1);
  for (int i = 0; i < 14; ++i) sprite.loops[0].push_back(GameIconCel(kGameIcons[i], 200 + i));
  return sprite;
}

// --- The solitaire page picture ---------------------------------------------------

// A Klondike table in miniature: the stock and waste, four foundations and
// seven columns with their hidden cards, drawn from the game's own cards.
Sprite SolitairePagePicture(const ResourceSet& set) {
  const double cw = 22, ch = 31;
  MiniatureTable t(set, {Hex(0x2A8048), Hex(0x165A2E), Hex(0x0E3A1E)}, cw, ch);
  Canvas& c = t.Surface();
  auto column = [](int col) { return 10.0 + col * 37; };
  // Stock and waste over the first two columns, the four foundations over
  // the last four (two of them started).
  t.Back(column(0), 4);
  t.Face({3, 7}, column(1), 4);
  for (int f = 0; f < 4; ++f) {
    double x = column(3 + f);
    if (f < 2) {
      t.Face({f == 0 ? 0 : 2, 1 + f}, x, 4);
    } else {
      c.RoundedRectPath(x + 0.5, 4.5, cw - 1, ch - 1, 2);
      c.Stroke(Hex(0x8FC8A0), 1);
    }
  }
  // Seven columns: hidden cards, then a face-up card each.
  const int kTops[7][2] = {{0, 12}, {2, 9}, {1, 11}, {3, 6}, {0, 8}, {1, 13}, {2, 4}};
  for (int col = 0; col < 7; ++col) {
    double y = 39;
    for (int hidden = 0; hidden < col % 4; ++hidden, y += 4) t.Back(column(col), y);
    t.Face({kTops[col][0], kTops[col][1]}, column(col), y);
  }
  return t.Finish(1031);
}

}  // namespace

void AddDialogResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kSolitairePageView, "getting started: solitaire page",
                SolitairePagePicture(set));
  set.AddSprite(main, kControlsDialogView, "controls dialog", Sprite::Single(TabbedDialog()));
  set.AddSprite(main, kStatsDialogView, "statistics dialog", Sprite::Single(TwoRowTabbedDialog()));
  set.AddSprite(main, kListFrameView, "background and card back list frame", SunkenField(220, 236));
  for (const ThumbnailSource& t : kThumbnails)
    set.AddSprite(main, t.view, std::string("background preview: ") + t.name,
                  Thumbnail(ProducedPicture(set, t.table), t.view));
  set.AddSprite(main, kStatsPlayersFrameView, "statistics player list frame",
                SunkenField(195, 176));
  set.AddSprite(main, kSettingsDialogView, "settings dialog", Sprite::Single(TitledDialog()));
  set.AddSprite(main, kMusicFrameView, "music list frame", SunkenField(195, 100));
  set.AddSprite(main, kRandomThumbnailView, "background preview: random", RandomThumbnail(set));
  set.AddSprite(main, kGettingStartedView, "getting started dialog",
                Sprite::Single(GettingStartedDialog()));
  set.AddSprite(main, kGamePicturesView, "game pictures", GamePictures());
}

}  // namespace resgen
