/*
 * Lets the check box handle the event and compares the value before and after: a button switched
 * off is checked again, and a newly checked one unchecks the others in its group.
 */
#include "engine/controls/kivRadioButton.h"

#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivList.h"

kivRadioButton::kivRadioButton(int32_t buttonId, int32_t isChecked)
    : kivCheckBox(isChecked), id(buttonId) {}

kivRadioButton::~kivRadioButton() {
  // The group's list must not keep a pointer to a destroyed button.
  if (group) group->Remove(this);
  group = nullptr;
}

int32_t kivRadioButton::HandleEvent(kivEvent& event) {
  if (!enabled || hidden || event.claimed) return kivCheckBox::HandleEvent(event);
  bool wasChecked = checked != 0;
  kivCheckBox::HandleEvent(event);
  if (wasChecked && !checked) {
    Check();
    ApplyState();
  } else if (!wasChecked && checked && group) {
    for (int32_t i = 0; i < group->Size(); ++i) {
      auto* other = static_cast<kivRadioButton*>(group->At(i));
      if (!other || other == this || !other->IsChecked()) continue;
      other->Uncheck();
      other->ApplyState();
    }
  }
  return event.claimed;
}
