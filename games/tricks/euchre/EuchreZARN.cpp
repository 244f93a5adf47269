#include "games/tricks/euchre/EuchreZARN.h"

#include "games/tricks/euchre/EuchreGame.h"

GameZARN* MakeEuchreZARN(ZARN* session) { return new EuchreZARN(session); }

EuchreGame* EuchreNetwork::Game() { return TheEuchreGame(); }
int32_t EuchreNetwork::Ready(const EuchreGame& g) { return g.readyForMessages; }
int32_t EuchreNetwork::Acting(const EuchreGame& g) { return g.ActingPlayer(); }
bool EuchreNetwork::IsMine(const EuchreGame& g) { return g.IsMyMove(); }
void EuchreNetwork::Fill(const EuchreGame& g, uint8_t* record) { g.GetCurrentState(record); }
void EuchreNetwork::Restore(EuchreGame& g, const uint8_t* record) { g.SetCurrentState(record); }
int32_t EuchreNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return euchre::EqualStates(a, b);
}
int32_t EuchreNetwork::Apply(EuchreGame& g, const EuchreMove& move) {
  return g.HandleMessage(move);
}
std::string EuchreNetwork::Describe(const EuchreGame&, const EuchreMove& move) {
  return euchre::DescribeMove(move);
}
bool EuchreNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  std::array<int16_t, 4> positions{0, 1, 2, 3};
  if (const EuchreGame* g = TheEuchreGame())
    for (size_t p = 0; p < positions.size(); ++p)
      positions[p] = g->table.Seat(static_cast<int32_t>(p)).position;
  return euchre::CheckReceivedRecord(record, size, positions, seat);
}
