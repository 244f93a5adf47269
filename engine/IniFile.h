// One section of one settings (INI) file. Every part of the system reads
// the keys it needs when it needs them; nothing caches the file, and
// writes go straight to it. A missing file, section or key gives the
// default; failed writes are ignored by the callers.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Object.h"

// The integer a settings text stands for: leading white space skipped, an
// optional sign, then the digits up to the first non-digit; 0 when there
// are none (or for null). Values beyond 32 bits stop at the largest or
// smallest 32-bit integer.
int32_t IniTextToInt(const char* text);

class VIniFile : public Object {
 public:
  static constexpr size_t kMaxPath = 254;
  static constexpr size_t kMaxSection = 256;

  // Keeps copies of both texts, cut to kMaxPath and kMaxSection
  // characters. The file need not exist.
  VIniFile(const std::string& filePath, const std::string& sectionName);
  ~VIniFile() override = default;

  // Copies the key's value, or `def` when the key or the file is missing,
  // into `buffer`, cut to size - 1 characters and terminated; returns the
  // number of characters copied (0, with nothing written, when the buffer
  // is null or size is not positive).
  virtual int32_t GetString(const char* key, const char* def, char* buffer, int32_t size) = 0;
  // Writes the key into the section, creating the file and the section
  // when needed; non-zero on success.
  virtual int32_t WriteString(const char* key, const char* value) = 0;

  // Reads at most 30 characters of the key (the default written in
  // decimal when it is missing) and converts them with IniTextToInt.
  int32_t GetInt(const char* key, int32_t def);
  // Writes the value in decimal; non-zero on success.
  int32_t WriteInt(const char* key, int32_t value);

  const std::string& GetPath() const { return path; }
  const std::string& GetSection() const { return section; }

 protected:
  std::string path;
  std::string section;
};

// The settings file through the platform's private-profile calls. Paths
// are game paths ("\\VARDEK.INI"), taken against the program folder.
class IniFile : public VIniFile {
 public:
  IniFile(const std::string& filePath, const std::string& sectionName);

  int32_t GetString(const char* key, const char* def, char* buffer, int32_t size) override;
  int32_t WriteString(const char* key, const char* value) override;
};
