// The rules of Hearts on plain tables: what may be played (the first
// trick, breaking hearts, the queen options), passing in each direction,
// scoring with and without a moon shot, the end of the game and taking a
// trick back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tricks/hearts/HeartsRules.h"
#include "tests/tricks/HeartsFixtures.h"

namespace {

using namespace hearts;
using heartstest::C;
using heartstest::Cards;
using heartstest::Table;
using heartstest::Text;

// One row of the table: seat 1 is the player judged, either leading or answering a card from seat
// 0.
struct LegalityCase {
  const char* what;
  const char* hand;                // seat 1's hand
  std::vector<const char*> table;  // cards led from seat 0 before seat 1
  const char* pile;
  int16_t trick;
  Options options;
  // Rows with a card on the table use 0 here, since seat 0 led it.
  int32_t leaderSeat;  // 1 when seat 1 leads
  const char* card;
  // A card that is not in the hand also gives kNoCard, although the play is refused. The reason
  // alone therefore does not tell whether a play is legal.
  int32_t reason;  // kNoCard (0) for a legal play
};

TEST(HeartsLegality, TableOfPlays) {
  // The defaults have twoLeads and queenBreaks on and heartsFirst off; the variants below each
  // flip a single option, so a changed result can be traced to it.
  const Options standard;
  Options noTwo = standard;
  noTwo.twoLeads = 0;
  Options queenFree = standard;
  // This option works in two places: a queen in the pile no longer breaks hearts, and the queen
  // may be discarded on the first trick.
  queenFree.queenBreaks = 0;
  Options heartsFirst = standard;
  heartsFirst.heartsFirst = 1;
  const LegalityCase cases[] = {
      {"the two of clubs must lead", "2C 5D 9H", {}, "", 1, standard, 1, "5D", kMustLeadTwoOfClubs},
      {"the two of clubs leads", "2C 5D 9H", {}, "", 1, standard, 1, "2C", kNoCard},
      {"left of dealer leads anything but a heart", "3C 5D 9H", {}, "", 1, noTwo, 1, "5D", kNoCard},
      {"no heart lead on an unbroken first trick",
       "3C 5D 9H",
       {},
       "",
       1,
       noTwo,
       1,
       "9H",
       kHeartsNotBroken},
      {"hearts and the queen only: a heart leads", "9H QS", {}, "", 1, noTwo, 1, "9H", kNoCard},
      {"hearts and the queen only: the queen leads", "9H QS", {}, "", 1, noTwo, 1, "QS", kNoCard},
      {"only hearts may lead one unbroken", "3H 9H", {}, "", 5, standard, 1, "3H", kNoCard},
      {"a heart lead waits for hearts to break",
       "3C 9H",
       {},
       "2C 3C 4C 5C",
       2,
       standard,
       1,
       "9H",
       kHeartsNotBroken},
      {"a heart in the pile breaks hearts",
       "3C 9H",
       {},
       "2C 3C 4C 5H",
       2,
       standard,
       1,
       "9H",
       kNoCard},
      {"the queen in the pile breaks hearts",
       "3C 9H",
       {},
       "2S 3S 4S QS",
       2,
       standard,
       1,
       "9H",
       kNoCard},
      {"not without queenBreaks",
       "3C 9H",
       {},
       "2S 3S 4S QS",
       2,
       queenFree,
       1,
       "9H",
       kHeartsNotBroken},
      {"the led suit must be followed", "3C 9D", {"2C"}, "", 1, standard, 0, "9D", kMustFollowSuit},
      {"void: any other card on trick 1", "9D QS 4H", {"2C"}, "", 1, standard, 0, "9D", kNoCard},
      {"void: no queen on trick 1",
       "9D QS 4H",
       {"2C"},
       "",
       1,
       standard,
       0,
       "QS",
       kNoQueenOnFirstTrick},
      {"void: no heart on trick 1",
       "9D QS 4H",
       {"2C"},
       "",
       1,
       standard,
       0,
       "4H",
       kNoHeartOnFirstTrick},
      {"without queenBreaks the queen may go on trick 1",
       "9D QS 4H",
       {"2C"},
       "",
       1,
       queenFree,
       0,
       "QS",
       kNoCard},
      {"with heartsFirst a heart may go on trick 1",
       "9D QS 4H",
       {"2C"},
       "",
       1,
       heartsFirst,
       0,
       "4H",
       kNoCard},
      {"only hearts and the queen: a heart on trick 1",
       "QS 4H",
       {"2C"},
       "",
       1,
       standard,
       0,
       "4H",
       kNoCard},
      {"a card not in the hand", "9D", {"2C"}, "", 1, standard, 0, "KD", kNoCard},
  };
  for (const LegalityCase& c : cases) {
    HeartsTable t = Table({"", c.hand});
    t.options = c.options;
    t.trickNumber = c.trick;
    t.pile = Cards(c.pile, false);
    t.leader = static_cast<int16_t>(c.leaderSeat);
    for (const char* led : c.table) {
      // Seat 0 starts with an empty hand, so the led card is put there before PlayCard takes it
      // out.
      t.seats[0].hand.InsertSorted(C(led));
      PlayCard(t, 0, C(led));
    }
    // No reason has the value -1, so a call that left the variable untouched would fail the
    // comparison below, even for a legal play.
    int32_t reason = -1;
    const bool inHand = t.seats[1].hand.Contains(C(c.card));
    const int32_t legal = IsLegalPlay(t, 1, C(c.card), &reason);
    // The condition groups as (reason is kNoCard and the card is held) ? 1 : 0. For KD against a
    // hand of 9D the reason is 0 but the card is missing, so 0 is expected.
    EXPECT_EQ(legal, c.reason == kNoCard && inHand ? 1 : 0) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
  EXPECT_STREQ(InvalidPlayText(kMustLeadTwoOfClubs), "You must lead the 2 of Clubs.");
  EXPECT_STREQ(InvalidPlayText(kNoQueenOnFirstTrick),
               "You cannot play the queen of spades in the first trick.");
  // A code without a text gives a null pointer, not an empty string, so a caller has to check
  // before printing.
  EXPECT_EQ(InvalidPlayText(9), nullptr);
}

TEST(HeartsPlay, LeadingAHeartUnbrokenAndShowingOutMarkVoids) {
  HeartsTable t = Table({"3H 9H", "2D 5S", "4H", "6C"});
  t.trickNumber = 5;
  // Hearts are unbroken, so this lead is legal only from a hand of nothing but hearts. That tells
  // the table South is void in the three other suits.
  PlayCard(t, 0, C("3H"));
  EXPECT_TRUE(t.seats[0].IsVoid(trick::kDiamonds) && t.seats[0].IsVoid(trick::kClubs) &&
              t.seats[0].IsVoid(trick::kSpades));
  EXPECT_FALSE(t.seats[0].IsVoid(trick::kHearts));
  // Failing to follow proves a void in the led suit only. The 5S was West's last spade, but nobody
  // else can know that, so spades stay unmarked.
  PlayCard(t, 1, C("5S"));
  EXPECT_TRUE(t.seats[1].IsVoid(trick::kHearts));
  EXPECT_FALSE(t.seats[1].IsVoid(trick::kSpades));
}

TEST(HeartsPassing, DirectionsHandByHandForEachOption) {
  struct Case {
    const char* what;
    Options options;
    // Seats count clockwise from South as 0, so 1 is the player on the left, 2 the one across and
    // 3 the one on the right.
    std::vector<int32_t> receiverOfSouth;  // per hand 1-5; -1 no passing
  };
  Options alternates;
  Options left = alternates;
  left.passAlternates = 0;
  left.passLeft = 1;
  Options never = left;
  never.passLeft = 0;
  // With both options off there is no passing at all; with both on, passAlternates wins over
  // passLeft.
  Options both = alternates;
  both.passLeft = 1;
  const Case cases[] = {
      {"alternating", alternates, {1, 3, 2, -1, 1}},
      {"always left", left, {1, 1, 1, 1, 1}},
      {"never", never, {-1, -1, -1, -1, -1}},
      {"both set: the alternating direction", both, {1, 3, 2, -1, 1}},
  };
  for (const Case& c : cases) {
    // One table runs through all five hands, so each direction follows from the state NextHand
    // left behind. The fifth hand shows the alternation starting over after the hand without a
    // pass.
    HeartsTable t = Table({});
    StartGame(t, c.options);
    for (size_t hand = 0; hand < c.receiverOfSouth.size(); ++hand) {
      const int32_t expected = c.receiverOfSouth[hand];
      EXPECT_EQ(EffectivePassDirection(t) >= 0, expected >= 0) << c.what << " hand " << hand + 1;
      // A negative direction means no passing, so there is no receiver to ask for.
      if (expected >= 0) {
        EXPECT_EQ(PassReceiver(t, 0), expected) << c.what << " hand " << hand + 1;
      }
      NextHand(t);
    }
  }
}

TEST(HeartsPassing, TrayAndExchange) {
  HeartsTable t = Table({"2C 3C 4C 5C", "2D 3D 4D 5D", "2H 3H 4H 5H", "2S 3S 4S 5S"});
  // The seats must count as not yet passed before cards can go to the tray.
  for (HeartsSeat& s : t.seats) s.passed = 0;
  EXPECT_TRUE(ToggleTrayCard(t, 0, C("3C")));
  EXPECT_TRUE(ToggleTrayCard(t, 0, C("5C")));
  EXPECT_TRUE(ToggleTrayCard(t, 0, C("2C")));
  EXPECT_FALSE(ToggleTrayCard(t, 0, C("4C")));  // the tray is full
  // A tray card back: the later ones move up a slot.
  EXPECT_TRUE(ToggleTrayCard(t, 0, C("3C")));
  EXPECT_EQ(t.seats[0].tray[0], C("5C"));
  EXPECT_EQ(t.seats[0].tray[1], C("2C"));
  EXPECT_TRUE(t.seats[0].tray[2].IsNull());
  EXPECT_EQ(Text(t.seats[0].hand), "3C 4C");
  // Two of these cards lie in the tray and 4C is still in the hand; MarkPassed takes all three,
  // which leaves South with 3C alone.
  const Card south[3] = {C("5C"), C("2C"), C("4C")};
  MarkPassed(t, 0, south);
  const Card west[3] = {C("2D"), C("3D"), C("4D")};
  MarkPassed(t, 1, west);
  const Card north[3] = {C("2H"), C("3H"), C("4H")};
  MarkPassed(t, 2, north);
  EXPECT_FALSE(AllPassed(t));
  const Card east[3] = {C("2S"), C("3S"), C("4S")};
  MarkPassed(t, 3, east);
  ASSERT_TRUE(AllPassed(t));
  const auto moves = ExchangePassedCards(t);
  // Four seats pass three cards each.
  EXPECT_EQ(moves.size(), 12u);
  EXPECT_EQ(Text(t.seats[1].hand), "5D 2C 4C 5C");  // left of South
  EXPECT_EQ(Text(t.seats[0].hand), "3C 2S 3S 4S");
  // The leader can be settled only after the exchange: the 2C has just gone from South to West,
  // and looking earlier would have found South.
  LeadWithTwoOfClubs(t);
  EXPECT_EQ(t.leader, 1);
}

TEST(HeartsScoring, MoonShotsAndTotals) {
  struct Case {
    const char* what;
    int16_t hand[4];
    int16_t total[4];
    int32_t shooter;
  } cases[] = {
      {"26 points shoot the moon", {26, 0, 0, 0}, {0, 26, 26, 26}, 0},
      {"25 points count", {25, 1, 0, 0}, {25, 1, 0, 0}, -1},
      {"shared points", {13, 5, 8, 0}, {13, 5, 8, 0}, -1},
  };
  for (const auto& c : cases) {
    HeartsTable t = Table({});
    // The points go straight into the seats, with no tricks played. A shooter's 26 turns into 0
    // for him and 26 for each opponent, while 25 is added as it stands.
    for (int32_t i = 0; i < 4; ++i) t.seats[i].handPoints = c.hand[i];
    const HandResult r = ScoreHand(t);
    EXPECT_EQ(r.moonShooter, c.shooter) << c.what;
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(t.seats[i].total, c.total[i]) << c.what << i;
    EXPECT_EQ(t.dealer, 0) << "the dealer moves on";
  }
  // 13 for the queen, 1 for each of the two hearts, nothing for the diamond.
  EXPECT_EQ(PointsOf(Cards("QS 2H 5H 9D")), 15);
}

TEST(HeartsScoring, TheGameEndsAtOneHundredAndTheLowestWins) {
  HeartsTable t = Table({});
  const int16_t totals[4] = {40, 99, 70, 60};
  for (int32_t i = 0; i < 4; ++i) t.seats[i].total = totals[i];
  EXPECT_FALSE(IsGameOver(t));
  // The limit is inclusive: 99 plays on, 100 ends the game.
  t.seats[1].total = 100;
  EXPECT_TRUE(IsGameOver(t));
  GameResult r = GameOverResult(t);
  EXPECT_EQ(r.winner, 0);
  EXPECT_FALSE(r.tie);
  t.seats[3].total = 40;  // a tie with a computer: the tied computer speaks
  // South becomes a person, so although seat 0 is still reported as the winner, the speaker is the
  // other tied seat, East.
  t.seats[0].kind = 0;
  r = GameOverResult(t);
  EXPECT_TRUE(r.tie);
  EXPECT_EQ(r.winner, 0);
  EXPECT_EQ(r.speaker, 3);
}

TEST(HeartsTricks, WinnerPointsAndPile) {
  HeartsTable t = Table({"5C", "KC", "QS", "2H"});
  t.trickNumber = 4;
  // Only clubs can win here, so KC takes the trick with 13 + 1 = 14 points.
  heartstest::PlayToTable(t, {"5C", "KC", "QS", "2H"});
  const int32_t winner = ScoreTrick(t);
  EXPECT_EQ(winner, 1);
  EXPECT_EQ(t.seats[1].lastTrickPoints, 14);
  EXPECT_EQ(t.seats[1].handPoints, 14);
  // ScoreTrick counts the points while the cards still lie on the table; CollectTrick then moves
  // them to the pile, and EndTrick passes the lead to the winner and advances the trick number.
  // The three run in this order.
  CollectTrick(t, winner);
  EndTrick(t);
  EXPECT_EQ(t.leader, 1);
  EXPECT_EQ(t.previousLeader, 0);
  EXPECT_EQ(t.trickNumber, 5);
  EXPECT_EQ(Text(t.pile), "KC QS 2H 5C");  // clockwise from the winner
  EXPECT_EQ(t.CardsOnTable(), 0);
}

TEST(HeartsTakeBack, RestoresCardsPointsLeaderAndKnowledge) {
  HeartsTable t = Table({"5C 9D", "KC 3D", "QS 4D", "2H 5D"});
  t.trickNumber = 4;
  TakeBackMemory memory;
  // The trick: East shows out of clubs, North (a beginner's belief aside)
  // now believes West shoots.
  auto play = [&](int32_t seat, const char* card) {
    // This runs before every card, not just the first of a trick, yet the take-back below returns
    // to the trick's start. Calls in mid-trick must therefore not replace what was remembered.
    RememberTrickStart(t, memory);
    PlayCard(t, seat, C(card));
  };
  play(0, "5C");
  play(1, "KC");
  play(2, "QS");
  // Set by hand in mid-trick, so that the take-back has a belief to undo.
  t.seats[2].moonTarget = 1;
  play(3, "2H");
  ScoreTrick(t);
  CollectTrick(t, 1);
  EndTrick(t);
  // Confirms that the mark was made; otherwise its absence after the take-back would show nothing.
  ASSERT_TRUE(t.seats[3].IsVoid(trick::kClubs));
  // The next trick has begun.
  play(1, "3D");
  // Undoes the finished trick and also the 3D already led to the next one, which is why West gets
  // back both cards.
  ASSERT_TRUE(TakeBackLastTrick(t, memory));
  EXPECT_EQ(Text(t.seats[0].hand), "9D 5C");
  EXPECT_EQ(Text(t.seats[1].hand), "3D KC");
  EXPECT_EQ(Text(t.seats[2].hand), "4D QS");
  EXPECT_EQ(Text(t.seats[3].hand), "5D 2H");
  EXPECT_EQ(t.seats[1].handPoints, 0);
  EXPECT_EQ(t.pile.Size(), 0);
  EXPECT_EQ(t.leader, 0);
  EXPECT_EQ(t.trickNumber, 4);
  EXPECT_FALSE(t.seats[3].IsVoid(trick::kClubs));
  EXPECT_EQ(t.seats[2].moonTarget, -1);
  // Only one trick can be taken back.
  EXPECT_FALSE(TakeBackLastTrick(t, memory));
}

TEST(HeartsDeal, PlayerAfterTheDealerLeadsAndTheDeckRunsFromItsEnd) {
  HeartsTable t = Table({});
  StartGame(t, Options());
  ResetForHand(t);
  // This sets the deck order but hands out nothing; the cards move one at a time through
  // DealNextCard.
  ApplyDeal(t, FreshDeckOrder());
  EXPECT_EQ(t.trickNumber, 1);
  EXPECT_EQ(t.dealer, 0);
  EXPECT_EQ(t.leader, 1);
  EXPECT_EQ(FindCurrentPlayer(t), 0);  // the dealer while dealing
  // The last card of the fresh order goes out first, to the seat after the dealer.
  EXPECT_EQ(DealNextCard(t, 1), C("2D"));
  // Seat 1 already has its first card, so the loop starts with seat 2 and runs until the 52 cards
  // are out, 13 to a seat.
  for (int32_t r = t.NextPlayer(1); t.IsDealing(); r = t.NextPlayer(r)) DealNextCard(t, r);
  for (const HeartsSeat& s : t.seats) EXPECT_EQ(s.hand.Size(), 13);
  EXPECT_TRUE(AfterDeal(t));  // hand 1 passes left
  EXPECT_EQ(FindCurrentPlayer(t), 1);
}

}  // namespace
