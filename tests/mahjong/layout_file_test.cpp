// Layout files: the provided layouts read clean and write back to the same
// bytes; a layout written and read gives the same grid; a user layout
// shadows a provided one; damaged, short and hostile files are refused or
// read only as far as they go; removing refuses the provided layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Random.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/LayoutFormat.h"
#include "tests/mahjong/mahjong_world.h"

namespace {

using mjtest::MahjongWorld;
using Cell = std::tuple<int32_t, int32_t, int32_t>;

// A file that cannot be opened gives an empty vector, which the callers' size checks then report.
std::vector<uint8_t> ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The folder is made first because opening a stream does not create it. Truncating matters where a
// test writes one path repeatedly: a shorter file must not keep the tail of a longer one.
void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A set makes the comparison independent of the order in which the layout lists its tiles, which
// may differ between placing by hand and reading a file.
std::set<Cell> CellsOf(const TileLayout& grid) {
  std::set<Cell> cells;
  for (int32_t i = 0; i < grid.Size(); ++i) {
    Tile* t = grid.TileOfList(i);
    cells.insert({t->cellX, t->cellY, t->cellZ});
  }
  return cells;
}

// Marks one cell per tile, its anchor, and not the other cells the tile covers; this is the form
// EncodeFile takes.
mjlayout::AnchorGrid AnchorsOf(const TileLayout& grid) {
  mjlayout::AnchorGrid anchors{};
  for (int32_t i = 0; i < grid.Size(); ++i) {
    Tile* t = grid.TileOfList(i);
    anchors[t->cellX][t->cellY][t->cellZ] = true;
  }
  return anchors;
}

class LayoutFileTest : public MahjongWorld {
 protected:
  // The path on the host's disk, for looking at a file without going through the layout code. The
  // number alone makes the file name; the layout's own name is stored inside.
  std::string UserFile(int32_t n) const {
    return folders.User() + "/Mahjong Layouts/mjlu" + std::to_string(n) + ".grd";
  }
  std::string DataFile(int32_t n) const {
    return folders.Data() + "/Mahjong Layouts/mjl" + std::to_string(n) + ".grd";
  }
  // A supported layout of random shape: bottom tiles anywhere free, upper
  // tiles over a cell of the level beneath.
  std::vector<mjlayout::Anchor> RandomLayout(uint32_t seed, int32_t tiles) {
    Random random;
    random.Seed(seed);
    std::vector<mjlayout::Anchor> placed;
    mjtest::TestTileGame scratch;
    // Many draws hit a taken or unsupported spot, so the tries are bounded and the result may hold
    // fewer tiles than asked for.
    for (int32_t tries = 0; tries < 20000 && static_cast<int32_t>(placed.size()) < tiles; ++tries) {
      const auto x = static_cast<int32_t>(random.Next(31));
      const auto y = static_cast<int32_t>(random.Next(17));
      // Level 6 is the ground and smaller numbers are higher up.
      const auto z = 6 - static_cast<int32_t>(random.Next(4));
      // The scratch game decides what is legal: a null result means the spot was refused. Accepted
      // anchors keep their order, so a caller placing them in turn has each supporting tile down
      // before the one above it.
      if (scratch.Put(0, x, y, z) != nullptr) placed.push_back({x, y, z});
    }
    return placed;
  }
};

TEST_F(LayoutFileTest, ProvidedLayoutsAreWholeAndWriteBackToTheSameBytes) {
  auto& t = Tiles();
  for (int32_t n = 0; n < 8; ++n) {
    const std::vector<uint8_t> file = ReadHostFile(DataFile(n));
    ASSERT_EQ(file.size(), mjlayout::kFileSize) << n;
    EXPECT_TRUE(mjlayout::HasMagic(file.data(), file.size()));
    EXPECT_EQ(file[mjlayout::kFlagOffset], 0);
    const std::string name = mjlayout::ReadName(file.data(), file.size());
    EXPECT_EQ(mjlayout::FindLayoutFile(name), mjlayout::ProvidedPath(n)) << name;
    // All eight layouts are read into the same game, so the tiles of the last one leave the grid
    // first; otherwise the size would not match the count below.
    t.pool->GatherTiles(1);
    t.layout->Clear();
    const int32_t count = t.layout->ReadLayoutFile(mjlayout::ProvidedPath(n), 0);
    ASSERT_EQ(count, t.layout->Size()) << name;
    // The grid holds no picture, so the thumbnail is carried over from the file. The comparison
    // therefore tests the header and the runs, which are built anew from the name and the anchors.
    const std::vector<uint8_t> thumbnail(file.begin() + mjlayout::kThumbnailOffset, file.end());
    const std::vector<uint8_t> again =
        mjlayout::EncodeFile(name, false, AnchorsOf(*t.layout), thumbnail);
    EXPECT_TRUE(again == file) << name;
  }
  // The thumbnail shows a picture, not an empty field.
  const std::vector<uint8_t> classic = ReadHostFile(DataFile(0));
  const auto lit = std::count_if(classic.begin() + mjlayout::kThumbnailOffset, classic.end(),
                                 [](uint8_t b) { return b != 0; });
  EXPECT_GT(lit, 30000);
}

TEST_F(LayoutFileTest, AWrittenLayoutReadsBackAsTheSameGridAndShadowsAProvidedOne) {
  for (uint32_t seed : {3u, 19u, 1234u}) {
    // The old game goes before the reference is taken, so each seed starts with an empty grid and
    // a full pool.
    tiles.reset();
    auto& t = Tiles();
    for (const mjlayout::Anchor& a : RandomLayout(seed, 100))
      ASSERT_NE(t.Put(0, a.x, a.y, a.z), nullptr);
    const std::set<Cell> written = CellsOf(*t.layout);
    const std::string name = "Mine" + std::to_string(seed);
    ASSERT_EQ(mjlayout::WriteLayoutFile(*t.layout, name), 1);
    const std::string path = mjlayout::FindLayoutFile(name);
    ASSERT_FALSE(path.empty());
    t.pool->GatherTiles(1);
    t.layout->Clear();
    // Anchors are distinct, so the size of the set is also the number of tiles placed.
    EXPECT_EQ(t.layout->ReadLayoutFile(path, 0), static_cast<int32_t>(written.size()));
    EXPECT_EQ(CellsOf(*t.layout), written) << seed;
  }
  // The three went to user files 0-2, spelt as given, with the user flag.
  for (int32_t n = 0; n < 3; ++n) {
    const std::vector<uint8_t> file = ReadHostFile(UserFile(n));
    ASSERT_EQ(file.size(), mjlayout::kFileSize) << n;
    EXPECT_EQ(file[mjlayout::kFlagOffset], 1);
  }
  // A user layout whose name differs from a provided one only in case wins.
  tiles.reset();
  // One tile is enough, as this layout is only written, found and listed. Writing does not apply
  // the rule against odd counts that reading does.
  Tiles().Put(0, 10, 4, 6);
  ASSERT_EQ(mjlayout::WriteLayoutFile(*Tiles().layout, "classic"), 1);
  // User files 0 to 2 are taken by the loop above, so this one is number 3.
  EXPECT_EQ(mjlayout::FindLayoutFile("CLASSIC"), mjlayout::UserPath(3));
  const std::vector<mjlayout::Listing> list = mjlayout::ListLayoutFiles();
  // Eight provided layouts, three from the seeds and this one. "classic" comes before the "Mine"
  // names only if case is ignored; by plain character codes the capital M would sort first.
  ASSERT_EQ(list.size(), 12u);
  EXPECT_FALSE(list[7].userMade);
  EXPECT_TRUE(list[8].userMade);
  EXPECT_EQ(list[8].name, "classic");  // user layouts after the provided ones, by name
}

TEST_F(LayoutFileTest, SavingTakesTheFirstFreeNumber) {
  auto& t = Tiles();
  t.Put(0, 10, 4, 6);
  const std::vector<uint8_t> some = ReadHostFile(DataFile(1));
  // Numbers 0 and 2 are taken, leaving a gap at 1. The new layout must fill it rather than go
  // after the highest number.
  WriteHostFile(UserFile(0), some);
  WriteHostFile(UserFile(2), some);
  ASSERT_EQ(mjlayout::WriteLayoutFile(*t.layout, "Fifteen letters"), 1);
  const std::vector<uint8_t> file = ReadHostFile(UserFile(1));
  ASSERT_EQ(file.size(), mjlayout::kFileSize);
  EXPECT_EQ(mjlayout::ReadName(file.data(), file.size()), "Fifteen letters");
  // The name has exactly 15 characters, the longest that still leaves the last of the field's 16
  // bytes for the terminating zero.
  EXPECT_EQ(file[mjlayout::kNameOffset + 15], 0);
}

TEST_F(LayoutFileTest, DamagedFilesAreRefusedOrReadOnlyAsFarAsTheyGo) {
  auto& t = Tiles();
  const std::vector<uint8_t> classic = ReadHostFile(DataFile(0));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t count;  // what a count-only read gives
    bool corruptMessage;
  };
  std::vector<uint8_t> badMagic = classic;
  badMagic[2] = 8;
  // A run is four bytes: column, row, level and number of tiles. This keeps the 22 bytes before
  // the runs, three whole runs and half of the fourth, 36 bytes in all.
  std::vector<uint8_t> shortRuns(classic.begin(), classic.begin() + 22 + 4 * 3 + 2);
  std::vector<uint8_t> outside = classic;
  outside[22] = 29;  // the first run now reaches past column 30
  std::vector<uint8_t> tooMany = classic;
  // Fills every run slot before the thumbnail with a run of one tile, so the total climbs by one
  // per run until it passes the 144 tiles there are.
  for (size_t r = 22; r + 4 <= mjlayout::kThumbnailOffset; r += 4) {
    tooMany[r] = 0, tooMany[r + 1] = 0, tooMany[r + 2] = 6, tooMany[r + 3] = 1;
  }
  // The expected count for the cut file: the tiles of its three whole runs, with nothing from the
  // half one.
  int32_t firstRuns = 0;
  for (size_t r = 22; r < 22 + 12; r += 4) firstRuns += classic[r + 3];
  // Whole layouts that cannot be dealt, refused before a tile is placed.
  auto layoutOf = [](std::vector<mjlayout::Anchor> tiles) {
    return mjlayout::EncodeFile("Damaged", true, mjlayout::GridOf(tiles), {});
  };
  const std::vector<mjlayout::Anchor> row = {{4, 4, 6}, {6, 4, 6}, {8, 4, 6}};
  // With the fourth tile the count is even, so the refusal must come from the missing support and
  // not from the odd-number rule.
  std::vector<mjlayout::Anchor> floating = row;
  floating.push_back({20, 10, 4});  // two levels over nothing
  std::vector<uint8_t> overlapping = layoutOf(row);
  // Overwrites the second run with a single tile at column 5. Tiles are two columns wide, so it
  // shares cells with those at 4 and 6 on the same row and level.
  overlapping[22 + 4] = 5, overlapping[22 + 5] = 4, overlapping[22 + 6] = 6, overlapping[22 + 7] = 1;
  std::vector<uint8_t> headerOnly(classic.begin(), classic.begin() + mjlayout::kHeaderSize);
  // A count of -1 means refused, while 0 is a layout read without tiles, as from the header alone.
  // The message is expected only where the runs themselves break a rule; the other files are
  // turned down or cut short silently.
  const std::vector<Case> cases = {
      {"an empty file", {}, -1, false},
      {"a wrong magic", badMagic, -1, false},
      {"a file cut in its fourth run", shortRuns, firstRuns, false},
      {"a run leaving the grid", outside, -1, true},
      {"more runs than 144 tiles", tooMany, -1, true},
      {"a tile with nothing under it", layoutOf(floating), -1, true},
      {"a tile over half of another", overlapping, -1, true},
      {"an odd number of tiles", layoutOf(row), -1, true},
      {"a header alone", headerOnly, 0, false},
  };
  for (const Case& c : cases) {
    WriteHostFile(DataFile(20), c.bytes);
    const std::string path = mjlayout::ProvidedPath(20);
    EXPECT_EQ(t.layout->ReadLayoutFile(path, 1), c.count) << c.what;
    // Drops whatever the count-only read may have shown, so the number checked below belongs to
    // the placing read alone.
    Backend().ClearMessageBoxes();
    t.pool->GatherTiles(1);
    t.layout->Clear();
    EXPECT_EQ(t.layout->ReadLayoutFile(path, 0), c.count) << c.what;
    EXPECT_EQ(Backend().MessageBoxes().size(), c.corruptMessage ? 1u : 0u) << c.what;
    // A refused file must leave the grid empty, not half filled: -1 becomes 0 here.
    EXPECT_EQ(t.layout->Size(), std::max(c.count, 0)) << c.what;
    // Tiles only move between pool and grid, so the two together stay at 144 whether the read
    // worked or not.
    EXPECT_EQ(t.layout->Size() + t.pool->Size(), 144) << c.what;
  }
  EXPECT_EQ(t.layout->ReadLayoutFile(mjlayout::ProvidedPath(55), 1), -1);  // no such file
}

TEST_F(LayoutFileTest, OnlyUserLayoutsCanBeRemoved) {
  auto& t = Tiles();
  t.Put(0, 10, 4, 6);
  ASSERT_EQ(mjlayout::WriteLayoutFile(*t.layout, "Gone"), 1);
  Backend().ClearMessageBoxes();
  EXPECT_FALSE(mjlayout::RemoveLayoutNamed("Pyramid"));
  // An assertion and not an expectation, because the next line indexes the first box.
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].text, "You cannot remove this layout.");
  EXPECT_FALSE(mjlayout::FindLayoutFile("Pyramid").empty());
  // The user's own layout is asked about first. After No the file must still be there; after Yes
  // both the file and its name are gone. The varied spellings show that names match without regard
  // to case.
  Backend().AnswerMessageBoxes({plat::IDNO});
  EXPECT_FALSE(mjlayout::RemoveLayoutNamed("gone"));
  EXPECT_TRUE(std::filesystem::exists(UserFile(0)));
  Backend().AnswerMessageBoxes({plat::IDYES});
  EXPECT_TRUE(mjlayout::RemoveLayoutNamed("GONE"));
  EXPECT_FALSE(std::filesystem::exists(UserFile(0)));
  EXPECT_TRUE(mjlayout::FindLayoutFile("Gone").empty());
}

}  // namespace
