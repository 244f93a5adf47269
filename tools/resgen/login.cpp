// Pictures of the sign-in dialog and the Players dialog, in the style of
// the other dialogs (face grey 221, light 251, shadow 161): the page
// backdrops (framed, with the title strip the dialog is dragged by), the
// names-list and name-box frames, and the frame around the picture
// scroller's portrait. The plate under the computer character's preview is
// the seats' dim name plate (1038).
#include <cairo.h>

#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

// Resource numbers, in ascending order, with their sizes: each backdrop
// holds its page's controls with a margin, each list frame whole rows of
// 15 pixels.
constexpr uint32_t kNamesFrameView = 25141;     // the builder's list place
constexpr uint32_t kGameSettingsView = 25164;   // a person's settings in a game room
constexpr uint32_t kComputerPageView = 25246;   // computer page
constexpr uint32_t kPlayerPageView = 25247;     // player page
constexpr uint32_t kPlayersDialogView = 25248;  // the Players dialog
constexpr uint32_t kLobbySettingsView = 25249;  // a person's settings in a lobby
constexpr uint32_t kComputerListFrameView = 25253;
constexpr uint32_t kPlayerListFrameView = 25254;
constexpr uint32_t kPortraitFrameView = 25256;
constexpr uint32_t kNameBoxFrameView = 25258;

constexpr int kTitleTop = 3;
constexpr int kTitleHeight = 20;

// The portrait frame: it sits one pixel left of the scroll bar and 97
// above it; the portrait shows through its window from (2, 8).
constexpr int kFrameWidth = 110;
constexpr int kFrameHeight = 97;
constexpr int kWindowX = 2, kWindowY = 8;
constexpr int kWindowWidth = 106, kWindowHeight = 87;

const Color kFace = Hex(0xDDDDDD);
const Color kLight = Hex(0xFBFBFB);
const Color kShadowGrey = Hex(0xA1A1A1);
const Color kDark = Hex(0x3C3C3C);

void Box(Canvas& c, double x, double y, double w, double h, Color color) {
  cairo_rectangle(c.Cr(), x, y, w, h);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

// One-pixel bevel: `topLeft` on the top row and left column, `bottomRight`
// on the others.
void Bevel(Canvas& c, int x, int y, int w, int h, Color topLeft, Color bottomRight) {
  Box(c, x, y, w, 1, topLeft);
  Box(c, x, y, 1, h, topLeft);
  Box(c, x, y + h - 1, w, 1, bottomRight);
  Box(c, x + w - 1, y, 1, h, bottomRight);
}

// A framed dialog: dark outline, raised bevel, face grey inside and a
// title strip across the top.
Image Backdrop(int w, int h, uint32_t seed) {
  Canvas c(w, h);
  Box(c, 0, 0, w, h, kFace);
  Bevel(c, 0, 0, w, h, kDark, kDark);
  Bevel(c, 1, 1, w - 2, h - 2, kLight, Hex(0x8E8E8E));
  Bevel(c, 2, 2, w - 4, h - 4, Hex(0xEEEEEE), kShadowGrey);
  cairo_rectangle(c.Cr(), 3, kTitleTop, w - 6, kTitleHeight);
  c.FillLinear(0, kTitleTop, 0, kTitleTop + kTitleHeight,
               {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  Box(c, 3, kTitleTop + kTitleHeight, w - 6, 1, Hex(0x6F87AE));
  Box(c, 3, kTitleTop + kTitleHeight + 1, w - 6, 1, kLight);
  // Only the title strip is dithered: the face stays one flat grey.
  Image image = c.ToImage();
  Image strip = image.Crop(3, kTitleTop, w - 6, kTitleHeight);
  DitherTo15Bit(strip, seed);
  image.Composite(strip, 3, kTitleTop);
  return image;
}

// A sunken white field: a list's frame or the name box's.
Sprite Field(int w, int h) {
  Canvas c(w, h);
  Bevel(c, 0, 0, w, h, kShadowGrey, kLight);
  Bevel(c, 1, 1, w - 2, h - 2, kDark, kFace);
  Box(c, 2, 2, w - 4, h - 4, Hex(0xFFFFFF));
  return Sprite::Single(c.ToImage());
}

Sprite PortraitFrame() {
  Canvas c(kFrameWidth, kFrameHeight);
  Box(c, 0, 0, kFrameWidth, kFrameHeight, kFace);
  Bevel(c, 0, 0, kFrameWidth, kFrameHeight, kLight, kShadowGrey);
  Bevel(c, kWindowX - 1, kWindowY - 1, kWindowWidth + 2, kWindowHeight + 2, kShadowGrey, kLight);
  // The window itself is clear, so the portrait below it shows.
  cairo_set_operator(c.Cr(), CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(c.Cr(), kWindowX, kWindowY, kWindowWidth, kWindowHeight);
  cairo_fill(c.Cr());
  cairo_set_operator(c.Cr(), CAIRO_OPERATOR_OVER);
  Box(c, kWindowX, kWindowY, kWindowWidth, 1, kDark);
  Box(c, kWindowX, kWindowY, 1, kWindowHeight, kDark);
  return Sprite::Single(c.ToImage());
}

}  // namespace

void AddLoginResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kNamesFrameView, "sign-in names frame", Field(184, 124));
  set.AddSprite(main, kGameSettingsView, "seat settings in a game",
                Sprite::Single(Backdrop(360, 244, 81)));
  set.AddSprite(main, kComputerPageView, "sign-in computer page",
                Sprite::Single(Backdrop(600, 362, 82)));
  set.AddSprite(main, kPlayerPageView, "sign-in player page",
                Sprite::Single(Backdrop(400, 412, 83)));
  // Eight seat lines of 221 x 78 in two columns, OK and Cancel below.
  set.AddSprite(main, kPlayersDialogView, "Players dialog", Sprite::Single(Backdrop(530, 420, 84)));
  set.AddSprite(main, kLobbySettingsView, "seat settings in a lobby",
                Sprite::Single(Backdrop(190, 256, 85)));
  set.AddSprite(main, kComputerListFrameView, "sign-in computer list frame", Field(150, 158));
  set.AddSprite(main, kPlayerListFrameView, "sign-in player list frame", Field(184, 124));
  set.AddSprite(main, kPortraitFrameView, "sign-in portrait frame", PortraitFrame());
  set.AddSprite(main, kNameBoxFrameView, "sign-in name box frame", Field(194, 23));
}

}  // namespace resgen
