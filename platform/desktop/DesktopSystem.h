// Facts about the machine and the desktop for the desktop backend: screen
// geometry and metrics, memory, whether sound output exists; and opening
// the help document with the desktop's own viewer.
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

// Opens a host file with the desktop's default application, never through
// a shell. False when it does not exist or nothing can open it.
bool OpenWithDesktop(const std::string& hostPath);

}  // namespace plat::desktop
