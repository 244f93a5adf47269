// Byte builders for the resource tests: archives and sprites made in the
// test itself, field by field.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resbytes {

// Appends numbers in one byte order.
struct Bytes {
  bool big = false;
  std::string out;

  Bytes& U8(uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  Bytes& U16(uint32_t v) { return big ? U8(v >> 8).U8(v) : U8(v).U8(v >> 8); }
  Bytes& U32(uint32_t v) {
    return big ? U8(v >> 24).U8(v >> 16).U8(v >> 8).U8(v)
               : U8(v).U8(v >> 8).U8(v >> 16).U8(v >> 24);
  }
  Bytes& Raw(const std::string& s) {
    out += s;
    return *this;
  }
};

struct Entry {
  std::string type;  // four characters
  uint32_t number = 0;
  std::string data;
  std::string name = "res";
};

struct ArchiveLayout {
  bool big = false;
  bool names = false;
  uint32_t reserved1 = 0x01020304;
};

// header, the resources' data (each with its name and 0 byte when names
// are present), then the directory at the end. Each entry's offset is where
// its name (or data) starts; its size is the name's length plus the data's.
inline std::string BuildArchive(const std::vector<Entry>& entries, const ArchiveLayout& layout,
                                std::vector<uint32_t>* offsets = nullptr) {
  std::string body;
  std::vector<uint32_t> at;
  for (const Entry& e : entries) {
    at.push_back(static_cast<uint32_t>(24 + body.size()));
    if (layout.names) body += e.name + std::string(1, '\0');
    body += e.data;
  }
  Bytes dir{layout.big, {}};
  dir.U32(static_cast<uint32_t>(entries.size())).U32(layout.names ? 1 : 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    uint32_t size = static_cast<uint32_t>(e.data.size() + (layout.names ? e.name.size() : 0));
    dir.Raw(e.type).U32(e.number).U32(at[i]).U32(size);
  }
  Bytes head{layout.big, {}};
  head.U32(1).U32(layout.reserved1).U32(0).U32(0);
  head.U32(static_cast<uint32_t>(dir.out.size())).U32(static_cast<uint32_t>(24 + body.size()));
  if (offsets) *offsets = at;
  return head.out + body + dir.out;
}

// One run of a sprite row: type, count and payload bytes.
struct RunSpec {
  uint8_t type = 0;
  uint16_t count = 0;
  std::vector<uint8_t> payload;
};

inline std::string RowBytes(const std::vector<RunSpec>& runs) {
  Bytes b;
  for (const RunSpec& r : runs) {
    b.U8(r.type).U16(r.count);
    for (uint8_t p : r.payload) b.U8(p);
  }
  return b.out;
}

struct CelSpec {
  int16_t width = 0, height = 0, offsetX = 0, offsetY = 0;
  std::vector<std::string> rows;  // the runs of each row (RowBytes)
};

// Palette entry i is (i, 255 - i, i / 2) unless given.
inline std::string BuildSprite(const std::vector<std::vector<CelSpec>>& loops,
                               const std::vector<uint8_t>& palette = {}) {
  Bytes b;
  b.Raw("TEXHEAD!");
  for (int i = 0; i < 256; ++i) {
    if (palette.size() == 768) {
      b.U8(palette[3 * i]).U8(palette[3 * i + 1]).U8(palette[3 * i + 2]);
    } else {
      b.U8(i).U8(255 - i).U8(i / 2);
    }
  }
  b.U16(static_cast<uint32_t>(loops.size()));
  for (const auto& loop : loops) {
    b.U16(static_cast<uint32_t>(loop.size()));
    for (const CelSpec& c : loop) {
      b.U16(static_cast<uint16_t>(c.width)).U16(static_cast<uint16_t>(c.height)).U16(0).U16(0);
      b.U16(static_cast<uint16_t>(c.offsetX)).U16(static_cast<uint16_t>(c.offsetY));
      for (const std::string& row : c.rows) b.U16(static_cast<uint32_t>(row.size())).Raw(row);
    }
  }
  return b.out;
}

}  // namespace resbytes
