/*
 * Converts strings to UTF-8 and splits menu texts into a GTK mnemonic label and an accelerator. A
 * string is judged as a whole: one invalid sequence makes ToUtf8 read every byte of it as
 * Windows-1252. ToMenuLabel works byte by byte on the converted text, which is sound because bytes
 * of multi-byte characters are 0x80 or above and cannot equal a tab, '&' or '_'.
 */
#include "platform/desktop/DesktopText.h"

#include <cstdint>

namespace plat::desktop {
namespace {

// Windows-1252 code points for bytes 0x80..0x9F (0 where undefined).
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at s[i], 0 when it is not one.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
  auto byte = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, so the check below needs to cover
  // just three and four bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else
    return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes are enough, since the caller passes only byte values, table entries and 0xFFFD.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string ToUtf8(const std::string& text) {
  if (IsUtf8(text)) return text;
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    uint32_t cp = c;
    // Outside this range a Windows-1252 byte equals its code point; 0x80 itself becomes 0x20AC.
    if (c >= 0x80 && c <= 0x9F) cp = kHighControls[c - 0x80] ? kHighControls[c - 0x80] : 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

MenuLabel ToMenuLabel(const std::string& text) {
  std::string utf8 = ToUtf8(text);
  size_t tab = utf8.find('\t');
  MenuLabel label;
  if (tab != std::string::npos) label.accelerator = utf8.substr(tab + 1);
  std::string name = utf8.substr(0, tab);
  bool marked = false;
  // A '&' is dropped when it is the last character, comes after the first mark or stands before
  // '_'. "Save &As && E&xit" becomes "Save _As & Exit".
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '_') {
      label.mnemonic += "__";
    } else if (c != '&') {
      label.mnemonic += c;
    } else if (i + 1 < name.size() && name[i + 1] == '&') {
      label.mnemonic += '&';
      ++i;
    } else if (i + 1 < name.size() && !marked && name[i + 1] != '_') {
      label.mnemonic += '_';  // only the first mark is a mnemonic
      marked = true;
    }
  }
  return label;
}

}  // namespace plat::desktop
