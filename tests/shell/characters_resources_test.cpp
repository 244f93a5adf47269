// The built figures of the computer characters, the portraits and the name
// plates: every definition reads back through the game's own reader, every
// view it names is in the archive with the cels the scripts show, every
// track names cels inside the view it animates, and a seated figure shows
// on the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/kiv/kivRailCycle.h"
#include "shell/Game.h"
#include "shell/RoomChar.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterHabits.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plyr.h"
#include "shell/players/SeatRules.h"
#include "tests/shell/ShellWorld.h"

namespace {

constexpr int32_t kMouthCelCount = 8;
constexpr int32_t kLucien = 5, kDusty = 3, kBarnaby = 0, kCrispin = 7;
constexpr int32_t kFaces = 15;  // pictures 0-14 are faces 10-24
constexpr int32_t kGestureCelsNeeded = 63 + kMouthCelCount;
constexpr std::array<int32_t, 3> kAllLayouts{0, kLayoutMirrored, kLayoutLarge};

struct TrackEntry {
  uint16_t sound = 0, rest = 0;
  std::vector<uint16_t> cels;
};

class CharacterResources : public shelltest::ShellWorld {
 protected:
  ResourceManager& Resources() { return *app->resourceManager; }

  // Cels of loop 0 of a view; 0 when the view is missing.
  int32_t Cels(int32_t view) {
    Resource* r = Resources().Get(kResourceTexture, view);
    auto* sprite = dynamic_cast<TSprite*>(r);
    int32_t cels = sprite && sprite->GetLoopCount() > 0 ? sprite->GetCelCount(0) : 0;
    if (r) Resources().Release(r);
    return cels;
  }
  std::vector<uint8_t> Bytes(int32_t type, int32_t number) {
    Resource* r = Resources().Get(type, number);
    std::vector<uint8_t> bytes;
    if (r && r->GetData() && r->GetSize() > 0) {
      auto* data = static_cast<const uint8_t*>(r->GetData());
      bytes.assign(data, data + r->GetSize());
    }
    if (r) Resources().Release(r);
    return bytes;
  }
  // The entries of a SYNC track, read through the game's own entry walk.
  std::vector<TrackEntry> Track(int32_t number) {
    std::vector<uint8_t> b = Bytes(kResourceSync, number);
    std::vector<TrackEntry> entries;
    auto word = [&b](size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); };
    int32_t count = SyncEntryCount(b.data(), b.size());
    for (int32_t i = 0; i < count; ++i) {
      size_t at = 0;
      if (!SyncEntryOffset(b.data(), b.size(), i, at)) break;
      TrackEntry e;
      e.sound = word(at);
      e.rest = word(at + 2);
      uint16_t pairs = word(at + 4);
      for (uint16_t p = 0; p < pairs; ++p) e.cels.push_back(word(at + 6 + 4u * p));
      entries.push_back(e);
    }
    return entries;
  }
  PlyrDefinition Definition(int32_t number) {
    std::vector<uint8_t> b = Bytes(kPlyrResourceType, number);
    PlyrDefinition d;
    EXPECT_TRUE(ReadPlyrDefinition(b.data(), b.size(), d)) << "PLYR " << number;
    return d;
  }
  // A silent track of at least one entry whose cels all lie in the view.
  void ExpectTrackFits(int32_t track, int32_t view) {
    SCOPED_TRACE("track " + std::to_string(track) + " on view " + std::to_string(view));
    int32_t cels = Cels(view);
    ASSERT_GT(cels, 0);
    std::vector<TrackEntry> entries = Track(track);
    ASSERT_FALSE(entries.empty());
    for (const TrackEntry& e : entries) {
      EXPECT_EQ(e.sound, kivRailCycle::kNone);
      EXPECT_TRUE(e.rest == kivRailCycle::kNone || e.rest < cels);
      EXPECT_FALSE(e.cels.empty());
      for (uint16_t cel : e.cels) EXPECT_LT(cel, cels);
    }
  }
};

TEST_F(CharacterResources, EveryDefinitionReadsBackWithItsName) {
  std::vector<int32_t> bases;
  for (int32_t c = 0; c < kComputerCharacters; ++c) {
    PlyrDefinition d = Definition(PlyrNumberOf(c));
    EXPECT_EQ(d.name, Game::GetComputerName(c));
    EXPECT_NE(d.speechBase, 0) << c;
    EXPECT_NE(d.idleSync, 0) << c;
    EXPECT_GT(d.normalFidgetCount, 0) << c;
    EXPECT_GT(d.largeFidgetCount, 0) << c;
    bases.push_back(d.speechBase);
  }
  std::sort(bases.begin(), bases.end());
  EXPECT_EQ(std::adjacent_find(bases.begin(), bases.end()), bases.end()) << "speech bases repeat";
  // The gesturing painter speaks in the letter ranges; the captain's parrot
  // talks along.
  EXPECT_TRUE(InLetterRange(Definition(PlyrNumberOf(kLucien)).speechBase));
  int32_t captain = Definition(PlyrNumberOf(kBarnaby)).speechBase;
  EXPECT_GE(captain, 16000);
  EXPECT_LE(captain, 16999);
}

TEST_F(CharacterResources, EveryLayoutHasItsBodyHeadAndIdleViews) {
  for (int32_t c = 0; c < kComputerCharacters; ++c) {
    PlyrDefinition d = Definition(PlyrNumberOf(c));
    for (int32_t flags : kAllLayouts) {
      SCOPED_TRACE(Game::GetComputerName(c) + " layout " + std::to_string(flags));
      CharacterFigure f = FigureOf(d, flags, kRoomHearts);
      EXPECT_GE(Cels(f.bodyView), 1);
      int32_t mouths = c == kLucien ? kGestureCelsNeeded : kMouthCelCount;
      EXPECT_GE(Cels(f.headView), mouths);
      // The figure's head sits in the seat's box.
      EXPECT_GE(f.headOffsetX, 0);
      EXPECT_GE(f.headOffsetY, 0);
      EXPECT_LT(f.headOffsetX, (flags & kLayoutLarge) ? 233 : 100);
      EXPECT_LT(f.headOffsetY, (flags & kLayoutLarge) ? 196 : 84);
      ExpectTrackFits(d.idleSync, f.headIdleViews[static_cast<size_t>(LayoutOfFlags(flags))]);
    }
  }
}

TEST_F(CharacterResources, EveryFidgetTrackNamesCelsOfItsViews) {
  for (int32_t c = 0; c < kComputerCharacters; ++c) {
    SCOPED_TRACE(Game::GetComputerName(c));
    PlyrDefinition d = Definition(PlyrNumberOf(c));
    for (int32_t k = 0; k < d.normalFidgetCount; ++k) {
      ExpectTrackFits(d.fidgetSyncs[static_cast<size_t>(k)],
                      d.normalFidgetViews[static_cast<size_t>(k)]);
      ExpectTrackFits(d.fidgetSyncs[static_cast<size_t>(k)],
                      d.mirroredFidgetViews[static_cast<size_t>(k)]);
    }
    if (c == kCrispin) continue;  // his large fidgets are the fixed pairs below
    for (int32_t k = 0; k < d.largeFidgetCount; ++k)
      ExpectTrackFits(d.fidgetSyncs[static_cast<size_t>(k)], d.largeFidgetBase + k);
  }
  PlyrDefinition chef = Definition(PlyrNumberOf(kCrispin));
  EXPECT_EQ(chef.largeFidgetBase, 1235);
  EXPECT_EQ(chef.largeFidgetCount, 10);
  struct Pair {
    int32_t view, track;
  };
  for (Pair p : {Pair{1235, 1138}, Pair{1237, 1140}, Pair{1241, 1144}, Pair{1243, 1146}})
    ExpectTrackFits(p.track, p.view);
}

TEST_F(CharacterResources, TheParrotHasABeakForEveryMouthCel) {
  PlyrDefinition d = Definition(PlyrNumberOf(kBarnaby));
  ASSERT_NE(d.accessoryNumber, 0);
  std::vector<uint8_t> b = Bytes(kPlyrResourceType, d.accessoryNumber);
  for (FigureLayout layout : {FigureLayout::Normal, FigureLayout::Mirrored, FigureLayout::Large}) {
    AccessoryPlacement placement;
    ASSERT_TRUE(ReadAccessoryPlacement(b.data(), b.size(), layout, placement));
    EXPECT_EQ(Cels(placement.view), kMouthCelCount);
  }
  // The sign-in preview reads the normal view at 72 as well.
  ASSERT_GE(b.size(), 76u);
  AccessoryPlacement normal;
  ASSERT_TRUE(ReadAccessoryPlacement(b.data(), b.size(), FigureLayout::Normal, normal));
  EXPECT_EQ(static_cast<int32_t>(b[72] | (b[73] << 8) | (b[74] << 16) | (b[75] << 24)),
            normal.view);
  for (int32_t c = 1; c < kComputerCharacters; ++c)
    EXPECT_EQ(Definition(PlyrNumberOf(c)).accessoryNumber, 0) << c;
}

TEST_F(CharacterResources, TheGesturesHaveEveryViewAndCelTheScriptShows) {
  PlyrDefinition d = Definition(PlyrNumberOf(kLucien));
  for (int32_t flags : {0, kLayoutMirrored}) {
    CharacterFigure f = FigureOf(d, flags, kRoomHearts);
    EXPECT_EQ(f.bodyView, flags ? kGestureFigureB : kGestureFigureA);
    for (char letter : {'a', 'e', 'm'}) {
      SCOPED_TRACE(std::string(1, letter) + " layout " + std::to_string(flags));
      std::optional<Gesture> g = GestureOf(f.bodyView, letter);
      ASSERT_TRUE(g.has_value());
      EXPECT_GE(Cels(g->gestureView), 2);
      EXPECT_GT(Cels(g->bodyView), g->bodyCel);
      EXPECT_GE(Cels(f.headView), g->headCel + kMouthCelCount);
    }
  }
}

TEST_F(CharacterResources, DustyTakesHerOwnFigureAtTheWarTable) {
  PlyrDefinition d = Definition(PlyrNumberOf(kDusty));
  for (int32_t flags : {0, kLayoutMirrored}) {
    SCOPED_TRACE(flags);
    EXPECT_EQ(FigureOf(d, flags, kRoomHearts).headView, 1041);
    CharacterFigure war = FigureOf(d, flags, kRoomWar);
    EXPECT_EQ(war.bodyView, 1440);
    EXPECT_GE(Cels(war.bodyView), 1);
    EXPECT_GE(Cels(war.headView), kMouthCelCount);
    ASSERT_EQ(war.normalFidgetCount, 4);
    for (int32_t k = 0; k < war.normalFidgetCount; ++k)
      ExpectTrackFits(war.fidgetSyncs[static_cast<size_t>(k)],
                      war.normalFidgetViews[static_cast<size_t>(k)]);
  }
}

TEST_F(CharacterResources, EveryPortraitBlinksWithinItsCels) {
  for (int32_t picture = 0; picture < kFaces; ++picture) {
    int32_t face = picture + 10;
    int32_t blink = BlinkSyncOf(picture);
    for (auto [layout, mirror] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
      SCOPED_TRACE("picture " + std::to_string(picture) + " layout " + std::to_string(layout) +
                   " mirror " + std::to_string(mirror));
      int32_t view = Game::GetPortraitView(face, layout, mirror);
      int32_t cels = Cels(view);
      ASSERT_GE(cels, 1);
      // A view of several cels blinks; a face without a blink is one cel.
      EXPECT_EQ(cels > 1, blink != 0);
      if (blink != 0) ExpectTrackFits(blink, view);
    }
  }
  // The Players dialog's sheet: the ten characters, then the fifteen faces.
  EXPECT_EQ(Cels(Game::GetPortraitView(10, 0, 0)), kComputerCharacters + kFaces);
}

TEST_F(CharacterResources, EveryNamePlateFitsItsName) {
  for (int32_t room : {kRoomHearts, kRoomCribbage})
    for (int32_t location : {kRoomSpaceLobby, kRoomMainLobby})
      for (bool lit : {true, false}) {
        int32_t view = PlaqueViewOf(room, location, lit);
        SCOPED_TRACE(view);
        Resource* r = Resources().Get(kResourceTexture, view);
        auto* sprite = dynamic_cast<TSprite*>(r);
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->GetCelCount(0), 1);
        // Wide as the seat's box less the plate's indent, high as the name.
        EXPECT_EQ(sprite->GetCelWidth(0, 0), 98);
        EXPECT_EQ(sprite->GetCelHeight(0, 0), 27);
        Resources().Release(r);
      }
}

// The character test room shows one large figure; hiding it must change a
// good part of its box, the head's part included.
class CharacterPicture : public shelltest::ShellWorld {
 protected:
  std::string ExtraSettings() const override { return "RoomChar=5\r\n"; }
  std::vector<uint32_t> Shot() {
    Frames(3);
    return Backend().Picture().pixels;
  }
  // Pixels that differ inside (x, y, w, h).
  int32_t Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int32_t x,
                  int32_t y, int32_t w, int32_t h) {
    int32_t width = Backend().Picture().width, n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i)
        if (a[static_cast<size_t>(j * width + i)] != b[static_cast<size_t>(j * width + i)]) ++n;
    return n;
  }
};

TEST_F(CharacterPicture, TheSeatedFigureShowsOverTheTable) {
  Enter(kRoomCharacterTest);
  auto* room = dynamic_cast<RoomChar*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  BoardCharacter* seat = room->GetCharacter();
  ASSERT_NE(seat, nullptr);
  ASSERT_EQ(seat->GetCharacterNumber(), kLucien);
  std::vector<uint32_t> shown = Shot();
  seat->Hide(true);
  std::vector<uint32_t> hidden = Shot();
  const int32_t x = RoomChar::kCharacterX, y = RoomChar::kCharacterY;
  EXPECT_GT(Changed(shown, hidden, x, y, 233, 196), 233 * 196 / 4);
  // The head: the upper middle of the box.
  EXPECT_GT(Changed(shown, hidden, x + 80, y + 30, 73, 60), 73 * 60 / 2);
}

}  // namespace
