// The controls of the Cribbage page of the Settings dialog (CribbagePage.cpp
// builds, stores and explains them): Muggins and the seven-game match, the
// rank order and the first dealer.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct CribbagePage {
  kivGroupBox* boxes[3] = {};
  kivCheckBox* muggins = nullptr;
  kivCheckBox* match = nullptr;
  kivButtonGroup* orderGroup = nullptr;
  kivButtonGroup* dealerGroup = nullptr;
  kivRadioButton* order[3] = {};
  kivRadioButton* dealer[3] = {};

  ~CribbagePage() {
    delete std::exchange(muggins, nullptr);
    delete std::exchange(match, nullptr);
    for (kivRadioButton*& r : order) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : dealer) delete std::exchange(r, nullptr);
    delete std::exchange(orderGroup, nullptr);
    delete std::exchange(dealerGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
