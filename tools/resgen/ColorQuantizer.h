// Builds a sprite's 256-colour palette from the colours of its pixels.
//
// The game shows sprite colours in 5-5-5 form (the top five bits of each
// channel), so:
// - a sprite with at most 256 distinct colours keeps them exactly;
// - otherwise the colours are reduced to their 5-5-5 form; when at most 256
//   of those remain, they are kept exactly (on screen nothing changes);
// - otherwise a weighted median cut over the 5-5-5 colours picks 256.
// Entries are handed out from index 10 to 245 first, then 0-9 and 246-255:
// the game may gamma-correct entries 10-245, and filling that range first
// keeps every colour of an ordinary sprite under the same treatment.
// Everything is sorted and tie-broken explicitly, so the result depends only
// on the colours and weights given.
#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace resgen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

class ColorQuantizer {
 public:
  static constexpr int kPaletteSize = 256;

  // Counts one use of a colour with a weight (for example the pixel's alpha).
  void Add(Rgb color, uint32_t weight);
  // Chooses the palette; call once after every Add.
  void Build();

  const std::array<Rgb, kPaletteSize>& Palette() const { return palette_; }
  // Palette index for a colour given to Add (or any colour, mapped to the
  // nearest entry in 5-5-5 terms when it was not given).
  uint8_t IndexOf(Rgb color) const;
  // Number of palette entries in use.
  int UsedEntries() const { return used_; }
  // True when every colour given keeps its exact 24-bit value.
  bool Exact() const { return mode_ == Mode::Exact; }

  // The order in which palette entries are handed out.
  static int EntryForSlot(int slot);

 private:
  enum class Mode { Exact, Reduced };

  void BuildExact(const std::vector<uint32_t>& colors);
  void BuildReduced();
  void MedianCut(std::vector<std::pair<uint16_t, uint64_t>>& keys);
  uint8_t Nearest15(uint16_t key) const;

  std::unordered_map<uint32_t, uint64_t> counts_;  // 0xRRGGBB -> weight
  std::unordered_map<uint32_t, uint8_t> exactIndex_;
  std::vector<int16_t> index15_;  // 32,768 entries in Reduced mode; -1 = not seen
  std::array<Rgb, kPaletteSize> palette_{};
  int used_ = 0;
  Mode mode_ = Mode::Exact;
};

// The 5-5-5 key of a colour (red << 10 | green << 5 | blue, top five bits
// of each channel), as the game converts sprite palettes.
uint16_t Key15(Rgb c);
// The 8-bit colour a 5-bit level is stored as: its top five bits are the
// level, the low three repeat the level's top bits.
uint8_t Expand5(int level);

}  // namespace resgen
