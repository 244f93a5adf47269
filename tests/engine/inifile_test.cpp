/*
 * Checks reading and writing of settings, first the number handling alone and then real files.
 * GetInt and WriteInt work on top of the virtual GetString and WriteString, so a subclass that
 * keeps its values in a map can test them without a disk. The IniFile tests then cover what the
 * file adds: names matched without regard to case, texts cut to the caller's buffer, defaults and
 * refused arguments.
 */
#include "engine/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "tests/support/TestEnvironment.h"

namespace {

// A settings section kept in memory, to test the integer layer alone.
class MemoryIniFile : public VIniFile {
 public:
  MemoryIniFile() : VIniFile("\\TEST.INI", "Settings") {}

  // Follows the contract GetInt relies on: size counts the terminator, and the result is the
  // length without it. Size must be at least 1, and def must not be null when the key is absent.
  // Keys are matched exactly here, unlike in IniFile.
  int32_t GetString(const char* key, const char* def, char* buffer, int32_t size) override {
    lastSize = size;
    auto found = values.find(key);
    std::string text = found == values.end() ? def : found->second;
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
  }
  int32_t WriteString(const char* key, const char* value) override {
    values[key] = value;
    return 1;
  }

  std::map<std::string, std::string> values;
  int32_t lastSize = 0;
};

// Leading blanks and tabs are skipped, one sign is accepted, and reading stops at the first
// character that is no digit. "--5" gives 0 because the second sign ends the number before it
// starts. Values out of range stop at the nearest limit, and null gives 0.
TEST(IniTextToInt, ConvertsTheLeadingNumber) {
  const std::pair<const char*, int32_t> cases[] = {
      {"42", 42},
      {"  42x", 42},
      {"\t7", 7},
      {"-7", -7},
      {"+8", 8},
      {"e", 0},
      {"", 0},
      {"-", 0},
      {"  ", 0},
      {"1.255", 1},
      {"12 34", 12},
      {"--5", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {nullptr, 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(IniTextToInt(text), value) << (text ? text : "(null)");
  }
}

TEST(VIniFile, GetIntReadsThirtyCharactersOrTheDefault) {
  MemoryIniFile ini;
  ini.values = {{"Room", "  42x"},
                {"Neg", "-7"},
                {"CDDrive", "e"},
                {"Empty", ""},
                // 28 zeros, then 12345: only "...0012" is within 30 characters.
                {"Long", std::string(28, '0') + "12345"}};
  // The default is for a missing key alone: "Empty" exists, so it gives 0 and not 5, just as the
  // text "e" does.
  const std::tuple<const char*, int32_t, int32_t> cases[] = {
      {"Room", 9000, 42},  {"Neg", 0, -7},
      {"CDDrive", 0, 0},   {"Empty", 5, 0},
      {"Long", 0, 12},     {"Missing", 9000, 9000},
      {"Missing", -5, -5}, {"Missing", INT32_MIN, INT32_MIN},
  };
  for (const auto& [key, def, expected] : cases) {
    EXPECT_EQ(ini.GetInt(key, def), expected) << key;
    // Thirty characters and the terminator.
    EXPECT_EQ(ini.lastSize, 31);
  }
}

TEST(VIniFile, WriteIntWritesDecimal) {
  MemoryIniFile ini;
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0"}, {42, "42"}, {-7, "-7"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : cases) {
    EXPECT_NE(ini.WriteInt("Key", value), 0);
    EXPECT_EQ(ini.values["Key"], text);
    // The default, 1, is none of the written values, so a key that was not stored would show.
    EXPECT_EQ(ini.GetInt("Key", 1), value);
  }
}

TEST(VIniFile, KeepsPathAndSectionWithinTheirLengths) {
  MemoryIniFile shortNames;
  EXPECT_EQ(shortNames.GetPath(), "\\TEST.INI");
  EXPECT_EQ(shortNames.GetSection(), "Settings");
  // Both names are 300 characters long and must be cut to their limits, not refused.
  IniFile longNames(std::string(300, 'p'), std::string(300, 's'));
  EXPECT_EQ(longNames.GetPath().size(), VIniFile::kMaxPath);
  EXPECT_EQ(longNames.GetSection().size(), VIniFile::kMaxSection);
}

class IniFileTest : public ::testing::Test {
 protected:
  TestFolders folders;
};

TEST_F(IniFileTest, ReadsKeysIgnoringCaseAndCutsToTheBuffer) {
  // Section and keys are written in other letter cases than the ones asked for below.
  folders.WriteUserFile("VARDEK.INI",
                        "[settings]\nroom=  42x\nGamma=1.255\nSound=on\n"
                        "LastLogin=AVeryLongPlayerName\n");
  IniFile ini("\\VARDEK.INI", "Settings");
  EXPECT_EQ(ini.GetInt("Room", 9000), 42);
  EXPECT_EQ(ini.GetInt("ROOM", 9000), 42);

  // "1.255" needs six bytes with its terminator; five leave room for "1.25", and the returned 4 is
  // the length copied, not the full length.
  char gamma[5];
  EXPECT_EQ(ini.GetString("gamma", "1.1", gamma, sizeof gamma), 4);
  EXPECT_STREQ(gamma, "1.25");

  char sound[16];
  // The default differs from the stored value in case alone, so "on" proves that the file was read
  // and its letters kept.
  ini.GetString("SOUND", "On", sound, sizeof sound);
  EXPECT_STREQ(sound, "on");

  char name[8];
  // Filling the buffer first shows that the terminator is really written after the seven
  // characters that fit.
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(ini.GetString("LastLogin", "", name, sizeof name), 7);
  EXPECT_STREQ(name, "AVeryLo");
}

TEST_F(IniFileTest, MissingFileOrKeyGivesTheDefault) {
  IniFile absent("\\NOSUCH.INI", "Settings");
  EXPECT_EQ(absent.GetInt("Room", 9000), 9000);
  char text[32];
  EXPECT_EQ(absent.GetString("PatchVersion", "0.0.0.0", text, sizeof text), 7);
  EXPECT_STREQ(text, "0.0.0.0");

  // The key exists, but under another section, and must not be picked up from there.
  folders.WriteUserFile("VARDEK.INI", "[Other]\nRoom=5\n");
  IniFile ini("\\VARDEK.INI", "Settings");
  EXPECT_EQ(ini.GetInt("Room", 9000), 9000);
  char cut[4];
  // A default is cut to the buffer in the same way as a stored value.
  EXPECT_EQ(ini.GetString("Missing", "Default", cut, sizeof cut), 3);
  EXPECT_STREQ(cut, "Def");
}

TEST_F(IniFileTest, WritesCreateTheFileAndReadBack) {
  // No file is written beforehand, so the first write has to create it.
  IniFile ini("\\VARDEK.INI", "Settings");
  EXPECT_NE(ini.WriteInt("LastSplash", 3), 0);
  EXPECT_NE(ini.WriteString("LastLogin", "Ada"), 0);
  // A second object in other letter cases reads the values back, so they must have reached the
  // file and not just the first object.
  IniFile again("\\vardek.ini", "SETTINGS");
  EXPECT_EQ(again.GetInt("lastsplash", 0), 3);
  char name[16];
  again.GetString("LASTLOGIN", "", name, sizeof name);
  EXPECT_STREQ(name, "Ada");
}

TEST_F(IniFileTest, BadArgumentsAreRefusedQuietly) {
  IniFile ini("\\VARDEK.INI", "Settings");
  char text[4] = "abc";
  EXPECT_EQ(ini.GetString("Room", "1", nullptr, 10), 0);
  // With size 0 not even a terminator may be written, so the buffer keeps "abc".
  EXPECT_EQ(ini.GetString("Room", "1", text, 0), 0);
  EXPECT_STREQ(text, "abc");
  // A null key counts as missing and gives the default, cut to three characters; a null default
  // below counts as an empty text.
  EXPECT_EQ(ini.GetString(nullptr, "dflt", text, sizeof text), 3);
  EXPECT_STREQ(text, "dfl");
  EXPECT_EQ(ini.GetString("Room", nullptr, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(ini.WriteString(nullptr, "x"), 0);
  EXPECT_EQ(ini.WriteString("Room", nullptr), 0);
  EXPECT_EQ(ini.GetInt(nullptr, 17), 17);
}

}  // namespace
