/*
 * Tests the machine and locates the program's files, then turns the outcome into a go or stop
 * answer. EvaluateStartup writes what it learns into the shared Startup() values and passes one
 * StartupFinding through the checks; ReportStartupFinding maps its severity to a message box and
 * the result. The order counts: the program folder must be known before the settings file and the
 * archive are looked for. The archive check comes last, so a missing archive replaces a screen
 * finding.
 */
#include "engine/StartupChecks.h"

#include <cstdio>
#include <memory>

#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "platform/Backend.h"
#include "platform/Files.h"

namespace {

constexpr int64_t kMegabyte = 1048576;

std::string WithTitle(const char* format) {
  char text[512];
  // The format must hold exactly one %s; text beyond 511 characters is cut off.
  std::snprintf(text, sizeof text, format, kProductTitle);
  return text;
}

void Record(StartupFinding& finding, int32_t severity, const char* format) {
  finding.severity = severity;
  finding.message = WithTitle(format);
}

bool OpensForReading(const std::string& path) {
  std::FILE* f = plat::OpenFile(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

void FindProgramFiles(StartupValues& v) {
  v.programPath = plat::ProgramPath();
  size_t cut = v.programPath.find_last_of('\\');
  // The cut keeps the backslash, so file names can be appended directly: "c:\games\Vardek.exe"
  // gives "c:\games\". Without a backslash both folder and path end up empty, and the names built
  // from the folder become relative.
  v.programFolder = cut == std::string::npos ? std::string() : v.programPath.substr(0, cut + 1);
  if (cut == std::string::npos) v.programPath.clear();
  std::string help = v.programFolder + "VARDEK.HLP";
  v.helpPath = OpensForReading(help) ? help : "VARDEK.HLP";
}

void CheckScreen(StartupValues& v, StartupFinding& finding) {
  plat::ScreenInfo screen = plat::Get().GetScreen();
  v.desktopBitsPerPixel = screen.bitsPerPixel;
  if (screen.width < 640 || screen.height < 480)
    Record(finding, 2, "%s requires a screen resolution of 640x480 or larger.");
  if (screen.bitsPerPixel < 16)
    Record(finding, 1, "%s runs best when run in the video driver is set to 16bit color mode.");
}

void CheckMemory(StartupValues& v) {
  int64_t physical = static_cast<int64_t>(plat::Get().PhysicalMemory());
  // Leaves 4 MB out of the budget but never goes below 8 MB: 64 MB gives 60, while 10 MB gives 6,
  // raised to 8. The low-memory test uses the physical size, so exactly 10 MB is not low.
  v.memoryBudget = physical - 4 * kMegabyte;
  if (v.memoryBudget < 8 * kMegabyte) v.memoryBudget = 8 * kMegabyte;
  v.lowMemory = physical < 10 * kMegabyte ? 1 : 0;
}

// Tries the drive from "CDDrive", then c, then d to z; then the program
// folder (reduced resources).
void LocateArchive(StartupValues& v, StartupFinding& finding, int32_t cdDrive) {
  // Only the low byte of the setting counts: 100 means 'd'. The default 0 skips this first try.
  char letter = static_cast<char>(cdDrive & 0xFF);
  auto tryDrive = [](char drive) {
    std::string candidate = "c:\\VARDEK.PRF";
    candidate[0] = drive;
    return OpensForReading(candidate);
  };
  v.discDrive = 0;
  if (letter != 0 && tryDrive(letter)) {
    v.discDrive = letter;
    return;
  }
  for (char drive = 'c'; drive <= 'z'; ++drive) {
    if (tryDrive(drive)) {
      v.discDrive = drive;
      return;
    }
  }
  if (OpensForReading(v.programFolder + "VARDEK.PRF"))
    v.reducedResources = 1;
  else
    Record(finding, 3, "Cannot locate %s. Please re-install.");
}

}  // namespace

StartupFinding EvaluateStartup() {
  StartupValues& v = Startup();
  StartupFinding finding;
  FindProgramFiles(v);
  v.win32s = 0;
  v.waveDeviceBits = plat::Get().WaveDeviceBits();
  CheckScreen(v, finding);
  CheckMemory(v);
  auto settings = std::make_unique<IniFile>(v.programFolder + "VARDEK.INI", "Settings");
  int32_t cdDrive = settings->GetInt("CDDrive", 0);
  // LocateArchive only ever sets this to 1, so it has to be cleared before the search.
  v.reducedResources = 0;
  LocateArchive(v, finding, cdDrive);
  return finding;
}

int32_t ReportStartupFinding(const StartupFinding& finding) {
  switch (finding.severity) {
    case 0:
      return 1;
    case 1:
      ShowSystemMessageBox(finding.message.c_str(), WithTitle("%s - WARNING").c_str(),
                           plat::MB_OK | plat::MB_ICONINFORMATION | plat::MB_TASKMODAL);
      return 1;
    case 2: {
      std::string text = finding.message + "  Serious errors prevent certain aspects of " +
                         kProductTitle + " from working.  Do you wish to continue?";
      std::string caption = std::string(kProductTitle) + " - SERIOUS ERROR";
      int32_t answer = ShowSystemMessageBox(
          text.c_str(), caption.c_str(),
          plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL);
      return answer == plat::IDYES ? 1 : 0;
    }
    // Severity 3 lands here, as would any value not listed above; the run ends.
    default:
      ShowSystemMessageBox(finding.message.c_str(), kProductTitle,
                           plat::MB_OK | plat::MB_ICONERROR | plat::MB_TASKMODAL);
      return 0;
  }
}

int32_t RunStartupChecks() { return ReportStartupFinding(EvaluateStartup()); }
