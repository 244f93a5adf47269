// Values found at start-up and kept for the whole run.
#pragma once
#include <cstdint>
#include <string>

struct StartupValues {
  std::string programPath;      // "\\Vardek.exe"
  std::string programFolder;    // with a trailing backslash; "" when unknown
  std::string helpPath;         // program folder + "VARDEK.HLP", or the bare name
  int32_t win32s = 0;           // never set on this platform
  int32_t waveDeviceBits = 0;   // 16, 8 or 0
  int32_t desktopBitsPerPixel = 16;
  char discDrive = 0;           // drive letter holding VARDEK.PRF, 0 = program folder
  int32_t reducedResources = 0; // VARDEK.PRF found only in the program folder
  int64_t memoryBudget = 8388608;
  int32_t lowMemory = 0;
  std::string patchVersion = "0.0.0.0";   // at most 31 characters
  int32_t outputResources = 0;
  int32_t listResources = 0;
  int32_t changeDisplay = 0;
  int32_t useDirectDraw = 0;
  int32_t netReturnRoom = 0;    // 9000 with "-startNetGame" on the command line
  int32_t relogin = 0;          // "-relogin" on the command line
  std::string commandLine;      // as the program was started
  int32_t netOptionsUsed = 0;   // the first network session took its -netHost / -netJoin
  double gamma = 1.0;           // the program's gamma value ("Gamma" setting)
  int32_t useJoystick = 0;      // "UseJoystick": joystick 0 moves the mouse
};

StartupValues& Startup();

// The product title, plain and in its display form.
extern const char* const kProductTitle;
extern const char* const kProductDisplayTitle;
