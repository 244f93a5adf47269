// The shared game dialogs (saving and opening, settings, controls,
// statistics, getting started) are opened by the shell through seams; this
// installs every dialog into its seam. Called once at program start.
#pragma once

void InstallDialogs();
