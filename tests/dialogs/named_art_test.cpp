// The pictures behind the names the Controls dialog offers, read back from
// the built archive: no two card backs, no two face sets, no two table
// backgrounds and no two of their previews share their pixels, so every
// name shows a picture of its own; and a card covered in the tightest fan
// still shows which card it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dialogs/ControlsDialog.h"
#include "engine/PixelBuffer.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "shell/LobbyTables.h"
#include "tests/engine/controls_test_world.h"

namespace {

class NamedArtTest : public ctltest::World {
 protected:
  // Cel `cel` (loop 0) of sprite `view` as 15-bit pixels, after its size;
  // empty when the archive has no such sprite.
  std::vector<uint16_t> Pixels(int32_t view, int32_t cel = 0) {
    std::vector<uint16_t> out;
    Resource* r = app->resourceManager->Get(kResourceTexture, view);
    auto* sprite = dynamic_cast<TSprite*>(r);
    if (sprite != nullptr && sprite->GetLoopCount() > 0 && cel < sprite->GetCelCount(0)) {
      const int32_t w = sprite->GetCelWidth(0, cel), h = sprite->GetCelHeight(0, cel);
      PixelBuffer buffer;
      if (w > 0 && h > 0 && buffer.Init(w, h, 2)) {
        sprite->DrawCel(0, cel, buffer, {0, 0, w, h}, {0, 0, w, h});
        out = {static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
        for (int32_t y = 0; y < h; ++y)
          for (int32_t x = 0; x < w; ++x) out.push_back(buffer.GetPixel(x, y));
      }
    }
    if (r != nullptr) app->resourceManager->Release(r);
    return out;
  }
  // Each picture once: a second name with the same pixels is reported.
  void ExpectAllDifferent(const std::vector<std::pair<std::string, std::vector<int32_t>>>& named) {
    std::map<std::vector<uint16_t>, std::string> seen;
    for (const auto& [name, views] : named) {
      std::vector<uint16_t> all;
      for (int32_t view : views) {
        std::vector<uint16_t> p = Pixels(view);
        EXPECT_FALSE(p.empty()) << name << ": no picture " << view;
        all.insert(all.end(), p.begin(), p.end());
      }
      auto [at, fresh] = seen.emplace(all, name);
      EXPECT_TRUE(fresh) << name << " shows the same picture as " << at->second;
    }
  }
};

TEST_F(NamedArtTest, EveryCardBackHasAPictureOfItsOwn) {
  std::vector<std::pair<std::string, std::vector<int32_t>>> backs;
  for (int32_t i = 0; i < kCardBackEntries; ++i)
    backs.push_back({std::to_string(kCardBackViews[i]), {kCardBackViews[i]}});
  ExpectAllDifferent(backs);
}

TEST_F(NamedArtTest, EveryFaceSetHasFacesOfItsOwn) {
  std::vector<std::pair<std::string, std::vector<int32_t>>> sets;
  for (int32_t set : kCardFaceViews) {
    std::vector<int32_t> faces;
    for (int32_t i = 0; i < 52; ++i) faces.push_back(set + i);
    sets.push_back({std::to_string(set), faces});
  }
  ExpectAllDifferent(sets);
}

// The strip of a face that the next card leaves visible in the tightest
// fans any game lays: 12 pixels of the left edge (a fan to the right) and
// 15 of the top (a fan downwards). Within a face set no two of the 52
// cards show the same strip, so the rank and the suit both show in it.
TEST_F(NamedArtTest, ACoveredCardShowsWhichCardItIsInTheTightestFans) {
  struct Strip {
    const char* fan;
    int32_t width, height;
  };
  const Strip strips[] = {{"right", 12, 76}, {"down", 54, 15}};
  for (int32_t set : kCardFaceViews) {
    for (const Strip& strip : strips) {
      SCOPED_TRACE(testing::Message() << "face set " << set << ", fan " << strip.fan);
      std::map<std::vector<uint16_t>, int32_t> seen;
      for (int32_t i = 0; i < 52; ++i) {
        std::vector<uint16_t> face = Pixels(set + i);
        ASSERT_GT(face.size(), 2u);
        const int32_t w = face[0];
        std::vector<uint16_t> visible;
        for (int32_t y = 0; y < strip.height; ++y)
          for (int32_t x = 0; x < strip.width; ++x)
            visible.push_back(face[2 + static_cast<size_t>(y * w + x)]);
        auto [at, fresh] = seen.emplace(visible, i);
        EXPECT_TRUE(fresh) << "card " << i << " shows the same strip as card " << at->second;
      }
    }
  }
}

// Every game's name in the lobby's game lists ends inside its button, in
// each of the button's four looks: the strip just inside the right edge
// holds no ink.
TEST_F(NamedArtTest, EveryGameNameEndsInsideItsListButton) {
  for (const SolitaireList& list : kSolitaireLists) {
    for (int32_t cel = 0; cel < 4 * list.count; ++cel) {
      SCOPED_TRACE(testing::Message()
                   << list.title << ", button " << cel / 4 << " cel " << cel % 4);
      std::vector<uint16_t> p = Pixels(list.buttonView, cel);
      ASSERT_GT(p.size(), 2u);
      const int32_t w = p[0], h = p[1];
      int32_t ink = 0;
      for (int32_t y = 4; y < h - 4; ++y)
        for (int32_t x = w - 6; x < w - 3; ++x) {
          const uint16_t px = p[2 + static_cast<size_t>(y * w + x)];
          const int32_t r = (px >> 10) & 31, g = (px >> 5) & 31, b = px & 31;
          if (r < 16 && g < 16 && b < 16) ++ink;
        }
      EXPECT_EQ(ink, 0);
    }
  }
}

TEST_F(NamedArtTest, EveryBackgroundAndItsPreviewHaveAPictureOfTheirOwn) {
  std::vector<std::pair<std::string, std::vector<int32_t>>> tables, previews;
  for (const BackgroundEntry& e : kBackgroundChoices) {
    if (e.background > 0) tables.push_back({e.name, {e.background}});
    previews.push_back({e.name, {e.preview}});
  }
  ExpectAllDifferent(tables);
  ExpectAllDifferent(previews);
}

}  // namespace
