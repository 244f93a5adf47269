// The hover help line the dialogs share: each event shows the help the open
// dialog gives for it, and a pointer move over a place without help clears
// the line. The line never claims an event.
#pragma once
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"

// Shows in `line` the help `dialog` gives for `event` (its HelpFor), or
// clears the line on a mouse move without help. Nothing happens while no
// dialog is open (null).
template <class Dialog>
void ShowHoverHelp(kivText& line, const Dialog* dialog, const kivEvent& event) {
  if (!dialog) return;
  const char* text = dialog->HelpFor(event);
  if (text)
    line.SetText(text);
  else if (event.type == kivEvent::kMouseMove)
    line.SetText("");
}
