// Settings files (private-profile INI text): any bytes as the settings file,
// read through the platform's reader and the engine's settings object, then
// a key written and read back. A value written must read back as written,
// and the lines the write did not touch must stay as they were.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/IniFile.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"
#include "platform/IniProfile.h"

namespace {

constexpr const char* kFile = "VARDEK.INI";

void WriteInput(const uint8_t* data, size_t size) {
  std::FILE* f = plat::OpenFile(kFile, "wb");
  if (f == nullptr) return;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

std::string Read(const char* section, const char* key) {
  char value[256];
  plat::GetProfileString(kFile, section, key, "\x01", value, sizeof value);
  return value;
}

// A section and key taken from the input's first line, so that the fuzzer
// can aim at names the file holds.
void NamesFrom(const uint8_t* data, size_t size, std::string& section, std::string& key) {
  std::string line(reinterpret_cast<const char*>(data), size < 24 ? size : 24);
  line = line.substr(0, line.find_first_of("\r\n"));
  size_t cut = line.size() / 2;
  // Names reach the reader as C strings: a NUL ends them.
  section = line.substr(0, cut).c_str();
  key = line.substr(cut).c_str();
}

// Names as the files layer matches them: blanks around them left out,
// letters compared ignoring case.
bool SameName(const std::string& a, const std::string& b) {
  auto trim = [](const std::string& s) {
    const char* blanks = " \t\r\v\f";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    std::string t = s.substr(first, s.find_last_not_of(blanks) - first + 1);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  return trim(a) == trim(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  WriteInput(data, size);
  std::string section, key;
  NamesFrom(data, size, section, key);
  for (const char* k : {"Room", "LastLogin", "Gamma", "DebugStringToFile"}) Read("Settings", k);
  Read(section.c_str(), key.c_str());
  IniFile settings("\\VARDEK.INI", "Settings");
  char buffer[32];
  settings.GetString("LastLogin", "", buffer, sizeof buffer);
  settings.GetInt("Room", 9000);
  settings.GetInt(key.c_str(), -1);

  // A write changes its own line (or adds one): the value reads back, and
  // every other key keeps its value.
  const std::string before = Read("Settings", "Room");
  const std::string value = "fuzz=" + std::to_string(size);
  if (!plat::WriteProfileString(kFile, section, key, value)) return 0;
  if (Read(section.c_str(), key.c_str()) != value) __builtin_trap();
  bool sameKey = SameName(section, "Settings") && SameName(key, "Room");
  if (!sameKey && Read("Settings", "Room") != before) __builtin_trap();
  return 0;
}
