// The palette: the 256 colours a screen at 8 bits per pixel shows, and the
// inverse colour table that maps every 5-5-5 pixel to one of them.
//
// The game draws in 5-5-5 and needs no palette itself; at 8 bits per pixel
// the window realises this palette and its blits look every pixel up in the
// inverse table. The window owns the one palette object. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Object.h"

// One colour of the palette, in memory order blue, green, red, 0.
struct PaletteEntry {
  uint8_t blue = 0, green = 0, red = 0, unused = 0;
  bool operator==(const PaletteEntry&) const = default;
};

// One entry of the logical palette a platform realises: red, green, blue in
// that order and the entry's flags.
struct LogicalPaletteEntry {
  uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

// The logical palette built at 8 bits per pixel (version 0x300, 256
// entries; entries 10-245 may not collapse onto the platform's reserved
// colours 0-9 and 246-255).
struct LogicalPalette {
  uint16_t version = 0x300;
  uint16_t count = 256;
  LogicalPaletteEntry entries[256];
};

constexpr uint8_t kPaletteNoCollapse = 0x04;
constexpr int32_t kPaletteColors = 256;
constexpr int32_t kInverseTableSize = 32768;
// Palette resources: a 24-byte header, then 256 entries red, green, blue,
// unused.
constexpr int32_t kPaletteResourceType = 2;
constexpr size_t kPaletteHeaderBytes = 24;
constexpr size_t kPaletteResourceBytes = kPaletteHeaderBytes + 4 * kPaletteColors;

// Reads the bytes of palette resource `number`; false when it cannot be
// had. Null (the default) means no resource is available. The resource
// manager installs its reader here.
extern bool (*gPaletteResourceReader)(int32_t number, std::vector<uint8_t>& bytes);

class VPalette : public Object {
 public:
  // Default colours in both colour sets, enabled, the gamma exponent taken
  // from the program's gamma value.
  VPalette();
  ~VPalette() override;

  // Does nothing here; Palette realises it on the display.
  virtual void Realize() {}

  // Loads palette resource `number` as the saved and current colours;
  // builds the inverse table at 8 bits per pixel and realises the palette.
  // 0 when the resource is missing or shorter than a whole palette (the
  // colours are then left as they were), 1 otherwise.
  int32_t LoadPalette(int32_t number);
  // Makes `entries` (256 of them) the current colours; at 8 bits per pixel
  // the inverse table follows.
  void SetColors(const PaletteEntry* entries);
  // Rebuilds the inverse table when it is stale (tracing the time spent)
  // and always refreshes the shared colour table from the current colours.
  void BuildInverseTable();
  // Marks the inverse table stale and builds it again (display change to
  // 8 bits per pixel).
  void RebuildInverseTable();

  // Gamma-corrects three colour bytes in place: c becomes
  // trunc(256 x (c / 256)^(1 / gamma) + 0.5), at most 255.
  void GammaCorrect(uint8_t* bytes) const;
  // The same for the three colour bytes of a 0x00RRGGBB word (top byte kept).
  uint32_t GammaCorrectRgb(uint32_t rgb) const;
  double GetGamma() const { return gamma; }
  // Sets the exponent; false (nothing changed) unless it is finite and
  // positive.
  bool SetGamma(double exponent);

  const PaletteEntry* GetColors() const { return colors; }
  const PaletteEntry* GetSavedColors() const { return savedColors; }
  bool IsInverseBuilt() const { return inverseBuilt != 0; }
  bool IsEnabled() const { return enabled != 0; }
  void SetEnabled(bool on) { enabled = on ? 1 : 0; }

 protected:
  PaletteEntry colors[kPaletteColors];
  int32_t inverseBuilt = 0;
  PaletteEntry savedColors[kPaletteColors];
  int32_t enabled = 1;
  double gamma = 1.0;
};

class Palette : public VPalette {
 public:
  Palette() = default;
  ~Palette() override = default;

  // When enabled and the application has a window: SelectOnDC.
  void Realize() override;
  // Nothing unless enabled. Above 8 bits per pixel only SetColors of the
  // saved colours; at 8 bits it first builds the logical palette from the
  // saved colours, replacing the one built before.
  void SelectOnDC();

  // The logical palette built by the last SelectOnDC at 8 bits, or null.
  const LogicalPalette* GetLogicalPalette() const;
  // How many times a logical palette has been built and realised.
  int32_t RealizeCount() const { return realizeCount; }

 private:
  LogicalPalette logical;
  bool hasLogical = false;
  int32_t realizeCount = 0;
};

// The nearest of the 256 colours to (red, green, blue): entries more than
// 100 away in any channel are skipped, the smallest sum of squared
// differences wins, the lower index on ties, an exact match ends the
// search; 0 when every entry is skipped.
uint8_t NearestColorIndex(const PaletteEntry* colors, int32_t red, int32_t green, int32_t blue);

// The process-wide inverse colour table: the palette index of a 5-5-5 pixel
// (bit 15 ignored).
uint8_t InverseColorIndex(uint16_t pixel15);
// The colour table of the blits' shared picture header: 256 colours as
// 0x00RRGGBB words (blue in the low byte, then green, red, 0 in memory).
const uint32_t* SharedColorTable();
