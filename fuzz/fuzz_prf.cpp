// Archive reader: opens any bytes as an archive and asks it for every entry
// its directory names, for a few numbers it may not hold, and for its
// symbol table.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PRF.h"
#include "engine/UniHandle.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"

namespace {

const std::string& Folder() {
  static const FuzzFolder folder;
  return folder.root;
}

void Ask(PRF& prf, const char* type, int32_t number) {
  UniHandle* h = nullptr;
  int32_t size = 0;
  if (prf.ReadResource(type, number, h, size)) {
    const auto* bytes = static_cast<const uint8_t*>(h->Lock());
    // Touch every byte so the sanitizers see any bad length.
    volatile uint8_t sum = 0;
    for (int32_t i = 0; bytes && i < size; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    delete h;
  }
  int64_t offset = 0;
  int32_t length = 0;
  prf.FindResource(type, number, offset, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = Folder() + "/data/fuzz.prf";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);

  PRF prf;
  if (!prf.Open("fuzz.prf")) return 0;
  std::vector<PrfEntry> entries = prf.Entries();
  size_t asked = 0;
  for (const PrfEntry& e : entries) {
    if (++asked > 64) break;
    char type[5] = {e.type[0], e.type[1], e.type[2], e.type[3], 0};
    Ask(prf, type, static_cast<int32_t>(e.number));
  }
  Ask(prf, "TEX ", 1);
  Ask(prf, "WAVE", -1);
  std::vector<PrfSymbol> symbols;
  prf.ReadSymbolTable(symbols);
  return 0;
}
