// Dialog boxes: planes with an optional title text and centring. Every
// dialog of the system is one, usually modal.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivPlane.h"

class kivText;

class kivDialogBox : public kivPlane {
 public:
  // The first argument is not used; a plane with the modal flag and no title.
  kivDialogBox(int32_t unused, int32_t isModal);
  // Deletes the title.
  ~kivDialogBox() override;

  using kivPlane::MoveTo;
  // kivPlane::MoveTo; the third argument is not used.
  void MoveTo(int32_t x, int32_t y, int32_t unused);
  // Centres the box on the game area above the bottom 40 pixels; a title
  // takes the box's width.
  void Center();
  // The title line at (7, 3), 20 high, left-aligned and centred down, on
  // first use made in `font`; each call sets its width to the box's less
  // 20 and its text, shortened to fit.
  void SetTitle(const char* text, int32_t font);
  kivText* GetTitle() const { return title; }

 private:
  kivText* title = nullptr;
};
