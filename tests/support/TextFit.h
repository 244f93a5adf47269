// Texts that do not show whole: a text draws only inside its box, so
// wrapped lines that need more height than the box has are lost; and lines
// set from the top of their box that run under a shown button of the same
// plane are hidden by it.
#pragma once
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivPlane.h"

namespace testsupport {

// One line per fault: the text, its line count and box height, and
// "under a button" for the second kind.
inline std::vector<std::string> TextsNotShownWhole(const kivPlane& plane) {
  std::vector<std::string> faults;
  const kivList& features = plane.Features();
  std::vector<plat::Rect> buttons;
  for (int32_t f = 0; f < features.Size(); ++f) {
    auto* button = dynamic_cast<kivButton*>(features.At(f));
    if (button != nullptr && button->IsShown()) buttons.push_back(button->GetRect());
  }
  for (int32_t f = 0; f < features.Size(); ++f) {
    auto* text = dynamic_cast<kivText*>(features.At(f));
    if (text == nullptr || !text->IsShown() || *text->GetText() == '\0') continue;
    const std::string what = std::string(text->GetText()) + " (" +
                             std::to_string(text->GetLineCount()) + " lines in " +
                             std::to_string(text->GetBoxHeight()) + " pixels)";
    if (text->GetWrappedHeight() > text->GetBoxHeight()) faults.push_back(what);
    if (text->GetJustify() & (kJustifyBottom | kJustifyMiddle)) continue;
    const plat::Rect box = text->GetRect();
    const plat::Rect lines{box.left, box.top, box.left + text->GetWrappedWidth(),
                           box.top + text->GetWrappedHeight()};
    for (const plat::Rect& b : buttons) {
      if (lines.left < b.right && b.left < lines.right && lines.top < b.bottom &&
          b.top < lines.bottom)
        faults.push_back(what + " under a button");
    }
  }
  return faults;
}

}  // namespace testsupport
