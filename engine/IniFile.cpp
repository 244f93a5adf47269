/*
 * Layers integer access over text access: GetInt and WriteInt go through the virtual GetString and
 * WriteString, so a subclass supplies only the text calls. IniFile passes those to the platform's
 * profile functions, using the path and section stored at construction.
 */
#include "engine/IniFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/IniProfile.h"

namespace {

// GetInt reads at most this many characters.
constexpr int32_t kIntTextLength = 30;

// Copies text into buffer, cut to size - 1 characters and terminated.
int32_t CopyCut(const char* text, char* buffer, int32_t size) {
  // Needs size of at least 1, since size - 1 would wrap for 0; GetString checks this before
  // calling.
  size_t length = std::strlen(text);
  size_t room = static_cast<size_t>(size) - 1;
  if (length > room) length = room;
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int32_t>(length);
}

}  // namespace

int32_t IniTextToInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  // The limit is a magnitude: 2147483648 for a negative number, 2147483647 otherwise. It is worked
  // out in 64 bits because negating INT32_MIN does not fit in 32.
  const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // Stopping at the limit also keeps a long run of digits from overflowing the 64-bit value:
    // "3000000000" ends as 2147483647.
    if (value >= limit) {
      value = limit;
      break;
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

VIniFile::VIniFile(const std::string& filePath, const std::string& sectionName)
    : path(filePath.substr(0, kMaxPath)), section(sectionName.substr(0, kMaxSection)) {}

int32_t VIniFile::GetInt(const char* key, int32_t def) {
  // The default travels as text, so it takes the same path as a stored value; "-2147483648" needs
  // 12 of the 16 characters.
  char fallback[16];
  std::snprintf(fallback, sizeof fallback, "%d", def);
  char text[kIntTextLength + 1];
  GetString(key, fallback, text, sizeof text);
  return IniTextToInt(text);
}

int32_t VIniFile::WriteInt(const char* key, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return WriteString(key, text);
}

IniFile::IniFile(const std::string& filePath, const std::string& sectionName)
    : VIniFile(filePath, sectionName) {}

int32_t IniFile::GetString(const char* key, const char* def, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return 0;
  const char* fallback = def ? def : "";
  // Without a key there is nothing to look up: the default stands.
  if (!key) return CopyCut(fallback, buffer, size);
  size_t copied =
      plat::GetProfileString(path, section, key, fallback, buffer, static_cast<size_t>(size));
  buffer[size - 1] = '\0';
  return static_cast<int32_t>(copied);
}

int32_t IniFile::WriteString(const char* key, const char* value) {
  if (!key || !value) return 0;
  return plat::WriteProfileString(path, section, key, value) ? 1 : 0;
}
