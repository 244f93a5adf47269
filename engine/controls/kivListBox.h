// List boxes: the scrolling single-selection list of the dialogs. A frame
// picture, rows of kivListText lines 15 pixels apart and a vertical scroll
// bar that is active only while the lines do not all fit. The list box
// owns its frame, its scroll bar and its lines; it draws nothing itself.
// Subclasses react to a selection in DoItemSelected.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivFeature.h"
#include "engine/kiv/kivList.h"

class kivListText;
class kivView;
class ListBoxScroll;

class kivListBox : public kivFeature {
 public:
  static constexpr int32_t kRowHeight = 15;
  static constexpr int32_t kDefaultItemFont = 5;
  static constexpr int32_t kFramePriority = 3;
  static constexpr uint32_t kSelectedBack = 0xA6CAF0;  // (166, 202, 240)
  static constexpr uint32_t kUnselectedBack = 0xFFFFFF;

  kivListBox();
  // Deletes the frame, the scroll bar and every line.
  ~kivListBox() override;

  // Places the box and makes its frame, scroll bar and line list once.
  void Init() override;
  // List navigation (Up and Down through the window); never claims.
  int32_t HandleEvent(kivEvent& event) override;
  void Hide() override;
  void Show() override;
  // Run after a selection; nothing in the base.
  virtual void DoItemSelected(int32_t index);

  // The frame's picture; the rows follow from its height.
  void SetFrameView(int32_t view);
  void SetFramePosition(int32_t x, int32_t y);
  kivView* GetFrameView() const { return frame; }
  ListBoxScroll* GetScrollBar() const { return scrollBar; }
  int32_t GetCount() const { return items ? items->Size() : 0; }
  int32_t GetRows() const { return rows; }
  int32_t GetTopIndex() const { return topIndex; }
  int32_t GetOverflow() const { return overflow; }
  void SetItemFont(int32_t font) { itemFont = font; }

  // Appends a line (the box owns it from now on); returns its index.
  int32_t AddItem(kivListText* item);
  // Delete one line, then select the next one (the previous one when the
  // last was removed).
  void RemoveItem(int32_t index);
  void RemoveText(const char* text, int32_t ignoreCase);
  void RemoveAll();
  // Shows the rows from line n (clamped) and moves the thumb there.
  void SetTopIndex(int32_t n);
  // Each returns 1.
  int32_t Select(int32_t index);
  int32_t SelectText(const char* text, int32_t ignoreCase);
  void ClearSelection();
  int32_t GetSelectedIndex() const;
  kivListText* GetSelectedItem() const;
  const char* GetSelectedText() const;
  kivListText* GetItem(int32_t index) const;
  const char* GetItemText(int32_t index) const;
  int32_t FindText(const char* text, int32_t ignoreCase) const;
  kivListText* FindItem(const char* text, int32_t ignoreCase) const;
  int32_t ContainsText(const char* text, int32_t ignoreCase) const;
  int32_t GetFirstVisibleIndex() const;
  void Sort(kivList::CompareFunction compare);

 private:
  friend class kivListText;

  kivListText* At(int32_t i) const;
  // A line that is being destroyed by someone else leaves the list.
  void ForgetItem(kivListText* item);
  void Renumber();
  void PlaceScrollBar();
  void MakeScrollBar();
  bool InRows(int32_t index) const;
  // Scrolls the line into view unless it is in the rows, then reports it.
  void ReportSelection(int32_t index);
  void SetSelected(kivListText* item, bool on);

  kivView* frame = nullptr;            // owned
  ListBoxScroll* scrollBar = nullptr;  // owned
  std::unique_ptr<kivList> items;      // the lines, owned, in index order
  int32_t itemFont = kDefaultItemFont;
  int32_t topIndex = 0;
  int32_t rows = 0;
  int32_t overflow = 0;
};
