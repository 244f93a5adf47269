// The bidding corpus driver's reader and, behind it, the call engine: any
// bytes are read as corpus lines; a well-formed case builds its auction,
// hand and scoring and asks the computer player, whose answer must be a
// legal call rated 3 (or a Pass).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/bridge_corpus/BridgeCorpus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string report;
  int failed = corpus::RunCorpus(text, report);
  if (failed < 0 || report.find(" passed, ") == std::string::npos) __builtin_trap();
  return 0;
}
