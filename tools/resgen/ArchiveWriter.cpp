/*
 * Sorts the entries, rejects those the format cannot hold, then writes header and directory from
 * computed offsets before the data they point to. The directory loop and the data loop must walk
 * the same order and count the same bytes, or the offsets would miss their resources.
 */
#include "tools/resgen/ArchiveWriter.h"

#include <algorithm>
#include <limits>

#include "tools/resgen/ByteWriter.h"

namespace resgen {

const char* TypeChars(ResourceType type) {
  switch (type) {
    case ResourceType::Wave:
      return "WAVE";
    case ResourceType::Pal:
      return "PAL ";
    case ResourceType::Sync:
      return "SYNC";
    case ResourceType::Font:
      return "FONT";
    case ResourceType::Plyr:
      return "PLYR";
    case ResourceType::Cmp:
      return "CMP ";
    case ResourceType::Song:
      return "SONG";
    case ResourceType::Tex:
      return "TEX ";
  }
  // Reached only by a value outside the enum.
  return "????";
}

namespace {

bool Before(const ArchiveEntry& a, const ArchiveEntry& b) {
  if (a.type != b.type) return a.type < b.type;
  return a.number < b.number;
}

// Needs the entries sorted by Before: duplicates then stand side by side, and comparing neighbours
// finds them.
bool CheckEntries(const std::vector<ArchiveEntry>& sorted, std::string& error) {
  for (size_t i = 0; i < sorted.size(); ++i) {
    const ArchiveEntry& e = sorted[i];
    if (e.name.find('\0') != std::string::npos) {
      error = "resource name holds a 0 byte";
      return false;
    }
    if (i > 0 && sorted[i - 1].type == e.type && sorted[i - 1].number == e.number) {
      error = std::string("two resources ") + TypeChars(e.type) + " " + std::to_string(e.number);
      return false;
    }
  }
  return true;
}

}  // namespace

// Sorts its own copy of the list; `out` is assigned only on success.
bool WriteArchive(std::vector<ArchiveEntry> entries, std::vector<uint8_t>& out,
                  std::string& error) {
  std::sort(entries.begin(), entries.end(), Before);
  if (!CheckEntries(entries, error)) return false;

  // The 8 bytes are the count and namesPresent words. Two entries give 8 + 32 = 40, so the first
  // resource starts at 24 + 40 = 64.
  uint64_t directorySize = 8 + kDirectoryEntryBytes * entries.size();
  uint64_t offset = kArchiveHeaderBytes + directorySize;
  ByteWriter w;
  w.U32(1);  // little-endian
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.U32(static_cast<uint32_t>(directorySize));
  w.U32(static_cast<uint32_t>(kArchiveHeaderBytes));
  w.U32(static_cast<uint32_t>(entries.size()));
  w.U32(1);  // every resource is preceded by its name
  for (const ArchiveEntry& e : entries) {
    uint64_t size = e.name.size() + e.data.size();
    // The sums are 64-bit, so a total beyond 32 bits is caught here before the casts below could
    // cut it.
    if (offset + size + 1 > std::numeric_limits<uint32_t>::max()) {
      error = "archive larger than 4 GB";
      return false;
    }
    w.Chars(TypeChars(e.type));
    w.U32(e.number);
    w.U32(static_cast<uint32_t>(offset));
    w.U32(static_cast<uint32_t>(size));
    // The 0 byte after the name counts in the offset but not in the size: a 3-character name with
    // 10 data bytes has size 13 and moves the offset by 14.
    offset += size + 1;
  }
  for (const ArchiveEntry& e : entries) {
    w.Chars(e.name);
    w.U8(0);
    w.Bytes(e.data);
  }
  out = w.Take();
  return true;
}

}  // namespace resgen
