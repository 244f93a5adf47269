// Installs every part of the game above the engine: the shell's engine
// hooks, the shared dialogs and the rooms of the game libraries. The
// program calls it once before WinMain; whole-program tests do the same.
#pragma once

void InstallGame();
