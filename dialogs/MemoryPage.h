// The controls of the Memory Match page of the Settings dialog
// (MemoryPage.cpp builds, stores and explains them): the peek box, the
// pairs-to-win, grid, difficulty and colour radio groups, and the picture
// of the chosen card back.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivRadioButton.h"

class kivButtonGroup;
class kivCheckBox;
class kivGroupBox;
class kivView;

// A "Deck Color" button: clicking it shows its back in the picture at once.
class MemoryBackButton : public kivRadioButton {
 public:
  using kivRadioButton::kivRadioButton;
  void DoClick(int32_t argument) override;
};

struct MemoryMatchPage {
  kivGroupBox* boxes[5] = {};
  kivCheckBox* peek = nullptr;
  // Pairs to win, grid, difficulty, colour.
  kivButtonGroup* groups[4] = {};
  kivRadioButton* pairs[3] = {};
  kivRadioButton* grids[3] = {};
  kivRadioButton* difficulties[4] = {};
  MemoryBackButton* colours[4] = {};
  kivView* preview = nullptr;

  MemoryMatchPage() = default;
  MemoryMatchPage(const MemoryMatchPage&) = delete;
  MemoryMatchPage& operator=(const MemoryMatchPage&) = delete;
  ~MemoryMatchPage();
};
