// The group of a dialog's page tabs, with the tabs' label fonts: unselected
// and its active (pointer over) form, selected and its active form.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButtonGroup.h"

class kivTab;

class kivTabGroup : public kivButtonGroup {
 public:
  kivTabGroup();
  // The tabs forget the group.
  ~kivTabGroup() override;

  // As AddButton, and the tab's tab group becomes this one. Returns 0.
  int32_t AddTab(kivTab* tab);
  void SetTabFonts(int32_t unselected, int32_t unselectedActive, int32_t selected,
                   int32_t selectedActive);
  // Swaps the tab's row with the front row (the greatest y) and gives every
  // tab the priority y + its bias, so lower rows draw over the rows above.
  void BringRowToFront(kivTab* tab);

  int32_t GetUnselectedFont() const { return unselected; }
  int32_t GetUnselectedActiveFont() const { return unselectedActive; }
  int32_t GetSelectedFont() const { return selected; }
  int32_t GetSelectedActiveFont() const { return selectedActive; }

 private:
  kivTab* Tab(int32_t i) const;

  int32_t unselected = 5;
  int32_t unselectedActive = 6;
  int32_t selected = 2;
  int32_t selectedActive = 3;
};
