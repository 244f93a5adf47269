// The program's help calls: the help document (platform/HelpDocument.h)
// opened at a place through the platform's help viewer, with the help path
// the start-up checks found.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "platform/Backend.h"

class Window;

// Leaves fill-screen mode first (the viewer's window would be hidden behind
// the game), then shows the place. When it cannot be shown, the system
// message box says why and where the help is.
void ShowHelpDocument(Window* window, plat::HelpRequest request, int32_t context);
