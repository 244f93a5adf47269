// The dialogs of the Davivud Aveze room: "Select Layout" (the layout
// dialog with its thumbnail preview), "Final Score" / "Current Standings"
// and "Play Again?". Each is a modal dialog box built, centred and shown by
// the table, which owns it; its buttons hide it and mark it done, and the
// table deletes it at the room's next frame.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/BitmapFeature.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/kiv/kivDialogBox.h"

class kivButtonGroup;
class kivGroupBox;
class kivRadioButton;
class kivText;
class kivView;
class TilematchTable;

// A dialog of the room that is closed by marking it done.
class MahjongDialog : public kivDialogBox {
 public:
  MahjongDialog() : kivDialogBox(0, 1) {}
  int32_t IsDone() const { return done; }
  // Hidden and done: the table deletes it at the room's next frame.
  void MarkDone() {
    Hide();
    done = 1;
  }

 private:
  int32_t done = 0;
};

// --- Select Layout -------------------------------------------------------------------

class LayoutBitmapFeature : public BitmapFeature {
 public:
  // Both repaint the whole game area when the hidden state changes.
  void Hide() override;
  void Show() override;
};

class LoadLayoutListText : public kivListText {
 public:
  int32_t userMade = 0;
};

class LoadLayoutListBox : public kivListBox {
 public:
  void DoItemSelected(int32_t index) override;
};

class LoadLayoutOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class LoadLayoutCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class LoadLayoutDialog : public MahjongDialog {
 public:
  static constexpr int32_t kPreviewWidth = 208;
  static constexpr int32_t kPreviewHeight = 156;

  // `maker`: "Load Layout" in the layout maker, else "Select Layout".
  explicit LoadLayoutDialog(bool maker);
  ~LoadLayoutDialog() override;

  // Builds and fills the dialog and selects the layout of the last game;
  // 0 (after "Could not find any Layouts; ...") when none is listed.
  int32_t Setup(TilematchTable& table);
  void Build();
  // The listed layouts, sorted; returns their number.
  int32_t FillList();
  void ShowDialog();
  // The thumbnail of the layout named `name`; hidden when its file is not
  // whole.
  void ShowPreview(const std::string& name);
  void Accept();
  void Cancel();
  LoadLayoutListBox* GetList() const { return list; }
  LayoutBitmapFeature* GetPreview() const { return preview; }
  kivText* GetHelpText() const { return helpText; }

 private:
  bool maker;
  LoadLayoutOkayButton* okButton = nullptr;
  LoadLayoutListBox* list = nullptr;
  LayoutBitmapFeature* preview = nullptr;
  kivGroupBox* helpBox = nullptr;
  kivText* helpText = nullptr;
  LoadLayoutCancelButton* cancelButton = nullptr;
  kivView* previewFrame = nullptr;
};

// --- Final Score ---------------------------------------------------------------------

class ZBScoresOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class ZBScoreDialog : public MahjongDialog {
 public:
  static constexpr int32_t kRows = 2;
  static constexpr int32_t kColumns = 4;

  explicit ZBScoreDialog(int32_t atGameEnd);
  ~ZBScoreDialog() override;
  void Build(const TilematchTable& table);
  void ShowContents();
  void Close();
  int32_t AtGameEnd() const { return atGameEnd; }
  // Row 0 or 1, column 0 name, 1 matches found, 2 matches left, 3 time.
  std::string Cell(int32_t row, int32_t column) const;

 private:
  ZBScoresOKButton* okButton = nullptr;
  kivGroupBox* group = nullptr;
  kivText* headings[3] = {};
  kivText* cells[kRows][kColumns] = {};
  int32_t atGameEnd;
};

// --- Play Again? ---------------------------------------------------------------------

class TilePlayAgainYesButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class TilePlayAgainNoButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class PlayAgainDialog : public MahjongDialog {
 public:
  enum Choice : int32_t {
    kNewLayout = 0,
    kSameLayoutShuffle = 1,
    kSameLayoutSameDeal = 2,
    kShuffleRemaining = 3,
    kUndoLast = 4,
    kChoices = 5,
  };

  PlayAgainDialog();
  ~PlayAgainDialog() override;
  void Select(int32_t id);
  int32_t GetSelected() const;
  void EnableChoice(int32_t id, bool on);
  bool IsChoiceEnabled(int32_t id) const;
  void ShowDialog();
  // OK with the selected choice; Leave goes to the lobby.
  void Accept();
  void Leave();

 private:
  kivRadioButton* choices[kChoices] = {};
  kivButtonGroup* group = nullptr;
  TilePlayAgainYesButton* okButton = nullptr;
  TilePlayAgainNoButton* leaveButton = nullptr;
};
