// Archive reader: opens any bytes as an archive and asks it for every entry
// its directory names, for a few numbers it may not hold, and for its
// symbol table, and checks what it answers against the bytes themselves:
//   - a damaged archive has no entries; an intact one's header and
//     directory lie inside the file and its entries inside the directory;
//   - every resource found lies inside the file, after its name and that
//     name's 0 byte when the archive keeps names, and reads back as the
//     file's bytes there; one not found reads as nothing;
//   - a symbol table read whole writes back as the bytes it came from;
//   - the resources found, written to a new archive of the same byte order
//     and names, are the new archive's entries and read back the same.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/PRF.h"
#include "engine/UniHandle.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"

namespace {

constexpr size_t kMostAsked = 64;

const std::string& Folder() {
  static const FuzzFolder folder;
  return folder.root;
}

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen((Folder() + "/data/" + name).c_str(), "wb");
  if (!f) return;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// One resource as the archive hands it out.
struct Found {
  PrfEntry entry;
  std::vector<uint8_t> name;  // the name's bytes, without its 0 byte
  std::vector<uint8_t> bytes;
};

// The resource (type, number) read both ways, checked against the file's
// bytes; false when the archive does not hand it out.
bool Read(PRF& prf, const char* type, int32_t number, const uint8_t* file, size_t fileSize,
          std::vector<uint8_t>& bytes) {
  int64_t offset = 0;
  int32_t length = 0;
  const bool located = prf.FindResource(type, number, offset, length) != nullptr;
  UniHandle* h = nullptr;
  int32_t size = 0;
  const bool read = prf.ReadResource(type, number, h, size);
  Require(located == read);
  if (!read) {
    Require(h == nullptr && size == 0 && offset == 0 && length == 0);
    return false;
  }
  Require(offset >= 0 && length >= 0 && size == length &&
          static_cast<uint64_t>(offset) + static_cast<uint64_t>(length) <= fileSize);
  const auto* data = static_cast<const uint8_t*>(h->Lock());
  bytes.assign(file + offset, file + offset + length);
  Require(length == 0 || (data && std::memcmp(data, bytes.data(), bytes.size()) == 0));
  delete h;
  return true;
}

// The first entry of each (type, number), as lookups find it, with what
// it holds; an entry the archive cannot hand out hides the later ones of
// its type and number.
std::vector<Found> ReadAll(PRF& prf, const uint8_t* file, size_t fileSize) {
  std::vector<Found> found;
  std::vector<std::pair<std::string, uint32_t>> asked;
  for (const PrfEntry& e : prf.Entries()) {
    if (asked.size() >= kMostAsked) break;
    std::string type(e.type, sizeof e.type);
    bool seen = false;
    for (const auto& a : asked) seen = seen || (a.first == type && a.second == e.number);
    if (seen) continue;
    asked.emplace_back(type, e.number);
    Found f;
    f.entry = e;
    if (!Read(prf, type.c_str(), static_cast<int32_t>(e.number), file, fileSize, f.bytes)) {
      continue;
    }
    if (prf.NamesPresent()) {
      // The name runs from the entry's offset to a 0 byte just before the data.
      int64_t offset = 0;
      int32_t length = 0;
      prf.FindResource(type.c_str(), static_cast<int32_t>(e.number), offset, length);
      Require(offset > e.offset && file[offset - 1] == 0);
      f.name.assign(file + e.offset, file + offset - 1);
      Require(std::find(f.name.begin(), f.name.end(), 0) == f.name.end());
      Require(uint64_t{e.size} == f.name.size() + f.bytes.size());
    } else {
      Require(f.bytes.size() == e.size);
    }
    found.push_back(std::move(f));
  }
  return found;
}

void CheckDirectory(const PRF& prf, size_t fileSize) {
  if (prf.IsDamaged()) {
    Require(prf.Entries().empty() && !prf.NamesPresent());
    return;
  }
  const uint64_t offset = prf.HeaderWord(PRF::kDirectoryOffsetWord);
  const uint64_t size = prf.HeaderWord(PRF::kDirectorySizeWord);
  Require(fileSize >= PRF::kHeaderBytes && offset + size <= fileSize);
  Require(PRF::kDirectoryHeadBytes + prf.Entries().size() * PRF::kEntryBytes <= size);
  const uint32_t mark = prf.HeaderWord(PRF::kByteOrderWord);
  Require(prf.IsBigEndian() ? mark != 0x01000000u : mark == PRF::kLittleEndianMark);
}

// --- Writing an archive --------------------------------------------------------------

class Writer {
 public:
  explicit Writer(bool big) : big(big) {}
  void Word(uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = big ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
  }
  void Put(const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  void SetWord(size_t at, uint32_t v) {
    Writer w(big);
    w.Word(v);
    std::memcpy(bytes.data() + at, w.bytes.data(), 4);
  }
  bool big;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> WriteArchive(const std::vector<Found>& found, bool big, bool names) {
  Writer w(big);
  const uint32_t directorySize =
      static_cast<uint32_t>(PRF::kDirectoryHeadBytes + found.size() * PRF::kEntryBytes);
  w.Word(PRF::kLittleEndianMark);
  for (int i = 0; i < 3; ++i) w.Word(0);
  w.Word(directorySize);
  w.Word(static_cast<uint32_t>(PRF::kHeaderBytes));
  w.Word(static_cast<uint32_t>(found.size()));
  w.Word(names ? 1 : 0);
  uint32_t at = static_cast<uint32_t>(PRF::kHeaderBytes) + directorySize;
  for (const Found& f : found) {
    const uint32_t name = names ? static_cast<uint32_t>(f.name.size()) : 0;
    w.bytes.insert(w.bytes.end(), f.entry.type, f.entry.type + sizeof f.entry.type);
    w.Word(f.entry.number);
    w.Word(at);
    w.Word(name + static_cast<uint32_t>(f.bytes.size()));
    at += name + (names ? 1 : 0) + static_cast<uint32_t>(f.bytes.size());
  }
  for (const Found& f : found) {
    if (names) {
      w.Put(f.name);
      w.bytes.push_back(0);
    }
    w.Put(f.bytes);
  }
  return w.bytes;
}

void CheckRewritten(const PRF& prf, const std::vector<Found>& found) {
  const std::vector<uint8_t> archive = WriteArchive(found, prf.IsBigEndian(), prf.NamesPresent());
  WriteFile("again.prf", archive.data(), archive.size());
  PRF again;
  Require(again.Open("again.prf") && !again.IsDamaged());
  Require(again.IsBigEndian() == prf.IsBigEndian() && again.NamesPresent() == prf.NamesPresent());
  Require(again.Entries().size() == found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    const PrfEntry& e = again.Entries()[i];
    Require(std::memcmp(e.type, found[i].entry.type, sizeof e.type) == 0 &&
            e.number == found[i].entry.number);
    const char type[5] = {e.type[0], e.type[1], e.type[2], e.type[3], 0};
    std::vector<uint8_t> bytes;
    Require(Read(again, type, static_cast<int32_t>(e.number), archive.data(), archive.size(),
                 bytes));
    Require(bytes == found[i].bytes);
  }
}

// --- The symbol table ----------------------------------------------------------------

void WriteSymbols(const std::vector<PrfSymbol>& symbols, bool big, std::vector<uint8_t>& out) {
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(big ? v >> 8 : v));
    out.push_back(static_cast<uint8_t>(big ? v : v >> 8));
  };
  u16(static_cast<uint16_t>(symbols.size()));
  for (const PrfSymbol& s : symbols) {
    u16(static_cast<uint16_t>(s.name.size()));
    out.insert(out.end(), s.name.begin(), s.name.end());
    out.push_back(0);
    u16(s.type);
    u16(static_cast<uint16_t>(s.data.size()));
    out.insert(out.end(), s.data.begin(), s.data.end());
  }
}

void CheckSymbols(PRF& prf, const std::vector<Found>& found) {
  std::vector<PrfSymbol> symbols;
  const bool read = prf.ReadSymbolTable(symbols);
  const Found* table = nullptr;
  for (const Found& f : found)
    if (std::memcmp(f.entry.type, "SYMB", 4) == 0 && f.entry.number == 1) table = &f;
  if (!read) {
    Require(symbols.empty());
    return;
  }
  // Found whenever it reads, unless its entry lies past the ones asked for.
  if (!table) {
    Require(found.size() >= kMostAsked || prf.Entries().size() > kMostAsked);
    return;
  }
  std::vector<uint8_t> bytes;
  WriteSymbols(symbols, prf.IsBigEndian(), bytes);
  Require(bytes.size() <= table->bytes.size() &&
          std::equal(bytes.begin(), bytes.end(), table->bytes.begin()));
  for (const PrfSymbol& s : symbols) {
    if (s.type == 256) Require(s.data.size() == 4);
    if (s.type == 512 || s.type == 513) Require(s.data.size() == 2 + 2 * s.values.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFile("fuzz.prf", data, size);
  PRF prf;
  if (!prf.Open("fuzz.prf")) return 0;
  Require(prf.GetFileSize() == static_cast<int64_t>(size));
  CheckDirectory(prf, size);
  const std::vector<Found> found = ReadAll(prf, data, size);
  std::vector<uint8_t> none;
  Read(prf, "TEX ", 1, data, size, none);
  Read(prf, "WAVE", -1, data, size, none);
  CheckSymbols(prf, found);
  CheckRewritten(prf, found);
  return 0;
}
