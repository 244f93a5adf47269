// Every bid x doubling x vulnerability x 0-13 tricks (2,940 deals) scored
// by the rubber and compared with the scoring table written out here as
// tables of its own, trick by trick.
#include <gtest/gtest.h>

#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeRubber.h"

namespace {

const BridgeSide NS = BridgeSide::NorthSouth, EW = BridgeSide::EastWest;

// strain 0 clubs .. 4 no trump; doubling 0 undoubled, 1 doubled, 2 redoubled.
struct Table {
  // Trick points of the k-th trick bid (k from 1) undoubled.
  static int TrickValue(int strain, int k) {
    // No trump differs just in its first trick: 3 no trump is 40 + 30 + 30 = 100, a game.
    static const int kFirst[5] = {20, 20, 30, 30, 40};
    static const int kLater[5] = {20, 20, 30, 30, 30};
    return k == 1 ? kFirst[strain] : kLater[strain];
  }
  // Per overtrick: [doubling][vulnerable].
  static int Overtrick(int strain, int doubling, bool vulnerable) {
    // Doubled overtricks cost the same in each strain. The row of zeros keeps the doubling usable
    // as the index, while undoubled is answered on the next line.
    static const int kDoubled[3][2] = {{0, 0}, {100, 200}, {200, 400}};
    if (doubling == 0) return strain <= 1 ? 20 : 30;
    return kDoubled[doubling][vulnerable ? 1 : 0];
  }
  // The k-th undertrick (k from 1): [doubling][vulnerable][first, second
  // and third, fourth and later].
  static int Undertrick(int doubling, bool vulnerable, int k) {
    // Values are for one trick and must be summed. Three down doubled is 100 + 200 + 200 = 500 not
    // vulnerable and 200 + 300 + 300 = 800 vulnerable.
    static const int kValues[3][2][3] = {{{50, 50, 50}, {100, 100, 100}},
                                         {{100, 200, 300}, {200, 300, 300}},
                                         {{200, 400, 600}, {400, 600, 600}}};
    return kValues[doubling][vulnerable ? 1 : 0][k == 1 ? 0 : k <= 3 ? 1 : 2];
  }
  // The bonus goes by the level bid, not by the tricks taken: a bid of six that takes all thirteen
  // earns the small slam.
  static int Slam(int level, bool vulnerable) {
    if (level == 6) return vulnerable ? 750 : 500;
    if (level == 7) return vulnerable ? 1500 : 1000;
    return 0;
  }
  static int Insult(int doubling) { return doubling == 0 ? 0 : doubling == 1 ? 50 : 100; }
};

struct Expected {
  int below = 0, over = 0, under = 0, insult = 0, slam = 0, rubberBonus = 0;
  bool game = false;
};

// Says what one deal should score without calling the rubber's code, so a mistake there cannot
// hide in the expected values.
Expected Expect(int level, int strain, int doubling, bool vulnerable, int tricks) {
  Expected e;
  const int need = level + 6;
  if (tricks < need) {
    for (int k = 1; k <= need - tricks; ++k) e.under += Table::Undertrick(doubling, vulnerable, k);
    // A contract that goes down scores undertricks and nothing else, so the other fields keep
    // their zeros.
    return e;
  }
  // The multiplier belongs to the trick points alone. Overtricks take their doubled values from
  // their own table and must not be multiplied again.
  const int multiplier = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
  for (int k = 1; k <= level; ++k) e.below += Table::TrickValue(strain, k) * multiplier;
  e.over = (tricks - need) * Table::Overtrick(strain, doubling, vulnerable);
  e.insult = Table::Insult(doubling);
  e.slam = Table::Slam(level, vulnerable);
  // Game is judged after doubling: two spades doubled is 120 and makes game, while two diamonds
  // doubled is 80 and does not.
  e.game = e.below >= 100;
  // The opponents have no game in this test, so a vulnerable side that makes game wins the rubber
  // by two games to none, worth 700.
  if (e.game && vulnerable) e.rubberBonus = 700;
  return e;
}

BridgeContract ContractOf(int level, int strain, int doubling) {
  static const BridgeDoubling kDoublings[3] = {BridgeDoubling::Undoubled, BridgeDoubling::Doubled,
                                               BridgeDoubling::Redoubled};
  return BridgeContract(BridgeCall(BridgeLevel::FromNumber(level),
                                   BridgeStrain(static_cast<uint8_t>(strain + 1))),
                        kDoublings[doubling]);
}

}  // namespace

TEST(BridgeScoringTable, EveryContractDoublingVulnerabilityAndTricks) {
  int cases = 0;
  for (int level = 1; level <= 7; ++level) {
    for (int strain = 0; strain < 5; ++strain) {
      for (int doubling = 0; doubling < 3; ++doubling) {
        for (int vulnerable = 0; vulnerable < 2; ++vulnerable) {
          for (int tricks = 0; tricks <= 13; ++tricks) {
            ++cases;
            SCOPED_TRACE(testing::Message() << level << " strain " << strain << " doubling "
                                            << doubling << " vul " << vulnerable << " tricks "
                                            << tricks);
            // A new rubber for each case, so that no part score or game from the case before can
            // turn a small contract into a game.
            BridgeRubber rubber;
            rubber.Start(BridgeSeat::South);
            // A game made first makes East-West vulnerable.
            if (vulnerable) rubber.RecordDeal(EW, ContractOf(3, 4, 0), 9, nullptr, nullptr);
            ASSERT_EQ(rubber.IsVulnerable(EW), vulnerable);
            // Taken before the deal is recorded, because recording moves the number on. It is 2
            // when the vulnerable set-up game came first and 1 otherwise.
            const int16_t deal = rubber.GetDealNumber();
            rubber.RecordDeal(EW, ContractOf(level, strain, doubling), tricks, nullptr, nullptr);
            const Expected e = Expect(level, strain, doubling, vulnerable != 0, tricks);
            EXPECT_EQ(rubber.GetDealTrickPoints(deal, EW), e.below);
            EXPECT_EQ(rubber.GetDealOvertricks(deal, EW), e.over);
            // Undertricks go to the defenders, so they are looked up under North-South although
            // East-West declared.
            EXPECT_EQ(rubber.GetDealUndertricks(deal, NS), e.under);
            EXPECT_EQ(rubber.GetDealInsult(deal, EW), e.insult);
            EXPECT_EQ(rubber.GetDealSlamBonus(deal, EW), e.slam);
            EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, deal, EW),
                      e.rubberBonus);
            // The defenders' whole deal total must equal the undertricks, which shows that no
            // other points reach them.
            EXPECT_EQ(rubber.GetDealTotal(deal, NS), e.under);
            // Read after the deal, so a first game made just now already counts as vulnerable.
            EXPECT_EQ(rubber.IsVulnerable(EW), vulnerable || e.game ? 1 : 0);
            EXPECT_EQ(rubber.IsComplete(), e.rubberBonus > 0 ? 1 : 0);
            EXPECT_EQ(rubber.GetDealNumber(), deal + 1);
          }
        }
      }
    }
  }
  // 7 levels x 5 strains x 3 doublings x 2 vulnerabilities x 14 trick counts. A changed loop bound
  // would otherwise pass unseen.
  EXPECT_EQ(cases, 2940);
}

// Four-deal bridge: the vulnerability of each deal by its dealer, and the
// game and part-score bonuses, over every first dealer.
TEST(BridgeScoringTable, FourDealVulnerability) {
  const BridgeSeat seats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                               BridgeSeat::West};
  for (BridgeSeat first : seats) {
    BridgeFourDealRubber rubber;
    rubber.Start(first);
    // Kept by the test itself, seat by seat, so the rubber's dealer has something independent to
    // be compared with.
    BridgeSeat dealer = first;
    for (int16_t deal = 1; deal <= 4; ++deal) {
      for (BridgeSide side : {NS, EW}) {
        // Neither side is vulnerable on deal 1, both are on deal 4, and on deals 2 and 3 the
        // dealer's side alone. With North first, deal 2 is East's and makes East-West vulnerable.
        const int expected = deal == 1 ? 0 : deal == 4 ? 1 : dealer.GetSide() == side ? 1 : 0;
        EXPECT_EQ(rubber.IsVulnerable(side), expected) << "deal " << deal;
      }
      EXPECT_EQ(rubber.GetDealer(), dealer);
      // Each deal a game by the dealer's side: 500 when vulnerable, else 300.
      const bool vulnerable = rubber.IsVulnerable(dealer.GetSide()) != 0;
      rubber.RecordDeal(dealer.GetSide(), ContractOf(4, 3, 0), 10, nullptr, nullptr);
      EXPECT_EQ(rubber.SumDealCategory(BridgeScoreEntry::kRubberBonus, deal, dealer.GetSide()),
                vulnerable ? 500 : 300);
      dealer = dealer.GetNext();
    }
    // The dealer's side wins each deal, so one side has its second game after deal 3. A plain
    // rubber would end there; this one must go on to deal 4.
    EXPECT_EQ(rubber.IsComplete(), 1);
    EXPECT_EQ(rubber.GetGamesWon(NS) + rubber.GetGamesWon(EW), 4);
  }
}
