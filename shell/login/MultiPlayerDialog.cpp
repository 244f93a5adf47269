/*
 * Drives the player setup dialog through pointers to seat records. OpenPlayersDialog builds the
 * controls, LoadSeats points `records` at the seats with the occupied ones first, and ShowSeat
 * draws a line from its record. The click handlers act on `currentSeat`, so it has to be set
 * before they run. Edits go into the records at once; Commit then carries them to the room or to
 * the game's player slots, and both Commit and Discard end in Finish. A line number is a position
 * in `records`, not a seat number, which is why the record keeps its own index.
 */
#include "shell/login/MultiPlayerDialog.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/controls/MBDialog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginMessage.h"
#include "shell/login/MultiPlayerBox.h"
#include "shell/players/PlayerFiles.h"

MultiPlayerDialog* gMultiPlayerDialog = nullptr;

namespace {

MultiPlayerDialog::ClosedHook gClosedHook = nullptr;

constexpr int32_t kFont = 2, kActiveFont = 3, kDisabledFont = 8, kSmallFont = 4;
constexpr int32_t kDragBar = 25;
constexpr uint8_t kEnterKey = 13, kEscapeKey = 27;
constexpr uint8_t kLit = 255;
constexpr uint32_t kOkBox = plat::MB_TASKMODAL | plat::MB_OK;

template <typename T>
void PlaceButton(T* button, kivPlane* plane, int32_t view, const char* label, int32_t x, int32_t y,
                 uint8_t hotKey) {
  button->SetPlane(plane);
  button->SetButtonView(view);
  button->SetLabelFonts(kFont, kActiveFont, kDisabledFont);
  button->SetLabel(label);
  button->SetPriority(3);
  button->InitWithSize(0, 0);
  button->SetPosition(x, y);
  button->SetHotKey(hotKey);
}

// Stricter than the kind test in LoadSeats: a record with a kind but a blank name still counts as
// free here. A null record, as on lines past the seat count, is free too.
bool Filled(const SignedInPlayer* r) {
  return r && r->kind != SignedInPlayer::kEmpty && r->name[0] != 0;
}

}  // namespace

void MultiOkayButton::DoClick(int32_t) {
  // The button is reset before the dialog is told, because Commit ends in Dispose and the dialog's
  // destructor deletes this button.
  SetState(kNormal);
  if (dialog) dialog->Commit();
}

void MultiCancelButton::DoClick(int32_t) {
  SetState(kNormal);
  if (dialog) dialog->Discard();
}

// Without a game the room number stays -1 and all counts stay 0, so the dialog has no lines.
MultiPlayerDialog::MultiPlayerDialog(int32_t returnFlag, int32_t unused, int32_t isModal)
    : kivDialogBox(unused, isModal), returnFlag(returnFlag) {
  if (Game* game = TheGame()) {
    roomNumber = game->GetRoomNumber();
    inGameRoom = game->InGameRoom();
    game->GetPlayerCounts(roomNumber, seatCount, fewestOccupied, mostLocalPeople);
  }
  // Every later loop runs to `seatCount` and indexes arrays of kLines entries, so the count must
  // stay within 0 to 8.
  seatCount = std::clamp(seatCount, 0, kLines);
  skillCopy.fill(1);
  // Each record is emptied with its own position, so its index is valid even while nobody sits
  // there.
  for (int32_t i = 0; i < kLines; ++i) ownRecords[i].Empty(i);
}

MultiPlayerDialog::~MultiPlayerDialog() {
  for (MultiPlayerBox*& line : lines) DeleteOwned(line);
  DeleteOwned(okButton);
  DeleteOwned(cancelButton);
  DeleteOwned(notes);
  // Finish has normally cleared the pointer already. The comparison keeps a late deletion from
  // wiping the pointer to a newer dialog.
  if (gMultiPlayerDialog == this) gMultiPlayerDialog = nullptr;
  if (inGameRoom)
    if (BoardRoom* room = CurrentBoardRoom()) room->PlayersDialogClosed();
}

// Outside a game room, or with no board room to ask, the answer is true, so nothing is locked by a
// running game.
bool MultiPlayerDialog::IsPreGame() const {
  BoardRoom* room = CurrentBoardRoom();
  return !inGameRoom || !room || room->IsPreGame();
}

// The Mahjong selection room reports itself as a game room, yet its seats are handled as in the
// lobby: filled from the game's player slots and written back there by Commit.
bool MultiPlayerDialog::LobbyLike() const {
  return !inGameRoom || roomNumber == kRoomMahjongSelection;
}

// --- Building ----------------------------------------------------------------------

void MultiPlayerDialog::Build() {
  SetDragBarHeight(kDragBar);
  // The controls come first, since LoadSeats ends by writing names, portraits and button states
  // into the line boxes.
  BuildControls();
  LoadSeats();
}

std::string MultiPlayerDialog::NotesText() const {
  if (!inGameRoom || IsPreGame()) return "";
  if (roomNumber == kRoomCribbage)
    return "Note: You may only change the type of a player at the start of a new game.";
  // When every seat must be occupied, no seat can be added or cleared at any time, so the note
  // would be pointless. Cribbage is tested earlier because its note is about changing a player's
  // type, which applies regardless of the counts.
  if (seatCount == fewestOccupied) return "";
  if (roomNumber == kRoomCrazyEights)
    return "Note: You may only add, clear, or change the type of a player at the start of a new "
           "game.";
  return "Note: Players can only be added or cleared at the start of a new game.";
}

void MultiPlayerDialog::BuildControls() {
  Game* game = TheGame();
  std::string title = "Player Setup";
  if (inGameRoom && game) {
    title = game->GetGameName(roomNumber) +
            (IsPreGame() ? " Player Setup -- Pre-Game" : " Player Setup -- Game In Progress");
  }
  SetTitle(title.c_str(), kFont);
  PlaceSeatBoxes();
  PlaceButton(MakeOwned(okButton, this), this, kOkView, "OK", 355, 383, kEnterKey);
  PlaceButton(MakeOwned(cancelButton, this), this, kButtonView, "Cancel", 433, 383, kEscapeKey);
  MakeOwned(notes);
  notes->SetPlane(this);
  notes->SetLineHeight(12);
  notes->SetFont(kSmallFont);
  notes->SetText(NotesText().c_str());
  notes->SetPriority(4);
  notes->Init();
  notes->SetPosition(21, 383);
  notes->SetWidth(300);
  notes->SetHeight(50);
  if (!game) return;
  hostName = game->GetUserName();
  hostProfile = game->profile;
  // A working copy of this room's ten skill levels. Commit writes it back to the profile, so
  // changes made to the copy are dropped when the dialog is cancelled.
  if (inGameRoom)
    for (int32_t c = 0; c < 10; ++c) skillCopy[c] = game->profile.computerSkill[roomNumber][c];
}

void MultiPlayerDialog::PlaceSeatBoxes() {
  for (int32_t i = 0; i < seatCount; ++i) {
    MultiPlayerBox* line = MakeOwned(lines[i], this, i);
    line->SetPlane(this);
    line->SetPosition(i < 4 ? 14 : 295, 33 + 83 * (i % 4));
    line->SetSize(kLineWidth, kLineHeight);
    line->SetPriority(1);
    line->Init();
  }
}

void MultiPlayerDialog::LoadSeats() {
  Game* game = TheGame();
  BoardRoom* room = CurrentBoardRoom();
  // Records live in the board room when there is one, otherwise in this dialog. `records` keeps
  // raw pointers into that storage, so it must outlive their use.
  SignedInPlayer* seats = room ? room->seats : ownRecords;
  if (inGameRoom && roomNumber != kRoomMahjongSelection && room) {
    room->LoadSeats();
  } else {
    for (int32_t i = 0; i < kLines; ++i) {
      if (room)
        room->EmptySeat(i);
      else
        ownRecords[i].Empty(i);
      // Each seat is emptied first, so a slot without a picture leaves an empty seat and not the
      // previous occupant.
      if (game && game->players[i].picture != SignedInPlayer::kNoPicture)
        seats[i] = game->players[i];
    }
  }
  int32_t next = 0;
  for (int32_t pass = 0; pass < 2; ++pass)
    for (int32_t i = 0; i < seatCount; ++i)
      if ((seats[i].kind != SignedInPlayer::kEmpty) == (pass == 0)) records[next++] = &seats[i];
  // Drawn only after all pointers are set, because each ShowSeat call counts the filled seats over
  // every line.
  for (int32_t i = 0; i < seatCount; ++i) ShowSeat(i);
}

// --- Lines -------------------------------------------------------------------------

SignedInPlayer* MultiPlayerDialog::GetRecord(int32_t line) const {
  return line >= 0 && line < kLines ? records[line] : nullptr;
}

MultiPlayerBox* MultiPlayerDialog::GetLine(int32_t line) const {
  return line >= 0 && line < kLines ? lines[line] : nullptr;
}

// Translates a line into the seat number stored in its record, or -1 when the line has none. The
// two differ as soon as an empty seat precedes an occupied one.
int32_t MultiPlayerDialog::GetSeatIndex(int32_t line) const {
  SignedInPlayer* r = GetRecord(line);
  return r ? r->index : -1;
}

// As long as filled lines come first, this count is also the number of the first free line.
int32_t MultiPlayerDialog::FilledSeats() const {
  int32_t n = 0;
  for (int32_t i = 0; i < seatCount; ++i)
    if (Filled(records[i])) ++n;
  return n;
}

bool MultiPlayerDialog::HasFilledSeat(const std::string& name) const {
  for (int32_t i = 0; i < seatCount; ++i)
    if (Filled(records[i]) && records[i]->Name() == name) return true;
  return false;
}

void MultiPlayerDialog::ShowSeat(int32_t line) {
  MultiPlayerBox* box = GetLine(line);
  SignedInPlayer* r = GetRecord(line);
  if (!box) return;
  if (Filled(r)) {
    std::string text = line == 0 ? "Host: " + r->Name() : r->Name();
    box->GetName()->SetText(text.c_str());
    // Kinds below 10 are computer characters and use their kind as the face number. People's faces
    // follow after those ten, so a person with picture 5 gets face 15.
    int32_t face = r->kind < 10 ? r->kind : r->picture + 10;
    box->GetPortrait()->SetView(Game::GetPortraitView(face, 0, 0));
    box->GetPortrait()->SetCel(Game::GetPortraitCel(face, 0));
    box->GetSettings()->Show();
    box->GetAddReplace()->SetLabel("Replace");
    box->GetAddReplace()->Show();
    // The host's line never offers Clear. For the other lines this is provisional:
    // ShowEveryLinesButtons below applies the remaining conditions.
    if (line > 0)
      box->GetClear()->Show();
    else
      box->GetClear()->Hide();
    box->GetPortrait()->Show();
  } else {
    box->GetName()->SetText("Empty");
    box->GetSettings()->Hide();
    box->GetAddReplace()->SetLabel("Add");
    box->GetAddReplace()->Show();
    box->GetClear()->Hide();
    box->GetPortrait()->Hide();
  }
  // A seat filled or emptied changes what the other lines' Clear can do.
  ShowEveryLinesButtons();
  if (inGameRoom)
    if (BoardRoom* room = CurrentBoardRoom()) room->PlayersLineUpdated(line);
}

void MultiPlayerDialog::ShowLineButtons(int32_t line) {
  MultiPlayerBox* box = GetLine(line);
  if (!box) return;
  const bool filled = Filled(GetRecord(line));
  kivButton* addReplace = box->GetAddReplace();
  // During a game an empty seat cannot be filled, but a filled one keeps its Replace button;
  // AddReplaceClicked decides what may replace whom.
  if (!filled && inGameRoom && !IsPreGame())
    addReplace->Disable();
  else
    addReplace->Enable();
  if (filled)
    box->GetSettings()->Enable();
  else
    box->GetSettings()->Disable();
  kivButton* clear = box->GetClear();
  if (filled && FilledSeats() != fewestOccupied && line != 0 && IsPreGame()) {
    clear->Show();
    clear->Enable();
  } else {
    clear->Disable();
    clear->Hide();
  }
  box->SetButtonsOpacity(kLit);
}

void MultiPlayerDialog::ShowEveryLinesButtons() {
  for (int32_t i = 0; i < seatCount; ++i) ShowLineButtons(i);
}

void MultiPlayerDialog::MakeCurrent(int32_t line) {
  if (currentSeat == line) return;
  // The old line is released first, because UnselectLine resets `currentSeat` to -1 when it is
  // given the current line.
  if (currentSeat >= 0) UnselectLine(currentSeat);
  SelectLine(line);
}

void MultiPlayerDialog::ShowSeats() {
  kivPlane::Show();
  okButton->Show();
  cancelButton->Show();
  notes->Show();
  for (int32_t i = 0; i < seatCount; ++i) {
    MultiPlayerBox* box = lines[i];
    box->Show();
    box->SetFill(MultiPlayerBox::kNormalFill);
  }
  currentSeat = -1;
  // Runs after the boxes are shown, so that what ShowSeat hides on an empty line, such as the
  // portrait, ends up hidden.
  for (int32_t i = 0; i < seatCount; ++i) ShowSeat(i);
}

void MultiPlayerDialog::SelectLine(int32_t line) {
  MultiPlayerBox* box = GetLine(line);
  if (!box) return;
  currentSeat = line;
  box->SetFill(MultiPlayerBox::kSelectedFill);
  ShowLineButtons(line);
}

// Redraws the line at rest, but drops the current seat only if it was this one, so releasing
// another line leaves the selection alone.
void MultiPlayerDialog::UnselectLine(int32_t line) {
  MultiPlayerBox* box = GetLine(line);
  if (!box) return;
  box->SetFill(MultiPlayerBox::kNormalFill);
  ShowLineButtons(line);
  if (currentSeat == line) currentSeat = -1;
}

// --- Seats -------------------------------------------------------------------------

void MultiPlayerDialog::SetSeat(int32_t line, const std::string& name, int32_t picture) {
  SignedInPlayer* r = GetRecord(line);
  if (!r) return;
  if (picture == players::kComputerPicture) {
    // Reduces the given name to the plain character name, which is both stored and used for the
    // lookup that yields the kind. A name that is not found falls back to character 0.
    std::string plain = players::PlainComputerName(name);
    r->SetName(plain);
    r->picture = kComputerPicture;
    int32_t c = Game::FindComputerByName(plain);
    r->kind = static_cast<uint8_t>(c >= 0 ? c : 0);
    // The skill comes from the open sign-in dialog. Without one, or with a value outside 0 to 2,
    // the record keeps the skill it had.
    int32_t skill = gLoginDialog ? gLoginDialog->GetSelectedSkill() : -1;
    if (skill >= 0 && skill <= 2) r->skill = static_cast<uint8_t>(skill);
    uint8_t same = gLoginDialog && gLoginDialog->IsApplyToAllChecked() ? 1 : 0;
    for (int32_t i = 0; i < seatCount; ++i) {
      if (!records[i]) continue;
      // The flag is written to every line whether set or not, so the records always agree on it.
      // Only when it is set does this line's skill overwrite the others.
      records[i]->sameSkillForAll = same;
      if (same) records[i]->skill = r->skill;
    }
    Game* game = TheGame();
    if (game && gLoginDialog)
      for (int32_t k = 0; k < players::kComputerCount; ++k)
        game->profile.favoriteComputer[k] = gLoginDialog->GetFavorites()[k];
  } else {
    r->SetName(name);
    // Clamped before narrowing to a byte, so an out-of-range picture becomes the first or last one
    // and cannot wrap round to the computer marker.
    r->picture = static_cast<uint8_t>(std::clamp(picture, 0, players::kPictures - 1));
    r->kind = SignedInPlayer::kPerson;
  }
  ShowSeat(line);
}

void MultiPlayerDialog::ClearSeat(int32_t line) {
  SignedInPlayer* r = GetRecord(line);
  if (!r) return;
  BoardRoom* room = CurrentBoardRoom();
  if (inGameRoom && room) {
    room->RemoveSeat(r->index);
  } else {
    int32_t index = r->index;
    r->Empty(index);
    for (int32_t i = line; i + 1 < seatCount && Filled(records[i + 1]); ++i) {
      std::swap(*records[i], *records[i + 1]);
      std::swap(records[i]->index, records[i + 1]->index);
    }
  }
  // Every line is redrawn, because removing one seat can shift the players on all lines after it.
  for (int32_t i = 0; i < seatCount; ++i) ShowSeat(i);
}

// --- Buttons -----------------------------------------------------------------------

namespace {

LoginDialog* OpenLoginDialog(int32_t mode) {
  auto* dialog = new LoginDialog(0, 1);
  dialog->SetPicture(LoginDialog::kOpenerView);
  dialog->SetMode(mode);
  dialog->Center();
  // Set first: the room's seat settings are added to the page as it shows.
  gLoginDialog = dialog;
  dialog->ShowPage();
  return dialog;
}

}  // namespace

void MultiPlayerDialog::SettingsClicked() {
  SignedInPlayer* r = GetRecord(currentSeat);
  if (!r) return;
  // The picture byte tells a computer from a person here; SetSeat stores 254 for each computer
  // character.
  OpenLoginDialog(r->picture == kComputerPicture ? LoginDialog::kComputerSettings
                                                 : LoginDialog::kPersonSettings);
}

void MultiPlayerDialog::AddReplaceClicked() {
  // In these two games a player's type is fixed once play has begun: a person cannot be replaced,
  // and a computer player only by another.
  bool locked =
      (roomNumber == kRoomCribbage || roomNumber == kRoomCrazyEights) && inGameRoom && !IsPreGame();
  int32_t n = FilledSeats();
  // Relies on filled lines being in front: a current line below the filled count is occupied.
  bool replacing = currentSeat >= 0 && currentSeat < n;
  const char* caption = replacing ? "Replacing" : "Adding";
  const char* question = replacing ? "Replace with a real person?" : "Add a real person?";
  int32_t mode = replacing ? 0 : 1;
  if (!replacing) {
    if (currentSeat >= 0) UnselectLine(currentSeat);
    currentSeat = n;
  }
  if (inGameRoom && roomNumber != kRoomMahjongSelection && currentSeat == 0) {
    LoginMessage(
        "You cannot change the game host while in a game.  To change the host, use the Go To "
        "menu to leave the game and then choose Players from the Game menu of the main screen.",
        "Game Host", kOkBox | kMessageBoxLarge);
    return;
  }
  SignedInPlayer* r = GetRecord(currentSeat);
  if (locked && r && r->kind == SignedInPlayer::kPerson) {
    LoginMessage("You must wait until the start of a new game to sign in a different opponent.",
                 "Cannot Sign In Now", kOkBox);
    return;
  }
  // The person-or-computer question arises only in a game room, for a seat other than the host's,
  // in a game that does not allow empty seats. Otherwise the mode stays at 0 for replacing or 1
  // for adding.
  if (inGameRoom && currentSeat != 0 && !Game::AllowsEmptySeats(roomNumber)) {
    // A locked seat, or a game limited to one local person, can only take a computer player, so
    // nothing is asked. Any answer but Yes also selects the computer page.
    if (locked || mostLocalPeople == 1)
      mode += LoginDialog::kComputerBit;
    else if (LoginMessage(question, caption,
                          plat::MB_TASKMODAL | plat::MB_YESNO | plat::MB_ICONQUESTION) !=
             plat::IDYES)
      mode += LoginDialog::kComputerBit;
  }
  OpenLoginDialog(mode);
}

void MultiPlayerDialog::ClearClicked() { ClearSeat(currentSeat); }

// --- OK and Cancel -----------------------------------------------------------------

void MultiPlayerDialog::Commit() {
  Hide();
  Game* game = TheGame();
  if (!game) {
    Discard();
    return;
  }
  bool hostRoom = players::IsSignInLobby(roomNumber) || roomNumber == kRoomMahjongSelection;
  // A changed host is signed in only from a lobby or the Mahjong selection room. The `&&` chain
  // makes the last login depend on success: if SignInProfile fails, the stored name stays as it
  // was.
  if (hostName != game->GetUserName() && hostRoom &&
      game->SignInProfile(hostProfile, hostProfile.FileName()))
    players::WriteLastLogin(gApplication ? gApplication->settings : nullptr, hostName);
  BoardRoom* room = CurrentBoardRoom();
  if (!LobbyLike() && room) {
    room->ApplySeats();
  } else {
    // Slots are filled in line order, so occupied ones end up in front and each index is
    // renumbered to match. The sources are the room's seats or `ownRecords`, so writing a slot
    // does not disturb a record still to be read.
    for (int32_t i = 0; i < seatCount; ++i) {
      SignedInPlayer* r = records[i];
      if (!r) continue;
      SignedInPlayer& slot = game->players[i];
      slot.SetName(r->Name());
      slot.picture = r->picture;
      slot.kind = r->kind;
      slot.index = static_cast<uint8_t>(i);
    }
  }
  if (!LobbyLike() && room) {
    room->SyncSignedInPlayers();
    // Must precede SaveUserProfile, or the new skill levels would miss this save.
    for (int32_t c = 0; c < 10; ++c) game->profile.computerSkill[roomNumber][c] = skillCopy[c];
  }
  game->SaveUserProfile();
  bool twoPlayerRoom = pendingRoom == kRoomDavivudAveze || pendingRoom == kRoomZivodeRazir;
  // Resumes a two-player game chosen from the Mahjong selection room once exactly two players are
  // signed in. The slots above must be written first, as the count is taken from the game.
  if (roomNumber == kRoomMahjongSelection && twoPlayerRoom && game->CountSignedInPlayers() == 2)
    game->RequestRoom(pendingRoom);
  Finish();
}

void MultiPlayerDialog::Discard() {
  Hide();
  Finish();
}

// The shared end of OK and Cancel. The global is cleared before the hook runs, because
// OpenPlayersDialog does nothing while it is set and the hook may want to open the dialog again.
void MultiPlayerDialog::Finish() {
  Dispose();
  if (gMultiPlayerDialog == this) gMultiPlayerDialog = nullptr;
  if (gClosedHook) gClosedHook();
}

void MultiPlayerDialog::SetClosedHook(ClosedHook hook) { gClosedHook = hook; }

void OpenPlayersDialog() {
  // One dialog at a time: a second request leaves the open one untouched.
  if (gMultiPlayerDialog) return;
  auto* dialog = new MultiPlayerDialog(0, 0, 1);
  // Set before Build, which already draws the lines and calls the room's PlayersLineUpdated, so
  // the dialog can be found through the global by then.
  gMultiPlayerDialog = dialog;
  dialog->SetPicture(MultiPlayerDialog::kBackdropView);
  dialog->Build();
  dialog->Center();
  dialog->ShowSeats();
}
