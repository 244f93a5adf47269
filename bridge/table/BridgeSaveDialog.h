// The saved-hands dialog: in save mode it names the current deal and writes
// it ("Save Bridge Hand"); in restore mode it lists the player's saved
// hands by name with a preview of the four hands and hands the chosen seed
// back to the table ("Restore Bridge Hand"). The files are written and read
// by BridgeSavedHands; one dialog exists at a time.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/kiv/kivDialogBox.h"

class BridgeSaveDialog;
class kivGroupBox;
class kivText;
class kivView;

class BridgeSaveListText : public kivListText {
 public:
  std::string path;
};

class BridgeSaveListBox : public kivListBox {
 public:
  explicit BridgeSaveListBox(BridgeSaveDialog* dialog) : dialog(dialog) {}
  void DoItemSelected(int32_t index) override;

 private:
  BridgeSaveDialog* dialog;
};

class BridgeSaveEditBox : public EditBox {
 public:
  explicit BridgeSaveEditBox(BridgeSaveDialog* dialog) : dialog(dialog) {}
  int32_t HandleEvent(kivEvent& event) override;

 private:
  BridgeSaveDialog* dialog;
};

class BridgeSaveButton : public kivButton {
 public:
  enum Role : int32_t { kOkay, kCancel, kDelete };
  BridgeSaveButton(BridgeSaveDialog* dialog, Role role) : dialog(dialog), role(role) {}
  void DoClick(int32_t argument) override;

 private:
  BridgeSaveDialog* dialog;
  Role role;
};

class BridgeSaveDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 28008;

  BridgeSaveDialog(bool save, uint32_t seed);
  // Builds the controls and fills the list; false in restore mode without
  // saved hands (the player was told).
  bool Init();
  void ShowAll();
  // Writes the named hand; false keeps the dialog open.
  bool SaveHand();
  void ShowPreview(uint32_t seed);

  void ItemSelected(int32_t index);
  void NameTyped();
  void OkClicked();
  void CancelClicked();
  void DeleteClicked();

  bool IsSaveMode() const { return saveMode; }
  BridgeSaveListBox* List() const { return list; }
  BridgeSaveEditBox* NameBox() const { return nameBox; }
  BridgeSaveButton* Button(int32_t role) const { return buttons[static_cast<size_t>(role)]; }
  const kivText* PreviewRow(int32_t hand, int32_t suit) const {
    return rows[static_cast<size_t>(hand)][static_cast<size_t>(suit)];
  }
  const kivText* InfoLine() const { return info; }

 private:
  void Fill();
  void Close();
  std::string Folder() const;

  bool saveMode;
  uint32_t seed;
  std::array<BridgeSaveButton*, 3> buttons{};
  BridgeSaveListBox* list = nullptr;
  BridgeSaveEditBox* nameBox = nullptr;
  kivView* nameFrame = nullptr;
  kivText* saveAs = nullptr;
  kivGroupBox* infoBox = nullptr;
  kivText* info = nullptr;
  kivGroupBox* previewBox = nullptr;
  std::array<std::array<kivView*, 4>, 4> symbols{};
  std::array<std::array<kivText*, 4>, 4> rows{};
};

// Opens the dialog in save mode (`save`, the deal's seed) or restore mode,
// replacing any previous one.
void OpenBridgeSaveDialog(bool save, uint32_t seed);
// Deletes the dialog if one exists.
void CloseBridgeSaveDialog();
// The open dialog, or null.
BridgeSaveDialog* TheBridgeSaveDialog();
