// The controls of the Bridge page of the Settings dialog (BridgePage.cpp
// builds, stores and explains them): the scoring kind, the rank order and
// the dummy option.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct BridgePage {
  kivGroupBox* boxes[3] = {};  // Game Option, Rank Order, Dummy Options
  kivButtonGroup* gameGroup = nullptr;
  kivButtonGroup* orderGroup = nullptr;
  kivButtonGroup* dummyGroup = nullptr;
  kivRadioButton* game[2] = {};
  kivRadioButton* order[2] = {};
  kivRadioButton* dummy[3] = {};

  ~BridgePage() {
    for (kivRadioButton*& r : game) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : order) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : dummy) delete std::exchange(r, nullptr);
    delete std::exchange(gameGroup, nullptr);
    delete std::exchange(orderGroup, nullptr);
    delete std::exchange(dummyGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
