// The controls of the War page of the Settings dialog (WarPage.cpp builds,
// stores and explains them): the tank markings, the helicopter, the
// terrain and the game length.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct WarPage {
  kivGroupBox* boxes[4] = {};
  kivButtonGroup* markingsGroup = nullptr;
  kivButtonGroup* terrainGroup = nullptr;
  kivButtonGroup* lengthGroup = nullptr;
  kivRadioButton* markings[2] = {};
  kivRadioButton* terrain[3] = {};
  kivRadioButton* length[3] = {};
  kivCheckBox* helicopter = nullptr;

  ~WarPage() {
    delete std::exchange(helicopter, nullptr);
    for (kivRadioButton*& r : markings) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : terrain) delete std::exchange(r, nullptr);
    for (kivRadioButton*& r : length) delete std::exchange(r, nullptr);
    delete std::exchange(markingsGroup, nullptr);
    delete std::exchange(terrainGroup, nullptr);
    delete std::exchange(lengthGroup, nullptr);
    for (kivGroupBox*& b : boxes) delete std::exchange(b, nullptr);
  }
};
