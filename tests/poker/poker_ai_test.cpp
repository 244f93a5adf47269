// The computer player's personalities, bet sizes and opponent model, its
// decisions in the cases that show its plan, and whole hands played
// headless at every limit level.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "games/poker/PokerAI.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerSimulation.h"

using namespace poker;

namespace {

TEST(PokerPersonality, TableColumns) {
  for (int32_t p = 1; p <= kPersonalities; ++p)
    for (int32_t style = 0; style < 3; ++style) {
      // The five outcomes of a style share 100 percent, so raising one entry means lowering
      // another.
      int32_t sum = 0;
      for (int32_t o = 0; o < 5; ++o) sum += Personality(p).betSize[style][o];
      EXPECT_EQ(sum, 100) << p << " " << style;
    }
  // Personalities 7 to 9 must repeat the sizes of personality 1, so a change to its rows has to be
  // made in theirs as well.
  for (int32_t p : {7, 8, 9})
    for (int32_t style = 0; style < 3; ++style)
      for (int32_t o = 0; o < 5; ++o) EXPECT_EQ(Personality(p).betSize[style][o], Personality(1).betSize[style][o]);
  EXPECT_EQ(Personality(6).callJitter, 0);
  EXPECT_EQ(Personality(3).bluffNoise, 83);
  EXPECT_EQ(Personality(2).PressMargin(3), 45);
  EXPECT_EQ(Personality(2).PressMargin(1), 17);
  EXPECT_EQ(Personality(10).classWinPerMille[31], 85);
  EXPECT_EQ(Personality(8).altDrawChance, 6);
}

TEST(PokerPersonality, BetAmountsStayInRange) {
  Random r;
  r.Seed(5);
  for (int32_t p = 1; p <= kPersonalities; ++p)
    for (int32_t style = 1; style <= 3; ++style)
      for (int32_t i = 0; i < 500; ++i) {
        // Styles count from 1 in this call, while the betSize table above is indexed from 0.
        const int32_t a = ChooseBetAmount(Personality(p), style, 50, 250, r);
        EXPECT_GE(a, 50);
        EXPECT_LE(a, 250);
        EXPECT_EQ(a % 50, 0);
      }
  // A maximum below 2.5 x the minimum: the small outcome gives the minimum.
  for (int32_t i = 0; i < 200; ++i) {
    // 180 is no multiple of the minimum, so the whole-step check of the 50 to 250 range doesn't
    // hold for every pair of limits.
    const int32_t a = ChooseBetAmount(Personality(1), 1, 100, 200, r);
    EXPECT_TRUE(a == 100 || a == 200 || a == 180) << a;
  }
}

TEST(PokerOpponentModel, NeighbourSlotsCapsAndAgeing) {
  PokerOpponentModel m;
  // A note made at 2 also counts at its neighbour 3 but not at 4, and one made at 8 also counts at
  // 7.
  m.NoteDealtIn(3, 2);
  EXPECT_EQ(m.At(3, 2).dealtCount, 1);
  EXPECT_EQ(m.At(3, 3).dealtCount, 1);
  EXPECT_EQ(m.At(3, 4).dealtCount, 0);
  m.NoteDealtIn(4, 8);
  EXPECT_EQ(m.At(4, 8).dealtCount, 1);
  EXPECT_EQ(m.At(4, 7).dealtCount, 1);
  const PokerPersonality& p = Personality(1);
  // Nothing has been noted for 6, so the reading is the starting value alone: 0.30 / 5 = 0.06.
  EXPECT_DOUBLE_EQ(m.ReadOpponent(p, 6, 5), 0.30 / 5);
  // More notes than the counter takes: it stops at 12287 and ignores the rest.
  for (int32_t i = 0; i < 13000; ++i) m.NoteDealtIn(1, 5);
  EXPECT_EQ(m.At(1, 5).dealtCount, 12287);
  for (int32_t i = 0; i < 79; ++i) m.NoteShowdown(1, 5);
  EXPECT_EQ(m.At(1, 5).showdownCount, 79);
  // The 80th showdown ages the slot by halving both counters: 80 becomes 40, and 12287 becomes
  // 6143 because the division drops the half. The ratio of the two stays about the same while
  // newer hands gain weight.
  m.NoteShowdown(1, 5);
  EXPECT_EQ(m.At(1, 5).dealtCount, 12287 / 2);
  EXPECT_EQ(m.At(1, 5).showdownCount, 40);
}

// A table of `players` seats, seat 0 holding the given cards and to act
// first.
PokerTable HeadsUp(std::initializer_list<CardCode> mine, int32_t personality, int32_t players = 2) {
  PokerTable t;
  // handSeat equals the table index, so a seat number means the same player in t.seats and in
  // t.bets.
  for (int32_t s = 0; s < players; ++s)
    t.seats[s].kind = kComputer, t.seats[s].status = kPlaying, t.seats[s].handSeat = s;
  // Only seat 0 gets cards. The other seats stay without, so a decision tested with this table has
  // to come from seat 0's hand and the betting.
  t.seats[0].cards.assign(mine);
  t.seats[0].personality = static_cast<int16_t>(personality);
  t.bets.StartHand(static_cast<int16_t>(players));
  t.bets.StartRound(0, 3);
  t.current = 0;
  return t;
}

TEST(PokerAI, StraightFlushAlwaysWagersWhenFacingABet) {
  Random r;
  r.Seed(9);
  for (int32_t trial = 0; trial < 200; ++trial) {
    // The cards are the seven to the jack of spades. The personality runs through 1 to 10, twenty
    // trials for each, so the result can't hang on one temperament.
    PokerTable t = HeadsUp({0x45, 0x46, 0x47, 0x48, 0x49}, 1 + trial % 10);
    // Seat 0 has to check first, because the round opened with it; that passes the turn to seat 1,
    // whose bet brings it back.
    t.bets.Check();
    t.bets.Bet(50);  // seat 1 bets; seat 0 faces it
    // The table keeps its own acting seat beside the one in the bet round, and the decision needs
    // both to name seat 0.
    t.current = 0;
    const int32_t a = PokerDecideBet(t, true, 2, 2, r);
    EXPECT_EQ(a, kRaise);
    EXPECT_EQ(t.seats[0].betStyle, 3);
  }
}

TEST(PokerAI, PressChanceByRaisesAndPlayers) {
  PokerTable t = HeadsUp({0x10, 0x21, 0x33, 0x45, 0x17}, 1);
  // The other expectations are built on this base value. With 4 as the last argument it shrinks to
  // two thirds, and with the flag false it gains half its distance to 100: a base of 40 would give
  // 26 and 70.
  const int32_t c = Personality(1).PressChance(2);
  EXPECT_EQ(PokerPressChance(t, true, 2, 2), c);
  EXPECT_EQ(PokerPressChance(t, true, 2, 4), 2 * c / 3);
  EXPECT_EQ(PokerPressChance(t, false, 2, 2), c + (100 - c) / 2);
}

TEST(PokerAI, EstimateIgnoresAllInOpponents) {
  PokerTable t = HeadsUp({0x10, 0x21, 0x33, 0x45, 0x17}, 1);
  // With the one opponent all-in, nobody is left to lower the estimate, so the seat's luck of 1.2
  // comes back unchanged and is not held to 1.
  t.seats[1].status = kAllIn;
  t.seats[0].record.luck = 1.2;
  t.seats[0].record.handClass = 0;
  EXPECT_DOUBLE_EQ(PokerEstimateWin(t, true, 2), 1.2);
}

TEST(PokerAI, DrawingHandDrawsTheStandardWay) {
  Random r;
  r.Seed(3);
  for (int32_t trial = 0; trial < 100; ++trial) {
    // Four hearts and a spade against four opponents.
    PokerTable t = HeadsUp({0x31, 0x35, 0x37, 0x3B, 0x40}, 1 + trial % 10, 5);
    int32_t flags[5] = {};
    PokerDecideDraw(t, flags, 5, r);
    EXPECT_TRUE(t.seats[0].record.drawing);
    EXPECT_FALSE(t.seats[0].record.standPatBluff || t.seats[0].record.drawOneBluff);
    // Flags follow the order of the cards in the hand, so the last one stands for the spade, the
    // one card that doesn't help the flush.
    EXPECT_EQ(flags[4], 1);
    EXPECT_EQ(flags[0] + flags[1] + flags[2] + flags[3], 0);
  }
}

TEST(PokerRules, LimitsStandingsAndMoney) {
  PokerTable t;
  SeatPlayers(t, 4);
  // The computers fill the seats from 0 upwards while the person takes seat 5, so empty seats can
  // lie between them.
  EXPECT_EQ(t.seats[0].kind, kComputer);
  EXPECT_EQ(t.seats[2].kind, kComputer);
  EXPECT_EQ(t.seats[3].kind, kEmpty);
  EXPECT_EQ(t.seats[5].kind, kPerson);
  StartGameMoney(t);
  // Four bankrolls of 6000 leave the level alone. Four dollars more, 24,004 in all or 6,001 a
  // player, raise it.
  t.seats[0].bankroll = 6000, t.seats[1].bankroll = 6000, t.seats[2].bankroll = 6000, t.seats[5].bankroll = 6000;
  EXPECT_FALSE(UpdateLimitLevel(t));
  t.seats[5].bankroll = 6004;
  EXPECT_TRUE(UpdateLimitLevel(t));
  EXPECT_EQ(t.limits.ante, 200);
  EXPECT_EQ(t.limits.maxAfterDraw, 1000);
  // The level doesn't fall again when the money goes: the call reports no change and limitLevel
  // stays at 1.
  t.seats[5].bankroll = 10;
  EXPECT_FALSE(UpdateLimitLevel(t));
  EXPECT_EQ(t.limitLevel, 1);
  EXPECT_EQ(MoneyText(999), "$999");
  // The group after the comma keeps its zeros, so 1005 must not become $1,5.
  EXPECT_EQ(MoneyText(1005), "$1,005");
  EXPECT_EQ(MoneyText(1234567), "$1,234,567");
  PokerTable s;
  s.seats[0].kind = s.seats[1].kind = s.seats[2].kind = kComputer;
  // Equal bankrolls keep their seat order, so seat 1 comes before seat 2 and seat 0 follows with
  // 100. Places without a player are filled with -1 at the end.
  s.seats[0].bankroll = 100, s.seats[1].bankroll = 300, s.seats[2].bankroll = 300;
  const auto order = StandingsOrder(s);
  EXPECT_EQ(order, (std::array<int16_t, 8>{1, 2, 0, -1, -1, -1, -1, -1}));
}

TEST(PokerRules, GameOver) {
  PokerTable t;
  SeatPlayers(t, 3);
  StartGameMoney(t);
  t.handsOption = 1;
  // With this option the game ends at 25 hands and still goes on at 24. A tie at the end counts
  // for the person, and a single dollar less is enough to be behind.
  t.handsPlayed = 25;
  EXPECT_EQ(CheckGameOver(t), GameEnd::kPersonWins);  // tied
  t.seats[0].bankroll += 1;
  EXPECT_EQ(CheckGameOver(t), GameEnd::kPersonBehind);
  t.handsPlayed = 24;
  EXPECT_EQ(CheckGameOver(t), GameEnd::kGoesOn);
  // Still at 24 hands: a broke person ends the game early, and so do computers who are all broke.
  t.seats[5].bankroll = 0;
  EXPECT_EQ(CheckGameOver(t), GameEnd::kPersonBroke);
  t.seats[5].bankroll = 100;
  t.seats[0].bankroll = t.seats[1].bankroll = 0;
  EXPECT_EQ(CheckGameOver(t), GameEnd::kPersonWins);
}

// All-computer tables of every size at every level: no stuck hand, no
// money made or lost. (bench_poker_ai plays 10,000 hands a level.)
TEST(PokerSimulation, AllComputerHandsAtEveryLevel) {
  for (int32_t level = 1; level <= 4; ++level) {
    // The table size is 2 plus the remainder of level * 3 by 7, which gives 5, 8, 4 and 7 players
    // for levels 1 to 4. The seed changes with the level too.
    PokerSimulation sim(100 + static_cast<uint32_t>(level), 2 + level * 3 % 7);
    sim.FixLevel(level);
    int32_t played = 0;
    for (int32_t h = 0; h < 2500; ++h) played += sim.PlayHand() ? 1 : 0;
    EXPECT_GT(played, 2000) << level;
    EXPECT_EQ(sim.moneyFaults, 0) << level;
  }
}

// Random-legal persons beside the computers, the limits following the
// bankrolls: the same.
TEST(PokerSimulation, RandomPersonsAndComputers) {
  std::array<bool, kSeatCount> persons{};
  persons[1] = persons[5] = persons[6] = true;
  PokerSimulation sim(4242, 8, persons);
  for (int32_t h = 0; h < 400; ++h) sim.PlayHand();
  EXPECT_EQ(sim.moneyFaults, 0);
  // Without this check a run that dealt no hands would pass the fault count.
  EXPECT_GT(sim.Counts()[0].hands, 0);
}

}  // namespace

namespace {

// Two players, one short of the ante: it is all-in, the other's excess
// ante comes back, and both hands are dealt and shown down without betting.
TEST(PokerFlow, AShortAnteIsPlayedOutWithoutBetting) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    PokerSimulation sim(seed, 2);
    PokerTable& t = sim.Table();
    t.seats[0].bankroll = 60;
    // The two bankrolls add up to 10,000, the sum that must still be there after the hand.
    t.seats[kPersonSeat].bankroll = 9940;
    sim.FixLevel(1);
    ASSERT_TRUE(sim.PlayHand());
    EXPECT_EQ(t.noMoreBetting, 1);
    EXPECT_EQ(t.seats[0].bankroll + t.seats[kPersonSeat].bankroll, 10000);
    const int32_t short_ = t.seats[0].bankroll;
    // The short player can win only 60 from the other, so the pot is 120: a loss leaves 0, a tie
    // 60 and a win 120.
    EXPECT_TRUE(short_ == 0 || short_ == 60 || short_ == 120) << short_;
    for (int32_t h = 0; h < 2; ++h) EXPECT_TRUE(t.bets.IsShown(h)) << h;
    for (const PokerSeat& s : t.seats) {
      if (s.IsSeated()) {
        EXPECT_EQ(s.cards.size(), 5u);
      }
    }
  }
}

// A table where only one player can pay deals nothing.
TEST(PokerFlow, OnePlayerAloneIsNotDealt) {
  PokerSimulation sim(3, 3);
  PokerTable& t = sim.Table();
  // Three players were seated, so emptying these two bankrolls leaves just one who can pay.
  t.seats[0].bankroll = 0;
  t.seats[1].bankroll = 0;
  EXPECT_FALSE(sim.PlayHand());
}

}  // namespace
