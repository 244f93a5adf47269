// The start-up checks: locate the program's files and test the machine
// before the application is built.
#pragma once
#include <cstdint>
#include <string>

struct StartupFinding {
  int32_t severity = 0;   // 0 none, 1 warning, 2 serious, 3 fatal
  std::string message;
};

// Steps 1-9: fills the start-up values and returns the last finding (each
// finding replaces the one before).
StartupFinding EvaluateStartup();
// Step 10: shows the finding; 1 to go on, 0 to end the process.
int32_t ReportStartupFinding(const StartupFinding& finding);
// Both in order.
int32_t RunStartupChecks();
