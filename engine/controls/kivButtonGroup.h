// Button groups: a view (it may show a picture behind its buttons) holding
// the radio buttons of which exactly one is checked. The group does not own
// its buttons; a button leaves the group when it is destroyed, and the
// group's buttons forget it when the group is destroyed.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivList.h"
#include "engine/kiv/kivView.h"

class kivRadioButton;

class kivButtonGroup : public kivView {
 public:
  kivButtonGroup();
  // Empties the member list (the buttons are not deleted).
  ~kivButtonGroup() override;

  // The group, then every member.
  void Show() override;
  // Every member, then the group.
  void Hide() override;

  // Appends the button (unless present), gives it the member list and the
  // group's plane. Returns 0.
  int32_t AddButton(kivRadioButton* button);
  // The id of the first checked member, or -1.
  int32_t GetSelectedId() const;
  // Checks the member with that id and runs its action; unchecks every
  // other member. Returns the member count.
  int32_t SelectId(int32_t id);
  void EnableAll();
  void DisableAll();
  int32_t GetCount() const { return members ? members->Size() : 0; }
  kivRadioButton* GetMember(int32_t i) const;

 protected:
  std::unique_ptr<kivList> members;
};
