/*
 * Checks reading and writing of INI values by section and key through the files layer. Each test
 * gets fresh folders, writes a file into the user or data layer, calls the profile functions and
 * compares either the value read back or the whole file text. Comparing whole files is what shows
 * that a write leaves other lines, comments and line endings alone. The folders must exist before
 * the first profile call, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/IniProfile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// One sample with the awkward forms in it: stray blanks, a second "=", quotes with and without a
// partner, a key without "=", and the same key in two sections. The write tests search this text
// for exact pieces, so a changed line here can move their expected results.
constexpr const char* kSettings =
    "; written by hand\r\n"
    "[Settings]\r\n"
    "Room=  42x  \r\n"
    "  Gamma = 1.255\r\n"
    "Sound=on ; a comment stays part of the value\r\n"
    "Empty=\r\n"
    "Equation=a=b\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Half=\"open\r\n"
    "NoValue\r\n"
    "; Commented=1\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "Room=7\r\n";

// Reads through a 64-byte buffer. The size passed must lie between 1 and 64: more would overrun
// the buffer, and 0 would leave it without a terminator. The default may be null.
std::string Get(const std::string& section, const std::string& key, const char* def = "DEF",
                size_t size = 64) {
  char buf[64];
  size_t n = plat::GetProfileString("VARDEK.INI", section, key, def, buf, size);
  // The returned count is the length of the text without its terminator, also when the value was
  // cut.
  EXPECT_EQ(n, std::string(buf).size());
  return buf;
}

class IniProfileTest : public ::testing::Test {
 protected:
  TestFolders folders;
};

TEST_F(IniProfileTest, ReadsValuesAsThePrivateProfileCallsDo) {
  // The file is written as "Vardek.ini" but read as "VARDEK.INI", so file names ignore case as
  // well.
  folders.WriteUserFile("Vardek.ini", kSettings);
  struct Case {
    const char *section, *key, *value;
  };
  const Case cases[] = {
      {"Settings", "Room", "42x"},  // blanks trimmed; the number is the caller's job
      {"SETTINGS", "room", "42x"},  // names ignore case
      {" Settings ", " Room ", "42x"},
      {"Settings", "gamma", "1.255"},
      {"Settings", "Sound", "on ; a comment stays part of the value"},
      {"Settings", "Empty", ""},             // present but empty: not the default
      {"Settings", "Equation", "a=b"},       // the first "=" ends the key
      {"Settings", "Quoted", "  spaced  "},  // one pair of quotes is taken off
      {"Settings", "Half", "\"open"},
      {"Settings", "NoValue", ""},
      {"Settings", "Commented", "DEF"},  // comment lines hold no keys
      {"Settings", "; Commented", "DEF"},
      {"Settings", "Missing", "DEF"},
      {"other", "ROOM", "7"},
      {"Nowhere", "Room", "DEF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(Get(c.section, c.key), c.value);
  }
}

TEST_F(IniProfileTest, AMissingFileGivesTheDefault) {
  EXPECT_EQ(Get("Settings", "Room", "9000"), "9000");
  EXPECT_EQ(Get("Settings", "Room", "On  "), "On");  // trailing blanks of the default go
  // A null default acts as an empty one.
  EXPECT_EQ(Get("Settings", "Room", nullptr), "");
}

TEST_F(IniProfileTest, CutsValuesAndDefaultsToTheBuffer) {
  folders.WriteUserFile("VARDEK.INI", kSettings);
  // The size includes the terminator: 5 leaves room for four characters, so "1.255" becomes
  // "1.25", and 1 leaves room for none. Defaults are cut the same way.
  EXPECT_EQ(Get("Settings", "Gamma", "", 5), "1.25");
  EXPECT_EQ(Get("Settings", "Gamma", "", 1), "");
  EXPECT_EQ(Get("Settings", "Missing", "0.0.0.0", 4), "0.0");
  char untouched = 'x';
  // With size 0 not even a terminator may be written.
  EXPECT_EQ(plat::GetProfileString("VARDEK.INI", "Settings", "Gamma", "", &untouched, 0), 0u);
  EXPECT_EQ(untouched, 'x');
}

TEST_F(IniProfileTest, AWriteChangesOneLineAndKeepsTheRest) {
  folders.WriteUserFile("VARDEK.INI", kSettings);
  ASSERT_TRUE(plat::WriteProfileString("vardek.ini", "settings", "GAMMA", "1.3"));
  std::string expected = kSettings;
  // The 15 characters replaced are the old line without its line ending. Its indent and the blanks
  // around "=" go, but the key stays "Gamma" although the call said "GAMMA".
  expected.replace(expected.find("  Gamma = 1.255"), 15, "Gamma=1.3");  // file's key spelling
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"), expected);
}

TEST_F(IniProfileTest, ANewKeyGoesAfterTheLastKeyOfItsSection) {
  folders.WriteUserFile("VARDEK.INI", kSettings);
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Settings", "LastLogin", "Ann"));
  std::string expected = kSettings;
  // NoValue counts as the last key of the section, so the new line goes right after it, ahead of
  // the comment and the blank line.
  expected.insert(expected.find("; Commented=1"), "LastLogin=Ann\r\n");
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"), expected);
  // Both sections have a Room key; the write must touch the one in the named section alone.
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Other", "Room", "8"));
  EXPECT_EQ(Get("Other", "Room"), "8");
  EXPECT_EQ(Get("Settings", "Room"), "42x");
}

TEST_F(IniProfileTest, AWriteCreatesTheFileAndTheSection) {
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Settings", "CDDrive", "100"));
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"), "[Settings]\r\nCDDrive=100\r\n");
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Ident", "PatchVersion", "1.0"));
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"),
            "[Settings]\r\nCDDrive=100\r\n[Ident]\r\nPatchVersion=1.0\r\n");
}

TEST_F(IniProfileTest, KeepsTheLineEndingsOfTheFile) {
  // The file uses bare line feeds and its last line has no ending. Added lines follow the file's
  // style, and "A=1" first gets the ending it lacks, or "B=2" would run on from it.
  folders.WriteUserFile("VARDEK.INI", "[Settings]\nRoom=1\n\n[Other]\nA=1");
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Settings", "Sound", "Off"));
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Other", "B", "2"));
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "New", "C", "3"));
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"),
            "[Settings]\nRoom=1\nSound=Off\n\n[Other]\nA=1\nB=2\n[New]\nC=3\n");
}

// Reading trims blanks and takes off one pair of quotes, so values that carry their own need
// protection when written to come back unchanged. Each value overwrites the one before under the
// same key.
TEST_F(IniProfileTest, ValuesReadBackAsWritten) {
  const char* values[] = {"", "plain", "\"quoted\"", "'single'", "  \"x\"  ", "a=b", "Empty"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Settings", "Key", value));
    EXPECT_EQ(Get("Settings", "Key"), value);
  }
}

TEST_F(IniProfileTest, ALineBreakNeverMakesMoreKeys) {
  // The value is cut at its first line break, so "Bob" is stored and the header and Room line
  // behind it never become lines of the file.
  ASSERT_TRUE(plat::WriteProfileString("VARDEK.INI", "Settings", "LastLogin",
                                       "Bob\r\n[Settings]\r\nRoom=9004"));
  EXPECT_EQ(Get("Settings", "LastLogin"), "Bob");
  EXPECT_EQ(Get("Settings", "Room"), "DEF");
  // These names could not be read back as the same key: "a=b" would end at its "=", and
  // "[Section]" or ";comment" would be taken for a header or a comment. The write is refused
  // instead of altering the name.
  for (const char* key : {"", "  ", "a=b", "two\nlines", "[Section]", ";comment"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(plat::WriteProfileString("VARDEK.INI", "Settings", key, "1"));
  }
  for (const char* section : {"", "a]b", "two\nlines"}) {
    SCOPED_TRACE(section);
    EXPECT_FALSE(plat::WriteProfileString("VARDEK.INI", section, "Key", "1"));
  }
  // The refused writes left no trace in the file.
  EXPECT_EQ(folders.ReadUserFile("VARDEK.INI"), "[Settings]\r\nLastLogin=Bob\r\n");
}

// The file exists only in the data layer. The first write carries its whole content over into the
// user layer and adds the new key there, so later reads do not lose PatchVersion.
TEST_F(IniProfileTest, ReadsTheDataLayerAndWritesTheUserLayer) {
  folders.WriteDataFile("tarvel.inf", "[Ident]\r\nPatchVersion=1.2.3.4\r\n");
  char buf[32];
  plat::GetProfileString("\\tarvel.inf", "Ident", "PatchVersion", "0.0.0.0", buf, sizeof buf);
  EXPECT_STREQ(buf, "1.2.3.4");
  ASSERT_TRUE(plat::WriteProfileString("TARVEL.INF", "Ident", "Extra", "1"));
  EXPECT_EQ(folders.ReadUserFile("TARVEL.INF"), "[Ident]\r\nPatchVersion=1.2.3.4\r\nExtra=1\r\n");
  // A path with a drive is not a name inside the game's folders, so nothing is written.
  EXPECT_FALSE(plat::WriteProfileString("D:\\VARDEK.INI", "Settings", "Room", "1"));
}

TEST_F(IniProfileTest, ToleratesAByteOrderMarkAndAnUnclosedHeader) {
  // The mark's three bytes stand before the first "[", so they must be skipped for the header to
  // be seen. The header without "]" takes the rest of its line as its name.
  folders.WriteUserFile("VARDEK.INI", "\xEF\xBB\xBF[Settings]\r\nRoom=5\r\n[Open\r\nA=1\r\n");
  EXPECT_EQ(Get("Settings", "Room"), "5");
  EXPECT_EQ(Get("Open", "A"), "1");
}

}  // namespace
