/*
 * Passes the engine's and the menu's calls on to the current session in gZARN, if there is one,
 * and ends sessions. A session that is busy when it is ended waits in gEndedSession until a frame
 * step finds it idle and deletes it.
 */
#include "network/NetworkHooks.h"

#include "engine/kiv/kivDue.h"
#include "network/NetNotices.h"
#include "network/ProgramSession.h"
#include "network/RoomZARN.h"
#include "network/ZARN.h"
#include "shell/BoardRoom.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

// A session ended while one of its calls ran, waiting to be deleted.
ZARN* gEndedSession = nullptr;

void DeleteEndedSession() {
  if (!gEndedSession || gEndedSession->IsBusy()) return;
  delete gEndedSession;
  gEndedSession = nullptr;
}

void EndSessionCommand(int32_t) { EndSession(); }

void ChatCommand(int32_t command) {
  if (gZARN) gZARN->HandleChatCommand(command);
}

void EjectFromSeat(const std::string& name) {
  if (gZARN) gZARN->EjectPlayer(name.c_str());
}

}  // namespace

void EndSession() {
  ZARN* session = gZARN;
  if (!session) return;
  // Cleared before Reset, so that code run by Reset finds no current session and a nested
  // EndSession returns at once.
  gZARN = nullptr;
  session->Reset();
  if (!session->IsBusy()) {
    delete session;
    return;
  }
  session->MarkEnding();
  DeleteEndedSession();
  gEndedSession = session;
}

void NetworkHooks::SessionDoFrame() {
  DeleteEndedSession();
  if (gZARN) gZARN->DoFrame();
  // The step may have ended its own session, which could not be deleted while DoFrame was running.
  DeleteEndedSession();
  ShowNetworkNotices();
}

void NetworkHooks::SessionNoteDue(kivDue& due) {
  if (gEndedSession || PendingNetworkNotices() > 0) due.NextPass();
  if (gZARN) gZARN->NoteDue(due);
}

bool NetworkHooks::SessionStartingUp() { return SessionValidating(); }

void NetworkHooks::SessionChatSound(int32_t sound) {
  if (gZARN) gZARN->SendCannedPhrase(sound);
}

void NetworkHooks::SessionKeepAlive() {
  if (gZARN) gZARN->KeepAlive();
}

void InstallNetwork() {
  // Static because SetHooks gets its address and the hooks are used after this function returns.
  static NetworkHooks hooks;
  SetHooks(&hooks);
  SetNetLibraryMaker(plat::MakeEnetLibrary);
  SetCommandReceiver(CommandReceiver::kNetworkSession, EndSessionCommand);
  SetCommandReceiver(CommandReceiver::kChat, ChatCommand);
  SetRoomMaker(kRoomNetworkWaiting, MakeRoomZARN);
  BoardRoom::SetEjectPlayerHook(EjectFromSeat);
}
