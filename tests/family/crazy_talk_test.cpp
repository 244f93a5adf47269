// Who remarks on what at the Crazy Eights table: the Very Crazy effects by
// who played and who is next, the suit an eight names, the end of a hand,
// passing and the plain plays.
#include <gtest/gtest.h>

#include "games/family/crazyeights/CrazyTalk.h"
#include "tests/family/CrazyFixtures.h"

namespace {

using namespace crazytest;

// South plays, West is next (four players, clockwise).
Table TalkTable(bool southPerson, bool westPerson) {
  Table t = TableWith(C(5, kHearts), 4, kVeryCrazy);
  t.seats[kSouth].person = southPerson ? 1 : 0;
  t.seats[kWest].person = westPerson ? 1 : 0;
  for (int32_t s = 0; s < kSeats; ++s) HandAt(t, s) = HandOf({C(3, kClubs), C(4, kClubs)});
  return t;
}

TEST(CrazyTalkEffects, WhoRemarksByWhoPlayedAndWhoIsNext) {
  struct Case {
    Effect effect;
    int32_t twosBefore;
    bool playerPerson, nextPerson, nextHoldsTwo;
    int32_t seat, game, generic;
  } cases[] = {
      {Effect::kSkip, 0, true, false, false, kWest, kSitSkipped, kGenOtherGoodPlay},
      {Effect::kSkip, 0, false, true, false, kSouth, kSitSkipsPerson, kGenGoodPlay},
      {Effect::kSkip, 0, false, false, false, kWest, kSitSkipped, kGenNone},
      {Effect::kSkip, 0, true, true, false, kNoSeat, -1, kGenNone},
      {Effect::kQueen, 0, true, false, false, kWest, kSitQueenOnComputer, kGenLostHighCard},
      {Effect::kQueen, 0, false, true, false, kSouth, kSitQueenOnPerson, kGenGoodPlay},
      {Effect::kQueen, 0, true, true, false, kNoSeat, -1, kGenNone},
      {Effect::kTwos, 0, true, false, false, kWest, 140, kGenLostHighCard},
      {Effect::kTwos, 3, false, false, false, kWest, 143, kGenLostHighCard},
      {Effect::kTwos, 1, false, false, true, kSouth, kSitTwoPlayed, kGenGoodPlay},
      {Effect::kTwos, 2, false, true, false, kSouth, kSitTwoPlayed, kGenGoodPlay},
      {Effect::kTwos, 1, true, true, false, kNoSeat, -1, kGenNone},
      {Effect::kReverse, 0, false, true, false, kSouth, kSitReverses, kGenNone},
  };
  for (const Case& c : cases) {
    Table t = TalkTable(c.playerPerson, c.nextPerson);
    if (c.nextHoldsTwo) HandAt(t, kWest).push_back(C(2, kDiamonds));
    PlayEffect e;
    e.effect = c.effect;
    e.twosBefore = c.twosBefore;
    e.next = kWest;
    const Remark r = EffectRemark(t, kSouth, e);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.effect) << " after " << c.twosBefore << " twos, player "
                                    << c.playerPerson << " next " << c.nextPerson);
    EXPECT_EQ(r.seat, c.seat);
    if (c.seat != kNoSeat) {
      EXPECT_EQ(r.game, c.game);
      EXPECT_EQ(r.generic, c.generic);
    } else {
      EXPECT_FALSE(r.Says());
    }
  }
}

TEST(CrazyTalkEffects, APersonsKingLetsTheNextComputerInTheNewDirectionSpeak) {
  Table t = TalkTable(true, false);
  t.reversed = 1;  // already turned: East comes next now
  PlayEffect e;
  e.effect = Effect::kReverse;
  e.next = kWest;
  const Remark r = EffectRemark(t, kSouth, e);
  EXPECT_EQ(r.seat, kEast);
  EXPECT_EQ(r.generic, kGenOtherGoodPlay);
}

TEST(CrazyTalkMoments, SuitsPassesTheEndOfAHandAndPlainPlays) {
  const int32_t bySuit[kSuits] = {185, 187, 192, 190};
  for (int32_t s = 0; s < kSuits; ++s) EXPECT_EQ(SuitRemark(kEast, s).game, bySuit[s]);
  Table t = TalkTable(true, false);
  EXPECT_FALSE(PassRemark(t, kSouth).Says());
  EXPECT_EQ(PassRemark(t, kWest).game, kSitPasses);
  EXPECT_FALSE(FirstPlayRemark(t, kSouth).Says());
  EXPECT_EQ(FirstPlayRemark(t, kWest).generic, kGenFirstPlay);
  // A person goes out: the next player says he lost; a computer: he won.
  HandAt(t, kSouth).clear();
  t.seats[kSouth].wentOut = 1;
  Remark out = GoneOutRemark(t);
  EXPECT_EQ(out.seat, kWest);
  EXPECT_EQ(out.game, kGenLost);
  t.seats[kSouth].wentOut = 0;
  t.seats[kWest].wentOut = 1;
  out = GoneOutRemark(t);
  EXPECT_EQ(out.seat, kWest);
  EXPECT_EQ(out.game, kGenWon);
  // A person's card that leaves the next computer stuck on an empty stock.
  Table stuck = TalkTable(true, false);
  stuck.nextCard = -1;
  Remark plain = PlayRemark(stuck, kSouth, C(9, kHearts));
  EXPECT_EQ(plain.seat, kWest);
  EXPECT_EQ(plain.generic, kGenOtherGoodPlay);
  // A computer's eight with four cards or fewer left.
  Table eight = TalkTable(false, false);
  plain = PlayRemark(eight, kSouth, C(8, kHearts));
  EXPECT_EQ(plain.seat, kSouth);
  EXPECT_EQ(plain.generic, kGenGoodPlay);
  // After a person named a suit the next player, stuck, speaks; else a
  // computer seat chosen at random.
  Table named = TalkTable(true, false);
  named.namedSuit = kHearts;
  EXPECT_EQ(AfterSuitChosenRemark(named, kSouth).seat, kWest);
  HandAt(named, kWest).push_back(C(7, kHearts));
  EXPECT_EQ(AfterSuitChosenRemark(named, kSouth).seat, kRandomSeat);
}

}  // namespace
