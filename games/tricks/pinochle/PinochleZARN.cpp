/*
 * Connects the shared network session code to the one Pinochle game by forwarding each hook to
 * PinochleGame or to the record functions. The hooks keep no state of their own; Fill and Restore
 * exchange the game's state as a record, while Apply plays a single move.
 */
#include "games/tricks/pinochle/PinochleZARN.h"

#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleNetRecord.h"

GameZARN* MakePinochleZARN(ZARN* session) { return new PinochleZARN(session); }

PinochleGame* PinochleNetwork::Game() { return ThePinochleGame(); }
int32_t PinochleNetwork::Ready(const PinochleGame& g) { return g.readyForMessages; }
int32_t PinochleNetwork::Acting(const PinochleGame& g) { return g.NetworkActor(); }
bool PinochleNetwork::IsMine(const PinochleGame& g) { return g.NetworkActor() == g.LocalNetworkPlayer(); }
void PinochleNetwork::Fill(const PinochleGame& g, uint8_t* record) { g.GetCurrentState(record); }
void PinochleNetwork::Restore(PinochleGame& g, const uint8_t* record) { g.SetCurrentState(record); }
int32_t PinochleNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return pinochle::EqualStates(a, b) ? 1 : 0;
}
// True from HandleMessage becomes 0 and false becomes -1, so 0 means the move was taken, unlike
// Equal, where 1 means yes.
int32_t PinochleNetwork::Apply(PinochleGame& g, const PinochleMove& move) {
  return g.HandleMessage(move) ? 0 : -1;
}
std::string PinochleNetwork::Describe(const PinochleGame& g, const PinochleMove& move) {
  return pinochle::DescribeMove(g.table, move);
}
bool PinochleNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  return pinochle::CheckReceivedRecord(record, size, seat);
}
