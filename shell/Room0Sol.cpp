/*
 * Runs the solitaire lobby, where each button either goes back to the main lobby or opens the game
 * selection dialog for its own id. The open dialog is shared through gGameSelectionDialog, which
 * DoClick sets and the room's destructor clears.
 */
#include "shell/Room0Sol.h"

#include "engine/MenuBar.h"
#include "engine/controls/OwnedFeature.h"
#include "shell/GameSelectionDialog.h"
#include "shell/RoomNumbers.h"

namespace {

constexpr int32_t kSolitaireLobbyMenu = 205;

}  // namespace

void GameTypeButton::DoClick(int32_t) {
  if (id == kBack) {
    if (Game* game = TheGame()) game->RequestRoom(kRoomMainLobby);
    return;
  }
  // One dialog at a time: further clicks are ignored while the pointer is set.
  if (gGameSelectionDialog) return;
  auto* dialog = new GameSelectionDialog(id, 0, 1);
  gGameSelectionDialog = dialog;
  dialog->Build();
  dialog->ShowContents();
}

Room0Sol::Room0Sol() {
  if (Game* game = TheGame()) game->signInDialog = nullptr;
  SetBackground(kSolitaireLobbyBackdrop);
}

Room0Sol::~Room0Sol() {
  for (GameTypeButton*& button : buttons) DeleteOwned(button);
  if (gGameSelectionDialog) {
    gGameSelectionDialog->Hide();
    gGameSelectionDialog->Dispose();
    // Without this reset, DoClick would find a stale pointer and refuse to open another dialog.
    gGameSelectionDialog = nullptr;
  }
}

void Room0Sol::Init() {
  BoardRoom::Init();
  LoadMenuBar(kSolitaireLobbyMenu);
  Game* game = TheGame();
  if (!game) return;
  // With nobody signed in and no sign-in under way, Init stops before making any buttons.
  if (!game->signInDialog && game->profile.picture == SignedInPlayer::kNoPicture) {
    game->OpenSignIn();
    return;
  }
  MakeButtons();
}

void Room0Sol::MakeButtons() {
  kivPlane* plane = GetPlane(0);
  if (!plane) return;
  for (int32_t i = 0; i < kGameTypeButtons; ++i) {
    if (buttons[i]) continue;
    GameTypeButton* button = MakeOwned(buttons[i], i);
    button->SetPlane(plane);
    button->SetButtonView(kGameTypeButtonViews[i]);
    button->SetPriority(kButtonPriority);
    button->InitWithSize(0, 0);
    button->Show();
  }
}
