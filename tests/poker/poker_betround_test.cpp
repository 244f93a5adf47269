// The betting engine: the rounds, all-ins and uncalled bets of the table's
// hands, the pot cut into layers at the showdown, ties and their odd chip,
// and a sweep of random legal hands in which no money is made or lost and
// every layer goes to its best contender.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/Random.h"
#include "games/poker/PokerBetRound.h"

namespace {

using B = PokerBetRound;

// Makes a hand from one number: a higher number wins and equal numbers tie, so a test can set the
// outcome of a showdown without any cards.
PokerHandValue Rank(int32_t r) { return PokerHandValue::Of(poker::kHighCard, r); }

TEST(PokerBetRound, EveryoneChecksRoundTheTable) {
  B b;
  b.StartHand(3);
  // Seat 1 opens. Each action returns the next seat to act, or a negative code once the betting
  // stops, here when the turn would come back to seat 1.
  b.StartRound(1, 3);
  EXPECT_EQ(b.Check(), 2);
  EXPECT_EQ(b.Check(), 0);
  EXPECT_EQ(b.Check(), B::kRoundComplete);
  EXPECT_FALSE(b.IsBettingOpen());
}

TEST(PokerBetRound, CallAllInReturnsTheUncalledPart) {
  B b;
  b.StartHand(2);
  b.StartRound(0, 3);
  EXPECT_EQ(b.Bet(500), 1);
  // Seat 1 can match only 200 of the 500, so 300 goes back to seat 0 and the pot keeps 200 from
  // each.
  EXPECT_EQ(b.CallAllIn(200), B::kNoMoreBetting);
  EXPECT_EQ(b.GetUncalledSeat(), 0);
  EXPECT_EQ(b.GetUncalledAmount(), 300);
  EXPECT_EQ(b.Pot(), 400);
}

TEST(PokerBetRound, FoldedMoneyAboveTheTopGoesBackWithTheUncalledBet) {
  // A (0) all-in for 100, C (1) raises to 300, B (2) to 500, C folds.
  B b;
  b.StartHand(3);
  b.StartRound(0, 3);
  EXPECT_EQ(b.BetAllIn(100), 1);
  // Raise takes the amount on top of the call: seat 1 pays 100 + 200 and stands at 300, then seat
  // 2 pays 300 + 200 and stands at 500.
  EXPECT_EQ(b.Raise(200), 2);
  EXPECT_EQ(b.Raise(200), 1);
  EXPECT_EQ(b.Fold(), B::kNoMoreBetting);
  EXPECT_EQ(b.GetUncalledSeat(), 2);
  // The only live opponent is all-in for 100, so everything above that level returns to seat 2:
  // 400 of its own and 200 that seat 1 left behind by folding. Of 900 paid in, 300 stay.
  EXPECT_EQ(b.GetUncalledAmount(), 600);
  EXPECT_EQ(b.Pot(), 300);
  for (int32_t s = 0; s < 3; ++s) EXPECT_EQ(b.Contribution(s), 100) << s;
}

TEST(PokerBetRound, RaiseCapHoldsUnlessHeadsUp) {
  B b;
  b.StartHand(4);
  // The 3 is the number of raises allowed after the bet. Seats 1, 2 and 3 use them up, so seats 0
  // and 1 may only call or fold.
  b.StartRound(0, 3);
  EXPECT_EQ(b.Bet(50), 1);
  EXPECT_EQ(b.Raise(50), 2);
  EXPECT_EQ(b.Raise(50), 3);
  EXPECT_EQ(b.Raise(50), 0);
  EXPECT_EQ(b.CanStillRaise(), 0);
  EXPECT_EQ(b.Fold(), 1);
  EXPECT_EQ(b.CanStillRaise(), 0);
  EXPECT_EQ(b.Fold(), 2);
  EXPECT_EQ(b.CanStillRaise(), 1);  // heads-up: no cap
}

// Each layer's pot, its contenders and the seat whose hand wins it.
struct Layer {
  int32_t pot;
  std::vector<int32_t> contenders;
  int32_t winner;
};

// Plays the whole showdown and returns the layers in the order they are paid, from the highest
// contributions down. The loop must show every hand the round asks for before it awards the pot,
// and it ends when StartPot finds no layer left.
std::vector<Layer> ShowDown(B& b, const std::vector<int32_t>& ranks) {
  std::vector<Layer> layers;
  while (b.StartPot()) {
    Layer l{0, {}, -1};
    for (int32_t s = b.GetNextShowSeat(); s >= 0; s = b.GetNextShowSeat()) b.ShowHand(s, Rank(ranks[s]));
    // A contender is a seat that hasn't folded and whose contribution reaches the level of the
    // layer now being paid. Folded seats leave money in the layer but can't win it.
    for (int32_t s = 0; s < b.SeatCount(); ++s)
      if (!b.IsFolded(s) && b.Contribution(s) == b.PotLevel()) l.contenders.push_back(s);
    l.winner = b.AwardPot();
    // With a single winner its winnings are the whole layer. After a tie the winner stays negative
    // and the shares are added up, so pot holds the full amount either way.
    if (l.winner >= 0) l.pot = b.GetWinnings(l.winner);
    else
      for (int32_t s = b.NextTiedWinner(); s >= 0; s = b.NextTiedWinner()) l.pot += b.GetWinnings(s);
    layers.push_back(l);
  }
  return layers;
}

TEST(PokerBetRound, ThreeAllInsMakeTwoLayers) {
  B b;
  b.StartHand(3);
  b.StartRound(0, 3);
  EXPECT_EQ(b.BetAllIn(100), 1);
  // Contributions become 100, 300 and 500. Nobody matches the last 200, so seat 2 gets them back
  // and stands at 300.
  EXPECT_EQ(b.RaiseAllIn(200), 2);
  EXPECT_EQ(b.RaiseAllIn(200), B::kNoMoreBetting);
  EXPECT_EQ(b.GetUncalledAmount(), 200);
  EXPECT_EQ(b.GetUncalledSeat(), 2);
  // Seat 0 has the best hand but paid only into the bottom layer. Seats 1 and 2 contest 2 x 200 =
  // 400 first, then all three contest 3 x 100 = 300.
  const auto layers = ShowDown(b, {9, 5, 3});
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].pot, 400);
  EXPECT_EQ(layers[0].contenders, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(layers[0].winner, 1);
  EXPECT_EQ(layers[1].pot, 300);
  EXPECT_EQ(layers[1].winner, 0);
  EXPECT_FALSE(b.IsActive());
}

TEST(PokerBetRound, FourContributionsMakeThreeLayers) {
  B b;
  b.StartHand(4);
  b.StartRound(0, 3);
  EXPECT_EQ(b.BetAllIn(100), 1);
  EXPECT_EQ(b.RaiseAllIn(200), 2);
  EXPECT_EQ(b.Raise(200), 3);
  // Two seats still have money behind, so the round ends as complete rather than with no more
  // betting. The contributions are 100, 300, 500 and 500.
  EXPECT_EQ(b.Call(), B::kRoundComplete);
  // From the top, the layers are 2 x 200, 3 x 200 and 4 x 100. The better a hand is here, the less
  // its seat paid in, so each layer has a different winner.
  const auto layers = ShowDown(b, {14, 13, 2, 3});
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].pot, 400);
  EXPECT_EQ(layers[0].winner, 3);
  EXPECT_EQ(layers[1].pot, 600);
  EXPECT_EQ(layers[1].winner, 1);
  EXPECT_EQ(layers[2].pot, 400);
  EXPECT_EQ(layers[2].winner, 0);
}

TEST(PokerBetRound, TieGivesTheOddChipToTheLastBettor) {
  B b;
  b.StartHand(4);
  b.StartAnte(10, 0);
  EXPECT_EQ(b.Ante(), 1);
  EXPECT_EQ(b.Ante(), 2);
  EXPECT_EQ(b.Ante(), 3);
  EXPECT_EQ(b.Ante(), B::kRoundComplete);
  b.StartRound(1, 3);
  // Four antes of 10 and three payments of 20 make a pot of 100. Split three ways it gives 33
  // each, and the chip left over goes to seat 1, who made this bet.
  EXPECT_EQ(b.Bet(20), 2);
  EXPECT_EQ(b.Call(), 3);
  EXPECT_EQ(b.Fold(), 0);
  EXPECT_EQ(b.Call(), B::kRoundComplete);
  ASSERT_TRUE(b.StartPot());
  for (int32_t s = b.GetNextShowSeat(); s >= 0; s = b.GetNextShowSeat()) b.ShowHand(s, Rank(7));
  EXPECT_EQ(b.AwardPot(), B::kTiedWinners);
  EXPECT_EQ(b.GetWinnings(0), 33);
  EXPECT_EQ(b.GetWinnings(1), 34);
  EXPECT_EQ(b.GetWinnings(2), 33);
  // Tied winners come one per call in seat order, then -1; seat 3 folded and is passed over.
  EXPECT_EQ(b.NextTiedWinner(), 0);
  EXPECT_EQ(b.NextTiedWinner(), 1);
  EXPECT_EQ(b.NextTiedWinner(), 2);
  EXPECT_EQ(b.NextTiedWinner(), -1);
}

TEST(PokerBetRound, NewHandRemakesTheSeats) {
  B b;
  b.StartHand(6);
  b.StartRound(0, 3);
  b.Bet(100);
  b.StartHand(2);
  EXPECT_EQ(b.SeatCount(), 2);
  EXPECT_EQ(b.Pot(), 0);
  EXPECT_EQ(b.Contribution(0), 0);
  // Seat 5 belonged to the previous hand of six, so its old money must not show through, and
  // asking about it has to give 0.
  EXPECT_EQ(b.Contribution(5), 0);  // outside the hand
}

// Random legal hands: antes, two betting rounds of random actions within
// each stack (all-ins where the stack is short) and a showdown of random
// hands. Stacks plus returned money stay what they were, and each layer
// goes to the best hand among its contenders.
TEST(PokerBetRound, RandomLegalHandsConserveMoneyAndPayTheBest) {
  Random r;
  r.Seed(777);
  for (int32_t trial = 0; trial < 3000; ++trial) {
    // Two to eight players.
    const int32_t n = 2 + static_cast<int32_t>(r.Next(7));
    std::vector<int32_t> stack(n), ranks(n);
    // Six possible ranks among up to eight players make ties common, and stacks from 1 to 2000
    // make both short and deep all-ins likely.
    for (int32_t s = 0; s < n; ++s) stack[s] = 1 + static_cast<int32_t>(r.Next(2000)), ranks[s] = 2 + static_cast<int32_t>(r.Next(6));
    const int64_t total = std::accumulate(stack.begin(), stack.end(), int64_t{0});
    B b;
    b.StartHand(static_cast<int16_t>(n));
    const int32_t ante = 1 + static_cast<int32_t>(r.Next(100));
    b.StartAnte(ante, static_cast<int32_t>(r.Next(static_cast<uint32_t>(n))));
    int32_t next = b.CurrentSeat();
    while (next >= 0) {
      const int32_t s = next;
      // A stack equal to the ante goes all-in too, so a seat that can still bet never has an empty
      // stack. The same strict comparison guards the bets, calls and raises below.
      if (stack[s] > ante) stack[s] -= ante, next = b.Ante();
      else next = b.AnteAllIn(stack[s]), stack[s] = 0;
    }
    // An uncalled amount has left a stack but belongs to no layer. It must be returned before the
    // showdown, or the final sum would come out short.
    auto takeUncalled = [&] {
      if (b.GetUncalledAmount() > 0) stack[b.GetUncalledSeat()] += b.GetUncalledAmount();
    };
    // Betting rounds follow only if the antes left seats able to bet; otherwise the hand goes
    // straight to the showdown.
    bool betting = next == B::kRoundComplete;
    if (next == B::kNoMoreBetting) takeUncalled();
    bool oneLeft = false;
    for (int32_t round = 0; round < 2 && betting; ++round) {
      int32_t first = 0;
      while (b.IsFolded(first) || b.IsAllIn(first)) ++first;
      // The search for the first seat has no bound of its own. It relies on a round being started
      // only while some seat can still act.
      b.StartRound(first, 3);
      int32_t code = first;
      while (code >= 0) {
        const int32_t s = code;
        const int32_t owe = b.GetAmountToCall();
        const int32_t pick = static_cast<int32_t>(r.Next(4));
        const int32_t amount = 1 + static_cast<int32_t>(r.Next(300));
        // Facing a bet, a quarter of the picks fold. A pick of 1 raises if the cap and the stack
        // allow it and otherwise falls through to a call, as the remaining picks do.
        if (owe > 0 && pick == 0) {
          code = b.Fold();
        } else if (owe > 0 && pick == 1 && b.CanStillRaise() && stack[s] > owe) {
          // With a stack of 250, 100 owed and a raise of 200, the 300 needed is too much, so the
          // seat raises all-in by 150, what remains after the call.
          if (stack[s] > owe + amount) stack[s] -= owe + amount, code = b.Raise(amount);
          else code = b.RaiseAllIn(stack[s] - owe), stack[s] = 0;
        } else if (owe > 0) {
          if (stack[s] > owe) stack[s] -= owe, code = b.Call();
          else code = b.CallAllIn(stack[s]), stack[s] = 0;
        } else if (pick >= 2) {
          if (stack[s] > amount) stack[s] -= amount, code = b.Bet(amount);
          else code = b.BetAllIn(stack[s]), stack[s] = 0;
        } else {
          code = b.Check();
        }
      }
      if (code == B::kNoMoreBetting) takeUncalled(), betting = false;
      if (code == B::kOneLeft) oneLeft = true, betting = false;
    }
    if (oneLeft) {
      // The last live seat takes the money without a showdown. The closing sum holds only if this
      // amount covers the antes and the earlier round as well.
      stack[b.GetFirstLiveSeat()] += b.GetRoundPot();
    } else {
      while (b.StartPot()) {
        for (int32_t s = b.GetNextShowSeat(); s >= 0; s = b.GetNextShowSeat()) b.ShowHand(s, Rank(ranks[s]));
        // Ranks start at 2, so 0 is below any contender's.
        int32_t best = 0;
        for (int32_t s = 0; s < n; ++s)
          if (!b.IsFolded(s) && b.Contribution(s) == b.PotLevel()) best = std::max(best, ranks[s]);
        const int32_t w = b.AwardPot();
        if (w >= 0) {
          ASSERT_EQ(ranks[w], best) << "trial " << trial;
          stack[w] += b.GetWinnings(w);
        } else {
          ASSERT_EQ(w, B::kTiedWinners);
          for (int32_t s = b.NextTiedWinner(); s >= 0; s = b.NextTiedWinner()) {
            // Each seat that shares a layer has to hold the best rank, not just the first one
            // named.
            ASSERT_EQ(ranks[s], best) << "trial " << trial;
            stack[s] += b.GetWinnings(s);
          }
        }
      }
      ASSERT_EQ(b.Pot(), 0) << "trial " << trial;
    }
    // Also catches a chip lost or doubled when a tied layer is split.
    ASSERT_EQ(std::accumulate(stack.begin(), stack.end(), int64_t{0}), total) << "trial " << trial;
  }
}

}  // namespace
