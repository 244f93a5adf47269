/*
 * Lets the player save the current deal under a name, or pick a saved one and play it again. The
 * buttons, the list and the name box report to the dialog, and Delete and a restore both work on
 * the selected list row. A hand is replayed from its seed alone, so no cards pass through here
 * except as preview text. Closing only hides the dialog; the object lives until the next opening
 * or until CloseBridgeSaveDialog deletes it.
 */
#include "bridge/table/BridgeSaveDialog.h"

#include <string>
#include <vector>

#include "bridge/game/BridgeSavedHands.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "dialogs/ControlsPlacement.h"
#include "dialogs/SaveRestoreDialog.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "shell/Game.h"

using namespace bridge;

namespace {

BridgeSaveDialog* gDialog = nullptr;

constexpr int32_t kSaveFrame = 25028, kRestoreFrame = 25107, kNameFrame = 25027;
constexpr int32_t kSuitBase = 27644;  // spades; hearts, diamonds, clubs below it
// South, West, North, East.
constexpr int32_t kHandAt[4][2] = {{320, 182}, {270, 117}, {320, 57}, {375, 117}};

}  // namespace

BridgeSaveDialog* TheBridgeSaveDialog() { return gDialog; }

void CloseBridgeSaveDialog() {
  delete gDialog;
  gDialog = nullptr;
}

// `seed` is used only in save mode; a restore takes the seed from the chosen file. When Init
// fails, the hidden dialog stays allocated until the next open or close call.
void OpenBridgeSaveDialog(bool save, uint32_t seed) {
  CloseBridgeSaveDialog();
  gDialog = new BridgeSaveDialog(save, seed);
  if (!gDialog) return;
  if (gDialog->Init()) {
    gDialog->ShowAll();
  } else {
    gDialog->Hide();
  }
}

// --- Controls ----------------------------------------------------------------------

void BridgeSaveListBox::DoItemSelected(int32_t index) {
  if (dialog) dialog->ItemSelected(index);
}

int32_t BridgeSaveEditBox::HandleEvent(kivEvent& event) {
  // Read before the base class runs, since that can claim the event: only a character that this
  // box itself took starts the name lookup.
  const bool wasClaimed = event.claimed != 0;
  const int32_t claimed = EditBox::HandleEvent(event);
  if (!wasClaimed && claimed && event.type == kivEvent::kKeyChar && dialog) dialog->NameTyped();
  return event.claimed;
}

void BridgeSaveButton::DoClick(int32_t) {
  SetState(kNormal);
  if (!dialog) return;
  if (role == kOkay)
    dialog->OkClicked();
  else if (role == kCancel)
    dialog->CancelClicked();
  else
    dialog->DeleteClicked();
}

// --- The dialog --------------------------------------------------------------------

BridgeSaveDialog::BridgeSaveDialog(bool save, uint32_t seed)
    : kivDialogBox(0, 1), saveMode(save), seed(seed) {}

std::string BridgeSaveDialog::Folder() const {
  Game* shell = TrickTable::Shell();
  return shell ? SavedHandsFolder(shell->GetUserFileName()) : std::string();
}

bool BridgeSaveDialog::Init() {
  SetPicture(kPicture);
  SetDragBarHeight(20);
  Center();
  SetTitle(saveMode ? "Save Bridge Hand" : "Restore Bridge Hand", 2);
  // The loop index is also the button's Role, so these arrays must keep the enum's order: OK,
  // Cancel, Delete.
  static const char* const kLabels[3] = {"OK", "Cancel", "Delete"};
  static const int32_t kViews[3] = {25009, 25010, 25010};
  static const int32_t kX[3] = {253, 330, 407};
  static const uint8_t kKeys[3] = {13, 27, 127};
  for (int32_t i = 0; i < 3; ++i) {
    auto* b = new BridgeSaveButton(this, static_cast<BridgeSaveButton::Role>(i));
    dialogs::PlaceButton(b, this, kViews[i], kLabels[i], 2, 3, 8, kX[i], 315, 3);
    b->SetHotKey(kKeys[i]);
    b->Hide();
    buttons[static_cast<size_t>(i)] = b;
  }
  // Delete needs a selected row; ItemSelected and NameTyped turn it on once there is one.
  buttons[BridgeSaveButton::kDelete]->Disable();
  list = new BridgeSaveListBox(this);
  list->SetPlane(this);
  list->Init();
  list->SetFrameView(saveMode ? kSaveFrame : kRestoreFrame);
  list->SetFramePosition(30, 51);
  list->Hide();
  if (saveMode) {
    nameFrame = dialogs::MakeView(this, kNameFrame, 0, 30, 276, 2);
    nameFrame->Hide();
    nameBox = new BridgeSaveEditBox(this);
    nameBox->SetPlane(this);
    nameBox->SetFont(4);
    nameBox->SetMaxLength(static_cast<int32_t>(BridgeSavedHand::kMaxNameLength));
    nameBox->SetPosition(34, 280);
    nameBox->SetWidth(200);
    nameBox->SetHeight(15);
    nameBox->SetText("");
    nameBox->Init();
    nameBox->SetPriority(5);
    nameBox->Hide();
    saveAs = dialogs::MakeText(this, "Save as:", 4, 32, 255, 100, 15, 10);
    saveAs->Hide();
  }
  infoBox = dialogs::MakeGroupBox(this, "Help / Info", 264, 253, 212, 47, 3);
  infoBox->Hide();
  info = dialogs::MakeText(this, "", 4, 280, 273, 200, 15, 10);
  info->Hide();
  previewBox = dialogs::MakeGroupBox(this, "", 264, 51, 212, 192, 3);
  previewBox->Hide();
  if (!saveMode)
    for (int32_t h = 0; h < 4; ++h)
      for (int32_t r = 0; r < 4; ++r) {
        // Each hand is four rows 15 apart, spades first. For South's diamonds (r = 2), y = 182 +
        // 30 = 212: symbol 27644 - 2 = 27642 goes to (320, 212) and the cards' text to (335, 211).
        const int32_t x = kHandAt[h][0], y = kHandAt[h][1] + 15 * r;
        kivView* v = dialogs::MakeView(this, kSuitBase - r, 0, x, y, 10);
        v->Hide();
        symbols[static_cast<size_t>(h)][static_cast<size_t>(r)] = v;
        kivText* t = dialogs::MakeText(this, "", 4, x + 15, y - 1, 80, 15, 10);
        t->Hide();
        rows[static_cast<size_t>(h)][static_cast<size_t>(r)] = t;
      }
  Fill();
  if (!saveMode && list->GetCount() == 0) {
    ShowMessageBox("You have no saved bridge hands.", "Restore Bridge Hand", plat::MB_OK);
    return false;
  }
  if (!saveMode) list->Select(0);
  return true;
}

void BridgeSaveDialog::Fill() {
  list->RemoveAll();
  for (const ListedHand& hand : ListSavedHands(Folder())) {
    auto* item = new BridgeSaveListText();
    if (!item) return;
    list->AddItem(item);
    item->Init();
    item->SetText(hand.name.c_str());
    // The row shows only the name; reading, dating and deleting the hand go through this path.
    item->path = hand.path;
    item->SetWidth(200);
    item->SetHeight(kivListBox::kRowHeight);
    item->SetPriority(4);
  }
}

// Init makes only the controls of its own mode, so ShowIf is handed null pointers, with false, for
// the other mode's. The info line is left out here because ItemSelected shows it.
void BridgeSaveDialog::ShowAll() {
  Show();
  if (GetTitle()) GetTitle()->Show();
  for (BridgeSaveButton* b : buttons) ShowIf(b, true);
  ShowIf(list, true);
  ShowIf(infoBox, true);
  ShowIf(previewBox, true);
  ShowIf(nameBox, saveMode);
  ShowIf(nameFrame, saveMode);
  ShowIf(saveAs, saveMode);
  for (auto& hand : symbols)
    for (kivView* v : hand) ShowIf(v, !saveMode);
  for (auto& hand : rows)
    for (kivText* t : hand) ShowIf(t, !saveMode);
}

// Works the four hands out again from the seed. The preview's rows must come in the order of
// kHandAt, South first, and with spades first, because the text controls were laid out that way.
// In save mode the controls are null and nothing is written.
void BridgeSaveDialog::ShowPreview(uint32_t handSeed) {
  const BridgeDealPreview preview = PreviewDeal(handSeed);
  for (int32_t h = 0; h < 4; ++h)
    for (int32_t r = 0; r < 4; ++r)
      if (kivText* t = rows[static_cast<size_t>(h)][static_cast<size_t>(r)])
        t->SetText(preview.rows[h][r].c_str());
}

void BridgeSaveDialog::ItemSelected(int32_t index) {
  auto* item = dynamic_cast<BridgeSaveListText*>(list ? list->GetItem(index) : nullptr);
  if (!item) return;
  info->SetText(SaveRestoreDialog::DateLine(plat::FileTime(item->path)).c_str());
  info->Show();
  if (nameBox) nameBox->SetText(item->GetText());
  if (!saveMode) {
    BridgeSavedHand hand;
    if (ReadSavedHand(item->path, hand))
      ShowPreview(hand.seed);
    else
      ShowMessageBox("Could not read saved hand file.", "Error", plat::MB_OK);
  }
  buttons[BridgeSaveButton::kDelete]->Enable();
}

void BridgeSaveDialog::NameTyped() {
  if (!list || !nameBox) return;
  // DeleteClicked acts on the selected row, so a selection left from an earlier name could delete
  // a hand that the box no longer names.
  list->ClearSelection();
  const int32_t found = list->FindText(nameBox->GetText(), 1);
  if (found >= 0) {
    list->Select(found);
    buttons[BridgeSaveButton::kDelete]->Enable();
  } else {
    buttons[BridgeSaveButton::kDelete]->Disable();
    info->SetText("");
  }
}

// The limit applies only to a new name, since replacing a hand does not lengthen the list: with
// kMaxSavedHands hands stored, a name already listed can still be saved after a Yes. An empty name
// is turned down without a message. Each false leaves the dialog open for another try.
bool BridgeSaveDialog::SaveHand() {
  const std::string name = nameBox ? nameBox->GetText() : "";
  const bool exists = list->ContainsText(name.c_str(), 1) != 0;
  if (!exists && list->GetCount() >= kMaxSavedHands) {
    ShowMessageBox(
        "You have too many saved hands to save another.  Delete an old saved hand to make room "
        "for a new one.",
        "Save Bridge Hand", plat::MB_OK);
    return false;
  }
  if (exists &&
      ShowMessageBox("The hand you have named already exists.  Do you want to replace the old one "
                     "with this new one?",
                     "Save Bridge Hand", plat::MB_YESNO) != plat::IDYES)
    return false;
  if (name.empty()) return false;
  return bridge::SaveHand(Folder(), name, seed, exists) == SaveHandResult::kSaved;
}

// Hides instead of deleting, because the callers are still running inside this object.
void BridgeSaveDialog::Close() {
  Hide();
  if (list) list->RemoveAll();
}

void BridgeSaveDialog::OkClicked() {
  if (saveMode) {
    if (!SaveHand()) return;
    Close();
    return;
  }
  auto* item = dynamic_cast<BridgeSaveListText*>(list ? list->GetSelectedItem() : nullptr);
  BridgeSavedHand hand;
  if (!item || !ReadSavedHand(item->path, hand)) {
    ShowMessageBox("Could not read saved hand file.", "Error", plat::MB_OK);
    return;
  }
  // Close empties the list, so `item` must not be used after it; the seed survives in the local
  // `hand`.
  Close();
  if (BridgeGame* game = TheBridgeGame()) game->DoRestoreHand(false, hand.seed);
}

void BridgeSaveDialog::CancelClicked() { Close(); }

void BridgeSaveDialog::DeleteClicked() {
  auto* item = dynamic_cast<BridgeSaveListText*>(list ? list->GetSelectedItem() : nullptr);
  if (!item) return;
  if (ShowMessageBox("Are you sure?", "Delete!", plat::MB_YESNO) != plat::IDYES) return;
  if (!DeleteSavedHand(item->path)) {
    ShowMessageBox("Could not delete saved hand file.", "Error", plat::MB_OK);
    return;
  }
  const int32_t at = list->GetSelectedIndex();
  list->RemoveItem(at);
  if (list->GetCount() > 0) {
    // The row that moved up takes the selection, or else the new last one. Of three hands,
    // deleting index 0 selects 0 again, while deleting index 2 leaves two and selects 1.
    list->Select(at < list->GetCount() ? at : list->GetCount() - 1);
    return;
  }
  if (nameBox) nameBox->SetText("");
  info->SetText("");
  buttons[BridgeSaveButton::kDelete]->Disable();
  // With nothing left to restore the dialog closes; in save mode it stays open, since the current
  // deal can still be saved.
  if (!saveMode) {
    buttons[BridgeSaveButton::kOkay]->Disable();
    Close();
  }
}
