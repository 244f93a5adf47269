/*
 * Adds an on/off value to the push button, with one set of four cels for each value and a label
 * beside the picture that also takes clicks. The base class handles the press, and HandleEvent
 * then flips the value after a completed click.
 */
#include "engine/controls/kivCheckBox.h"

#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"

kivCheckBox::kivCheckBox(int32_t isChecked) : checked(isChecked) {
  labelJustify = kJustifyLeft | kJustifyMiddle;
  // The base constructor could only apply its own version; this call loads the cels for the
  // starting value.
  ApplyState();
}

kivCheckBox::~kivCheckBox() = default;

void kivCheckBox::InitWithSize(int32_t /*width*/, int32_t /*height*/) {
  kivProp::Init();
  if (!label) return;
  label->SetPriority(priority + 1);
  label->SetPosition(GetX(), GetY());
  if (!label->GetPlane()) label->SetPlane(plane);
  label->Init();
}

void kivCheckBox::SizeLabelToText() {
  if (!label) return;
  label->SetWidth(label->GetTextWidth());
  label->SetHeight(label->GetLineHeight());
}

void kivCheckBox::SetLabel(const char* text) {
  kivButton::SetLabel(text);
  // The base class has just fitted the label to the picture, so it is sized again to its text.
  // HitTest counts the label, so this also sets the clickable area.
  SizeLabelToText();
}

void kivCheckBox::SetLabelFonts(int32_t normal, int32_t active, int32_t disabled) {
  kivButton::SetLabelFonts(normal, active, disabled);
  if (!label) return;
  label->SetFont(fontNormal);
  SizeLabelToText();
}

// The base version would fit the label over the picture again and lose its text size.
void kivCheckBox::SetButtonView(int32_t view) { kivView::SetView(view); }

void kivCheckBox::SetPosition(int32_t x, int32_t y) {
  kivButton::SetPosition(x, y);
  if (label) label->SetPosition(x + labelOffset, y);
}

int32_t kivCheckBox::HitTest(int32_t x, int32_t y) {
  if (label && label->HitTest(x, y)) return 1;
  return kivView::HitTest(x, y);
}

void kivCheckBox::Check() {
  checked = 1;
  ApplyState();
}

void kivCheckBox::Uncheck() {
  checked = 0;
  ApplyState();
}

void kivCheckBox::SetCheckCels(int32_t un, int32_t up, int32_t ud, int32_t uh, int32_t cn,
                               int32_t cp, int32_t cd, int32_t ch) {
  const int32_t unchecked[4] = {un, up, ud, uh}, withCheck[4] = {cn, cp, cd, ch};
  for (int32_t i = 0; i < 4; ++i) {
    uncheckedCels[i] = unchecked[i];
    checkedCels[i] = withCheck[i];
  }
  ApplyState();
}

void kivCheckBox::ApplyState() {
  const int32_t* set = checked ? checkedCels : uncheckedCels;
  // The base class picks from cels by state, so copying the set is enough: a checked, highlighted
  // box shows checkedCels[3].
  for (int32_t i = 0; i < 4; ++i) cels[i] = set[i];
  kivButton::ApplyState();
}

int32_t kivCheckBox::HandleEvent(kivEvent& event) {
  if (!enabled || hidden || event.claimed) return kivButton::HandleEvent(event);
  // Both values are saved first because the base handler clears pressed on release.
  bool wasPressed = pressed != 0;
  bool wasRight = pressRight != 0;
  kivButton::HandleEvent(event);
  if (event.type != kivEvent::kMouseUp || !wasPressed || pressed || !HitTestEvent(event))
    return event.claimed;
  bool sameButton = wasRight ? (event.modifiers & kivEvent::kRightButton) != 0
                             : (event.modifiers & kivEvent::kLeftButton) != 0;
  if (!sameButton) return event.claimed;
  // The base handler has already run DoClick, so the action sees the value from before the flip.
  if (checked)
    Uncheck();
  else
    Check();
  return event.claimed;
}
