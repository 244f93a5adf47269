// The local player's own chat balloon at the network card tables: what he
// types shows in it, so its body must leave his hand (and, at the trick
// tables, his name plate) in view. The pictures draw the body around the
// text box; the tail reaching out from it may touch the table.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/tricks/TrickCard.h"
#include "games/tricks/TrickTableLayout.h"
#include "network/ChatBalloon.h"
#include "shell/cards/Hand.h"

namespace {

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool OnTheTable(const plat::Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480;
}

TEST(OwnBalloon, AtTheTrickTablesItLeavesTheWholeHandAndTheNamePlateInView) {
  const trick::SeatGeometry& bottom = trick::GeometryOfSide(trick::kBottom);
  const plat::Rect body = BalloonBodyArea(bottom.balloonX, bottom.balloonY, bottom.balloonStyle);
  const plat::Rect hand = trick::HandArea(bottom, trick::kRanksPerSuit);
  // The name plate and the line beneath it ("Bid:", "Score:").
  const plat::Rect plate{bottom.characterX, bottom.characterY + 80, bottom.characterX + 100,
                         bottom.characterY + 130};
  EXPECT_FALSE(Overlap(body, hand));
  EXPECT_FALSE(Overlap(body, plate));
  EXPECT_TRUE(OnTheTable(body));
  // The other seats' balloons keep clear of the bottom hand too.
  for (int32_t side : {trick::kLeft, trick::kTop, trick::kRight}) {
    const trick::SeatGeometry& g = trick::GeometryOfSide(side);
    EXPECT_FALSE(Overlap(BalloonBodyArea(g.balloonX, g.balloonY, g.balloonStyle), hand))
        << "side " << side;
  }
}

TEST(OwnBalloon, AtTheCribbageTableItLeavesTheWholeHandInView) {
  const CribbageGame::BalloonPlace& own = CribbageGame::kBalloonPlaces[0];
  const plat::Rect body = BalloonBodyArea(own.x, own.y, own.style);
  EXPECT_FALSE(Overlap(body, CribbageGame::OwnHandArea()));
  EXPECT_TRUE(OnTheTable(body));
}

}  // namespace
