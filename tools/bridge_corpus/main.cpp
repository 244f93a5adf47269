// bridge_corpus FILE: runs a bidding corpus through the computer player and
// prints one line a case and "N passed, N failed"; exits 1 when a case fails.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/bridge_corpus/BridgeCorpus.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bridge_corpus FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "bridge_corpus: cannot read %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string report;
  int failed = corpus::RunCorpus(text.str(), report);
  std::fputs(report.c_str(), stdout);
  return failed == 0 ? 0 : 1;
}
