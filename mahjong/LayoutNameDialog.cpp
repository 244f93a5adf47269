/*
 * Puts up a small window with an edit field and two buttons, and turns the typed text into a saved
 * layout. The buttons hold no logic of their own: each finds the dialog through the plane it sits
 * on and calls Accept or Cancel. Accept either returns after a message with the window still open,
 * or hides it, saves through the table and marks it done. The constructor sets just the picture,
 * so Build has to run before ShowDialog.
 */
#include "mahjong/LayoutNameDialog.h"

#include "dialogs/ControlsPlacement.h"
#include "engine/kiv/kivView.h"
#include "mahjong/LayoutMaker.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/TilematchTable.h"
#include "platform/Types.h"

namespace {

constexpr const char* kCaption = "Davivud Aveze";
constexpr int32_t kTitleFont = 2;
constexpr int32_t kEditFont = 4;
constexpr int32_t kOkView = 25009;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;

// Gives null when the feature's plane is not a T; the buttons then do nothing more.
template <class T>
T* DialogOf(kivFeature* feature) {
  return dynamic_cast<T*>(feature->GetPlane());
}

}  // namespace

void LayoutNameOkayButton::DoClick(int32_t) {
  // Set back first, because Accept can return with the dialog still open and the button ready for
  // another try.
  SetState(kNormal);
  if (auto* dialog = DialogOf<LayoutNameDialog>(this)) dialog->Accept();
}

void LayoutNameCancelButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = DialogOf<LayoutNameDialog>(this)) dialog->Cancel();
}

LayoutNameDialog::LayoutNameDialog() { SetPicture(mjart::kLayoutNamePicture); }

LayoutNameDialog::~LayoutNameDialog() {
  delete edit;
  delete editFrame;
  delete okButton;
  delete cancelButton;
}

void LayoutNameDialog::Build() {
  SetTitle("Layout Name", kTitleFont);
  edit = new LayoutNameEditBox();
  edit->SetPlane(this);
  edit->SetFont(kEditFont);
  edit->SetMaxLength(kMaxLength);
  edit->SetPosition(28, 46);
  edit->SetWidth(200);
  edit->SetHeight(15);
  edit->SetText("");
  edit->Init();
  edit->SetPriority(3);
  editFrame = dialogs::MakeView(this, mjart::kLayoutNameFrame, 0, 24, 42, 2);
  okButton = new LayoutNameOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 102, 80, 3);
  okButton->SetHotKey(kEnter);
  cancelButton = new LayoutNameCancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kOkView, "Cancel", 180, 80, 3);
  cancelButton->SetHotKey(kEscape);
}

void LayoutNameDialog::ShowDialog() {
  kivPlane::Show();
  // Parts that Build has not made yet are null and are passed over.
  for (kivFeature* f : std::initializer_list<kivFeature*>{edit, editFrame, okButton, cancelButton})
    if (f) f->Show();
}

kivButton* LayoutNameDialog::GetOkButton() const { return okButton; }
kivButton* LayoutNameDialog::GetCancelButton() const { return cancelButton; }

std::string LayoutNameDialog::Name() const {
  // A missing edit box or a null text counts as an empty name, which Accept refuses.
  std::string name = edit != nullptr && edit->GetText() != nullptr ? edit->GetText() : "";
  if (name.size() > static_cast<size_t>(kMaxLength)) name.resize(kMaxLength);
  return name;
}

void LayoutNameDialog::Accept() {
  TilematchTable* table = CurrentTilematchTable();
  const std::string name = Name();
  // An empty name skips this question so that it gets its own message below.
  if (!name.empty() && table != nullptr && table->LayoutNameTaken(name)) {
    MakerMessage("Layout already exists.  Please choose a different name.", kCaption,
                 plat::MB_TASKMODAL | plat::MB_OK);
    return;
  }
  if (name.empty()) {
    MakerMessage("Please enter a layout name.", kCaption, plat::MB_TASKMODAL | plat::MB_OK);
    return;
  }
  // Off the screen before the table's picture is taken; done only after
  // the save, so the dialog outlives any question the save asks.
  Hide();
  if (table != nullptr) table->SaveMakerLayout(name);
  MarkDone();
}

void LayoutNameDialog::Cancel() { MarkDone(); }
