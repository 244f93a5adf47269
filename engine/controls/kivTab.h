// Page tabs: radio buttons of a tab group that show their page of features
// while checked. A tab switches on mouse-down. Checking a tab brings its row
// of tabs to the front (the lowest row on the screen) and raises the tab to
// priority 100. The page list does not own its features.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivList.h"

class kivFeature;
class kivTabGroup;

class kivTab : public kivRadioButton {
 public:
  static constexpr int32_t kCheckedPriority = 100;

  // valueA and valueB are kept for the tab's owner and not read here.
  kivTab(int32_t id, int32_t valueA, int32_t valueB, int32_t checked);
  // Empties the page list (the features are not deleted); leaves its group.
  ~kivTab() override;

  // Places the tab; the label takes the tab's full size; one picture
  // unchecked (cel 0, cel 1 disabled) and one checked (cel 4, cel 5
  // disabled).
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  // These three behave as a push button's, not a check box's.
  void SetLabel(const char* text) override;
  void SetLabelFonts(int32_t normal, int32_t active, int32_t disabled) override;
  void SetButtonView(int32_t view) override;
  // A checked tab keeps its normal font under the pointer.
  void ApplyState() override;
  void Check() override;
  void Uncheck() override;

  // Stores n and sets the priority to y + n.
  void SetPriorityBias(int32_t n);
  int32_t GetPriorityBias() const { return priorityBias; }
  // Adds a feature to the page (unless present) on the tab's plane.
  void AddPageFeature(kivFeature* feature);
  int32_t GetPageCount() const { return page ? page->Size() : 0; }
  kivTabGroup* GetTabGroup() const { return tabGroup; }
  int32_t GetValueA() const { return valueA; }
  int32_t GetValueB() const { return valueB; }

 protected:
  friend class kivTabGroup;

  std::unique_ptr<kivList> page;
  kivTabGroup* tabGroup = nullptr;
  int32_t priorityBias = 0;
  int32_t valueA = 0;
  int32_t valueB = 0;
};
