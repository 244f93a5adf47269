/*
 * Hands the shell plain functions to call when it needs one of the login dialogs, so the shell's
 * classes need not know them. Two small adapters fit the Players dialog to the signatures expected
 * by the menu and the board room.
 */
#include "shell/login/LoginHooks.h"

#include <vector>

#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/login/TooManyLoginsDialog.h"
#include "shell/players/BoardCharacter.h"

namespace {

std::vector<int32_t> PlayersDialogLines() {
  std::vector<int32_t> lines;
  if (!gMultiPlayerDialog) return lines;
  // The position in the result is the dialog line and the value is its seat index. The result is
  // empty while no Players dialog exists.
  for (int32_t line = 0; line < gMultiPlayerDialog->GetSeatCount(); ++line)
    lines.push_back(gMultiPlayerDialog->GetSeatIndex(line));
  return lines;
}

// The menu's Players command (also the Getting Started dialog's Players box).
kivPlane* OpenPlayersFromMenu(int32_t /*room*/) {
  OpenPlayersDialog();
  return gMultiPlayerDialog;
}

}  // namespace

void InstallLoginDialogs() {
  Game::SetSignInOpener(OpenFirstSignIn);
  Game::SetTooManyLoginsOpener(OpenTooManyLogins);
  BoardCharacterChanger::SetPlayersDialogOpener(OpenPlayersDialog);
  BoardRoom::SetPlayersLinesSource(PlayersDialogLines);
  SetMenuDialogOpener(MenuDialog::kPlayers, OpenPlayersFromMenu);
}
