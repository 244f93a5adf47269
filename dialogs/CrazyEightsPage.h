// The controls of the Crazy Eights page of the Settings dialog
// (CrazyEightsPage.cpp builds, stores and explains them): the game kind,
// the winning score and the draw option, each a radio group in its box.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct CrazyEightsPage {
  kivGroupBox* boxes[3] = {};
  kivButtonGroup* kindGroup = nullptr;
  kivButtonGroup* scoreGroup = nullptr;
  kivButtonGroup* drawGroup = nullptr;
  kivRadioButton* kinds[2] = {};
  kivRadioButton* scores[4] = {};
  kivRadioButton* draws[2] = {};

  ~CrazyEightsPage() {
    for (kivRadioButton*& r : kinds) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : scores) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : draws) delete std::exchange(r, nullptr);
    delete std::exchange(kindGroup, nullptr);
    delete std::exchange(scoreGroup, nullptr);
    delete std::exchange(drawGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
