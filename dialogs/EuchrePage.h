// The controls of the Euchre page of the Settings dialog (EuchrePage.cpp
// builds, stores and explains them): the rank order and winning score
// radio groups with their three buttons each, and stick the dealer.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct EuchrePage {
  kivGroupBox* boxes[3] = {};
  kivButtonGroup* orderGroup = nullptr;
  kivButtonGroup* winningGroup = nullptr;
  kivRadioButton* order[3] = {};
  kivRadioButton* winning[3] = {};
  kivCheckBox* stick = nullptr;

  ~EuchrePage() {
    delete std::exchange(stick, nullptr);
    for (kivRadioButton*& r : order) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : winning) delete std::exchange(r, nullptr);
    delete std::exchange(orderGroup, nullptr);
    delete std::exchange(winningGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};

