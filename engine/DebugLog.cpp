/*
 * Formats each trace line, then offers it to two independent outputs: the in-memory capture, and
 * standard error together with the log file. A single function-local state holds both. The setting
 * governs standard error as well as the file, and it is read once and then remembered.
 */
#include "engine/DebugLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "platform/Files.h"

namespace {

struct DebugLogState {
  bool switchRead = false;
  int32_t toFile = 0;
  std::FILE* file = nullptr;
  bool fileFailed = false;
  bool capturing = false;
  std::vector<std::string> captured;
};

DebugLogState& State() {
  static DebugLogState state;
  return state;
}

void WriteToLog(DebugLogState& s, const char* line) {
  std::fputs(line, stderr);
  // The file opens on the first line that needs it; a failed open is remembered, so it is not
  // retried for each line.
  if (!s.file && !s.fileFailed) {
    s.file = plat::OpenFile("DEBUGLOG.TXT", "w+b");
    s.fileFailed = s.file == nullptr;
  }
  if (s.file) {
    std::fputs(line, s.file);
    std::fflush(s.file);
  }
}

}  // namespace

void DebugPrint(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 511 characters and still terminated.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);

  DebugLogState& s = State();
  if (s.capturing) s.captured.emplace_back(line);
  // Before the application has its settings the switch stays unread, so early lines reach only a
  // running capture.
  if (!s.switchRead && gApplication && gApplication->settings) {
    s.toFile = gApplication->settings->GetInt("DebugStringToFile", 0);
    s.switchRead = true;
  }
  if (s.toFile == 0) return;
  WriteToLog(s, line);
}

void StartDebugCapture() {
  State().captured.clear();
  State().capturing = true;
}

std::vector<std::string> StopDebugCapture() {
  State().capturing = false;
  return std::move(State().captured);
}

const std::vector<std::string>& CapturedDebugLines() { return State().captured; }

void ResetDebugLogForTests() {
  DebugLogState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.fileFailed = false;
  s.switchRead = false;
  s.toFile = 0;
}
