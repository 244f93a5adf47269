// The Mahjong layout file, byte by byte: exactly 98,390 bytes of a magic,
// the layout's name, a user-made flag, the tile positions as runs of
// side-by-side tiles and a one-third-size picture of the table. Plain C++
// without the engine, so the resource builder writes the provided layouts
// with the same code the game reads them with.
//
//   0     5      magic 'T' 'M' 9 7 0
//   5     16     name, zero-terminated, at most 15 characters
//   21    1      user-made flag (1 made with the layout maker)
//   22    1024   runs: 4-byte records x, y, z, count; a zero record ends them
//   1046  97344  thumbnail: 156 rows of 624 bytes (312 15-bit pixels)
//
// A run (x, y, z, count) stands for count tiles anchored at (x + 2i, y, z):
// x 0-30, y 0-16, z 0-6 with 6 the bottom level.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mjlayout {

constexpr size_t kFileSize = 98390;
constexpr size_t kMagicSize = 5;
constexpr uint8_t kMagic[kMagicSize] = {0x54, 0x4D, 0x09, 0x07, 0x00};
constexpr size_t kNameOffset = 5;
constexpr size_t kNameSize = 16;
constexpr size_t kMaxNameLength = kNameSize - 1;
constexpr size_t kFlagOffset = 21;
constexpr size_t kHeaderSize = 22;
constexpr size_t kRunsOffset = 22;
constexpr size_t kThumbnailOffset = 1046;
constexpr size_t kThumbnailRows = 156;
constexpr size_t kThumbnailRowBytes = 624;
constexpr size_t kThumbnailBytes = kThumbnailRows * kThumbnailRowBytes;
static_assert(kThumbnailOffset + kThumbnailBytes == kFileSize);

constexpr int32_t kColumns = 32;
constexpr int32_t kRows = 18;
constexpr int32_t kLevels = 7;
constexpr int32_t kBottomLevel = 6;
constexpr int32_t kMaxAnchorX = 30;
constexpr int32_t kMaxAnchorY = 16;
constexpr int32_t kMaxTiles = 144;

struct Anchor {
  int32_t x = 0, y = 0, z = 0;
  bool operator==(const Anchor&) const = default;
};

// Which cells are tile anchors, by column, row and level.
using AnchorGrid = std::array<std::array<std::array<bool, kLevels>, kRows>, kColumns>;

enum class RunsError { kNone, kOutsideGrid, kTooManyTiles };

inline bool HasMagic(const uint8_t* bytes, size_t size) {
  if (size < kMagicSize) return false;
  for (size_t i = 0; i < kMagicSize; ++i)
    if (bytes[i] != kMagic[i]) return false;
  return true;
}

// The stored name: up to its terminator within the 16-byte field.
inline std::string ReadName(const uint8_t* bytes, size_t size) {
  std::string name;
  for (size_t i = 0; i < kNameSize && kNameOffset + i < size; ++i) {
    const char c = static_cast<char>(bytes[kNameOffset + i]);
    if (c == '\0') break;
    name.push_back(c);
  }
  return name;
}

// The tiles of the runs in file order. `size` bytes of the file are
// present; the bytes past them count as zero. Every anchor is checked
// against the grid, and the whole file against the 144 tiles there are.
inline RunsError ReadRuns(const uint8_t* bytes, size_t size, std::vector<Anchor>& out) {
  out.clear();
  auto at = [bytes, size](size_t i) -> int32_t { return i < size ? bytes[i] : 0; };
  for (size_t r = kRunsOffset; r + 4 <= kThumbnailOffset; r += 4) {
    const int32_t x = at(r), y = at(r + 1), z = at(r + 2), count = at(r + 3);
    if (x == 0 && y == 0 && z == 0 && count == 0) break;
    for (int32_t i = 0; i < count; ++i) {
      const Anchor a{x + 2 * i, y, z};
      if (a.x > kMaxAnchorX || a.y > kMaxAnchorY || a.z >= kLevels) return RunsError::kOutsideGrid;
      if (static_cast<int32_t>(out.size()) >= kMaxTiles) return RunsError::kTooManyTiles;
      out.push_back(a);
    }
  }
  return RunsError::kNone;
}

// The runs of a grid in the writer's order: level by level from the
// bottom, row by row, by ascending x, so every tile follows the tiles it
// rests on. Each record is x, y, z, count; a zero record ends them.
inline std::vector<uint8_t> EncodeRuns(const AnchorGrid& grid) {
  std::vector<uint8_t> runs;
  for (int32_t z = kBottomLevel; z >= 0; --z) {
    for (int32_t y = 0; y < kRows; ++y) {
      for (int32_t x = 0; x < kColumns; ++x) {
        if (!grid[x][y][z]) continue;
        int32_t count = 0;
        while (x + 2 * count <= kMaxAnchorX && grid[x + 2 * count][y][z]) ++count;
        if (count == 0) continue;  // an anchor past the last column holds no tile
        runs.insert(runs.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                 static_cast<uint8_t>(z), static_cast<uint8_t>(count)});
        x += 2 * (count - 1) + 1;
      }
    }
  }
  runs.insert(runs.end(), {0, 0, 0, 0});
  return runs;
}

inline AnchorGrid GridOf(const std::vector<Anchor>& anchors) {
  AnchorGrid grid{};
  for (const Anchor& a : anchors)
    if (a.x >= 0 && a.x < kColumns && a.y >= 0 && a.y < kRows && a.z >= 0 && a.z < kLevels)
      grid[a.x][a.y][a.z] = true;
  return grid;
}

// The whole file. `thumbnail` holds kThumbnailBytes (shorter is padded
// with zero); the name is cut to 15 characters.
inline std::vector<uint8_t> EncodeFile(const std::string& name, bool userMade,
                                       const AnchorGrid& grid,
                                       const std::vector<uint8_t>& thumbnail) {
  std::vector<uint8_t> file(kFileSize, 0);
  for (size_t i = 0; i < kMagicSize; ++i) file[i] = kMagic[i];
  for (size_t i = 0; i < name.size() && i < kMaxNameLength; ++i)
    file[kNameOffset + i] = static_cast<uint8_t>(name[i]);
  file[kFlagOffset] = userMade ? 1 : 0;
  const std::vector<uint8_t> runs = EncodeRuns(grid);
  for (size_t i = 0; i < runs.size() && kRunsOffset + i < kThumbnailOffset; ++i)
    file[kRunsOffset + i] = runs[i];
  for (size_t i = 0; i < thumbnail.size() && i < kThumbnailBytes; ++i)
    file[kThumbnailOffset + i] = thumbnail[i];
  return file;
}

// True when every tile above the bottom rests on at least one occupied
// cell of the level below, reading the anchors in their order.
inline bool IsSupported(const std::vector<Anchor>& anchors) {
  std::array<std::array<std::array<bool, kLevels>, kRows>, kColumns> filled{};
  for (const Anchor& a : anchors) {
    if (a.x < 0 || a.x > kMaxAnchorX || a.y < 0 || a.y > kMaxAnchorY || a.z < 0 || a.z >= kLevels)
      return false;
    bool below = a.z == kBottomLevel;
    for (int32_t dx = 0; dx < 2; ++dx)
      for (int32_t dy = 0; dy < 2; ++dy) {
        if (filled[a.x + dx][a.y + dy][a.z]) return false;
        if (a.z < kBottomLevel && filled[a.x + dx][a.y + dy][a.z + 1]) below = true;
      }
    if (!below) return false;
    for (int32_t dx = 0; dx < 2; ++dx)
      for (int32_t dy = 0; dy < 2; ++dy) filled[a.x + dx][a.y + dy][a.z] = true;
  }
  return true;
}

// Why a layout file's tiles cannot be dealt.
enum class LayoutError { kNone, kOutsideGrid, kTooManyTiles, kOddCount, kUnsupported };

// The tiles of the runs, checked whole as the table deals them: every
// anchor inside the grid, at most 144 tiles and an even number of them
// (they leave the table in pairs), and each tile, in file order, clear of
// the tiles of its level and resting on one below it. A layout that passes
// places every tile; one that does not is refused before any is placed.
inline LayoutError ReadLayout(const uint8_t* bytes, size_t size, std::vector<Anchor>& out) {
  switch (ReadRuns(bytes, size, out)) {
    case RunsError::kOutsideGrid:
      return LayoutError::kOutsideGrid;
    case RunsError::kTooManyTiles:
      return LayoutError::kTooManyTiles;
    case RunsError::kNone:
      break;
  }
  if (out.size() % 2 != 0) return LayoutError::kOddCount;
  if (!IsSupported(out)) return LayoutError::kUnsupported;
  return LayoutError::kNone;
}

}  // namespace mjlayout
