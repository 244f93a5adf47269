/*
 * Holds the one session pointer the card tables share and stamps each outgoing move record before
 * the session sends it.
 */
#include "games/table/TableNetwork.h"

#include <cstring>

#include "shell/BlockWriter.h"

namespace {
TableNetwork* gSession = nullptr;
}

TableNetwork* TableNetworkSession() { return gSession; }
void SetTableNetwork(TableNetwork* session) { gSession = session; }

void SendMoveInRecord(TableNetwork& session, uint8_t* record, size_t size, const uint8_t* move,
                      size_t moveSize, size_t moveOffset) {
  BlockWriter w(record, size);
  // With the session at state 12, the record goes out numbered 13, followed by the one-byte
  // sender.
  w.WriteI32(session.StateNumber() + 1);
  w.WriteU8(static_cast<uint8_t>(session.LocalPlayer()));
  if (moveOffset + moveSize <= size) std::memcpy(record + moveOffset, move, moveSize);
  session.SendNewState(record, size);
}

int32_t TableNetwork::FirstPlayingPlayer() const {
  for (int32_t p = 0; p < kPlayerSlots; ++p)
    if (IsPresent(p)) return p;
  return -1;
}
