/*
 * Sets each control up in a fixed order of calls and hands it to the caller, keeping no state of
 * its own. Text and group boxes get their place and content before Init, while views and
 * rectangles are initialised first and placed afterwards. Buttons and check boxes are made by the
 * caller; they get picture and label before InitWithSize and their position after it. The band
 * title builds on MakeText, the shown box on MakeGroupBox and the dialog button on PlaceButton, so
 * a change to one of those reaches its dependants too.
 */
#include "dialogs/ControlsPlacement.h"

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"

namespace dialogs {

namespace {
constexpr int32_t kTitleFont = 2;
constexpr int32_t kButtonFont = 2;
constexpr int32_t kButtonActiveFont = 3;
}  // namespace

kivText* MakeText(kivPlane* plane, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
                  int32_t h, int32_t priority) {
  auto* t = new kivText();
  t->SetPlane(plane);
  t->SetFont(font);
  t->SetPosition(x, y);
  t->SetWidth(w);
  t->SetHeight(h);
  t->SetText(text);
  t->SetPriority(priority);
  t->Init();
  return t;
}

kivText* MakeNameBandTitle(kivPlane* plane, const char* name, int32_t priority) {
  // The box runs from x 392 (388 + 4) to 480 and from y 5 to 27.
  kivText* t = MakeText(plane, name, kTitleFont, kNameBandLeft + 4, 5, 88, 22, priority);
  t->SetJustify(kJustifyMiddle | kJustifyRight);
  return t;
}

kivGroupBox* MakeGroupBox(kivPlane* plane, const char* title, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t priority) {
  auto* box = new kivGroupBox();
  box->SetPlane(plane);
  box->SetSize(w, h);
  box->SetPosition(x, y);
  box->SetTitle(title);
  box->SetTitleFont(kTitleFont);
  box->SetPriority(priority);
  box->Init();
  return box;
}

kivGroupBox* MakeShownGroupBox(kivPlane* plane, const char* title, int32_t x, int32_t y, int32_t w,
                               int32_t h, int32_t priority) {
  kivGroupBox* box = MakeGroupBox(plane, title, x, y, w, h, priority);
  box->Show();
  return box;
}

// The group starts without buttons; the settings pages add their radio buttons before they select
// an id or show the group.
kivButtonGroup* MakeButtonGroup(kivPlane* plane, int32_t priority) {
  auto* group = new kivButtonGroup();
  group->SetPlane(plane);
  group->Init();
  group->SetPriority(priority);
  return group;
}

kivView* MakeView(kivPlane* plane, int32_t view, int32_t cel, int32_t x, int32_t y,
                  int32_t priority) {
  auto* v = new kivView();
  v->SetPlane(plane);
  v->SetView(view);
  v->SetCel(cel);
  v->Init();
  v->SetPosition(x, y);
  v->SetPriority(priority);
  return v;
}

kivRect* MakeRect(kivPlane* plane, uint32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h,
                  int32_t priority) {
  auto* r = new kivRect();
  r->SetPlane(plane);
  r->Init();
  r->SetPosition(x, y);
  r->SetSize(w, h);
  r->SetFillColorRGB(rgb);
  r->SetPriority(priority);
  return r;
}

void PlaceButton(kivButton* button, kivPlane* plane, int32_t view, const char* label,
                 int32_t normal, int32_t active, int32_t disabled, int32_t x, int32_t y,
                 int32_t priority) {
  button->SetPlane(plane);
  button->SetButtonView(view);
  button->SetLabelFonts(normal, active, disabled);
  button->SetLabel(label);
  button->SetPriority(priority);
  // A size of 0 by 0 leaves the picture to decide the size, so the view has to be set before this
  // call.
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
}

void PlaceDialogButton(kivButton* button, kivPlane* plane, int32_t view, const char* label,
                       int32_t x, int32_t y, int32_t priority) {
  PlaceButton(button, plane, view, label, kButtonFont, kButtonActiveFont, -1, x, y, priority);
}

void PlaceCheck(kivCheckBox* box, kivPlane* plane, int32_t view, const char* label, int32_t font,
                int32_t disabledFont, int32_t labelOffset, int32_t x, int32_t y, int32_t priority) {
  box->SetPlane(plane);
  box->SetButtonView(view);
  box->SetLabelOffset(labelOffset);
  // The same font serves the normal and the active label, so only disabling the control changes
  // its font, as with 4 and 7 on the settings pages.
  box->SetLabelFonts(font, font, disabledFont);
  box->SetLabel(label);
  box->SetPriority(priority);
  box->InitWithSize(0, 0);
  box->SetPosition(x, y);
}

}  // namespace dialogs
