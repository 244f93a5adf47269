// The computer character definition reader and the figure a seat shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/RoomNumbers.h"
#include "shell/players/Plyr.h"

namespace {

// Builds character definition records byte by byte and checks what the reader makes of them, then
// checks which figure a definition yields for given layout flags and room. PlyrBytes starts as a
// zeroed fixed part followed by a name, Put overwrites single numbers in it, and Read passes the
// bytes to ReadPlyrDefinition. The figure tests skip the bytes and fill a PlyrDefinition directly
// before calling FigureOf.
class PlyrBytes {
 public:
  explicit PlyrBytes(const std::string& name = "Ollo") : b(kPlyrFixedSize, 0) {
    b[340] = static_cast<uint8_t>(name.size());
    b.insert(b.end(), name.begin(), name.end());
  }
  // Stores the low byte first. The cast to unsigned makes a negative value shift out as its two's
  // complement bytes, so -1 becomes four 0xFF bytes. An offset past the end of the record throws
  // from at().
  PlyrBytes& Put(size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
      b.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return *this;
  }
  std::vector<uint8_t> b;
};

// A refused record fails the test but does not stop it, so the caller then gets a default
// definition.
PlyrDefinition Read(const std::vector<uint8_t>& bytes) {
  PlyrDefinition d;
  EXPECT_TRUE(ReadPlyrDefinition(bytes.data(), bytes.size(), d));
  return d;
}

TEST(PlyrReader, ReadsEveryFieldAtItsOffset) {
  PlyrBytes p("Marrow");
  // Each layout takes 16 bytes of four numbers: layout 2, number 3 lands at offset 44 with the
  // value 303.
  for (int32_t layout = 0; layout < 3; ++layout)
    for (int32_t f = 0; f < 4; ++f) p.Put(16 * layout + 4 * f, 100 * (layout + 1) + f);
  p.Put(48, 10000).Put(52, 1235).Put(56, 3).Put(60, 77).Put(64, 77).Put(68, 1290);
  p.Put(72, 501).Put(76, 502).Put(80, 503).Put(84, 88).Put(88, 88).Put(92, 11).Put(96, 2);
  // The arrays start 80 bytes apart, room for 20 numbers, and the third ends just before the name
  // length at 340. Entry 19 of the first sits at 176 and holds 2019.
  for (int32_t k = 0; k < kMaxFidgets; ++k) {
    p.Put(100 + 4 * k, 2000 + k).Put(180 + 4 * k, 3000 + k).Put(260 + 4 * k, 4000 + k);
  }
  PlyrDefinition d = Read(p.b);
  EXPECT_EQ(d.poses[0].bodyView, 100);
  EXPECT_EQ(d.poses[1].headView, 201);
  EXPECT_EQ(d.poses[2].headOffsetX, 302);
  EXPECT_EQ(d.poses[2].headOffsetY, 303);
  EXPECT_EQ(d.speechBase, 10000);
  EXPECT_EQ(d.largeFidgetBase, 1235);
  EXPECT_EQ(d.largeFidgetCount, 3);
  EXPECT_EQ(d.idleSync, 1290);
  EXPECT_EQ(d.headIdleViews, (std::array<int32_t, 3>{501, 502, 503}));
  EXPECT_EQ(d.accessoryNumber, 11);
  EXPECT_EQ(d.normalFidgetCount, 2);
  EXPECT_EQ(d.normalFidgetViews[19], 2019);
  EXPECT_EQ(d.mirroredFidgetViews[0], 3000);
  EXPECT_EQ(d.fidgetSyncs[7], 4007);
  EXPECT_EQ(d.name, "Marrow");
}

TEST(PlyrReader, BadCountsAndLengthsStayInRange) {
  struct Case {
    int32_t normal, large;
    int32_t expectNormal, expectLarge;
  };
  // Bad counts are clamped to the range 0 to 20 and the record is still accepted: 21 and 50 give
  // 20, -1 gives 0.
  for (const Case& c : {Case{20, 0, 20, 0}, Case{21, 50, 20, 20}, Case{-1, -7, 0, 0},
                        Case{INT32_MIN, INT32_MAX, 0, 20}}) {
    PlyrBytes p;
    p.Put(96, c.normal).Put(56, c.large);
    PlyrDefinition d = Read(p.b);
    EXPECT_EQ(d.normalFidgetCount, c.expectNormal) << c.normal;
    EXPECT_EQ(d.largeFidgetCount, c.expectLarge) << c.large;
  }
  // A name length past the end keeps only the characters present.
  PlyrBytes p("Bo");
  p.b[340] = 200;
  EXPECT_EQ(Read(p.b).name, "Bo");
}

TEST(PlyrReader, TooShortIsRefusedAndLeavesTheOutput) {
  PlyrBytes p;
  PlyrDefinition d;
  d.name = "kept";
  // The buffer itself is long enough; just the stated size is one byte short.
  EXPECT_FALSE(ReadPlyrDefinition(p.b.data(), kPlyrFixedSize - 1, d));
  EXPECT_FALSE(ReadPlyrDefinition(nullptr, 0, d));
  EXPECT_EQ(d.name, "kept");
  // Exactly the fixed part with length 0 is a definition without a name.
  std::vector<uint8_t> fixed(kPlyrFixedSize, 0);
  EXPECT_TRUE(ReadPlyrDefinition(fixed.data(), fixed.size(), d));
  EXPECT_EQ(d.name, "");
}

TEST(PlyrReader, AccessoryPlacementByLayout) {
  PlyrBytes a;
  a.b.resize(kAccessorySize);
  a.Put(4, 700).Put(8, 1).Put(12, 2).Put(20, 701).Put(24, 3).Put(28, 4).Put(36, 702).Put(40, 5).Put(
      44, 6);
  struct Case {
    FigureLayout layout;
    int32_t view, x, y;
  };
  for (const Case& c :
       {Case{FigureLayout::Normal, 700, 1, 2}, Case{FigureLayout::Mirrored, 701, 3, 4},
        Case{FigureLayout::Large, 702, 5, 6}}) {
    AccessoryPlacement out;
    ASSERT_TRUE(ReadAccessoryPlacement(a.b.data(), a.b.size(), c.layout, out));
    EXPECT_EQ(out.view, c.view);
    EXPECT_EQ(out.offsetX, c.x);
    EXPECT_EQ(out.offsetY, c.y);
  }
  AccessoryPlacement out;
  EXPECT_FALSE(ReadAccessoryPlacement(a.b.data(), kAccessorySize - 1, FigureLayout::Large, out));
}

TEST(PlyrFigure, LayoutFlagsChooseThePose) {
  EXPECT_EQ(LayoutOfFlags(0), FigureLayout::Normal);
  EXPECT_EQ(LayoutOfFlags(kLayoutNoPlaque), FigureLayout::Normal);
  EXPECT_EQ(LayoutOfFlags(kLayoutMirrored), FigureLayout::Mirrored);
  // Large wins when both bits are set.
  EXPECT_EQ(LayoutOfFlags(kLayoutLarge | kLayoutMirrored), FigureLayout::Large);
  PlyrDefinition d;
  // Poses 0 and 2 keep their defaults, so 11 and 14 can come just from index 1.
  d.poses[1] = {11, 12, 13, 14};
  CharacterFigure f = FigureOf(d, kLayoutMirrored, kRoomHearts);
  EXPECT_EQ(f.bodyView, 11);
  EXPECT_EQ(f.headOffsetY, 14);
}

TEST(PlyrFigure, WarReplacesHeadView1041InEveryLayout) {
  PlyrDefinition d;
  for (PlyrPose& pose : d.poses) pose = {900, 1041, 1, 1};
  d.idleSync = 1300;
  d.largeFidgetBase = 1500;
  d.largeFidgetCount = 6;
  d.normalFidgetCount = 9;
  for (int32_t flags : {0, kLayoutMirrored, kLayoutLarge}) {
    CharacterFigure f = FigureOf(d, flags, kRoomWar);
    EXPECT_EQ(f.bodyView, 1440);
    EXPECT_EQ(f.headView, 1441);
    EXPECT_EQ(f.headOffsetX, 40);
    EXPECT_EQ(f.headOffsetY, 23);
    EXPECT_EQ(f.idleSync, 0);
    EXPECT_EQ(f.normalFidgetCount, 4);
    EXPECT_EQ(f.normalFidgetViews[3], 1442);
    EXPECT_EQ(f.mirroredFidgetViews[0], 1435);
    EXPECT_EQ(f.fidgetSyncs[2], 1437);
    // The large fidgets pass through from the definition, while its idle sync and normal fidget
    // count are replaced.
    EXPECT_EQ(f.largeFidgetBase, 1500);
    EXPECT_EQ(f.largeFidgetCount, 6);
  }
  // The same definition keeps its own body in another room, so head view 1041 alone does not cause
  // the swap.
  EXPECT_EQ(FigureOf(d, 0, kRoomHearts).bodyView, 900);
}

TEST(PlyrFigure, CharacterNumbersOutsideTheTenLoadTheFirst) {
  // Characters count from 0 and the loaded numbers from 1, hence 9 gives 10.
  EXPECT_EQ(PlyrNumberOf(0), 1);
  EXPECT_EQ(PlyrNumberOf(9), 10);
  EXPECT_EQ(PlyrNumberOf(10), 1);
  EXPECT_EQ(PlyrNumberOf(-3), 1);
}

}  // namespace
