// The rules of Memory Match: the deal with and without the wild pair, a
// wild card with a picture card taking three cards for one pair, the lone
// wild card at the end, the solo streak and triplets, head-to-head turns,
// rounds and the target, the peek and blackout rounds, and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/family/memory/MemoryRules.h"

namespace {

using namespace memory;

// A state of `grid` whose deck holds `pairs` by position.
MemoryState Dealt(const std::vector<int32_t>& pairs, int32_t players = kSolo, int32_t grid = 0) {
  Options o;
  o.grid = grid;
  MemoryState s;
  StartGame(s, o, players, 0);
  // The pairs are laid in the order given, without a shuffle, so tests can turn cards by known
  // positions.
  LayDeal(s, pairs);
  return s;
}

// 4 x 4 with the wild pair at positions 0 and 1.
std::vector<int32_t> WildDeck() { return DealtPairs(16, true); }

TEST(MemoryRules, EveryDealHoldsEachPairTwiceAndTheWildPairOnlyWhenDrawn) {
  struct Case {
    int32_t grid;
    bool wild;
  };
  for (const Case c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{2, true}}) {
    const int32_t cards = CardsOf(c.grid);
    std::vector<int32_t> pairs = DealtPairs(cards, c.wild);
    ASSERT_EQ(static_cast<int32_t>(pairs.size()), cards);
    Random random;
    random.Seed(7);
    // Counting after the shuffle also shows that shuffling neither loses nor doubles a card.
    ShufflePairs(pairs, random);
    // The range goes one past the picture pairs of a wild deal. Sixteen cards hold pairs 1 to 8
    // with the wild pair and 2 to 9 without it, so pair 9 must be absent in the first case and
    // pair 1 in the second.
    for (int32_t p = kWildPair; p <= cards / 2 + 1; ++p) {
      const auto n = std::count(pairs.begin(), pairs.end(), p);
      const bool dealt = p == kWildPair ? c.wild : (c.wild ? p <= cards / 2 : true);
      EXPECT_EQ(n, dealt ? 2 : 0) << "grid " << c.grid << " pair " << p;
    }
  }
}

TEST(MemoryRules, TheGridTableGivesTheCardsCornerAndPoints) {
  struct Case {
    int32_t grid, difficulty, cards, left, top, points;
  };
  // The last row asks for grid 7, which does not exist and gives the same values as grid 1.
  const Case cases[] = {{0, 0, 16, 180, 75, 2}, {0, 3, 16, 180, 75, 8}, {1, 1, 24, 110, 75, 10},
                        {2, 2, 36, 110, 5, 18},  {2, 3, 36, 110, 5, 20}, {7, 1, 24, 110, 75, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(CardsOf(c.grid), c.cards) << c.grid;
    EXPECT_EQ(GridOf(c.grid).left, c.left);
    EXPECT_EQ(GridOf(c.grid).top, c.top);
    EXPECT_EQ(PointsPerMatch(c.grid, c.difficulty), c.points);
  }
}

TEST(MemoryRules, AWildCardWithAPictureTakesThreeCardsForOnePair) {
  std::vector<int32_t> deck = WildDeck();  // 1 1 2 2 3 3 ...
  MemoryState s = Dealt(deck);
  EXPECT_EQ(TurnCard(s, 0), TurnResult::kFirst);
  // The wild card at 0 matches the picture at 4, and TurnCard itself finds that picture's partner
  // at 5 as the third card. The pair is counted at this point, before TakeTurned removes anything.
  EXPECT_EQ(TurnCard(s, 4), TurnResult::kMatch);  // pair 3
  EXPECT_EQ(s.third, 5);
  EXPECT_EQ(s.pairs[0], 1);
  TakeTurned(s);
  // Cards 0, 4 and 5 are gone, which leaves 16 - 3 = 13. The second wild card stays behind.
  EXPECT_EQ(CardsOnTable(s), 13);
  // The two wild cards together are an ordinary pair of two.
  MemoryState both = Dealt(deck);
  TurnCard(both, 1);
  EXPECT_EQ(TurnCard(both, 0), TurnResult::kMatch);
  // Two wild cards have no picture partner to bring along, so there is no third card and 14
  // remain.
  EXPECT_EQ(both.third, kNoCard);
  TakeTurned(both);
  EXPECT_EQ(CardsOnTable(both), 14);
}

TEST(MemoryRules, TheLoneWildCardLeftAtTheEndLeavesWithoutAPair) {
  MemoryState s = Dealt(WildDeck());
  for (int32_t i = 1; i < 16; ++i) s.taken[static_cast<size_t>(i)] = 1;
  // One wild match used three cards and six ordinary pairs used twelve, which makes the 15 taken
  // cards and the seven pairs.
  s.pairs[0] = 7;
  // The result comes on the first card, since no partner is left to wait for. TakeTurned then
  // clears the table without adding a pair.
  EXPECT_EQ(TurnCard(s, 0), TurnResult::kLoneWild);
  TakeTurned(s);
  EXPECT_EQ(s.pairs[0], 7);
  EXPECT_TRUE(IsGameOver(s));
}

TEST(MemoryRules, ClicksThatCannotTurnACardAreIgnored) {
  MemoryState s = Dealt(DealtPairs(16, false));
  s.taken[3] = 1;
  EXPECT_EQ(TurnCard(s, 3), TurnResult::kIgnored) << "taken";
  // Positions run from 0 to 15, so 16 is the first one outside the deck.
  EXPECT_EQ(TurnCard(s, 16), TurnResult::kIgnored) << "past the deck";
  EXPECT_EQ(TurnCard(s, 0), TurnResult::kFirst);
  EXPECT_EQ(TurnCard(s, 0), TurnResult::kIgnored) << "already up";
  EXPECT_EQ(TurnCard(s, 4), TurnResult::kNoMatch);
  EXPECT_EQ(TurnCard(s, 6), TurnResult::kIgnored) << "two already up";
  // Of all these clicks just the real mismatch counts as a miss; the ignored ones change no score.
  EXPECT_EQ(s.misses, 1);
}

TEST(MemoryRules, SoloStreaksOfThreeAreTripletsAndAMissBreaksTheStreak) {
  MemoryState s = Dealt(DealtPairs(36, false), kSolo, 2);
  // In the unshuffled deck pair number n lies at positions 2n and 2n + 1. TakeTurned has to run
  // before the next pair, because turned cards block further clicks.
  auto match = [&s](int32_t pair) {
    TurnCard(s, 2 * pair);
    ASSERT_EQ(TurnCard(s, 2 * pair + 1), TurnResult::kMatch);
    TakeTurned(s);
  };
  for (int32_t p = 0; p < 2; ++p) match(p);
  // Positions 4 and 6 belong to different pairs, so the streak of two falls back to 0. Both cards
  // stay on the table and are matched in the loop below.
  TurnCard(s, 4);
  TurnCard(s, 6);  // a miss
  ClearTurned(s);
  EXPECT_EQ(s.streak, 0);
  for (int32_t p = 2; p < 18; ++p) match(p);
  // 16 matches in a row after the miss: five triplets and a streak of one.
  EXPECT_EQ(s.triplets, 5);
  EXPECT_EQ(s.streak, 1);
  // Seven is more than the number of lamps, and the result is held at kLamps.
  EXPECT_EQ(LampsLit(7), kLamps);
}

TEST(MemoryRules, HeadToHeadAMissPassesTheTurnAndTheTargetEndsTheGameAtOnce) {
  MemoryState s = Dealt(DealtPairs(16, false), kHeadToHead);
  // The default target is 20 pairs, so player 1 needs one more.
  s.pairs[1] = 19;
  TurnCard(s, 0);
  TurnCard(s, 2);
  ClearTurned(s);
  // ClearTurned turns the cards back but the turn is handed over by this separate call, so the
  // code that drives a game must make both.
  SwitchPlayer(s);
  EXPECT_EQ(s.current, 1);
  EXPECT_EQ(s.streak, 0);
  TurnCard(s, 0);
  TurnCard(s, 1);
  TakeTurned(s);
  // Fourteen cards are still on the table: reaching the target ends the game without waiting for
  // the round to finish.
  EXPECT_TRUE(IsGameOver(s)) << "20 pairs with cards left";
  EXPECT_EQ(s.triplets, 0);
  EXPECT_EQ(s.misses, 1);
}

TEST(MemoryRules, ANewRoundIsBegunByTheOtherPlayerAndCarriesThePairs) {
  MemoryState s = Dealt(DealtPairs(16, false), kHeadToHead);
  s.pairs[0] = 5;
  s.pairs[1] = 3;
  // Clearing the table ends the round, but 5 and 3 pairs are both under the target, so the game
  // goes on.
  for (int32_t i = 0; i < 16; ++i) s.taken[static_cast<size_t>(i)] = 1;
  EXPECT_TRUE(IsRoundOver(s));
  EXPECT_FALSE(IsGameOver(s));
  // Read before StartRound so that the new player is compared with the one who began the old
  // round.
  const int32_t starter = s.roundStarter;
  StartRound(s);
  EXPECT_EQ(s.round, 2);
  EXPECT_EQ(s.current, 1 - starter);
  EXPECT_EQ(s.pairs[0], 5);
}

TEST(MemoryRules, PeeksShortenEveryThreeRoundsAndEveryThirdRoundIsBlackout) {
  struct Case {
    int32_t round, ticks;
    bool blackout;
  };
  // The peek starts at 300 ticks and loses 60 for each three rounds reached, with a floor of 60.
  // Round 6 gives 300 - 2 * 60 = 180, and round 40 would go below zero but stays at 60.
  const Case cases[] = {{1, 300, false}, {2, 300, false}, {3, 240, true},  {5, 240, false},
                        {6, 180, true},  {9, 120, true},  {11, 120, false}, {12, 60, true},
                        {40, 60, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PeekTicks(c.round), c.ticks) << c.round;
    EXPECT_EQ(IsBlackoutRound(c.round), c.blackout) << c.round;
  }
}

TEST(MemoryRules, TheSoloScoreIsTruncatedTowardZero) {
  struct Case {
    int32_t grid, difficulty, matches, misses, triplets, score;
  };
  // A miss costs half the points of a match and a triplet adds one and a half times them. In the
  // last row a match is worth 10: 12 * 10 - 5 * 5 + 2 * 15 = 125.
  const Case cases[] = {
      {0, 0, 8, 3, 1, 16},     // 16 - 3 + 3
      {0, 0, 1, 3, 0, -1},     // 2 - 3
      {0, 0, 0, 1, 0, -1},     // -1
      {2, 3, 18, 0, 6, 540},   // 360 + 180
      {1, 1, 12, 5, 2, 125},   // 120 - 25 + 30
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoloScore(c.grid, c.difficulty, c.matches, c.misses, c.triplets), c.score)
        << c.matches << " " << c.misses << " " << c.triplets;
}

TEST(MemoryRules, OptionsOutOfRangePlayAsTheirDefaults) {
  uint8_t block[40] = {};
  auto put = [&block](size_t at, int32_t v) {
    // The options are read as four-byte numbers with the lowest byte first, one at each multiple
    // of four.
    for (size_t i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // Each of the five values lies outside its range, and each falls back on its own: grid 3 becomes
  // 1, difficulty -1 becomes 1, and the bad pairs option plays to 20.
  put(0, 5);
  put(4, 3);
  put(8, 4);
  put(12, -1);
  put(16, 9);
  const Options o = ReadOptions(block);
  EXPECT_EQ(o.peek, 0);
  EXPECT_EQ(o.grid, 1);
  EXPECT_EQ(o.colour, 0);
  EXPECT_EQ(o.difficulty, 1);
  EXPECT_EQ(PairsToWin(o.pairsOption), 20);
  // Colour 3 and pairs option 2 are accepted as they stand, so the limits lie just above them for
  // colour, where 4 was refused.
  put(8, 3);
  put(16, 2);
  EXPECT_EQ(ReadOptions(block).colour, 3);
  EXPECT_EQ(PairsToWin(ReadOptions(block).pairsOption), 60);
}

}  // namespace
