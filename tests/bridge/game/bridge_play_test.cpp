// The card play: trick winners, legality, the phases, whole random plays
// and taking every card back.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgePlayState.h"
#include "tests/bridge/game/BridgeTestText.h"

using bridge_test::Card;
using bridge_test::HandOf;

namespace {

const BridgeSeat N = BridgeSeat::North, E = BridgeSeat::East, S = BridgeSeat::South,
                 W = BridgeSeat::West;
// Clockwise order, the same in which the turn passes round the table.
const BridgeSeat kSeats[4] = {N, E, S, W};

// Four short hands (three cards each are enough for one trick's tests).
BridgePlayState PlayOf(std::initializer_list<const char*> north,
                       std::initializer_list<const char*> east,
                       std::initializer_list<const char*> south,
                       std::initializer_list<const char*> west, BridgeSeat leader,
                       BridgeStrain trump) {
  // The hands must be in place before Start, which fixes the leader and the trump. The cards need
  // not make up a full pack.
  BridgePlayState play;
  play.SetHand(N, HandOf(north));
  play.SetHand(E, HandOf(east));
  play.SetHand(S, HandOf(south));
  play.SetHand(W, HandOf(west));
  play.Start(leader, trump);
  return play;
}

// A full random deal made repeatable by its seed. Sorted hands are used, so the same seed also
// gives the same card numbers.
BridgePlayState DealtPlay(uint32_t seed, BridgeSeat leader, BridgeStrain trump) {
  bridge::SeedRandom(seed);
  BridgeDeal deal;
  deal.Shuffle();
  BridgePlayState play;
  for (BridgeSeat seat : kSeats) play.SetHand(seat, deal.GetSortedHand(seat));
  // Having the four hands is enough to be under way; the play has not been started yet at this
  // point.
  EXPECT_EQ(play.IsUnderWay(), 1);
  play.Start(leader, trump);
  return play;
}

// The choices of the player on turn, in hand order. It asks IsLegalCard for each held card and
// changes nothing.
std::vector<BridgeCard> LegalCards(const BridgePlayState& play) {
  std::vector<BridgeCard> legal;
  const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
  for (int32_t n = 1; n <= hand.GetHeldCount(); ++n) {
    if (play.IsLegalCard(hand.GetHeldCard(n))) legal.push_back(hand.GetHeldCard(n));
  }
  return legal;
}

}  // namespace

TEST(BridgePlayState, TrickWinners) {
  struct Case {
    const char* name;
    BridgeStrain trump;
    const char *north, *east, *south, *west;  // in play order from North
    BridgeSeat winner;
  };
  // In the second case spades are trumps and both East and South ruff, so the three beats the two
  // and the ace of hearts. In the third there are no trumps, so the ace of spades is a mere
  // discard and the king of hearts wins.
  const Case cases[] = {
      {"ruff beats the suit led", BridgeStrain::Spades, "HA", "H3", "S2", "H4", S},
      {"higher ruff wins", BridgeStrain::Spades, "HA", "S3", "S2", "H4", E},
      {"discard never wins at no trump", BridgeStrain::NoTrump, "H5", "SA", "H9", "HK", W},
      {"highest of the suit led", BridgeStrain::Hearts, "D5", "D9", "DK", "C4", S},
      {"leader's card alone", BridgeStrain::NoTrump, "C2", "SA", "HA", "DA", N},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The extra club gives each hand a card for a second trick, so the winner can be seen on lead.
    // In the last case three players discard while holding a club, so PlayCard does not itself
    // enforce following suit; IsLegalCard is the place to ask.
    BridgePlayState play = PlayOf({c.north, "C3"}, {c.east, "C4"}, {c.south, "C5"},
                                  {c.west, "C6"}, N, c.trump);
    play.PlayCard(Card(c.north));
    play.PlayCard(Card(c.east));
    play.PlayCard(Card(c.south));
    play.PlayCard(Card(c.west));
    // The winner is recorded for trick 1, as leader of trick 2 and as next player, and the three
    // must agree.
    EXPECT_EQ(play.GetTrickWinner(1), c.winner);
    EXPECT_EQ(play.GetTrickLeader(2), c.winner);
    EXPECT_EQ(play.GetNextPlayer(), c.winner);
    EXPECT_EQ(play.GetTrickNumber(), 2);
  }
}

TEST(BridgePlayState, StartAndPhases) {
  BridgePlayState fresh;
  // Without hands a play is neither under way nor started.
  EXPECT_EQ(fresh.IsUnderWay(), 0);
  EXPECT_EQ(fresh.HasStarted(), 0);
  BridgePlayState play = DealtPlay(5, W, BridgeStrain::NoTrump);
  EXPECT_EQ(play.GetStateByte(), 0x12);
  EXPECT_EQ(play.GetTrump(), BridgeStrain::NoTrump);
  // The first leader sits in the top three bits, where West reads as 4.
  EXPECT_EQ(play.GetLeaders() >> 29, 4u);
  EXPECT_EQ(play.GetNextPlayer(), W);
  play.PlayCard(play.GetHand(W).GetHeldCard(1));
  // The turn wraps round from West to North.
  EXPECT_EQ(play.GetNextPlayer(), N);
  play.UndoCard();
  EXPECT_EQ(play.GetPhase(), BridgePlayState::kLeadDue);
  EXPECT_EQ(play.GetCardsInTrick(), 0);
  EXPECT_EQ(play.GetHand(W).GetPlayedCount(), 0);
  // Taking back with no card played must leave the state as it is, the phase and the count
  // included.
  play.UndoCard();  // nothing more to take back
  EXPECT_EQ(play.GetStateByte(), 0x12);
}

TEST(BridgePlayState, FollowingSuit) {
  BridgePlayState play = PlayOf({"HA", "S2"}, {"H3", "S3"}, {"S4", "C2"}, {"H5", "S5"}, N,
                                BridgeStrain::Clubs);
  EXPECT_EQ(play.IsLegalCard(Card("S2")), 1);  // a lead may be anything
  play.PlayCard(Card("HA"));
  // Legality is judged for the player on turn, who is now East.
  EXPECT_EQ(play.IsLegalCard(Card("S3")), 0);  // East holds a heart
  EXPECT_EQ(play.IsLegalCard(Card("H3")), 1);
  play.PlayCard(Card("H3"));
  // With no heart South may play anything, the discard S4 as well as the trump C2.
  EXPECT_EQ(play.IsLegalCard(Card("S4")), 1);  // South holds none
  EXPECT_EQ(play.IsLegalCard(Card("C2")), 1);
}

TEST(BridgePlayState, RandomPlaysToTheEndAndBack) {
  // A fixed seed makes a failing round come out the same in each run.
  std::mt19937 random(12);
  for (uint32_t round = 0; round < 10000; ++round) {
    const BridgeSeat leader = kSeats[round % 4];
    // Strains are numbered 1 to 5. As 4 and 5 share no factor, each pairing of leader and trump
    // comes up once in 20 rounds.
    const BridgeStrain trump(static_cast<uint8_t>(round % 5 + 1));
    BridgePlayState play = DealtPlay(round, leader, trump);
    std::vector<BridgePlayState> before;
    while (!play.IsFinished()) {
      const std::vector<BridgeCard> legal = LegalCards(play);
      ASSERT_FALSE(legal.empty());
      // Saved before the card is played, so before[n] is the state with n cards on the table or
      // gathered.
      before.push_back(play);
      play.PlayCard(legal[random() % legal.size()]);
    }
    ASSERT_EQ(before.size(), 52u);
    // The trick number stays at 13 after the last card and does not run on to 14.
    ASSERT_EQ(play.GetTrickNumber(), 13);
    int32_t tricks = 0;
    for (BridgeSeat seat : kSeats) {
      ASSERT_EQ(play.GetHand(seat).GetPlayedCount(), 13);
      tricks += play.CountTricksWon(seat);
    }
    ASSERT_EQ(tricks, 13);
    // Stops at trick 12, because the thirteenth has no trick after it whose leader could be
    // compared.
    for (int32_t t = 1; t < 13; ++t) ASSERT_EQ(play.GetTrickWinner(t), play.GetTrickLeader(t + 1));
    // All 52 cards taken back, each undo giving the state byte for byte.
    play.UndoCard();
    ASSERT_EQ(play.GetTrickNumber(), 13);
    // With 51 cards played there are twelve full tricks and three cards of the last.
    ASSERT_EQ(play.GetCardsInTrick(), 3);
    ASSERT_EQ(play.GetPhase(), BridgePlayState::kPlaying);
    // A comparison of raw bytes is stricter than one of the visible values: an undo must also
    // clear whatever the card left behind in fields no longer in use.
    ASSERT_EQ(std::memcmp(&play, &before[51], sizeof play), 0) << "round " << round;
    // Entry 51 was checked above. The decrement inside the condition visits 50 down to 0 without
    // letting the unsigned index wrap.
    for (size_t n = 51; n-- > 0;) {
      play.UndoCard();
      ASSERT_EQ(std::memcmp(&play, &before[n], sizeof play), 0)
          << "round " << round << " card " << n;
    }
  }
}
