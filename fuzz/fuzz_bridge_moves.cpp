// A Bridge state record from another machine of a network game, with the
// move it carries, read into a match at the stage the first byte picks
// (before the seating, a deal due, the auction, the card play): a record
// the check refuses leaves the match exactly as it was (its state and its
// own state record unchanged); a record it takes carries no move, a
// seating in range, or a deal, call or card the match then applies. The
// comparison of two records never reads outside them and is symmetric,
// and a record taken now passes the check of a record held for later.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeNetRecord.h"

namespace {

constexpr std::array<bridge::RecordPlayer, 4> kPlayers{{{0, 0}, {1, 0}, {2, 1}, {3, 1}}};

// The match at stage 0-3: awaiting the first deal (seated or not), the
// auction after two calls, the card play after five cards.
void Stage(BridgeMatchRecord& match, uint8_t stage) {
  match.Reset();
  bridge::RunToWait(match);
  match.StartRubber(BridgeSeat::East);
  bridge::RunToWait(match);
  if (stage < 2) return;
  bridge::ApplyMove(match, BridgeMove::Deal(stage * 7919u));
  bridge::RunToWait(match);
  bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall(BridgeLevel::One, BridgeStrain::Hearts)));
  bridge::RunToWait(match);
  bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass));
  bridge::RunToWait(match);
  if (stage < 3) return;
  for (int i = 0; i < 2; ++i) {
    bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass));
    bridge::RunToWait(match);
  }
  for (int card = 0; card < 5; ++card) {
    const BridgePlayState& play = match.GetCurrentPlay();
    const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
    for (int32_t n = 1; n <= hand.GetHeldCount(); ++n) {
      if (!play.IsLegalCard(hand.GetHeldCard(n))) continue;
      bridge::ApplyMove(match, BridgeMove::Play(hand.GetHeldCard(n)));
      break;
    }
    bridge::RunToWait(match);
  }
}

std::array<uint8_t, bridge::kStateRecordSize> Snapshot(const BridgeMatchRecord& match) {
  std::array<uint8_t, bridge::kStateRecordSize> r{};
  bridge::FillStateRecord(match, kPlayers, 4, r.data());
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t stage = data[0] & 3;
  const bool seated = stage != 0;
  const uint8_t* record = data + 1;
  const size_t recordSize = size - 1;
  BridgeMatchRecord match;
  Stage(match, stage);
  const BridgeMatchState before = match.GetState();
  const auto snapshot = Snapshot(match);
  if (!bridge::IsAcceptableRecord(match, seated, record, recordSize)) {
    if (match.GetState() != before || Snapshot(match) != snapshot) __builtin_trap();
    return 0;
  }
  if (recordSize != bridge::kStateRecordSize) __builtin_trap();
  // A record taken now would have been held as a later one too.
  if (!bridge::IsWellFormedRecord(record, recordSize)) __builtin_trap();
  // The comparison of the records (a copy, so it reads only its own bytes).
  const std::vector<uint8_t> copy(record, record + recordSize);
  if (bridge::EqualStates(copy.data(), snapshot.data()) !=
      bridge::EqualStates(snapshot.data(), copy.data()))
    __builtin_trap();
  if (bridge::EqualStates(copy.data(), copy.data()) != 1) __builtin_trap();
  const BridgeMove move = bridge::RecordMove(copy.data());
  switch (move.kind) {
    case BridgeMove::kNone:
      return 0;
    case BridgeMove::kSeedAI:
      if (seated || !bridge::IsSeatingMove(move)) __builtin_trap();
      return 0;
    default:
      if (bridge::ApplyMove(match, move) != bridge::MoveResult::kApplied) __builtin_trap();
      return 0;
  }
}
