// The family games' shared bases: the pile's thickness picture and place,
// the card-face family and the game counters' reset.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/family/common/MyCardGame.h"
#include "games/family/common/MyCardStack.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"

namespace {

// A pile standing for a fixed number of cards.
class CountedPile : public MyCardStack {
 public:
  // Returns the plain field, so a test can claim any number of cards, even a negative one, without
  // building real cards.
  int16_t GetCardCount() const override { return count; }
  int16_t count = 0;
};

TEST(MyCardStackImage, ThicknessAndPlaceFollowTheCount) {
  struct Case {
    int16_t count;
    // With home at (100, 50), 2 to 5 cards shift the pile by (-3, +4), 6 to 10 by (-1, +2), and
    // both a single card and 11 or more by (+1, 0).
    int32_t x, y;        // the pile's place (home 100, 50)
    int32_t picture;     // the regular thickness picture, 0 none shown
    int32_t spacePicture;
  } cases[] = {
      {1, 101, 50, 0, 0},          {2, 97, 54, 27631, 27756},  {5, 97, 54, 27631, 27756},
      {6, 99, 52, 27630, 27755},   {10, 99, 52, 27630, 27755}, {11, 101, 50, 27629, 27754},
      {52, 101, 50, 27629, 27754},
  };
  for (const Case& c : cases) {
    // Styles 0 and 2 share the regular pictures; style 1 alone takes the space picture.
    for (int16_t style : {0, 1, 2}) {
      CountedPile pile;
      pile.Init();
      pile.SetHome(100, 50);
      pile.count = c.count;
      pile.UpdateImage(style);
      SCOPED_TRACE(testing::Message() << c.count << " cards, style " << style);
      EXPECT_EQ(pile.GetX(), c.x);
      EXPECT_EQ(pile.GetY(), c.y);
      EXPECT_TRUE(pile.IsShown());
      kivView* thickness = pile.GetThicknessView();
      ASSERT_NE(thickness, nullptr);
      EXPECT_EQ(thickness->IsShown(), c.picture != 0);
      // A single card is shown without a thickness view, so that view's picture and place have no
      // expected values then.
      if (c.picture != 0) {
        EXPECT_EQ(thickness->GetView(), style == 1 ? c.spacePicture : c.picture);
        // The thickness view stands ten to the left of home and does not follow the pile's own
        // shifts.
        EXPECT_EQ(thickness->GetX(), 90);
        EXPECT_EQ(thickness->GetY(), 50);
        EXPECT_EQ(thickness->GetPriority(), 1);
      }
    }
  }
}

TEST(MyCardStackImage, AnEmptyPileHidesWithItsThickness) {
  CountedPile pile;
  pile.Init();
  pile.SetHome(10, 10);
  // Seven cards first bring both views on screen, so the hiding below is a change made by
  // UpdateImage and not the starting state.
  pile.count = 7;
  pile.UpdateImage(0);
  ASSERT_TRUE(pile.GetThicknessView()->IsShown());
  for (int16_t empty : {0, -1}) {
    pile.count = empty;
    pile.UpdateImage(0);
    EXPECT_FALSE(pile.IsShown());
    EXPECT_FALSE(pile.GetThicknessView()->IsShown());
  }
}

TEST(CardFaceStyleOfProfile, FollowsTheFacesNotTheBack) {
  UserProfile profile;
  // The profile is a global pointer. It is put back at the end, because it would otherwise point
  // at a local object that is gone once the test returns.
  UserProfile* saved = gUserProfile;
  gUserProfile = &profile;
  struct Case {
    int32_t faces;
    int16_t style;
  } cases[] = {{2800, 0}, {27023, 0}, {27075, 2}, {27127, 1}, {12345, 0}};
  for (const Case& c : cases) {
    // Each face set is tried with several backs, and the style must not change. A face set that is
    // not recognised, such as 12345, gives style 0.
    for (int32_t back : {27001, 27022, 27757}) {
      profile.cardFaceSet = c.faces;
      profile.cardBack = back;
      EXPECT_EQ(CardFaceStyle(), c.style) << c.faces << " with back " << back;
    }
  }
  gUserProfile = saved;
}

TEST(MyCardGameReset, EveryCounterButThePreGameFlag) {
  MyCardGame game;
  game.preGame = 1;
  // The counters start at values that differ from the expected ones, so each check proves that the
  // reset wrote the field. Two of them, reservedC and reservedFlag, reset to 1 and not to 0.
  game.reservedA = game.reservedB = game.turnIndex = game.dealCount = 9;
  game.reservedC = 0;
  game.reservedFlag = 0;
  game.roundOver = game.personMayAct = 1;
  game.ResetGameState();
  EXPECT_EQ(game.preGame, 1);
  EXPECT_EQ(game.reservedA, 0);
  EXPECT_EQ(game.reservedB, 0);
  EXPECT_EQ(game.turnIndex, 0);
  EXPECT_EQ(game.dealCount, 0);
  EXPECT_EQ(game.reservedC, 1);
  EXPECT_EQ(game.reservedFlag, 1);
  EXPECT_EQ(game.roundOver, 0);
  EXPECT_EQ(game.personMayAct, 0);
  // The second reset starts from 0, which shows that the flag is left alone and not set to 1.
  game.preGame = 0;
  game.ResetGameState();
  EXPECT_EQ(game.preGame, 0);
}

}  // namespace
