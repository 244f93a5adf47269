// The computer character definition (PLYR resource, type 5; number =
// character number + 1) and its accessory definition (a second PLYR
// resource), read field by field, little-endian, with every count checked
// against the tables it indexes.
//
// Layout of a definition (32-bit fields unless noted):
//   0   normal layout: body view, head view, head offset x, head offset y
//   16  mirrored layout: the same four
//   32  large layout: the same four
//   48  speech base          52 large fidget base view   56 large fidget count
//   60  8 bytes unused       68 idle sync                72 head idle views [3]
//   84  8 bytes unused       92 accessory definition number (0 none)
//   96  normal fidget count  100 normal fidget views [20]
//   180 mirrored fidget views [20]                       260 fidget syncs [20]
//   340 name length n (1 byte), then n name characters (no terminator)
// An accessory definition holds view, offset x, offset y at 4, 8, 12
// (normal), 20, 24, 28 (mirrored) and 36, 40, 44 (large).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t kPlyrResourceType = 5;
constexpr int32_t kMaxFidgets = 20;
constexpr size_t kPlyrFixedSize = 341;  // every field before the name characters
constexpr size_t kAccessorySize = 48;

// The three figure layouts; their order is the order of the definition.
enum class FigureLayout : uint8_t { Normal = 0, Mirrored = 1, Large = 2 };
constexpr int32_t kLayoutLarge = 1;     // layout flag bit 0: large figure
constexpr int32_t kLayoutNoPlaque = 2;  // bit 1: no name plate
constexpr int32_t kLayoutMirrored = 4;  // bit 2: seat on the right side
// Large wins over mirrored, which wins over normal.
FigureLayout LayoutOfFlags(int32_t layoutFlags);

struct PlyrPose {
  int32_t bodyView = 0;
  int32_t headView = 0;
  int32_t headOffsetX = 0;
  int32_t headOffsetY = 0;
};

struct PlyrDefinition {
  std::array<PlyrPose, 3> poses{};  // by FigureLayout
  int32_t speechBase = 0;
  int32_t largeFidgetBase = 0;
  int32_t largeFidgetCount = 0;  // 0-20
  int32_t idleSync = 0;
  std::array<int32_t, 3> headIdleViews{};  // by FigureLayout
  int32_t accessoryNumber = 0;
  int32_t normalFidgetCount = 0;  // 0-20
  std::array<int32_t, kMaxFidgets> normalFidgetViews{};
  std::array<int32_t, kMaxFidgets> mirroredFidgetViews{};
  std::array<int32_t, kMaxFidgets> fidgetSyncs{};
  std::string name;
};

struct AccessoryPlacement {
  int32_t view = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
};

// Reads a definition. False (and `out` left as it was) when the bytes end
// before the name length. Fidget counts outside 0-20 are clamped into it;
// a name length past the end of the bytes keeps the characters present.
bool ReadPlyrDefinition(const uint8_t* bytes, size_t size, PlyrDefinition& out);
// Reads the placement of one layout; false when the bytes are too short.
bool ReadAccessoryPlacement(const uint8_t* bytes, size_t size, FigureLayout layout,
                            AccessoryPlacement& out);

// The figure a seat shows: the definition's pose for its layout, with the
// fidget tables and idle data it animates with.
struct CharacterFigure {
  int32_t bodyView = 0;
  int32_t headView = 0;
  int32_t headOffsetX = 0;
  int32_t headOffsetY = 0;
  int32_t speechBase = 0;
  int32_t idleSync = 0;
  std::array<int32_t, 3> headIdleViews{};
  int32_t largeFidgetBase = 0;
  int32_t largeFidgetCount = 0;
  int32_t normalFidgetCount = 0;
  std::array<int32_t, kMaxFidgets> normalFidgetViews{};
  std::array<int32_t, kMaxFidgets> mirroredFidgetViews{};
  std::array<int32_t, kMaxFidgets> fidgetSyncs{};
};

// The figure of `definition` for a seat with these layout flags in room
// `room`. In War a figure whose head view is 1041 is replaced by War's own
// fixed figure (its large fidgets stay those of the definition).
CharacterFigure FigureOf(const PlyrDefinition& definition, int32_t layoutFlags, int32_t room);
// The definition number of character n (0-9; 10 or more, and negative
// numbers, are taken as character 0).
int32_t PlyrNumberOf(int32_t character);
