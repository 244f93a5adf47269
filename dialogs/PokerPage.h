// The controls of the Poker page of the Settings dialog (PokerPage.cpp
// builds and stores them): how a game is won, and whether the person antes
// by himself.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct PokerPage {
  kivGroupBox* box = nullptr;
  kivButtonGroup* group = nullptr;
  kivRadioButton* radios[3] = {};
  kivGroupBox* antesBox = nullptr;
  kivCheckBox* autoAnte = nullptr;

  ~PokerPage() {
    delete std::exchange(autoAnte, nullptr);
    delete std::exchange(antesBox, nullptr);
    for (kivRadioButton*& r : radios) delete std::exchange(r, nullptr);
    delete std::exchange(group, nullptr);
    delete std::exchange(box, nullptr);
  }
};
