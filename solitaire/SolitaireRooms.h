// Installs the solitaire rooms into the room factory, so the shell can make
// them by number without depending on this library.
#pragma once

void InstallSolitaireRooms();
