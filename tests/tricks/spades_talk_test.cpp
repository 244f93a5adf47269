// What the characters at the Spades table comment on: bids, trumping in,
// finished tricks and finished hands, who speaks and in which situation.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesTalk.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using namespace spades;
using spades_test::Put;
using spades_test::Table;

// South a person, the others computer characters.
SpadesTable PersonAtSouth(const std::array<std::string, 4>& hands, int16_t bid = 3) {
  SpadesTable t = Table(hands, bid);
  t.seats[0].kind = 0;
  t.handNumber = 2;
  return t;
}

constexpr bool kComputersAtWNE[4] = {false, true, true, true};

SpeechChoice React(SpadesTable& t, int32_t event, TalkMemory& memory, uint32_t seed = 1,
                   const bool (&computers)[4] = kComputersAtWNE) {
  Random random;
  random.Seed(seed);
  return ReactToEvent(t, event, computers, memory, random);
}

TEST(SpadesTalk, NobodyTalksAtATableOfPersons) {
  SpadesTable t = Table({"", "", "", ""}, 0);
  for (SpadesSeat& s : t.seats) s.kind = 0;
  t.handNumber = 3;
  t.seats[0].score = 120;
  TalkMemory memory;
  const bool nobody[4] = {};
  for (int32_t event : {kTalkBid, kTalkCard, kTalkTrick, kTalkHand})
    EXPECT_FALSE(React(t, event, memory, 1, nobody).Says()) << event;
  EXPECT_EQ(memory.northSouth, 120) << "the scores are remembered all the same";
}

TEST(SpadesTalk, AComputersBidIsItsOwnComment) {
  struct Case {
    int16_t bid;
    int32_t doubleNil;
    int32_t situation;
  } cases[] = {{0, 0, 151}, {0, 1, 152}, {1, 0, 193}, {7, 0, 199}, {13, 0, 205}};
  for (const Case& c : cases) {
    SpadesTable t = PersonAtSouth({"", "", "", ""});
    t.current = 2;
    t.seats[2].bid = c.bid;
    t.seats[2].doubleNil = c.doubleNil;
    TalkMemory memory;
    const SpeechChoice s = React(t, kTalkBid, memory);
    EXPECT_EQ(s.speaker, 2);
    EXPECT_EQ(s.situation, c.situation);
    EXPECT_EQ(s.chance, 0.0);
  }
  SpadesTable t = PersonAtSouth({"", "", "", ""});
  t.current = 0;
  TalkMemory memory;
  EXPECT_FALSE(React(t, kTalkBid, memory).Says()) << "a person's bid";
}

TEST(SpadesTalk, TrumpingInEarlyIsCommentedOnOncePerHand) {
  SpadesTable t = PersonAtSouth({"AD", "2S KD", "3D", "4D"});
  t.leader = 0;
  Put(t, 0, "AD");
  Put(t, 1, "2S");
  t.current = 1;
  TalkMemory memory;
  SpeechChoice s = React(t, kTalkCard, memory);
  EXPECT_EQ(s.speaker, 1);
  EXPECT_EQ(s.situation, 211);
  EXPECT_EQ(t.seats[1].ruffComment, 1);
  EXPECT_FALSE(React(t, kTalkCard, memory).Says()) << "once per hand";

  // A person trumping in: another computer than his partner comments, and
  // his one comment is used up even when the partner was drawn.
  SpadesTable p = PersonAtSouth({"2S", "AD", "3D", "4D"});
  p.leader = 1;
  Put(p, 1, "AD");
  Put(p, 0, "2S");
  p.current = 0;
  bool partnerDrawn = false, otherSpoke = false;
  for (uint32_t seed = 1; seed < 40; ++seed) {
    SpadesTable copy = p;
    const SpeechChoice c = React(copy, kTalkCard, memory, seed);
    EXPECT_EQ(copy.seats[0].ruffComment, 1);
    if (!c.Says()) {
      partnerDrawn = true;
    } else {
      EXPECT_NE(c.speaker, 2);
      EXPECT_EQ(c.situation, 212);
      otherSpoke = true;
    }
  }
  EXPECT_TRUE(partnerDrawn);
  EXPECT_TRUE(otherSpoke);
}

TEST(SpadesTalk, ABrokenNilComesBeforeBagsAndBids) {
  // West on a clean Nil wins the trick that would also make East-West's
  // bid exactly and bring its tenth bag.
  SpadesTable t = PersonAtSouth({"2H", "AH", "3H", "4H"});
  t.seats[1].bid = 0;
  t.seats[3].bid = 1;
  t.seats[3].tricks = 0;
  t.seats[3].bags = 9;
  t.leader = 1;
  Put(t, 1, "AH");
  Put(t, 2, "3H");
  Put(t, 3, "4H");
  Put(t, 0, "2H");
  TalkMemory memory;
  const SpeechChoice s = React(t, kTalkTrick, memory);
  EXPECT_EQ(s.speaker, 1);
  EXPECT_EQ(s.situation, 157);
  EXPECT_EQ(s.general, 226);
}

TEST(SpadesTalk, TheTrickThatMakesTheBidExactly) {
  SpadesTable t = PersonAtSouth({"2H", "3H", "AH", "4H"});
  t.seats[0].bid = 2, t.seats[0].tricks = 1;
  t.seats[2].bid = 2, t.seats[2].tricks = 2;
  t.leader = 1;
  Put(t, 1, "3H");
  Put(t, 2, "AH");
  Put(t, 3, "4H");
  Put(t, 0, "2H");
  TalkMemory memory;
  bool saw214 = false, saw225 = false;
  for (uint32_t seed = 1; seed < 20; ++seed) {
    SpadesTable copy = t;
    const SpeechChoice s = React(copy, kTalkTrick, memory, seed);
    EXPECT_EQ(s.speaker, 2);
    // North's partner (South) is a person: 214, never 213.
    EXPECT_TRUE(s.situation == 214 || s.situation == 225) << s.situation;
    saw214 = saw214 || s.situation == 214;
    saw225 = saw225 || s.situation == 225;
  }
  EXPECT_TRUE(saw214 && saw225);
}

TEST(SpadesTalk, FinishedHands) {
  TalkMemory memory{50, 40};
  // In the first hand of a game the memory starts at 0: both partnerships
  // below it have both lost points.
  SpadesTable t = PersonAtSouth({"", "", "", ""});
  t.handNumber = 1;
  t.seats[0].score = -20;
  t.seats[3].score = -40;
  SpeechChoice s = React(t, kTalkHand, memory);
  EXPECT_EQ(s.situation, 154);
  EXPECT_EQ(memory.northSouth, -20);

  // A game won by 300 or more: a computer of the winners, +1 when its
  // partner is a computer too.
  t.handNumber = 9;
  t.seats[0].score = 120;
  t.seats[3].score = 510;
  s = React(t, kTalkHand, memory);
  EXPECT_EQ(s.speaker, 3);
  EXPECT_EQ(s.situation, 220);
  t.seats[0].score = 505;
  t.seats[3].score = 470;
  s = React(t, kTalkHand, memory);
  EXPECT_EQ(s.speaker, 2) << "South is a person: North speaks";
  EXPECT_EQ(s.situation, 221);

  // Equal scores: no game-over comment; a computer's made Nil instead.
  t.seats[0].score = 520;
  t.seats[3].score = 520;
  t.seats[1].bid = 0;
  t.seats[1].tricks = 0;
  memory = {520, 520};
  s = React(t, kTalkHand, memory);
  EXPECT_EQ(s.speaker, 1);
  EXPECT_EQ(s.situation, 155);
}

}  // namespace
