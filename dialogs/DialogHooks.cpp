#include "dialogs/DialogHooks.h"

#include "dialogs/BoardSave.h"
#include "dialogs/ControlsDialog.h"
#include "dialogs/CustomizeDialog.h"
#include "dialogs/GSDialog.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SeasonsDialog.h"
#include "dialogs/StatsDialog.h"
#include "shell/login/LoginHooks.h"
#include "shell/login/MultiPlayerDialog.h"

namespace {

// Getting Started hides itself while the Players dialog it opened is up.
void ShowGettingStartedAgain() {
  if (gGSDialog) gGSDialog->Show();
}

}  // namespace

void InstallDialogs() {
  // Each dialog adds the call that installs it into its shell seam here.
  InstallLoginDialogs();
  MultiPlayerDialog::SetClosedHook(ShowGettingStartedAgain);
  InstallBoardSave();
  InstallControlsDialog();
  InstallStatsDialog();
  InstallRulesDialog();
  InstallGSDialog();
  InstallCustomizeDialog();
  InstallSeasonsDialog();
}
