// The sign-in dialog's work on the profile files: creating, signing in,
// pictures, deleting, and the lists of players and computer characters.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/controls/kivText.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginMessage.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/PlayerFiles.h"
#include "shell/players/UserScroll.h"

namespace {

constexpr int32_t kLinePriority = 4;
constexpr int32_t kLineHeight = 15;

// Null when there is no application object.
VIniFile* SettingsFile() { return gApplication ? gApplication->settings : nullptr; }

// People first after the computer characters; then by text in byte order.
int32_t CompareLoginListItems(Object* a, Object* b) {
  // Items of another type compare as equal, so they are given no order of their own.
  auto* x = dynamic_cast<LoginListText*>(a);
  auto* y = dynamic_cast<LoginListText*>(b);
  if (!x || !y) return 0;
  // A picture of zero or more marks a person. A person "Adam" with picture 3 therefore sorts after
  // a computer character "Zed", whose picture is negative. Within one group upper case comes
  // first: "Zoe" is before "adam", as Z is 90 and a is 97.
  bool px = x->picture >= 0, py = y->picture >= 0;
  if (px != py) return px ? 1 : -1;
  std::string tx = x->GetText(), ty = y->GetText();
  return tx < ty ? -1 : (tx == ty ? 0 : 1);
}

std::vector<std::string> SeatedNames() {
  std::vector<std::string> names;
  if (!gMultiPlayerDialog) return names;
  for (int32_t line = 0; line < MultiPlayerDialog::kLines; ++line) {
    SignedInPlayer* r = gMultiPlayerDialog->GetRecord(line);
    if (r && r->kind != SignedInPlayer::kEmpty && r->name[0]) names.push_back(r->Name());
  }
  return names;
}

std::vector<int32_t> SeatedCharacters() {
  std::vector<int32_t> found;
  if (!gMultiPlayerDialog) return found;
  for (int32_t line = 0; line < MultiPlayerDialog::kLines; ++line) {
    SignedInPlayer* r = gMultiPlayerDialog->GetRecord(line);
    // A kind below kComputerCount is itself the character's number. ListComputerCharacters relies
    // on the same rule when it uses kind as an index.
    if (r && r->kind < players::kComputerCount) found.push_back(r->kind);
  }
  return found;
}

}  // namespace

// The item joins the list before it is initialised and filled. Its picture later tells people from
// computer characters when sorting, and a skill of -1 means that it has no level.
LoginListText* LoginDialog::AddEntry(const std::string& text, int32_t picture, int32_t skillLevel) {
  auto* item = new LoginListText();
  namesList->AddItem(item);
  item->Init();
  item->SetText(text.c_str());
  item->SetHeight(kLineHeight);
  item->SetPriority(kLinePriority);
  item->picture = picture;
  item->skill = skillLevel;
  return item;
}

void LoginDialog::SignInPerson(const UserProfile& record, int32_t number, int32_t picture) {
  Game* game = TheGame();
  if (!game) return;
  if (signInMode) {
    // The last argument is false here and true in SignInSelected, which makes its own call on a
    // first sign-in. SignInSelected therefore reaches this method only to fill a seat.
    players::InstallFirstSignIn(*game, record, number, picture, SettingsFile(), false);
    return;
  }
  if (gMultiPlayerDialog) {
    gMultiPlayerDialog->SetSeat(CurrentSeat(), record.UserName(), picture);
    if (CurrentSeat() == 0) gMultiPlayerDialog->SetHostProfile(record);
  }
}

int32_t LoginDialog::CreatePlayer() {
  Game* game = TheGame();
  if (!game) return 0;
  UserProfile record;
  // The defaults go in first, so the name, picture and season set below are not overwritten by
  // them.
  game->InitUserProfile(record);
  record.SetUserName(nameBox->GetText());
  int32_t picture = scroller->GetPosition();
  record.picture = static_cast<uint8_t>(picture);
  if (game->GetRoomNumber() == kRoomCabinLobby) record.cabinSeason = cabinSeason;
  int32_t n = players::CreatePlayerFile(record);
  // A negative number means that no file was made. The members below are set only after this test,
  // so a failure leaves them, the seat and the signed-in player as they were.
  if (n < 0) return 0;
  newFileName = ProfileFileName(n);
  folderName = players::PlayerFolderName(n);
  profileBuffer = record;
  SignInPerson(record, n, picture);
  return 1;
}

// Looks the player up by the selected line, or by the name box when nothing is selected. A result
// of 0 means that nobody was signed in, and RunOkayOnPlayerPage then keeps the dialog open.
int32_t LoginDialog::SignInSelected() {
  Game* game = TheGame();
  if (!game) return 0;
  LoginListText* entry = SelectedEntry();
  std::string name = entry ? entry->GetText() : nameBox->GetText();
  UserProfile record;
  int32_t n = players::FindPlayerFile(name, &record);
  if (n < 0) return 0;
  profileBuffer = record;
  int32_t picture = scroller->GetPosition();
  if (signInMode) {
    players::InstallFirstSignIn(*game, record, n, picture, SettingsFile(), true);
    return 1;
  }
  SignInPerson(record, n, picture);
  return 1;
}

void LoginDialog::SetPlayerPicture(const std::string& name, int32_t picture) {
  Game* game = TheGame();
  if (!game) return;
  bool user = signInMode || name == game->GetUserName();
  UserProfile changed;
  if (!players::StorePlayerPicture(*game, name, picture, signInMode != 0, &changed)) return;
  // SignInPerson gave the Players dialog the profile as it was before this picture was stored. For
  // a host who is not the game's own user, the changed profile replaces it.
  if (!user && gMultiPlayerDialog && CurrentSeat() == 0)
    gMultiPlayerDialog->SetHostProfile(changed);
}

int32_t LoginDialog::DeleteSelectedPlayer() {
  LoginListText* entry = SelectedEntry();
  if (!entry) return 0;
  // The name is copied while the entry is still in the list, because it is needed for the files
  // and for the name box.
  std::string name = entry->GetText();
  // The files go first. If that fails, the line, the count and the name box all stay, so the list
  // still shows the player.
  if (!players::DeletePlayerFiles(name, SettingsFile())) return 0;
  if (name == nameBox->GetText()) nameBox->SetText("");
  namesList->RemoveItem(entry->GetIndex());
  // Keeps the count in step with the list, so the place is free again for the kMaxPlayers test.
  if (listedPlayers > 0) --listedPlayers;
  // The selection is asked for again, since the entry that was selected has just been removed.
  if (!SelectedEntry()) scroller->ScrollTo(0);
  if (namesList->GetCount() == 0) {
    SetOkLabel("New", false);
    quitButton->Enable();
  }
  return 1;
}

// Can be run again at any time, as it clears the list, the count and the damaged files before
// filling them. CreateQuestion and ReportUnusableFiles work from the unusableFiles collected here,
// so this has to run before them.
void LoginDialog::ListPlayers() {
  namesList->RemoveAll();
  listedPlayers = 0;
  unusableFiles.clear();
  for (const players::ListedPlayer& p : players::ListPlayerFiles(SeatedNames(), &unusableFiles)) {
    AddEntry(p.name, p.picture, -1);
    ++listedPlayers;
  }
  namesList->SetTopIndex(0);
}

void LoginDialog::ReportUnusableFiles() {
  // Profile files told about in this run of the program.
  static std::set<std::string> told;
  std::string lines;
  for (const players::UnusablePlayerFile& f : unusableFiles) {
    // insert reports false for a path already told about, so each file is announced once per run.
    // The folder is part of the key: the same file name in another user folder is announced again.
    if (!told.insert(plat::UserFolder() + "/" + f.file).second) continue;
    // A file "a.dat" with the readable name "Ann" gives the line "a.dat (Ann)". Without a name
    // only the file is shown.
    lines += f.name.empty() ? f.file + "\n" : f.file + " (" + f.name + ")\n";
  }
  if (lines.empty()) return;
  std::vector<char> text(std::strlen(kUnusableNotice) + lines.size() + 1);
  std::snprintf(text.data(), text.size(), kUnusableNotice, lines.c_str());
  LoginMessage(text.data(), kUnusableCaption, plat::MB_TASKMODAL | plat::MB_OK);
}

void LoginDialog::ListComputerCharacters() {
  namesList->RemoveAll();
  Game* game = TheGame();
  if (!game) return;
  std::array<uint8_t, players::kComputerCount> skills{};
  // Levels start from the Players dialog's copy, or at 1 for everyone without that dialog. The
  // loop below then lets the level of a seated character override its entry.
  if (gMultiPlayerDialog)
    skills = gMultiPlayerDialog->GetSkillCopy();
  else
    skills.fill(1);
  for (int32_t line = 0; gMultiPlayerDialog && line < MultiPlayerDialog::kLines; ++line) {
    SignedInPlayer* r = gMultiPlayerDialog->GetRecord(line);
    if (r && r->kind < players::kComputerCount) skills[r->kind] = r->skill;
  }
  for (const players::ComputerEntry& e :
       players::ListComputerEntries(game->profile, favorites, skills))
    AddEntry(e.text, kComputerListPicture, e.skill);
  // The entries all have the same picture value, so the comparison comes down to their text.
  namesList->Sort(CompareLoginListItems);
}

int32_t LoginDialog::PickFreeComputer() const {
  std::vector<players::ComputerEntry> entries;
  for (int32_t i = 0; i < namesList->GetCount(); ++i) {
    // No line is skipped, so entry i stays line i of the list.
    std::string text = namesList->GetItemText(i);
    entries.push_back({text, Game::FindComputerByName(players::PlainComputerName(text)), 1});
  }
  return players::PickFreeComputerEntry(entries, favorites, SeatedCharacters());
}

// Gathers the level held on each list entry, which is where SkillClicked left it, and passes them
// on together. The selected entry's level goes along for the apply-to-all choice, or -1 without a
// selection. The profile is saved last, after the levels have been applied.
void LoginDialog::ApplySkillLevels() {
  Game* game = TheGame();
  if (!gMultiPlayerDialog || !game) return;
  std::vector<players::ComputerEntry> entries;
  for (int32_t i = 0; i < namesList->GetCount(); ++i) {
    auto* item = dynamic_cast<LoginListText*>(namesList->GetItem(i));
    if (!item) continue;
    std::string text = item->GetText();
    entries.push_back(
        {text, Game::FindComputerByName(players::PlainComputerName(text)), item->skill});
  }
  LoginListText* selected = SelectedEntry();
  players::ApplyComputerSkills(entries, IsApplyToAllChecked(), selected ? selected->skill : -1,
                               gMultiPlayerDialog->GetSkillCopy());
  game->SaveUserProfile();
}
