// The fonts and control pictures the controls load exist in the built
// archive with the cels the controls expect.
#include <gtest/gtest.h>

#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/controls/Font.h"
#include "tests/engine/controls_test_world.h"

namespace {

// Loads fonts and control pictures through the application's resource manager and checks that each
// has the shape the controls rely on. Each resource fetched with Get is handed back with Release
// after its last use. A font record names the sprite that holds its glyphs, so the font test reads
// the record first and then follows it to the picture.
class ControlResourcesTest : public ctltest::World {
 protected:
  // Loop 0's cel count of sprite n, or -1 when it is missing.
  int32_t Cels(int32_t n) {
    Resource* r = app->resourceManager->Get(kResourceTexture, n);
    // The cast gives null both for a missing resource and for one that is not a sprite, so either
    // case ends as -1.
    auto* s = dynamic_cast<TSprite*>(r);
    int32_t cels = s && s->GetLoopCount() > 0 ? s->GetCelCount(0) : -1;
    // Released only after the cel count is read, since s points at the same object.
    if (r) app->resourceManager->Release(r);
    return cels;
  }
};

TEST_F(ControlResourcesTest, ControlPicturesHaveTheirCels) {
  struct Case {
    int32_t view, cels;
  } cases[] = {{2, 1},     {25003, 8}, {25004, 8}, {25009, 4}, {25010, 4}, {25012, 1}, {25013, 1},
               {25017, 6}, {25018, 6}, {25019, 4}, {25021, 1}, {25022, 4}, {25060, 1}, {25098, 4},
               {25099, 4}, {25100, 1}, {25146, 6}, {25166, 1}, {25950, 1}};
  for (const Case& c : cases) EXPECT_EQ(Cels(c.view), c.cels) << c.view;
}

TEST_F(ControlResourcesTest, EveryFontCoversSevenBitCodesInsideItsSprite) {
  for (int32_t n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 19, 21, 22}) {
    SCOPED_TRACE(n);
    Resource* r = app->resourceManager->Get(kResourceFont, n);
    ASSERT_NE(r, nullptr);
    FontData font;
    ASSERT_TRUE(ReadFont(static_cast<const uint8_t*>(r->GetData()), r->GetSize(), font));
    app->resourceManager->Release(r);
    EXPECT_EQ(font.GlyphCount(), 128);
    Resource* g = app->resourceManager->Get(kResourceTexture, font.GlyphSprite());
    auto* sprite = dynamic_cast<TSprite*>(g);
    ASSERT_NE(sprite, nullptr);
    // Each glyph's rectangle is checked together with the font's extra right and bottom pixels,
    // against cel 0 of loop 0.
    for (int32_t c = 0; c < font.GlyphCount(); ++c)
      EXPECT_TRUE(GlyphInsideCel(font.glyphs[c], font.ExtraRight(), font.ExtraBottom(),
                                 sprite->GetCelWidth(0, 0), sprite->GetCelHeight(0, 0)))
          << c;
    // A blank draws nothing; a letter has opaque ink.
    const FontGlyph& a = font.glyphs['A'];
    bool ink = false;
    // The glyph's right and bottom edges are inclusive, hence <= in both loops. One solid pixel is
    // enough.
    for (int32_t y = a.top; y <= a.bottom; ++y)
      for (int32_t x = a.left; x <= a.right; ++x) ink = ink || sprite->IsPixelSolid(0, 0, x, y);
    EXPECT_TRUE(ink);
    app->resourceManager->Release(g);
  }
}

}  // namespace
