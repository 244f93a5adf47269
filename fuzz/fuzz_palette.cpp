// Palette resources: any bytes as palette 1002, loaded as the display's
// palette (both colour sets), then gamma-corrected, realised at 8 bits per
// pixel (the logical palette and the inverse table) and searched for the
// nearest colours. A palette that loads holds exactly its 256 entries.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Palette.h"
#include "engine/Startup.h"

namespace {

const uint8_t* gData = nullptr;
size_t gSize = 0;

bool ReadInput(int32_t number, std::vector<uint8_t>& bytes) {
  if (number != 1002) return false;
  bytes.assign(gData, gData + gSize);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gData = data;
  gSize = size;
  gPaletteResourceReader = &ReadInput;
  // The 8-bit display (logical palette, inverse table) for some inputs
  // only, chosen by their length: the inverse table is a long search, too
  // long for every input (a palette's own bytes end in zeros).
  Startup().desktopBitsPerPixel = size % 61 == 0 ? 8 : 16;
  Palette palette;
  const bool loaded = palette.LoadPalette(1002) != 0;
  if (loaded != (size >= kPaletteResourceBytes)) __builtin_trap();
  if (!loaded) return 0;
  for (int32_t i = 0; i < kPaletteColors; ++i) {
    const uint8_t* stored = data + kPaletteHeaderBytes + 4 * static_cast<size_t>(i);
    const PaletteEntry& e = palette.GetSavedColors()[i];
    if (e.red != stored[0] || e.green != stored[1] || e.blue != stored[2]) __builtin_trap();
  }
  // The gamma the settings may choose, from the input itself.
  palette.SetGamma(0.5 + data[0] / 64.0);
  uint8_t bytes[3] = {data[1], data[2], data[3]};
  palette.GammaCorrect(bytes);
  palette.GammaCorrectRgb(static_cast<uint32_t>(data[4]) << 16 | data[5]);
  palette.SelectOnDC();
  for (int32_t probe = 0; probe < 16; ++probe)
    NearestColorIndex(palette.GetColors(), data[6 + probe], data[7 + probe], probe * 16);
  return 0;
}
