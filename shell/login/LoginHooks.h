// Installs the sign-in dialog, the Players dialog and the Too-many-logins
// dialog into the shell's seams: the lobbies' first sign-in, the Game's
// room check, the seat changer, the menu's Players command and the board
// room's line lookup.
#pragma once

void InstallLoginDialogs();
