/*
 * Reduces weighted colour counts to at most 256 palette entries, then tells which entry a colour
 * maps to. Add sums weights per packed 24-bit colour; Build sorts the distinct ones and takes the
 * exact or the reduced path, each filling its own lookup for IndexOf. Used entries are found by
 * walking slots 0 to used_ - 1 through EntryForSlot, because they don't start at palette index 0.
 * IndexOf answers from what Build stored, so a later Add doesn't change it.
 */
#include "tools/resgen/ColorQuantizer.h"

#include <algorithm>
#include <limits>

namespace resgen {

namespace {

uint32_t Pack(Rgb c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

Rgb Unpack(uint32_t v) {
  return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

int Channel(uint16_t key, int axis) { return (key >> (10 - 5 * axis)) & 31; }

// A box of the median cut: a range of the key list with its weighted sums.
struct Box {
  size_t begin = 0, end = 0;
  double weight = 0;
  double sum[3] = {0, 0, 0};
  double sumSq[3] = {0, 0, 0};

  // Mean of the squares minus the square of the mean, from the sums alone. Levels 10 and 20 with
  // weight 1 each give 500 / 2 - 15 * 15 = 25.
  double Variance(int axis) const {
    if (weight <= 0) return 0;
    double mean = sum[axis] / weight;
    return sumSq[axis] / weight - mean * mean;
  }
  // Sum of squared distances from the box's mean.
  double Error() const {
    // A single key can't be split, so it reports exactly 0 rather than a rounding residue that
    // might get it picked.
    return end - begin < 2 ? 0 : weight * (Variance(0) + Variance(1) + Variance(2));
  }
  int WidestAxis() const {
    int best = 0;
    for (int axis = 1; axis < 3; ++axis)
      if (Variance(axis) > Variance(best)) best = axis;
    return best;
  }
};

void Measure(Box& box, const std::vector<std::pair<uint16_t, uint64_t>>& keys) {
  box.weight = 0;
  for (int axis = 0; axis < 3; ++axis) box.sum[axis] = box.sumSq[axis] = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    double w = static_cast<double>(keys[i].second);
    box.weight += w;
    for (int axis = 0; axis < 3; ++axis) {
      double v = Channel(keys[i].first, axis);
      box.sum[axis] += w * v;
      box.sumSq[axis] += w * v * v;
    }
  }
}

}  // namespace

uint16_t Key15(Rgb c) {
  return static_cast<uint16_t>(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
}

// Level 16 becomes 128 | 4 = 132 and 31 becomes 255; Key15 shifts the low bits off again, so it
// returns the same level.
uint8_t Expand5(int level) { return static_cast<uint8_t>((level << 3) | (level >> 2)); }

int ColorQuantizer::EntryForSlot(int slot) {
  if (slot < 236) return 10 + slot;   // 10-245
  if (slot < 246) return slot - 236;  // 0-9
  return slot;                        // 246-255
}

void ColorQuantizer::Add(Rgb color, uint32_t weight) { counts_[Pack(color)] += weight; }

void ColorQuantizer::Build() {
  std::vector<uint32_t> colors;
  colors.reserve(counts_.size());
  for (const auto& [color, weight] : counts_) colors.push_back(color);
  // The map's iteration order is unspecified; sorting ties each slot to the colours alone.
  std::sort(colors.begin(), colors.end());
  if (colors.size() <= kPaletteSize) {
    BuildExact(colors);
  } else {
    BuildReduced();
  }
}

void ColorQuantizer::BuildExact(const std::vector<uint32_t>& colors) {
  mode_ = Mode::Exact;
  used_ = static_cast<int>(colors.size());
  for (int slot = 0; slot < used_; ++slot) {
    int entry = EntryForSlot(slot);
    palette_[entry] = Unpack(colors[slot]);
    exactIndex_[colors[slot]] = static_cast<uint8_t>(entry);
  }
}

void ColorQuantizer::BuildReduced() {
  mode_ = Mode::Reduced;
  std::vector<uint64_t> weights(32768, 0);
  // A zero weight counts as 1, since a zero sum below means the key was not seen.
  for (const auto& [color, weight] : counts_)
    weights[Key15(Unpack(color))] += std::max<uint64_t>(weight, 1);
  std::vector<std::pair<uint16_t, uint64_t>> keys;
  for (int key = 0; key < 32768; ++key)
    if (weights[key]) keys.emplace_back(static_cast<uint16_t>(key), weights[key]);

  if (keys.size() <= kPaletteSize) {
    used_ = static_cast<int>(keys.size());
    for (int slot = 0; slot < used_; ++slot) {
      uint16_t k = keys[slot].first;
      palette_[EntryForSlot(slot)] =
          Rgb{Expand5(Channel(k, 0)), Expand5(Channel(k, 1)), Expand5(Channel(k, 2))};
    }
  } else {
    MedianCut(keys);
  }
  // Needs palette_ and used_ complete, as Nearest15 searches them.
  index15_.assign(32768, -1);
  for (const auto& [key, weight] : keys) index15_[key] = Nearest15(key);
}

void ColorQuantizer::MedianCut(std::vector<std::pair<uint16_t, uint64_t>>& keys) {
  std::vector<Box> boxes(1);
  boxes[0].end = keys.size();
  Measure(boxes[0], keys);
  while (boxes.size() < kPaletteSize) {
    size_t pick = 0;
    for (size_t i = 1; i < boxes.size(); ++i)
      if (boxes[i].Error() > boxes[pick].Error()) pick = i;
    Box& box = boxes[pick];
    if (box.Error() <= 0) break;
    int axis = box.WidestAxis();
    std::sort(keys.begin() + box.begin, keys.begin() + box.end,
              [axis](const auto& a, const auto& b) {
                int ca = Channel(a.first, axis), cb = Channel(b.first, axis);
                // std::sort isn't stable; breaking ties by key fixes the order.
                return ca != cb ? ca < cb : a.first < b.first;
              });
    // Split at the weighted median, keeping both halves non-empty.
    double half = box.weight / 2, running = 0;
    // With weights 1, 1, 6 half is 4: the loop ends at running 2 with split at begin + 2, leaving
    // the heavy key alone above.
    size_t split = box.begin + 1;
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
      running += static_cast<double>(keys[i].second);
      split = i + 1;
      if (running >= half) break;
    }
    Box upper;
    upper.begin = split;
    upper.end = box.end;
    box.end = split;
    Measure(box, keys);
    Measure(upper, keys);
    // push_back may move the boxes, so the reference box must not be used after it.
    boxes.push_back(upper);
  }
  used_ = static_cast<int>(boxes.size());
  for (int slot = 0; slot < used_; ++slot) {
    const Box& box = boxes[slot];
    Rgb c;
    uint8_t* channels[3] = {&c.r, &c.g, &c.b};
    for (int axis = 0; axis < 3; ++axis) {
      // Adding 0.5 rounds the weighted mean to the nearest level: 12.5 gives 13.
      int level = static_cast<int>(box.sum[axis] / box.weight + 0.5);
      *channels[axis] = Expand5(std::clamp(level, 0, 31));
    }
    palette_[EntryForSlot(slot)] = c;
  }
}

uint8_t ColorQuantizer::Nearest15(uint16_t key) const {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int slot = 0; slot < used_; ++slot) {
    int entry = EntryForSlot(slot);
    uint16_t p = Key15(palette_[entry]);
    int d = 0;
    for (int axis = 0; axis < 3; ++axis) {
      int diff = Channel(key, axis) - Channel(p, axis);
      d += diff * diff;
    }
    // Strictly less, so the earliest slot wins a tie.
    if (d < bestDistance) {
      bestDistance = d;
      best = entry;
      if (d == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

uint8_t ColorQuantizer::IndexOf(Rgb color) const {
  if (mode_ == Mode::Exact) {
    auto it = exactIndex_.find(Pack(color));
    if (it != exactIndex_.end()) return it->second;
    // Not a colour given to Add: nearest of the exact entries.
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    // Distance here is over 8-bit channels, not 5-bit levels; with no entries in use the answer is
    // 0.
    for (int slot = 0; slot < used_; ++slot) {
      const Rgb& p = palette_[EntryForSlot(slot)];
      int dr = p.r - color.r, dg = p.g - color.g, db = p.b - color.b;
      int d = dr * dr + dg * dg + db * db;
      if (d < bestDistance) bestDistance = d, best = EntryForSlot(slot);
    }
    return static_cast<uint8_t>(best);
  }
  uint16_t key = Key15(color);
  // Colours given to Add hit the table; others are searched for on each call.
  if (!index15_.empty() && index15_[key] >= 0) return static_cast<uint8_t>(index15_[key]);
  return Nearest15(key);
}

}  // namespace resgen
