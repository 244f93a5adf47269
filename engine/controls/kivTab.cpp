/*
 * Ties a radio button's checked state to the visibility of a list of features. Check and Uncheck
 * switch the label fonts, taken from the tab group if there is one, and show or hide the page;
 * Check also has the group rearrange its rows. HandleEvent turns one press into a full click, so
 * the switch happens without waiting for the release.
 */
#include "engine/controls/kivTab.h"

#include "engine/controls/kivTabGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivFeature.h"

kivTab::kivTab(int32_t id, int32_t a, int32_t b, int32_t isChecked)
    : kivRadioButton(id, isChecked), valueA(a), valueB(b) {
  labelJustify = kJustifyCenter | kJustifyMiddle;
}

kivTab::~kivTab() {
  if (page) page->RemoveAll();
}

void kivTab::Init() {
  kivCheckBox::InitWithSize(0, 0);
  if (label) {
    label->SetWidth(GetWidth());
    label->SetHeight(GetHeight());
  }
  SetCheckCels(0, 0, 1, 0, 4, 4, 5, 4);
}

void kivTab::SetLabel(const char* text) { kivButton::SetLabel(text); }

void kivTab::SetLabelFonts(int32_t normal, int32_t active, int32_t disabled) {
  kivButton::SetLabelFonts(normal, active, disabled);
}

void kivTab::SetButtonView(int32_t view) { kivButton::SetButtonView(view); }

void kivTab::ApplyState() {
  const int32_t* set = checked ? checkedCels : uncheckedCels;
  // The set for the current check state is copied before the base call, so that the base applies
  // the state with the right cels.
  for (int32_t i = 0; i < 4; ++i) cels[i] = set[i];
  kivButton::ApplyState();
  if (label && checked && (state == kPressed || state == kHighlighted)) label->SetFont(fontNormal);
}

void kivTab::Check() {
  kivCheckBox::Check();
  if (tabGroup)
    SetLabelFonts(tabGroup->GetSelectedFont(), tabGroup->GetSelectedActiveFont(),
                  tabGroup->GetSelectedFont());
  kivButton::Show();
  // GetPageCount is 0 while there is no page, so the loop does not touch a null list.
  for (int32_t i = 0; i < GetPageCount(); ++i)
    if (auto* f = static_cast<kivFeature*>(page->At(i))) f->Show();
  if (tabGroup) tabGroup->BringRowToFront(this);
  // Has to follow BringRowToFront, which resets the priority of every tab in the group to y plus
  // bias and would undo the raise.
  SetPriority(kCheckedPriority);
}

void kivTab::Uncheck() {
  kivCheckBox::Uncheck();
  if (tabGroup)
    SetLabelFonts(tabGroup->GetUnselectedFont(), tabGroup->GetUnselectedActiveFont(), -1);
  for (int32_t i = 0; i < GetPageCount(); ++i)
    if (auto* f = static_cast<kivFeature*>(page->At(i))) f->Hide();
}

void kivTab::SetPriorityBias(int32_t n) {
  priorityBias = n;
  SetPriority(GetY() + n);
}

void kivTab::AddPageFeature(kivFeature* feature) {
  if (!feature) return;
  if (!page) page = std::make_unique<kivList>();
  if (page->Contains(feature)) return;
  page->AddToEnd(feature);
  if (plane && !feature->IsOnPlane()) feature->SetPlane(plane);
}

int32_t kivTab::HandleEvent(kivEvent& event) {
  bool press = enabled && !hidden && event.type == kivEvent::kMouseDown && !event.claimed &&
               HitTestEvent(event);
  if (!press) return kivRadioButton::HandleEvent(event);
  // A tab switches on mouse-down: the press and its release at once.
  kivRadioButton::HandleEvent(event);
  // The same event is reused as the release. The first call may have claimed it, so the claim is
  // cleared to let the second call act. The caller gets the event back as a mouse-up.
  event.type = kivEvent::kMouseUp;
  event.claimed = 0;
  return kivRadioButton::HandleEvent(event);
}
