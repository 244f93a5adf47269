// "Layout Name": the dialog that names a finished layout of the layout
// maker and saves it. The name is the layout's stored name only: the file
// is always the next free numbered user layout file, so no name, whatever
// characters it holds, ever becomes part of a path.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "mahjong/MahjongDialogs.h"

class kivView;

class LayoutNameEditBox : public EditBox {};

class LayoutNameOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class LayoutNameCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class LayoutNameDialog : public MahjongDialog {
 public:
  static constexpr int32_t kMaxLength = 15;

  LayoutNameDialog();
  ~LayoutNameDialog() override;

  void Build();
  void ShowDialog();
  // OK: refuses an empty name and one already listed (letters without
  // regard to case); otherwise saves the layout and leaves the maker.
  void Accept();
  // Cancel: the dialog closes, the maker stays.
  void Cancel();
  // The typed name, at most 15 characters.
  std::string Name() const;
  LayoutNameEditBox* GetEditBox() const { return edit; }
  kivButton* GetOkButton() const;
  kivButton* GetCancelButton() const;

 private:
  LayoutNameEditBox* edit = nullptr;
  kivView* editFrame = nullptr;
  LayoutNameOkayButton* okButton = nullptr;
  LayoutNameCancelButton* cancelButton = nullptr;
};
