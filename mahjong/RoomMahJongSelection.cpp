/*
 * Turns clicks in the selection room into room requests. The lobby and Gravity Tiles buttons
 * request their room directly; the two others open a dialog whose choice is checked against the
 * number of signed-in players before the game's room is requested. For Davivud Aveze the choice
 * also sets a layout maker flag in the profile's game block. Buttons and dialog find the room
 * through a file-level pointer that lives as long as the room.
 */
#include "mahjong/RoomMahJongSelection.h"

#include "engine/MenuBar.h"
#include "engine/controls/OwnedFeature.h"
#include "mahjong/MahjongArt.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/login/TooManyLoginsDialog.h"

namespace {

RoomMahJongSelection* gSelection = nullptr;

constexpr int32_t kButtonPriority = 2;
constexpr int32_t kDialogButtonPriority = 10;
// Byte offset of the layout maker flag in the Davivud Aveze profile block.
constexpr size_t kLayoutMakerOffset = 36;
constexpr uint8_t kEscape = 27;

enum DavivudChoice : int32_t { kOnePlayer = 0, kTwoPlayers = 1, kLayoutMaker = 2 };

// Any picture other than the Davivud Aveze button counts as Zivode Razir, so only pass one of
// those two.
int32_t GameOf(int32_t picture) {
  return picture == RoomMahJongSelection::kDavivudButton ? kRoomDavivudAveze : kRoomZivodeRazir;
}

}  // namespace

RoomMahJongSelection* CurrentMahjongSelection() { return gSelection; }

// --- The room's buttons --------------------------------------------------------------

void MJSelectButton::DoClick(int32_t) {
  SetState(kNormal);
  Game* game = TheGame();
  if (game == nullptr) return;
  switch (picture) {
    case RoomMahJongSelection::kBackButton:
      game->RequestRoom(kRoomMainLobby);
      return;
    case RoomMahJongSelection::kGravityButton:
      game->RequestRoom(kRoomGravityTiles);
      return;
    default:
      if (RoomMahJongSelection* room = CurrentMahjongSelection()) room->OpenSelectDialog(picture);
      return;
  }
}

// --- The selection dialog ------------------------------------------------------------

void MJSelectDialogBtn::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = dynamic_cast<MahjongSelectDialog*>(GetPlane())) dialog->Choose(id);
}

MahjongSelectDialog::MahjongSelectDialog(int32_t picture)
    : kivDialogBox(0, 1), gamePicture(picture) {}

// The buttons are hidden before they are deleted, while the dialog they lie on still exists.
MahjongSelectDialog::~MahjongSelectDialog() {
  for (MJSelectDialogBtn*& b : buttons) {
    if (b) b->Hide();
    DeleteOwned(b);
  }
}

void MahjongSelectDialog::Build() {
  const bool davivud = gamePicture == RoomMahJongSelection::kDavivudButton;
  SetPicture(davivud ? 1037 : 1040);
  // The last button is the one that just closes the dialog, so its id is 3 for Davivud Aveze and 2
  // for Zivode Razir. It also answers to Escape.
  count = davivud ? 4 : 3;
  const int32_t view = davivud ? 1039 : mjart::MovedArt(1041);
  for (int32_t i = 0; i < count; ++i) {
    MJSelectDialogBtn* b = MakeOwned(buttons[i], i);
    b->SetPlane(this);
    b->SetButtonView(view);
    // One view holds the cels of all the buttons, four in a row for each: button 2 uses 8 to 11.
    b->SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
    b->SetPriority(kDialogButtonPriority);
    b->InitWithSize(0, 0);
    b->SetPosition(0, 0);
    b->Enable();
    if (i == count - 1) b->SetHotKey(kEscape);
  }
}

void MahjongSelectDialog::ShowDialog() {
  kivPlane::Show();
  for (int32_t i = 0; i < count; ++i) buttons[i]->Show();
}

MJSelectDialogBtn* MahjongSelectDialog::GetButton(int32_t id) const {
  return id >= 0 && id < count ? buttons[id] : nullptr;
}

// A choice that does not fit the number of signed-in players opens another dialog and leaves this
// one open. The others close it, after requesting the room unless the last button was chosen.
void MahjongSelectDialog::Choose(int32_t id) {
  Game* game = TheGame();
  if (game == nullptr) return;
  const int32_t g = GameOf(gamePicture);
  uint8_t block[UserProfile::kGameBlockSize];
  // The whole block is read, changed in one field and written back, so the game's other settings
  // survive.
  GetProfileGameBlock(g, game->profile, block, sizeof block);
  auto setMakerFlag = [&block](int32_t value) {
    BlockWriter w(block, sizeof block);
    w.Seek(kLayoutMakerOffset);
    w.WriteI32(value);
  };
  // This clears the flag only in the local copy. The profile changes when the block is written
  // back below, so closing with the last button leaves it untouched.
  if (g == kRoomDavivudAveze) setMakerFlag(0);
  // Must be tested before the id's meaning: in the Zivode Razir dialog id 2 is the closing button,
  // though kLayoutMaker is also 2.
  const bool last = id == count - 1;
  if (!last && id == kOnePlayer && game->CountSignedInPlayers() > 1) {
    if (g == kRoomDavivudAveze) SetProfileGameBlock(g, game->profile, block, sizeof block);
    OpenTooManyLogins(g);
    return;
  }
  if (!last && id == kTwoPlayers && game->CountSignedInPlayers() < 2) {
    if (g == kRoomDavivudAveze) SetProfileGameBlock(g, game->profile, block, sizeof block);
    OpenPlayersDialog();
    // The players dialog is given the room wanted, since this choice makes no room request itself.
    if (gMultiPlayerDialog) gMultiPlayerDialog->SetPendingRoom(g);
    return;
  }
  if (!last) {
    if (g == kRoomDavivudAveze) {
      if (id == kLayoutMaker) setMakerFlag(1);
      SetProfileGameBlock(g, game->profile, block, sizeof block);
    }
    game->RequestRoom(g);
  }
  if (RoomMahJongSelection* room = CurrentMahjongSelection()) room->CloseSelectDialog();
}

// --- The room ------------------------------------------------------------------------

RoomMahJongSelection::RoomMahJongSelection() {
  gSelection = this;
  SetBackground(kBackground);
}

RoomMahJongSelection::~RoomMahJongSelection() {
  for (MJSelectButton*& b : buttons) DeleteOwned(b);
  if (dialog) {
    dialog->Hide();
    delete dialog;
    dialog = nullptr;
  }
  if (gSelection == this) gSelection = nullptr;
}

void RoomMahJongSelection::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  Game* game = TheGame();
  if (game == nullptr) return;
  // With no user picture yet, the sign-in dialog opens and the room stays without buttons for now.
  // If that dialog is already open, the buttons are made.
  if (!game->signInDialog && game->GetUserPicture() == SignedInPlayer::kNoPicture) {
    game->OpenSignIn();
    return;
  }
  MakeButtons();
}

void RoomMahJongSelection::MakeButtons() {
  kivPlane* plane = GetPlane(0);
  if (plane == nullptr) return;
  const int32_t pictures[4] = {kDavivudButton, kZivodeButton, kGravityButton, kBackButton};
  for (int32_t i = 0; i < 4; ++i) {
    // Buttons that exist are kept, so calling this again adds only missing ones.
    if (buttons[i]) continue;
    MJSelectButton* b = MakeOwned(buttons[i], pictures[i]);
    b->SetPlane(plane);
    b->SetButtonView(pictures[i]);
    // The game buttons' third cel is the greyed one.
    if (i < 3) b->SetCels(0, 0, 2, 1);
    b->SetPriority(kButtonPriority);
    b->InitWithSize(0, 0);
    b->SetPosition(0, 0);
    b->Show();
  }
}

void RoomMahJongSelection::OpenSelectDialog(int32_t gamePicture) {
  // One dialog at a time: a click on a game button while one is open does nothing.
  if (dialog) return;
  dialog = new MahjongSelectDialog(gamePicture);
  dialog->Build();
  dialog->MoveTo(150, gamePicture == kDavivudButton ? 80 : 200);
  dialog->ShowDialog();
}

// The dialog's own button closes it: disposed, the room deletes it after
// the click is over.
void RoomMahJongSelection::CloseSelectDialog() {
  if (!dialog) return;
  dialog->Hide();
  dialog->Dispose();
  // Forgetting the pointer keeps the destructor from deleting the dialog a second time and lets a
  // new one open.
  dialog = nullptr;
}
