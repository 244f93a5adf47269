// Trace lines: printf-style text to standard error and, when the
// "DebugStringToFile" setting is 1, appended to DEBUGLOG.TXT in the program
// folder. Lines end with "\n" as their callers write them.
#pragma once
#include <string>
#include <vector>

void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests read back what was traced.
void StartDebugCapture();
std::vector<std::string> StopDebugCapture();
const std::vector<std::string>& CapturedDebugLines();

// Forgets the switch and closes the log, so a test can start afresh.
void ResetDebugLogForTests();
