// When a slideshow of the Customize or Getting Started dialog next changes.
// Both cross-fade two pictures in four phases of `phase` milliseconds from
// `start`: the first shown, a fade to the second, the second shown, a fade
// back, then a new start. While a picture is simply shown nothing changes
// until the next fade begins; a fade changes every pass.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivDue.h"

namespace dialogs {

// `now`: the start of the pass that just stepped the slideshow.
inline void NoteCrossFadeDue(kivDue& due, uint32_t start, uint32_t phase, uint32_t now) {
  uint32_t c = now - start;
  if (c <= phase)
    due.AtPassStart(start + phase + 1);
  else if (c > 2 * phase && c <= 3 * phase)
    due.AtPassStart(start + 3 * phase + 1);
  else
    due.NextPass();
}

}  // namespace dialogs
