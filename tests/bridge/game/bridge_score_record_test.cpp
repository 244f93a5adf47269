// The saved score record: its fields after real rubbers, the rebuild, and
// Validate on damaged records.
#include <gtest/gtest.h>

#include <memory>

#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeRubber.h"
#include "bridge/game/BridgeScoreRecord.h"

namespace {

const BridgeSide NS = BridgeSide::NorthSouth, EW = BridgeSide::EastWest;
using R = BridgeScoreRecord;

BridgeContract Contract(int level, BridgeStrain strain) {
  return BridgeContract(BridgeCall(BridgeLevel::FromNumber(level), strain),
                        BridgeDoubling::Undoubled);
}

// The last argument counts tricks against the contract, and below zero it means down: level 1 with
// -2 gives 1 + 6 - 2 = 5 tricks. The side is the declaring one, whoever ends up with the points.
void Score(BridgeRubber& rubber, BridgeSide side, BridgeContract contract, int over) {
  rubber.RecordDeal(side, contract, contract.GetBid().GetLevel().GetNumber() + 6 + over, nullptr,
                    nullptr);
}

// The facts a player sees of a rubber, which a save and open must keep.
void ExpectSameScore(const BridgeRubber& a, const BridgeRubber& b) {
  // The comparison goes through the rubber's getters and not its entries, so a restored rubber may
  // hold its points in another form as long as the totals agree. Games won are not compared here;
  // the tests check them apart.
  for (BridgeSide side : {NS, EW}) {
    EXPECT_EQ(a.GetTotalScore(side), b.GetTotalScore(side));
    EXPECT_EQ(a.GetPartScore(side), b.GetPartScore(side));
    EXPECT_EQ(a.IsVulnerable(side), b.IsVulnerable(side));
    EXPECT_EQ(a.GetAboveLineTotal(side), b.GetAboveLineTotal(side));
  }
  EXPECT_EQ(a.GetDealer(), b.GetDealer());
  EXPECT_EQ(a.IsInProgress(), b.IsInProgress());
}

}  // namespace

TEST(BridgeScoreRecord, AfterTheFirstDeal) {
  BridgeSimplifiedRubber rubber;
  rubber.Start(BridgeSeat::West);
  Score(rubber, NS, Contract(2, BridgeStrain::Spades), 1);
  R record;
  rubber.MakeRecord(record);
  // Seats are coded North 0, East 1, South 2, West 3. The record holds who deals next, not who
  // dealt the deal just scored.
  EXPECT_EQ(record.Get(R::kDealer), 0);  // North deals the second deal
  // Two spades made with three: 2 x 30 = 60 below the line, and the third trick is 30 in the
  // overtrick field.
  EXPECT_EQ(record.Get(R::kGameOneNS), 60);
  EXPECT_EQ(record.Get(R::kOvertricksNS), 30);
  int32_t others = 0;
  for (int32_t i = 0; i < R::kFields; ++i) others += record.Get(i);
  // The sum takes in the dealer field too, which adds nothing because North is 0. So 90 is just
  // the 60 and the 30 above.
  EXPECT_EQ(others, 90);
  uint8_t bytes[R::kSize];
  record.ToBytes(bytes);
  // These two offsets pin the byte layout. Moving a field would still pass the round trip below,
  // but would misread records saved earlier.
  EXPECT_EQ(bytes[4], 60);
  EXPECT_EQ(bytes[36], 30);
  R back;
  ASSERT_TRUE(back.FromBytes(bytes, R::kSize));
  EXPECT_EQ(back, record);
  // A buffer one byte short is refused.
  EXPECT_FALSE(back.FromBytes(bytes, R::kSize - 1));
}

TEST(BridgeScoreRecord, RubbersSurviveASaveAndOpen) {
  BridgeSimplifiedRubber rubber;
  rubber.Start(BridgeSeat::South);
  Score(rubber, NS, Contract(4, BridgeStrain::Hearts), 1);   // game 1
  // Two clubs is 40 below the line, which the 3 no trump below lifts to 140 and so to game.
  Score(rubber, EW, Contract(2, BridgeStrain::Clubs), 0);    // part score
  Score(rubber, EW, Contract(3, BridgeStrain::NoTrump), 0);  // game 2
  // With a game each, both sides are vulnerable. This deal gives North-South no trick points, so
  // game 3 is open but empty, a state the restored rubber has to reach from the two finished
  // games.
  Score(rubber, NS, Contract(1, BridgeStrain::Spades), -2);  // down, game 3 under way
  R record;
  rubber.MakeRecord(record);
  BridgeSimplifiedRubber restored;
  restored.RestoreFromRecord(record);
  ExpectSameScore(rubber, restored);
  EXPECT_EQ(restored.GetGamesWon(NS), 1);
  EXPECT_EQ(restored.GetGamesWon(EW), 1);
  // Game 3 is compared as well, although neither side has trick points in it yet.
  for (int16_t game = 1; game <= 3; ++game) {
    EXPECT_EQ(rubber.GetGameScore(game, NS), restored.GetGameScore(game, NS));
    EXPECT_EQ(rubber.GetGameScore(game, EW), restored.GetGameScore(game, EW));
  }
}

TEST(BridgeScoreRecord, FourDealRubbersSurviveASaveAndOpen) {
  // East deals the third deal: first dealer West.
  BridgeSimplifiedFourDealRubber rubber;
  rubber.Start(BridgeSeat::West);
  Score(rubber, NS, Contract(3, BridgeStrain::NoTrump), 0);  // a game on deal 1
  Score(rubber, EW, Contract(2, BridgeStrain::Hearts), 0);
  R record;
  rubber.MakeRecord(record);
  // In a four-deal rubber the dealer field is 4 x deal number + seat code: deal 3 with East gives
  // 13. Restoring splits it again into deal 3 and seat 1, and two seats back from East is West,
  // the first dealer. Values 0 to 3 mean a plain rubber.
  EXPECT_EQ(record.Get(R::kDealer), 4 * 3 + 1);
  BridgeSimplifiedFourDealRubber restored;
  restored.RestoreFromRecord(record);
  EXPECT_EQ(restored.GetFirstDealer(), BridgeSeat::West);
  EXPECT_EQ(restored.GetDealNumber(), 3);
  ExpectSameScore(rubber, restored);
}

// The game bonus of deal 1 is kept when exactly one deal is scored.
TEST(BridgeScoreRecord, FourDealRestoreKeepsTheFirstDealsGameBonus) {
  BridgeSimplifiedFourDealRubber rubber;
  rubber.Start(BridgeSeat::North);
  Score(rubber, NS, Contract(4, BridgeStrain::Spades), 0);
  R record;
  rubber.MakeRecord(record);
  // Four spades is 120 in trick points. The 300 for a game not vulnerable goes into a field of its
  // own, and the total of 420 below needs both.
  EXPECT_EQ(record.Get(R::kPreviousNS), 300);
  BridgeSimplifiedFourDealRubber restored;
  restored.RestoreFromRecord(record);
  EXPECT_EQ(restored.GetTotalScore(NS), 420);
  EXPECT_EQ(restored.GetGamesWon(NS), 1);
  ExpectSameScore(rubber, restored);
}

// Validate returns 1 for a record it keeps. Otherwise it returns 0 and clears the points, but a
// four-deal record stays a four-deal one.
TEST(BridgeScoreRecord, ValidateReplacesImplausibleRecords) {
  struct Case {
    const char* name;
    int32_t field, value;
    int32_t dealer;  // of the damaged record
    bool kept, fourDealAfter;
  };
  const Case cases[] = {
      {"plausible", R::kGameOneNS, 60, 2, true, false},
      {"dealer out of range", R::kDealer, 25, 25, false, false},
      {"negative dealer", R::kDealer, -1, -1, false, false},
      {"not a multiple of ten", R::kGameOneNS, 65, 1, false, false},
      {"negative points", R::kSlamEW, -500, 1, false, false},
      {"two games in game 1", R::kGameOneNS, 120, 1, false, false},
      {"game 2 without game 1", R::kGameTwoNS, 40, 1, false, false},
      {"four-deal both sides in deal 1", R::kGameOneNS, 40, 9, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    R record;
    record.ClearWithDealer(0);
    record.Set(R::kDealer, c.dealer);
    // In the two dealer cases this writes the same value to the same field a second time; in the
    // others it puts one score on top of the dealer.
    record.Set(c.field, c.value);
    // One game cannot be won twice: 120 alone is a plain game for North-South, and the 100 for
    // East-West makes the record impossible.
    if (c.field == R::kGameOneNS && c.value == 120) record.Set(R::kGameOneEW, 100);
    // Dealer 9 is 4 x 2 + 1, so deal 2 is due and deal 1 is scored. One deal has one declarer, so
    // 40 and 30 cannot both stand; in a plain rubber two part scores in one game are normal.
    if (c.dealer == 9) record.Set(R::kGameOneEW, 30);
    EXPECT_EQ(record.Validate(), c.kept ? 1 : 0);
    EXPECT_EQ(record.IsFourDeal(), c.fourDealAfter ? 1 : 0);
    if (!c.kept) {
      int32_t points = 0;
      // The sum starts after the dealer, which may be other than 0 in a cleared record.
      for (int32_t i = 1; i < R::kFields; ++i) points += record.Get(i);
      EXPECT_EQ(points, 0);
    }
  }
  R both;
  both.ClearWithDealer(0);
  // Both values are positive multiples of ten and pass the checks on single fields. The record
  // falls because of how its fields stand together.
  both.Set(R::kOvertricksNS, 30);
  both.Set(R::kUndertricksNS, 50);
  EXPECT_EQ(both.Validate(), 0);
}

TEST(BridgeScoreRecord, TheMatchRestoresTheRecordsKind) {
  BridgeMatchRecord match;
  R record;
  record.ClearWithDealer(2);
  // 4 x 2 + 2 = 10 means deal 2 with South to deal, so the kind of rubber is read from the dealer
  // field alone.
  record.Set(R::kDealer, 4 * 2 + 2);
  record.Set(R::kGameOneEW, 60);
  EXPECT_EQ(match.RestoreRubber(record), BridgeMatchState::FourDealStarted);
  EXPECT_EQ(match.GetCurrentRubberKind(), BridgeRubber::kSimplifiedFourDeal);
  EXPECT_EQ(match.GetCurrentRubber()->GetDealer(), BridgeSeat::South);
  // Clearing also drops the four-deal part of the dealer value, so the same record now describes a
  // plain rubber dealt by West.
  record.ClearWithDealer(3);
  EXPECT_EQ(match.RestoreRubber(record), BridgeMatchState::RubberStarted);
  EXPECT_EQ(match.GetCurrentRubberKind(), BridgeRubber::kSimplifiedRubber);
  EXPECT_EQ(match.GetCurrentRubber()->GetDealer(), BridgeSeat::West);
  // The second restore takes the place of the first instead of adding a rubber to the match.
  EXPECT_EQ(match.GetRubberCount(), 1);
}
