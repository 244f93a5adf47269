// Fonts and texts: the FONT reader's checks, word wrap, justification,
// clipping, the font fallback and what the glyphs draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/Font.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivText.h"
#include "tests/engine/controls_test_world.h"

namespace {

using ctltest::EncodeFont;
using ctltest::FixedFont;
using ctltest::FontSpec;

// Copies by length, so zero bytes inside the encoded font survive; a copy that stopped at the
// first zero would cut the record short.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(FontRecordTest, ReadsHeaderAndGlyphsFieldByField) {
  FontSpec fixed = FixedFont(29100, 10, 12);
  // The spacing is signed: -1 must come back as -1, not as a large positive number.
  fixed.spacing = -1;
  fixed.extraRight = 1;
  std::vector<uint8_t> bytes = Bytes(EncodeFont(fixed));
  FontData font;
  ASSERT_TRUE(ReadFont(bytes.data(), bytes.size(), font));
  EXPECT_EQ(font.GlyphSprite(), 29100);
  EXPECT_EQ(font.Spacing(), -1);
  EXPECT_EQ(font.ExtraRight(), 1);
  EXPECT_EQ(font.LineHeight(), 12);
  EXPECT_EQ(font.GlyphCount(), 128);
  // Glyph edges are inclusive, so a cel 10 wide and 12 high ends at right 9 and bottom 11.
  EXPECT_EQ(font.glyphs[65].right, 9);
  EXPECT_EQ(font.glyphs[65].bottom, 11);
}

// A record of three bytes, one that claims 257 glyphs and one that claims 129 while holding 128
// must each fail.
TEST(FontRecordTest, DamagedRecordsAreRefused) {
  FontSpec many = FixedFont(29100, 10, 12);
  many.countOverride = 257;
  FontSpec shortRecords = FixedFont(29100, 10, 12);
  shortRecords.countOverride = 129;
  const std::vector<std::string> damaged = {std::string("\x01\x02\x03", 3), EncodeFont(many),
                                            EncodeFont(shortRecords)};
  for (const std::string& d : damaged) {
    std::vector<uint8_t> bytes = Bytes(d);
    FontData font;
    // The header is dirtied before the read. After a refusal the sprite and the count must both
    // read 0, neither left over nor half filled from the damaged record.
    font.header[0] = 7;
    EXPECT_FALSE(ReadFont(bytes.data(), bytes.size(), font));
    EXPECT_EQ(font.GlyphSprite(), 0);
    EXPECT_EQ(font.GlyphCount(), 0);
  }
}

TEST(FontRecordTest, GlyphMustLieInsideTheCel) {
  // A glyph is filled in as top, left, bottom, right. In a 10 by 10 cel, right 9 is the last
  // column, so one extra pixel (9 + 1 = 10) puts the glyph outside, while right 8 with the same
  // extra still fits. The third case fails because its left, 5, lies beyond its right, 4.
  struct Case {
    FontGlyph g;
    int32_t extraRight;
    bool inside;
  } cases[] = {
      {{0, 0, 9, 9}, 0, true},   {{0, 0, 9, 9}, 1, false}, {{0, 5, 9, 4}, 0, false},
      {{0, 0, 10, 9}, 0, false}, {{2, 3, 8, 8}, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GlyphInsideCel(c.g, c.extraRight, 0, 10, 10), c.inside)
        << c.g.left << "," << c.g.right;
}

// Right and bottom are exclusive here, unlike glyph edges: rectangles that meet at x = 10 share no
// area. The first pair overlaps from 5 to 10 both ways, 5 * 5 = 25.
TEST(IntersectionAreaTest, OverlapAndTouching) {
  EXPECT_EQ(IntersectionArea({0, 0, 10, 10}, {5, 5, 20, 20}), 25);
  EXPECT_EQ(IntersectionArea({0, 0, 10, 10}, {10, 0, 20, 10}), 0);
  EXPECT_EQ(IntersectionArea({0, 0, 10, 10}, {2, 3, 4, 5}), 4);
}

// Texts with a 10-pixel fixed font (FONT 40) and the real fonts.
class TextTest : public ctltest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    AddLooseFile("40.FNT", EncodeFont(FixedFont(29140, 10, 12)));
    AddLooseFile("29140.TEX", ctltest::SolidSprite(10, 12));
  }
  // Plane, font and width are set before the text and Init. Tests that call SetText again later
  // measure at once, without a second Init.
  kivText* MakeText(const char* s, int32_t width, int32_t font = 40) {
    auto* t = new kivText();
    t->SetPlane(Plane0());
    t->SetFont(font);
    t->SetWidth(width);
    t->SetText(s);
    t->Init();
    t->Show();
    return t;
  }
  // The lines as (start, next start, width).
  std::vector<std::vector<int32_t>> Lines(const kivText& t) {
    std::vector<std::vector<int32_t>> lines;
    int32_t start = 0, n = static_cast<int32_t>(std::string(t.GetText()).size());
    // The body runs before the test, so an empty text still gives one line. The loop ends only if
    // NextLine moves the next start forward.
    do {
      int32_t ls = 0, ns = 0, w = 0;
      t.NextLine(start, ls, ns, w);
      // When skipping blanks leads past the end, the rest held nothing to show and is not counted
      // as a line.
      if (ls >= n && !lines.empty()) break;
      lines.push_back({ls, ns, w});
      start = ns;
    } while (start < n);
    return lines;
  }
};

TEST_F(TextTest, WrapsAtTheBlankBeforeTheWordThatDoesNotFit) {
  kivText* t = MakeText("abcd efgh ijkl", 100);
  auto lines = Lines(*t);
  ASSERT_EQ(lines.size(), 2u);
  // Nine characters take 90 pixels; the blank and "ijkl" would make 140. The next start is 9, the
  // blank itself, which the second call then skips to begin at 10.
  EXPECT_EQ(lines[0], (std::vector<int32_t>{0, 9, 90}));
  EXPECT_EQ(lines[1], (std::vector<int32_t>{10, 14, 40}));  // its leading blank skipped
  EXPECT_EQ(t->GetWrappedHeight(), 24);
  EXPECT_EQ(t->GetWrappedWidth(), 90);
}

TEST_F(TextTest, LongWordIsCutAtTheBoxEdgeAndNewlineEndsALine) {
  kivText* t = MakeText("abcdefghijklmno", 100);
  auto lines = Lines(*t);
  ASSERT_EQ(lines.size(), 2u);
  // Ten characters fill the 100 pixels exactly and still count as fitting.
  EXPECT_EQ(lines[0], (std::vector<int32_t>{0, 10, 100}));
  EXPECT_EQ(lines[1], (std::vector<int32_t>{10, 15, 50}));
  t->SetText("ab\ncd");
  lines = Lines(*t);
  ASSERT_EQ(lines.size(), 2u);
  // The next start, 3, lies past the newline, but the line's width covers just "ab".
  EXPECT_EQ(lines[0], (std::vector<int32_t>{0, 3, 20}));
  EXPECT_EQ(t->GetTextWidth(), 50);  // the newline counts as a blank
}

TEST_F(TextTest, MissingOrDamagedFontFallsBackToFontTwo) {
  FontSpec damaged = FixedFont(29140, 10, 12);
  damaged.countOverride = 300;
  AddLooseFile("41.FNT", EncodeFont(damaged));
  // Font 39 is given no file here and font 41 claims 300 glyphs; both must end as a usable font 2,
  // with a line height and a glyph sprite.
  for (int32_t n : {39, 41}) {
    kivText* t = MakeText("x", 100, n);
    EXPECT_EQ(t->GetFont(), 2) << n;
    EXPECT_GT(t->GetLineHeight(), 0);
    EXPECT_NE(t->GetGlyphSprite(), nullptr);
  }
}

TEST_F(TextTest, ClippedTextDropsCharactersUntilItFits) {
  kivText* t = MakeText(nullptr, 100);
  t->SetTextClipped("abcdefghijklm");  // 130 pixels in a 100-pixel box
  // Clipping is stricter than wrapping: ten characters would be exactly 100 pixels wide and are
  // cut to nine, since the text must stay narrower than the box.
  EXPECT_STREQ(t->GetText(), "abcdefghi");
  EXPECT_LT(t->GetTextWidth(), 100);
}

TEST_F(TextTest, CodesTheFontLacksShowAsQuestionMarks) {
  FontSpec narrow = FixedFont(29140, 10, 12);
  narrow.glyphs[static_cast<int>('?')] = {0, 0, 11, 4};  // 5 wide
  AddLooseFile("42.FNT", EncodeFont(narrow));
  // The font holds codes 0 to 127, so both bytes (233 and 128) lie beyond it. Two question marks
  // of 5 pixels make 10; any other glyph would give 10 each.
  kivText* t = MakeText("\xE9\x80", 100, 42);
  EXPECT_EQ(t->GetTextWidth(), 10);
}

TEST_F(TextTest, CentredTextDrawsInTheMiddleOfTheBox) {
  kivText* t = MakeText("ab", 100);
  t->SetHeight(40);
  t->SetPosition(100, 100);
  t->SetJustify(kJustifyCenter | kJustifyMiddle);
  Repaint();
  // 20 pixels of glyphs centred in 100: x 140-159; 12 rows centred in 40: y 114-125.
  EXPECT_EQ(PixelAt(139, 120), 0u);
  // Each edge is probed one pixel inside and one outside, so a shift by a single pixel fails the
  // test.
  EXPECT_EQ(PixelAt(140, 120), 0xF80000u);
  EXPECT_EQ(PixelAt(159, 120), 0xF80000u);
  EXPECT_EQ(PixelAt(160, 120), 0u);
  EXPECT_EQ(PixelAt(150, 113), 0u);
  EXPECT_EQ(PixelAt(150, 114), 0xF80000u);
  EXPECT_EQ(PixelAt(150, 125), 0xF80000u);
  EXPECT_EQ(PixelAt(150, 126), 0u);
}

TEST_F(TextTest, GlyphOutsideTheSpriteKeepsItsAdvanceButDrawsNothing) {
  FontSpec broken = FixedFont(29140, 10, 12);
  // Columns 5000 to 5009 are 10 wide but far outside the 10-pixel sprite. The width still counts,
  // so "c" lands at x 20 and the probes at 5, 15 and 25 hit the middle of each letter.
  broken.glyphs[static_cast<int>('b')] = {0, 5000, 11, 5009};
  AddLooseFile("43.FNT", EncodeFont(broken));
  kivText* t = MakeText("abc", 100, 43);
  t->SetPosition(0, 200);
  Repaint();
  EXPECT_EQ(t->GetTextWidth(), 30);
  EXPECT_EQ(PixelAt(5, 205), 0xF80000u);
  EXPECT_EQ(PixelAt(15, 205), 0u);
  EXPECT_EQ(PixelAt(25, 205), 0xF80000u);
}

TEST_F(TextTest, RealFontsHaveTheirLineHeightsAndReadableGlyphs) {
  for (int32_t n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 21, 22}) {
    kivText* t = MakeText("Hello", 200, n);
    // The number must be kept: a font that failed to load would report 2 instead.
    EXPECT_EQ(t->GetFont(), n);
    EXPECT_GE(t->GetLineHeight(), 11) << n;
    EXPECT_LE(t->GetLineHeight(), 20) << n;
    EXPECT_GT(t->GetTextWidth(), 20) << n;
  }
  kivText* list = MakeText("x", 100, 5);
  EXPECT_LE(list->GetLineHeight(), 15);  // list rows are 15 pixels apart
}

}  // namespace
