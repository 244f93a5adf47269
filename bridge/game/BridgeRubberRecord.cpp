// The score record of a saved game, written and read by the two kinds of
// rubber.
#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeRubber.h"
#include "bridge/game/BridgeScoreRecord.h"

namespace {

const BridgeSide kSides[2] = {BridgeSide::NorthSouth, BridgeSide::EastWest};

}  // namespace

// The East-West field directly follows the North-South one, so nsField + side reads either. A
// field of 0 or less adds no entry.
void BridgeRubber::AddRecordPair(const BridgeScoreRecord& record, int32_t nsField,
                                 int32_t category, int16_t deal) {
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t points = record.Get(nsField + side);
    if (points > 0) AddEntry(points, kSides[side], category, deal);
  }
}

// Categories 2-6 fill five pairs of fields, from overtricks at +0 and +1 to the slam bonus at +8
// and +9. A rubber bonus is not among them, so it stays in the previous points: 700 above the line
// with 150 of last items leaves 550. Before any deal is recorded nothing is written.
void BridgeRubber::WriteLastDeal(BridgeScoreRecord& record) const {
  if (dealNumber <= 1) return;
  const int16_t deal = static_cast<int16_t>(dealNumber - 1);
  for (int32_t side = 0; side < 2; ++side) {
    int32_t lastItems = 0;
    for (int32_t category = BridgeScoreEntry::kOvertricks;
         category <= BridgeScoreEntry::kSlamBonus; ++category) {
      const int32_t points = SumDealCategory(category, deal, kSides[side]);
      record.Set(BridgeScoreRecord::kOvertricksNS + 2 * (category - 2) + side, points);
      lastItems += points;
    }
    record.Set(BridgeScoreRecord::kPreviousNS + side, GetAboveLineTotal(kSides[side]) - lastItems);
  }
}

void BridgeRubber::RestoreLastDeal(const BridgeScoreRecord& record, int16_t deal) {
  for (int32_t category = BridgeScoreEntry::kOvertricks; category <= BridgeScoreEntry::kSlamBonus;
       ++category) {
    AddRecordPair(record, BridgeScoreRecord::kOvertricksNS + 2 * (category - 2), category, deal);
  }
}

// GetDealer goes by dealNumber, so the dealer stored is that of the deal to come, not of the last
// one scored.
void BridgeRubber::FillRecord(BridgeScoreRecord& record) const {
  record.ClearWithDealer(static_cast<int32_t>(GetDealer().GetSeatCode()));
  for (int16_t game = 1; game <= 3; ++game) {
    for (int32_t side = 0; side < 2; ++side) {
      record.Set(BridgeScoreRecord::kGameOneNS + 2 * (game - 1) + side,
                 GetGameScore(game, kSides[side]));
    }
  }
  WriteLastDeal(record);
}

void BridgeRubber::MakeRecord(BridgeScoreRecord& out) const {
  BridgeScoreRecord record;
  FillRecord(record);
  record.Validate();
  out = record;
}

void BridgeRubber::RestoreFromRecord(const BridgeScoreRecord& saved) {
  BridgeScoreRecord record = saved;
  record.Validate();
  Reset();
  Start(BridgeSeat::FromSeatCode(static_cast<uint32_t>(record.Get(BridgeScoreRecord::kDealer))));
  // Start set 1, so this makes 5: deals 1-3 stand for the three games and deal 4 for the last
  // deal's items. Four steps round the table also bring the turn back to the saved dealer.
  dealNumber = static_cast<int16_t>(dealNumber + 4);
  // Over 99 points means the game was won. Mark 2 then confines game one to deal 1, and mark 3
  // confines game two to deal 2, signed by the winner.
  if (record.Get(BridgeScoreRecord::kGameOneNS) > 99) {
    gameOneEnd = 2;
    SetFlag(kVulnerableNS, true);
  } else if (record.Get(BridgeScoreRecord::kGameOneEW) > 99) {
    gameOneEnd = -2;
    SetFlag(kVulnerableEW, true);
  }
  if (record.Get(BridgeScoreRecord::kGameTwoNS) > 99) {
    gameTwoEnd = 3;
    SetFlag(kVulnerableNS, true);
  } else if (record.Get(BridgeScoreRecord::kGameTwoEW) > 99) {
    gameTwoEnd = -3;
    SetFlag(kVulnerableEW, true);
  }
  AddRecordPair(record, BridgeScoreRecord::kGameOneNS, BridgeScoreEntry::kTrickPoints, 1);
  AddRecordPair(record, BridgeScoreRecord::kGameTwoNS, BridgeScoreEntry::kTrickPoints, 2);
  AddRecordPair(record, BridgeScoreRecord::kGameThreeNS, BridgeScoreEntry::kTrickPoints, 3);
  // Entered under deal 3, apart from the items of deal 4, so WriteLastDeal counts them as previous
  // points again.
  AddRecordPair(record, BridgeScoreRecord::kPreviousNS, BridgeScoreEntry::kOvertricks, 3);
  RestoreLastDeal(record, 4);
}

void BridgeFourDealRubber::MakeRecord(BridgeScoreRecord& out) const {
  // The deal number beside the dealer; the per-deal trick points come from
  // GetGameScore of this class.
  BridgeScoreRecord record;
  FillRecord(record);
  // Deal 3 with seat code 2 gives 4 x 3 + 2 = 14, which RestoreFromRecord splits by dividing by 4.
  record.Set(BridgeScoreRecord::kDealer,
             4 * dealNumber + static_cast<int32_t>(GetDealer().GetSeatCode()));
  record.Validate();
  out = record;
}

void BridgeFourDealRubber::RestoreFromRecord(const BridgeScoreRecord& saved) {
  BridgeScoreRecord record = saved;
  record.Validate();
  Reset();
  const int32_t first = record.Get(BridgeScoreRecord::kDealer);
  int32_t scored = first / 4;
  scored = scored >= 1 && scored <= 4 ? scored - 1 : 0;
  // Steps the saved dealer back one seat per scored deal to reach the first dealer. scored is at
  // most 3, so adding 4 keeps the value above 0 for the unsigned cast.
  Start(BridgeSeat::FromSeatCode(static_cast<uint32_t>(first % 4 + 4 - scored)));
  for (int16_t deal = 1; deal <= scored; ++deal) {
    if (deal <= 3) {
      AddRecordPair(record, BridgeScoreRecord::kGameOneNS + 2 * (deal - 1),
                    BridgeScoreEntry::kTrickPoints, deal);
    }
    ++dealNumber;
    // Needs the raised dealNumber, since GetPartScore sums up to dealNumber - 1. That method looks
    // at gameTwoEnd first, so moving the mark starts a new part score with the coming deal.
    if (GetPartScore(BridgeSide::NorthSouth) >= 100 || GetPartScore(BridgeSide::EastWest) >= 100) {
      gameTwoEnd = dealNumber;
    }
  }
  if (scored > 1) {
    AddRecordPair(record, BridgeScoreRecord::kPreviousNS, BridgeScoreEntry::kOvertricks,
                  static_cast<int16_t>(scored - 1));
  } else if (scored == 1) {
    // With one deal scored, everything above the line before its items is
    // that deal's game bonus: kept as the bonus it is, so it survives.
    AddRecordPair(record, BridgeScoreRecord::kPreviousNS, BridgeScoreEntry::kRubberBonus, 1);
  }
  if (scored >= 1) RestoreLastDeal(record, static_cast<int16_t>(scored));
}
