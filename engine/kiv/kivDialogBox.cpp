/*
 * Builds a dialog's title text on the first SetTitle, reuses it afterwards, and centres the box by
 * its current size.
 */
#include "engine/kiv/kivDialogBox.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"

namespace {

constexpr int32_t kAreaWidth = 640;
// Dialogs centre above the bottom 40 pixels of the game area.
constexpr int32_t kCentreHeight = 440;
constexpr int32_t kTitleX = 7;
constexpr int32_t kTitleY = 3;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitleMargin = 20;
constexpr int32_t kTitlePriority = 3;

}  // namespace

kivDialogBox::kivDialogBox(int32_t /*unused*/, int32_t isModal) : kivPlane(isModal) {}

kivDialogBox::~kivDialogBox() { DeleteOwned(title); }

void kivDialogBox::MoveTo(int32_t x, int32_t y, int32_t /*unused*/) { kivPlane::MoveTo(x, y); }

void kivDialogBox::Center() {
  // A 200 by 100 box goes to (220, 170).
  kivPlane::MoveTo((kAreaWidth - GetWidth()) / 2, (kCentreHeight - GetHeight()) / 2);
  if (title) title->SetWidth(GetWidth());
}

void kivDialogBox::SetTitle(const char* text, int32_t font) {
  if (!title) {
    if (!MakeOwned(title)) return;
    // Set before Init, because a feature without a plane is placed on plane 0 of the current room.
    title->SetPlane(this);
    title->SetJustify(kJustifyLeft | kJustifyMiddle);
    title->SetPosition(kTitleX, kTitleY);
    title->SetHeight(kTitleHeight);
    title->SetFont(font);
    title->Init();
    title->SetPriority(kTitlePriority);
    title->Show();
  }
  // The width goes first because clipping measures against it: a box 200 wide leaves 180 pixels
  // for the text.
  title->SetWidth(GetWidth() - kTitleMargin);
  title->SetTextClipped(text);
}
