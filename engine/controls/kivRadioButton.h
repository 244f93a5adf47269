// Radio buttons: check boxes that belong to a button group, of which one
// member is checked. A click never unchecks a radio button; checking one
// unchecks the other members of its group. A radio button without a group
// simply checks itself.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivCheckBox.h"

class kivList;
class kivButtonGroup;

class kivRadioButton : public kivCheckBox {
 public:
  explicit kivRadioButton(int32_t id = 0, int32_t checked = 0);
  // Leaves its group.
  ~kivRadioButton() override;

  int32_t HandleEvent(kivEvent& event) override;

  int32_t GetId() const { return id; }
  void SetId(int32_t n) { id = n; }
  kivList* GetGroup() const { return group; }

 protected:
  friend class kivButtonGroup;

  int32_t id = 0;
  kivList* group = nullptr;  // the member list of its group, set by the group
};
