/*
 * Runs the main lobby from entry to the choice of a game area. The constructor drops state left by
 * the previous room, then Init handles the start-up requests and ends by either making the buttons
 * or opening the sign-in dialog. A click only requests the next room from the shared Game object.
 */
#include "shell/Room0.h"

#include <string>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "shell/LobbyTables.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/players/PlayerFiles.h"

namespace {

constexpr int32_t kMainLobbyMenu = 101;
// The order here also fixes the pictures: MakeButtons gives entry 0 cels 0 and 1, entry 1 cels 2
// and 3.
constexpr int32_t kTargets[Room0::kButtonCount] = {GameButton::kSolitaireTarget,
                                                   GameButton::kMahjongTarget};

}  // namespace

void GameButton::DoClick(int32_t) {
  Game* game = TheGame();
  if (!game) return;
  game->RequestRoom(target == kSolitaireTarget ? kRoomSolitaireLobby : kRoomMahjongLobby);
}

Room0::Room0() {
  EndNetworkSession();
  // Init takes a non-null signInDialog as a sign-in under way, so a leftover pointer would make it
  // skip OpenSignIn.
  if (Game* game = TheGame()) game->signInDialog = nullptr;
  SetBackground(kMainLobbyBackdrop);
}

Room0::~Room0() {
  for (GameButton*& button : buttons) DeleteOwned(button);
  DeleteOwned(title);
}

void Room0::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMainLobbyMenu);
  Game* game = TheGame();
  if (!game) return;
  StartupValues& start = Startup();
  // After a successful sign-in netReturnRoom keeps its value; only a failure clears it here, which
  // stops the next Init from trying again.
  if (start.netReturnRoom != 0) {
    if (SignInLastUser())
      game->RequestRoom(kRoomNetworkWaiting);
    else
      start.netReturnRoom = 0;
  }
  if (start.relogin) {
    if (SignInLastUser()) game->RequestRoom(kRoomMainLobby);
    // Cleared on success and failure alike, otherwise each new entry to the lobby would sign in
    // and request the room again.
    start.relogin = 0;
  }
  if (game->signInDialog || game->profile.picture != SignedInPlayer::kNoPicture)
    MakeButtons();
  else
    game->OpenSignIn();
}

void Room0::MakeButtons() {
  kivPlane* plane = GetPlane(0);
  if (!plane) return;
  for (int32_t i = 0; i < kButtonCount; ++i) {
    // Filled slots are skipped, so a repeated call does not replace existing buttons.
    if (buttons[i]) continue;
    GameButton* button = MakeOwned(buttons[i], kTargets[i]);
    button->SetPlane(plane);
    button->SetButtonView(kMainLobbyButtons);
    button->SetCels(2 * i, 2 * i + 1, 2 * i + 1, 2 * i + 1);
    button->SetCel(2 * i);
    button->SetPriority(kButtonPriority);
    button->InitWithSize(0, 0);
    button->Show();
  }
  if (title) return;
  MakeOwned(title);
  title->SetView(kMainLobbyTitle);
  title->SetPlane(plane);
  title->Init();
  title->SetPosition(0, 0);
  title->SetPriority(kTitlePriority);
  title->Hide();
}

int32_t Room0::SignInLastUser() {
  Game* game = TheGame();
  if (!game || !gApplication) return 0;
  return players::SignInLastPlayer(*game, gApplication->settings) ? 1 : 0;
}
