// The Bridge score record of a saved game: any 76 bytes are validated and
// rebuilt into a rubber of the kind the record names; the rubber's own
// record must then pass Validate unchanged, restore the same score again
// and let a deal be scored on top without trouble.
#include <cstddef>
#include <cstdint>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeScoreRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BridgeScoreRecord record;
  if (!record.FromBytes(data, size)) return 0;
  BridgeMatchRecord match;
  match.RestoreRubber(record);
  const BridgeRubber* rubber = match.GetCurrentRubber();
  if (rubber == nullptr || !rubber->IsInProgress()) __builtin_trap();
  BridgeScoreRecord made;
  match.MakeScoreRecord(made);
  BridgeScoreRecord checked = made;
  if (!checked.Validate() || !(checked == made)) __builtin_trap();
  BridgeMatchRecord again;
  again.RestoreRubber(made);
  for (BridgeSide side : {BridgeSide::NorthSouth, BridgeSide::EastWest}) {
    if (again.GetCurrentRubber()->GetTotalScore(side) != rubber->GetTotalScore(side) ||
        again.GetCurrentRubber()->IsVulnerable(side) != rubber->IsVulnerable(side) ||
        again.GetCurrentRubber()->GetPartScore(side) != rubber->GetPartScore(side))
      __builtin_trap();
  }
  const BridgeContract contract(BridgeCall(BridgeLevel::Four, BridgeStrain::Spades),
                                BridgeDoubling::Doubled);
  match.GetCurrentRubber()->RecordDeal(BridgeSide::EastWest, contract, size % 14, nullptr,
                                       nullptr);
  match.GetCurrentRubber()->UndoDeal();
  return 0;
}
