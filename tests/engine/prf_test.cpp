#include "engine/PRF.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/UniHandle.h"
#include "tests/engine/ResourceBytes.h"
#include "tests/support/TestEnvironment.h"

using resbytes::ArchiveLayout;
using resbytes::BuildArchive;
using resbytes::Bytes;
using resbytes::Entry;

namespace {

// The data of (type, number) as the archive gives it, or "<none>".
std::string Read(PRF& prf, const char* type, int32_t number) {
  UniHandle* h = nullptr;
  // Starts at -1 so that the failure branch proves ReadResource itself wrote the 0.
  int32_t size = -1;
  if (!prf.ReadResource(type, number, h, size)) {
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(size, 0);
    return "<none>";
  }
  EXPECT_EQ(h->GetLockCount(), 0);  // handed back unlocked
  const char* bytes = static_cast<const char*>(h->Lock());
  std::string data = bytes ? std::string(bytes, static_cast<size_t>(size)) : "";
  // The handle belongs to the caller; the string above already holds its own copy of the bytes.
  delete h;
  return data;
}

class PrfTest : public ::testing::Test {
 protected:
  // Writes the archive and opens it.
  void OpenArchive(const std::string& bytes) {
    folders.WriteDataFile("test.prf", bytes);
    // A failed ASSERT returns from this helper but not from the test that called it.
    ASSERT_TRUE(prf.Open("test.prf"));
  }
  // Declared before prf, so prf is destroyed first, while the folders object still exists.
  TestFolders folders;
  PRF prf;
};

// WAVE and TEX share number 1, so a lookup must compare the type as well. 70000 does not fit in 16
// bits: cut to 16 it would be 4464. PAL 1002 has a name but no data.
const std::vector<Entry> kEntries = {
    {"WAVE", 1, "wave data", "boom"},
    {"TEX ", 1, "a sprite", "card"},
    {"TEX ", 70000, "far", "x"},
    {"PAL ", 1002, "", "empty"},
};

TEST_F(PrfTest, ReadsBothByteOrdersWithAndWithoutNames) {
  struct Case {
    bool big, names;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "big " << c.big << " names " << c.names);
    PRF archive;
    folders.WriteDataFile("orders.prf", BuildArchive(kEntries, {c.big, c.names}));
    ASSERT_TRUE(archive.Open("orders.prf"));
    EXPECT_FALSE(archive.IsDamaged());
    EXPECT_EQ(archive.IsBigEndian(), c.big);
    EXPECT_EQ(archive.NamesPresent(), c.names);
    // Reads as 1 in both orders, so the word has been converted to native order by now.
    EXPECT_EQ(archive.HeaderWord(0), 1u);
    ASSERT_EQ(archive.Entries().size(), kEntries.size());
    EXPECT_EQ(std::memcmp(archive.Entries()[0].type, "WAVE", 4), 0);  // never swapped
    EXPECT_EQ(Read(archive, "WAVE", 1), "wave data");
    EXPECT_EQ(Read(archive, "TEX ", 1), "a sprite");
    EXPECT_EQ(Read(archive, "TEX ", 70000), "far");
    EXPECT_EQ(Read(archive, "PAL ", 1002), "");
    EXPECT_EQ(Read(archive, "TEX ", 2), "<none>");
    // Differs from an existing type in the last character alone, so all four have to be compared.
    EXPECT_EQ(Read(archive, "WAVF", 1), "<none>");
  }
}

TEST_F(PrfTest, BigEndianArchiveKeepsReservedWordOneAsStored) {
  std::string bytes = BuildArchive(kEntries, {.big = true, .names = false});
  // The length 4 is needed: without it the string would end at the first zero byte.
  ASSERT_EQ(bytes.substr(0, 4), std::string("\0\0\0\1", 4));
  OpenArchive(bytes);
  // Stored as 01 02 03 04 and not converted: read in native order.
  EXPECT_EQ(prf.HeaderWord(1), 0x04030201u);
  // The directory ends the file: 8 bytes of head and four entries of 16, 72 bytes in all.
  EXPECT_EQ(prf.HeaderWord(PRF::kDirectoryOffsetWord), bytes.size() - (8 + 16 * 4));
}

TEST_F(PrfTest, AnyFirstWordOtherThanOneMeansBigEndian) {
  std::string bytes = BuildArchive(kEntries, {.big = true, .names = false});
  bytes[3] = 7;  // byteOrder 7 stored big-endian
  OpenArchive(bytes);
  EXPECT_TRUE(prf.IsBigEndian());
  EXPECT_EQ(prf.HeaderWord(0), 7u);
  EXPECT_EQ(Read(prf, "TEX ", 1), "a sprite");
}

TEST_F(PrfTest, NamedResourceStartsAfterItsNameAndZero) {
  // A three-character name and size 10: data at offset + 4, length 7.
  std::vector<uint32_t> offsets;
  OpenArchive(BuildArchive({{"TEX ", 5, "1234567", "abc"}}, {.names = true}, &offsets));
  ASSERT_EQ(prf.Entries()[0].size, 10u);
  int64_t offset = 0;
  int32_t length = 0;
  std::FILE* f = prf.FindResource("TEX ", 5, offset, length);
  ASSERT_NE(f, nullptr);
  // "abc" and its zero take 4 bytes, and the stored size counts them: 10 - 4 leaves the 7 bytes of
  // "1234567".
  EXPECT_EQ(offset, offsets[0] + 4);
  EXPECT_EQ(length, 7);
  char first = 0;
  ASSERT_EQ(std::fread(&first, 1, 1, f), 1u);  // positioned at the data
  EXPECT_EQ(first, '1');
}

TEST_F(PrfTest, FirstOfTwoEqualEntriesWins) {
  OpenArchive(BuildArchive({{"FONT", 2, "first"}, {"FONT", 2, "second"}, {"FONT", 3, "third"}},
                           {.names = true}));
  EXPECT_EQ(Read(prf, "FONT", 2), "first");
  // The duplicate does not hide the entries after it.
  EXPECT_EQ(Read(prf, "FONT", 3), "third");
}

TEST_F(PrfTest, NameRunningToTheEndOfTheFileReadsAsMissing) {
  // The directory comes first and the only resource's name has no 0 byte.
  Bytes b;
  // Written by hand because BuildArchive puts the directory last. Here it has 8 + 16 bytes and
  // starts at 24, right behind the header.
  b.U32(1).U32(0).U32(0).U32(0).U32(8 + 16).U32(24);
  // One entry with names present. Its data starts at 24 + 24 = 48, where the twelve characters of
  // the name run up to the end of the file at 60.
  b.U32(1).U32(1).Raw("TEX ").U32(9).U32(24 + 24).U32(3);
  b.Raw("nameToTheEnd");
  OpenArchive(b.out);
  // Both start at -1 to show that a failed lookup resets them to 0.
  int64_t offset = -1;
  int32_t length = -1;
  EXPECT_EQ(prf.FindResource("TEX ", 9, offset, length), nullptr);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(Read(prf, "TEX ", 9), "<none>");
}

// Damaged archives: every lookup fails, nothing is read out of bounds.
TEST_F(PrfTest, DamagedArchivesHaveNoResources) {
  std::string good = BuildArchive({{"TEX ", 1, "sprite"}}, {.names = false});
  // Returns a copy of the good archive with one 32-bit word replaced. Header word n is at byte 4 *
  // n, so 16 is the directory's size and 20 its offset.
  auto withWord = [&](size_t at, uint32_t v) {
    std::string s = good;
    Bytes w;
    w.U32(v);
    s.replace(at, 4, w.out);
    return s;
  };
  // From dir on: the count at 0, the first entry at 8, its data offset at 16 and its data size at
  // 20.
  const size_t dir = good.size() - 24;  // 8 + 16 bytes of directory at the end
  struct Case {
    const char* what;
    std::string bytes;
    // False where the directory itself is sound and one entry points outside the file. Several
    // values are chosen to wrap in 32 bits: offset 0xFFFFFFFF plus 24 gives 23, and a count of
    // 0x80000000 times 16 gives 0, so a plain 32-bit bounds check would let them pass.
    bool directoryDamaged;
  } cases[] = {
      {"empty file", "", true},
      {"short header", good.substr(0, 20), true},
      {"directory past the end", withWord(20, static_cast<uint32_t>(good.size())), true},
      {"directory size past the end", withWord(16, 0xFFFFFFF0u), true},
      {"directory offset wraps", withWord(20, 0xFFFFFFFFu), true},
      {"directory too small", withWord(16, 4), true},
      {"count too large", withWord(dir, 2), true},
      {"count huge", withWord(dir, 0x80000000u), true},
      {"data offset past the end", withWord(dir + 16, 0x7FFFFFFFu), false},
      {"data size past the end", withWord(dir + 20, 1000), false},
      {"data size huge", withWord(dir + 20, 0xFFFFFFFFu), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PRF archive;
    folders.WriteDataFile("damaged.prf", c.bytes);
    // Opening succeeds even for an empty file; damage is reported separately by IsDamaged.
    ASSERT_TRUE(archive.Open("damaged.prf"));
    EXPECT_TRUE(archive.HasFile());
    EXPECT_EQ(archive.IsDamaged(), c.directoryDamaged);
    EXPECT_EQ(Read(archive, "TEX ", 1), "<none>");
  }
}

TEST_F(PrfTest, NamedEntryWithNameLongerThanItsSizeIsDamaged) {
  std::string bytes =
      BuildArchive({{"TEX ", 1, "", "longname"}, {"TEX ", 2, "ok", "n"}}, {.names = true});
  // Size of entry 1 becomes 3, shorter than its eight-character name.
  size_t firstSize = bytes.size() - 32 + 12;
  // The two entries fill the last 32 bytes, and the size follows type, number and offset, 12 bytes
  // into its entry. It was 9: eight characters, the zero and no data.
  bytes[firstSize] = 3;
  OpenArchive(bytes);
  EXPECT_EQ(Read(prf, "TEX ", 1), "<none>");
  // A damaged entry leaves its neighbours readable.
  EXPECT_EQ(Read(prf, "TEX ", 2), "ok");
}

TEST_F(PrfTest, MissingFileHasNoResources) {
  EXPECT_FALSE(prf.Open("nowhere.prf"));
  EXPECT_FALSE(prf.HasFile());
  // The path is kept although the open failed.
  EXPECT_EQ(prf.GetPath(), "nowhere.prf");
  int64_t offset = 0;
  int32_t length = 0;
  EXPECT_EQ(prf.FindResource("TEX ", 1, offset, length), nullptr);
  EXPECT_EQ(Read(prf, "TEX ", 1), "<none>");
  PRF unopened;
  EXPECT_EQ(Read(unopened, "TEX ", 1), "<none>");
}

TEST_F(PrfTest, LongPathIsCut) {
  std::string path(400, 'a');
  // The result does not matter here; 400 characters are more than the path may hold.
  prf.Open(path);
  EXPECT_EQ(prf.GetPath().size(), PRF::kMaxPath);
}

// The symbol table: a count, then per symbol its name, type, data length
// and data, in the archive's byte order.
std::string SymbolTable(bool big) {
  Bytes b{big, {}};
  b.U16(3);
  // Type 256 carries one 32-bit value, hence the data length 4.
  b.U16(5).Raw("SCORE").U8(0).U16(256).U16(4).U32(123456);
  // Type 512 carries a list: its own count, then that many 16-bit values. The length 6 covers the
  // count 2 and both values.
  b.U16(4).Raw("LIST").U8(0).U16(512).U16(6).U16(2).U16(7).U16(65535);
  // Another type keeps its data as raw bytes, which have no byte order.
  b.U16(3).Raw("RAW").U8(0).U16(9).U16(2).U8(0xAB).U8(0xCD);
  return b.out;
}

TEST_F(PrfTest, ReadsTheSymbolTableInEitherOrder) {
  for (bool big : {false, true}) {
    SCOPED_TRACE(big);
    PRF archive;
    folders.WriteDataFile(
        "symb.prf", BuildArchive({{"SYMB", 1, SymbolTable(big)}}, {.big = big, .names = true}));
    ASSERT_TRUE(archive.Open("symb.prf"));
    std::vector<PrfSymbol> symbols;
    ASSERT_TRUE(archive.ReadSymbolTable(symbols));
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[0].name, "SCORE");
    EXPECT_EQ(symbols[0].type, 256);
    EXPECT_EQ(symbols[0].value, 123456u);
    EXPECT_EQ(symbols[1].name, "LIST");
    // The count in front of the list is not part of the values.
    EXPECT_EQ(symbols[1].values, (std::vector<uint16_t>{7, 65535}));
    EXPECT_EQ(symbols[2].type, 9);
    EXPECT_EQ(symbols[2].data, (std::vector<uint8_t>{0xAB, 0xCD}));
  }
}

TEST_F(PrfTest, DamagedOrMissingSymbolTableReadsAsNone) {
  std::string table = SymbolTable(false);
  // In the first case the last symbol promises two bytes and one is left. In the second the name
  // length is 3, so the byte after "ABC" should be 0 but is 'D'.
  std::string cases[] = {
      table.substr(0, table.size() - 1),  // cut short
      std::string("\x01\x00\x03\x00"
                  "ABCD",
                  8),                                                    // no 0 after the name
      std::string("\x01\x00\x01\x00X\x00\x00\x01\x02\x00\x01\x00", 12),  // list of 1 in 2 bytes
  };
  for (const std::string& t : cases) {
    PRF archive;
    folders.WriteDataFile("symb.prf", BuildArchive({{"SYMB", 1, t}}, {}));
    ASSERT_TRUE(archive.Open("symb.prf"));
    // Starts with one symbol so that the check for empty proves a failed read clears the vector.
    std::vector<PrfSymbol> symbols{PrfSymbol{}};
    EXPECT_FALSE(archive.ReadSymbolTable(symbols));
    EXPECT_TRUE(symbols.empty());
  }
  OpenArchive(BuildArchive(kEntries, {}));
  std::vector<PrfSymbol> none;
  EXPECT_FALSE(prf.ReadSymbolTable(none));
}

TEST(PrfHelpers, SwapBytesAndFileLength) {
  uint16_t a = 0x1234;
  uint32_t b = 0x11223344;
  SwapBytes16(a);
  SwapBytes32(b);
  EXPECT_EQ(a, 0x3412);
  EXPECT_EQ(b, 0x44332211u);
  TestFolders folders;
  folders.WriteDataFile("layout.dat", std::string(1234, 'x'));
  EXPECT_EQ(GetFileLength("layout.dat"), 1234);
  // A missing file has length 0, the same as an empty one.
  EXPECT_EQ(GetFileLength("missing.dat"), 0);
}

}  // namespace
