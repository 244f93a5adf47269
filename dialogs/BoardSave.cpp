/*
 * Writes a room's state block behind a header into numbered files, and reads it back through a
 * dialog or directly. SaveRestore is the room's way in: a quick save or a revert runs to its end
 * there, while the other modes keep the block in data until the dialog closes. The dialog then
 * uses ConfirmSave, or ReadSelectedFile followed by FinishOpen. The seat records must be set
 * before files are listed, because the listing compares them with the scanned ones. What is
 * written comes from header; scanHeader takes what is read while searching, so a scan leaves the
 * table's records alone.
 */
#include "dialogs/BoardSave.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "dialogs/BitmapFeature.h"
#include "dialogs/SaveRestoreDialog.h"
#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/PlayerFiles.h"

namespace {

constexpr uint32_t kOkBox = plat::MB_OK | plat::MB_TASKMODAL;
constexpr uint32_t kYesNoBox = plat::MB_YESNO | plat::MB_TASKMODAL;
constexpr const char* kFileErrorCaption = "File Error";
constexpr const char* kSaveCaption = "Save Game";
constexpr const char* kOpenCaption = "Open Game";
constexpr const char* kUnableToSave = "Unable to save game.";
constexpr const char* kUnableToRevert = "Unable to revert the game.";
constexpr const char* kDamagedFile =
    "This saved game is damaged or belongs to another game and cannot be opened.";
constexpr const char* kReplaceQuestion =
    "The game you have named already exists.  Do you want to replace the old one with this new "
    "one?";
constexpr const char* kTooManyGames =
    "You have too many saved games to save another.  Delete an old saved game to make room for "
    "a new one.";
constexpr const char* kUnreadableNotice =
    "These saved games could not be read, so they are not in the list (the files are left as "
    "they are):";
constexpr const char* kProfilePrefix = "user";
constexpr const char* kProfileSuffix = ".log";
// Offsets inside a player record. Byte 0 holds the kind, which decides what else counts: picture
// and name for a person, character number and skill for a computer player.
constexpr size_t kRecordPicture = 2;
constexpr size_t kRecordCharacter = 1;
constexpr size_t kRecordSkill = 3;
constexpr size_t kRecordName = 4;
constexpr int32_t kEntryWidth = 200;
constexpr int32_t kEntryPriority = 4;

BoardSave::MessageFunction gMessage = nullptr;

// The number n of a profile file "user<n>.log", or -1.
int32_t ProfileNumber(const std::string& file) {
  // Letter case is ignored, so "USER7.LOG" gives 7. "user.log" has no room for a number, and
  // "user7x.log" fails because the digits must reach right up to the suffix. A number too large
  // for 32 bits fails as well.
  size_t prefix = std::strlen(kProfilePrefix), suffix = std::strlen(kProfileSuffix);
  if (file.size() <= prefix + suffix) return -1;
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  if (lower(file.substr(0, prefix)) != kProfilePrefix ||
      lower(file.substr(file.size() - suffix)) != kProfileSuffix)
    return -1;
  int32_t n = -1;
  const char* first = file.data() + prefix;
  const char* last = file.data() + file.size() - suffix;
  auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last) return -1;
  return n >= 0 && n < players::kMaxPlayers ? n : -1;
}

// Reads at most `limit` bytes of a file; false when it does not open.
bool ReadUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  std::FILE* f = path.empty() ? nullptr : plat::OpenFile(path, "rb");
  if (!f) return false;
  // The buffer is shrunk to what was really read, so its size tells callers how long the file is.
  // Those that need a whole file ask for one byte more than they expect, which makes an overlong
  // file show up as too long instead of being cut to the right length.
  out.resize(limit);
  size_t n = std::fread(out.data(), 1, limit, f);
  std::fclose(f);
  out.resize(n);
  return true;
}

void EnableRevert(bool on) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(BoardSave::kRevertCommand, on);
}

void EndWait() {
  if (gGame) gGame->EndWait();
}

int32_t CompareTitles(Object* a, Object* b) {
  auto* x = dynamic_cast<kivListText*>(a);
  auto* y = dynamic_cast<kivListText*>(b);
  // Items that are not text entries compare as equal to everything.
  if (!x || !y) return 0;
  return strcasecmp(x->GetText(), y->GetText());
}

BoardSaveController* MakeBoardSave(BoardRoom& room) { return new BoardSave(room); }

}  // namespace

BoardSave::BoardSave(BoardRoom& owner)
    : room(owner),
      header(std::make_unique<savedgame::Header>()),
      scanHeader(std::make_unique<savedgame::Header>()) {
  EnableRevert(false);
}

BoardSave::~BoardSave() {
  // The member is emptied before the delete, so a ForgetDialog call for this dialog arriving
  // meanwhile finds no match and returns.
  if (SaveRestoreDialog* d = std::exchange(dialog, nullptr)) {
    d->Unlink();
    delete d;
  }
}

void BoardSave::SetMessageFunction(MessageFunction function) { gMessage = function; }

int32_t BoardSave::Message(const char* text, const char* caption, uint32_t flags) {
  return gMessage ? gMessage(text, caption, flags) : ShowMessageBox(text, caption, flags);
}

// --- Player records ------------------------------------------------------------------

void BoardSave::SetPlayerKind(int32_t player, uint8_t kind) {
  if (player < 0 || player >= kHeaderPlayers) return;
  header->records[static_cast<size_t>(player)][0] = kind;
}

// An empty seat's character goes into its record as it is.
static_assert(savedgame::kEmptySeatCharacter == kEmptyCharacter);

// Only the fields that belong to the new kind are written; the others keep what the seat's
// previous player left there. Readers must therefore look at byte 0 first.
void BoardSave::SetPlayerRecord(int32_t seat, BoardCharacter* character) {
  if (seat < 0 || seat >= kHeaderPlayers) return;
  auto& record = header->records[static_cast<size_t>(seat)];
  if (!character) {
    record[0] = savedgame::kNoPlayer;
  } else if (character->IsPerson()) {
    record[0] = savedgame::kPerson;
    record[kRecordPicture] = static_cast<uint8_t>(character->GetPicture());
    // The name is cut to one byte less than its field, and the field is zeroed before the copy, so
    // a terminating zero always remains and no tail of a longer earlier name survives.
    std::string name = character->GetName().substr(0, savedgame::kRecordNameSize - 1);
    std::memset(&record[kRecordName], 0, savedgame::kRecordNameSize);
    std::memcpy(&record[kRecordName], name.data(), name.size());
  } else {
    record[0] = savedgame::kComputer;
    record[kRecordCharacter] = static_cast<uint8_t>(character->GetCharacterNumber());
    record[kRecordSkill] = static_cast<uint8_t>(character->GetSkill());
  }
}

void BoardSave::ClearPlayerRecords() {
  // Changing the kind byte is enough to empty a seat; the old name, picture and skill bytes stay
  // in the record.
  for (auto& record : header->records) record[0] = savedgame::kNoPlayer;
}

bool BoardSave::GetPlayerRecord(uint8_t* record, int32_t seat) {
  if (!record || seat < 0 || seat >= kHeaderPlayers) return false;
  const auto& r = header->records[static_cast<size_t>(seat)];
  // Copies the whole record, so the caller's buffer must have room for all its bytes and not just
  // the kind.
  std::memcpy(record, r.data(), r.size());
  return true;
}

// --- Paths and files -----------------------------------------------------------------

int32_t BoardSave::CurrentGameId() const {
  Game* game = TheGame();
  if (!game) return -1;
  const SolitaireLink& link = GetSolitaireLink();
  int32_t solitaire = link.gameNumber ? link.gameNumber() : -1;
  return savedgame::GameIdOf(game->GetRoomNumber(), solitaire);
}

// The folder follows from the number in the profile's file name, so profile "user3.log" leads to
// folder "user3". Asking for a path has a side effect: a folder that does not exist yet is made,
// even when the caller only wants to look for a file.
std::string BoardSave::PathOf(const std::string& fileName) {
  Game* game = TheGame();
  if (!game || fileName.empty()) return "";
  std::string folder = players::PlayerFolderName(ProfileNumber(game->GetUserFileName()));
  if (folder.empty()) return "";
  if (!plat::FolderExists(folder)) plat::MakeFolder(folder);
  return folder + "\\" + fileName;
}

bool BoardSave::ReadFileHeader(const std::string& fileName, savedgame::Header& out,
                               bool* damaged) {
  if (damaged) *damaged = false;
  std::string path = PathOf(fileName);
  std::vector<uint8_t> bytes;
  if (!ReadUpTo(path, savedgame::kHeaderSize, bytes)) {
    // A file that cannot be opened counts as damaged only if its name is taken. A number that was
    // never used, or a player who is not signed in, is simply no file.
    if (damaged) *damaged = !path.empty() && plat::NameTaken(path);
    return false;
  }
  savedgame::ReadError error = savedgame::ReadHeader(bytes.data(), bytes.size(), out);
  if (error == savedgame::ReadError::kNone) return true;
  DebugPrint("BoardSave: %s: %s\n", fileName.c_str(), savedgame::ReadErrorText(error));
  if (damaged) *damaged = true;
  return false;
}

bool BoardSave::WriteFile(const std::string& fileName) {
  std::string path = PathOf(fileName);
  // Both parts must be ready beforehand: the header through FillHeader, and the room's block in
  // data.
  if (path.empty() || !data.data) return false;
  return plat::WriteWholeFileSafely(path, savedgame::EncodeFile(*header, data.data, data.size));
}

int32_t BoardSave::FirstFreeNumber() {
  int32_t id = CurrentGameId();
  for (int32_t n = 0; n < savedgame::kFileNumbers; ++n) {
    std::string path = PathOf(savedgame::FileName(id, n));
    // An empty path never counts as free, so -1 also comes back when nobody is signed in.
    // ConfirmSave tests for that case first in order to give the right message.
    if (!path.empty() && !plat::FileExists(path)) return n;
  }
  return -1;
}

void BoardSave::ReportRefused(savedgame::ReadError error, const std::string& fileName) {
  DebugPrint("BoardSave: refused %s (game %d): %s\n", fileName.c_str(), CurrentGameId(),
             savedgame::ReadErrorText(error));
  Message(kDamagedFile, kFileErrorCaption, kOkBox);
}

void BoardSave::SetCurrentFile(const std::string& fileName) {
  currentFileName = fileName;
  hasCurrentFile = 1;
  EnableRevert(true);
}

// The file's name is kept; hasCurrentFile alone decides whether a save or revert uses it. While a
// dialog is up the block stays too, because the dialog's operations still need it, and
// ForgetDialog drops it later.
void BoardSave::ForgetCurrentFile() {
  hasCurrentFile = 0;
  EnableRevert(false);
  // The game that owned the block is starting anew (or is being replaced).
  if (!dialog) data = SavedGameBlock();
}

// --- Header --------------------------------------------------------------------------

std::string BoardSave::GetFilePrefix() {
  // Refreshing the header is the reason the dialog's operations call this and ignore the result:
  // title, game id and same-skill flag are then those of the present moment.
  FillHeader(0);
  const char* prefix = savedgame::FilePrefix(CurrentGameId());
  return prefix ? prefix : "";
}

// The title's source depends on the mode. A quick save reuses the title stored in the current
// file, and if that file cannot be read the header keeps the title it had. Other saves take the
// text typed in the dialog, and opening takes the selected entry.
void BoardSave::FillHeader(int32_t withThumbnail) {
  if (mode == kSave && hasCurrentFile) {
    if (ReadFileHeader(currentFileName, *scanHeader)) header->SetTitle(scanHeader->Title());
  } else if (mode == kSave || mode == kSaveAs) {
    header->SetTitle(dialog && dialog->fileNameBox ? dialog->fileNameBox->GetText() : "");
  } else {
    header->SetTitle(dialog && dialog->list ? dialog->list->GetSelectedText() : "");
  }
  Game* game = TheGame();
  int32_t roomNumber = game ? game->GetRoomNumber() : -1;
  header->sameSkillForAll = game && roomNumber >= 0 &&
                                    roomNumber < static_cast<int32_t>(UserProfile::kHeaderGames) &&
                                    game->profile.sameSkillForAll[roomNumber] != 0
                                ? 1
                                : 0;
  int32_t id = CurrentGameId();
  header->gameId = static_cast<uint8_t>(id < 0 ? 0 : id);
  if (!withThumbnail || !dialog || !dialog->thumbnail) return;
  dialog->TakeThumbnail();
  const Bitmap& bitmap = dialog->thumbnail->GetBitmap();
  // Without pixels, or with rows shorter than the thumbnail's, the copy would read outside the
  // bitmap; the header then keeps its previous picture.
  if (!bitmap.GetPixels() || bitmap.GetStride() < savedgame::kThumbnailRowBytes) return;
  // Copied row by row because the bitmap is wider than the thumbnail: each source row starts a
  // full stride after the last, each target row only kThumbnailRowBytes after it.
  for (int32_t r = 0; r < savedgame::kThumbnailRows; ++r)
    std::memcpy(header->thumbnail.data() + static_cast<size_t>(r) * savedgame::kThumbnailRowBytes,
                bitmap.GetPixels() + static_cast<size_t>(r) * bitmap.GetStride(),
                savedgame::kThumbnailRowBytes);
}

// --- The room's call -----------------------------------------------------------------

void BoardSave::SaveRestore(const SavedGameBlock& block, int32_t newMode) {
  if (newMode < kSave || newMode > kRevert || !block.data || block.size == 0) return;
  if (CurrentGameId() < 0) return;
  mode = newMode;
  switch (mode) {
    case kSave:
      // A plain save needs no dialog once a file is known. Without one it falls through and asks
      // for a name like Save As.
      if (hasCurrentFile) {
        QuickSave(block);
        return;
      }
      [[fallthrough]];
    case kSaveAs:
    case kOpen:
      data = block;
      OpenDialog(mode == kOpen ? 0 : 1);
      return;
    case kRevert:
      Revert(block);
      return;
  }
}

void BoardSave::MakeDialog(int32_t saveMode) {
  DisposeDialog();
  // The member has to be set before the controls are built, since BuildDialog works on it.
  dialog = new SaveRestoreDialog(this, saveMode);
  if (dialog) BuildDialog();
}

void BoardSave::BuildDialog() {
  if (dialog) dialog->Build();
}

void BoardSave::DisposeDialog() {
  // Emptying the member first matters when one dialog replaces another: SaveRestore has already
  // put the new block into data, and a ForgetDialog call for the old dialog would otherwise clear
  // it.
  SaveRestoreDialog* d = std::exchange(dialog, nullptr);
  if (!d) return;
  d->Unlink();
  d->Hide();
  d->Dispose();
}

void BoardSave::ForgetDialog(SaveRestoreDialog* closing) {
  // A dialog that is no longer the current one must not wipe the state of its successor. Null
  // skips this test and always forgets.
  if (closing && closing != dialog) return;
  dialog = nullptr;
  data = SavedGameBlock();
  entryChosen = 0;
}

void BoardSave::OpenDialog(int32_t saveMode) {
  MakeDialog(saveMode);
  if (!dialog) {
    data = SavedGameBlock();
    return;
  }
  // The listing is needed in save mode too: ConfirmSave looks there for a title that already
  // exists, and WriteNewFile replaces only files found by it.
  int32_t kept = ListSavedGames();
  if (!saveMode) ReportUnreadableFiles();
  if (!saveMode && !kept) {
    Game* game = TheGame();
    std::string name = game ? game->GetGameName(-1) : "";
    char text[160] = {};
    std::snprintf(text, sizeof text, "You have no saved %s games.", name.c_str());
    // The dialog and the block are given up before the message box opens, so nothing of the room
    // is held while the player reads it.
    DisposeDialog();
    data = SavedGameBlock();
    Message(text, kOpenCaption, kOkBox);
    return;
  }
  dialog->Show();
  if (saveMode) {
    if (dialog->thumbnail) dialog->thumbnail->Show();
    return;
  }
  entryChosen = 1;
  if (dialog->list) dialog->list->Select(0);
}

void BoardSave::QuickSave(const SavedGameBlock& block) {
  // The dialog is made here only for the thumbnail, which FillHeader takes through it. The block
  // is held just for the write, and dialog and wait state are both ended before a failure is
  // reported.
  MakeDialog(1);
  FillHeader(1);
  data = block;
  bool written = WriteFile(currentFileName);
  data = SavedGameBlock();
  DisposeDialog();
  EndWait();
  if (!written) Message(kUnableToSave, kFileErrorCaption, kOkBox);
}

void BoardSave::Revert(const SavedGameBlock& block) {
  std::vector<uint8_t> bytes;
  if (!hasCurrentFile ||
      !ReadUpTo(PathOf(currentFileName), savedgame::kHeaderSize + block.size + 1, bytes)) {
    EndWait();
    Message(kUnableToRevert, kFileErrorCaption, kOkBox);
    return;
  }
  // The file is read straight into the room's own block, unlike in ReadSelectedFile, which goes
  // through a copy. The room rebuilds its game only when this succeeds.
  savedgame::ReadError error = savedgame::ReadFile(bytes.data(), bytes.size(), CurrentGameId(),
                                                   block.size, block.check, *header, block.data);
  EndWait();
  if (error != savedgame::ReadError::kNone) {
    ReportRefused(error, currentFileName);
    return;
  }
  hasCurrentFile = 1;
  room.RestoreGameState();
}

// --- The dialog's operations ---------------------------------------------------------

int32_t BoardSave::ConfirmSave() {
  if (!dialog || !dialog->fileNameBox || !dialog->list) return 0;
  chosenTitle = dialog->fileNameBox->GetText();
  // The cases are tested in this order because replacing needs no free number: with every number
  // taken, a listed title can still be saved over. An empty title ends without a message and
  // leaves the dialog up.
  if (dialog->list->ContainsText(chosenTitle.c_str(), 1)) {
    if (Message(kReplaceQuestion, kSaveCaption, kYesNoBox) != plat::IDYES) return 0;
    replacing = 1;
  } else if (!chosenTitle.empty() && PathOf(savedgame::FileName(CurrentGameId(), 0)).empty()) {
    // Nobody is signed in: there is no folder to save into.
    Message(kUnableToSave, kFileErrorCaption, kOkBox);
    return 0;
  } else if (!chosenTitle.empty() && FirstFreeNumber() < 0) {
    // Every number of the prefix holds a file, of this game or another.
    Message(kTooManyGames, kSaveCaption, kOkBox);
    return 0;
  }
  if (chosenTitle.empty()) return 0;
  // The dialog is hidden and the screen brought up to date before WriteNewFile, because that is
  // where the thumbnail is taken.
  dialog->Hide();
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  if (WriteNewFile()) return 1;
  // Left set, this would turn the next attempt under a new title into a replacement that finds no
  // file.
  replacing = 0;
  Message(kUnableToSave, kFileErrorCaption, kOkBox);
  return 0;
}

int32_t BoardSave::WriteNewFile() {
  GetFilePrefix();
  FillHeader(1);
  int32_t id = CurrentGameId();
  if (replacing) {
    // Only a listed file of this game is replaced, the first (lowest
    // number) whose stored title is exactly the chosen one.
    for (const std::string& name : fileNames) {
      // Titles are compared exactly here. If several listed files carry the title, the first that
      // can be written is used and the others stay as they are.
      if (!ReadFileHeader(name, *scanHeader) || scanHeader->Title() != chosenTitle) continue;
      if (!WriteFile(name)) continue;
      replacing = 0;
      SetCurrentFile(name);
      return 1;
    }
    return 0;
  }
  for (int32_t n = 0; n < savedgame::kFileNumbers; ++n) {
    std::string name = savedgame::FileName(id, n);
    std::string path = PathOf(name);
    // Each number is tested again at the time of writing, and a failed write moves on to the next.
    // With files at 0 and 1, number 2 is tried first.
    if (path.empty() || plat::FileExists(path) || !WriteFile(name)) continue;
    SetCurrentFile(name);
    return 1;
  }
  return 0;
}

int32_t BoardSave::ReadSelectedFile() {
  GetFilePrefix();
  if (!dialog || !dialog->list || !data.data) return 0;
  auto* entry = dynamic_cast<SavedGameListText*>(dialog->list->GetSelectedItem());
  if (!entry) return 0;
  std::vector<uint8_t> bytes;
  if (!ReadUpTo(PathOf(entry->GetFileName()), savedgame::kHeaderSize + data.size + 1, bytes))
    return 0;
  // The block is read into a copy, so a file that fails a check or carries another title leaves
  // the room's data and header untouched.
  std::vector<uint8_t> block(data.size);
  savedgame::ReadError error =
      savedgame::ReadFile(bytes.data(), bytes.size(), CurrentGameId(), data.size, data.check,
                          *scanHeader, block.data());
  if (error != savedgame::ReadError::kNone) {
    ReportRefused(error, entry->GetFileName());
    return 0;
  }
  if (scanHeader->Title() != chosenTitle) return 0;
  *header = *scanHeader;
  std::memcpy(data.data, block.data(), data.size);
  Game* game = TheGame();
  int32_t roomNumber = game ? game->GetRoomNumber() : -1;
  // The flag goes into the profile only in memory here; FinishOpen writes it to disk.
  if (game && roomNumber >= 0 && roomNumber < static_cast<int32_t>(UserProfile::kHeaderGames))
    game->profile.sameSkillForAll[roomNumber] = header->sameSkillForAll != 0 ? 1 : 0;
  SetCurrentFile(entry->GetFileName());
  return 1;
}

void BoardSave::FinishOpen() {
  // Call this only after ReadSelectedFile returned 1, since the room rebuilds from the block that
  // call filled.
  room.RestoreGameState();
  if (Game* game = TheGame()) game->SaveUserProfile();
}

int32_t BoardSave::DeleteSelectedFile() {
  GetFilePrefix();
  if (!dialog || !dialog->list) return 0;
  std::string text = dialog->list->GetSelectedText();
  for (size_t i = 0; i < fileNames.size(); ++i) {
    // A copy, because the erase below destroys the element while the name belongs to the file
    // being deleted.
    std::string name = fileNames[i];
    if (!ReadFileHeader(name, *scanHeader) || scanHeader->Title() != text) continue;
    // Deleting the current file also ends quick save and revert, which would otherwise go on using
    // its name.
    if (name == currentFileName) {
      currentFileName = kNoCurrentFile;
      hasCurrentFile = 0;
      EnableRevert(false);
    }
    plat::RemoveFile(PathOf(name));
    fileNames.erase(fileNames.begin() + static_cast<std::ptrdiff_t>(i));
    count = static_cast<int32_t>(fileNames.size());
    SaveRestoreDialog* d = dialog;
    d->list->RemoveText(text.c_str(), 1);
    // An empty list closes the dialog. This comes last because closing makes the controller forget
    // the dialog and the block.
    if (d->list->GetCount() == 0) d->CancelClicked();
    return 1;
  }
  return 0;
}

// Seats do not matter: a person at seat 0 now and at seat 2 in the file is a match. Names must be
// equal to the letter, computer players are ignored, and a table without a person matches no file.
int32_t BoardSave::SharesPlayers(const savedgame::Header& scanned) const {
  if (scanned.gameId != header->gameId) return 0;
  for (size_t i = 0; i < savedgame::kPlayers; ++i) {
    if (header->RecordKind(i) != savedgame::kPerson) continue;
    std::string name = header->RecordName(i);
    for (size_t j = 0; j < savedgame::kPlayers; ++j)
      if (scanned.RecordKind(j) == savedgame::kPerson && scanned.RecordName(j) == name) return 1;
  }
  return 0;
}

void BoardSave::AddListEntry(const std::string& title, const std::string& fileName) {
  if (!dialog || !dialog->list) return;
  auto* entry = new SavedGameListText();
  if (!entry) return;
  dialog->list->AddItem(entry);
  entry->Init();
  entry->SetText(title.c_str());
  // The entry carries its file's name, which is how ReadSelectedFile gets from a selected title to
  // a file.
  entry->SetFileName(fileName);
  entry->SetWidth(kEntryWidth);
  entry->SetHeight(kivListBox::kRowHeight);
  entry->SetPriority(kEntryPriority);
}

int32_t BoardSave::ListSavedGames() {
  GetFilePrefix();
  count = 0;
  fileNames.clear();
  if (dialog && dialog->list) dialog->list->RemoveAll();
  unreadable.clear();
  int32_t id = CurrentGameId();
  int32_t kept = 0;
  // Every number is tried, since deleted files leave gaps.
  for (int32_t n = 0; n < savedgame::kFileNumbers; ++n) {
    std::string name = savedgame::FileName(id, n);
    bool damaged = false;
    if (!ReadFileHeader(name, *scanHeader, &damaged)) {
      if (damaged) unreadable.push_back(name);
      continue;
    }
    if (!SharesPlayers(*scanHeader)) continue;
    kept = 1;
    fileNames.push_back(name);
    std::string title = scanHeader->Title();
    // A title is shown once, but all its files are remembered. If numbers 0 and 3 share a title,
    // the list has one entry, leading to number 0, while count is 2.
    if (dialog && dialog->list && dialog->list->ContainsText(title.c_str(), 1)) continue;
    AddListEntry(title, name);
  }
  count = static_cast<int32_t>(fileNames.size());
  if (dialog && dialog->list) dialog->list->Sort(&CompareTitles);
  return kept;
}

void BoardSave::ReportUnreadableFiles() {
  // Files told about in this run of the program.
  static std::set<std::string> told;
  std::string lines;
  // The full path is the key, so a file of the same name in another player's folder is still told
  // about.
  for (const std::string& name : unreadable)
    if (told.insert(plat::UserFolder() + "\\" + PathOf(name)).second) lines += name + "\n";
  if (lines.empty()) return;
  std::string text = std::string(kUnreadableNotice) + "\n\n" + lines;
  Message(text.c_str(), kOpenCaption, kOkBox);
}

void InstallBoardSave() { BoardRoom::SetBoardSaveFactory(&MakeBoardSave); }
