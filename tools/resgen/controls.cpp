// Pictures of the user-interface controls, in one classic style: bevelled
// push buttons with normal, pressed, disabled and highlighted cels, sunken
// check and radio boxes, scroll-bar arrows and thumbs, the slider, page
// tabs, list frames and the framed dialog backgrounds with a title strip.
// The dialog greys are face (221, 221, 221), light (251, 251, 251) and
// shadow (161, 161, 161).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {

namespace {

// Resource numbers, in ascending order.
constexpr uint32_t kCaretView = 2;
constexpr uint32_t kCheckBoxView = 25003;
constexpr uint32_t kRadioButtonView = 25004;
// The Statistics dialog's card-game tabs, narrow, middle and wide.
constexpr uint32_t kCardGameTabViews[] = {25006, 25007, 25008};
constexpr int kCardGameTabWidths[] = {40, 56, 68};
constexpr uint32_t kOkButtonView = 25009;
constexpr uint32_t kCancelButtonView = 25010;
// The dialogs' "Click Here" buttons: wide enough for the label and a margin.
constexpr uint32_t kWideButtonView = 25014;
constexpr uint32_t kSliderTrackView = 25012;
constexpr uint32_t kSliderThumbView = 25013;
constexpr uint32_t kTabNarrowView = 25017;
constexpr uint32_t kTabView = 25018;
constexpr uint32_t kScrollDownView = 25019;
constexpr uint32_t kScrollThumbVerticalView = 25021;
constexpr uint32_t kScrollUpView = 25022;
constexpr uint32_t kMessageBoxView = 25060;
constexpr uint32_t kScrollLeftView = 25098;
constexpr uint32_t kScrollRightView = 25099;
constexpr uint32_t kScrollThumbHorizontalView = 25100;
constexpr uint32_t kTabFirstView = 25146;
constexpr uint32_t kMessageBoxLargeView = 25166;
constexpr uint32_t kListFrameView = 25950;
constexpr uint32_t kSampleDialogView = 25951;

const Color kFace = Hex(0xDDDDDD);
const Color kLight = Hex(0xFBFBFB);
const Color kShadowGrey = Hex(0xA1A1A1);
const Color kDark = Hex(0x3C3C3C);
const Color kFrame = Hex(0x2C2C2C);
const Color kFocusBlue = Hex(0x2F62B0);
const Color kDisabledEdge = Hex(0xA8A8A8);
const Color kDisabledInk = Hex(0xA0A0A0);
const Color kInk = Hex(0x202020);

// The four button states, in the cel order of the buttons.
enum class State { Normal, Pressed, Disabled, Highlighted };
constexpr State kStates[] = {State::Normal, State::Pressed, State::Disabled, State::Highlighted};

double Px(int v) { return v + 0.5; }  // centre of a pixel column or row

void Line(Canvas& c, double x0, double y0, double x1, double y1, Color color) {
  cairo_move_to(c.Cr(), x0, y0);
  cairo_line_to(c.Cr(), x1, y1);
  cairo_set_line_cap(c.Cr(), CAIRO_LINE_CAP_SQUARE);
  c.Stroke(color, 1);
  cairo_set_line_cap(c.Cr(), CAIRO_LINE_CAP_ROUND);
}

// A one-pixel bevel around (x, y, w, h): `topLeft` along the top row and
// left column, `bottomRight` along the bottom row and right column.
void Bevel(Canvas& c, int x, int y, int w, int h, Color topLeft, Color bottomRight) {
  Line(c, Px(x), Px(y + h - 1), Px(x), Px(y), topLeft);
  Line(c, Px(x), Px(y), Px(x + w - 1), Px(y), topLeft);
  Line(c, Px(x + w - 1), Px(y + 1), Px(x + w - 1), Px(y + h - 1), bottomRight);
  Line(c, Px(x + 1), Px(y + h - 1), Px(x + w - 1), Px(y + h - 1), bottomRight);
}

void FillBox(Canvas& c, int x, int y, int w, int h, Color color) {
  cairo_rectangle(c.Cr(), x, y, w, h);
  c.SetColor(color);
  cairo_fill(c.Cr());
}

// --- Push buttons -----------------------------------------------------------

struct FaceLook {
  Color top, bottom, border, innerTop, innerBottom;
};

FaceLook ButtonLook(State s) {
  switch (s) {
    case State::Pressed:
      return {Hex(0xC6C6C6), Hex(0xDADADA), kFrame, Hex(0xA8A8A8), Hex(0xD8D8D8, 0)};
    case State::Disabled:
      return {Hex(0xE6E6E6), Hex(0xE0E0E0), kDisabledEdge, Hex(0xF6F6F6), Hex(0xE0E0E0, 0)};
    case State::Highlighted:
      return {Hex(0xFCFDFF), Hex(0xD8E3F2), kFocusBlue, Hex(0xFFFFFF), Hex(0xB5C6DE)};
    case State::Normal:
    default:
      return {Hex(0xF7F7F7), Hex(0xD2D2D2), Hex(0x4A4A4A), Hex(0xFFFFFF), Hex(0xB0B0B0)};
  }
}

// A rounded, bevelled face filling the whole cel (its opaque part is the
// whole cel, so a label is centred on the button).
void DrawRaisedFace(Canvas& c, int w, int h, State s, double radius) {
  FaceLook look = ButtonLook(s);
  c.RoundedRectPath(0.5, 0.5, w - 1, h - 1, radius);
  c.FillLinear(0, 0, 0, h, {{0, look.top}, {1, look.bottom}}, true);
  c.Stroke(look.border, 1);
  Line(c, 2, Px(1), w - 2, Px(1), look.innerTop);
  Line(c, Px(1), 2, Px(1), h - 2, look.innerTop);
  Line(c, 2, Px(h - 2), w - 2, Px(h - 2), look.innerBottom);
  Line(c, Px(w - 2), 2, Px(w - 2), h - 2, look.innerBottom);
}

Sprite PushButton(int w, int h) {
  Sprite sprite;
  sprite.loops.resize(1);
  uint32_t seed = 11;
  for (State s : kStates) {
    Canvas c(w, h);
    DrawRaisedFace(c, w, h, s, 3);
    sprite.loops[0].push_back(SpriteCel{DitheredPicture(c, seed++)});
  }
  return sprite;
}

// --- Check boxes and radio buttons -------------------------------------------

constexpr int kBoxSize = 15;

Color FieldColor(State s) {
  switch (s) {
    case State::Pressed:
      return kFace;
    case State::Disabled:
      return Hex(0xEDEDED);
    default:
      return Hex(0xFFFFFF);
  }
}

void DrawCheckMark(Canvas& c, Color ink) {
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 3.6, 7.6);
  cairo_line_to(cr, 6.2, 10.4);
  cairo_line_to(cr, 11.4, 4.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  c.Stroke(ink, 2.1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

Image CheckBoxCel(State s, bool checked) {
  Canvas c(kBoxSize, kBoxSize);
  bool disabled = s == State::Disabled;
  Bevel(c, 0, 0, kBoxSize, kBoxSize, kShadowGrey, kLight);
  Bevel(c, 1, 1, kBoxSize - 2, kBoxSize - 2, disabled ? kDisabledEdge : kDark, kFace);
  FillBox(c, 2, 2, kBoxSize - 4, kBoxSize - 4, FieldColor(s));
  if (s == State::Highlighted) {
    cairo_rectangle(c.Cr(), 2.5, 2.5, kBoxSize - 5, kBoxSize - 5);
    c.Stroke(Hex(0x8FB0DC), 1);
  }
  if (checked) DrawCheckMark(c, disabled ? kDisabledInk : kInk);
  return c.ToImage();
}

Image RadioCel(State s, bool checked) {
  Canvas c(kBoxSize, kBoxSize);
  cairo_t* cr = c.Cr();
  bool disabled = s == State::Disabled;
  const double mid = kBoxSize / 2.0;
  const double kPi = 3.14159265358979323846;
  // Sunken ring: shadow on the upper left half, light on the lower right.
  cairo_arc(cr, mid, mid, mid - 0.5, kPi * 0.75, kPi * 1.75);
  c.Stroke(kShadowGrey, 1);
  cairo_arc(cr, mid, mid, mid - 0.5, kPi * 1.75, kPi * 2.75);
  c.Stroke(kLight, 1);
  cairo_arc(cr, mid, mid, mid - 1.5, 0, 2 * kPi);
  c.SetColor(FieldColor(s));
  cairo_fill_preserve(cr);
  c.Stroke(disabled ? kDisabledEdge : (s == State::Highlighted ? kFocusBlue : kDark), 1);
  if (checked) {
    cairo_arc(cr, mid, mid, 2.6, 0, 2 * kPi);
    c.SetColor(disabled ? kDisabledInk : kInk);
    cairo_fill(cr);
  }
  return c.ToImage();
}

// Cels 0-3 unchecked and 4-7 checked, each normal, pressed, disabled,
// highlighted.
Sprite TwoStateBox(Image (*cel)(State, bool)) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (bool checked : {false, true})
    for (State s : kStates) sprite.loops[0].push_back(SpriteCel{cel(s, checked)});
  return sprite;
}

// --- Scroll bars --------------------------------------------------------------

constexpr int kArrowSize = 16;

enum class Direction { Up, Down, Left, Right };

void DrawArrowHead(Canvas& c, Direction d, double cx, double cy, Color ink) {
  cairo_t* cr = c.Cr();
  const double a = 3.5, b = 2.0;  // half width, half depth
  switch (d) {
    case Direction::Up:
      cairo_move_to(cr, cx - a, cy + b);
      cairo_line_to(cr, cx + a, cy + b);
      cairo_line_to(cr, cx, cy - b);
      break;
    case Direction::Down:
      cairo_move_to(cr, cx - a, cy - b);
      cairo_line_to(cr, cx + a, cy - b);
      cairo_line_to(cr, cx, cy + b);
      break;
    case Direction::Left:
      cairo_move_to(cr, cx + b, cy - a);
      cairo_line_to(cr, cx + b, cy + a);
      cairo_line_to(cr, cx - b, cy);
      break;
    case Direction::Right:
      cairo_move_to(cr, cx - b, cy - a);
      cairo_line_to(cr, cx - b, cy + a);
      cairo_line_to(cr, cx + b, cy);
      break;
  }
  cairo_close_path(cr);
  c.SetColor(ink);
  cairo_fill(cr);
}

Sprite ScrollArrow(Direction d) {
  Sprite sprite;
  sprite.loops.resize(1);
  uint32_t seed = 31 + static_cast<uint32_t>(d);
  for (State s : kStates) {
    Canvas c(kArrowSize, kArrowSize);
    DrawRaisedFace(c, kArrowSize, kArrowSize, s, 1.5);
    double shift = s == State::Pressed ? 1 : 0;
    Color ink = s == State::Disabled ? kDisabledInk : (s == State::Highlighted ? kFocusBlue : kInk);
    DrawArrowHead(c, d, kArrowSize / 2.0 + shift, kArrowSize / 2.0 + shift, ink);
    sprite.loops[0].push_back(SpriteCel{DitheredPicture(c, seed)});
  }
  return sprite;
}

// A raised thumb with three grip lines across its length.
Sprite ScrollThumb(bool horizontal) {
  int w = horizontal ? 24 : kArrowSize, h = horizontal ? kArrowSize : 24;
  Canvas c(w, h);
  DrawRaisedFace(c, w, h, State::Normal, 1.5);
  for (int i = -1; i <= 1; ++i) {
    if (horizontal) {
      double x = w / 2.0 + 3 * i;
      Line(c, Px(static_cast<int>(x)), 5, Px(static_cast<int>(x)), h - 5, kShadowGrey);
      Line(c, Px(static_cast<int>(x) + 1), 5, Px(static_cast<int>(x) + 1), h - 5, kLight);
    } else {
      double y = h / 2.0 + 3 * i;
      Line(c, 5, Px(static_cast<int>(y)), w - 5, Px(static_cast<int>(y)), kShadowGrey);
      Line(c, 5, Px(static_cast<int>(y) + 1), w - 5, Px(static_cast<int>(y) + 1), kLight);
    }
  }
  return Sprite::Single(DitheredPicture(c, horizontal ? 41 : 42));
}

// --- Slider -------------------------------------------------------------------

constexpr int kSliderThumbWidth = 12;
constexpr int kSliderThumbHeight = 20;
constexpr int kSliderTrackWidth = 191;
constexpr int kSliderTrackHeight = 24;

// A sunken groove along the middle with tick marks below it; the thumb's
// positions are 3 pixels in from the track's ends.
Sprite SliderTrack() {
  Canvas c(kSliderTrackWidth, kSliderTrackHeight);
  int grooveY = kSliderTrackHeight / 2 - 2;
  int left = 3 + kSliderThumbWidth / 2 - 2,
      right = kSliderTrackWidth - 3 - kSliderThumbWidth / 2 + 2;
  Bevel(c, left, grooveY, right - left, 4, kShadowGrey, kLight);
  FillBox(c, left + 1, grooveY + 1, right - left - 2, 2, Hex(0x8A8A8A));
  for (int i = 0; i <= 10; ++i) {
    int x = left + 2 + (right - left - 4) * i / 10;
    Line(c, Px(x), kSliderTrackHeight - 5, Px(x), kSliderTrackHeight - (i % 5 == 0 ? 1 : 3),
         Hex(0x707070));
  }
  return Sprite::Single(DitheredPicture(c, 51));
}

// A raised thumb with a pointed lower end.
Sprite SliderThumb() {
  const int w = kSliderThumbWidth, h = kSliderThumbHeight;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, w - 0.5, 0.5);
  cairo_line_to(cr, w - 0.5, h - 6.5);
  cairo_line_to(cr, w / 2.0, h - 0.5);
  cairo_line_to(cr, 0.5, h - 6.5);
  cairo_close_path(cr);
  c.FillLinear(0, 0, w, 0, {{0, Hex(0xF7F7F7)}, {1, Hex(0xCFCFCF)}}, true);
  c.Stroke(Hex(0x4A4A4A), 1);
  Line(c, Px(1), 2, Px(1), h - 7, Hex(0xFFFFFF));
  for (int y = 5; y <= 9; y += 2) Line(c, 3, Px(y), w - 3, Px(y), kShadowGrey);
  return Sprite::Single(DitheredPicture(c, 52));
}

// --- Page tabs ------------------------------------------------------------------

constexpr int kTabHeight = 24;

// Cels 0 (unselected), 1 (unselected, disabled), 4 (selected) and 5
// (selected, disabled); cels 2 and 3 repeat 0. The selected tab is two
// pixels taller and open at the bottom, joining the page below it.
Image TabCel(int w, bool selected, bool disabled) {
  Canvas c(w, kTabHeight);
  cairo_t* cr = c.Cr();
  double top = selected ? 0.5 : 2.5, bottom = kTabHeight + (selected ? 1.0 : -0.5);
  cairo_move_to(cr, 0.5, bottom);
  cairo_line_to(cr, 0.5, top + 3);
  cairo_arc(cr, 3.5, top + 3, 3, 3.14159265358979323846, 1.5 * 3.14159265358979323846);
  cairo_line_to(cr, w - 4, top);
  cairo_arc(cr, w - 4, top + 3, 3, 1.5 * 3.14159265358979323846, 2 * 3.14159265358979323846);
  cairo_line_to(cr, w - 1 + 0.5, bottom);
  Color face = selected ? kFace : Hex(0xCBCBCB);
  c.FillLinear(0, top, 0, kTabHeight, {{0, Shade(face, selected ? 0.45 : 0.25)}, {1, face}}, true);
  c.Stroke(disabled ? kDisabledEdge : Hex(0x5A5A5A), 1);
  if (!selected) Line(c, 0, Px(kTabHeight - 1), w, Px(kTabHeight - 1), Hex(0x5A5A5A));
  Line(c, Px(1), top + 3, Px(1), kTabHeight - (selected ? 0 : 1), kLight);
  return DitheredPicture(c, selected ? 61 : 62);
}

Sprite Tab(int w) {
  Sprite sprite;
  sprite.loops.resize(1);
  Image unselected = TabCel(w, false, false);
  sprite.loops[0].push_back(SpriteCel{unselected});
  sprite.loops[0].push_back(SpriteCel{TabCel(w, false, true)});
  sprite.loops[0].push_back(SpriteCel{unselected});
  sprite.loops[0].push_back(SpriteCel{unselected});
  sprite.loops[0].push_back(SpriteCel{TabCel(w, true, false)});
  sprite.loops[0].push_back(SpriteCel{TabCel(w, true, true)});
  return sprite;
}

// --- Frames and dialogs -----------------------------------------------------------

// A sunken white field for list boxes; the scroll bar stands inside its
// right edge.
Sprite ListFrame(int w, int h) {
  Canvas c(w, h);
  Bevel(c, 0, 0, w, h, kShadowGrey, kLight);
  Bevel(c, 1, 1, w - 2, h - 2, kDark, kFace);
  FillBox(c, 2, 2, w - 4, h - 4, Hex(0xFFFFFF));
  return Sprite::Single(c.ToImage());
}

constexpr int kTitleTop = 3;
constexpr int kTitleHeight = 20;

// A framed dialog: dark outline, raised bevel, face grey inside and a
// title strip across the top that the dialog is dragged by.
Image DialogBackground(int w, int h, uint32_t seed) {
  Canvas c(w, h);
  FillBox(c, 0, 0, w, h, kFace);
  cairo_rectangle(c.Cr(), 0.5, 0.5, w - 1, h - 1);
  c.Stroke(kFrame, 1);
  Bevel(c, 1, 1, w - 2, h - 2, kLight, Hex(0x8E8E8E));
  Bevel(c, 2, 2, w - 4, h - 4, Hex(0xEEEEEE), kShadowGrey);
  cairo_rectangle(c.Cr(), 3, kTitleTop, w - 6, kTitleHeight);
  c.FillLinear(0, kTitleTop, 0, kTitleTop + kTitleHeight,
               {{0, Hex(0xD6E2F3)}, {0.5, Hex(0xB9CCE8)}, {1, Hex(0x9FB7DC)}});
  Line(c, 3, Px(kTitleTop), w - 3, Px(kTitleTop), Hex(0xEAF1FB));
  Line(c, 3, Px(kTitleTop + kTitleHeight), w - 3, Px(kTitleTop + kTitleHeight), Hex(0x6F87AE));
  Line(c, 3, Px(kTitleTop + kTitleHeight + 1), w - 3, Px(kTitleTop + kTitleHeight + 1), kLight);
  // Only the title strip is dithered: the face stays one flat grey.
  Image image = c.ToImage();
  Image strip = image.Crop(3, kTitleTop, w - 6, kTitleHeight);
  DitherTo15Bit(strip, seed);
  image.Composite(strip, 3, kTitleTop);
  return image;
}

Sprite Caret() {
  Image image(2, 14, RgbaFromHex(0x000000));
  return Sprite::Single(std::move(image));
}

}  // namespace

void AddControlResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kCaretView, "caret", Caret());
  set.AddSprite(main, kCheckBoxView, "check box", TwoStateBox(&CheckBoxCel));
  set.AddSprite(main, kRadioButtonView, "radio button", TwoStateBox(&RadioCel));
  set.AddSprite(main, kOkButtonView, "OK button", PushButton(72, 24));
  set.AddSprite(main, kCancelButtonView, "Cancel button", PushButton(72, 24));
  set.AddSprite(main, kWideButtonView, "wide button", PushButton(88, 24));
  set.AddSprite(main, kSliderTrackView, "slider track", SliderTrack());
  set.AddSprite(main, kSliderThumbView, "slider thumb", SliderThumb());
  set.AddSprite(main, kTabNarrowView, "tab narrow", Tab(88));
  set.AddSprite(main, kTabView, "tab", Tab(97));
  for (size_t i = 0; i < std::size(kCardGameTabViews); ++i)
    set.AddSprite(main, kCardGameTabViews[i], "card game tab " + std::to_string(kCardGameTabWidths[i]),
                  Tab(kCardGameTabWidths[i]));
  set.AddSprite(main, kScrollDownView, "scroll down", ScrollArrow(Direction::Down));
  set.AddSprite(main, kScrollThumbVerticalView, "scroll thumb vertical", ScrollThumb(false));
  set.AddSprite(main, kScrollUpView, "scroll up", ScrollArrow(Direction::Up));
  set.AddSprite(main, kMessageBoxView, "message box",
                Sprite::Single(DialogBackground(380, 160, 71)));
  set.AddSprite(main, kScrollLeftView, "scroll left", ScrollArrow(Direction::Left));
  set.AddSprite(main, kScrollRightView, "scroll right", ScrollArrow(Direction::Right));
  set.AddSprite(main, kScrollThumbHorizontalView, "scroll thumb horizontal", ScrollThumb(true));
  // The first tab of the Getting Started dialog holds "Getting Started" in
  // the selected (bold) font.
  set.AddSprite(main, kTabFirstView, "tab first", Tab(122));
  // The second message box is also the too-many-people dialog, whose
  // contents stand at fixed places (text 37..267 across, buttons at y 120).
  set.AddSprite(main, kMessageBoxLargeView, "message box large",
                Sprite::Single(DialogBackground(310, 175, 72)));
  set.AddSprite(main, kListFrameView, "list frame", ListFrame(200, 150));
  set.AddSprite(main, kSampleDialogView, "controls sample dialog",
                Sprite::Single(DialogBackground(500, 400, 73)));
}

Sprite DialogPushButton(int w, int h) { return PushButton(w, h); }

}  // namespace resgen
