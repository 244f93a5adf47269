// The players: the table of slots from the library, joiners, players who
// go, the watch on the connections, and ejections.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Startup.h"
#include "network/GameZARN.h"
#include "network/SessionEnvironment.h"
#include "network/ZARN.h"
#include "platform/Types.h"

namespace {

// Keeps the per-seat arrays (present, left, joining and the names) and playerCount in step with
// what the library reports. RefreshPlayers rebuilds the table, AddPlayer and RemovePlayer change
// one seat, and PollMessages drives the connection checks that lead to both. The adapter is told
// of changes so that the game can follow. An ejection is merely asked for here: the message goes
// out, and the seat is freed by the later removal.
constexpr uint32_t kTaskModal = plat::MB_TASKMODAL;
constexpr uint32_t kLargeBox = 0x10000000;

}  // namespace

void ZARN::RefreshPlayers() {
  if (!library) return;
  uint8_t scratch[256];
  playerCount = library->GetNumberOfPlayers(scratch);
  const int32_t me = library->GetMyPlayerNumber();
  // An unusable number from the library falls back to seat 0, so myIndex can index the seat
  // arrays.
  myIndex = me >= 0 && me < kSlots ? me : 0;
  for (int32_t p = 0; p < kSlots; ++p) {
    uint8_t record[plat::kNetPlayerRecordBytes] = {};
    names[p][0] = secondNames[p][0] = 0;
    present[p] = library->GetPlayerXName(record, p) ? 1 : 0;
    // The record's name is bytes 0-31; it always ends there.
    record[kNameSize - 1] = 0;
    if (present[p]) SetPlayerName(p, reinterpret_cast<const char*>(record));
    joining[p] = 0;
  }
  // Has to follow the loop, which clears the joining flag of each seat, mine included.
  if (library->WasGameRunning() == 1) joining[myIndex] = 1;
  if (adapter) adapter->PlayersRefreshed();
}

int32_t ZARN::AddPlayer(int32_t p) {
  if (p < 0 || p >= kSlots || !library) return 0;
  // A seat still marked present is uncounted first and counted again once its name is read, so a
  // replacement leaves the total alone: 3, 2, 3. The previous occupant's waiting messages go too,
  // or they would pass as the newcomer's.
  if (present[p]) --playerCount;
  PurgeMessages(p);
  present[p] = left[p] = 0;
  joining[p] = 1;
  names[p][0] = secondNames[p][0] = 0;
  uint8_t record[plat::kNetPlayerRecordBytes] = {};
  present[p] = library->GetPlayerXName(record, p) ? 1 : 0;
  record[kNameSize - 1] = 0;
  if (present[p]) {
    SetPlayerName(p, reinterpret_cast<const char*>(record));
    ++playerCount;
  }
  library->ActivateNewPlayerX(p);
  if (adapter) adapter->PlayerAdded(p);
  return 1;
}

// Can be called again for an empty seat: the count drops only while present is set.
void ZARN::RemovePlayer(int32_t p) {
  if (p < 0 || p >= kSlots) return;
  joining[p] = 0;
  PurgeMessages(p);
  if (adapter && adapter->PlayerLeft(p)) return;  // a computer keeps the seat
  if (present[p]) {
    --playerCount;
    present[p] = 0;
  }
  names[p][0] = secondNames[p][0] = 0;
}

void ZARN::CheckPlayerConnection(int32_t p) {
  if (p < 0 || p >= kSlots || left[p] || !present[p] || p == myIndex || !library) return;
  const int32_t status = library->CheckPlayerConnectStatus(p);
  if (status == -2) {
    Notify("CheckPlayerConnectStatus() returned -2.", kProductTitle, kTaskModal);
  } else if (status == -1) {
    LogAndForward("ZARN: player is no longer connected: %d\n", p);
    // What he sent before he went is applied first.
    if (futureStates || HoldsStateMessage()) return;
    LogAndForward("ZARN: removing player: %d\n", p);
    RemovePlayer(p);
  }
}

// Returns 0 when the connection is lost or a joiner can't be set up, 1 when PollMessages should
// stop for this round, and 2 when it may go on to the players and the queue. The library's 0 maps
// to 1, its 1 to 2, and a higher status means a joiner.
int32_t ZARN::CheckGameConnection() {
  if (!initialised || !library) return 0;
  const int32_t status = library->CheckGameConnectStatus();
  if (status < 0) {
    const std::string why = library->GetLastError();
    if (!why.empty() && !lostNoticed) Notify(why, "Network Error", kTaskModal);
    lostNoticed = true;
    return 0;
  }
  if (status == 0) return 1;
  if (status == 1) return 2;
  int32_t joiner = library->GetNewPlayersIndex();
  if (joiner == -1) {
    Notify("A new player joined the game, but was not initialized properly.  Will now attempt "
           "re-initialization.",
           "Network Error", kTaskModal | kLargeBox);
    joiner = library->GetNewPlayersIndex();
  }
  if (joiner < 0 || joiner >= kSlots) {
    Notify("Unable to initialize the new player.  You are out of sync and will be disconnected.",
           "Network Error", kTaskModal);
    return 0;
  }
  AddPlayer(joiner);
  return 2;
}

void ZARN::LostConnection() {
  LogAndForward("ZARN: the game connection is lost\n");
  env.PostMenuCommand(kLeaveInternetCommand);
}

void ZARN::EjectPlayer(const char* name) {
  if (!name || ending) return;
  BusyScope busyScope(*this);
  int32_t slot = -1;
  for (int32_t p = 0; p < kSlots && slot < 0; ++p)
    if (present[p] && !left[p] && std::strcmp(names[p], name) == 0) slot = p;
  if (slot < 0 || slot == myIndex) return;
  if (myIndex != 0) {
    Notify("Only the player who created the game can remove another player.", "Eject Player",
           kTaskModal);
    return;
  }
  char text[160];
  std::snprintf(text, sizeof text, "Are you sure you want to force %s to be ejected from the game?",
                name);
  // The session may have begun to end while the question was up, so ending is tested again after
  // the answer.
  if (!env.Ask(text, "Eject Player") || ending) return;
  int32_t playing = 0;
  for (int32_t p = 0; p < kSlots; ++p)
    if (present[p] && !left[p]) ++playing;
  ClearParameters();
  AddIntParameter("PLAYERNUM", slot);
  // The count leaves out the creator and the ejected player: with 4 playing, 2 is sent.
  AddIntParameter("COUNT", playing - 2);
  SendParameters(kNetEject);
}
