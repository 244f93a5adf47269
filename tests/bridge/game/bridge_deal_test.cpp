// The deal generator, the shuffle and the hands: golden deals of seeds 0
// and 1, the partition property, and the hand operations.
#include <gtest/gtest.h>

#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgeHand.h"
#include "tests/bridge/game/BridgeTestText.h"

using bridge_test::Card;
using bridge_test::HandOf;
using bridge_test::HandText;
using bridge_test::OrderText;

namespace {

// The generator is shared state, so this seeds it before shuffling. That makes the deal depend on
// the seed alone, whatever test ran before. It also leaves the generator moved on for later draws.
BridgeDeal DealOf(uint32_t seed) {
  bridge::SeedRandom(seed);
  BridgeDeal deal;
  deal.Shuffle();
  return deal;
}

}  // namespace

// Pins the generator apart from the shuffle: if this test holds and the golden deals fail, look at
// the shuffle or the hands.
TEST(BridgeDeal, FirstDrawsAfterSeeding) {
  bridge::SeedRandom(0);
  EXPECT_EQ(bridge::DrawRandom(), 38);
  bridge::SeedRandom(1);
  EXPECT_EQ(bridge::DrawRandom(), 41);
}

TEST(BridgeDeal, GoldenDealsOfSeedsZeroAndOne) {
  struct Case {
    uint32_t seed;
    const char* hands[4];  // North, East, South, West
  };
  const Case cases[] = {
      {1,
       {"S 4 3 2, H 6 4 3, D 7 2, C K Q J 10 9", "S K Q 7 5, H K 10 9, D K 8 5, C 6 5 3",
        "S A 10 8, H A Q 8 2, D Q 10 6 4, C 8 2", "S J 9 6, H J 7 5, D A J 9 3, C A 7 4"}},
      {0,
       {"S A 8 4, H 5 4, D 10 7 4, C A K Q 7 5", "S Q 9 5 3, H 2, D K Q J 9 6 2, C 6 4",
        "S K J 10 2, H J 8 6 3, D 8 3, C J 10 3", "S 7 6, H A K Q 10 9 7, D A 5, C 9 8 2"}},
  };
  // The seats stand in the same order as the hands of a case, since the loop below pairs them by
  // index.
  const BridgeSeat seats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                               BridgeSeat::West};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const BridgeDeal deal = DealOf(c.seed);
    // Dealing the same seed a second time shows that nothing carried over from the first shuffle
    // affects the result.
    EXPECT_EQ(deal, DealOf(c.seed));
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(HandText(deal.GetHand(seats[i])), c.hands[i]);
  }
  // The sorted hand runs diamonds, clubs, hearts, spades, each from low to high, which differs
  // from the suit order of GetHand.
  EXPECT_EQ(OrderText(DealOf(1).GetSortedHand(BridgeSeat::North)),
            "D2 D7 C9 C10 CJ CQ CK H3 H4 H6 S2 S3 S4");
  // GetHand lists spades two up to ace, then hearts, diamonds, clubs.
  EXPECT_EQ(OrderText(DealOf(1).GetHand(BridgeSeat::North)),
            "S2 S3 S4 H3 H4 H6 D2 D7 C9 C10 CJ CQ CK");
}

TEST(BridgeDeal, EverySeedDealsFourHandsOfThirteen) {
  const BridgeSeat seats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                               BridgeSeat::West};
  for (uint32_t seed = 0; seed < 10000; ++seed) {
    // Multiplying by an odd constant modulo 2^32 keeps the seeds distinct while spreading them
    // over the whole range. The failure message prints the loop number, so multiply it by the same
    // constant to get the failing deal again.
    const BridgeDeal deal = DealOf(seed * 2654435761u);
    BridgeCardSet seen;
    int32_t total = 0;
    for (BridgeSeat seat : seats) {
      const BridgeHand hand = deal.GetHand(seat);
      ASSERT_EQ(hand.GetHeldCount(), 13) << "seed " << seed;
      // Held cards are numbered from 1, not 0.
      for (int32_t n = 1; n <= 13; ++n) {
        // The check must come before AddCard, or each card would be found as its own duplicate.
        ASSERT_FALSE(seen.HasCard(hand.GetHeldCard(n)));
        ASSERT_EQ(deal.GetOwner(hand.GetHeldCard(n)), seat);
        seen.AddCard(hand.GetHeldCard(n));
        ++total;
      }
    }
    ASSERT_EQ(total, 52);
    // The running total alone would also count repeated cards; the size of the set shows that the
    // 52 are all different.
    ASSERT_EQ(seen.Count(), 52);
    // The top six bits of each word must stay clear. Four words of 26 bits make 104 bits, two for
    // each of 52 cards, enough to name one of four seats.
    for (int32_t w = 0; w < 4; ++w) ASSERT_EQ(deal.GetWord(w) >> 26, 0u);
  }
}

TEST(BridgeHand, PlayingAndReturningCards) {
  // From the golden deal, this hand holds CK and S2 but not SA, which the plays below rely on.
  BridgeHand hand = DealOf(1).GetSortedHand(BridgeSeat::North);
  const BridgeHand full = hand;
  hand.PlayCard(Card("CK"));
  hand.PlayCard(Card("CK"));  // already played: nothing
  hand.PlayCard(Card("SA"));  // not in the hand: nothing
  EXPECT_EQ(hand.GetPlayedCount(), 1);
  EXPECT_EQ(hand.GetHeldCount(), 12);
  // CK was seventh in the sorted hand and is now card 1, so a played card moves ahead of those
  // still held.
  EXPECT_EQ(hand.GetCard(1), Card("CK"));
  // HasCard looks at played and held cards alike, HoldsCard only at those still held.
  EXPECT_EQ(hand.HasCard(Card("CK")), 1);
  EXPECT_EQ(hand.HoldsCard(Card("CK")), 0);
  hand.PlayCard(Card("S2"));
  // Played cards count for ranks and lengths; held-only queries skip them.
  EXPECT_EQ(hand.CountRank(BridgeRank::King), 1);
  EXPECT_EQ(hand.GetSuitLengths().GetLength(BridgeSuit::Clubs), 5);
  EXPECT_EQ(hand.CountHeldInSuit(BridgeSuit::Clubs), 4);
  EXPECT_EQ(hand.GetHolding(BridgeSuit::Clubs).HasRank(BridgeRank::King), 0);
  EXPECT_EQ(hand.GetHeldCards().Count(), 11);
  EXPECT_EQ(hand.GetPlayedCards().Count(), 2);
  EXPECT_EQ(hand.IsSameAs(full), 0);
  // The sort puts the returned cards back in the order the copy was taken in.
  hand.ReturnPlayedCards().SortHeld();
  EXPECT_EQ(hand.GetHeldCount(), 13);
  EXPECT_EQ(hand, full);
}

TEST(BridgeHand, SameCardsInAnyOrder) {
  const BridgeHand a = HandOf({"SA", "HK", "D2"});
  const BridgeHand b = HandOf({"D2", "SA", "HK"});
  EXPECT_EQ(a.IsSameAs(b), 1);
  EXPECT_EQ(a.IsDifferent(b), 0);
  BridgeHand played = a;
  played.PlayCard(Card("SA"));
  BridgeHand otherPlayed = b;
  otherPlayed.PlayCard(Card("HK"));
  // The played part is compared too: one hand has played SA, the other HK.
  EXPECT_EQ(played.IsSameAs(otherPlayed), 0);  // same cards, other played card
  EXPECT_EQ(played.IsSameAs(a), 0);            // same cards, other counts
}

TEST(BridgeHiddenHand, RedealKeepsVoidsAndCounts) {
  const BridgeDeal deal = DealOf(7);
  for (uint32_t seed = 0; seed < 200; ++seed) {
    BridgeHiddenHand a, b;
    a.AssignHand(deal.GetHand(BridgeSeat::East));
    b.AssignHand(deal.GetHand(BridgeSeat::West));
    a.PlayCard(a.GetHeldCard(3));
    b.PlayCard(b.GetHeldCard(1));
    // The pool of unplayed cards is noted before the redeal, which may move cards between the two
    // hands but must not lose or add one.
    const BridgeCardSet before = [&] {
      BridgeCardSet s = a.GetHeldCards();
      s.AddSet(b.GetHeldCards());
      return s;
    }();
    // Counted after the play and before the redeal: these hearts have to leave the first hand.
    const int16_t hearts = a.CountHeldInSuit(BridgeSuit::Hearts);
    // The void is set while the hand may still hold hearts; it binds the redeal to come.
    a.SetVoid(BridgeSuit::Hearts, 1);
    bridge::SeedRandom(seed);
    a.Redeal(b);
    EXPECT_EQ(a.CountHeldInSuit(BridgeSuit::Hearts), 0);
    EXPECT_EQ(a.GetPlayedCount(), 1);
    EXPECT_EQ(b.GetPlayedCount(), 1);
    EXPECT_EQ(a.GetHeldCount(), 12);
    EXPECT_EQ(b.GetHeldCount(), 12);
    BridgeCardSet after = a.GetHeldCards();
    after.AddSet(b.GetHeldCards());
    EXPECT_EQ(after, before);
    // The second hand must take up at least the hearts the first one gave away, as there is
    // nowhere else for them to go.
    EXPECT_GE(b.CountHeldInSuit(BridgeSuit::Hearts), hearts);
  }
}

TEST(BridgeHiddenHand, ContradictoryVoidsNeverOverfillAHand) {
  BridgeHiddenHand a, b;
  a.AssignHand(DealOf(3).GetHand(BridgeSeat::North));
  b.AssignHand(DealOf(3).GetHand(BridgeSeat::South));
  // Void in everything but one suit: more forced cards than room.
  a.SetVoid(BridgeSuit::Spades, 1);
  a.SetVoid(BridgeSuit::Hearts, 1);
  a.SetVoid(BridgeSuit::Diamonds, 1);
  // Only clubs may now go to the first hand, so the 26 pooled cards include at least 13 forced on
  // the second. Unless the two hands hold every club, that is more than its 13 places, and the
  // hand sizes must win over the voids.
  a.Redeal(b);
  EXPECT_EQ(a.GetHeldCount(), 13);
  EXPECT_EQ(b.GetHeldCount(), 13);
}
