// The registered players' files. Every player is one profile file
// "user%d.log" (n 0-99) holding one UserProfile record, beside a folder
// "user%d" with the player's saved games (".sav"). There is no index: the
// players are found by trying the hundred numbers in order. File and folder
// names come only from the number, never from a typed name.
//
// Also the computer characters' list entries of the sign-in dialog (names,
// favourites, skills) and the "LastLogin" setting. Plain functions over the
// files and plain data; the sign-in dialog calls them.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/UserProfile.h"

class Game;
class VIniFile;

namespace players {

constexpr int32_t kMaxPlayers = 100;
constexpr int32_t kPictures = 15;  // portraits 0-14
constexpr int32_t kComputerPicture = -2;
constexpr int32_t kComputerCount = 10;
constexpr const char* kFavoriteSuffix = " (favorite)";
constexpr const char* kLastLoginKey = "LastLogin";
constexpr size_t kLastLoginMax = 15;  // the longest name a profile holds

// "user%d" for n 0-99 (the player's saved-games folder), else "".
std::string PlayerFolderName(int32_t n);

// What stands under the name of profile n.
enum class PlayerFileState : uint8_t {
  kMissing,     // nothing of that name: the number is free
  kRead,        // a whole player's record
  kUnreadable,  // something that cannot be read (no permission, a folder, ...)
  kDamaged,     // a file that fails the profile's acceptance check
};
// Reads profile n through the profile's acceptance check (fields outside
// their ranges come back into them). Nothing is taken from a file that is
// not kRead; unreadable and damaged files get a trace line.
PlayerFileState ReadPlayerFileState(int32_t n, UserProfile& out);
// ReadPlayerFileState(n, out) == kRead.
bool ReadPlayerFile(int32_t n, UserProfile& out);

// A profile file that holds a number but no usable player.
struct UnusablePlayerFile {
  std::string file;  // "user%d.log"
  std::string name;  // the name its first bytes carry, "" when unknown
};
// The number of the first profile whose name is exactly `name` (filled
// into `out` when given), or -1.
int32_t FindPlayerFile(const std::string& name, UserProfile* out);
// The first number under whose profile name nothing stands (a file the
// game cannot read, or a folder of that name, keeps its number), or -1.
int32_t FirstFreePlayerNumber();
// Writes the record as profile n (a failed write leaves the old file).
bool WritePlayerFile(int32_t n, const UserProfile& record);

// Creates a player from a filled record: takes the first free number,
// makes its folder, stores the file name in the record and writes it.
// Returns the number, or -1 (nothing written) when no number is free or the
// file cannot be written.
int32_t CreatePlayerFile(UserProfile& record);

// Stores a picture (0-14) in the named player's file; the file is written
// only when the picture changes. True when the file holds that picture
// afterwards; `changed` (when given) receives the record.
bool SetPlayerFilePicture(const std::string& name, int32_t picture, UserProfile* changed);

// Deletes the named player (exact name): the profile file, the player's
// saved games in the player's folder, and the folder when nothing else is
// left in it. A saved game is the player's when one of its seats is a
// person of that name: files of an earlier player of the same number (or
// files that cannot be read) stay. "LastLogin" is emptied when it names
// the player. False (nothing changed) when no profile carries the name or
// the profile file cannot be removed.
bool DeletePlayerFiles(const std::string& name, VIniFile* settings);

// A registered player as the names list shows it.
struct ListedPlayer {
  std::string name;
  int32_t picture = 0;
};
// The complete profiles, except those named (exactly) in `seated`, sorted
// by name in byte order; the profile files that hold a number but no
// usable player go to `unusable` (when given), in number order.
std::vector<ListedPlayer> ListPlayerFiles(const std::vector<std::string>& seated,
                                          std::vector<UnusablePlayerFile>* unusable = nullptr);
// The unusable profile files whose name is `name` ignoring case.
std::vector<UnusablePlayerFile> UnusableFilesNamed(const std::vector<UnusablePlayerFile>& files,
                                                   const std::string& name);

// --- Names ---------------------------------------------------------------------

bool SameNameIgnoringCase(const std::string& a, const std::string& b);
// A new player's name: 1-15 characters, starting with a letter or digit.
bool IsValidNewPlayerName(const std::string& name);
// "LastLogin" (at most 15 characters; "" when missing).
std::string ReadLastLogin(VIniFile* settings);
// Writes "LastLogin", cut to 15 characters.
void WriteLastLogin(VIniFile* settings, const std::string& name);

// --- Signing in ----------------------------------------------------------------

// The lobbies whose sign-in installs the profile as the game's user:
// the main, space, cabin and solitaire lobbies.
bool IsSignInLobby(int32_t room);
// The rooms that ask for a player when nobody is signed in, and whose first
// sign-in installs the profile: the sign-in lobbies and the solitaire room
// (which the "Room" setting can start in).
bool IsFirstSignInRoom(int32_t room);
// Signs in the player the settings name as the last one ("LastLogin"),
// from that player's profile file: true when a player was signed in. A file
// that is short or damaged counts as no player.
bool SignInLastPlayer(Game& game, VIniFile* settings);
// First sign-in of profile n: slot 0 holds the person with `picture`; in a
// first sign-in room the record becomes the game's profile, "LastLogin" its
// name, and (when `save`) the profile is written back.
void InstallFirstSignIn(Game& game, const UserProfile& record, int32_t n, int32_t picture,
                        VIniFile* settings, bool save);

// Stores a player's picture (0-14). In first sign-in mode, or for the
// signed-in user, it goes into the game's profile, which is saved; for
// another player into that player's file (SetPlayerFilePicture, `changed`
// receiving the record when the file holds the picture). Either way the
// first signed-in slot of that name that has a picture shows it. False for
// a picture outside 0-14 or another player without a profile.
bool StorePlayerPicture(Game& game, const std::string& name, int32_t picture, bool firstSignIn,
                        UserProfile* changed);

// --- Computer characters -------------------------------------------------------

// One computer character in the names list.
struct ComputerEntry {
  std::string text;  // the name, + " (favorite)" for a favourite
  int32_t character = 0;
  int32_t skill = 1;  // 0-2
};
// The name without " (favorite)".
std::string PlainComputerName(const std::string& text);
// The ten characters, favourites marked (the working copy is set from the
// profile's flags), each with its skill from `skills` (a seat's skill or
// the skill copy, as the caller gathers them), sorted by text in byte
// order; a name already listed (case ignored) is not added again.
std::vector<ComputerEntry> ListComputerEntries(const UserProfile& user,
                                               std::array<uint8_t, kComputerCount>& favorites,
                                               const std::array<uint8_t, kComputerCount>& skills);
// The entry a new seat gets: the first (in list order) whose character no
// seat holds and that is a favourite, else the first free one, else -1.
int32_t PickFreeComputerEntry(const std::vector<ComputerEntry>& entries,
                              const std::array<uint8_t, kComputerCount>& favorites,
                              const std::vector<int32_t>& seatedCharacters);
// Stores the skills chosen on the computer page into the skill copy: all
// ten get `selectedSkill` when `applyToAll`, else each entry its own.
void ApplyComputerSkills(const std::vector<ComputerEntry>& entries, bool applyToAll,
                         int32_t selectedSkill, std::array<uint8_t, kComputerCount>& skills);
// Marks or unmarks a favourite in its entry's text and the working copy.
void SetComputerFavorite(ComputerEntry& entry, bool favorite,
                         std::array<uint8_t, kComputerCount>& favorites);

}  // namespace players
