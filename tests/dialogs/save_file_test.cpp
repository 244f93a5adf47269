// The saved-game file format: the header written field by field at its
// offsets, file names and prefixes, and the reader's refusal of short,
// long, foreign and damaged files without touching what it was given.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"

namespace {

using savedgame::Header;
using savedgame::ReadError;

// The format is tested here without a real game: a five-byte block stands in for the game's state,
// and its size and its checker are handed to the reader. One sample header and this block are
// encoded to a good file of 97584 bytes. The tests then check its offsets, read it back, or damage
// it and look at the reason for refusal.
constexpr size_t kBlockSize = 5;

// A record holds the kind at 0, the character at 1, the picture at 2, the skill at 3 and the name
// from 4. The name is copied without its terminator, which the zeroed array supplies, so it may
// have at most 15 characters.
std::array<uint8_t, 20> Person(const char* name, uint8_t picture) {
  std::array<uint8_t, 20> r{};
  r[0] = savedgame::kPerson;
  r[2] = picture;
  std::memcpy(&r[4], name, std::strlen(name));
  return r;
}

// The name bytes stay zero, as a computer's record is not checked for a name.
std::array<uint8_t, 20> Computer(uint8_t character, uint8_t skill) {
  std::array<uint8_t, 20> r{};
  r[0] = savedgame::kComputer;
  r[1] = character;
  r[3] = skill;
  return r;
}

// The offsets used by the tests below depend on which record holds the person, the computer and
// the empty seat here.
Header SampleHeader() {
  Header h;
  h.gameId = 2;
  h.records[0] = Person("Ann", 3);
  h.records[1] = Computer(4, 2);
  // A record of no player keeps whatever bytes it held.
  h.records[2][0] = savedgame::kNoPlayer;
  h.records[2][7] = 0xAB;
  // An empty seat is a computer record with a character code of its own, which the reader must
  // accept beside the ordinary ones.
  h.records[3] = Computer(savedgame::kEmptySeatCharacter, 0);  // a seat left empty
  h.sameSkillForAll = 1;
  h.SetTitle("Evening game");
  // Multiplying by 7 gives neighbouring bytes and neighbouring rows different values, so a shifted
  // or swapped row would show.
  for (size_t i = 0; i < h.thumbnail.size(); ++i) h.thumbnail[i] = static_cast<uint8_t>(i * 7);
  return h;
}

// A tiny game block: two deck indices, two card codes and a count.
const uint8_t kBlock[kBlockSize] = {3, 0xFF, 0x1D, 0x21, 2};

// The size is tested first, so a short block is never read past its end. The count is read as
// signed: 0xFF becomes -1 and is refused.
bool CheckBlock(const uint8_t* bytes, size_t size) {
  return size == kBlockSize && savedgame::AreValidDeckIndices(bytes, 2, 52) &&
         savedgame::AreValidCardCodes(bytes + 2, 2) &&
         savedgame::IsValidCount(static_cast<int8_t>(bytes[4]), 2);
}

TEST(SavedGameFile, HeaderFieldsSitAtTheirOffsets) {
  Header h = SampleHeader();
  std::vector<uint8_t> f = savedgame::EncodeFile(h, kBlock, kBlockSize);
  // The numbers are written out on purpose of the format: 1 id byte, ten records of 20, 1 flag, 33
  // title bytes and 97344 of thumbnail make 97579.
  ASSERT_EQ(f.size(), 97579u + kBlockSize);
  EXPECT_EQ(f[0], 2);
  // Record 0 at 1, record 1 at 21, record 2 at 41.
  EXPECT_EQ(f[1], 1);
  EXPECT_EQ(f[3], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[5])), "Ann");
  EXPECT_EQ(f[21], 2);
  EXPECT_EQ(f[22], 4);
  EXPECT_EQ(f[24], 2);
  EXPECT_EQ(f[41], 0);
  // Record 2 starts at 41, so its byte 7 lands at 48, unchanged although the record has no player.
  EXPECT_EQ(f[48], 0xAB);
  EXPECT_EQ(f[201], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[202])), "Evening game");
  EXPECT_EQ(f[234], 0);  // the title's last byte
  // These are the ends of the first row, the start of the second and the very last thumbnail byte.
  for (size_t i : {size_t{0}, size_t{623}, size_t{624}, size_t{97343}})
    EXPECT_EQ(f[235 + i], static_cast<uint8_t>(i * 7)) << i;
  EXPECT_EQ(0, std::memcmp(&f[97579], kBlock, kBlockSize));
}

TEST(SavedGameFile, TitlesAreCutTo31Characters) {
  Header h;
  // The title field has 33 bytes, but only 31 characters are kept.
  h.SetTitle(std::string(40, 'x'));
  EXPECT_EQ(h.Title(), std::string(31, 'x'));
}

TEST(SavedGameFile, NamesPrefixesAndBlockSizes) {
  struct Case {
    int32_t id, n;
    const char* name;
  };
  // Ids 116 and 149 share the prefix "sol". An id without a prefix, or a number outside 0 to 99,
  // gives an empty name.
  for (const Case& c :
       {Case{2, 0, "hearts0.sav"}, Case{15, 99, "MJclas99.sav"}, Case{116, 3, "sol3.sav"},
        Case{149, 12, "sol12.sav"}, Case{1, 7, "cribb7.sav"}, Case{14, 0, ""}, Case{18, 0, ""},
        Case{99, 0, ""}, Case{150, 0, ""}, Case{2, 100, ""}, Case{2, -1, ""}})
    EXPECT_EQ(savedgame::FileName(c.id, c.n), c.name) << c.id << " " << c.n;
  // With 0 as first argument the second one is the id; 14 and 9000 give -1 even though 116 is
  // valid.
  EXPECT_EQ(savedgame::GameIdOf(0, 116), 116);
  EXPECT_EQ(savedgame::GameIdOf(0, -1), -1);
  EXPECT_EQ(savedgame::GameIdOf(14, 116), -1);
  EXPECT_EQ(savedgame::GameIdOf(9000, 116), -1);
  EXPECT_EQ(savedgame::BlockSizeOf(15), 3516u);
  EXPECT_EQ(savedgame::BlockSizeOf(13), 329u);
  EXPECT_EQ(savedgame::BlockSizeOf(0), 0u);
}

TEST(SavedGameFile, AGoodFileReadsBackWhole) {
  Header h = SampleHeader();
  std::vector<uint8_t> f = savedgame::EncodeFile(h, kBlock, kBlockSize);
  Header read;
  uint8_t block[kBlockSize] = {};
  ASSERT_EQ(savedgame::ReadFile(f.data(), f.size(), 2, kBlockSize, &CheckBlock, read, block),
            ReadError::kNone);
  EXPECT_EQ(read.Title(), "Evening game");
  EXPECT_EQ(read.RecordName(0), "Ann");
  EXPECT_EQ(read.records[2][7], 0xAB);
  // Encoding what was read and comparing whole files covers every byte, including those the reader
  // does not check.
  EXPECT_EQ(savedgame::EncodeFile(read, block, kBlockSize), f);
}

// Each case damages a good file; the reader must refuse it with that
// reason and leave the header and block it was given untouched.
TEST(SavedGameFile, DamagedFilesAreRefusedWithoutChange) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    ReadError error;
  };
  // Each case breaks one thing, so the expected reason is unambiguous. Ids 0, 14 and 200 are
  // unknown, while 3 is a known game but not the requested 2. The block starts at 97579: deck
  // indices first, card codes at 97581 and 97582, the count at 97583.
  const Case cases[] = {
      {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, ReadError::kShort},
      {"header only", [](std::vector<uint8_t>& f) { f.resize(97579); }, ReadError::kShort},
      {"cut in the thumbnail", [](std::vector<uint8_t>& f) { f.resize(5000); }, ReadError::kShort},
      {"block one short", [](std::vector<uint8_t>& f) { f.pop_back(); }, ReadError::kShort},
      {"one byte too many", [](std::vector<uint8_t>& f) { f.push_back(0); }, ReadError::kLong},
      {"game id 0", [](std::vector<uint8_t>& f) { f[0] = 0; }, ReadError::kGameId},
      {"game id 14", [](std::vector<uint8_t>& f) { f[0] = 14; }, ReadError::kGameId},
      {"game id 200", [](std::vector<uint8_t>& f) { f[0] = 200; }, ReadError::kGameId},
      {"another game", [](std::vector<uint8_t>& f) { f[0] = 3; }, ReadError::kForeignGame},
      {"kind 3", [](std::vector<uint8_t>& f) { f[41] = 3; }, ReadError::kPlayer},
      {"character 10", [](std::vector<uint8_t>& f) { f[22] = 10; }, ReadError::kPlayer},
      {"a person's character", [](std::vector<uint8_t>& f) { f[22] = 100; }, ReadError::kPlayer},
      {"character 102", [](std::vector<uint8_t>& f) { f[22] = 102; }, ReadError::kPlayer},
      {"skill 3", [](std::vector<uint8_t>& f) { f[24] = 3; }, ReadError::kPlayer},
      {"picture 15", [](std::vector<uint8_t>& f) { f[3] = 15; }, ReadError::kPlayer},
      {"name without terminator", [](std::vector<uint8_t>& f) { std::memset(&f[5], 'A', 16); },
       ReadError::kPlayer},
      {"empty name", [](std::vector<uint8_t>& f) { f[5] = 0; }, ReadError::kPlayer},
      {"title without terminator", [](std::vector<uint8_t>& f) { std::memset(&f[202], 'T', 33); },
       ReadError::kTitle},
      {"deck index 52", [](std::vector<uint8_t>& f) { f[97579] = 52; }, ReadError::kBlock},
      {"card suit 4", [](std::vector<uint8_t>& f) { f[97581] = 0x41; }, ReadError::kBlock},
      {"card rank 0", [](std::vector<uint8_t>& f) { f[97582] = 0x20; }, ReadError::kBlock},
      {"count 3", [](std::vector<uint8_t>& f) { f[97583] = 3; }, ReadError::kBlock},
      {"count -1", [](std::vector<uint8_t>& f) { f[97583] = 0xFF; }, ReadError::kBlock},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh file, so damage does not add up.
    std::vector<uint8_t> f = savedgame::EncodeFile(SampleHeader(), kBlock, kBlockSize);
    c.damage(f);
    Header before;
    before.SetTitle("untouched");
    Header read = before;
    // The nines differ from the sample block's first byte, 3, so a block copied before its check
    // would show.
    uint8_t block[kBlockSize] = {9, 9, 9, 9, 9};
    EXPECT_EQ(savedgame::ReadFile(f.data(), f.size(), 2, kBlockSize, &CheckBlock, read, block),
              c.error)
        << c.what;
    EXPECT_EQ(read.Title(), "untouched") << c.what;
    EXPECT_EQ(block[0], 9) << c.what;
    EXPECT_STRNE(savedgame::ReadErrorText(c.error), "") << c.what;
  }
}

TEST(SavedGameFile, UnusedRecordBytesAreNotChecked) {
  Header h = SampleHeader();
  // A computer record with a name-looking tail and a no-player record full
  // of bytes: both are fine.
  std::memset(&h.records[1][4], 'Z', 16);
  // The fill also overwrites the kind in byte 0, so the kind must be set after it.
  h.records[3].fill(0xEE);
  h.records[3][0] = savedgame::kNoPlayer;
  std::vector<uint8_t> f = savedgame::EncodeFile(h, kBlock, kBlockSize);
  Header read;
  EXPECT_EQ(savedgame::ReadHeader(f.data(), f.size(), read), ReadError::kNone);
}

TEST(SavedGameFile, CardChecks) {
  // The high half of a code is the suit, 0 to 3, and the low half the rank: 0x3E is suit 3, rank
  // 14. Rank 0, rank 15 and suit 4 are refused.
  EXPECT_TRUE(savedgame::IsValidCardCode(0x01));
  EXPECT_TRUE(savedgame::IsValidCardCode(0x3E));
  EXPECT_FALSE(savedgame::IsValidCardCode(0x00));
  EXPECT_FALSE(savedgame::IsValidCardCode(0x0F));
  EXPECT_FALSE(savedgame::IsValidCardCode(0x41));
  const uint8_t indices[] = {0, 23, 0xFF};
  EXPECT_TRUE(savedgame::AreValidDeckIndices(indices, 3, 24));
  // An index must lie below the deck size, so 23 fits a deck of 24 but not one of 23. 0xFF is
  // accepted as an index whatever the size here.
  EXPECT_FALSE(savedgame::AreValidDeckIndices(indices, 3, 23));
  EXPECT_TRUE(savedgame::IsValidCount(0, 0));
  EXPECT_FALSE(savedgame::IsValidCount(-1, 10));
}

}  // namespace
