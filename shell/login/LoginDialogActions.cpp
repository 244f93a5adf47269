// What the sign-in dialog's buttons, list, name box and boxes do.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MessageBox.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginMessage.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/AICharPreview.h"
#include "shell/players/PlayerFiles.h"
#include "shell/players/UserScroll.h"

namespace {

constexpr uint32_t kOkBox = plat::MB_TASKMODAL | plat::MB_OK;
constexpr uint32_t kQuestionBox = plat::MB_TASKMODAL | plat::MB_YESNO | plat::MB_ICONQUESTION;

}  // namespace

// --- The controls ------------------------------------------------------------------

void LoginOkayButton::DoClick(int32_t) {
  if (dialog) dialog->OkayClicked();
}

void LoginQuitButton::DoClick(int32_t) {
  if (dialog) dialog->QuitClicked();
}

void DeleteUserButton::DoClick(int32_t) {
  if (dialog) dialog->DeleteClicked();
}

void LoginNamesListBox::DoItemSelected(int32_t index) {
  if (dialog) dialog->ItemSelected(index);
}

// The old claimed flag is read before the base class runs, so only a character key that the edit
// box itself takes counts as typing. NameTyped comes after the base call because it reads the
// box's text back.
int32_t LoginNameEditBox::HandleEvent(kivEvent& event) {
  int32_t claimedBefore = event.claimed;
  int32_t claimed = EditBox::HandleEvent(event);
  if (!claimedBefore && claimed && event.type == kivEvent::kKeyChar && dialog) dialog->NameTyped();
  return claimed;
}

void LoginSkillButton::DoClick(int32_t) {
  // The button's id is the skill level itself: SkillClicked stores it in the list entry, and
  // ItemSelected hands the stored level back to SelectId.
  if (dialog) dialog->SkillClicked(GetId());
}

void LoginSkillApplyCheckBox::DoClick(int32_t) {
  if (dialog) dialog->ApplyClicked();
}

void LoginFavoriteCheckBox::DoClick(int32_t) {
  if (dialog) dialog->FavoriteClicked();
}

// --- OK --------------------------------------------------------------------------------

std::string LoginDialog::CreateQuestion(const std::string& name) const {
  // A damaged profile of that name is not in the list: a new player of the
  // same name is made only when the player says so.
  std::vector<players::UnusablePlayerFile> same = players::UnusableFilesNamed(unusableFiles, name);
  if (same.empty()) return "Create this new player?";
  // The format's length still counts its conversion marks, which the two strings replace, so the
  // sum plus one for the terminator is enough room. Only the first damaged file of that name is
  // mentioned, even when several match.
  std::vector<char> text(std::strlen(kDamagedNameQuestion) + same[0].name.size() +
                         same[0].file.size() + 1);
  std::snprintf(text.data(), text.size(), kDamagedNameQuestion, same[0].name.c_str(),
                same[0].file.c_str());
  return text.data();
}

// Tries the cases in a fixed order: nothing given, an existing or seated player, then a new one.
// False keeps the dialog open, because OkayClicked returns before closing. The player limit is
// checked only after the sign-in case, so a full list still lets its own players in.
bool LoginDialog::RunOkayOnPlayerPage() {
  std::string text = nameBox->GetText();
  LoginListText* entry = SelectedEntry();
  if (text.empty() && !entry) {
    LoginMessage(kInvalidName, "Invalid name!", kOkBox);
    return false;
  }
  int32_t found = text.empty() ? -1 : namesList->FindText(text.c_str(), 1);
  // Typed text that matches a line becomes the selection, so SignInSelected looks the player up by
  // the text of the list line and not by what was typed. With a seated name and no entry, it falls
  // back to the name box.
  if (!entry && found >= 0) {
    namesList->Select(found);
    entry = SelectedEntry();
  }
  if (entry || SeatedName(text)) {
    if (!SignInSelected()) return false;
    Game* game = TheGame();
    // Fetched only after SignInSelected has succeeded, since the name comes from the game on a
    // first sign-in and from the seat otherwise.
    std::string who = signInMode ? (game ? game->GetUserName() : "") : SeatName();
    SetPlayerPicture(who, scroller->GetPosition());
    return true;
  }
  if (!players::IsValidNewPlayerName(text)) {
    LoginMessage(kInvalidName, "Invalid name!", kOkBox);
    return false;
  }
  // listedPlayers counts the usable profiles that ListPlayers put in the list, less those deleted
  // since, so damaged files do not use up places here.
  if (listedPlayers >= players::kMaxPlayers) {
    LoginMessage(kTooManyPlayers, "New Player", kOkBox);
    return false;
  }
  if (LoginMessage(CreateQuestion(text).c_str(), "New Player!", kQuestionBox) != plat::IDYES)
    return false;
  if (CreatePlayer()) return true;
  LoginMessage("Unable to create the new player.", "Error", kOkBox);
  return false;
}

// Handles three pages. The person page signs in or creates, and may refuse to close. The person
// page opened for settings only stores the seat's name and picture again. The computer page seats
// the selected character and passes on the skill levels, or changes no seat when nothing is
// selected.
void LoginDialog::OkayClicked() {
  if (personPage && !settings) {
    if (!RunOkayOnPlayerPage()) return;
  } else if (personPage) {
    if (gMultiPlayerDialog && CurrentSeat() >= 0) {
      std::string name = SeatName();
      gMultiPlayerDialog->SetSeat(CurrentSeat(), name, scroller->GetPosition());
      SetPlayerPicture(name, scroller->GetPosition());
    }
  } else if (LoginListText* entry = SelectedEntry()) {
    if (gMultiPlayerDialog && CurrentSeat() >= 0)
      gMultiPlayerDialog->SetSeat(CurrentSeat(), entry->GetText(), kComputerListPicture);
    ApplySkillLevels();
  }
  if (gMultiPlayerDialog) {
    if (CurrentSeat() == 0) gMultiPlayerDialog->SetHostName(SeatName());
    // Seating a person without the settings page leaves the room's pending seat settings alone.
    // QuitClicked uses the same test to decide whether to drop them.
    if (!signInMode && (settings || !personPage)) ApplyRoomSettings();
  }
  // Copied before Close, so that nothing after it has to read a member of the closed dialog.
  bool first = signInMode != 0;
  okButton->SetState(kivButton::kNormal);
  Close();
  // The lobby (or the solitaire room) comes back with somebody signed in.
  Game* game = TheGame();
  if (first && game && players::IsFirstSignInRoom(game->GetRoomNumber()))
    game->RequestRoom(game->GetRoomNumber());
}

// Applying must come before removing, because the pending settings are gone afterwards. Cancel
// takes the other path: QuitClicked removes them without applying them. Without a current room
// there is nothing to do.
void LoginDialog::ApplyRoomSettings() {
  BoardRoom* room = CurrentBoardRoom();
  if (!room) return;
  int32_t index = CurrentSeatIndex();
  room->ApplySeatSettings(index);
  room->RemoveSeatSettings(index);
}

// --- Quit / Cancel and Delete --------------------------------------------------------

void LoginDialog::QuitClicked() {
  quitButton->SetState(kivButton::kNormal);
  if (signInMode) {
    Close();
    // Nobody may stay in the lobby unsigned: when the quit is declined the
    // sign-in dialog comes back.
    if (gGame && !gGame->RequestQuit(0)) OpenFirstSignIn(gGame->GetRoomNumber());
    return;
  }
  Hide();
  if (gMultiPlayerDialog && (settings || !personPage)) {
    if (BoardRoom* room = CurrentBoardRoom()) room->RemoveSeatSettings(CurrentSeatIndex());
  }
  Close();
}

void LoginDialog::DeleteClicked() {
  deleteButton->SetState(kivButton::kNormal);
  std::string text = nameBox->GetText();
  // With an empty name box the highlighted line decides. Otherwise the typed text must match a
  // line or a seated player.
  bool known = text.empty() ? SelectedEntry() != nullptr
                            : namesList->FindText(text.c_str(), 1) >= 0 || SeatedName(text);
  if (!known) {
    LoginMessage("Player does not exist.", "Cannot Delete!", kOkBox);
    return;
  }
  if (LoginMessage(kDeleteQuestion, "Delete!", kQuestionBox) != plat::IDYES) return;
  // The button goes off only when the files were really deleted and no line is left. A refused
  // deletion changes nothing here.
  if (DeleteSelectedPlayer() && namesList->GetCount() == 0) deleteButton->Disable();
}

// --- The list and the name box -----------------------------------------------------

void LoginDialog::ItemSelected(int32_t index) {
  auto* item = dynamic_cast<LoginListText*>(namesList->GetItem(index));
  if (!item) return;
  if (personPage) {
    if (item->picture >= 0) scroller->ScrollTo(item->picture);
    SetOkLabel("OK", true);
    deleteButton->Enable();
    // A name typed in another case keeps the typing; any other text goes.
    if (!players::SameNameIgnoringCase(item->GetText(), nameBox->GetText())) nameBox->SetText("");
    return;
  }
  // The lookup needs the plain name, not the text as listed. FavoriteClicked and the skill code
  // reduce the text in the same way.
  std::string name = players::PlainComputerName(item->GetText());
  int32_t c = Game::FindComputerByName(name);
  preview->ShowCharacter(c);
  plateText->SetTextClipped(name.c_str());
  textB->SetText(AICharPreview::Biography(c).c_str());
  favoriteBox->SetLabel((name + " is a favorite").c_str());
  // The range test must stand before the index, as it keeps a number outside the favorites array
  // from being used to read it.
  bool favorite = c >= 0 && c < players::kComputerCount && favorites[c];
  if (favorite)
    favoriteBox->Check();
  else
    favoriteBox->Uncheck();
  // Entries for people carry skill -1, which stands for no level, so the buttons are left as they
  // are.
  if (skillButtons && item->skill >= 0) skillButtons->SelectId(item->skill);
}

void LoginDialog::NameTyped() {
  if (!personPage || settings) return;
  // The old highlight has to go first. RunOkayOnPlayerPage prefers a selected entry to the typed
  // text, so a highlight left on one player would sign that player in although another name had
  // been typed.
  namesList->ClearSelection();
  std::string text = nameBox->GetText();
  int32_t found = text.empty() ? -1 : namesList->FindText(text.c_str(), 1);
  if (found >= 0) {
    // A seated player cannot be chosen by typing: OK is disabled and the line stays unselected.
    // The same test is repeated below for seated names that the list does not hold.
    if (SeatedName(text)) {
      okButton->Disable();
      return;
    }
    SetOkLabel("OK", true);
    deleteButton->Enable();
    namesList->Select(found);
    return;
  }
  if (SeatedName(text)) {
    okButton->Disable();
    return;
  }
  // No line and no seat has this name, so OK now means creating a player. Delete has no target,
  // and the picture choice starts again from position 0.
  SetOkLabel("New", true);
  deleteButton->Disable();
  scroller->ScrollTo(0);
  scroller->Show();
}

// --- Skill and favourite -------------------------------------------------------------

void LoginDialog::SkillClicked(int32_t id) {
  // The level is kept on the list entry only. It goes further when OK runs ApplySkillLevels.
  if (LoginListText* entry = SelectedEntry()) entry->skill = id;
}

void LoginDialog::ApplyClicked() {
  SignedInPlayer* first = gMultiPlayerDialog ? gMultiPlayerDialog->GetRecord(0) : nullptr;
  if (first) first->sameSkillForAll = 1;
}

void LoginDialog::FavoriteClicked() {
  LoginListText* entry = SelectedEntry();
  if (!entry) return;
  players::ComputerEntry e;
  e.text = entry->GetText();
  e.character = Game::FindComputerByName(players::PlainComputerName(e.text));
  players::SetComputerFavorite(e, !favoriteBox->IsChecked(), favorites);
  // The text is written back from the entry given to SetComputerFavorite, so a change made to it
  // there shows in the list.
  entry->SetText(e.text.c_str());
}
