// The rules of Pinochle: the deal of each type, who acts next, the
// auction's end, the dix, the trick rules and the trick winner, the trick
// points and the scoring of a hand, and the end of a game.
#include <gtest/gtest.h>

#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "tests/tricks/PinochleFixtures.h"

namespace {

using namespace pinochle;
using pinochle_test::C;
using pinochle_test::Give;
using pinochle_test::Table;

// A failed deal is only recorded here, since the function must return a table; the test goes on
// with whatever was dealt.
PinochleTable Dealt(int16_t type, uint32_t seed) {
  PinochleTable t;
  EXPECT_TRUE(pinochle_test::DealShuffled(t, type, seed));
  return t;
}

TEST(PinochleRules, DealCountsOfEveryType) {
  struct Row {
    int16_t type;
    int32_t players, deck, hand, stock;
    bool turnedUp;
  };
  const Row rows[] = {
      {kTeamAuction, 4, 48, 12, 0, false}, {kDoublePack, 4, 80, 20, 0, false}, {kTeamPinochle, 4, 48, 12, 0, true},
      {kFourHand, 4, 48, 12, 0, true},     {kTwoHand, 2, 48, 12, 23, true},
  };
  for (const Row& row : rows) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const PinochleTable t = Dealt(row.type, seed);
      EXPECT_EQ(t.Players(), row.players);
      EXPECT_EQ(t.deck.Size(), row.deck);
      EXPECT_EQ(t.dealer, 0) << "South deals the first hand";
      // Player number and position are different things in Two-Hand: player 1 is the second player
      // but sits at position 2, opposite South.
      EXPECT_EQ(t.Seat(t.leader).position, row.type == kTwoHand ? 2 : 1);
      // nextCard is an index that counts down to -1, so the stock holds nextCard + 1 cards.
      // Two-Hand has 48 - 24 dealt - 1 turned up = 23, so it starts at 22; the other types start
      // at -1.
      EXPECT_EQ(t.nextCard + 1, row.stock);
      for (int32_t p = 0; p < row.players; ++p) {
        // The dealer's turned-up card of types 3 and 4 lies out until the dix round.
        const int32_t out = row.turnedUp && row.type != kTwoHand && p == t.dealer ? 1 : 0;
        EXPECT_EQ(t.Seat(p).HandSize() + out, row.hand) << "type " << row.type << " player " << p;
      }
      EXPECT_EQ(!t.upCard.IsNull(), row.turnedUp);
      if (row.turnedUp) {
        EXPECT_EQ(t.trumpSuit, t.upCard.Suit());
      }
    }
  }
}

TEST(PinochleRules, ATurnedUpNineIsTheDealersDix) {
  // The dealer's 12th card (the first of the deck in types 3 and 4) is
  // turned up; Two-Hand turns up the 25th.
  for (int16_t type : {kTeamPinochle, kTwoHand}) {
    CardList order = FreshPinochleOrder(type);
    // Cards are dealt from the end of the order. In Two-Hand the 24 cards at 47 down to 24 fill
    // both hands and 23 is turned up; in the four-player type the last card dealt is at 0.
    const int32_t up = type == kTwoHand ? 47 - 24 : 0;
    // Bring a 9 of hearts to the turned place.
    const int32_t nine = order.IndexOf(C("9H"));
    // The two cards trade places, so the pack stays complete with each card as often as before. If
    // the 9 is already in place, the order comes out unchanged.
    CardList swapped;
    for (int32_t i = 0; i < order.Size(); ++i)
      swapped.Append(i == up ? order.At(nine) : i == nine ? order.At(up) : order.At(i));
    PinochleTable t;
    NewGame(t, type);
    ASSERT_TRUE(DealHand(t, swapped));
    EXPECT_EQ(t.upCard, C("9H"));
    // The same 10 points are booked under different entries: a plain dix in Two-Hand, a traded dix
    // in the four-player type.
    EXPECT_EQ(FindMeldEntry(t.Seat(t.dealer), type == kTwoHand ? kDix : kTradedDix, trick::kHearts), 1);
    EXPECT_EQ(t.Seat(t.dealer).meldPoints, 10);
  }
}

TEST(PinochleRules, FindNextActorByStage) {
  struct Row {
    const char* stage;
    int16_t type;
    // A plain function pointer, so the lambdas in the table can't capture anything and may work
    // only on the table they are given.
    void (*set)(PinochleTable&);
    int32_t expected;
  };
  const Row rows[] = {
      {"not dealt: the dealer", kTeamAuction, [](PinochleTable& t) { t.trickNumber = 0; t.dealer = 2; }, 2},
      {"auction, nobody bid: the leader", kTeamAuction,
       [](PinochleTable& t) {
         // With trump not chosen the hand is back in the auction, and with no high bidder the
         // search has only the leader, player 1, to start from.
         for (auto& s : t.seats) s.hasMelded = s.hasPassed = s.holdsBid = 0;
         t.highBidder = kNoPlayer;
         t.trumpChosen = 0;
       },
       1},
      {"auction: the player after the high bidder", kTeamAuction,
       [](PinochleTable& t) {
         for (auto& s : t.seats) s.hasPassed = s.holdsBid = 0;
         t.trumpChosen = 0;
         // Player 1 holds the bid, so the search begins at 2; that player has passed, which leaves
         // 3.
         t.highBidder = 1;
         t.Seat(1).holdsBid = 1;
         t.Seat(2).hasPassed = 1;
       },
       3},
      {"auction over: the high bidder names trump", kDoublePack,
       [](PinochleTable& t) {
         for (auto& s : t.seats) s.hasPassed = s.holdsBid = 0;
         t.trumpChosen = 0;
         t.highBidder = 3;
         t.Seat(3).holdsBid = 1;
         // Everybody but the high bidder has passed, so nobody is left to raise and the turn goes
         // back to player 3 to name trump.
         for (int32_t p : {0, 1, 2}) t.Seat(p).hasPassed = 1;
       },
       3},
      {"dix round from the leader", kTeamPinochle, [](PinochleTable& t) { t.Seat(2).dixDone = 0; t.Seat(0).dixDone = 0; }, 2},
      {"meld round from the leader", kFourHand, [](PinochleTable& t) { t.Seat(0).hasMelded = 0; }, 0},
      {"play: the first without a card", kTeamAuction,
       [](PinochleTable& t) { t.Seat(1).played = C("9H"); t.Seat(2).played = C("AH"); }, 3},
      {"two-hand play: North after South", kTwoHand, [](PinochleTable& t) { t.leader = 0; t.Seat(0).played = C("9H"); }, 1},
      {"complete trick: player 0", kFourHand,
       [](PinochleTable& t) { for (int32_t p = 0; p < 4; ++p) t.Seat(p).played = C("9H"); }, 0},
      {"complete two-hand trick: its winner", kTwoHand,
       [](PinochleTable& t) {
         // Both have played and the 10 outranks the 9, so player 1 takes the trick and is next. A
         // complete trick with four players gives player 0 instead, whoever won it.
         t.leader = 0;
         t.Seat(0).played = C("9H");
         t.Seat(1).played = C("10H");
       },
       1},
  };
  for (const Row& row : rows) {
    // A new table for each row, as the setter changes flags that would carry over into the next
    // stage.
    PinochleTable t = Table(row.type, trick::kSpades);
    row.set(t);
    EXPECT_EQ(FindNextActor(t), row.expected) << row.stage;
  }
}

TEST(PinochleRules, NoBidderNeverIndexesTheTable) {
  PinochleTable t = Table(kTeamAuction, trick::kSpades);
  t.trumpChosen = 0;
  t.highBidder = kNoPlayer;
  // All have passed and nobody holds a bid, so kNoPlayer is all the table has for a high bidder.
  // It is no seat index, hence the null seat expected below.
  for (auto& s : t.seats) {
    s.hasPassed = 1;
    s.holdsBid = 0;
  }
  EXPECT_EQ(t.HighBidderSeat(), nullptr);
  EXPECT_EQ(FindNextActor(t), 1) << "the meld round from the leader";
}

TEST(PinochleRules, ThreePassesDumpTheBidOnTheDealer) {
  PinochleTable t = Dealt(kTeamAuction, 3);
  for (int32_t k = 0; k < 3; ++k) {
    // The turn must be advanced before each pass, because a bid is applied to the current player.
    // The three passes come from players 1, 2 and 3, and a bid of 0 is a pass.
    ASSERT_EQ(AdvanceTurn(t), Stage::kBid);
    ASSERT_TRUE(ApplyMove(t, BidMove(0)));
  }
  AdvanceTurn(t);
  EXPECT_EQ(t.current, t.dealer);
  EXPECT_EQ(CheckAuctionEnd(t), AuctionEnd::kDump);
  // The very same bid is refused here and accepted two lines on; DumpBid has to come between, or
  // the dealer's 100 would not go through.
  EXPECT_FALSE(IsLegalMove(t, BidMove(100))) << "only the dump itself";
  DumpBid(t);
  ASSERT_TRUE(ApplyMove(t, BidMove(100)));
  EXPECT_EQ(t.highBidder, t.dealer);
  EXPECT_EQ(t.Seat(t.dealer).bid, 100);
  EXPECT_EQ(AdvanceTurn(t), Stage::kTrump);
}

TEST(PinochleRules, DoublePackRedealsWithoutADealersMarriage) {
  PinochleTable t = Table(kDoublePack, 0);
  t.trumpChosen = 0;
  t.highBidder = kNoPlayer;
  t.Seat(0).holdsBid = 0;
  // The only king is the spade and the only queen the club, so no suit has both and the dealer
  // can't hold a marriage. Any card changed here must keep that true.
  Give(t.Seat(0), {"10D", "10D", "AD", "AD", "10C", "JC", "QC", "AC", "10H", "JH", "AH", "AH", "JS", "JS",
                   "KS", "AS", "AS", "10S", "10S", "JD"});
  // The others are out, so the auction hangs on the dealer alone.
  for (int32_t p : {1, 2, 3}) t.Seat(p).hasPassed = 1;
  EXPECT_EQ(CheckAuctionEnd(t), AuctionEnd::kRedeal);
  const int16_t hand = t.handNumber;
  OrderRedeal(t);
  // A redeal counts as a new hand number although the deal does not move on to the next player.
  EXPECT_EQ(t.handNumber, hand + 1);
  EXPECT_EQ(NextStage(t), Stage::kDeal);
  EXPECT_EQ(FindNextActor(t), 0) << "the same dealer";
}

TEST(PinochleRules, BidsMustRaise) {
  PinochleTable t = Dealt(kTeamAuction, 4);
  AdvanceTurn(t);
  // With no bid made yet, 90 is too low to open and 100 is enough. A 0 is a pass and is not
  // measured against the bids.
  EXPECT_FALSE(IsLegalMove(t, BidMove(90)));
  EXPECT_TRUE(IsLegalMove(t, BidMove(100)));
  EXPECT_TRUE(IsLegalMove(t, BidMove(0)));
}

TEST(PinochleRules, TrickRulesAndTheirMessages) {
  // The cards before are listed from the leader on, and the reason is compared only for a card
  // that must be refused.
  struct Row {
    const char* what;
    int16_t type;
    std::initializer_list<const char*> hand;
    std::initializer_list<const char*> before;  // cards played from the leader
    const char* card;
    bool legal;
    int16_t reason;
  };
  // Trump is spades in every row. Holding AH and 9H against a KH lead, the 9 is refused because
  // the ace could beat the king; once a 9S lies on the trick no heart can win it, and the 9 is
  // allowed.
  const Row rows[] = {
      {"follow suit", kTeamAuction, {"AH", "9C"}, {"KH"}, "9C", false, kFollowSuit},
      {"beat the lead suit", kTeamAuction, {"AH", "9H"}, {"KH"}, "9H", false, kBeatLeadSuit},
      {"no need to beat once trumped", kTeamAuction, {"AH", "9H"}, {"KH", "9S"}, "9H", true, 0},
      {"trump when void", kTeamAuction, {"9S", "9C"}, {"KH"}, "9C", false, kPlayTrump},
      {"beat the highest trump", kTeamAuction, {"9S", "AS"}, {"KH", "JS"}, "9S", false, kBeatTrump},
      {"a lower trump when none beats", kTeamAuction, {"9S", "JS"}, {"KH", "AS"}, "9S", true, 0},
      {"two-hand, stock: anything", kTwoHand, {"9C", "AH"}, {"KH"}, "9C", true, 0},
  };
  for (const Row& row : rows) {
    PinochleTable t = Table(row.type, trick::kSpades);
    const int32_t me = row.type == kTwoHand ? 1 : 2;
    t.leader = row.type == kTwoHand ? 0 : 3;
    int32_t p = t.leader;
    for (const char* c : row.before) {
      t.Seat(p).played = C(c);
      p = NextPlayer(t, p);
    }
    // The trick reaches `me` after the cards before.
    if (row.type != kTwoHand) t.leader = static_cast<int16_t>((me + 4 - static_cast<int32_t>(row.before.size())) % 4);
    // All places are emptied before the cards are laid from the final leader; a card left in
    // another seat would count as part of the trick.
    for (auto& s : t.seats) s.played = Card();
    p = t.leader;
    for (const char* c : row.before) {
      t.Seat(p).played = C(c);
      p = NextPlayer(t, p);
    }
    ASSERT_EQ(p, me) << row.what;
    Give(t.Seat(me), row.hand);
    int16_t reason = -1;
    // The index is looked up by rank and suit, so the row does not depend on where the card ends
    // up in the hand.
    const int32_t index = FindCard(t.Seat(me), C(row.card).Rank(), C(row.card).Suit());
    EXPECT_EQ(IsLegalPlay(t, me, index, &reason), row.legal) << row.what;
    if (!row.legal) {
      EXPECT_EQ(reason, row.reason) << row.what;
    }
  }
  EXPECT_STREQ(IllegalPlayText(kBeatLeadSuit), "You must beat the highest card in the lead suit.");
}

TEST(PinochleRules, TheFirstOfTwoEqualCardsKeepsTheTrick) {
  PinochleTable t = Table(kFourHand, trick::kSpades);
  t.leader = 0;
  t.Seat(0).played = C("KH");
  t.Seat(1).played = C("AH");
  t.Seat(2).played = C("AH");
  t.Seat(3).played = C("9C");
  // A later card must be strictly higher to win. Player 2's ace only equals player 1's, and the 9
  // of clubs neither follows hearts nor is trump.
  EXPECT_EQ(TrickWinner(t), 1);
  // The lowest trump is enough to beat both aces, since any trump outranks the suit led.
  t.Seat(3).played = C("9S");
  EXPECT_EQ(TrickWinner(t), 3);
}

TEST(PinochleRules, TwoHandRulesTurnStrictAfterTheStock) {
  PinochleTable t = Table(kTwoHand, trick::kSpades);
  // Each of the first 12 tricks draws two cards, which uses up the 23 of the stock and the
  // turned-up one. Trick 13 is therefore the first without a stock, and nextCard must be -1 to
  // match.
  t.trickNumber = 13;
  t.nextCard = -1;
  t.leader = 0;
  t.Seat(0).played = C("KH");
  Give(t.Seat(1), {"AH", "9H", "9S"});
  EXPECT_TRUE(IsLegalPlay(t, 1, 0)) << "a non-trump lead need not be beaten";
  EXPECT_FALSE(IsLegalPlay(t, 1, 2)) << "but must be followed";
}

TEST(PinochleRules, PlayingRecordsVoidsAndLimits) {
  PinochleTable t = Table(kTeamAuction, trick::kSpades);
  t.leader = 1;
  Give(t.Seat(1), {"AH"});
  Give(t.Seat(2), {"9H"});
  Give(t.Seat(3), {"9C"});
  PlayCard(t, 1, 0);
  PlayCard(t, 2, 0);
  // Player 2 followed suit without beating the ace. In a type where beating is a duty this shows
  // that no heart of a higher order is held, so the ace's order becomes the limit.
  EXPECT_EQ(t.Seat(2).maxOrder[trick::kHearts], TrickOrder(trick::kAce));
  PlayCard(t, 3, 0);
  EXPECT_TRUE(t.Seat(3).IsVoid(trick::kHearts));
  // A club on a heart lead tells two things at once: a heart would have had to follow, and a trump
  // would have had to be played.
  EXPECT_TRUE(t.Seat(3).IsVoid(trick::kSpades)) << "neither followed nor trumped";
}

TEST(PinochleRules, TrickPointsAndTheLastTrickBonus) {
  struct Row {
    int16_t type;
    int16_t trick;
    std::initializer_list<const char*> cards;
    int16_t taker, partner;
  };
  // In the team rows ace, 10 and king bring 10 each and the 9 or the queen nothing, which makes
  // 30. The last trick adds 10 in Team Auction (trick 12) and 20 in Double Pack (trick 20).
  const Row rows[] = {
      {kTeamAuction, 1, {"AH", "10H", "KH", "9H"}, 30, 30},
      {kTeamAuction, 12, {"AH", "10H", "KH", "9H"}, 40, 40},
      {kDoublePack, 20, {"AH", "10H", "KH", "QH"}, 50, 50},
      {kFourHand, 12, {"AH", "10H", "KH", "9H"}, 40, 0},
      {kTwoHand, 12, {"AH", "JH"}, 23, 0},
      {kTwoHand, 24, {"AH", "JH"}, 13, 0},
  };
  for (const Row& row : rows) {
    PinochleTable t = Table(row.type, trick::kSpades);
    t.trickNumber = row.trick;
    t.leader = 0;
    int32_t p = 0;
    for (const char* c : row.cards) {
      t.Seat(p).played = C(c);
      p = NextPlayer(t, p);
    }
    // The ace of the suit led wins for player 0, so the lead stays where it was; CompleteTrick
    // itself moves the trick number on.
    EXPECT_EQ(CompleteTrick(t), 0);
    EXPECT_EQ(t.Seat(0).trickPoints, row.taker) << "type " << row.type << " trick " << row.trick;
    // The partner's points are compared only in types played by teams, where both partners are
    // credited with the full trick.
    if (IsTeamType(row.type)) {
      EXPECT_EQ(t.Seat(2).trickPoints, row.partner);
    }
    EXPECT_EQ(t.trickTaker, 0);
    EXPECT_EQ(t.leader, 0);
    EXPECT_EQ(t.trickNumber, row.trick + 1);
  }
}

TEST(PinochleRules, HandScores) {
  // The bidders hold 300 meld and take nothing: set by their bid.
  PinochleTable t = Table(kTeamAuction, trick::kSpades);
  t.highBidder = 0;
  t.Seat(0).bid = 250;
  // The meld of 300 would cover the bid of 250, but without trick points it does not count, and
  // the bid is taken off both partners.
  t.Seat(0).meldPoints = 300;
  t.Seat(1).meldPoints = 100;
  // Partners carry the same trick points. Player 3 has no meld of its own and still reaches 350,
  // because the side's meld of 100 is added to the 250 for both.
  t.Seat(1).trickPoints = t.Seat(3).trickPoints = 250;
  ScoreHand(t);
  EXPECT_EQ(t.Seat(0).totalScore, -250);
  EXPECT_EQ(t.Seat(2).totalScore, -250);
  EXPECT_EQ(t.Seat(1).totalScore, 350);
  EXPECT_EQ(t.Seat(3).totalScore, 350);
  // A side without trick points scores nothing, its meld lost.
  PinochleTable u = Table(kTeamPinochle, trick::kSpades);
  // The same rule without any bid: the 80 are lost and the hand scores 0, not a minus.
  u.Seat(1).meldPoints = 80;
  u.Seat(0).trickPoints = u.Seat(2).trickPoints = 250;
  ScoreHand(u);
  EXPECT_EQ(u.Seat(1).handScore, 0);
  EXPECT_EQ(u.Seat(0).handScore, 250);
}

TEST(PinochleRules, GameEndTargetsAndTies) {
  PinochleTable t = Table(kTeamAuction, trick::kSpades);
  // Both sides pass the target with the same total, so the target alone can't decide the game and
  // EndGame reports a tie.
  for (int32_t p = 0; p < 4; ++p) t.Seat(p).totalScore = 1020;
  EXPECT_TRUE(TargetReached(t));
  const GameResult tie = EndGame(t);
  EXPECT_TRUE(tie.tie);
  EXPECT_EQ(tie.winner, 1) << "a computer of the other side is named";
  PinochleTable d = Table(kDoublePack, trick::kSpades);
  // 1200 is above the 1000 that ends the other types, so this fails if the target does not depend
  // on the type.
  d.Seat(0).totalScore = d.Seat(2).totalScore = 1200;
  EXPECT_FALSE(TargetReached(d)) << "Double Pack plays to 3550";
  d.Seat(0).totalScore = d.Seat(2).totalScore = 3550;
  EXPECT_TRUE(TargetReached(d));
  const GameResult win = EndGame(d);
  EXPECT_FALSE(win.tie);
  EXPECT_EQ(win.winner, 0);
}

TEST(PinochleRules, TwoHandStockAndTheLastDraw) {
  PinochleTable t = Table(kTwoHand, trick::kSpades);
  t.deck = FreshPinochleOrder(kTwoHand);
  // Index 0 is the last card of the stock. The trick taker draws it and the other player is left
  // with the turned-up queen, after which nothing remains.
  t.nextCard = 0;
  t.upCard = C("QS");
  t.trickTaker = 1;
  Give(t.Seat(0), {"9H"});
  Give(t.Seat(1), {"9C"});
  // The card is noted before the draw, since drawing changes which card is next.
  const Card top = t.deck.At(0);
  DrawFromStock(t);
  EXPECT_EQ(t.Seat(1).HandSize(), 2);
  EXPECT_GE(FindCard(t.Seat(1), top.Rank(), top.Suit()), 0);
  EXPECT_GE(FindCard(t.Seat(0), trick::kQueen, trick::kSpades), 0) << "the other player takes the turned card";
  EXPECT_FALSE(StockHasCards(t));
}

TEST(PinochleRules, DixRoundTradesAndTheDealerTakesTheTurnedCard) {
  PinochleTable t = Table(kTeamPinochle, trick::kHearts);
  t.upCard = C("AH");
  for (auto& s : t.seats) s.dixDone = 0;
  Give(t.Seat(1), {"9H", "9C"});
  // DixTurn acts for the current player, so the turn is set by hand before each call.
  t.current = 1;
  ASSERT_TRUE(CanTradeDix(t, 1));
  DixTurn(t, true);
  // The 9 and the ace change places: the ace goes into the hand, the 9 now lies turned up, and the
  // trade brings 10 points.
  EXPECT_EQ(t.upCard, C("9H"));
  EXPECT_GE(FindCard(t.Seat(1), trick::kAce, trick::kHearts), 0);
  EXPECT_EQ(t.Seat(1).meldPoints, 10);
  EXPECT_EQ(FindMeldEntry(t.Seat(1), kTradedDix, trick::kHearts), 1);
  t.current = 0;  // the dealer, last
  Give(t.Seat(0), {"10C"});
  DixTurn(t, false);
  // The dealer picks up the turned card even when declining a trade, so a hand of one card grows
  // to two.
  EXPECT_EQ(t.Seat(0).HandSize(), 2);
  EXPECT_FALSE(CanTradeDix(t, 2)) << "a turned-up 9 offers no trade";
}

TEST(PinochleMoves, TracesNameTheRightThings) {
  PinochleTable t = Table(kDoublePack, trick::kSpades);
  t.current = 1;
  PinochleMove setUp;
  setUp.bytes[0] = kMoveSetNextAi;
  setUp.SetData(13, 5);
  // The next-computer move carries two numbers, the seed at 13 and the game type at 14, and both
  // must appear in the text.
  setUp.SetData(14, kTwoHand);
  EXPECT_EQ(DescribeMove(t, setUp), "SetNextAi SEEDAI: seed = 5.  Game type is Two-hand");
  PinochleMove settings = PinochleMove::OneByte(kMoveSettings, kFourHand);
  EXPECT_EQ(DescribeMove(t, settings), "SETTINGS: game type is Four-hand");
  EXPECT_EQ(DescribeMove(t, BidMove(510)), "BID: WEST  510");
  EXPECT_EQ(DescribeMove(t, TrumpMove(3)), "TRUMP: WEST , chooses Hearts [3]");
  // The play move is built from a hand index, so the card has to be in the hand before the move is
  // made.
  Give(t.Seat(1), {"10H"});
  EXPECT_EQ(DescribeMove(t, PlayMove(t.Seat(1), 0), "Zed"), "PLAY: Zed WEST : 10H");
  // Card texts are three characters wide: a one-character rank gets a leading space so that it
  // lines up with a 10.
  EXPECT_EQ(PinochleCardText(C("QS")), " QS");
  EXPECT_STREQ(MoveName(kMoveDeal), "GMPI_DEAL");
}

}  // namespace
