// Rubber and four-deal scoring: the worked situations of both kinds.
#include <gtest/gtest.h>

#include <memory>

#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeRubber.h"
#include "tests/bridge/game/BridgeTestText.h"

using bridge_test::HandOf;

namespace {

// Short names for the two sides, used in the scoring calls throughout.
const BridgeSide NS = BridgeSide::NorthSouth, EW = BridgeSide::EastWest;

BridgeContract Contract(int level, BridgeStrain strain,
                        BridgeDoubling doubling = BridgeDoubling::Undoubled) {
  return BridgeContract(BridgeCall(BridgeLevel::FromNumber(level), strain), doubling);
}

// Made with `over` overtricks (negative: down).
void Score(BridgeRubber& rubber, BridgeSide side, BridgeContract contract, int over) {
  // RecordDeal wants the total of tricks won, so the six that do not count are added: four hearts
  // down two is 4 + 6 - 2 = 8. The null hands and seats mean that no honours are looked for.
  rubber.RecordDeal(side, contract, contract.GetBid().GetLevel().GetNumber() + 6 + over, nullptr,
                    nullptr);
}

void PassOut(BridgeRubber& rubber) {
  // A default contract stands for a deal nobody bid on.
  rubber.RecordDeal(NS, BridgeContract(), 0, nullptr, nullptr);
}

}  // namespace

TEST(BridgeRubber, PassedOutDealMovesTheDealerOn) {
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::East);
  EXPECT_EQ(rubber.GetDealer(), BridgeSeat::East);
  PassOut(rubber);
  EXPECT_EQ(rubber.GetEntryCount(), 0);
  EXPECT_EQ(rubber.GetDealer(), BridgeSeat::South);
  // Deal 1 is still open: passing out changes the dealer but uses up no deal number.
  EXPECT_EQ(rubber.IsDealUnscored(1), 1);
}

TEST(BridgeRubber, MadeContracts) {
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::North);
  Score(rubber, NS, Contract(1, BridgeStrain::NoTrump), 1);
  // The first trick at no trump counts 40. The second was not bid, so its 30 is kept apart as an
  // overtrick.
  EXPECT_EQ(rubber.GetDealTrickPoints(1, NS), 40);
  EXPECT_EQ(rubber.GetDealOvertricks(1, NS), 30);
  EXPECT_EQ(rubber.IsVulnerable(NS), 0);
  Score(rubber, EW, Contract(3, BridgeStrain::NoTrump), 0);
  // 40 + 30 + 30 = 100, just enough for a game.
  EXPECT_EQ(rubber.GetDealTrickPoints(2, EW), 100);
  EXPECT_EQ(rubber.IsVulnerable(EW), 1);
  // The sign names the side, negative for East-West, and the number is the first deal after the
  // game: it was won on deal 2, so 3.
  EXPECT_EQ(rubber.GetGameOneEnd(), -3);
  // A new game: both part scores start again.
  EXPECT_EQ(rubber.GetPartScore(NS), 0);
  // The 40 no longer helps towards the next game but stays in the score of game 1.
  EXPECT_EQ(rubber.GetGameScore(1, NS), 40);
  // Vulnerability is asked for as it stood when the deal was played. The game won on deal 2 counts
  // only from deal 3 on.
  EXPECT_EQ(rubber.WasVulnerable(2, EW), 0);
  EXPECT_EQ(rubber.WasVulnerable(3, EW), 1);
}

TEST(BridgeRubber, DoubledAndSlams) {
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::North);
  Score(rubber, NS, Contract(2, BridgeStrain::Spades, BridgeDoubling::Doubled), 0);
  // Doubling turns 2 * 30 into 120, so a contract below game level makes a game here.
  EXPECT_EQ(rubber.GetDealTrickPoints(1, NS), 120);
  EXPECT_EQ(rubber.GetDealInsult(1, NS), 50);
  EXPECT_EQ(rubber.IsVulnerable(NS), 1);
  Score(rubber, NS, Contract(7, BridgeStrain::NoTrump, BridgeDoubling::Redoubled), 0);
  // Seven at no trump is 40 + 6 * 30 = 220, and redoubled four times that, 880. The slam bonus of
  // 1500 is the vulnerable one, as North-South won a game on deal 1.
  EXPECT_EQ(rubber.GetDealTrickPoints(2, NS), 880);
  EXPECT_EQ(rubber.GetDealSlamBonus(2, NS), 1500);
  EXPECT_EQ(rubber.GetDealInsult(2, NS), 100);
  // Two games to none.
  EXPECT_EQ(rubber.IsComplete(), 1);
  EXPECT_EQ(rubber.GetBonusTotal(NS), 700);
  // The rubber bonus is entered last and under the deal that won it, so undoing that deal can find
  // it.
  EXPECT_EQ(rubber.GetEntry(rubber.GetEntryCount() - 1).GetDeal(), 2);
  EXPECT_EQ(rubber.GetGamesWon(NS), 2);
  EXPECT_EQ(rubber.GetGamesWon(EW), 0);
}

TEST(BridgeRubber, Undertricks) {
  struct Case {
    BridgeDoubling doubling;
    bool vulnerable;
    int points;
  };
  // Two down doubled costs 100 + 200 when not vulnerable and 200 + 300 when vulnerable; redoubling
  // doubles the first sum to 600.
  const Case cases[] = {{BridgeDoubling::Doubled, false, 300},
                        {BridgeDoubling::Doubled, true, 500},
                        {BridgeDoubling::Redoubled, false, 600}};
  for (const Case& c : cases) {
    BridgeRubber rubber;
    rubber.Start(BridgeSeat::North);
    // The only way to become vulnerable here is to win a game first, so the deal under test is
    // then number 2.
    if (c.vulnerable) Score(rubber, NS, Contract(4, BridgeStrain::Hearts), 0);
    // Read before scoring, because recording a deal moves the number on.
    const int16_t deal = rubber.GetDealNumber();
    Score(rubber, NS, Contract(4, BridgeStrain::Hearts, c.doubling), -2);
    // Undertricks are credited to the defenders, not taken from the declaring side.
    EXPECT_EQ(rubber.GetDealUndertricks(deal, EW), c.points);
  }
}

TEST(BridgeRubber, Honours) {
  BridgeHand hands[4] = {
      HandOf({"HA", "HK", "HQ", "HJ", "S2"}),         // North: four trump honours
      HandOf({"SA", "DA", "CA", "H2"}),               // East: three aces
      HandOf({"H10", "S3"}), HandOf({"CK"})};
  const BridgeSeat seats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                               BridgeSeat::West};
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::North);
  // The seats array tells which seat each hand belongs to, so the two arrays must keep the same
  // order.
  rubber.RecordDeal(EW, Contract(2, BridgeStrain::Hearts), 8, hands, seats);
  EXPECT_EQ(rubber.GetDealHonours(1, NS), 100);  // the defenders' honours count too
  // The ten gives North all five trump honours in one hand, which raises the 100 to 150.
  hands[0].AddHeldCard(bridge_test::Card("H10"));
  hands[1].AddHeldCard(bridge_test::Card("HA"));
  BridgeRubber second;
  second.Start(BridgeSeat::North);
  second.RecordDeal(NS, Contract(2, BridgeStrain::Hearts), 8, hands, seats);
  EXPECT_EQ(second.GetDealHonours(1, NS), 150);
  // Four aces count in no trump only.
  BridgeHand aces[4] = {HandOf({"SA", "HA", "DA", "CA"}), BridgeHand(), BridgeHand(),
                        BridgeHand()};
  BridgeRubber third;
  third.Start(BridgeSeat::North);
  third.RecordDeal(EW, Contract(1, BridgeStrain::NoTrump), 7, aces, seats);
  // The same hand under spades holds just one trump honour, the ace, which earns nothing.
  third.RecordDeal(EW, Contract(1, BridgeStrain::Spades), 7, aces, seats);
  EXPECT_EQ(third.GetDealHonours(1, NS), 150);
  EXPECT_EQ(third.GetDealHonours(2, NS), 0);
}

TEST(BridgeRubber, TwoGamesToOneAndPartScores) {
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::West);
  Score(rubber, NS, Contract(2, BridgeStrain::Hearts), 0);  // 60
  EXPECT_EQ(rubber.GetPartScore(NS), 60);
  // The 60 carried over plus 40 for two clubs reaches 100.
  Score(rubber, NS, Contract(2, BridgeStrain::Clubs), 0);   // 40: a game
  EXPECT_EQ(rubber.IsVulnerable(NS), 1);
  EXPECT_EQ(rubber.DealMadeGame(2, NS), 1);
  // The game belongs to the deal that completed it, although deal 1 supplied the larger part.
  EXPECT_EQ(rubber.DealMadeGame(1, NS), 0);
  EXPECT_EQ(rubber.GetPartScoreBefore(2, NS), 60);
  Score(rubber, EW, Contract(4, BridgeStrain::Spades), 0);
  // East-West won it on deal 3, so the mark is the following deal, 4, with the minus of that side.
  EXPECT_EQ(rubber.GetGameTwoEnd(), -4);
  Score(rubber, EW, Contract(5, BridgeStrain::Diamonds), 0);
  EXPECT_EQ(rubber.IsComplete(), 1);
  // The losers won a game, so the bonus is 500 and not the 700 for two games to none.
  EXPECT_EQ(rubber.GetBonusTotal(EW), 500);
  EXPECT_EQ(rubber.GetGamesWon(EW), 2);
  EXPECT_EQ(rubber.GetGamesWon(NS), 1);
  // Taking the winning deal back reopens the rubber.
  rubber.UndoDeal();
  EXPECT_EQ(rubber.IsInProgress(), 1);
  // The bonus goes with the deal that earned it, while the game from deal 3 still stands and keeps
  // East-West vulnerable.
  EXPECT_EQ(rubber.GetBonusTotal(EW), 0);
  EXPECT_EQ(rubber.GetDealNumber(), 4);
  EXPECT_EQ(rubber.IsVulnerable(EW), 1);
  rubber.UndoDeal();
  // Now the spade game is gone as well, and with it both the vulnerability and the end mark of the
  // second game.
  EXPECT_EQ(rubber.IsVulnerable(EW), 0);
  EXPECT_EQ(rubber.GetGameTwoEnd(), 0);
}

TEST(BridgeRubber, ClosingAnUnfinishedRubber) {
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::North);
  Score(rubber, NS, Contract(4, BridgeStrain::Spades), 0);
  Score(rubber, EW, Contract(2, BridgeStrain::Clubs), 0);
  // Closing early pays 300 for the only game and 100 for the only part score in the unfinished
  // game.
  rubber.FinishRubber();
  EXPECT_EQ(rubber.IsOver(), 1);
  EXPECT_EQ(rubber.IsComplete(), 0);
  EXPECT_EQ(rubber.GetBonusTotal(NS), 300);
  EXPECT_EQ(rubber.GetBonusTotal(EW), 100);
  // Reopening must remove these bonuses, or a second closing would count them twice.
  rubber.ReopenRubber();
  EXPECT_EQ(rubber.IsInProgress(), 1);
  EXPECT_EQ(rubber.GetBonusTotal(NS) + rubber.GetBonusTotal(EW), 0);
  Score(rubber, NS, Contract(1, BridgeStrain::Clubs), 0);  // both have a part score
  rubber.FinishRubber();
  EXPECT_EQ(rubber.GetBonusTotal(NS), 300);
  // With a part score on both sides neither earns the 100; the 300 for the game is untouched.
  EXPECT_EQ(rubber.GetBonusTotal(EW), 0);
}

TEST(BridgeFourDealRubber, VulnerabilityAndGameBonuses) {
  BridgeFourDealRubber rubber;
  rubber.Start(BridgeSeat::North);
  EXPECT_EQ(rubber.IsVulnerable(NS) + rubber.IsVulnerable(EW), 0);
  Score(rubber, NS, Contract(3, BridgeStrain::NoTrump), 0);  // North deals deal 1
  EXPECT_EQ(rubber.GetDealTrickPoints(1, NS), 100);
  // Each game is paid at once in this kind, 300 when the side is not vulnerable.
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 1, NS), 300);
  // Deal 2 is East's: East-West vulnerable.
  EXPECT_EQ(rubber.IsVulnerable(EW), 1);
  EXPECT_EQ(rubber.IsVulnerable(NS), 0);
  EXPECT_EQ(rubber.GetGameTwoEnd(), 2);
  Score(rubber, NS, Contract(4, BridgeStrain::Hearts), 0);
  Score(rubber, EW, Contract(1, BridgeStrain::Clubs), 0);
  // A game ends the part scores of both sides, so only the club contract of deal 3 is left
  // standing.
  EXPECT_EQ(rubber.GetPartScore(NS), 0);  // after the game on deal 2
  EXPECT_EQ(rubber.GetPartScore(EW), 20);
  Score(rubber, NS, Contract(5, BridgeStrain::Clubs), 0);
  // On the fourth deal both sides are vulnerable, which raises the game bonus from 300 to 500.
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 4, NS), 500);
  // Completion depends on four scored deals here, not on two games: North-South have won three.
  EXPECT_EQ(rubber.IsComplete(), 1);
  EXPECT_EQ(rubber.GetGamesWon(NS), 3);
}

TEST(BridgeFourDealRubber, FourthDealPartScore) {
  BridgeFourDealRubber rubber;
  rubber.Start(BridgeSeat::North);
  // Four passed deals bring the deal round to North again without counting towards the four.
  for (int i = 0; i < 4; ++i) PassOut(rubber);
  EXPECT_EQ(rubber.GetDealNumber(), 1);
  EXPECT_EQ(rubber.GetDealer(), BridgeSeat::North);
  Score(rubber, NS, Contract(3, BridgeStrain::NoTrump), 0);
  Score(rubber, EW, Contract(1, BridgeStrain::Spades), -1);
  Score(rubber, NS, Contract(1, BridgeStrain::NoTrump), 0);  // 40 carried into deal 4
  Score(rubber, NS, Contract(2, BridgeStrain::Spades), 0);   // 40 + 60: a game
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 4, NS), 500);
  // The bonus for a part score on the last deal is filed under deal 0. It is not paid when that
  // deal completes a game.
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 0, NS), 0);
  rubber.UndoDeal();
  // Two undos take back deals 4 and 3, so deal 3 can be played again without a part score for
  // North-South.
  rubber.UndoDeal();
  Score(rubber, EW, Contract(1, BridgeStrain::Clubs), -1);
  Score(rubber, NS, Contract(2, BridgeStrain::Spades), 0);  // 60, no carry: bonus 100
  EXPECT_EQ(rubber.GetDealTrickPoints(4, NS), 60);
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 0, NS), 100);
  EXPECT_EQ(rubber.IsComplete(), 1);
  rubber.UndoDeal();
  EXPECT_EQ(rubber.IsInProgress(), 1);
  EXPECT_EQ(rubber.GetDealNumber(), 4);
  EXPECT_EQ(rubber.GetGameTwoEnd(), 2);
  // Undoing deal 4 must also drop the bonus filed under deal 0, which does not carry the number of
  // the deal that caused it.
  EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, 0, NS), 0);
}

TEST(BridgeFourDealRubber, ContractDownOnTheFourthDealEndsIt) {
  BridgeFourDealRubber rubber;
  rubber.Start(BridgeSeat::South);
  for (int i = 0; i < 3; ++i) Score(rubber, EW, Contract(1, BridgeStrain::Clubs), -1);
  Score(rubber, EW, Contract(2, BridgeStrain::Clubs), -1);
  EXPECT_EQ(rubber.IsComplete(), 1);
  // Contracts that fail bring neither a game nor a part score, so no bonus is due at the end.
  EXPECT_EQ(rubber.GetBonusTotal(NS) + rubber.GetBonusTotal(EW), 0);
  // One down undoubled costs 100 when vulnerable, twice the usual 50.
  EXPECT_EQ(rubber.GetDealUndertricks(4, NS), 100);  // both vulnerable on deal 4
}

TEST(BridgeRubber, KindsCreateTheirClasses) {
  for (int32_t kind = 1; kind <= 4; ++kind) {
    // Create and Clone hand over ownership, so both results go straight into a unique_ptr.
    std::unique_ptr<BridgeRubber> rubber(BridgeRubber::Create(kind));
    EXPECT_EQ(rubber->GetKind(), kind);
    // The copy is made through the base class and must still report the kind of the original.
    std::unique_ptr<BridgeRubber> copy(rubber->Clone());
    EXPECT_EQ(copy->GetKind(), kind);
  }
}
