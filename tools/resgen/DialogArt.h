// The drawing every framed dialog shares: the face greys, filled boxes and
// one-pixel bevels, the outer frame with its raised bevel, the blue title
// strip the dialog is dragged by, and the sunken white field that list
// boxes and edit boxes stand in.
#pragma once
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"
#include "tools/resgen/Sprite.h"

namespace resgen {

inline constexpr Color kDialogFace = Hex(0xDDDDDD);
inline constexpr Color kDialogLight = Hex(0xFBFBFB);
inline constexpr Color kDialogShadow = Hex(0xA1A1A1);
inline constexpr Color kDialogDark = Hex(0x3C3C3C);
// The outline of the dialogs drawn after the first ones; the sign-in and
// saved-game dialogs keep the softer kDialogDark.
inline constexpr Color kDialogOutline = Hex(0x2C2C2C);

// Fills (x, y, w, h) with one colour.
void FillRect(Canvas& c, double x, double y, double w, double h, Color color);

// A one-pixel bevel around (x, y, w, h): `topLeft` on the top row and left
// column, `bottomRight` on the bottom row and right column (which cover the
// two corners they share with the first).
void Bevel(Canvas& c, int x, int y, int w, int h, Color topLeft, Color bottomRight);

// The whole w x h face grey with the outer frame: a one-pixel `outline` and
// a raised two-pixel bevel inside it.
void DialogFrame(Canvas& c, int w, int h, Color outline);

// The blue strip across the top, inside the frame from `top`, `height`
// high, with its dark and light edge rows below it.
void TitleStrip(Canvas& c, int w, int top, int height);

// The picture with only its title strip dithered to the game's colour
// depth, so the face stays one flat grey.
Image DitherTitleStrip(Image image, int w, int top, int height, uint32_t seed);

// A plain framed dialog: the frame in `outline`, the title strip from y 3,
// `titleHeight` high, dithered with `seed`.
Image TitledDialogBackdrop(int w, int h, Color outline, int titleHeight, uint32_t seed);

// The sunken two-pixel edge around (0, 0, w, h) that fields and framed
// pictures share.
void SunkenEdge(Canvas& c, int w, int h);

// A sunken white field (a list box's or an edit box's frame).
Sprite SunkenField(int w, int h);

// The dialogs' push button of w x h (the OK button's look): normal,
// pressed, disabled and highlighted cels; its label is drawn over it.
Sprite DialogPushButton(int w, int h);

}  // namespace resgen
