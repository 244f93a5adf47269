// Installs the Mahjong rooms into the room factory and their commands
// into the menu dispatcher, so the shell can make them by number without
// depending on this library.
#pragma once

void InstallMahjongRooms();
