// Every picture the shell's rooms show is in the built archive, at the size
// the rooms expect.
#include <gtest/gtest.h>

#include "engine/Resource.h"
#include "engine/TSprite.h"
#include "shell/RoomEnd.h"
#include "shell/RoomTable.h"
#include "tests/shell/ShellWorld.h"

namespace {

using ShellResourcesTest = shelltest::ShellWorld;

TEST_F(ShellResourcesTest, TheRoomsPicturesAreBuilt) {
  std::vector<int32_t> screens = {9998, kStandInBackdrop, 4053};
  for (int32_t n : RoomEnd::kClosingPictures) screens.push_back(n);
  for (int32_t n : screens) {
    SCOPED_TRACE(n);
    Resource* r = app->resourceManager->Get(kResourceTexture, n);
    // The cast gives null both for a missing resource and for one of another type, so a single
    // check covers the two.
    auto* sprite = dynamic_cast<TSprite*>(r);
    ASSERT_NE(sprite, nullptr);
    // Must hold before the calls below, which index loop 0 and cel 0.
    ASSERT_EQ(sprite->GetLoopCount(), 1);
    EXPECT_EQ(sprite->GetCelCount(0), 1);
    EXPECT_EQ(sprite->GetCelWidth(0, 0), 640);
    EXPECT_EQ(sprite->GetCelHeight(0, 0), 480);
    // Pairs with the Get above, once per picture.
    app->resourceManager->Release(r);
  }
}

TEST_F(ShellResourcesTest, EveryRoomOfTheTableHasANamePlaqueOnTheTable) {
  Resource* r = app->resourceManager->Get(kResourceTexture, kStandInPlaques);
  auto* sprite = dynamic_cast<TSprite*>(r);
  ASSERT_NE(sprite, nullptr);
  // One cel per row of the room table, so adding a room without a plaque fails here.
  ASSERT_EQ(sprite->GetCelCount(0), static_cast<int32_t>(kRoomTableSize));
  for (int32_t cel = 0; cel < sprite->GetCelCount(0); ++cel) {
    int32_t x = sprite->GetCelOffsetX(0, cel), y = sprite->GetCelOffsetY(0, cel);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    // Offset plus size must stay on the 640 by 480 screen: a cel 50 wide at x 600 would end at 650
    // and fail.
    EXPECT_LE(x + sprite->GetCelWidth(0, cel), 640);
    EXPECT_LE(y + sprite->GetCelHeight(0, cel), 480);
  }
  app->resourceManager->Release(r);
}

}  // namespace
