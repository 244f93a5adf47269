// Pictures of the sign-in dialog and the Players dialog, in the style of
// the other dialogs (face grey 221, light 251, shadow 161): the page
// backdrops (framed, with the title strip the dialog is dragged by), the
// names-list and name-box frames, and the frame around the picture
// scroller's portrait. The plate under the computer character's preview is
// the seats' dim name plate (1038).
#include <cairo.h>

#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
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

// The portrait frame: it sits one pixel left of the scroll bar and 97
// above it; the portrait shows through its window from (2, 8).
constexpr int kFrameWidth = 110;
constexpr int kFrameHeight = 97;
constexpr int kWindowX = 2, kWindowY = 8;
constexpr int kWindowWidth = 106, kWindowHeight = 87;

// A framed dialog with the title strip the dialog is dragged by.
Sprite Backdrop(int w, int h, uint32_t seed) {
  return Sprite::Single(TitledDialogBackdrop(w, h, kDialogDark, 20, seed));
}

Sprite PortraitFrame() {
  Canvas c(kFrameWidth, kFrameHeight);
  FillRect(c, 0, 0, kFrameWidth, kFrameHeight, kDialogFace);
  Bevel(c, 0, 0, kFrameWidth, kFrameHeight, kDialogLight, kDialogShadow);
  Bevel(c, kWindowX - 1, kWindowY - 1, kWindowWidth + 2, kWindowHeight + 2, kDialogShadow,
        kDialogLight);
  // The window itself is clear, so the portrait below it shows.
  cairo_set_operator(c.Cr(), CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(c.Cr(), kWindowX, kWindowY, kWindowWidth, kWindowHeight);
  cairo_fill(c.Cr());
  cairo_set_operator(c.Cr(), CAIRO_OPERATOR_OVER);
  FillRect(c, kWindowX, kWindowY, kWindowWidth, 1, kDialogDark);
  FillRect(c, kWindowX, kWindowY, 1, kWindowHeight, kDialogDark);
  return Sprite::Single(c.ToImage());
}

}  // namespace

void AddLoginResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kNamesFrameView, "sign-in names frame", SunkenField(184, 124));
  set.AddSprite(main, kGameSettingsView, "seat settings in a game", Backdrop(360, 244, 81));
  set.AddSprite(main, kComputerPageView, "sign-in computer page", Backdrop(600, 362, 82));
  set.AddSprite(main, kPlayerPageView, "sign-in player page", Backdrop(400, 412, 83));
  // Eight seat lines of 221 x 78 in two columns, OK and Cancel below.
  set.AddSprite(main, kPlayersDialogView, "Players dialog", Backdrop(530, 420, 84));
  set.AddSprite(main, kLobbySettingsView, "seat settings in a lobby", Backdrop(190, 256, 85));
  set.AddSprite(main, kComputerListFrameView, "sign-in computer list frame", SunkenField(150, 158));
  set.AddSprite(main, kPlayerListFrameView, "sign-in player list frame", SunkenField(184, 124));
  set.AddSprite(main, kPortraitFrameView, "sign-in portrait frame", PortraitFrame());
  set.AddSprite(main, kNameBoxFrameView, "sign-in name box frame", SunkenField(194, 23));
}

}  // namespace resgen
