// The program entry: installs the platform backend and every part of the game and
// hands the command line to the game's WinMain.
#include <cstdio>
#include <string>

#include "app/parts/InstallGame.h"
#include "engine/Application.h"
#include "platform/Backend.h"

int main(int argc, char** argv) {
  std::unique_ptr<plat::Backend> backend = plat::MakeDefaultBackend();
  if (!backend) {
    std::fprintf(stderr, "vardek: cannot open the display.\n");
    return 1;
  }
  plat::Install(std::move(backend));
  InstallGame();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  int result = WinMain(commandLine.c_str());
  plat::Uninstall();
  return result;
}
