/*
 * Connects the shared network session to the one SpadesGame: SpadesNetwork holds no state and
 * passes each call to the game or to the record functions.
 */
#include "games/tricks/spades/SpadesZARN.h"

#include "games/tricks/spades/SpadesGame.h"

GameZARN* MakeSpadesZARN(ZARN* session) { return new SpadesZARN(session); }

SpadesGame* SpadesNetwork::Game() { return TheSpadesGame(); }
int32_t SpadesNetwork::Ready(const SpadesGame& g) { return g.readyForMessages; }
int32_t SpadesNetwork::Acting(const SpadesGame& g) { return g.ActingPlayer(); }
bool SpadesNetwork::IsMine(const SpadesGame& g) { return g.IsMyMove(); }
// Fill, Restore and Equal get bare pointers, so their buffers must hold a full record of
// kRecordSize bytes; Check alone is told the size of what it reads.
void SpadesNetwork::Fill(const SpadesGame& g, uint8_t* record) { g.FillStateRecord(record); }
void SpadesNetwork::Restore(SpadesGame& g, const uint8_t* record) { g.SetCurrentState(record); }
int32_t SpadesNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return spades::EqualStates(a, b);
}
int32_t SpadesNetwork::Apply(SpadesGame& g, const SpadesMove& move) { return g.ApplyMove(move); }
std::string SpadesNetwork::Describe(const SpadesGame& g, const SpadesMove& move) {
  return spades::DescribeMove(move, g.table);
}
bool SpadesNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  return spades::CheckReceivedRecord(record, size, seat);
}
