/*
 * Turns the raw bytes of character and accessory resources into checked structs, and builds from a
 * definition the figure one seat shows. Both readers fill a local struct and assign it to the
 * caller's only once every fixed field has been read, so a failed read never leaves a half-filled
 * result. FigureOf then picks one pose by layout flags, copies the shared fidget and idle data,
 * and makes the War substitution last. No state is kept between calls.
 */
#include "shell/players/Plyr.h"

#include <algorithm>

#include "engine/ByteReader.h"
#include "shell/RoomNumbers.h"

namespace {

constexpr int32_t kWarHeadView = 1041;
constexpr int32_t kWarBodyView = 1440;
constexpr int32_t kWarFigureHeadView = 1441;
constexpr int32_t kWarHeadOffsetX = 40;
constexpr int32_t kWarHeadOffsetY = 23;
constexpr std::array<int32_t, 4> kWarFidgets{1435, 1436, 1437, 1442};

// Goes through an unsigned read, so the bytes FF FF FF FF come back as -1; a count stored that way
// is then clamped to 0.
int32_t ReadI32(ByteReader& reader) {
  uint32_t value = 0;
  reader.ReadU32(value);
  return static_cast<int32_t>(value);
}

void ReadTable(ByteReader& reader, std::array<int32_t, kMaxFidgets>& table) {
  for (int32_t& entry : table) entry = ReadI32(reader);
}

int32_t ClampFidgetCount(int32_t count) { return std::clamp(count, 0, kMaxFidgets); }

// Only the first four entries of each table are overwritten. The later ones keep the definition's
// values, but the count of 4 puts them out of use. The same four numbers serve as normal views,
// mirrored views and syncs.
void ApplyWarFigure(CharacterFigure& figure) {
  figure.bodyView = kWarBodyView;
  figure.headView = kWarFigureHeadView;
  figure.headOffsetX = kWarHeadOffsetX;
  figure.headOffsetY = kWarHeadOffsetY;
  figure.idleSync = 0;
  figure.normalFidgetCount = static_cast<int32_t>(kWarFidgets.size());
  for (size_t k = 0; k < kWarFidgets.size(); ++k) {
    figure.normalFidgetViews[k] = kWarFidgets[k];
    figure.mirroredFidgetViews[k] = kWarFidgets[k];
    figure.fidgetSyncs[k] = kWarFidgets[k];
  }
}

}  // namespace

FigureLayout LayoutOfFlags(int32_t layoutFlags) {
  // The order of the tests is the precedence: flags 5 (large and mirrored) give Large, while flags
  // 2 (no plate) give Normal.
  if (layoutFlags & kLayoutLarge) return FigureLayout::Large;
  if (layoutFlags & kLayoutMirrored) return FigureLayout::Mirrored;
  return FigureLayout::Normal;
}

bool ReadPlyrDefinition(const uint8_t* bytes, size_t size, PlyrDefinition& out) {
  if (bytes == nullptr || size < kPlyrFixedSize) return false;
  ByteReader reader(bytes, size);
  PlyrDefinition d;
  for (PlyrPose& pose : d.poses) {
    pose.bodyView = ReadI32(reader);
    pose.headView = ReadI32(reader);
    pose.headOffsetX = ReadI32(reader);
    pose.headOffsetY = ReadI32(reader);
  }
  d.speechBase = ReadI32(reader);
  d.largeFidgetBase = ReadI32(reader);
  d.largeFidgetCount = ClampFidgetCount(ReadI32(reader));
  // The reader has no field names to go by, so both skips must stay for the later fields to line
  // up: this one moves from offset 60 to 68, the next from 84 to 92.
  reader.Skip(8);
  d.idleSync = ReadI32(reader);
  for (int32_t& view : d.headIdleViews) view = ReadI32(reader);
  reader.Skip(8);
  d.accessoryNumber = ReadI32(reader);
  d.normalFidgetCount = ClampFidgetCount(ReadI32(reader));
  ReadTable(reader, d.normalFidgetViews);
  ReadTable(reader, d.mirroredFidgetViews);
  ReadTable(reader, d.fidgetSyncs);
  uint8_t length = 0;
  reader.ReadU8(length);
  if (reader.Failed()) return false;
  // With a length byte of 9 and only 5 bytes left, the 5 present are kept. A shortened name is not
  // a failure, because the fixed fields have already been accepted.
  size_t kept = std::min<size_t>(length, reader.Remaining());
  const uint8_t* name = nullptr;
  if (kept > 0 && reader.ReadBytes(kept, name))
    d.name.assign(reinterpret_cast<const char*>(name), kept);
  out = d;
  return true;
}

bool ReadAccessoryPlacement(const uint8_t* bytes, size_t size, FigureLayout layout,
                            AccessoryPlacement& out) {
  if (bytes == nullptr || size < kAccessorySize) return false;
  ByteReader reader(bytes, size);
  // Large is layout 2, so its read starts at 4 + 32 = 36 and ends at 48, exactly kAccessorySize.
  reader.Seek(4 + 16 * static_cast<size_t>(layout));
  AccessoryPlacement placement;
  placement.view = ReadI32(reader);
  placement.offsetX = ReadI32(reader);
  placement.offsetY = ReadI32(reader);
  if (reader.Failed()) return false;
  out = placement;
  return true;
}

CharacterFigure FigureOf(const PlyrDefinition& definition, int32_t layoutFlags, int32_t room) {
  const PlyrPose& pose = definition.poses[static_cast<size_t>(LayoutOfFlags(layoutFlags))];
  CharacterFigure figure;
  figure.bodyView = pose.bodyView;
  figure.headView = pose.headView;
  figure.headOffsetX = pose.headOffsetX;
  figure.headOffsetY = pose.headOffsetY;
  figure.speechBase = definition.speechBase;
  figure.idleSync = definition.idleSync;
  figure.headIdleViews = definition.headIdleViews;
  figure.largeFidgetBase = definition.largeFidgetBase;
  // Clamped again because a definition is a plain struct that need not have come from the reader,
  // and the counts index tables of 20.
  figure.largeFidgetCount = ClampFidgetCount(definition.largeFidgetCount);
  figure.normalFidgetCount = ClampFidgetCount(definition.normalFidgetCount);
  figure.normalFidgetViews = definition.normalFidgetViews;
  figure.mirroredFidgetViews = definition.mirroredFidgetViews;
  figure.fidgetSyncs = definition.fidgetSyncs;
  // Tests the pose already chosen, so the same definition can be replaced in one layout and not in
  // another.
  if (room == kRoomWar && figure.headView == kWarHeadView) ApplyWarFigure(figure);
  return figure;
}

int32_t PlyrNumberOf(int32_t character) {
  if (character < 0 || character >= 10) character = 0;
  return character + 1;
}
