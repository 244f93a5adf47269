// Old Maid: the decks, the deal, pairs, picks, the loser, whole seeded
// games, and the saved block.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "games/family/oldmaid/OldMaidRecord.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidSimulation.h"

using namespace oldmaid;

namespace {

// The multiset drops the seats but keeps repeats, so {14, 13, 13, 13} equals {13, 14, 13, 13}
// whoever dealt. A plain set would fold the three 13s into one and miss a wrong deal.
std::multiset<int32_t> Counts(const std::array<int32_t, kSeats>& dealt) {
  return std::multiset<int32_t>(dealt.begin(), dealt.end());
}

// A table in the picking phase with the person to pick, dealt from `seed`
// and its pairs removed.
OldMaidTableState PickingTable(int32_t deckType, uint32_t seed) {
  Random random;
  random.Seed(seed);
  OldMaidTableState t;
  t.deckType = deckType;
  StartHand(t, random);
  // The work is in the condition: each pass deals one card to seat `r`, starting after the dealer,
  // and the loop ends when DealOne has no card left.
  for (int32_t r = NextSeat(t.dealer); DealOne(t, r) != kNoCard; r = NextSeat(r)) {
  }
  // FindPair runs again after each removal because RemovePair shortens the hand and the two old
  // indices no longer fit. A negative first index means that no pair is left.
  for (int32_t s = 0; s < kSeats; ++s)
    for (auto p = FindPair(t.seats[s].hand); p.first >= 0; p = FindPair(t.seats[s].hand))
      RemovePair(t, s, t.seats[s].hand[static_cast<size_t>(p.first)],
                 t.seats[s].hand[static_cast<size_t>(p.second)]);
  // The finished count has to be full before the phase moves on: a picking block in which not
  // everybody is done is refused by CheckBlock, and every block test starts from this table.
  t.finished = kSeats;
  AllPlayersDone(t);
  t.current = 0;
  t.seats[0].mayPick = 1;
  // Two losses is the highest count a saved game may hold, as three are refused. Being nonzero, it
  // also shows that the record really carries the field.
  t.seats[2].losses = 2;
  return t;
}

// EXPECT rather than ASSERT, because a fatal assertion can only be used in a function returning
// void. After a failure the caller still gets a block of full size.
std::vector<uint8_t> Filled(const OldMaidTableState& t) {
  std::vector<uint8_t> b(kBlockSize);
  EXPECT_TRUE(FillBlock(t, b.data()));
  return b;
}

}  // namespace

TEST(OldMaidRules, TheDecksOfTheOptions) {
  const std::vector<Code> standard = DeckOfType(kStandard);
  const std::vector<Code> troll = DeckOfType(kStandardPlusTroll);
  // 51 is a full pack without the queen of clubs; 53 is all 52 cards and the troll.
  EXPECT_EQ(standard.size(), 51u);
  EXPECT_EQ(troll.size(), 53u);
  EXPECT_EQ(std::count(standard.begin(), standard.end(), kTroll), 0);
  EXPECT_EQ(std::count(standard.begin(), standard.end(), kQueenOfClubs), 0);
  EXPECT_EQ(troll[0], kTroll);
  EXPECT_EQ(troll[1], kQueenOfClubs);
  EXPECT_EQ(std::set<Code>(troll.begin(), troll.end()).size(), 53u);
}

TEST(OldMaidRules, TheDealStartsAfterTheDealer) {
  // 53 cards are 13 each and one over, which goes to seat 1, right after dealer 0. 51 cards with
  // dealer 3 give seats 0 to 2 13 each and leave the dealer 12.
  EXPECT_EQ(DealCounts(kStandardPlusTroll, 0), (std::vector<int32_t>{13, 14, 13, 13}));
  EXPECT_EQ(DealCounts(kStandard, 3), (std::vector<int32_t>{13, 13, 13, 12}));
  OldMaidTableState t;
  Random random;
  StartHand(t, random);
  EXPECT_EQ(t.dealer, 0) << "the first hand of a game";
  EXPECT_EQ(t.current, 1);
  StartHand(t, random);
  EXPECT_EQ(t.dealer, 1);
  // Set to the last seat to show that the deal wraps round to seat 0.
  t.dealer = 3;
  StartHand(t, random);
  EXPECT_EQ(t.dealer, 0);
}

TEST(OldMaidRules, PairsPicksAndTheOldMaid) {
  OldMaidTableState t;
  t.deckType = kStandard;
  t.phase = kPicking;
  t.seats[0].hand = {MakeCode(5, 0), MakeCode(12, 2), MakeCode(9, 1), MakeCode(5, 3)};
  t.seats[3].hand = {MakeCode(12, 3), MakeCode(9, 2)};
  EXPECT_EQ(FindPair(t.seats[0].hand), std::make_pair(0, 3));
  EXPECT_FALSE(IsOldMaid(t, MakeCode(12, 2))) << "no queens are out yet";
  // Seat 0 draws from seat 3, its neighbour, at place 0 of that hand. An insert position of -1
  // puts the card at the end.
  EXPECT_EQ(Pick(t, 0, 0, -1), MakeCode(12, 3));
  EXPECT_EQ(t.seats[0].hand.back(), MakeCode(12, 3));
  RemovePair(t, 0, MakeCode(12, 2), MakeCode(12, 3));
  EXPECT_TRUE(t.queensDiscarded);
  EXPECT_TRUE(t.seats[0].removedPair);
  // With three queens in this deck, one discarded pair leaves a single queen that can never be
  // matched, so any queen now counts as the old maid.
  EXPECT_TRUE(IsOldMaid(t, MakeCode(12, 0)));
  // A computer's card goes after a random card of its hand.
  EXPECT_EQ(Pick(t, 0, 0, 0), MakeCode(9, 2));
  // The hand was 5, 9, 5 once the queens left; inserting after index 0 puts the new 9 at index 1.
  // That was seat 3's last card, so the next pick finds nothing.
  EXPECT_EQ(t.seats[0].hand[1], MakeCode(9, 2));
  EXPECT_EQ(Pick(t, 0, 0, -1), kNoCard) << "an empty neighbour";
  EXPECT_EQ(Neighbour(0), 3);
  EXPECT_EQ(Neighbour(2), 1);
}

TEST(OldMaidRules, TheLastCardLosesTheHand) {
  OldMaidTableState t;
  t.seats[2].hand = {kTroll};
  t.seats[1].losses = 1;
  t.seats[2].losses = 2;
  EXPECT_TRUE(CheckHandOver(t));
  EXPECT_EQ(t.loser, 2);
  EXPECT_EQ(t.seats[2].losses, 3);
  // A second hand with cards means play goes on, so the same check now says no.
  t.seats[1].hand = {MakeCode(4, 1)};
  EXPECT_FALSE(CheckHandOver(t));
}

TEST(OldMaidGames, ThousandSeededGamesOfEachDeck) {
  for (int32_t deckType : {kStandard, kStandardPlusTroll}) {
    const std::multiset<int32_t> expected =
        deckType == kStandard ? std::multiset<int32_t>{12, 13, 13, 13}
                              : std::multiset<int32_t>{13, 13, 13, 14};
    for (uint32_t seed = 0; seed < 1000; ++seed) {
      OldMaidSimulation sim(seed * 2 + static_cast<uint32_t>(deckType));
      const SimulationResult r = sim.PlayGame(deckType);
      ASSERT_EQ(r.stuckHands, 0) << seed;
      ASSERT_EQ(r.badCards, 0) << seed;
      ASSERT_GE(r.gameLoser, 0) << seed;
      for (const HandResult& h : r.hands) {
        ASSERT_EQ(Counts(h.dealt), expected) << seed;
        // `rbegin` is the largest share, 13 or 14. The seat after the dealer is served first and
        // therefore always holds it.
        ASSERT_EQ(h.dealt[static_cast<size_t>(NextSeat(h.dealer))], *expected.rbegin()) << seed;
        ASSERT_TRUE(h.lastIsOldMaid) << seed;
        // Any of the three queens may be the one left over, so only the rank is fixed; the troll
        // is a single card and is compared exactly.
        if (deckType == kStandard)
          ASSERT_EQ(RankOf(h.lastCard), kQueen) << seed;
        else
          ASSERT_EQ(h.lastCard, kTroll) << seed;
      }
    }
  }
}

TEST(OldMaidRecord, SaveOpenSaveGivesTheSameBytesEvenWithFifteenCards) {
  for (int32_t deckType : {kStandard, kStandardPlusTroll})
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const OldMaidTableState t = PickingTable(deckType, seed);
      const std::vector<uint8_t> first = Filled(t);
      ASSERT_TRUE(CheckBlock(first.data(), first.size())) << deckType << "/" << seed;
      OldMaidTableState back;
      ReadBlock(first.data(), back);
      EXPECT_EQ(back.seats[0].hand, t.seats[0].hand);
      EXPECT_EQ(back.seats[2].losses, 2);
      // Comparing the bytes again covers the fields that are not compared one by one.
      EXPECT_EQ(Filled(back), first);
    }
  // The person holds 15 cards right after his pick: every rank once, the
  // troll, and the card he picked, which pairs his first; of every other
  // rank a second card is in the computers' hands (one each in turn).
  OldMaidTableState t = PickingTable(kStandardPlusTroll, 5);
  for (OldMaidSeat& s : t.seats) s.hand.clear();
  // Counts the cards given out so far by rank: the first goes to the person, the second to a
  // computer, or to the person if it matches his first card.
  std::array<int32_t, 16> held{};
  int32_t next = 1;
  for (Code c : t.deck) {
    const auto r = static_cast<size_t>(RankOf(c));
    if (held[r] == 0) {
      t.seats[0].hand.push_back(c);
    } else if (held[r] == 1 && RankOf(c) != RankOf(t.seats[0].hand.front())) {
      t.seats[static_cast<size_t>(next)].hand.push_back(c);
      // Runs 1, 2, 3, 1 and so never reaches seat 0, the person.
      next = next % 3 + 1;
    } else if (held[r] == 1) {
      t.seats[0].hand.push_back(c);
    } else {
      // The third and fourth cards of a rank stay out of all hands, as a pair already removed.
      continue;
    }
    ++held[r];
  }
  t.seats[0].mayPick = 0;
  // Thirteen ranks, the troll and one match make 15. Were the troll first in the deck it would
  // have no match and the hand would stop at 14, so the size is checked before it is relied on.
  ASSERT_EQ(t.seats[0].hand.size(), 15u);
  const std::vector<uint8_t> first = Filled(t);
  ASSERT_TRUE(CheckBlock(first.data(), first.size()));
  OldMaidTableState back;
  ReadBlock(first.data(), back);
  EXPECT_EQ(back.seats[0].hand, t.seats[0].hand);
  EXPECT_EQ(Filled(back), first);
}

TEST(OldMaidRecord, ADamagedBlockIsRefused) {
  const std::vector<uint8_t> good = Filled(PickingTable(kStandardPlusTroll, 9));
  ASSERT_TRUE(CheckBlock(good.data(), good.size()));
  // A seat's cards begin two bytes into its part of the block, after its losses and one more byte.
  // Each is stored as a place in the deck, and 0xFF marks an unused place.
  const size_t seat0 = kSeatOffset + 2, seat1 = kSeatOffset + kSeatBytes + 2;
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"dealing", [](auto& b) { b[0] = 0; }},
      {"a deck type that does not exist", [](auto& b) { b[1] = 3; }},
      {"a computer's turn", [](auto& b) { b[3] = 2; }},
      {"a dealer outside the table", [](auto& b) { b[4] = 4; }},
      {"the deck not dealt out", [](auto& b) { b[6] = 10; }},
      {"a deck card twice", [](auto& b) { b[kDeckOffset + 1] = b[kDeckOffset]; }},
      {"a standard deck with the troll", [](auto& b) { b[1] = kStandard; }},
      {"picking before everybody removed his pairs", [](auto& b) { b[60] = 3; }},
      {"a card in two hands", [seat0, seat1](auto& b) { b[seat1] = b[seat0]; }},
      {"a place outside the deck", [seat0](auto& b) { b[seat0] = 60; }},
      {"a gap in a hand", [seat0](auto& b) { b[seat0] = 0xFF; }},
      {"a card lost", [seat1](auto& b) {
         // Finds the last card of the hand and clears that one, so no gap appears and only the
         // missing card can be the reason for the refusal.
         size_t k = 0;
         while (b[seat1 + k + 1] != 0xFF) ++k;
         b[seat1 + k] = 0xFF;
       }},
      {"three losses", [](auto& b) { b[kSeatOffset] = 3; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one damage from hiding another.
    std::vector<uint8_t> b = good;
    c.damage(b);
    EXPECT_FALSE(CheckBlock(b.data(), b.size())) << c.what;
  }
  EXPECT_FALSE(CheckBlock(good.data(), good.size() + 1));
}
