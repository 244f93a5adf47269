#include "dialogs/DialogHooks.h"

#include "dialogs/BoardSave.h"
#include "dialogs/ControlsDialog.h"
#include "dialogs/GSDialog.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/StatsDialog.h"
#include "shell/login/LoginHooks.h"

void InstallDialogs() {
  // Each dialog adds the call that installs it into its shell seam here.
  InstallLoginDialogs();
  InstallBoardSave();
  InstallControlsDialog();
  InstallStatsDialog();
  InstallRulesDialog();
  InstallGSDialog();
}
