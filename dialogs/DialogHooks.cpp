#include "dialogs/DialogHooks.h"

void InstallDialogs() {
  // Each dialog adds the call that installs it into its shell seam here.
}
