/*
 * Builds one line of the Players dialog out of separate features and turns mouse events into calls
 * on the dialog. Init places the parts at absolute positions worked out from the line's own
 * corner, so that position must be set beforehand. The current seat is kept by the dialog, and the
 * line only asks for it to change. The line itself remembers just whether a press on its name and
 * portrait area is still waiting for its release.
 */
#include "shell/login/MultiPlayerBox.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/login/MultiPlayerDialog.h"

namespace {

constexpr int32_t kFont = 2, kActiveFont = 3, kDisabledFont = 8;

template <typename T>
void PlaceButton(T* button, kivPlane* plane, const char* label, int32_t x, int32_t y) {
  button->SetPlane(plane);
  button->SetButtonView(MultiPlayerDialog::kButtonView);
  button->SetLabelFonts(kFont, kActiveFont, kDisabledFont);
  button->SetLabel(label);
  button->SetPriority(MultiPlayerBox::kButtonPriority);
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
  // Buttons start disabled. A click on the area does nothing either until the matching button has
  // been enabled.
  button->Disable();
}

}  // namespace

void SettingsButton::DoClick(int32_t) {
  SetState(kNormal);
  if (!dialog) return;
  dialog->MakeCurrent(line);
  dialog->SettingsClicked();
}

void AddReplaceButton::DoClick(int32_t) {
  SetState(kNormal);
  if (!dialog) return;
  dialog->MakeCurrent(line);
  dialog->AddReplaceClicked();
}

void ClearButton::DoClick(int32_t) {
  SetState(kNormal);
  if (!dialog) return;
  dialog->MakeCurrent(line);
  dialog->ClearClicked();
}

MultiPlayerBox::MultiPlayerBox(MultiPlayerDialog* dialog, int32_t line)
    : dialog(dialog), line(line) {}

MultiPlayerBox::~MultiPlayerBox() {
  DeleteOwned(settings);
  DeleteOwned(addReplace);
  DeleteOwned(clear);
  for (kivRect*& r : frames) DeleteOwned(r);
  DeleteOwned(name);
  DeleteOwned(portrait);
}

void MultiPlayerBox::Init() {
  kivFeature::Init();
  int32_t x = left, y = top;
  PlaceButton(MakeOwned(settings, dialog, line), plane, "Settings", x + 145, y + 4);
  PlaceButton(MakeOwned(addReplace, dialog, line), plane, "Add", x + 145, y + 27);
  PlaceButton(MakeOwned(clear, dialog, line), plane, "Clear", x + 145, y + 51);

  MakeOwned(portrait);
  portrait->SetPlane(plane);
  portrait->SetView(kPortraitView);
  portrait->SetPriority(priority + 8);
  portrait->Init();
  portrait->SetPosition(x + 12, y + 22);

  MakeOwned(name);
  name->SetPlane(plane);
  name->SetFont(kFont);
  name->SetText("Empty");
  name->SetPriority(priority + 7);
  name->Init();
  name->SetPosition(x + 14, y + 7);
  name->SetWidth(128);
  name->SetHeight(16);

  // The line's bevel (dark outline, light and shadow inside), then the
  // sunken frame of the name-and-portrait area.
  struct Frame {
    int32_t dx, dy, w, h;
    uint32_t outline;
  };
  // The second and third frames end on the same right column and bottom row, so the light one
  // stands alone only at the left and top. In the area it is the reverse: 137 by 68 against 136 by
  // 67 from the same corner leaves the light frame alone at the right and bottom.
  const Frame layout[6] = {
      {0, 0, GetWidth(), GetHeight(), outlines[0]},
      {1, 1, GetWidth() - 2, GetHeight() - 2, outlines[1]},
      {2, 2, GetWidth() - 3, GetHeight() - 3, outlines[2]},
      {kAreaX, kAreaY, kAreaWidth, kAreaHeight, outlines[1]},
      {kAreaX, kAreaY, kAreaWidth - 1, kAreaHeight - 1, outlines[2]},
      {kAreaX + 1, kAreaY + 1, kAreaWidth - 2, kAreaHeight - 2, outlines[0]},
  };
  for (int32_t i = 0; i < 6; ++i) {
    kivRect* r = MakeOwned(frames[i]);
    r->SetPlane(plane);
    r->SetPriority(priority + (i == 0 ? 0 : 1));
    r->Init();
    r->SetPosition(x + layout[i].dx, y + layout[i].dy);
    r->SetSize(layout[i].w, layout[i].h);
    r->SetFrameColorRGB(layout[i].outline);
  }
  // Only the outermost frame is filled. SetFill recolors this same one to light or rest the line.
  frames[0]->SetFillColorRGB(normalFill);
}

bool MultiPlayerBox::OnArea(int32_t x, int32_t y) const {
  // The far edges are outside. With left at 100, x from 105 to 241 is on the area and 242 is not.
  return x >= left + kAreaX && x < left + kAreaX + kAreaWidth && y >= top + kAreaY &&
         y < top + kAreaY + kAreaHeight;
}

int32_t MultiPlayerBox::HandleEvent(kivEvent& event) {
  if (hidden || !dialog) return event.claimed;
  bool inside = event.x >= left && event.x < right && event.y >= top && event.y < bottom;
  switch (event.type) {
    case kivEvent::kMouseMove:
      if (inside && dialog->GetCurrentSeat() < 0)
        Select();
      else if (!inside && dialog->GetCurrentSeat() == line)
        Unselect();
      break;
    case kivEvent::kMouseDown:
      // A press that something else has already claimed is not taken as a click on the area.
      if (event.claimed || !(event.modifiers & kivEvent::kLeftButton)) break;
      if (!OnArea(event.x, event.y)) break;
      event.claimed = 1;
      tracking = 1;
      break;
    case kivEvent::kMouseUp:
      if (!tracking) break;
      event.claimed = 1;
      // Cleared before the area test, so letting go elsewhere cancels the click and leaves no
      // press pending. The release is still claimed, as it belongs to a press taken here.
      tracking = 0;
      if (!OnArea(event.x, event.y)) break;
      // A visible Settings button decides alone: when it is shown but disabled, the click does not
      // fall through to Add.
      if (settings->IsShown()) {
        if (settings->IsEnabled()) dialog->SettingsClicked();
      } else if (addReplace->IsEnabled()) {
        dialog->AddReplaceClicked();
      }
      break;
    default:
      break;
  }
  return event.claimed;
}

void MultiPlayerBox::Select() { dialog->SelectLine(line); }

void MultiPlayerBox::Unselect() { dialog->UnselectLine(line); }

void MultiPlayerBox::SetFill(uint32_t rgb) {
  // The test allows a call before Init has made the frames.
  if (frames[0]) frames[0]->SetFillColorRGB(rgb);
}

void MultiPlayerBox::SetButtonsOpacity(uint8_t value) {
  for (kivButton* b : {static_cast<kivButton*>(settings), static_cast<kivButton*>(addReplace),
                       static_cast<kivButton*>(clear)})
    if (b) b->SetOpacity(value);
}

void MultiPlayerBox::Hide() {
  kivFeature::Hide();
  for (kivRect* r : frames)
    if (r) r->Hide();
  for (kivFeature* f : {static_cast<kivFeature*>(settings), static_cast<kivFeature*>(addReplace),
                        static_cast<kivFeature*>(clear), static_cast<kivFeature*>(name),
                        static_cast<kivFeature*>(portrait)})
    if (f) f->Hide();
}

// Not the mirror of Hide: the buttons and the portrait stay hidden, and whoever shows the line
// must show those that suit the seat.
void MultiPlayerBox::Show() {
  kivFeature::Show();
  for (kivRect* r : frames)
    if (r) r->Show();
  if (name) name->Show();
}
