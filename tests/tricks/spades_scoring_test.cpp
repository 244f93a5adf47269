// The scoring of a Spades hand: contracts made and set, bags and the
// 10-bag penalty, Nil and Double Nil made and set; the score dialog's
// titles; and what a hand and a game add to South's statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesScoring.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

using namespace spades;

// One expected line of the score sheet: its wording and the points it adds.
struct Line {
  std::string text;
  int16_t points;
};

// One North-South hand. The partners' bids are joined into one contract: bids 4 and 3 with 5 and 3
// tricks give 70 for the 7 and 1 for the extra trick, so 100 becomes 171 and 2 bags become 3.
struct ScoreCase {
  const char* name;
  // South, then North (score holder South).
  int16_t bidA, tricksA, bidB, tricksB;
  int32_t doubleNilA, doubleNilB;
  int16_t score, bags;
  // Just the lines in use are listed; the rest of the four must come out empty.
  std::vector<Line> entries;  // lines 1-4
  int16_t endScore, endBags;
};

// The tricks of a set Nil don't help the partner's contract and earn no points, but they do count
// as bags: a Nil with 2 tricks beside a made 4 gives 40 - 100 = -60 and 2 bags. A set contract
// adds no bags.
TEST(SpadesScoring, ScoreTable) {
  const ScoreCase cases[] = {
      {"bids 4 and 3 with 5 and 3 tricks",
       4,
       5,
       3,
       3,
       0,
       0,
       100,
       2,
       {{"Bid of 7 was made:", 70}, {"Bid was exceeded by 1 trick:", 1}},
       171,
       3},
      {"two overtricks",
       2,
       4,
       3,
       3,
       0,
       0,
       0,
       0,
       {{"Bid of 5 was made:", 50}, {"Bid was exceeded by 2 tricks:", 2}},
       52,
       2},
      {"a contract set", 5, 2, 4, 4, 0, 0, 60, 4, {{"Bid of 9 was set:", -90}}, -30, 4},
      {"a set Nil beside a made bid: the Nil's tricks are bags",
       0,
       2,
       4,
       4,
       0,
       0,
       0,
       0,
       {{"Bid of 4 was made:", 40}, {"Nil bid was set:", -100}},
       -60,
       2},
      {"a made Nil beside a set bid",
       5,
       3,
       0,
       0,
       0,
       0,
       0,
       0,
       {{"Bid of 5 was set:", -50}, {"Nil bid was made:", 100}},
       50,
       0},
      {"both Nil and nothing taken",
       0,
       0,
       0,
       0,
       0,
       0,
       20,
       3,
       {{"Nil bid was made:", 100}, {"Nil bid was made:", 100}},
       220,
       3},
      {"Double Nil made",
       0,
       0,
       3,
       3,
       1,
       0,
       0,
       0,
       {{"Bid of 3 was made:", 30}, {"Double Nil bid was made:", 200}},
       230,
       0},
      {"Double Nil set",
       0,
       1,
       3,
       4,
       1,
       0,
       0,
       0,
       {{"Bid of 3 was made:", 30},
        {"Bid was exceeded by 1 trick:", 1},
        {"Double Nil bid was set:", -200}},
       -169,
       2},
      {"the tenth bag",
       3,
       6,
       2,
       2,
       0,
       0,
       150,
       8,
       {{"Bid of 5 was made:", 50},
        {"Bid was exceeded by 3 tricks:", 3},
        {"10 or more bags accumulated:", -100}},
       103,
       1},
      {"one penalty however many bags",
       0,
       4,
       1,
       9,
       0,
       0,
       0,
       9,
       {{"Bid of 1 was made:", 10},
        {"Bid was exceeded by 8 tricks:", 8},
        {"Nil bid was set:", -100},
        {"10 or more bags accumulated:", -100}},
       -182,
       1},
      {"495 and a contract of 3 made",
       2,
       2,
       1,
       1,
       0,
       0,
       495,
       0,
       {{"Bid of 3 was made:", 30}},
       525,
       0},
      {"-290 and set on 2", 1, 0, 1, 1, 0, 0, -290, 0, {{"Bid of 2 was set:", -20}}, -310, 0},
  };
  // The tenth bag costs 100 points and leaves the remainder: 8 + 3 = 11 bags become 1, and 150 +
  // 50 + 3 - 100 = 103. The penalty falls once even for 9 + 8 + 4 = 21 bags, which also end at 1.
  for (const ScoreCase& c : cases) {
    SpadesTable t = spades_test::Table({"", "", "", ""});
    SpadesSeat &south = t.seats[0], &north = t.seats[2];
    south.bid = c.bidA, south.tricks = c.tricksA, south.doubleNil = c.doubleNilA;
    north.bid = c.bidB, north.tricks = c.tricksB, north.doubleNil = c.doubleNilB;
    // Score and bags are set on South alone, the seat that holds them for both partners.
    south.score = c.score, south.bags = c.bags;
    // ScoreHand does two things: it returns the lines for the dialog and writes the new score and
    // bags into the table. Calling it twice for one hand would therefore score that hand twice.
    const HandScores scores = ScoreHand(t);
    const TeamHandScore& ns = scores.northSouth;
    EXPECT_EQ(ns.lines[0].text, "Score at start of hand:") << c.name;
    EXPECT_EQ(ns.lines[0].points, c.score) << c.name;
    for (size_t i = 0; i < 4; ++i) {
      // Past the listed entries the line must have no text and kNoPoints, which marks a line
      // without a figure rather than one worth 0.
      const Line expected = i < c.entries.size() ? c.entries[i] : Line{"", kNoPoints};
      EXPECT_EQ(ns.lines[i + 1].text, expected.text) << c.name << " line " << i + 1;
      EXPECT_EQ(ns.lines[i + 1].points, expected.points) << c.name << " line " << i + 1;
    }
    EXPECT_EQ(ns.lines[5].text, "Score at end of hand:") << c.name;
    EXPECT_EQ(ns.lines[5].points, c.endScore) << c.name;
    // The total shown in the last line and the one stored on the seat have to agree.
    EXPECT_EQ(south.score, c.endScore) << c.name;
    EXPECT_EQ(south.bags, c.endBags) << c.name;
  }
}

TEST(SpadesScoring, EastWestIsScoredOnEast) {
  SpadesTable t = spades_test::Table({"", "", "", ""});
  t.seats[3].bid = 4, t.seats[3].tricks = 5;  // East
  t.seats[1].bid = 2, t.seats[1].tricks = 1;  // West
  t.seats[3].score = 40;
  t.seats[1].score = 999;  // not the score holder: ignored
  // The contract is 4 + 2 = 6 and the tricks are 5 + 1 = 6. East's extra trick covers the one West
  // lacks, so there is no bag and the score goes from 40 to 100.
  const HandScores scores = ScoreHand(t);
  EXPECT_EQ(scores.eastWest.lines[1].text, "Bid of 6 was made:");
  EXPECT_EQ(t.seats[3].score, 100);
  EXPECT_EQ(t.seats[1].score, 999);
}

TEST(SpadesScoring, StandingsTitles) {
  // The trophy is 0 for North-South, 1 for East-West and -1 for nobody. It goes to the winners
  // even when the title names the losers, as at -310 against 100.
  struct Case {
    int16_t ns, ew;
    const char* title;
    int32_t trophy;
  } cases[] = {
      {200, 150, "Scores", -1},
      {510, 300, "Game Over -- Sam & Nora Win!", 0},
      {300, 505, "Game Over -- Ed & Wes Win!", 1},
      {-310, 100, "Game Over -- Sam & Nora Lose!", 1},
      {100, -300, "Game Over -- Ed & Wes Lose!", 0},
      {520, 520, "Game Over -- It's a Tie!", -1},
      {510, -320, "Game Over -- Ed & Wes Lose!", 0},  // the later test wins
  };
  // In the case 510 against -320 both a win and a loss apply. The title for the loss replaces the
  // one for the win, and the trophy stays with team 0 either way.
  for (const Case& c : cases) {
    // The names go in as South, North, East, West, partners side by side, which is not the order
    // of the seats.
    const StandingsTitle title = TitleFor(c.ns, c.ew, "Sam", "Nora", "Ed", "Wes");
    EXPECT_EQ(title.text, c.title) << c.ns << " " << c.ew;
    EXPECT_EQ(title.trophyTeam, c.trophy) << c.ns << " " << c.ew;
    EXPECT_EQ(title.gameOver, std::string(c.title) != "Scores");
  }
}

TEST(SpadesStatistics, SouthsNilsAndTheGame) {
  // Positions 4 and 5 count Nils bid and Nils made, positions 6 and 7 the same for Double Nil. A
  // Double Nil leaves the plain Nil counts alone, although its bid is 0 too.
  struct Case {
    int16_t bid, tricks;
    int32_t doubleNil;
    std::array<int32_t, 8> add;
  } cases[] = {
      {3, 3, 0, {}},
      {0, 0, 0, {0, 0, 0, 0, 1, 1, 0, 0}},
      {0, 2, 0, {0, 0, 0, 0, 1, 0, 0, 0}},
      {0, 0, 1, {0, 0, 0, 0, 0, 0, 1, 1}},
      {0, 1, 1, {0, 0, 0, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SpadesTable t = spades_test::Table({"", "", "", ""});
    // Just South's seat is filled in, since these are the statistics of the player there.
    t.seats[0].bid = c.bid, t.seats[0].tricks = c.tricks, t.seats[0].doubleNil = c.doubleNil;
    EXPECT_EQ(HandStatistics(t).add, c.add);
  }
  uint8_t block[32] = {};
  block[8] = 7;  // games played so far
  // The amounts are added to what the block already holds. Byte 8 rises with both games, 7 + 2 =
  // 9, while byte 12 rises only with the one passed as true.
  ApplyStatistics(GameStatistics(true), block, sizeof block);
  ApplyStatistics(GameStatistics(false), block, sizeof block);
  EXPECT_EQ(block[8], 9);
  EXPECT_EQ(block[12], 1);
}

}  // namespace
