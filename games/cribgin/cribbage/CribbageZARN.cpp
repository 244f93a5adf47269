/*
 * Connects the shared network table code to the one Cribbage game. CribbageNetwork's functions
 * hold no state and pass each call to the game or to the cribbage record functions, while
 * CribbageZARN adds what happens when a player leaves.
 */
#include "games/cribgin/cribbage/CribbageZARN.h"

#include <algorithm>

#include "games/cribgin/cribbage/CribbageGame.h"
#include "network/ZARN.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"

GameZARN* MakeCribbageZARN(ZARN* session) { return new CribbageZARN(session); }

// Copies exactly kSize bytes with no length check, so the caller must supply a block at least that
// long.
CribbageNetMove CribbageNetMove::FromBytes(const uint8_t* bytes) {
  CribbageNetMove m;
  std::copy(bytes, bytes + kSize, m.move.begin());
  return m;
}

CribbageGame* CribbageNetwork::Game() { return TheCribbageGame(); }
int32_t CribbageNetwork::Ready(const CribbageGame& g) { return g.readyForMessages; }
int32_t CribbageNetwork::Acting(const CribbageGame& g) { return g.GetPlayerToMove(); }
bool CribbageNetwork::IsMine(const CribbageGame& g) { return g.IsMyMove(); }
void CribbageNetwork::Fill(const CribbageGame& g, uint8_t* record) { g.FillStateRecord(record); }
void CribbageNetwork::Restore(CribbageGame& g, const uint8_t* record) {
  g.SetFromStateRecord(record);
}
int32_t CribbageNetwork::Equal(const uint8_t* a, const uint8_t* b) {
  return cribbage::EqualRecords(a, b);
}
int32_t CribbageNetwork::Apply(CribbageGame& g, const CribbageNetMove& m) {
  return g.ApplyReceivedMove(m.move) ? 0 : -1;
}
std::string CribbageNetwork::Describe(const CribbageGame&, const CribbageNetMove& m) {
  return cribbage::DescribeMove(m.move);
}
bool CribbageNetwork::Check(const uint8_t* record, size_t size, int32_t& seat) {
  return cribbage::CheckReceivedRecord(record, size, seat);
}

// Returns 1 on every path. The old flag is read before it is set, so a repeated report for the
// same player gives no second notice. Slots from kSeats up are marked as left but do not end the
// game.
int32_t CribbageZARN::PlayerLeft(int32_t player) {
  if (!session || player < 0 || player >= ZARN::kSlots) return 1;
  const bool known = session->IsPlayerLeft(player) != 0;
  session->SetPlayerLeft(player, 1);
  if (known || player >= CribbageNetwork::kSeats || !GameExists()) return 1;
  Notify("Your Cribbage opponent has left the game.  The game is over.");
  if (Game* shell = TheGame()) shell->RequestRoom(kRoomMainLobby);
  return 1;
}
