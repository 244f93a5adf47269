// The per-game data a seated person carries: the first 256 bytes of the
// person's GameBlock for the current game, loaded from the person's
// profile and written back to it, and the seat records of saved games.
// Plain functions over the profiles; the seat (BoardCharacter) calls them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/UserProfile.h"

class Game;

constexpr size_t kSeatBlockSize = UserProfile::kSeatBlockSize;
constexpr size_t kSeatRecordSize = 20;
constexpr size_t kSeatRecordNameSize = 16;

// What the seat data needs from the game: the signed-in user's profile and
// file, the other profiles by name, and the file writer.
struct SeatProfiles {
  UserProfile* user = nullptr;
  std::string userFile;
  std::function<std::unique_ptr<UserProfile>(const std::string& name, std::string* file)>
      loadByName;
  std::function<bool(const std::string& file, const std::vector<uint8_t>& bytes)> write;
};
// The game's profiles; files are replaced safely (a failed write keeps the
// old file).
SeatProfiles SeatProfilesOf(Game& game);

// The person a seat holds (isPerson false: a computer character or empty).
struct SeatPerson {
  bool isPerson = false;
  std::string name;
};

// Fills `block` from the person's profile for game room 0-17: 1 on
// success; 0 (block unchanged) for no person, another room or no profile
// of that name.
int32_t LoadSeatBlock(const SeatProfiles& profiles, int32_t room, const SeatPerson& person,
                      uint8_t* block);
// The block a game uses: the live profile block (512 bytes) for the
// user's own seat in a game room, else the seat copy.
uint8_t* SeatGameBlock(const SeatProfiles& profiles, int32_t room, const SeatPerson& person,
                       uint8_t* seatCopy);
// Writes the seat's data back to the person's profile file; nothing in a
// network game, outside game rooms, or for no person. The user's seat
// refreshes its copy from the profile and writes the whole profile.
void SaveSeatBlock(const SeatProfiles& profiles, int32_t room, bool networkGame,
                   const SeatPerson& person, uint8_t* seatCopy);

// One seat record of a saved game, its numbers checked: a character number
// outside 0-9 reads as 0, a skill outside 0-2 as 1 (intermediate), a name
// is cut at its terminator or at 15 characters.
struct SeatRecord {
  enum Kind : uint8_t { kNone = 0, kPerson = 1, kComputer = 2 };
  uint8_t kind = kNone;  // any kind above 1 is a computer character
  int32_t character = 0;
  int32_t picture = -1;  // -1 none
  int32_t skill = 1;
  std::string name;
};
// False for fewer than 20 bytes.
bool ReadSeatRecord(const uint8_t* bytes, size_t size, SeatRecord& out);

// A saved game's ten seat records follow its game id byte.
constexpr size_t kSavedSeatsOffset = 1;
constexpr size_t kSavedSeats = 10;
constexpr size_t kSavedSeatsEnd = kSavedSeatsOffset + kSavedSeats * kSeatRecordSize;
// The start of a saved-game file, up to the end of its seat records; false
// when it cannot be read.
bool ReadSavedGameSeats(const std::string& path, std::vector<uint8_t>& out);
// True when one of the seat records in `bytes` (a saved game's start) is a
// person named exactly `name`.
bool SavedGameSeatsPerson(const uint8_t* bytes, size_t size, const std::string& name);
// Stores a restored skill in the user's table for game `room`; nothing for
// a room or character outside the table.
void StoreRestoredSkill(UserProfile& user, int32_t room, int32_t character, int32_t skill);

constexpr const char* kRestoreCaption = "Open Game";
// The message for a saved game's person who has no profile any more.
std::string UnregisteredPlayerMessage(const std::string& name, bool allowsEmptySeats);
