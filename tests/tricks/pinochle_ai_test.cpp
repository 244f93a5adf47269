// The Pinochle computer player: the bid against the value of its hand, the
// trump it names, its card at each skill where the rules say which.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "tests/tricks/PinochleFixtures.h"

namespace {

using namespace pinochle;
using pinochle_test::C;
using pinochle_test::Give;
using pinochle_test::Table;

// Turns the fixture's table back to the bidding: no trump, no high bidder, and nobody passed or
// holding the bid. It leaves highBid alone, so the bidding test sets it before each ChooseBid.
PinochleTable Auction(int16_t type) {
  PinochleTable t = Table(type, 0);
  t.trumpChosen = 0;
  t.highBidder = kNoPlayer;
  for (auto& s : t.seats) s.hasPassed = s.holdsBid = 0;
  return t;
}

TEST(PinochleAI, BidsByTheValueOfItsHand) {
  PinochleTable t = Auction(kTeamAuction);
  Give(t.Seat(1), {"AH", "AH", "10H", "KH", "QH", "JH", "9H", "AS", "10S", "KC", "QC", "9D"});
  // EvaluateHand writes the trump it prefers into the seat, so it runs on a copy and the table
  // under test stays as it was dealt.
  PinochleTable scratch = t;
  // The highest bid the checks expect from this seat: at v - 10 it still raises to v, and at v it
  // answers 0, a pass.
  const int32_t v = PinochleAI::EvaluateHand(scratch, 1) + 50;
  Random random;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    random.Seed(seed);
    // At 100 below the limit both steps fit, since a jump of 50 reaches only v - 50. The choice
    // may vary with the seed, so either bid is accepted.
    t.highBid = static_cast<int16_t>(v - 100);
    const int16_t jumpOrRaise = PinochleAI::ChooseBid(t, 1, random);
    EXPECT_TRUE(jumpOrRaise == t.highBid + 50 || jumpOrRaise == t.highBid + 10) << jumpOrRaise;
  }
  t.highBid = static_cast<int16_t>(v - 10);
  EXPECT_EQ(PinochleAI::ChooseBid(t, 1, random), v);
  t.highBid = static_cast<int16_t>(v);
  EXPECT_EQ(PinochleAI::ChooseBid(t, 1, random), 0);
  // The partner holds the bid and both opponents passed: jumps of 50 only.
  t.Seat(3).holdsBid = 1;
  t.highBidder = 3;
  t.Seat(0).hasPassed = t.Seat(2).hasPassed = 1;
  // A jump of 50 from v - 60 gives v - 10, within the limit. From v - 40 it would give v + 10, so
  // the seat passes although a raise of 10 would fit.
  t.highBid = static_cast<int16_t>(v - 60);
  EXPECT_EQ(PinochleAI::ChooseBid(t, 1, random), v - 10);
  t.highBid = static_cast<int16_t>(v - 40);
  EXPECT_EQ(PinochleAI::ChooseBid(t, 1, random), 0);
}

TEST(PinochleAI, NamesTheBestTrumpAndTheHigherSuitOnATie) {
  PinochleTable t = Auction(kTeamAuction);
  Give(t.Seat(0), {"AH", "10H", "KH", "QH", "JH", "9H", "9C", "JC", "9D", "JD", "9S", "JS"});
  EXPECT_EQ(PinochleAI::ChooseTrump(t, 0), trick::kHearts);
  // Each suit holds a nine and two jacks, and without the queen of spades the jacks of diamonds
  // make no pinochle, so nothing but the suit order separates them.
  Give(t.Seat(0), {"9C", "JC", "JC", "9D", "JD", "JD", "9H", "JH", "JH", "9S", "JS", "JS"});
  PinochleTable scratch = t;
  PinochleAI::EvaluateHand(scratch, 0);
  EXPECT_EQ(scratch.Seat(0).preferredTrump, trick::kSpades) << "spades, the last suit, wins the tie";
  // Double Pack wants a marriage in trump.
  PinochleTable d = Auction(kDoublePack);
  // Spades are longest with seven cards but have neither king nor queen. Diamonds alone hold both,
  // so they must win with five cards.
  Give(d.Seat(0), {"AS", "AS", "AS", "10S", "10S", "JS", "JS", "KD", "QD", "10C", "JC", "AC", "10H", "JH",
                   "AH", "AH", "10D", "JD", "AD", "10C"});
  EXPECT_EQ(PinochleAI::ChooseTrump(d, 0), trick::kDiamonds);
}

TEST(PinochleAI, MeldsItsWholeHandAsAMove) {
  PinochleTable t = Table(kTeamPinochle, trick::kHearts);
  t.Seat(2).hasMelded = 0;
  Give(t.Seat(2), {"AH", "10H", "KH", "QH", "JH", "QS", "JD", "9C", "9C", "10C", "JC", "9S"});
  const PinochleMove meld = PinochleAI::MeldFor(t, 2);
  // The heart run gives 150 and the queen of spades with the jack of diamonds 40. The king and
  // queen of hearts are used by the run and add no royal marriage.
  EXPECT_EQ(MoveWord(meld, kMeldPointsByte), 190);
  AdvanceTurn(t);
  ASSERT_EQ(t.current, 2);
  ASSERT_TRUE(ApplyMove(t, meld));
  EXPECT_EQ(t.Seat(2).meldPoints, 190);
  EXPECT_TRUE(t.Seat(2).hasMelded);
  EXPECT_FALSE(ApplyMove(t, meld)) << "a second meld is refused";
}

TEST(PinochleAI, CardChoicesTheRulesName) {
  // One card: played at every level.
  for (int16_t skill = 0; skill <= 2; ++skill) {
    PinochleTable t = Table(kTeamAuction, trick::kSpades, skill);
    t.leader = 1;
    Give(t.Seat(1), {"9H"});
    EXPECT_EQ(PinochleAI::ChoosePlay(t, 1), 0);
  }
  // The beginner leads the ace of trump, else another ace, else its lowest.
  struct Lead {
    std::initializer_list<const char*> hand;
    const char* card;
  };
  // The ten ranks above the king and queen in Pinochle, so in the last hand the queen of hearts is
  // the lowest card.
  const Lead leads[] = {
      {{"AS", "9H", "AH"}, "AS"},
      {{"KS", "9H", "AH"}, "AH"},
      {{"KS", "QH", "10H"}, "QH"},
  };
  for (const Lead& l : leads) {
    PinochleTable t = Table(kTeamAuction, trick::kSpades, 0);
    t.leader = 1;
    Give(t.Seat(1), l.hand);
    // ChoosePlay returns an index into the hand. Looking the card up keeps the check independent
    // of the order the hand is stored in.
    EXPECT_EQ(t.Seat(1).hand.At(PinochleAI::ChoosePlay(t, 1)), C(l.card)) << l.card;
  }
  // Intermediate third hand, partner winning with a queen: plays its ace.
  PinochleTable t = Table(kTeamAuction, trick::kSpades, 1);
  t.leader = 0;
  t.Seat(0).played = C("9H");
  t.Seat(1).played = C("QH");
  Give(t.Seat(2), {"JH", "AH", "9C"});
  t.Seat(3).played = Card();
  t.leader = 3;
  t.Seat(3).played = C("9H");
  t.Seat(0).played = C("QH");
  t.Seat(1).played = C("JH");
  Give(t.Seat(2), {"JH", "AH", "9C"});
  EXPECT_EQ(t.Seat(2).hand.At(PinochleAI::ChoosePlay(t, 2)), C("AH"));
}

TEST(PinochleAI, TwoHandBeginnerLeadsHighOnceTheStockIsGone) {
  PinochleTable t = Table(kTwoHand, trick::kSpades, 0);
  t.leader = 0;
  Give(t.Seat(0), {"9H", "AH", "JC"});
  EXPECT_EQ(t.Seat(0).hand.At(PinochleAI::ChoosePlay(t, 0)), C("9H")) << "the lowest while the stock lasts";
  // Two hands of 12 leave 24 of the 48 cards, which two draws a trick use up in 12 tricks. Trick
  // 14 is past that, and nextCard goes to -1 to match.
  t.trickNumber = 14;
  t.nextCard = -1;
  EXPECT_EQ(t.Seat(0).hand.At(PinochleAI::ChoosePlay(t, 0)), C("AH"));
}

TEST(PinochleAI, ExpertKeepsItsMeldWhileTheStockLasts) {
  PinochleTable t = Table(kTwoHand, trick::kHearts, 2);
  t.deck = FreshPinochleOrder(kTwoHand);
  t.trickNumber = 3;
  t.leader = 0;
  // The king and queen of spades are a marriage, and that queen with the jack of diamonds a
  // pinochle. No other suit has both its king and queen.
  Give(t.Seat(0), {"KS", "QS", "JD", "9C", "AC", "10C", "KD", "10D", "AH", "10H", "JH", "9H"});
  Give(t.Seat(1), {"9S", "9S", "10S", "JS", "AS", "AS", "9D", "9D", "JC", "JC", "QC", "KC"});
  const Card led = t.Seat(0).hand.At(PinochleAI::ChoosePlay(t, 0));
  // Any of the other nine cards passes, because the test fixes what must be kept and not which
  // card is best to lead.
  EXPECT_FALSE(led == C("QS") || led == C("JD") || led == C("KS")) << "a card of its pinochle or marriage";
}

}  // namespace
