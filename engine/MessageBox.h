// The program's message box. Takes the system message box's flags (plus
// kMessageBoxLarge, engine/controls/MBDialog.h) and returns its answers
// (plat::IDOK, IDCANCEL, IDYES, IDNO).
//
// Main thread only.
#pragma once
#include <cstdint>

// While a room is up (other than the intro film), the in-game message box:
// a modal dialog that runs its own loop of window messages and repaints
// until it is answered; the room's frames and scripts wait meanwhile.
// Without a game, a room, or in the intro room, the system message box.
int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags);

// The system message box itself, after the game area has been brought up
// to date (used while no room is up, and before the window exists).
int32_t ShowSystemMessageBox(const char* text, const char* caption, uint32_t flags);
