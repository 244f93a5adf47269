/*
 * Opens a resource archive, keeps its directory in memory and reads entries from the file on
 * request. Open leads to ReadDirectory, which measures the file and then takes the header and the
 * entries; the byte order found in the header steers the later parsing. FindResource turns an
 * entry into a checked offset and length, ReadResource loads that range into a handle, and
 * ReadSymbolTable parses one such handle. Reads go through ReadAt, which relies on fileLength, so
 * the length must be set first. The file position is shared: a later read moves the file that
 * FindResource returned.
 */
#include "engine/PRF.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "engine/UniHandle.h"
#include "platform/Files.h"

namespace {

constexpr const char* kSymbolType = "SYMB";
constexpr int32_t kSymbolNumber = 1;
constexpr uint16_t kSymbolValue = 256;
constexpr uint16_t kSymbolList = 512;
constexpr uint16_t kSymbolListToo = 513;
// Names are read from the file in blocks of this many bytes.
constexpr size_t kNameBlock = 64;

bool SeekTo(std::FILE* f, int64_t at) { return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0; }

// Measures by seeking to the end, then goes back to the start; -1 means a seek failed.
int64_t LengthOf(std::FILE* f) {
  if (fseeko(f, 0, SEEK_END) != 0) return -1;
  int64_t length = ftello(f);
  if (fseeko(f, 0, SEEK_SET) != 0) return -1;
  return length;
}

bool ParseSymbolData(PrfSymbol& s, ByteReader::Order order) {
  ByteReader r(s.data.data(), s.data.size(), order);
  // The data must be used up exactly: a value takes 4 bytes, and a list takes its count plus 2
  // bytes per item, so 3 items need 8.
  if (s.type == kSymbolValue) return r.ReadU32(s.value) && r.Remaining() == 0;
  if (s.type != kSymbolList && s.type != kSymbolListToo) return true;
  uint16_t count = 0;
  if (!r.ReadU16(count) || r.Remaining() != size_t{count} * 2) return false;
  s.values.resize(count);
  for (uint16_t& v : s.values) r.ReadU16(v);
  return !r.Failed();
}

bool ParseSymbol(ByteReader& r, PrfSymbol& s) {
  uint16_t nameLength = 0, dataLength = 0;
  const uint8_t* name = nullptr;
  const uint8_t* data = nullptr;
  uint8_t end = 1;
  if (!r.ReadU16(nameLength) || !r.ReadBytes(nameLength, name) || !r.ReadU8(end) || end != 0) {
    return false;
  }
  // The stored length decides where the name ends, so a 0 byte inside it is refused.
  if (std::memchr(name, 0, nameLength) != nullptr) return false;
  if (!r.ReadU16(s.type) || !r.ReadU16(dataLength) || !r.ReadBytes(dataLength, data)) return false;
  // Name and data are copied, because the bytes belong to a handle that ReadSymbolTable deletes.
  s.name.assign(reinterpret_cast<const char*>(name), nameLength);
  s.data.assign(data, data + dataLength);
  return ParseSymbolData(s, r.GetOrder());
}

}  // namespace

void SwapBytes16(uint16_t& value) { value = static_cast<uint16_t>((value >> 8) | (value << 8)); }

void SwapBytes32(uint32_t& value) {
  value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

int64_t GetFileLength(const std::string& path) {
  std::FILE* f = plat::OpenFile(path, "rb");
  if (!f) return 0;
  int64_t length = LengthOf(f);
  std::fclose(f);
  // An empty file gives 0 as well, so the result does not tell it from a failure.
  return length < 0 ? 0 : length;
}

PRF::PRF() = default;

PRF::~PRF() { Close(); }

void PRF::Close() {
  if (file) std::fclose(file);
  file = nullptr;
  directory.clear();
  std::memset(header, 0, sizeof header);
  namesPresent = 0;
  fileLength = 0;
  bigEndian = false;
  damaged = false;
}

bool PRF::Open(const std::string& where, const char* mode) {
  // Drops the former archive, so one object can be opened again; only the path outlives Close, and
  // it is replaced next.
  Close();
  path = where.substr(0, kMaxPath);
  file = plat::OpenFile(path, mode ? mode : "rb");
  if (!file) return false;
  ReadDirectory();
  return true;
}

bool PRF::ReadAt(int64_t at, void* into, size_t count) {
  // Compares count with the bytes left instead of adding it to the offset, which could overflow. A
  // read of 0 bytes at the very end is allowed.
  if (!file || at < 0 || at > fileLength || static_cast<uint64_t>(fileLength - at) < count) {
    return false;
  }
  return SeekTo(file, at) && std::fread(into, 1, count, file) == count;
}

void PRF::ReadDirectory() {
  fileLength = LengthOf(file);
  if (!ReadHeader()) {
    damaged = true;
    DebugPrint("Resource archive %s is damaged.\n", path.c_str());
    return;
  }
  uint32_t size = header[kDirectorySizeWord];
  // ReadHeader has checked that the directory lies inside the file, so this buffer is no longer
  // than the file.
  std::vector<uint8_t> bytes(size);
  if (!ReadAt(header[kDirectoryOffsetWord], bytes.data(), size) || !ParseDirectory(bytes)) {
    // ParseDirectory fills the members as it goes, so a failure can leave namesPresent or entries
    // behind.
    directory.clear();
    namesPresent = 0;
    damaged = true;
    DebugPrint("Resource archive %s is damaged.\n", path.c_str());
  }
}

// The header in native order; false when the file is too short for it or
// its directory lies outside the file.
bool PRF::ReadHeader() {
  uint8_t bytes[kHeaderBytes];
  if (fileLength < 0 || !ReadAt(0, bytes, kHeaderBytes)) return false;
  ByteReader little(bytes, kHeaderBytes);
  uint32_t first = 0;
  little.ReadU32(first);
  // A first word that reads as 1 in little-endian order keeps that order; a big-endian 1 reads as
  // 0x01000000 here and selects the other.
  bigEndian = first != kLittleEndianMark;
  ByteReader r(bytes, kHeaderBytes, bigEndian ? ByteReader::Order::Big : ByteReader::Order::Little);
  for (size_t i = 0; i < kHeaderWords; ++i) r.ReadU32(header[i]);
  // The reserved word 1 is never converted: it keeps its stored order.
  if (bigEndian) SwapBytes32(header[1]);
  // Added in 64 bits: in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10 and pass the test.
  uint64_t end = uint64_t{header[kDirectoryOffsetWord]} + header[kDirectorySizeWord];
  return header[kDirectorySizeWord] >= kDirectoryHeadBytes &&
         end <= static_cast<uint64_t>(fileLength);
}

bool PRF::ParseDirectory(const std::vector<uint8_t>& bytes) {
  ByteReader r(bytes.data(), bytes.size(),
               bigEndian ? ByteReader::Order::Big : ByteReader::Order::Little);
  uint32_t count = 0;
  if (!r.ReadU32(count) || !r.ReadU32(namesPresent)) return false;
  // Must come before the resize, and in 64 bits: a count of 0x10000000 times 16 would wrap to 0.
  // Bytes left over after the entries are accepted.
  if (uint64_t{count} * kEntryBytes > r.Remaining()) return false;
  directory.resize(count);
  for (PrfEntry& e : directory) {
    const uint8_t* type = nullptr;
    r.ReadBytes(sizeof e.type, type);
    if (type) std::memcpy(e.type, type, sizeof e.type);
    r.ReadU32(e.number);
    r.ReadU32(e.offset);
    r.ReadU32(e.size);
  }
  return !r.Failed();
}

const PrfEntry* PRF::FindEntry(const char* type, int32_t number) const {
  if (!type) return nullptr;
  for (const PrfEntry& e : directory) {
    // Four characters are compared without regard to a terminator, so type must hold at least
    // four. A negative number matches the entry with the same 32 bits.
    if (e.number == static_cast<uint32_t>(number) && std::memcmp(e.type, type, 4) == 0) return &e;
  }
  return nullptr;
}

// Reads the name in front of an entry's data: the bytes up to a 0 byte.
// A name longer than the entry's size, or one running to the end of the
// file without its 0 byte, is damage.
bool PRF::SkipName(const PrfEntry& entry, int64_t& nameLength) {
  nameLength = 0;
  int64_t at = entry.offset;
  // The 0 byte lies at most `size` bytes after the start.
  int64_t limit = std::min<int64_t>(fileLength, at + int64_t{entry.size} + 1);
  uint8_t block[kNameBlock];
  // A name of 70 bytes takes two rounds: the first adds 64, the second finds the 0 byte at
  // position 6.
  while (at < limit) {
    size_t count = static_cast<size_t>(std::min<int64_t>(limit - at, kNameBlock));
    if (!ReadAt(at, block, count)) return false;
    const void* zero = std::memchr(block, 0, count);
    if (zero) {
      nameLength += static_cast<const uint8_t*>(zero) - block;
      return true;
    }
    nameLength += static_cast<int64_t>(count);
    at += static_cast<int64_t>(count);
  }
  return false;
}

std::FILE* PRF::FindResource(const char* type, int32_t number, int64_t& offset, int32_t& length) {
  offset = 0;
  length = 0;
  const PrfEntry* e = file ? FindEntry(type, number) : nullptr;
  if (!e) return nullptr;
  int64_t start = e->offset;
  int64_t size = e->size;
  if (namesPresent) {
    int64_t nameLength = 0;
    if (!SkipName(*e, nameLength)) return nullptr;
    // The entry's size counts the name but not its 0 byte. With offset 100, size 10 and the name
    // "abc", the data starts at 104 and is 7 bytes long.
    start += nameLength + 1;
    size -= nameLength;
  }
  // The length is handed out as an int32_t, so a larger size is refused before the cast. The seek
  // comes last, once the range is known to fit.
  if (size < 0 || size > std::numeric_limits<int32_t>::max() || start + size > fileLength ||
      !SeekTo(file, start)) {
    return nullptr;
  }
  offset = start;
  length = static_cast<int32_t>(size);
  return file;
}

bool PRF::ReadResource(const char* type, int32_t number, UniHandle*& handle, int32_t& size) {
  handle = nullptr;
  size = 0;
  int64_t offset = 0;
  int32_t length = 0;
  if (!FindResource(type, number, offset, length)) return false;
  auto* h = new UniHandle(length);
  if (!h) return false;
  void* data = h->Lock();
  // An empty resource succeeds without a read, whatever Lock returned.
  bool read = length == 0 || (data && ReadAt(offset, data, static_cast<size_t>(length)));
  h->Unlock();
  if (!read) {
    delete h;
    return false;
  }
  handle = h;
  size = length;
  return true;
}

bool PRF::ReadSymbolTable(std::vector<PrfSymbol>& out) {
  out.clear();
  UniHandle* h = nullptr;
  int32_t size = 0;
  if (!ReadResource(kSymbolType, kSymbolNumber, h, size)) return false;
  const auto* bytes = static_cast<const uint8_t*>(h->Lock());
  ByteReader r(bytes, static_cast<size_t>(size),
               bigEndian ? ByteReader::Order::Big : ByteReader::Order::Little);
  uint16_t count = 0;
  bool ok = r.ReadU16(count);
  // The first bad symbol ends the loop, and the ones before it are dropped below: the caller gets
  // the whole table or nothing.
  for (uint16_t i = 0; ok && i < count; ++i) {
    PrfSymbol s;
    ok = ParseSymbol(r, s);
    if (ok) out.push_back(std::move(s));
  }
  // The reader works on the handle's bytes, so the handle may go only after the last symbol is
  // parsed.
  delete h;
  if (!ok) out.clear();
  return ok;
}
