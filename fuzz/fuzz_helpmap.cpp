// Help file reader: parses any bytes as the table of help pages and checks
// that every page it keeps is a plain name of the help folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/HelpDocument.h"

namespace {

bool Plain(const std::string& name) {
  if (name.empty() || name.front() == '-') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}

void Check(const plat::HelpTarget& t) {
  if (!Plain(t.page) || (!t.anchor.empty() && !Plain(t.anchor))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::HelpMap map;
  if (!map.Parse(std::vector<uint8_t>(data, data + size))) return 0;
  for (auto request : {plat::HelpRequest::Contents, plat::HelpRequest::Index,
                       plat::HelpRequest::HelpOnHelp, plat::HelpRequest::Context})
    Check(map.Find(request, 30));
  for (const auto& [context, target] : map.Topics()) {
    if (context < 0) __builtin_trap();
    Check(target);
  }
  return 0;
}
