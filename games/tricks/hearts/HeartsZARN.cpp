/*
 * Forwards each operation of the shared network session to the Hearts game or to the record
 * functions. The adapter holds no state of its own: the session gets the game from Game() and
 * hands it back to the other calls, while Equal and Check work on raw records without a game.
 */
#include "games/tricks/hearts/HeartsZARN.h"

#include "games/tricks/hearts/HeartsGame.h"

GameZARN* MakeHeartsZARN(ZARN* session) { return new HeartsZARN(session); }

HeartsGame* HeartsNetwork::Game() { return TheHeartsGame(); }
int32_t HeartsNetwork::Ready(const HeartsGame& g) { return g.ready; }
int32_t HeartsNetwork::Acting(const HeartsGame& g) { return g.ActingPlayer(); }
bool HeartsNetwork::IsMine(const HeartsGame& g) { return g.IsMyMove(); }
void HeartsNetwork::Fill(const HeartsGame& g, uint8_t* record) { g.FillStateRecord(record); }
void HeartsNetwork::Restore(HeartsGame& g, const uint8_t* record) { g.SetCurrentState(record); }
int32_t HeartsNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return hearts::EqualStates(a, b);
}
int32_t HeartsNetwork::Apply(HeartsGame& g, const HeartsMove& move) {
  return g.ApplyMove(move);
}
std::string HeartsNetwork::Describe(const HeartsGame& g, const HeartsMove& move) {
  return hearts::DescribeMove(move, g.table);
}
bool HeartsNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  return hearts::CheckReceivedRecord(record, size, seat);
}
