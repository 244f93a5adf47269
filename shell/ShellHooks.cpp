/*
 * Answers the engine's calls from the shell's Game and menu code, and InstallShellHooks registers
 * the one static object that does so.
 */
#include "shell/ShellHooks.h"

#include "engine/Application.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/WinAnimation.h"

kivGame* ShellHooks::CreateGame() { return new Game(); }

void ShellHooks::HandleMenuCommand(int32_t command) {
  ::HandleMenuCommand(gApplication ? gApplication->window : nullptr, command);
}

bool ShellHooks::SoundEffectsOn() {
  Game* game = TheGame();
  // Without a Game, sound effects count as on.
  return !game || game->GetSoundEffects() != 0;
}

int32_t ShellHooks::LocationRoom() {
  Game* game = TheGame();
  return game ? game->GetLocationRoom() : kRoomMainLobby;
}

void InstallShellHooks() {
  static ShellHooks hooks;
  SetHooks(&hooks);
  InstallWinAnimation();
}
