// The controls of the Go Fish page of the Settings dialog (GoFishPage.cpp
// builds, stores and explains them): the card set and the balloons.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct GoFishPage {
  kivGroupBox* boxes[2] = {};
  kivButtonGroup* cardsGroup = nullptr;
  kivRadioButton* cards[2] = {};
  kivCheckBox* balloons = nullptr;

  ~GoFishPage() {
    delete std::exchange(balloons, nullptr);
    for (kivRadioButton*& r : cards) delete std::exchange(r, nullptr);
    delete std::exchange(cardsGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
