/*
 * Shows one of the constant solitaire lists as a sheet of buttons and turns a click into a room
 * request. Build creates the buttons hidden and ShowContents reveals them. The global pointer
 * marks the open dialog; Cancel and the destructor clear it.
 */
#include "shell/GameSelectionDialog.h"

#include "engine/controls/OwnedFeature.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

GameSelectionDialog* gGameSelectionDialog = nullptr;

namespace {

int32_t ValidType(int32_t type) {
  return type >= 0 && type < kSolitaireListTypes ? type : kOneDeckList;
}

void PlaceButton(kivButton* button, kivPlane* plane, int32_t view, int32_t x, int32_t y) {
  button->SetPlane(plane);
  button->SetButtonView(view);
  button->SetPriority(GameSelectionDialog::kButtonPriority);
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
  button->Hide();
}

}  // namespace

void GotoGameButton::DoClick(int32_t) {
  Game* game = TheGame();
  if (!game || !GameSelectionDialog::IsPlayable(this->game)) return;
  const SolitaireLink& link = GetSolitaireLink();
  // Set before the request, because inside the solitaire room RequestRoom deals the new game at
  // once.
  if (link.setGameNumber) link.setGameNumber(this->game);
  game->RequestRoom(kRoomSolitaire);
}

void SelectionCancelButton::DoClick(int32_t) {
  GameSelectionDialog* dialog = gGameSelectionDialog;
  if (!dialog) return;
  // Cleared first, so a second click finds no dialog to dispose of again.
  gGameSelectionDialog = nullptr;
  dialog->Hide();
  dialog->Dispose();
}

// The list is picked by the member `type`, already checked, so `type` must stay declared before
// `list`. A listType of 7 gives the one-deck list.
GameSelectionDialog::GameSelectionDialog(int32_t listType, int32_t, int32_t modal)
    : kivDialogBox(0, modal), type(ValidType(listType)), list(kSolitaireLists[type]) {
  SetPicture(list.picture);
}

GameSelectionDialog::~GameSelectionDialog() {
  for (GotoGameButton*& button : buttons) DeleteOwned(button);
  DeleteOwned(cancel);
  if (gGameSelectionDialog == this) gGameSelectionDialog = nullptr;
}

void GameSelectionDialog::Build() {
  for (int32_t k = 0; k < list.count; ++k) {
    // Lets Build run again and add only what is not there yet.
    if (buttons[k]) continue;
    GotoGameButton* button = MakeOwned(buttons[k], list.games[k]);
    PlaceButton(button, this, list.buttonView, list.buttonX, list.buttonY);
    // Button 2 has cels 8 to 11.
    const int32_t cel = kListCelsPerButton * k;
    button->SetCels(cel, cel + 1, cel + 2, cel + 3);
    if (!IsPlayable(list.games[k])) button->Disable();
  }
  if (!cancel) {
    MakeOwned(cancel);
    PlaceButton(cancel, this, list.cancelView, list.cancelX, list.cancelY);
    cancel->SetHotKey(kivButton::kEscapeKey);
  }
}

void GameSelectionDialog::ShowContents() {
  Show();
  for (int32_t k = 0; k < list.count; ++k)
    if (buttons[k]) buttons[k]->Show();
  if (cancel) cancel->Show();
}

bool GameSelectionDialog::IsPlayable(int32_t game) {
  const SolitaireLink& link = GetSolitaireLink();
  return FindSolitaireGame(game) && link.isPlayable && link.isPlayable(game);
}
