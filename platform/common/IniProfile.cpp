// Private-profile files read and written line by line, so that a write
// changes one line (or adds one) and leaves every other byte alone.
#include "platform/IniProfile.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/common/GamePath.h"

namespace plat {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
  size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// One line of the file, without its ending, and the ending it had ("\r\n",
// "\n", or "" for a last line without one).
struct Line {
  std::string text;
  std::string ending;
};

struct IniText {
  std::vector<Line> lines;
  std::string newline = "\r\n";  // for added lines: the file's own style
};

IniText SplitLines(const std::vector<uint8_t>& bytes) {
  IniText ini;
  std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool styleSeen = false;
  while (!all.empty()) {
    size_t end = all.find('\n');
    std::string_view line = all.substr(0, end);
    Line l;
    if (end == std::string_view::npos) {
      l.text = line;
      all = {};
    } else {
      bool crlf = !line.empty() && line.back() == '\r';
      l.text = crlf ? line.substr(0, line.size() - 1) : line;
      l.ending = crlf ? "\r\n" : "\n";
      all.remove_prefix(end + 1);
      if (!styleSeen) ini.newline = l.ending;
      styleSeen = true;
    }
    ini.lines.push_back(std::move(l));
  }
  return ini;
}

std::vector<uint8_t> JoinLines(const IniText& ini) {
  std::vector<uint8_t> bytes;
  for (const Line& l : ini.lines) {
    bytes.insert(bytes.end(), l.text.begin(), l.text.end());
    bytes.insert(bytes.end(), l.ending.begin(), l.ending.end());
  }
  return bytes;
}

// A byte-order mark at the very start is not part of the first line's text.
std::string_view Content(const IniText& ini, size_t i) {
  std::string_view text = ini.lines[i].text;
  if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// "[Name]" (blanks allowed around the name and the line): the name.
bool SectionName(std::string_view text, std::string_view& name) {
  text = Trim(text);
  if (text.empty() || text.front() != '[') return false;
  size_t close = text.find(']');
  name = Trim(text.substr(1, close == std::string_view::npos ? text.size() - 1 : close - 1));
  return true;
}

bool IsComment(std::string_view text) {
  std::string_view t = Trim(text);
  return !t.empty() && t.front() == ';';
}

// "key=value": key and value with blanks trimmed. A line without "=" is a
// key with an empty value. Blank and comment lines are no keys.
bool KeyLine(std::string_view text, std::string_view& key, std::string_view& value) {
  if (Trim(text).empty() || IsComment(text)) return false;
  size_t eq = text.find('=');
  key = Trim(text.substr(0, eq));
  value = eq == std::string_view::npos ? std::string_view{} : Trim(text.substr(eq + 1));
  return !key.empty();
}

// Index of the header line of the section (first one wins), or -1.
long FindSection(const IniText& ini, std::string_view section) {
  for (size_t i = 0; i < ini.lines.size(); ++i) {
    std::string_view name;
    if (SectionName(Content(ini, i), name) && detail::EqualsIgnoreCase(name, section))
      return static_cast<long>(i);
  }
  return -1;
}

// One past the section's last line: the next header or the end.
size_t SectionEnd(const IniText& ini, size_t header) {
  size_t i = header + 1;
  std::string_view name;
  while (i < ini.lines.size() && !SectionName(Content(ini, i), name)) ++i;
  return i;
}

long FindKey(const IniText& ini, size_t header, std::string_view wanted,
             std::string_view* valueOut) {
  size_t end = SectionEnd(ini, header);
  for (size_t i = header + 1; i < end; ++i) {
    std::string_view key, value;
    if (KeyLine(Content(ini, i), key, value) && detail::EqualsIgnoreCase(key, wanted)) {
      if (valueOut) *valueOut = value;
      return static_cast<long>(i);
    }
  }
  return -1;
}

// A value wholly inside a pair of the same quotes is given without them.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The writer's side of Unquote: a value that is itself quoted gets one more
// pair, so that it reads back as written.
std::string Quoted(std::string_view value) {
  std::string_view inner = Trim(value);
  if (Unquote(inner).size() == inner.size()) return std::string(value);
  return inner.front() + std::string(value) + inner.front();
}

size_t CopyOut(std::string_view text, char* buf, size_t size) {
  if (!buf || size == 0) return 0;
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  if (n > 0) std::memcpy(buf, text.data(), n);
  buf[n] = '\0';
  return n;
}

// Names that would not read back as the same section or key are refused.
bool ValidSection(std::string_view s) {
  return !Trim(s).empty() && s.find_first_of("]\r\n") == std::string_view::npos;
}

bool ValidKey(std::string_view k) {
  std::string_view t = Trim(k);
  return !t.empty() && t.front() != '[' && t.front() != ';' &&
         k.find_first_of("=\r\n") == std::string_view::npos;
}

// After the section's last key line (or its header when it has none), so
// that comments and blank lines before the next section stay with it.
size_t InsertPoint(const IniText& ini, size_t header) {
  size_t end = SectionEnd(ini, header), at = header + 1;
  for (size_t i = header + 1; i < end; ++i) {
    std::string_view key, value;
    if (KeyLine(Content(ini, i), key, value)) at = i + 1;
  }
  return at;
}

void InsertLine(IniText& ini, size_t at, std::string text) {
  // A last line without an ending gets one, or the new line would join it.
  if (at > 0 && ini.lines[at - 1].ending.empty()) ini.lines[at - 1].ending = ini.newline;
  ini.lines.insert(ini.lines.begin() + static_cast<long>(at), Line{std::move(text), ini.newline});
}

bool ReadIni(const std::string& file, IniText& ini, bool& exists) {
  std::vector<uint8_t> bytes;
  exists = FileExists(file);
  if (exists && !ReadWholeFile(file, bytes)) return false;
  ini = SplitLines(bytes);
  return true;
}

}  // namespace

size_t GetProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const char* def, char* buf, size_t size) {
  IniText ini;
  bool exists = false;
  std::string_view value;
  if (ReadIni(file, ini, exists) && exists) {
    long header = FindSection(ini, Trim(section));
    if (header >= 0 && FindKey(ini, static_cast<size_t>(header), Trim(key), &value) >= 0)
      return CopyOut(Unquote(value), buf, size);
  }
  // The default loses its trailing blanks, as a value read from the file does.
  std::string_view fallback = def ? def : "";
  size_t last = fallback.find_last_not_of(kBlanks);
  return CopyOut(fallback.substr(0, last == std::string_view::npos ? 0 : last + 1), buf, size);
}

bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  if (!ValidSection(section) || !ValidKey(key)) return false;
  // A line break would end the line early and let the rest pose as other
  // keys or sections: only the first line of the value is written.
  std::string stored = Quoted(std::string_view(value).substr(0, value.find_first_of("\r\n")));
  IniText ini;
  bool exists = false;
  if (!ReadIni(file, ini, exists)) return false;  // there but unreadable: leave it alone
  std::vector<uint8_t> before = JoinLines(ini);
  long header = FindSection(ini, Trim(section));
  if (header < 0) {
    InsertLine(ini, ini.lines.size(), "[" + std::string(Trim(section)) + "]");
    header = static_cast<long>(ini.lines.size()) - 1;
  }
  long at = FindKey(ini, static_cast<size_t>(header), Trim(key), nullptr);
  if (at >= 0) {
    std::string_view oldKey, oldValue;
    KeyLine(Content(ini, static_cast<size_t>(at)), oldKey, oldValue);
    ini.lines[static_cast<size_t>(at)].text = std::string(oldKey) + "=" + stored;
  } else {
    InsertLine(ini, InsertPoint(ini, static_cast<size_t>(header)),
               std::string(Trim(key)) + "=" + stored);
  }
  std::vector<uint8_t> after = JoinLines(ini);
  if (exists && after == before) return true;
  return WriteWholeFileSafely(file, after);
}

}  // namespace plat
