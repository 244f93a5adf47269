// Writes resource archives (.prf), little-endian:
//   header (24 bytes): byteOrder = 1, three reserved words (0),
//     directorySize, directoryOffset;
//   directory (at 24): count, namesPresent = 1, then per entry the type's
//     four characters, number, offset and size;
//   data: per entry its name, a 0 byte and the resource's bytes.
// The size of an entry is the name's length plus the data's length (the
// reader takes the data after the 0 byte with that size less the name's
// length). Entries are sorted by type and number, so the same resources
// always give the same bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// The resource types of the game, with their archive characters.
enum class ResourceType : uint32_t {
  Wave = 1,
  Pal = 2,
  Sync = 3,
  Font = 4,
  Plyr = 5,
  Cmp = 6,
  Song = 7,
  Tex = 8,
};

// The four archive characters of a type ("TEX " for Tex).
const char* TypeChars(ResourceType type);

struct ArchiveEntry {
  ResourceType type = ResourceType::Tex;
  uint32_t number = 0;
  std::string name;  // no 0 bytes
  std::vector<uint8_t> data;
};

constexpr size_t kArchiveHeaderBytes = 24;
constexpr size_t kDirectoryEntryBytes = 16;

// The archive holding the entries. False with a reason when an entry cannot
// be stored (a 0 byte in a name, a duplicate type and number, a file beyond
// 32-bit offsets).
bool WriteArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& out, std::string& error);

}  // namespace resgen
