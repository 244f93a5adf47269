// Text for the toolkit: 8-bit strings to UTF-8 and menu labels.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopText.h"

namespace plat::desktop {
namespace {

TEST(DesktopText, ValidUtf8StaysAsItIs) {
  for (const char* s : {"", "Plain text", "Caf\xc3\xa9", "\xe2\x82\xac 5", "\xf0\x9f\x82\xa1"})
    EXPECT_EQ(ToUtf8(s), s);
}

// One invalid sequence makes every byte of these strings count as a single Windows-1252 character.
// In the last one, ed, a0 and 80 become U+00ED, U+00A0 and the euro sign, U+20AC.
TEST(DesktopText, OtherBytesAreReadAsWindows1252) {
  EXPECT_EQ(ToUtf8("Caf\xe9"), "Caf\xc3\xa9");
  EXPECT_EQ(ToUtf8("\x80 and \x99"), "\xe2\x82\xac and \xe2\x84\xa2");
  EXPECT_EQ(ToUtf8("\x81"), "\xef\xbf\xbd");  // undefined byte
  EXPECT_EQ(ToUtf8("\xc3"), "\xc3\x83");      // a cut-off sequence is not UTF-8
  EXPECT_EQ(ToUtf8("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xe2\x82\xac");  // encoded surrogate
}

// A tab splits off the accelerator. The first single & becomes the underscore that marks the
// mnemonic and later ones vanish, while && stands for a plain &. An underscore in the text is
// doubled so that it is not taken for the mark.
TEST(DesktopText, MenuLabels) {
  struct Case {
    const char* text;
    const char* mnemonic;
    const char* accelerator;
  };
  const Case cases[] = {
      {"&Open...\tCtrl+O", "_Open...", "Ctrl+O"},
      {"&Fill Screen\tAlt+Enter", "_Fill Screen", "Alt+Enter"},
      {"Save Game &As...", "Save Game _As...", ""},
      {"Rock && Roll", "Rock & Roll", ""},
      {"Under_score", "Under__score", ""},
      {"&First &Second", "_First Second", ""},
      {"Trailing&", "Trailing", ""},
      {"&_odd", "__odd", ""},
      {"Caf\xe9 &Menu\tF2", "Caf\xc3\xa9 _Menu", "F2"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    MenuLabel label = ToMenuLabel(c.text);
    EXPECT_EQ(label.mnemonic, c.mnemonic) << c.text;
    EXPECT_EQ(label.accelerator, c.accelerator) << c.text;
  }
}

}  // namespace
}  // namespace plat::desktop
