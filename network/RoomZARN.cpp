/*
 * Runs the waiting room between the lobby and a network game. Its script opens a session, waits
 * for the connection, then enters the game's room or leaves for the main lobby. OpenSession either
 * has a session ready at once or shows the dialog and lets the script rest until ConnectionChosen
 * sets it going again. The session lives in gZARN, not in the room: it stays when a game starts,
 * and the leaving state ends it through EndSession.
 */
#include "network/RoomZARN.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/MenuBar.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "network/GameZARN.h"
#include "network/NetConnectDialog.h"
#include "network/NetworkGames.h"
#include "network/NetworkHooks.h"
#include "network/ProgramSession.h"
#include "network/ZARN.h"
#include "platform/Backend.h"
#include "shell/RoomNumbers.h"

namespace {

constexpr const char* kGameId = "RodxuQmyi8";
constexpr const char* kExtraText = " -startNetGame";
constexpr int32_t kGameArea = 640, kGameHeight = 480;

}  // namespace

kivRoom* MakeRoomZARN(int32_t, int32_t nextRoom) { return new RoomZARN(nextRoom); }

RoomZARN::RoomZARN(int32_t next) : nextRoom(next) {
  char title[64];
  std::snprintf(title, sizeof title, "Network %s", Startup().patchVersion.c_str());
  if (gGame) gGame->SetWindowTitle(title);
  SetPicture(kBackground);
  Window* window = gApplication ? gApplication->window : nullptr;
  if (window && window->IsFillScreen()) window->LeaveFillScreen();
}

RoomZARN::~RoomZARN() {
  DeleteOwned(picture);
  DeleteOwned(status);
  if (gGame) gGame->SetWindowTitle(nullptr);
}

void RoomZARN::Init() {
  kivRoom::Init();
  LoadMenuBar(kMenuBar);
  SetScript(new RoomZARNScript());
}

void RoomZARN::ShowWaiting() {
  kivPlane* plane = GetPlane(0);
  if (!plane) return;
  // Both parts are made only once, so a repeated call just resets the status text.
  if (!picture) {
    MakeOwned(picture);
    picture->SetPlane(plane);
    picture->SetView(kPicture);
    picture->Init();
    picture->SetPriority(kPicturePriority);
    // Centred in the 640 x 480 game area: a picture 300 wide would start at x 170.
    picture->SetPosition((kGameArea - picture->GetWidth()) / 2,
                         (kGameHeight - picture->GetHeight()) / 2);
    picture->Show();
  }
  if (!status) {
    MakeOwned(status);
    status->SetPlane(plane);
    status->SetFont(kStatusFont);
    status->SetWidth(kStatusWidth);
    status->SetHeight(kStatusHeight);
    status->SetJustify(kJustifyCenter | kJustifyMiddle);
    status->Init();
    status->SetPriority(kStatusPriority);
    status->SetPosition((kGameArea - kStatusWidth) / 2, (kGameHeight - kStatusHeight) / 2);
    status->Show();
  }
  SetStatus("Waiting for network game...");
}

void RoomZARN::SetStatus(const char* text) {
  if (status) status->SetText(text);
}

const char* RoomZARN::GetStatus() const { return status ? status->GetText() : ""; }

// True means the script may go on; false means that the dialog is up and its answer must come
// first.
bool RoomZARN::OpenSession() {
  if (gZARN) {
    // A session that already exists is reset and used again, without asking the player.
    gZARN->Reset();
    return true;
  }
  // The command line's choice is taken once; later the player is asked.
  if (!ProgramNetOptionsPending() && !dialog) {
    dialog = new NetConnectDialog(this);
    if (dialog) {
      dialog->Build();
      dialog->ShowContents();
      return false;
    }
  }
  if (dialog) return false;
  // The result is not stored here; the rest of the room reaches the session through gZARN.
  new ZARN(kGameId, kExtraText, TheSessionEnvironment());
  return true;
}

void RoomZARN::ConnectionChosen(const plat::NetChoice* choice) {
  // The dialog has already disposed of itself in Answer, so the room must forget the pointer.
  dialog = nullptr;
  kivScript* script = GetScript();
  if (!choice) {
    if (script) script->ChangeState(RoomZARNScript::kLeave);
    return;
  }
  // The choice has to be pending before the session is made, so that the library finds it instead
  // of asking. It is cleared afterwards so that a choice nobody took cannot reach a later session.
  SetPendingNetChoice(*choice);
  new ZARN(kGameId, kExtraText, TheSessionEnvironment());
  ClearPendingNetChoice();
  AcceptGames();
  if (script) {
    // Restarts the script, whose ticks were cleared while the dialog was open.
    script->SetNextState(RoomZARNScript::kWait);
    script->SetTicks(0);
  }
}

void RoomZARN::AcceptGames() {
  if (gZARN && gZARN->CheckGameConnection() != 0)
    gZARN->TellMeGameAttempted(1, AcceptNetworkGame, 0, 0);
}

GameZARN* RoomZARN::MakeGameAdapter() {
  char name[plat::kNetOptionBytes];
  GetNetworkGameOption("game", name);
  const NetworkGame* row = FindNetworkGame(name);
  if (!row || !row->makeAdapter || !gZARN) return nullptr;
  // Set only when an adapter can be made, and before the kEnter state reads GetNextRoom.
  nextRoom = row->game.room;
  return row->makeAdapter(gZARN);
}

void RoomZARNScript::NoteDeadline(kivDue& due) const {
  // SetNextState(n) leaves the state at n - 1.
  if (GetDeadline() != 0 && GetState() + 1 == kWait && gZARN && gZARN->IsInitialised()) {
    gZARN->NoteLibraryDue(due);
    return;
  }
  kivScript::NoteDeadline(due);
}

void RoomZARNScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  auto* room = dynamic_cast<RoomZARN*>(GetClient());
  if (!room) return;
  switch (newState) {
    case kOpen:
      room->ShowWaiting();
      if (!room->OpenSession()) {
        ClearTicks();  // the host/join dialog answers
        return;
      }
      room->AcceptGames();
      SetTicks(0);
      return;
    case kWait:
      switch (gZARN ? gZARN->CheckGameConnection() : 0) {
        case 1:
          // Still connecting: the same state runs again at the next tick.
          SetNextState(kWait);
          break;
        case 2:
          // Connected: with no SetNextState, the script moves on to the state after kWait.
          gZARN->PurgeMessages(-1);
          break;
        default:
          // No session or no connection, so the script leaves.
          SetNextState(kLeave);
          break;
      }
      SetTicks(0);
      return;
    case kEnter:
      if (gZARN) {
        // The adapter must be in place before the players are refreshed and the game's room is
        // requested.
        GameZARN* adapter = room->MakeGameAdapter();
        if (!adapter) {
          // A game this program cannot play (the filter refuses it, so it
          // cannot normally come): back to the lobby rather than into a
          // room with a session and no game.
          ChangeState(kLeave);
          return;
        }
        gZARN->SetGameAdapter(adapter);
        gZARN->RefreshPlayers();
      }
      room->SetStatus("Starting game...");
      if (gGame) gGame->RequestRoom(room->GetNextRoom());
      if (plat::HasBackend()) plat::Get().RaiseWindow();
      return;
    default:
      // kLeave and any other state end up here; EndSession does nothing when there is no session.
      EndSession();
      room->SetStatus("Leaving network...");
      if (gGame) gGame->RequestRoom(kRoomMainLobby);
      return;
  }
}
