// The controls of the Old Maid page of the Settings dialog (OldMaidPage.cpp
// builds, stores and explains them): the card deck.
//
// Main thread only.
#pragma once
#include <utility>

#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"

struct OldMaidPage {
  kivGroupBox* box = nullptr;
  kivButtonGroup* deckGroup = nullptr;
  kivRadioButton* decks[2] = {};

  ~OldMaidPage() {
    for (kivRadioButton*& r : decks) delete std::exchange(r, nullptr);
    delete std::exchange(deckGroup, nullptr);
    delete std::exchange(box, nullptr);
  }
};
