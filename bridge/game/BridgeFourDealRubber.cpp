/*
 * Scores a rubber of four deals on top of BridgeRubber's entry list. RecordDeal adds a deal's
 * entries and then advances dealNumber, so 5 means finished, and UndoDeal takes entries off the
 * back of the same list. gameTwoEnd links the two: a game on deals 1 to 3 moves it to the next
 * deal, and UndoDeal works it out again from the bonus entries that are left.
 */
#include "bridge/game/BridgeFourDealRubber.h"

BridgeFourDealRubber::BridgeFourDealRubber() {
  gameOneEnd = kNoGameOneEnd;
  gameTwoEnd = 1;
}

void BridgeFourDealRubber::Reset() {
  BridgeRubber::Reset();
  gameOneEnd = kNoGameOneEnd;
  gameTwoEnd = 1;
}

void BridgeFourDealRubber::Start(BridgeSeat firstDealer) {
  // The base runs first, so whatever it leaves in the two markers is replaced by the four-deal
  // values.
  BridgeRubber::Start(firstDealer);
  gameOneEnd = kNoGameOneEnd;
  gameTwoEnd = 1;
}

int32_t BridgeFourDealRubber::WasVulnerable(int16_t deal, BridgeSide side) const {
  if (deal == 1) return 0;
  if (deal == 4) return 1;
  return GetDealerOfDeal(static_cast<int16_t>(deal & 3)).GetSide() == side ? 1 : 0;
}

void BridgeFourDealRubber::RecordDeal(BridgeSide declaring, BridgeContract contract,
                                      int32_t tricks, const BridgeHand* hands,
                                      const BridgeSeat* seats) {
  // A passed-out deal adds nothing and leaves dealNumber alone, so the same deal number is played
  // again.
  if (contract.GetDoubling() == BridgeDoubling::None) return;
  ScoreHonours(contract, hands, seats);
  const bool vulnerable = WasVulnerable(dealNumber, declaring) != 0;
  const int32_t need = contract.GetBid().GetLevel().GetNumber() + 6;
  if (tricks < need) {
    ScoreUndertricks(declaring.GetOther(), contract.GetDoubling(), need - tricks, vulnerable);
    ++dealNumber;
    if (dealNumber == 5) SetStateBits(kCompleteState);
    return;
  }
  ScoreMadeContract(declaring, contract, tricks - need, vulnerable);
  ++dealNumber;
  const int16_t scored = static_cast<int16_t>(dealNumber - 1);
  if (GetPartScore(declaring) < 100) {
    if (dealNumber == 5) {
      // Filed under deal 0, this bonus does not make DealMadeGame report a game on deal 4;
      // UndoDeal looks for that 0 as well.
      AddEntry(100, declaring, BridgeScoreEntry::kRubberBonus, 0);
      SetStateBits(kCompleteState);
    }
    return;
  }
  AddEntry(WasVulnerable(scored, declaring) ? 500 : 300, declaring, BridgeScoreEntry::kRubberBonus,
           scored);
  if (dealNumber == 5) {
    SetStateBits(kCompleteState);
  } else {
    gameTwoEnd = dealNumber;
  }
}

void BridgeFourDealRubber::UndoDeal() {
  const int32_t last = dealNumber - 1;
  while (!entries.empty() && (entries.back().GetDeal() == last || entries.back().GetDeal() == 0)) {
    entries.pop_back();
  }
  // Finds the deal after the latest earlier game: undoing deal 3 with a game on deal 1 starts at
  // 3, steps to 2 and stops there.
  int16_t b = static_cast<int16_t>(dealNumber - 1);
  while (b > 1 && !AnyGameOn(static_cast<int16_t>(b - 1))) --b;
  gameTwoEnd = b;
  if (GetStateBits() == kCompleteState) SetStateBits(kInProgress);
  --dealNumber;
}

int32_t BridgeFourDealRubber::GetGameScore(int16_t deal, BridgeSide side) const {
  return deal < dealNumber ? GetDealTrickPoints(deal, side) : 0;
}

bool BridgeFourDealRubber::AnyGameOn(int16_t deal) const {
  return DealMadeGame(deal, BridgeSide::NorthSouth) || DealMadeGame(deal, BridgeSide::EastWest);
}

int32_t BridgeFourDealRubber::GetPartScoreBefore(int16_t deal, BridgeSide side) const {
  const int16_t b = gameTwoEnd;
  if (deal >= b) return SumTrickPoints(b, deal - 1, side);
  // From here on the deal lies before the current game, so the bonus entries tell where its own
  // game began.
  if (deal <= 1) return 0;
  if (deal == 2) return AnyGameOn(1) ? 0 : GetDealTrickPoints(1, side);
  if (AnyGameOn(2)) return 0;
  if (AnyGameOn(1)) return GetDealTrickPoints(2, side);
  return SumTrickPoints(1, 2, side);
}

int32_t BridgeFourDealRubber::DealMadeGame(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kRubberBonus, deal, side) > 0 ? 1 : 0;
}

int32_t BridgeFourDealRubber::GetGamesWon(BridgeSide side) const {
  int32_t games = 0;
  for (int16_t deal = 1; deal < dealNumber; ++deal) games += DealMadeGame(deal, side);
  return games;
}
