// The Save Game and Open Game dialog: a modal dialog in which the player
// names a game to save (save mode) or picks, previews and deletes a saved
// game to open (open mode). BoardSave creates it, has it build its
// controls, lists the saved games into it and disposes of it; its buttons
// call back into that BoardSave.
//
// The dialog's small controls are kept here with it: the list entry that
// remembers its file, the list and the name box that follow the
// selection, and the three buttons.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/kiv/kivDialogBox.h"

class BitmapFeature;
class BoardSave;
class SaveRestoreDialog;
class kivGroupBox;
class kivText;
class kivView;

// One list entry: a saved game's title and the file it came from.
class SavedGameListText : public kivListText {
 public:
  static constexpr size_t kFileNameSize = 16;
  void SetFileName(const std::string& name) { fileName = name.substr(0, kFileNameSize - 1); }
  const std::string& GetFileName() const { return fileName; }

 private:
  std::string fileName;
};

class SavedGamesListBox : public kivListBox {
 public:
  explicit SavedGamesListBox(SaveRestoreDialog* owner) : dialog(owner) {}
  void DoItemSelected(int32_t index) override;

 private:
  SaveRestoreDialog* dialog;
};

class FileNameEditBox : public EditBox {
 public:
  explicit FileNameEditBox(SaveRestoreDialog* owner) : dialog(owner) {}
  // Typing follows the list: a title that matches an entry (case ignored)
  // selects it.
  int32_t HandleEvent(kivEvent& event) override;

 private:
  SaveRestoreDialog* dialog;
};

class SaveRestoreOkayButton : public kivButton {
 public:
  explicit SaveRestoreOkayButton(SaveRestoreDialog* owner) : dialog(owner) {}
  void DoClick(int32_t argument) override;

 private:
  SaveRestoreDialog* dialog;
};

class CancelSRButton : public kivButton {
 public:
  explicit CancelSRButton(SaveRestoreDialog* owner) : dialog(owner) {}
  void DoClick(int32_t argument) override;

 private:
  SaveRestoreDialog* dialog;
};

class DeleteButton : public kivButton {
 public:
  explicit DeleteButton(SaveRestoreDialog* owner) : dialog(owner) {}
  void DoClick(int32_t argument) override;

 private:
  SaveRestoreDialog* dialog;
};

class SaveRestoreDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 28008;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kCancelView = 25010;
  static constexpr int32_t kSaveListFrame = 25028;
  static constexpr int32_t kOpenListFrame = 25107;
  static constexpr int32_t kEditFrameView = 25027;
  static constexpr int32_t kThumbnailFrameView = 25106;
  static constexpr int32_t kTitleFont = 2;
  static constexpr int32_t kButtonFont = 2;
  static constexpr int32_t kButtonActiveFont = 3;
  static constexpr int32_t kDisabledFont = 8;
  static constexpr int32_t kTextFont = 4;
  static constexpr int32_t kMaxDate = 256;

  // A modal dialog of the current room, tied to its controller.
  SaveRestoreDialog(BoardSave* owner, int32_t saveMode);
  // Deletes the controls, then tells the controller it is gone.
  ~SaveRestoreDialog() override;

  // Makes every control of the mode, at its place, hidden.
  void Build();
  // Takes the thumbnail of the screen, then shows the dialog and the
  // controls of its mode (the thumbnail itself is shown by the caller or
  // by the first selection).
  void Show();
  // Hides and disposes the dialog; its controller forgets it.
  void Close();

  // The control reactions.
  void EntrySelected(int32_t index);
  void NameTyped();
  void OkClicked();
  void CancelClicked();
  void DeleteClicked();

  // The screen, scaled by a third, into the thumbnail's bitmap.
  void TakeThumbnail();
  // A file's 156 thumbnail rows into the thumbnail's bitmap.
  void ShowFileThumbnail(const uint8_t* rows);
  // The date line of a file: "Saved: ..." from its modification time.
  static std::string DateLine(int64_t seconds);

  void Unlink() { owner = nullptr; }
  BoardSave* GetOwner() const { return owner; }
  int32_t IsSaveMode() const { return saveMode; }

  kivText* saveAsLabel = nullptr;
  kivText* dateText = nullptr;
  SavedGamesListBox* list = nullptr;
  FileNameEditBox* fileNameBox = nullptr;
  BitmapFeature* thumbnail = nullptr;
  SaveRestoreOkayButton* okButton = nullptr;
  CancelSRButton* cancelButton = nullptr;
  DeleteButton* deleteButton = nullptr;
  int32_t saveMode = 1;
  kivGroupBox* groupBox = nullptr;
  kivView* thumbnailFrame = nullptr;
  kivView* editFrame = nullptr;

 private:
  template <typename T>
  void PlaceButton(T*& slot, int32_t view, const char* label, int32_t disabledFont, uint8_t hotKey,
                   int32_t x, int32_t y);
  void MakeTexts();
  void MakeList();
  void MakeThumbnail();
  void MakeNameBox();

  BoardSave* owner;
};
