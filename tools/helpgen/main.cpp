// The help document's builder, run by the build:
//   helpgen --pages <help sources> <data folder>   pages, index, help file
//   helpgen --pictures <data folder>               opening-layout pictures
// The pictures need the built resources; the program renders them itself.
#include <cstdio>
#include <cstring>

#include "app/parts/InstallGame.h"
#include "tools/helpgen/HelpSite.h"
#include "tools/helpgen/LayoutPictures.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--pages") == 0) {
    // The pages say what is built as the menus do: from the rooms installed.
    InstallGame();
    return helpgen::WriteHelpSite(argv[2], argv[3]) ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--pictures") == 0)
    return helpgen::WriteLayoutPictures(argv[2]) ? 0 : 1;
  std::fprintf(stderr,
               "usage: helpgen --pages <help sources> <data folder>\n"
               "       helpgen --pictures <data folder>\n");
  return 2;
}
