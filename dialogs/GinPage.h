// The controls of the Gin Rummy page of the Settings dialog (GinPage.cpp
// builds, stores and explains them): the game kind, manual sorting and the
// match's length.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct GinPage {
  kivGroupBox* boxes[3] = {};  // Game Options, Sorting, Match
  kivButtonGroup* kindGroup = nullptr;
  kivButtonGroup* matchGroup = nullptr;
  kivRadioButton* kinds[2] = {};
  kivRadioButton* matches[6] = {};
  kivCheckBox* manualSort = nullptr;

  ~GinPage() {
    delete std::exchange(manualSort, nullptr);
    for (kivRadioButton*& r : kinds) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : matches) delete std::exchange(r, nullptr);
    delete std::exchange(kindGroup, nullptr);
    delete std::exchange(matchGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
