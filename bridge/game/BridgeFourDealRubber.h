// Four-deal bridge: the rubber ends after four scored deals. Vulnerability
// follows the deal number (deal 1 nobody, deals 2 and 3 the dealer's side,
// deal 4 both), each game made earns its bonus at once, and a part score
// made on the fourth deal earns 100. Everything else is the rubber's.
//
// gameOneEnd is always 10000 here; gameTwoEnd is the first deal of the game
// being played, so the rubber's part score is the four-deal part score.
#pragma once
#include "bridge/game/BridgeRubber.h"

class BridgeFourDealRubber : public BridgeRubber {
 public:
  BridgeFourDealRubber();

  int32_t GetKind() const override { return kFourDeal; }
  BridgeRubber* Clone() const override { return new BridgeFourDealRubber(*this); }

  void Reset() override;
  void Start(BridgeSeat firstDealer) override;
  void RecordDeal(BridgeSide declaring, BridgeContract contract, int32_t tricks,
                  const BridgeHand* hands, const BridgeSeat* seats) override;
  void UndoDeal() override;
  void FinishRubber() override {}
  void ReopenRubber() override {}
  int32_t IsOver() const override { return dealNumber == 5 ? 1 : 0; }
  int32_t IsComplete() const override { return dealNumber == 5 ? 1 : 0; }
  int32_t WasVulnerable(int16_t deal, BridgeSide side) const override;
  int32_t IsVulnerable(BridgeSide side) const override { return WasVulnerable(dealNumber, side); }
  // Trick points of that deal once it is scored.
  int32_t GetGameScore(int16_t deal, BridgeSide side) const override;
  int32_t GetPartScoreBefore(int16_t deal, BridgeSide side) const override;
  int32_t IsDealUnscored(int16_t) const override { return 0; }
  // The side's bonus entries of the deal add up to more than 0.
  int32_t DealMadeGame(int16_t deal, BridgeSide side) const override;
  int32_t GetGamesWon(BridgeSide side) const override;
  void MakeRecord(BridgeScoreRecord& record) const override;
  void RestoreFromRecord(const BridgeScoreRecord& record) override;

  static constexpr int16_t kNoGameOneEnd = 10000;

 private:
  // Either side made a game on the deal.
  bool AnyGameOn(int16_t deal) const;
};

// Four-deal bridge exactly as kind 2.
class BridgeSimplifiedFourDealRubber : public BridgeFourDealRubber {
 public:
  int32_t GetKind() const override { return kSimplifiedFourDeal; }
  BridgeRubber* Clone() const override { return new BridgeSimplifiedFourDealRubber(*this); }
};
