/*
 * Keeps a list of radio buttons and applies selection, enabling and visibility to them as a set.
 * The list is created by the first AddButton, and each member's group field points to that list,
 * not to this object; the list and the fields must therefore change together.
 */
#include "engine/controls/kivButtonGroup.h"

#include "engine/controls/kivRadioButton.h"

kivButtonGroup::kivButtonGroup() = default;

kivButtonGroup::~kivButtonGroup() {
  if (!members) return;
  // The list dies with this object, so each button must drop its pointer to it first.
  for (int32_t i = 0; i < members->Size(); ++i)
    if (kivRadioButton* b = GetMember(i)) b->group = nullptr;
  members->RemoveAll();
}

kivRadioButton* kivButtonGroup::GetMember(int32_t i) const {
  return members ? static_cast<kivRadioButton*>(members->At(i)) : nullptr;
}

int32_t kivButtonGroup::AddButton(kivRadioButton* button) {
  if (!button) return 0;
  if (!members) members = std::make_unique<kivList>();
  if (members->Contains(button)) return 0;
  // A button moved from another group leaves that one first.
  if (button->group && button->group != members.get()) button->group->Remove(button);
  members->AddToEnd(button);
  button->group = members.get();
  // A button already placed keeps its plane: moving it would leave it in
  // the other plane's feature list.
  if (plane && !button->IsOnPlane()) button->SetPlane(plane);
  return 0;
}

int32_t kivButtonGroup::GetSelectedId() const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivRadioButton* b = GetMember(i);
    if (b && b->IsChecked()) return b->GetId();
  }
  return -1;
}

int32_t kivButtonGroup::SelectId(int32_t id) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    kivRadioButton* b = GetMember(i);
    if (!b) continue;
    // Members are handled in list order, so the action runs before this loop unchecks later ones.
    // With ids 1, 2, 3 and id 2 chosen, 1 is unchecked, 2 is checked and clicked, then 3 is
    // unchecked. An unknown id unchecks them all and runs no action.
    if (b->GetId() == id) {
      b->Check();
      b->DoClick(0);
    } else {
      b->Uncheck();
    }
  }
  return GetCount();
}

void kivButtonGroup::EnableAll() {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivRadioButton* b = GetMember(i)) b->Enable();
}

void kivButtonGroup::DisableAll() {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivRadioButton* b = GetMember(i)) b->Disable();
}

void kivButtonGroup::Show() {
  kivView::Show();
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivRadioButton* b = GetMember(i)) b->Show();
}

void kivButtonGroup::Hide() {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (kivRadioButton* b = GetMember(i)) b->Hide();
  kivView::Hide();
}
