/*
 * Tests the edit box, the list frame and the picture frame in that order, and the first hit sets
 * the text; off all three, only a mouse move clears it.
 */
#include "shell/players/LoginHelpText.h"

#include "engine/kiv/kivEvent.h"

namespace {

bool On(kivFeature* part, const kivEvent& event) { return part && part->HitTestEvent(event); }

}  // namespace

int32_t LoginHelpText::HandleEvent(kivEvent& event) {
  if (On(links.editBox, event))
    SetText(kEditBoxHelp);
  else if (On(links.listFrame, event))
    SetText(kListHelp);
  else if (On(links.pictureFrame, event))
    SetText(kPictureHelp);
  else if (event.type == kivEvent::kMouseMove)
    SetText("");
  return 0;
}
