/*
 * Forwards the session's calls to the one BridgeGame and turns its answers into the forms the
 * adapter returns. Restore ignores the record it is given and ends the game.
 */
#include "bridge/table/BridgeZARN.h"

#include "bridge/table/BridgeGame.h"

GameZARN* MakeBridgeZARN(ZARN* session) { return new BridgeZARN(session); }

BridgeGame* BridgeNetwork::Game() { return TheBridgeGame(); }

int32_t BridgeNetwork::Ready(const BridgeGame& g) { return g.readyForMessages; }
int32_t BridgeNetwork::Acting(const BridgeGame& g) { return g.GetPlayerToMove(); }
bool BridgeNetwork::IsMine(const BridgeGame& g) { return g.IsLocalTurn(); }
void BridgeNetwork::Fill(const BridgeGame& g, uint8_t* record) { g.FillStateRecord(record); }
void BridgeNetwork::Restore(BridgeGame& g, const uint8_t*) { g.FailResynchronisation(); }
int32_t BridgeNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return TheBridgeGame() ? bridge::EqualStates(a, b) : 0;
}
int32_t BridgeNetwork::Apply(BridgeGame& g, const BridgeMove& move) {
  return g.HandleMessage(move) ? 0 : -1;
}
std::string BridgeNetwork::Describe(const BridgeGame& g, const BridgeMove& move) {
  return bridge::DescribeMove(move, g.CurrentSeatCode());
}
// `seat` receives a player number, not a compass seat: -2 stands for the first player still
// playing, -1 for no particular sender. Without a table the record is refused.
bool BridgeNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  const BridgeGame* g = TheBridgeGame();
  return g && g->CheckReceivedRecord(record, size, seat);
}
