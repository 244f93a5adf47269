// What the characters say: a broke seat's complaint in place of a win,
// the fallback situations, and the remark at the end of a game.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerTalk.h"

using namespace poker;

namespace {

// Sets bankrolls on a table of four, seats 0, 1, 2 and 5, and checks which seat speaks and what it
// says. ChooseTalk answers a cue during play, ChooseGameOverTalk compares the bankrolls at the
// end. Both take a Random, so the tests pin exact results only where the draw does not matter.
PokerTable FourSeats() {
  PokerTable t;
  SeatPlayers(t, 4);
  StartGameMoney(t);
  return t;
}

TEST(PokerTalk, BrokeSeatComplainsInPlaceOfEveryWin) {
  PokerTable t = FourSeats();
  t.seats[2].bankroll = 0;
  // Seat 0 holds the 5000 that seat 2 lost, so the table still has 20000.
  t.seats[0].bankroll = 10000;
  Random r;
  for (Cue cue : {kCueWin, kCuePersonWin, kCueWinByFold, kCuePersonWinByFold, kCuePersonWinHoldingStrong}) {
    const TalkChoice c = ChooseTalk(t, 1, cue, r);
    EXPECT_EQ(c.speaker, 2) << cue;
    EXPECT_EQ(c.situation, kSayBroke) << cue;
  }
  // A bet is not a win, so seat 1 keeps its own line although seat 2 is broke.
  const TalkChoice bet = ChooseTalk(t, 1, kCueBet, r);
  EXPECT_EQ(bet.speaker, 1);
  EXPECT_EQ(bet.situation, kSayBet);
  EXPECT_EQ(bet.importance, 1.0);
}

TEST(PokerTalk, FallbacksAndImportance) {
  PokerTable t = FourSeats();
  Random r;
  // The fixed seed makes the 200 draws below repeatable.
  r.Seed(11);
  EXPECT_EQ(ChooseTalk(t, 0, kCuePersonWinHoldingStrong, r).fallback, kSayBroke);
  EXPECT_EQ(ChooseTalk(t, 0, kCueWinByFold, r).fallback, kSayWin);
  EXPECT_EQ(ChooseTalk(t, 0, kCuePersonWinByFold, r).fallback, kSayPersonWins);
  EXPECT_EQ(ChooseTalk(t, 0, kCueFold, r).importance, 0.25);
  EXPECT_FALSE(ChooseTalk(t, 0, kCueSkip, r).Says());
  int32_t alternatives = 0;
  for (int32_t i = 0; i < 200; ++i) alternatives += ChooseTalk(t, 0, kCueWin, r).situation == kSayWinAlternative;
  // The bounds are 20 and 80 percent of the draws: both win lines must turn up often, without
  // fixing an exact share.
  EXPECT_GT(alternatives, 40);
  EXPECT_LT(alternatives, 160);
}

TEST(PokerTalk, GameOverRemark) {
  PokerTable t = FourSeats();
  Random r;
  t.seats[1].bankroll = 19000, t.seats[0].bankroll = 500, t.seats[2].bankroll = 400, t.seats[5].bankroll = 100;
  TalkChoice c = ChooseGameOverTalk(t, r);
  EXPECT_EQ(c.speaker, 1);
  EXPECT_EQ(c.situation, kSayLeaderClear);
  t.seats[5].bankroll = 18000, t.seats[1].bankroll = 1100;
  c = ChooseGameOverTalk(t, r);
  // The person does not remark on their own lead; which other seat speaks is left open.
  EXPECT_NE(c.speaker, kPersonSeat);
  EXPECT_EQ(c.situation, kSayPersonLeadsClear);
  t.seats[1].bankroll = 17000, t.seats[5].bankroll = 2100;
  t.seats[1].bankroll = 9000, t.seats[5].bankroll = 10000;
  // A lead of 1000 (10000 against 9000) counts as close, where 16900 (18000 against 1100) was
  // clear.
  EXPECT_EQ(ChooseGameOverTalk(t, r).situation, kSayPersonLeadsClose);
}

}  // namespace
