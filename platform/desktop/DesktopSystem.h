// Facts about the machine and the desktop for the desktop backend: screen
// geometry and metrics, memory, whether sound output exists; and opening
// a page of the help document in the desktop's web browser.
#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace plat::desktop {

// The monitor showing window (the primary one when window is null or not
// shown): its geometry and work area, the display depth (at least 16), and
// the caption, menu-bar and frame sizes (measured on the window's frame
// when the window manager gives it one; menuHeight is the menu bar's).
ScreenInfo QueryScreen(GtkWidget* window, int32_t menuBarHeight);

uint64_t QueryPhysicalMemory();

// 16 when an audio output device exists, else 0 (asked once, then kept).
int QueryWaveDeviceBits();

// Opens a URI with the application the desktop has chosen for it (for a
// local HTML page, the web browser), never through a shell. False when
// nothing is set up to open it.
bool ShowUriInBrowser(const std::string& uri);

}  // namespace plat::desktop
