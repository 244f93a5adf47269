// Small helpers that make and place the controls of the shared game dialogs
// in the dialogs' common style: each puts the control on the dialog's plane,
// gives it its place, fonts and priority, and initialises it (hidden; the
// dialog shows it). The dialog keeps the returned pointer and deletes it.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivCheckBox.h"

class kivButtonGroup;
class kivGroupBox;
class kivPlane;
class kivButtonGroup;
class kivRect;
class kivText;
class kivView;

namespace dialogs {

// A text box: `font`, at (x, y), w x h, left and top.
kivText* MakeText(kivPlane* plane, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
                  int32_t h, int32_t priority);
// The tabbed dialogs' picture (Controls, Statistics) has a band at its
// top right, from x kNameBandLeft, where the dialog's name stands beside
// the tabs.
inline constexpr int32_t kNameBandLeft = 388;
// The dialog's name in that band: font 2, right-aligned.
kivText* MakeNameBandTitle(kivPlane* plane, const char* name, int32_t priority);
// The push button of the "Click Here" buttons: 16 pixels wider than the
// OK and Cancel buttons, so that the label keeps a margin inside it.
inline constexpr int32_t kWideButtonView = 25014;
inline constexpr int32_t kWideButtonExtra = 16;
// A group box with its title in font 2.
kivGroupBox* MakeGroupBox(kivPlane* plane, const char* title, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t priority);
// As MakeGroupBox, shown at once (the settings pages' boxes).
kivGroupBox* MakeShownGroupBox(kivPlane* plane, const char* title, int32_t x, int32_t y, int32_t w,
                               int32_t h, int32_t priority);
// An empty radio-button group on the plane.
kivButtonGroup* MakeButtonGroup(kivPlane* plane, int32_t priority);
// A picture (cel 0) at (x, y).
kivView* MakeView(kivPlane* plane, int32_t view, int32_t cel, int32_t x, int32_t y,
                  int32_t priority);
// A filled rectangle.
kivRect* MakeRect(kivPlane* plane, uint32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t priority);

// A push button sized by its picture: label fonts `normal`, `active`, the
// disabled font `disabled` (-1: the normal one).
void PlaceButton(kivButton* button, kivPlane* plane, int32_t view, const char* label,
                 int32_t normal, int32_t active, int32_t disabled, int32_t x, int32_t y,
                 int32_t priority);
// The dialogs' OK/Cancel style: label fonts 2 and 3, disabled as normal.
void PlaceDialogButton(kivButton* button, kivPlane* plane, int32_t view, const char* label,
                       int32_t x, int32_t y, int32_t priority);
// A check box or radio button with its label `labelOffset` pixels right of
// the box; a hit size of 0 keeps the picture's size.
void PlaceCheck(kivCheckBox* box, kivPlane* plane, int32_t view, const char* label, int32_t font,
                int32_t disabledFont, int32_t labelOffset, int32_t x, int32_t y, int32_t priority);

}  // namespace dialogs
