#include "app/parts/InstallGame.h"

#include "dialogs/DialogHooks.h"
#include "mahjong/MahjongRooms.h"
#include "shell/ShellHooks.h"
#include "solitaire/SolitaireRooms.h"

void InstallGame() {
  InstallShellHooks();
  InstallDialogs();
  InstallSolitaireRooms();
  InstallMahjongRooms();
}
