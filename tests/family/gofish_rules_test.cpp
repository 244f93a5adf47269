// Go Fish rules, the computer's asks and whole seeded games.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/Random.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishRules.h"
#include "games/family/gofish/FishSimulation.h"
#include "games/family/gofish/FishTalk.h"

using namespace fish;

namespace {

// Short form for card codes: rank first, then suit.
Code C(int32_t rank, int32_t suit) { return MakeCode(rank, suit); }

// A table of `players` with the given hands and an empty pond.
FishTable Table(int32_t players, std::array<std::vector<Code>, 4> hands) {
  FishTable t;
  // The count is set before SeatPlayers, which uses it to decide which seats are occupied.
  t.playerCount = static_cast<int16_t>(players);
  SeatPlayers(t);
  for (int32_t s = 0; s < kSeats; ++s) {
    // Hands may be listed in any order, since each card is put in its sorted place.
    for (Code c : hands[static_cast<size_t>(s)]) InsertSorted(t.seats[s].hand, c);
    // A seat left on the random computer gets its own seat number as a fixed character, so no
    // random choice remains in the table.
    if (t.seats[s].character == kRandomComputer) t.seats[s].character = s;
  }
  return t;
}

}  // namespace

TEST(GoFishRules, SeatsAndDealByPlayerCount) {
  struct Case {
    int32_t players;
    std::array<int16_t, 4> positions;
    std::array<int32_t, 4> dealt;
  };
  // With two players the second sits opposite at the top; with three or four the second sits on
  // the left. Seats past the player count still have a position but are dealt nothing.
  const Case cases[] = {
      {2, {kBottom, kTop, kLeft, kRight}, {7, 7, 0, 0}},
      {3, {kBottom, kLeft, kTop, kRight}, {5, 5, 5, 0}},
      {4, {kBottom, kLeft, kTop, kRight}, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    FishSimulation sim(7);
    std::array<SimulatedSeat, 4> seats{};
    const SimulationResult r = sim.PlayGame(c.players, seats, 1);
    EXPECT_EQ(r.firstDeal, c.dealt) << c.players << " players";
    const FishTable& t = sim.Table();
    for (int32_t s = 0; s < kSeats; ++s) {
      EXPECT_EQ(t.seats[s].position, c.positions[static_cast<size_t>(s)]) << c.players;
      // Seats are filled from 0 upwards: with three players, seats 0 to 2 are occupied and seat 3
      // is empty.
      EXPECT_EQ(t.seats[s].character != kEmptySeat, s < c.players) << c.players;
    }
  }
}

TEST(GoFishRules, TheFirstCardGoesToTheSeatAfterTheDealer) {
  FishTable t;
  t.playerCount = 2;
  SeatPlayers(t);
  t.dealer = 1;
  // The search wraps round: after seat 1 of two players comes seat 0, and with three players the
  // same holds after seat 2.
  EXPECT_EQ(NextOccupiedSeat(t, 1), 0);
  EXPECT_EQ(NextOccupiedSeat(t, 0), 1);
  t.playerCount = 3;
  SeatPlayers(t);
  EXPECT_EQ(NextOccupiedSeat(t, 2), 0);
}

TEST(GoFishRules, NextPlayerSkipsEmptyHandsAndStopsWhenNobodyHoldsCards) {
  // Seats 1 and 2 are occupied but hold no cards, so the turn goes from 0 straight to 3 and then
  // wraps back to 0.
  FishTable t = Table(4, {{{C(2, 1)}, {}, {}, {C(5, 2)}}});
  t.currentPlayer = 0;
  EXPECT_TRUE(NextPlayer(t));
  EXPECT_EQ(t.currentPlayer, 3);
  EXPECT_TRUE(NextPlayer(t));
  EXPECT_EQ(t.currentPlayer, 0);
  FishTable empty = Table(4, {});
  empty.currentPlayer = 2;
  // When nobody holds a card the call returns false and leaves the current player as it was, so a
  // caller must look at the result to notice the end.
  EXPECT_FALSE(NextPlayer(empty));
  EXPECT_EQ(empty.currentPlayer, 2);
}

TEST(GoFishRules, HandsStaySortedAndBooksFindTheLowerRankFirst) {
  std::vector<Code> hand;
  for (Code c : {C(9, 1), C(3, 2), C(9, 2), C(3, 1), C(9, 3), C(3, 3), C(9, 4), C(3, 4)})
    InsertSorted(hand, c);
  // The 3 that was inserted first stays in front of the 3 with the lower suit number, so the hand
  // is not ordered by suit number within a rank.
  EXPECT_EQ(hand.front(), C(3, 2));
  EXPECT_EQ(FindBook(hand), 3);
  FishTable t = Table(2, {{hand, {C(4, 1)}}});
  LayBook(t, 0, 3);
  EXPECT_EQ(t.seats[0].books, 1);
  EXPECT_EQ(t.seats[0].hand.size(), 4u);
  // Laying the book records -1: the seat is now known to have none of that rank.
  EXPECT_EQ(t.Memory(3, 0), -1);
  EXPECT_EQ(FindBook(t.seats[0].hand), 9);
}

TEST(GoFishRules, AskCatchGoFishAndDrawKeepTheMemory) {
  FishTable t = Table(3, {{{C(7, 1)}, {C(7, 2), C(7, 3), C(8, 1)}, {C(9, 1)}}});
  // Memory takes rank and seat. A positive value means the seat is believed to hold the rank, a
  // negative one that it lacks it, and the distance from zero is the age.
  t.Memory(9, 2) = 5;
  t.Memory(8, 1) = -3;
  // An ask ages both kinds away from zero, 5 to 6 and -3 to -4, and sets the asker's own entry to
  // 1, since asking for a 7 shows that he holds one.
  NoteAsk(t, 0, 7);
  EXPECT_EQ(t.Memory(9, 2), 6);
  EXPECT_EQ(t.Memory(8, 1), -4);
  EXPECT_EQ(t.Memory(7, 0), 1);
  // Both 7s move and join the one already held. The giver's entry becomes -1, and passTurn is 0
  // because a catch lets the asker go on.
  EXPECT_EQ(TakeCards(t, 0, 1, 7), 2);
  EXPECT_EQ(t.seats[0].hand.size(), 3u);
  EXPECT_EQ(t.Memory(7, 1), -1);
  EXPECT_EQ(t.passTurn, 0);
  // A draw of another rank than the one asked for: what the drawer lacks
  // is forgotten; the asked rank is cleared.
  t.currentPlayer = 1;
  t.askedRank = 9;
  t.pond = {C(2, 4)};
  t.passTurn = 1;
  // The drawn 2 is not the 9 asked for. The new card could be of any rank, so the negative entries
  // for 8 and 7 go back to 0, the turn still passes and the asked rank is cleared.
  EXPECT_EQ(DrawFromPond(t, 1), C(2, 4));
  EXPECT_EQ(t.Memory(8, 1), 0);
  EXPECT_EQ(t.Memory(7, 1), 0);
  EXPECT_EQ(t.passTurn, 1);
  EXPECT_EQ(t.askedRank, 0);
  // The asked rank from the pond: the asker goes again.
  t.askedRank = 9;
  t.pond = {C(9, 3)};
  DrawFromPond(t, 1);
  EXPECT_EQ(t.passTurn, 0);
  EXPECT_EQ(t.Memory(9, 1), 1);
  // The pond's single card was just drawn, so this call meets an empty pond and returns kNoCard.
  EXPECT_EQ(DrawFromPond(t, 1), kNoCard);
}

TEST(GoFishRules, MemoryAgesUpToTheLimitOfItsByte) {
  FishTable t = Table(2, {});
  t.Memory(5, 1) = 126;
  t.Memory(6, 1) = -126;
  // Rank 2 is asked so that the entries for 5 and 6 only age. Five asks would carry 126 to 131,
  // but the value stops at 127, and the negative one at -127.
  for (int32_t i = 0; i < 5; ++i) NoteAsk(t, 0, 2);
  EXPECT_EQ(t.Memory(5, 1), 127);
  EXPECT_EQ(t.Memory(6, 1), -127);
}

TEST(GoFishAI, RemembersAKnownHolderAsLongAsItsSkillAllows) {
  struct Case {
    int32_t skill;
    int16_t age;
    bool remembers;
  };
  const Case cases[] = {{0, 3, true},  {0, 4, false}, {1, 8, true},
                        {1, 9, false}, {2, 99, true}, {2, 100, false}};
  for (const Case& c : cases) {
    FishTable t = Table(3, {{{C(4, 1)}, {C(7, 1), C(9, 1)}, {C(5, 2)}}});
    // Seat 0 holds just a 4, so asking it for a 9 time after time can come only from this memory
    // entry and not from its real hand.
    t.Memory(9, 0) = c.age;
    std::set<std::pair<int16_t, int16_t>> asks;
    // Sixty seeds separate knowledge from chance: a remembered holder gives the same ask with each
    // seed, while a forgotten one gives at least two different asks. The age limits are 3, 8 and
    // 99 for skills 0, 1 and 2.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      Random random;
      random.Seed(seed);
      const Ask a = ChooseAsk(t, 1, c.skill, random);
      ASSERT_TRUE(IsLegalAsk(t, 1, a));
      asks.insert({a.opponent, a.rank});
    }
    if (c.remembers) {
      EXPECT_EQ(asks, (std::set<std::pair<int16_t, int16_t>>{{0, 9}})) << c.skill << "/" << c.age;
    } else {
      EXPECT_GT(asks.size(), 1u) << c.skill << "/" << c.age;
    }
  }
}

TEST(GoFishAI, AvoidsWhatItKnowsAnOpponentLacks) {
  FishTable t = Table(2, {{{C(3, 1), C(8, 1)}, {C(4, 1), C(6, 1)}}});
  // Seat 1 can ask for a 4 or a 6. Knowing that the opponent lacks 4s leaves 6 as the choice
  // whatever the seed.
  t.Memory(4, 0) = -2;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Random random;
    random.Seed(seed);
    const Ask a = ChooseAsk(t, 1, 1, random);
    EXPECT_EQ(a.opponent, 0);
    EXPECT_EQ(a.rank, 6) << seed;
  }
  // The one opponent has no cards, so there is nobody to ask and the result is not valid.
  FishTable alone = Table(2, {{{}, {C(4, 1)}}});
  Random random;
  EXPECT_FALSE(ChooseAsk(alone, 1, 2, random).IsValid());
}

TEST(GoFishGames, ThousandSeededGamesEndWithThirteenBooksEveryHand) {
  int32_t games = 0;
  for (uint32_t seed = 0; seed < 1000; ++seed) {
    FishSimulation sim(seed);
    std::array<SimulatedSeat, 4> seats{};
    for (int32_t s = 0; s < 4; ++s) {
      // The seed spreads skills, random seats and player counts. Seed 5 gives four players with
      // skills 2, 0, 1 and 2, and seat 2 is random because 5 + 2 divides by 7.
      seats[s].skill = static_cast<int16_t>((seed + s) % 3);
      seats[s].random = (seed + s) % 7 == 0;
    }
    const int32_t players = 2 + static_cast<int32_t>(seed % 3);
    const SimulationResult r = sim.PlayGame(players, seats);
    // The first bad game stops the test, and the printed seed is enough to play it again.
    ASSERT_TRUE(r.finished) << seed;
    ASSERT_EQ(r.badBookTotals, 0) << seed;
    ASSERT_EQ(r.lostCards, 0) << seed;
    ASSERT_EQ(r.stuckHands, 0) << seed;
    ASSERT_EQ(r.illegalAsks, 0) << seed;
    ASSERT_GE(r.winner, 0);
    ASSERT_LT(r.winner, players);
    ASSERT_EQ(r.handsWon[static_cast<size_t>(r.winner)], kHandsToWin);
    ++games;
  }
  EXPECT_EQ(games, 1000);
}

TEST(GoFishGames, EveryTiedLeaderWinsTheHand) {
  FishTable t = Table(3, {});
  // The books add up to 13, with seats 0 and 1 tied on five. Both are credited with the hand and
  // reach 3 together; GameWinner then names the lower seat.
  t.seats[0].books = 5;
  t.seats[1].books = 5;
  t.seats[2].books = 3;
  t.seats[0].handsWon = 2;
  t.seats[1].handsWon = 2;
  ScoreHand(t);
  EXPECT_EQ(t.seats[0].handsWon, 3);
  EXPECT_EQ(t.seats[1].handsWon, 3);
  EXPECT_EQ(t.seats[2].handsWon, 0);
  EXPECT_EQ(GameWinner(t), 0);
}

TEST(GoFishTalk, SpeakersAndSituationsOfTheMoments) {
  FishTable t = Table(3, {{{C(2, 1)}, {C(3, 1)}, {C(4, 1)}}});
  // Seat 1 asks seat 2. The asked seat says go fish and comments on cards handed over, while the
  // current player reports being out of cards.
  t.currentPlayer = 1;
  t.chosenOpponent = 2;
  Random random;
  struct Case {
    int32_t kind, cards, speaker, situation;
  };
  const Case cases[] = {
      {kTalkGoFish, 0, 2, kSayGoFish},        {kTalkHandsOver, 2, 2, kSayHandsOverOne + 1},
      {kTalkHandsOver, 4, -1, -1},            {kTalkOutOfCards, 0, 1, kSayOutOfCards},
  };
  for (const Case& c : cases) {
    // Two cards handed over select the situation one after kSayHandsOverOne. Four cards have no
    // remark, so speaker and situation are both -1.
    const TalkChoice choice = ChooseTalk(t, c.kind, c.cards, random);
    EXPECT_EQ(choice.speaker, c.speaker) << c.kind;
    EXPECT_EQ(choice.situation, c.situation) << c.kind;
  }
  // Seat 0 is now the one who should speak, and the choice stays silent.
  t.chosenOpponent = 0;
  EXPECT_FALSE(ChooseTalk(t, kTalkGoFish, 0, random).Says()) << "the person is silent";
  EXPECT_EQ(OpponentNameLine(0, 1), 3);
  EXPECT_EQ(OpponentNameLine(9, 8), 3);
  EXPECT_EQ(OpponentNameLine(4, 4), -1);
  EXPECT_EQ(RankWordLine(kAce), 0);
  EXPECT_EQ(RankWordLine(13), 12);
}
