/*
 * Hands the network session's static calls on to the one game object and the record functions,
 * keeping no state here.
 */
#include "games/cribgin/gin/GinZARN.h"

#include "games/cribgin/gin/GinGame.h"

GameZARN* MakeGinZARN(ZARN* session) { return new GinZARN(session); }

GinGame* GinNetwork::Game() { return TheGinGame(); }
int32_t GinNetwork::Ready(const GinGame& g) { return g.readyForMessages; }
int32_t GinNetwork::Acting(const GinGame& g) { return g.GetActingPlayer(); }
bool GinNetwork::IsMine(const GinGame& g) { return g.IsLocalTurn(); }
void GinNetwork::Fill(const GinGame& g, uint8_t* record) { g.FillState(record); }
void GinNetwork::Restore(GinGame& g, const uint8_t* record) { g.SetState(record); }
// Both records are compared under the live table's current phase, not one read from either record;
// with no game there is no phase to pass and the answer is 0.
int32_t GinNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  const GinGame* g = TheGinGame();
  return g ? gin::EqualStates(a, b, g->table.phase) : 0;
}
int32_t GinNetwork::Apply(GinGame& g, const GinMove& move) { return g.ApplyReceivedMove(move); }
std::string GinNetwork::Describe(const GinGame&, const GinMove& move) {
  return gin::DescribeMove(move);
}
bool GinNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  return gin::CheckReceivedRecord(record, size, seat);
}
