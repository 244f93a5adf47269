// The program's message box. Takes the system message box's flags and
// returns its answers (plat::IDOK, IDCANCEL, IDYES, IDNO).
#pragma once
#include <cstdint>

int32_t ShowMessageBox(const char* text, const char* caption, uint32_t flags);

// The system message box itself, after the game area has been brought up
// to date (used while no room is up, and before the window exists).
int32_t ShowSystemMessageBox(const char* text, const char* caption, uint32_t flags);
