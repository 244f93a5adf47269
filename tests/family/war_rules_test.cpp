/*
 * Plays War on stacked and seeded piles and checks both the table that results and the events
 * announced on the way. A turn runs in a fixed order: NextTurn chooses the side, PlayCard lays its
 * card, ResolvePlay queues events once there is something to settle, and ApplyEvent carries them
 * out one at a time. TableRun leaves that loop to PlayOn and copies the queue through a callback,
 * so a test can ask what was announced after the table has moved on. Stacked piles make the winner
 * certain, while fixed seeds make the shots repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/family/WarFixtures.h"

namespace {

using namespace wartest;

// Looks through the queue without taking anything, so it suits a test that has not applied its
// events yet.
int32_t CountKind(const WarTable& t, int32_t kind) {
  int32_t n = 0;
  for (int32_t i = 0; i < t.queue.Count(); ++i) n += t.queue.At(i).kind == kind ? 1 : 0;
  return n;
}

// Plays `plays` cards and keeps the queue of the last resolution.
struct TableRun {
  WarTable table;
  Random random;
  GameResult result;
  // Replaced at each resolution, not added to: after Play(10) over a whole war it holds the events
  // of the last one only, and those of the tie before it are gone.
  std::vector<WarEvent> lastQueue;
  TableOptions options;

  explicit TableRun(WarTable t, TableOptions o = TableOptions(), uint32_t seed = 7)
      : table(std::move(t)), options(o) {
    random.Seed(seed);
  }
  void Play(int32_t plays) {
    PlayOn(table, options, random, plays, result, [this](const WarTable& t) {
      lastQueue.clear();
      for (int32_t i = 0; i < t.queue.Count(); ++i) lastQueue.push_back(t.queue.At(i));
    });
  }
  // Answers for the last resolution only, so a test that wants to see each win or war must ask
  // after each Play.
  bool Queued(int32_t kind) const {
    return std::any_of(lastQueue.begin(), lastQueue.end(),
                       [kind](const WarEvent& e) { return e.kind == kind; });
  }
};

TEST(WarRules, TheDealGivesEachPlayerHalfAndTheTopPlayerLeadsEveryComparison) {
  WarTable t;
  Random random;
  random.Seed(3);
  BuildDeckOrder(t);
  ShuffleDeck(t, random);
  // Copied after the shuffle and before the deal, as the yardstick for who got which card.
  const auto order = t.deck;
  StartTable(t, TableOptions());
  DealCards(t);
  ASSERT_EQ(t.Side(kTopSide).pile.size(), 26u);
  ASSERT_EQ(t.Side(kBottomSide).pile.size(), 26u);
  // The deck deals from its end: the top player holds the second half.
  EXPECT_EQ(t.Side(kTopSide).pile.front(), order[51]);
  EXPECT_EQ(t.Side(kBottomSide).pile.back(), order[0]);
  EXPECT_EQ(t.dealCount, 52);
  // The index of the next card runs down from 51, so -1 means the deck is used up.
  EXPECT_EQ(t.nextCard, -1);
  for (WarPlayerState& p : t.players) p.isComputer = 1;
  for (int32_t i = 0; i < 40 && !t.roundOver; ++i) {
    ASSERT_EQ(NextTurn(t), kStepPlayNow);
    // True only when neither side has a card down and no face-down war cards are being laid. In
    // the middle of a comparison the bottom side may rightly be next.
    const bool first = !t.topPlayed && !t.bottomPlayed && !t.warFaceDown;
    if (first) {
      ASSERT_EQ(t.CurrentSide(), kTopSide) << "comparison " << i;
    }
    ASSERT_TRUE(PlayCard(t, TableOptions(), random).played);
    // The events move the cards and settle the score, so all of them are applied before the next
    // turn is asked for.
    if (ResolvePlay(t, TableOptions(), random) == kStepEvents) {
      while (const WarEvent* e = t.queue.Take()) ApplyEvent(t, *e, random);
      t.queue.Clear();
    }
  }
}

// How many cards a war lays, by the cards each player still holds once
// the tied cards are down.
TEST(WarRules, AWarLaysAsManyFaceDownCardsAsThePilesAllow) {
  struct Case {
    int32_t held;
    int16_t warCards;
    std::vector<int16_t> spots;  // x of the top player's face-down cards
  };
  // One card is held back for the face-up one, so a war lays the smaller of 3 and held - 1: four
  // cards give 3, two give 1, and one gives none. A short row loses its left places first, which
  // is why two cards lie at 210 and 270.
  const Case cases[] = {{4, 3, {150, 210, 270}}, {3, 2, {210, 270}}, {2, 1, {270}}, {1, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    std::vector<Card> top{C(7, 0)}, bottom{C(7, 1)};
    for (int32_t i = 0; i < c.held; ++i) top.push_back(C(2 + i, 2)), bottom.push_back(C(9 + i, 3));
    WarTable t = TableWith({}, {});
    t.Side(kTopSide).pile = top;
    t.Side(kBottomSide).pile = bottom;
    TableRun run(std::move(t));
    run.Play(2);
    EXPECT_EQ(run.table.warCards, c.warCards);
    EXPECT_TRUE(run.Queued(kPlaySound));
    // The war's cards, up to and with the top player's face-up one.
    run.Play(2 * c.warCards + 1);
    std::vector<int16_t> spots;
    const TableCard* up = nullptr;
    for (const TableCard& card : run.table.battlePile) {
      // The height tells the rows apart: y 20 is the top player's face-down row and y 140 his
      // face-up cards. Passing over x 210 leaves the war's own face-up card, expected at 225.
      if (card.y == 20) spots.push_back(card.x);
      if (card.faceUp && card.y == 140 && card.x != 210) up = &card;
    }
    std::sort(spots.begin(), spots.end());
    EXPECT_EQ(spots, c.spots);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->x, 225);
  }
}

TEST(WarRules, AWarWithAnEmptyPileEndsTheGameTied) {
  // Each player's only card is a seven, so nothing is left to lay for the war. The game ends at
  // once with no winner, and neither the helicopter nor the war sound may be queued.
  TableRun run(TableWith({C(7, 0)}, {C(7, 1)}));
  run.Play(2);
  EXPECT_EQ(run.table.roundOver, 1);
  EXPECT_EQ(run.table.tiedGame, 1);
  EXPECT_EQ(EndingOf(run.table), Ending::kTied);
  EXPECT_FALSE(run.Queued(kWinHelicopter));
  EXPECT_FALSE(run.Queued(kPlaySound));
  EXPECT_EQ(run.result.ending, Ending::kTied);
}

TEST(WarRules, ASecondWarInARowLaysItsCardsFurtherOut) {
  std::vector<Card> top{C(7, 0), C(2, 2), C(3, 2), C(4, 2), C(9, 0), C(5, 2), C(6, 2), C(8, 2), C(12, 0), C(10, 2)};
  std::vector<Card> bottom{C(7, 1), C(2, 3), C(3, 3), C(4, 3), C(9, 1), C(5, 3), C(6, 3), C(8, 3), C(11, 1), C(10, 3)};
  WarTable t = TableWith({}, {});
  t.Side(kTopSide).pile = top;
  t.Side(kBottomSide).pile = bottom;
  TableRun run(std::move(t));
  // Two sevens tie, then six face-down cards and two nines tie again, which starts the second war
  // at depth 1.
  run.Play(2 + 8);
  EXPECT_EQ(run.table.record.warDepth, 1);
  EXPECT_TRUE(run.Queued(kRemark));
  run.Play(6 + 1);
  int32_t far = 0;
  for (const TableCard& c : run.table.battlePile) far += (c.y == 5 || c.y == 352) ? 1 : 0;
  // Three face-down cards for each player, all in the outer rows.
  EXPECT_EQ(far, 6);
  EXPECT_EQ(run.table.battlePile.front().x, 240);
  run.Play(1);
  EXPECT_EQ(run.table.record.wars, 1);
  EXPECT_EQ(run.table.record.topWars, 1);
  // Each player has laid nine of his ten cards. Top's queen beats the jack, so top has his one
  // remaining card and the 18 from the table, 19 in all. The whole chain counts as one war and
  // costs one tank.
  EXPECT_EQ(run.table.Side(kTopSide).pile.size(), 19u);
  EXPECT_EQ(run.table.Side(kBottomSide).tanks.tanksLeft, 2);
}

// Games of three, six and nine wars: how many wars a player loses before
// the game is over, and how many of them bring a reinforcement.
TEST(WarRules, LostWarsCostTanksAndReinforcementsComeUntilTheLastThree) {
  struct Case {
    int32_t winning;
    int32_t wars;
    int32_t reinforcements;
  };
  // A reinforcement comes as long as three or more tanks are left after the loss. With six tanks,
  // the losses leaving 5, 4 and 3 bring one and those leaving 2, 1 and 0 do not, which makes 3.
  for (const Case& c : {Case{0, 3, 0}, Case{1, 6, 3}, Case{2, 9, 6}}) {
    SCOPED_TRACE(c.winning);
    // The bottom player loses war after war: top always holds the higher
    // face-up card after a tie of sevens.
    std::vector<Card> top, bottom;
    WarTable t = TableWith({}, {}, Lively(c.winning));
    TableRun run(std::move(t), Lively(c.winning));
    int32_t reinforcements = 0;
    for (int32_t war = 0; war < c.wars; ++war) {
      ASSERT_FALSE(run.table.roundOver) << war;
      auto& tp = run.table.Side(kTopSide).pile;
      auto& bp = run.table.Side(kBottomSide).pile;
      // A war uses five cards from each player. The sixth keeps the pile from running out, so the
      // game can only end by its tanks.
      tp.assign({C(7, 0), C(2, 0), C(3, 0), C(4, 0), C(14, 0), C(5, 0)});
      bp.assign({C(7, 1), C(2, 1), C(3, 1), C(4, 1), C(13, 1), C(5, 1)});
      run.Play(10);
      reinforcements += run.Queued(kReinforcement) ? 1 : 0;
      EXPECT_TRUE(run.Queued(kHit));
      EXPECT_EQ(run.table.Side(kBottomSide).tanks.tanksLeft, TanksPerSide(c.winning) - war - 1);
    }
    EXPECT_EQ(run.table.roundOver, 1);
    EXPECT_EQ(run.table.topWon, 1);
    EXPECT_EQ(EndingOf(run.table), Ending::kTanks);
    EXPECT_EQ(reinforcements, c.reinforcements);
  }
}

TEST(WarRules, AThirdWinInARowAdvancesAndAFourthAlsoDrivesTheLoserBack) {
  WarTable t = TableWith({C(14, 0), C(13, 0), C(12, 0), C(11, 0), C(10, 0)},
                         {C(2, 1), C(3, 1), C(4, 1), C(5, 1), C(6, 1)});
  TableRun run(std::move(t));
  const int16_t home = run.table.Side(kTopSide).tanks.y[0];
  for (int32_t win = 1; win <= 4; ++win) {
    run.Play(2);
    EXPECT_EQ(run.table.topStreak, win);
    // Each event belongs to exactly one win of the streak: the advance to the third and the
    // retreat to the fourth.
    EXPECT_EQ(run.Queued(kAdvance), win == 3) << win;
    EXPECT_EQ(run.Queued(kRetreat), win == 4) << win;
  }
  const auto& ys = run.table.Side(kTopSide).tanks.y;
  // The top row advances down the screen, so y grows. One tank past the starting line is enough,
  // as the row need not move as a whole.
  EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [home](int16_t y) { return y > home; }));
}

TEST(WarRules, APlainBattleCollectsInEightEvents) {
  TableRun run(TableWith({C(14, 0), C(3, 0)}, {C(2, 1), C(4, 1)}));
  run.Play(2);
  const auto first = std::find_if(run.lastQueue.begin(), run.lastQueue.end(),
                                  [](const WarEvent& e) { return e.kind == kPause; });
  // Checked before indexing, so that a short queue, or one without a pause, stops the test instead
  // of being read past its end.
  ASSERT_GE(run.lastQueue.end() - first, 8);
  // Flight, hide and refresh come once for each of the two cards, with a pause before and after.
  const int32_t kinds[8] = {kPause, kCardFlight, kHideCard, kRefresh,
                            kCardFlight, kHideCard, kRefresh, kPause};
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(first[i].kind, kinds[i]) << i;
  EXPECT_EQ(first[1].b, kTopPileY);
  // The winner holds both cards at the end of the pile, the newest first.
  EXPECT_EQ(run.table.Side(kTopSide).pile.size(), 3u);
  EXPECT_EQ(run.table.Side(kTopSide).pile.back(), C(14, 0));
  // The pile is now 3, 2, ace: the card not yet played, then the loser's card, then the winner's
  // own.
  EXPECT_EQ(run.table.Side(kTopSide).pile[1], C(2, 1));
}

TEST(WarRules, WithoutChatterOrAnimationsNoShotMissesButWarsStillDestroyATank) {
  for (bool animations : {true, false}) {
    TableOptions o = Lively();
    o.animations = animations;
    // Each pass turns off one of the two: animations with no chatter, then full chatter with no
    // animations. Either alone must be enough to stop the misses.
    o.chatterLevel = animations ? 0 : 16;
    WarTable t = TableWith({C(7, 0), C(2, 0), C(3, 0), C(4, 0), C(14, 0), C(5, 0)},
                           {C(7, 1), C(2, 1), C(3, 1), C(4, 1), C(13, 1), C(5, 1)}, o);
    TableRun run(std::move(t), o);
    run.Play(10);
    EXPECT_FALSE(run.Queued(kMiss));
    EXPECT_TRUE(run.Queued(kHit));
    EXPECT_EQ(run.Queued(kReport), animations);
  }
}

TEST(WarRules, TheMiddleTankOfAFullRowIsPickedTwiceAsOften) {
  Random random;
  random.Seed(11);
  TankRow row;
  std::array<int32_t, 3> picks{};
  for (int32_t i = 0; i < 40000; ++i) ++picks[static_cast<size_t>(PickIntact(row, random))];
  // The weights are 1, 2, 1, so the middle tank gets half of the picks. Over 40000 draws chance
  // moves a share by about 0.0025, far inside the 0.02 allowed.
  EXPECT_NEAR(picks[1] / 40000.0, 0.5, 0.02);
  EXPECT_NEAR(picks[0] / 40000.0, 0.25, 0.02);
  row.destroyed = {1, 0, 1};
  EXPECT_EQ(PickIntact(row, random), 1);
  row.destroyed = {1, 1, 1};
  // With no tank intact there is nothing to pick, and -1 says so; it must not be used as an index.
  EXPECT_EQ(PickIntact(row, random), -1);
}

TEST(WarRules, AStraightMissFromTheTopRowLandsBelowTheBarrel) {
  Random random;
  random.Seed(5);
  for (int32_t i = 0; i < 200; ++i) {
    const Point p = ComputeImpact(1, 9, AimDirection(1, 4), random);
    // A straight shot keeps x at 467 on every draw, and only the distance is random: y lies
    // between 143 and 267.
    EXPECT_EQ(p.x, 431 + 36);
    EXPECT_GE(p.y, 9 + 34 + 100);
    EXPECT_LE(p.y, 9 + 34 + 224);
  }
  EXPECT_EQ(AimDirection(0, 5), 4);
  EXPECT_EQ(AimDirection(5, 0), 0);
}

TEST(WarRules, ReportSoundsFollowTheGameLength) {
  EXPECT_EQ(ReportSound(3, kTopSide, 1), 4062);
  EXPECT_EQ(ReportSound(3, kBottomSide, 2), 4034);
  // -1 means no report. Here it comes when the last argument equals the game's length and, below,
  // when it is 0.
  EXPECT_EQ(ReportSound(3, kBottomSide, 3), -1);
  EXPECT_EQ(ReportSound(6, kBottomSide, 4), 4040);
  EXPECT_EQ(ReportSound(9, kTopSide, 8), 4063);
  EXPECT_EQ(ReportSound(9, kTopSide, 0), -1);
}

// Every card of the deck on the table at once: the queue holds the whole
// resolution, and the cards all reach the winner.
TEST(WarRules, TheLongestChainOfWarsFitsTheQueue) {
  for (bool helicopter : {true, false}) {
    TableOptions o = Lively(0);
    o.helicopter = helicopter;
    TableRun run(LongestChain(o), o);
    run.Play(52);
    EXPECT_EQ(run.result.refusedEvents, 0);
    // The lower bound proves that the chain really loads the queue. Without it, no refused events
    // would say little about the capacity.
    EXPECT_GT(run.result.longestQueue, 250);
    EXPECT_LE(run.result.longestQueue, WarEventQueue::kCapacity);
    EXPECT_TRUE(run.result.cardsConserved);
    EXPECT_EQ(run.table.Side(kTopSide).pile.size(), 52u);
    EXPECT_EQ(EndingOf(run.table), Ending::kEmptyPile);
    EXPECT_EQ(run.table.record.warDepth, 0);
  }
}

TEST(WarRules, AFullQueueRefusesEventsInsteadOfOverrunning) {
  WarEventQueue q;
  for (int32_t i = 0; i < WarEventQueue::kCapacity; ++i) ASSERT_TRUE(q.Push(WarEvent()));
  // A full queue turns the event away, counts it as refused and keeps its length, so an overflow
  // shows up in the refused count.
  EXPECT_FALSE(q.Push(WarEvent()));
  EXPECT_EQ(q.Refused(), 1);
  EXPECT_EQ(q.Count(), WarEventQueue::kCapacity);
}

TEST(WarRules, AnEmptyPileAtItsTurnLosesTheGame) {
  WarTable t = TableWith({C(5, 0)}, {});
  // The turn passes on from the seat stored here, so naming the top seat makes the empty pile the
  // next to play.
  t.turnIndex = kTopSeat;  // the bottom player is next
  Random random;
  EXPECT_EQ(NextTurn(t), kStepPlayNow);
  // NextTurn still asks for a card; the empty pile is noticed only here, where PlayCard lays
  // nothing and ends the game for the other side.
  EXPECT_FALSE(PlayCard(t, Lively(), random).played);
  EXPECT_EQ(t.roundOver, 1);
  EXPECT_EQ(t.topWon, 1);
  // One hit for each of the three tanks in the loser's row, still waiting in the queue because
  // nothing has been applied.
  EXPECT_EQ(CountKind(t, kHit), 3);
}

}  // namespace
