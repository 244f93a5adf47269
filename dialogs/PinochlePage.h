// The controls of the Pinochle page of the Settings dialog (PinochlePage.cpp
// builds, stores and explains them): the five game types and the rank
// order of the hand, each a radio group in its box.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct PinochlePage {
  kivGroupBox* boxes[2] = {};
  kivButtonGroup* typeGroup = nullptr;
  kivButtonGroup* orderGroup = nullptr;
  kivRadioButton* types[5] = {};
  kivRadioButton* order[2] = {};

  ~PinochlePage() {
    for (kivRadioButton*& r : types) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : order) delete std::exchange(r, nullptr);
    delete std::exchange(typeGroup, nullptr);
    delete std::exchange(orderGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
