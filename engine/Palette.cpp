#include "engine/Palette.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/Startup.h"
#include "engine/Timer.h"

namespace {

// Palette resources come from the application's resource manager.
bool ReadPaletteResource(int32_t number, std::vector<uint8_t>& bytes) {
  ResourceManager* manager = gApplication ? gApplication->resourceManager : nullptr;
  Resource* r = manager ? manager->Get(kPaletteResourceType, number) : nullptr;
  if (!r) return false;
  const auto* data = static_cast<const uint8_t*>(r->GetData());
  if (data) bytes.assign(data, data + r->GetSize());
  manager->Release(r);
  return data != nullptr;
}

}  // namespace

bool (*gPaletteResourceReader)(int32_t number, std::vector<uint8_t>& bytes) = ReadPaletteResource;

namespace {

uint8_t gInverseTable[kInverseTableSize];
uint32_t gSharedColorTable[kPaletteColors];

// Entries that take part in the platform's colour matching; the first and
// last ten are its reserved colours.
constexpr int32_t kFirstFreeEntry = 10;
constexpr int32_t kLastFreeEntry = 245;
constexpr int32_t kMaxChannelDistance = 100;
constexpr int32_t kNoDistance = 16777216;

// The desktop shows a palette at 8 bits per pixel or fewer.
bool DesktopUsesPalette() { return Startup().desktopBitsPerPixel <= 8; }

// Red and green in eight levels, blue in four: entry i x 32 + j x 4 + k.
void FillDefaultColors(PaletteEntry* entries) {
  for (int32_t i = 0; i < 8; ++i) {
    for (int32_t j = 0; j < 8; ++j) {
      for (int32_t k = 0; k < 4; ++k) {
        PaletteEntry& e = entries[i * 32 + j * 4 + k];
        e.red = static_cast<uint8_t>(i * 255 / 7);
        e.green = static_cast<uint8_t>(j * 255 / 7);
        e.blue = static_cast<uint8_t>(k * 85);
        e.unused = 0;
      }
    }
  }
}

// Bounds-checked read of one byte of a resource.
bool ReadByte(const std::vector<uint8_t>& bytes, size_t at, uint8_t& out) {
  if (at >= bytes.size()) return false;
  out = bytes[at];
  return true;
}

// The 256 entries after the header, stored red, green, blue, unused, turned
// into blue, green, red, 0. False when the resource is too short.
bool ParsePaletteResource(const std::vector<uint8_t>& bytes, PaletteEntry* out) {
  if (bytes.size() < kPaletteResourceBytes) return false;
  for (int32_t i = 0; i < kPaletteColors; ++i) {
    size_t at = kPaletteHeaderBytes + 4 * static_cast<size_t>(i);
    PaletteEntry e;
    if (!ReadByte(bytes, at, e.red) || !ReadByte(bytes, at + 1, e.green) ||
        !ReadByte(bytes, at + 2, e.blue)) {
      return false;
    }
    out[i] = e;
  }
  return true;
}

bool ValidGamma(double g) { return std::isfinite(g) && g > 0; }

uint8_t GammaByte(uint8_t c, double gamma) {
  double v = std::trunc(256.0 * std::pow(c / 256.0, 1.0 / gamma) + 0.5);
  // An exponent above 1 lifts 255 to 256, which no byte holds.
  return static_cast<uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

VPalette::VPalette() {
  FillDefaultColors(colors);
  FillDefaultColors(savedColors);
  // The exponent is the program's gamma value at creation. The palette is
  // created with the window, before Window::Create reads the "Gamma"
  // setting, so in practice it is 1.0 and GammaCorrect leaves every colour
  // as it is; SetGamma lets a later choice apply the setting.
  double programGamma = Startup().gamma;
  gamma = ValidGamma(programGamma) ? programGamma : 1.0;
  // The process-wide inverse table does not hold these colours yet, so it
  // counts as stale: at 8 bits per pixel the first SetColors builds it even
  // when no palette resource is ever loaded.
  inverseBuilt = 0;
  enabled = 1;
}

VPalette::~VPalette() = default;

int32_t VPalette::LoadPalette(int32_t number) {
  std::vector<uint8_t> bytes;
  if (!gPaletteResourceReader || !gPaletteResourceReader(number, bytes)) return 0;
  PaletteEntry loaded[kPaletteColors];
  if (!ParsePaletteResource(bytes, loaded)) return 0;
  std::memcpy(savedColors, loaded, sizeof(savedColors));
  inverseBuilt = 0;
  std::memcpy(colors, savedColors, sizeof(colors));
  if (DesktopUsesPalette()) BuildInverseTable();
  Realize();
  return 1;
}

void VPalette::SetColors(const PaletteEntry* entries) {
  if (!entries) return;
  // New colours make the inverse table stale; the same colours again (each
  // realisation passes the saved ones) keep it.
  if (std::memcmp(colors, entries, sizeof(colors)) != 0) {
    std::memcpy(colors, entries, sizeof(colors));
    inverseBuilt = 0;
  }
  if (DesktopUsesPalette()) BuildInverseTable();
}

void VPalette::BuildInverseTable() {
  if (!inverseBuilt) {
    inverseBuilt = 1;
    uint32_t start = EngineTicks();
    for (int32_t v = 0; v < kInverseTableSize; ++v) {
      gInverseTable[v] =
          NearestColorIndex(colors, ((v >> 10) & 31) * 8, ((v >> 5) & 31) * 8, (v & 31) * 8);
    }
    DebugPrint("Time to calculate inverse table: %d ticks.\n",
               static_cast<int>(EngineTicks() - start));
  }
  for (int32_t i = 0; i < kPaletteColors; ++i) {
    const PaletteEntry& e = colors[i];
    gSharedColorTable[i] = uint32_t{e.blue} | (uint32_t{e.green} << 8) | (uint32_t{e.red} << 16);
  }
}

void VPalette::RebuildInverseTable() {
  inverseBuilt = 0;
  BuildInverseTable();
}

void VPalette::GammaCorrect(uint8_t* bytes) const {
  if (!bytes) return;
  for (int32_t i = 0; i < 3; ++i) bytes[i] = GammaByte(bytes[i], gamma);
}

uint32_t VPalette::GammaCorrectRgb(uint32_t rgb) const {
  uint8_t bytes[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                      static_cast<uint8_t>(rgb)};
  GammaCorrect(bytes);
  return (rgb & 0xFF000000u) | (uint32_t{bytes[0]} << 16) | (uint32_t{bytes[1]} << 8) | bytes[2];
}

bool VPalette::SetGamma(double exponent) {
  if (!ValidGamma(exponent)) return false;
  gamma = exponent;
  return true;
}

void Palette::Realize() {
  if (enabled && gApplication && gApplication->window) SelectOnDC();
}

void Palette::SelectOnDC() {
  if (!enabled) return;
  if (DesktopUsesPalette()) {
    // The platform realises this palette in the foreground; the one built
    // before is replaced.
    LogicalPalette fresh;
    for (int32_t i = 0; i < kPaletteColors; ++i) {
      const PaletteEntry& c = savedColors[i];
      bool free = i >= kFirstFreeEntry && i <= kLastFreeEntry;
      fresh.entries[i] = {c.red, c.green, c.blue, free ? kPaletteNoCollapse : uint8_t{0}};
    }
    logical = fresh;
    hasLogical = true;
    ++realizeCount;
  }
  SetColors(savedColors);
}

const LogicalPalette* Palette::GetLogicalPalette() const { return hasLogical ? &logical : nullptr; }

uint8_t NearestColorIndex(const PaletteEntry* colors, int32_t red, int32_t green, int32_t blue) {
  int32_t best = 0;
  int32_t bestDistance = kNoDistance;
  for (int32_t i = 0; i < kPaletteColors; ++i) {
    int32_t dr = colors[i].red - red;
    int32_t dg = colors[i].green - green;
    int32_t db = colors[i].blue - blue;
    if (std::abs(dr) > kMaxChannelDistance || std::abs(dg) > kMaxChannelDistance ||
        std::abs(db) > kMaxChannelDistance) {
      continue;
    }
    int32_t d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
    if (d == 0) break;
  }
  return static_cast<uint8_t>(best);
}

uint8_t InverseColorIndex(uint16_t pixel15) { return gInverseTable[pixel15 & 0x7FFF]; }

const uint32_t* SharedColorTable() { return gSharedColorTable; }
