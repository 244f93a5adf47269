// The shell's side of the engine's upward calls: the game object the
// application runs is the shell's Game, and the engine's questions about
// the signed-in player are answered from the profile.
#pragma once
#include <cstdint>

#include "engine/EngineHooks.h"

class ShellHooks : public EngineHooks {
 public:
  kivGame* CreateGame() override;
  // The menu commands (MenuCommands.h), run on the main window.
  void HandleMenuCommand(int32_t command) override;
  bool SoundEffectsOn() override;
  int32_t LocationRoom() override;
};

// Installs the shell's hooks for the rest of the run (before WinMain).
void InstallShellHooks();
