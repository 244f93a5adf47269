// Resource archives (.prf): many numbered resources in one file.
//
// Layout (every number an unsigned 32-bit word, all little-endian, or all
// big-endian when the first word is not 1):
//   header, 24 bytes: byteOrder, three reserved words, directorySize,
//     directoryOffset;
//   directory: count, namesPresent, then per entry four type characters
//     (stored in order, never swapped), number, offset and size;
//   data: at each entry's offset. With names present the data is preceded
//     by the resource's name and a 0 byte, and its length is the entry's
//     size less the name's length.
// An archive may hold a symbol table as resource ("SYMB", 1).
//
// Nothing read from the file is trusted: a directory that does not fit the
// file leaves the archive without entries, and an entry whose data does not
// fit is not found. Main thread only.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Object.h"

class UniHandle;

// Reverse the bytes of a value in place.
void SwapBytes16(uint16_t& value);
void SwapBytes32(uint32_t& value);

// The size of a file in bytes; 0 when it cannot be opened.
int64_t GetFileLength(const std::string& path);

// One directory entry, in native order.
struct PrfEntry {
  char type[4] = {0, 0, 0, 0};
  uint32_t number = 0;
  uint32_t offset = 0;
  uint32_t size = 0;
};

// One symbol of an archive's symbol table. Type 256 holds one 32-bit value;
// types 512 and 513 a list of 16-bit values; any other type only its bytes.
struct PrfSymbol {
  std::string name;
  uint16_t type = 0;
  std::vector<uint8_t> data;     // the data bytes as stored
  uint32_t value = 0;            // type 256
  std::vector<uint16_t> values;  // types 512 and 513
};

class PRF : public Object {
 public:
  static constexpr size_t kHeaderBytes = 24;
  static constexpr size_t kHeaderWords = 6;
  static constexpr size_t kDirectoryHeadBytes = 8;
  static constexpr size_t kEntryBytes = 16;
  static constexpr size_t kMaxPath = 259;
  // Header words.
  static constexpr size_t kByteOrderWord = 0;
  static constexpr size_t kDirectorySizeWord = 4;
  static constexpr size_t kDirectoryOffsetWord = 5;
  static constexpr uint32_t kLittleEndianMark = 1;

  // No file, no header, no directory.
  PRF();
  // Closes the file.
  ~PRF() override;
  PRF(const PRF&) = delete;
  PRF& operator=(const PRF&) = delete;

  // Remembers the path (cut to kMaxPath characters), opens the file and
  // reads header and directory. False when the file did not open; a file
  // that opened but is damaged stays open with no entries.
  bool Open(const std::string& path, const char* mode = "rb");

  // The first entry (in directory order) of this type and number: returns
  // the archive's file positioned at the data, with the data's offset and
  // length. Null when the archive has no file, no such entry, or the entry
  // is damaged (its name or data does not fit the file).
  std::FILE* FindResource(const char* type, int32_t number, int64_t& offset, int32_t& length);

  // Reads the data of the entry into a new, unlocked UniHandle (owned by
  // the caller). False with a null handle and size 0 when the resource is
  // not in the archive, its data cannot be read or no handle can be had.
  bool ReadResource(const char* type, int32_t number, UniHandle*& handle, int32_t& size);

  // Reads the symbol table ("SYMB", 1) into `out`. False (and `out` empty)
  // when there is none or it is damaged.
  bool ReadSymbolTable(std::vector<PrfSymbol>& out);

  bool HasFile() const { return file != nullptr; }
  bool IsBigEndian() const { return bigEndian; }
  bool NamesPresent() const { return namesPresent != 0; }
  bool IsDamaged() const { return damaged; }
  const std::string& GetPath() const { return path; }
  int64_t GetFileSize() const { return fileLength; }
  uint32_t HeaderWord(size_t index) const { return index < kHeaderWords ? header[index] : 0; }
  const std::vector<PrfEntry>& Entries() const { return directory; }

 private:
  void ReadDirectory();
  bool ReadHeader();
  bool ParseDirectory(const std::vector<uint8_t>& bytes);
  bool ReadAt(int64_t at, void* into, size_t count);
  const PrfEntry* FindEntry(const char* type, int32_t number) const;
  bool SkipName(const PrfEntry& entry, int64_t& nameLength);
  void Close();

  std::FILE* file = nullptr;
  uint32_t header[kHeaderWords] = {};
  std::vector<PrfEntry> directory;
  uint32_t namesPresent = 0;
  std::string path;
  int64_t fileLength = 0;
  bool bigEndian = false;
  bool damaged = false;
};
