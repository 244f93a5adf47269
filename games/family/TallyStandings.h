// The standings dialog of the family tables that count hands won or lost
// with marks (Go Fish, Old Maid): a title, a "Players" group box with its
// headings, one row per seat (a name, maybe a number, and three places,
// each a frame with a mark in it for every hand counted) and an OK button
// (Enter or Space). The game describes the layout and fills the rows; the
// OK button calls the game back.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class kivGroupBox;
class kivText;
class kivView;

struct TallyLayout {
  struct Heading {
    const char* text;
    int32_t x, y;
  };
  int32_t picture = 25214;
  int32_t okX = 241, okY = 230;
  int32_t boxX = 22, boxY = 40, boxWidth = 288, boxHeight = 186;
  std::vector<Heading> headings;
  std::array<int32_t, 4> rowY{};
  std::array<int32_t, 3> placeX{};
  int32_t frameView = 25216;
  int32_t markView = 2438;
  // The frame's offset from its mark.
  int32_t frameDX = 0;
  // The number beside the name (none when its width is 0).
  int32_t numberX = 120, numberWidth = 0;
};

struct TallyRow {
  std::string name;
  bool highlighted = false;  // the name in the title font
  bool shown = true;         // the row's places (frames) shown
  int32_t marks = 0;         // 0-3
  std::string number;
};

class TallyStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kOkView = 25009;

  using Closed = std::function<void(TallyStandingsDialog&)>;

  TallyStandingsDialog();
  ~TallyStandingsDialog() override;

  // Made, built, centred and shown; `closed` runs when OK is clicked,
  // before the dialog is disposed of.
  static TallyStandingsDialog* Open(const TallyLayout& layout, const std::string& title,
                                    const std::array<TallyRow, 4>& rows, Closed closed);
  void Build(const TallyLayout& layout, const std::string& title,
             const std::array<TallyRow, 4>& rows);
  void ShowAll(const std::array<TallyRow, 4>& rows);
  void Close();

  kivButton* OkButton() const { return okButton; }
  kivText* Name(int32_t row) const { return names[static_cast<size_t>(row)]; }
  kivText* Number(int32_t row) const { return numbers[static_cast<size_t>(row)]; }
  kivView* Mark(int32_t row, int32_t place) const {
    return marks[static_cast<size_t>(row)][static_cast<size_t>(place)];
  }
  kivView* Frame(int32_t row, int32_t place) const {
    return frames[static_cast<size_t>(row)][static_cast<size_t>(place)];
  }
  // Forgets the callback (its owner is going).
  void Detach() { closed = nullptr; }

 private:
  class OkButtonType : public kivButton {
   public:
    void DoClick(int32_t argument) override;
  };

  OkButtonType* okButton = nullptr;
  kivGroupBox* group = nullptr;
  std::vector<kivText*> headings;
  std::array<kivText*, 4> names{};
  std::array<kivText*, 4> numbers{};
  std::array<std::array<kivView*, 3>, 4> frames{};
  std::array<std::array<kivView*, 3>, 4> marks{};
  Closed closed;
};
