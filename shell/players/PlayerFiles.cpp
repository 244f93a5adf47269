/*
 * Works on numbered profile files, finding a player by reading each number in turn and comparing
 * the name inside. Profile reads pass through ReadPlayerFileNamed, which sorts a number into
 * missing, unreadable, damaged or read; lookup, listing, picture changes and deletion build on
 * that. The sign-in functions copy a record into the Game and its slot 0, and read or write the
 * last-login setting. The computer-character functions touch no files: they work on list entries
 * whose text may carry the favourite suffix, so they strip it before matching names.
 */
#include "shell/players/PlayerFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/players/SeatData.h"

namespace players {

namespace {

constexpr int32_t kNoPicture = SignedInPlayer::kNoPicture;

// Accepts 0 to 14 or the no-picture marker. InstallFirstSignIn turns anything else into portrait
// 0.
bool ValidPicture(int32_t picture) {
  return (picture >= 0 && picture < kPictures) || picture == kNoPicture;
}

// A record is taken only when it passes the profile's acceptance check.
bool LooksComplete(const std::string& file, const std::vector<uint8_t>& bytes, UserProfile& out) {
  int32_t clamped = 0;
  ProfileCheck check = AcceptProfileBytes(bytes.data(), bytes.size(), out, &clamped);
  if (check == ProfileCheck::kShort) {
    DebugPrint("Profile %s is short (%zu bytes): skipped", file.c_str(), bytes.size());
    return false;
  }
  if (check != ProfileCheck::kAccepted) {
    DebugPrint("Profile %s is damaged (%s): skipped", file.c_str(), ProfileCheckText(check));
    return false;
  }
  if (clamped > 0)
    DebugPrint("Profile %s: %d fields out of range, brought back", file.c_str(), clamped);
  return true;
}

// The name a damaged file's first bytes carry, when they end in time.
std::string NameInBytes(const std::vector<uint8_t>& bytes) {
  // The search ends at the name field's size or at the end of a shorter file. A 3-byte file
  // holding just "Ann" has no zero byte, so its name counts as unknown.
  size_t size = std::min(bytes.size(), UserProfile::kNameSize);
  auto last = bytes.begin() + static_cast<std::ptrdiff_t>(size);
  auto end = std::find(bytes.begin(), last, uint8_t{0});
  if (end == last) return "";
  return std::string(bytes.begin(), end);
}

// The saved games of the player's folder that seat the player; the others
// (an earlier player's, unreadable ones) are kept. False when a file of
// the player's stayed.
bool RemoveSavedGames(const std::string& folder, const std::string& player) {
  bool all = true;
  for (const std::string& name : plat::ListFolder(folder, "*.sav")) {
    std::string path = folder + "\\" + name;
    std::vector<uint8_t> head;
    // A file that cannot be read is kept like one that seats other people, and neither makes the
    // result false.
    if (!ReadSavedGameSeats(path, head) || !SavedGameSeatsPerson(head.data(), head.size(), player)) {
      DebugPrint("Saved game %s does not seat %s: kept", path.c_str(), player.c_str());
      continue;
    }
    // RemoveFile stands before `all`, so one failed removal does not stop the later files from
    // being tried.
    all = plat::RemoveFile(path) && all;
  }
  return all;
}

// ReadPlayerFileState, with the name a damaged file carries.
PlayerFileState ReadPlayerFileNamed(int32_t n, UserProfile& out, std::string& damagedName) {
  damagedName.clear();
  if (n < 0 || n >= kMaxPlayers) return PlayerFileState::kMissing;
  std::string file = ProfileFileName(n);
  // Testing the name before reading tells a free number from one whose file is there but cannot be
  // read.
  if (!plat::NameTaken(file)) return PlayerFileState::kMissing;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(file, bytes)) {
    DebugPrint("Profile %s cannot be read: skipped", file.c_str());
    return PlayerFileState::kUnreadable;
  }
  if (LooksComplete(file, bytes, out)) return PlayerFileState::kRead;
  // Only a damaged file yields a name here; an unreadable one has no bytes to search.
  damagedName = NameInBytes(bytes);
  return PlayerFileState::kDamaged;
}

}  // namespace

std::string PlayerFolderName(int32_t n) {
  if (n < 0 || n >= kMaxPlayers) return "";
  return "user" + std::to_string(n);
}

PlayerFileState ReadPlayerFileState(int32_t n, UserProfile& out) {
  std::string name;
  return ReadPlayerFileNamed(n, out, name);
}

bool ReadPlayerFile(int32_t n, UserProfile& out) {
  return ReadPlayerFileState(n, out) == PlayerFileState::kRead;
}

int32_t FindPlayerFile(const std::string& name, UserProfile* out) {
  // A miss goes through all hundred numbers, reading each file that exists. If two files carry the
  // same name, the lowest number wins. `out` is written only on a match.
  for (int32_t n = 0; n < kMaxPlayers; ++n) {
    UserProfile record;
    if (!ReadPlayerFile(n, record) || record.UserName() != name) continue;
    if (out) *out = record;
    return n;
  }
  return -1;
}

int32_t FirstFreePlayerNumber() {
  for (int32_t n = 0; n < kMaxPlayers; ++n)
    if (!plat::NameTaken(ProfileFileName(n))) return n;
  return -1;
}

bool WritePlayerFile(int32_t n, const UserProfile& record) {
  std::string file = ProfileFileName(n);
  if (file.empty()) return false;
  // The copy takes the file name that fits its number while the caller's record stays unchanged.
  // That is why CreatePlayerFile also sets the name in its own record.
  UserProfile stored = record;
  stored.SetFileName(file);
  return plat::WriteWholeFileSafely(file, stored.ToBytes());
}

int32_t CreatePlayerFile(UserProfile& record) {
  int32_t n = FirstFreePlayerNumber();
  if (n < 0) return -1;
  std::string folder = PlayerFolderName(n);
  // A folder can outlive its player, because DeletePlayerFiles keeps saved games that do not seat
  // the deleted name. Such a folder is reused as it stands.
  if (!plat::FolderExists(folder))
    plat::MakeFolder(folder);
  else
    DebugPrint("Player folder %s is there already: its saved games stay whose seats are others'",
               folder.c_str());
  record.SetFileName(ProfileFileName(n));
  if (!WritePlayerFile(n, record)) return -1;
  return n;
}

bool SetPlayerFilePicture(const std::string& name, int32_t picture, UserProfile* changed) {
  // The no-picture marker is refused here, unlike in ValidPicture.
  if (picture < 0 || picture >= kPictures) return false;
  UserProfile record;
  int32_t n = FindPlayerFile(name, &record);
  if (n < 0) return false;
  if (record.picture != picture) {
    record.picture = static_cast<uint8_t>(picture);
    if (!WritePlayerFile(n, record)) return false;
  }
  if (changed) *changed = record;
  return true;
}

bool DeletePlayerFiles(const std::string& name, VIniFile* settings) {
  int32_t n = FindPlayerFile(name, nullptr);
  if (n < 0) return false;
  // The profile goes first: if it cannot be removed, the setting and the saved games have not been
  // touched yet. Once it is gone the player counts as deleted, and leftovers in the folder only
  // cause a trace line.
  if (!plat::RemoveFile(ProfileFileName(n))) {
    DebugPrint("Unable to delete profile %s", ProfileFileName(n).c_str());
    return false;
  }
  if (ReadLastLogin(settings) == name) WriteLastLogin(settings, "");
  std::string folder = PlayerFolderName(n);
  if (plat::FolderExists(folder)) {
    // The folder's removal is not tried when one of the player's own saved games stayed.
    if (!RemoveSavedGames(folder, name) || !plat::RemoveFolder(folder))
      DebugPrint("Unable to remove all of folder %s", folder.c_str());
  }
  return true;
}

std::vector<ListedPlayer> ListPlayerFiles(const std::vector<std::string>& seated,
                                          std::vector<UnusablePlayerFile>* unusable) {
  std::vector<ListedPlayer> list;
  for (int32_t n = 0; n < kMaxPlayers; ++n) {
    UserProfile record;
    std::string damagedName;
    PlayerFileState state = ReadPlayerFileNamed(n, record, damagedName);
    // Unusable files are collected before the next test skips them; missing numbers go into
    // neither list.
    if ((state == PlayerFileState::kUnreadable || state == PlayerFileState::kDamaged) && unusable)
      unusable->push_back({ProfileFileName(n), damagedName});
    if (state != PlayerFileState::kRead) continue;
    std::string name = record.UserName();
    if (std::find(seated.begin(), seated.end(), name) != seated.end()) continue;
    list.push_back({name, record.picture});
  }
  // Byte order puts capitals before small letters, so "Zoe" comes before "adam".
  std::sort(list.begin(), list.end(),
            [](const ListedPlayer& a, const ListedPlayer& b) { return a.name < b.name; });
  return list;
}

std::vector<UnusablePlayerFile> UnusableFilesNamed(const std::vector<UnusablePlayerFile>& files,
                                                   const std::string& name) {
  // Files whose name is unknown never match, not even when `name` is empty.
  std::vector<UnusablePlayerFile> named;
  for (const UnusablePlayerFile& f : files)
    if (!f.name.empty() && SameNameIgnoringCase(f.name, name)) named.push_back(f);
  return named;
}

// --- Names ---------------------------------------------------------------------

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

bool IsValidNewPlayerName(const std::string& name) {
  if (name.empty() || name.size() > kLastLoginMax) return false;
  // Only the first character is tested for its kind; the length limit above counts bytes.
  return std::isalnum(static_cast<unsigned char>(name[0])) != 0;
}

std::string ReadLastLogin(VIniFile* settings) {
  if (!settings) return "";
  // 16 bytes: the 15 characters of the longest name and the closing zero.
  char buffer[kLastLoginMax + 1] = {};
  settings->GetString(kLastLoginKey, "", buffer, static_cast<int32_t>(sizeof buffer));
  return buffer;
}

void WriteLastLogin(VIniFile* settings, const std::string& name) {
  if (!settings) return;
  settings->WriteString(kLastLoginKey, name.substr(0, kLastLoginMax).c_str());
}

// --- Signing in ----------------------------------------------------------------

bool IsSignInLobby(int32_t room) {
  return room == kRoomMainLobby || room == kRoomSpaceLobby || room == kRoomCabinLobby ||
         room == kRoomSolitaireLobby;
}

bool SignInLastPlayer(Game& game, VIniFile* settings) {
  const std::string name = ReadLastLogin(settings);
  if (name.empty()) return false;
  UserProfile record;
  const int32_t n = FindPlayerFile(name, &record);
  // Slot 0 is filled below only after the profile has been signed in, so a name without a usable
  // file returns before the slot is written.
  if (n < 0 || !game.SignInProfile(record, ProfileFileName(n))) return false;
  SignedInPlayer& slot = game.players[0];
  slot.kind = SignedInPlayer::kPerson;
  slot.picture = record.picture;
  slot.index = 0;
  slot.SetName(name);
  return true;
}

bool IsFirstSignInRoom(int32_t room) { return IsSignInLobby(room) || room == kRoomSolitaire; }

void InstallFirstSignIn(Game& game, const UserProfile& record, int32_t n, int32_t picture,
                        VIniFile* settings, bool save) {
  SignedInPlayer& slot = game.players[0];
  slot.SetName(record.UserName());
  slot.picture = static_cast<uint8_t>(ValidPicture(picture) ? picture : 0);
  slot.kind = SignedInPlayer::kPerson;
  // Slot 0 is already filled at this point in whatever room. Outside the first sign-in rooms the
  // work ends here, without signing in the profile or writing the last-login setting.
  if (!IsFirstSignInRoom(game.GetRoomNumber())) return;
  if (!game.SignInProfile(record, ProfileFileName(n))) return;
  WriteLastLogin(settings, record.UserName());
  if (save) game.SaveUserProfile();
}

bool StorePlayerPicture(Game& game, const std::string& name, int32_t picture, bool firstSignIn,
                        UserProfile* changed) {
  if (picture < 0 || picture >= kPictures) return false;
  // This path works on the game's own profile and leaves `changed` untouched.
  if (firstSignIn || name == game.GetUserName()) {
    game.profile.picture = static_cast<uint8_t>(picture);
    game.SaveUserProfile();
  } else if (!SetPlayerFilePicture(name, picture, changed)) {
    return false;
  }
  for (SignedInPlayer& slot : game.players) {
    if (slot.picture == SignedInPlayer::kNoPicture || slot.Name() != name) continue;
    slot.picture = static_cast<uint8_t>(picture);
    break;
  }
  return true;
}

// --- Computer characters -------------------------------------------------------

std::string PlainComputerName(const std::string& text) {
  static const std::string suffix = kFavoriteSuffix;
  // The size test keeps the subtraction from wrapping on short texts. Only one suffix at the very
  // end is cut: "Ann (favorite)" has 14 characters, the suffix 11, so the first 3 remain.
  if (text.size() >= suffix.size() &&
      text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
    return text.substr(0, text.size() - suffix.size());
  return text;
}

std::vector<ComputerEntry> ListComputerEntries(const UserProfile& user,
                                               std::array<uint8_t, kComputerCount>& favorites,
                                               const std::array<uint8_t, kComputerCount>& skills) {
  std::vector<ComputerEntry> list;
  for (int32_t c = 0; c < kComputerCount; ++c) {
    std::string name = Game::GetComputerName(c);
    // Copied before the duplicate test, so the working copy covers every character, even one that
    // gets no entry.
    favorites[c] = user.favoriteComputer[c] ? 1 : 0;
    // Earlier entries may carry the suffix, so plain names are compared. Of two characters with
    // the same name, the lower number keeps the entry.
    bool listed = std::any_of(list.begin(), list.end(), [&](const ComputerEntry& e) {
      return SameNameIgnoringCase(PlainComputerName(e.text), name);
    });
    if (listed || name.empty()) continue;
    // A skill above 2 is listed as 1.
    int32_t skill = skills[c] <= 2 ? skills[c] : 1;
    list.push_back({favorites[c] ? name + kFavoriteSuffix : name, c, skill});
  }
  std::sort(list.begin(), list.end(),
            [](const ComputerEntry& a, const ComputerEntry& b) { return a.text < b.text; });
  return list;
}

int32_t PickFreeComputerEntry(const std::vector<ComputerEntry>& entries,
                              const std::array<uint8_t, kComputerCount>& favorites,
                              const std::vector<int32_t>& seatedCharacters) {
  int32_t firstFree = -1;
  int32_t count = std::min<int32_t>(static_cast<int32_t>(entries.size()), kComputerCount);
  for (int32_t i = 0; i < count; ++i) {
    int32_t c = Game::FindComputerByName(PlainComputerName(entries[i].text));
    if (c < 0) continue;
    if (std::find(seatedCharacters.begin(), seatedCharacters.end(), c) != seatedCharacters.end())
      continue;
    // The working copy decides, not the suffix in the text. A free favourite ends the search,
    // while another free entry is only remembered: with entries 0 to 2 free and only 2 a
    // favourite, the result is 2.
    if (favorites[c]) return i;
    if (firstFree < 0) firstFree = i;
  }
  return firstFree;
}

void ApplyComputerSkills(const std::vector<ComputerEntry>& entries, bool applyToAll,
                         int32_t selectedSkill, std::array<uint8_t, kComputerCount>& skills) {
  if (applyToAll) {
    // An invalid choice leaves the skills as they were; it does not fall back to the entries' own
    // values.
    if (selectedSkill < 0 || selectedSkill > 2) return;
    skills.fill(static_cast<uint8_t>(selectedSkill));
    return;
  }
  for (const ComputerEntry& e : entries) {
    int32_t c = Game::FindComputerByName(PlainComputerName(e.text));
    // An entry with an unknown name or a skill outside 0 to 2 is passed over, and the stored skill
    // stays.
    if (c >= 0 && e.skill >= 0 && e.skill <= 2) skills[c] = static_cast<uint8_t>(e.skill);
  }
}

void SetComputerFavorite(ComputerEntry& entry, bool favorite,
                         std::array<uint8_t, kComputerCount>& favorites) {
  if (entry.character < 0 || entry.character >= kComputerCount) return;
  // Stripping first keeps the suffix from being added twice when a favourite is marked again.
  std::string plain = PlainComputerName(entry.text);
  entry.text = favorite ? plain + kFavoriteSuffix : plain;
  favorites[entry.character] = favorite ? 1 : 0;
}

}  // namespace players
