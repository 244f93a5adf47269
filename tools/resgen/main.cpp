// resgen: builds every resource of the game.
//   resgen --out DIR       writes the archives, program files and manifest
//   resgen --manifest      prints the list of every resource produced
//   resgen --preview DIR   writes PNG previews of every sprite and palette
//   resgen --selftest      runs the builder's own checks
// Options combine; the exit code is 0 on success, 1 on any failure.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/OutputFolder.h"
#include "tools/resgen/Preview.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SelfTest.h"

namespace {

struct Options {
  std::string out;
  std::string preview;
  bool manifest = false;
  bool selftest = false;
};

int Usage() {
  std::fprintf(stderr, "usage: resgen [--out DIR] [--manifest] [--preview DIR] [--selftest]\n");
  return 1;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--out") && hasValue) {
      o.out = argv[++i];
    } else if (!std::strcmp(argv[i], "--preview") && hasValue) {
      o.preview = argv[++i];
    } else if (!std::strcmp(argv[i], "--manifest")) {
      o.manifest = true;
    } else if (!std::strcmp(argv[i], "--selftest")) {
      o.selftest = true;
    } else {
      return false;
    }
  }
  return !o.out.empty() || !o.preview.empty() || o.manifest || o.selftest;
}

int Build(const Options& o) {
  for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
    if (!resgen::FontFamilyAvailable(family)) {
      std::fprintf(stderr,
                   "resgen: the font \"%s\" is missing (Debian package fonts-dejavu-core)\n",
                   family);
      return 1;
    }
  }
  resgen::ResourceSet set;
  if (!resgen::RunAllRecipes(set)) {
    std::fprintf(stderr, "resgen: %s\n", set.Error().c_str());
    return 1;
  }
  std::string error;
  if (!o.out.empty() && !resgen::WriteOutputFolder(set, o.out, error)) {
    std::fprintf(stderr, "resgen: %s\n", error.c_str());
    return 1;
  }
  if (!o.preview.empty() && !resgen::WritePreviews(set, o.preview, error)) {
    std::fprintf(stderr, "resgen: %s\n", error.c_str());
    return 1;
  }
  if (o.manifest) std::fputs(set.Manifest().c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  int result = 0;
  if (options.selftest && resgen::RunSelfTest() != 0) result = 1;
  if (result == 0 && (!options.out.empty() || !options.preview.empty() || options.manifest))
    result = Build(options);
  resgen::ShutDownText();
  return result;
}
