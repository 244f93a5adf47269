#include "shell/ShellHooks.h"

#include "shell/Game.h"
#include "shell/RoomNumbers.h"

kivGame* ShellHooks::CreateGame() { return new Game(); }

bool ShellHooks::SoundEffectsOn() {
  Game* game = TheGame();
  return !game || game->GetSoundEffects() != 0;
}

int32_t ShellHooks::LocationRoom() {
  Game* game = TheGame();
  return game ? game->GetLocationRoom() : kRoomMainLobby;
}

void InstallShellHooks() {
  static ShellHooks hooks;
  SetHooks(&hooks);
}
