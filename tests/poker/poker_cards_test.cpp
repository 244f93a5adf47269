// Card codes and ranks, the card list's growth, and the hand classes and
// discard choices the computer player draws by.
#include <gtest/gtest.h>

#include <string>

#include "games/poker/PokerCardList.h"

using namespace poker;

namespace {

// Turns text such as "Ks" into a card code. The place of the letter in the list is the rank,
// counted from 0 for a two, so K is 11 and the code is 0x4B. Letters other than c, d and h count
// as spades.
CardCode C(const std::string& t) {
  static const std::string ranks = "23456789TJQKA";
  const CardSuit s = t[1] == 'c' ? kClubs : t[1] == 'd' ? kDiamonds : t[1] == 'h' ? kHearts : kSpades;
  return MakeCode(static_cast<CardRank>(ranks.find(t[0])), s);
}

// Keeps the cards in the order given, which the discard strings below depend on.
PokerCardList Hand(std::initializer_list<const char*> cards) {
  PokerCardList l;
  for (const char* c : cards) l.AddCode(C(c));
  return l;
}

TEST(PokerCard, CodesAndRanks) {
  PokerCard none;
  // A card without a value is 255, which splits into a suit and a rank with all their bits set, so
  // neither can be mistaken for a real one.
  EXPECT_EQ(none.GetValue(), 255);
  EXPECT_EQ(none.GetSuit(), 0xF0);
  EXPECT_EQ(none.GetRank(), 0x0F);
  PokerCard ace(kAce, kSpades);
  // The suit sits in the upper four bits and the rank in the lower four: 0x40 for spades plus 12
  // for the ace. The ace is the rank that reads as both 14 and 1.
  EXPECT_EQ(ace.GetValue(), 0x4C);
  EXPECT_EQ(PokerRank::ToHighRank(ace.GetRank()), 14);
  EXPECT_EQ(PokerRank::ToLowRank(ace.GetRank()), 1);
  EXPECT_EQ(PokerCard(kTwo, kClubs).GetValue(), 0x10);
}

TEST(PokerCardList, GrowsInStepsOfSeven) {
  PokerCardList l;
  EXPECT_EQ(l.Capacity(), 0);
  for (int32_t i = 1; i <= 15; ++i) {
    l.AddCode(MakeCode(kTwo, kClubs));
    // The capacity is the count rounded up to a multiple of 7: 7 cards still fit in 7, and the
    // eighth makes it 14. The list takes the same card repeatedly.
    EXPECT_EQ(l.Capacity(), (i + 6) / 7 * 7) << i;
  }
  PokerCardList empty, five, eight;
  five.Assign(Hand({"2c", "3c", "4c", "5c", "6c"}));
  eight.Assign(Hand({"2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c"}));
  empty.Assign(PokerCardList());
  // Copying an empty list reserves no room.
  EXPECT_EQ(empty.Capacity(), 0);
  EXPECT_EQ(five.Capacity(), 7);
  EXPECT_EQ(eight.Capacity(), 14);
  EXPECT_EQ(Hand({"2s", "5s", "9s", "Ks", "Ac"}).GetLongestSuit(), 4);
  EXPECT_EQ(PokerCardList().GetLongestSuit(), 0);
}

struct ClassCase {
  std::initializer_list<const char*> cards;
  int16_t handClass;
  int16_t drawClass;
};

TEST(PokerCardList, HandAndDrawClasses) {
  // The two classes are judged separately: a pair of eights among 5-6-7-8 is class 11 and still an
  // open straight draw. Four cards that end at the ace, A-2-3-4 or J-Q-K-A, count as inside draws
  // because only one rank completes them. A made straight has no draw.
  const ClassCase cases[] = {
      {{"5c", "6d", "7h", "8s", "Kc"}, 3, kDrawOpenStraight},
      {{"5c", "6d", "7h", "8s", "8c"}, 11, kDrawOpenStraight},
      {{"Ac", "2d", "3h", "4s", "9c"}, 4, kDrawInsideStraight},
      {{"Jc", "Qd", "Kh", "As", "4c"}, 4, kDrawInsideStraight},
      {{"5c", "6d", "8h", "9s", "Kc"}, 3, kDrawInsideStraight},
      {{"2c", "3d", "5h", "6s", "Qc"}, 2, kDrawInsideStraight},
      {{"2h", "7h", "9h", "Kh", "2s"}, 5, kDrawFlush},
      {{"5c", "6d", "7h", "8s", "9c"}, kClassStraight, kNoDraw},
      {{"Tc", "Td", "Ah", "Ks", "4c"}, 13, kNoDraw},
      {{"Ac", "Ad", "Ah", "Ks", "4c"}, 23, kNoDraw},
      {{"Jc", "Jd", "4h", "4s", "9c"}, 19, kNoDraw},
      {{"2c", "7d", "9h", "Ts", "4c"}, 0, kNoDraw},
  };
  for (const ClassCase& c : cases) {
    const PokerCardList h = Hand(c.cards);
    EXPECT_EQ(h.GetHandClass(), c.handClass) << *c.cards.begin();
    EXPECT_EQ(h.GetDrawClass(), c.drawClass) << *c.cards.begin();
  }
}

// The class given here may be a hand class or a draw class, and it decides which cards are kept.
struct DiscardCase {
  std::initializer_list<const char*> cards;
  int16_t handClass;
  int16_t option;
  std::string discards;  // "1" marks a card to replace, in list order
};

TEST(PokerCardList, ChooseDiscards) {
  // For a pair of tens with A-K-4, the standard draw replaces three cards, the alternate one keeps
  // the ace, the one-card draw replaces just the four and standing pat replaces nothing. With no
  // pair, the standard draw keeps the two highest cards, while the alternate example keeps its
  // three clubs.
  const DiscardCase cases[] = {
      {{"5c", "6d", "7h", "8s", "Kc"}, kDrawOpenStraight, kDrawStandard, "00001"},
      {{"5c", "6d", "7h", "8s", "8c"}, kDrawOpenStraight, kDrawStandard, "00010"},
      {{"Ac", "2d", "3h", "4s", "9c"}, kDrawInsideStraight, kDrawStandard, "00001"},
      {{"Jc", "Qd", "Kh", "As", "4c"}, kDrawInsideStraight, kDrawStandard, "00001"},
      {{"5c", "6d", "8h", "9s", "Kc"}, kDrawInsideStraight, kDrawStandard, "00001"},
      {{"2c", "3d", "5h", "6s", "Qc"}, kDrawInsideStraight, kDrawStandard, "00001"},
      {{"2h", "7h", "9h", "Kh", "2s"}, kDrawFlush, kDrawStandard, "00001"},
      {{"Tc", "Td", "Ah", "Ks", "4c"}, 13, kDrawStandard, "00111"},
      {{"Tc", "Td", "Ah", "Ks", "4c"}, 13, kDrawAlternate, "00011"},
      {{"Tc", "Td", "Ah", "Ks", "4c"}, 13, kDrawOneCard, "00001"},
      {{"Tc", "Td", "Ah", "Ks", "4c"}, 13, kDrawStandPat, "00000"},
      {{"Ac", "Ad", "Ah", "Ks", "4c"}, 23, kDrawStandard, "00001"},
      {{"Ac", "Ad", "Ah", "Ks", "4c"}, 23, kDrawAlternate, "00011"},
      {{"Jc", "Jd", "4h", "4s", "9c"}, 19, kDrawStandard, "00001"},
      {{"7c", "7d", "7h", "7s", "9c"}, kClassFourOfAKind, kDrawStandard, "00001"},
      {{"2c", "7d", "9h", "Ts", "4c"}, 0, kDrawStandard, "11001"},
      {{"2c", "7d", "9h", "Ts", "4c"}, 0, kDrawOneCard, "10000"},
      {{"2c", "7c", "9c", "Ts", "4d"}, 0, kDrawAlternate, "00011"},
      {{"5c", "6d", "7h", "8s", "9c"}, kClassStraight, kDrawStandard, "00000"},
  };
  for (const DiscardCase& c : cases) {
    // Starting at 9 shows whether every flag is written: one left untouched would appear as a 9 in
    // the result and fail the comparison.
    int32_t flags[5] = {9, 9, 9, 9, 9};
    Hand(c.cards).ChooseDiscards(c.handClass, flags, c.option);
    std::string got;
    for (int32_t f : flags) got += static_cast<char>('0' + f);
    EXPECT_EQ(got, c.discards) << *c.cards.begin() << " class " << c.handClass << " option " << c.option;
  }
}

}  // namespace
