/*
 * Turns a click into a Scroll call of amount 1 on the owning bar, in the button's fixed direction.
 */
#include "engine/controls/kivScrollButton.h"

#include "engine/controls/kivScrollBox.h"

kivScrollButton::kivScrollButton(kivScrollBox* bar, int32_t dir) : owner(bar), direction(dir) {}

kivScrollButton::~kivScrollButton() = default;

void kivScrollButton::DoClick(int32_t /*argument*/) {
  if (owner) owner->Scroll(direction, 1);
}
