/*
 * Moves a seated person's game data between profile and seat, and decodes the seat records of
 * saved games. The signed-in user is handled apart from everyone else: the user's data lives in
 * the profile already in memory, while another person's profile is loaded by name for each call
 * and dropped afterwards. So for the user the profile is the master and the seat copy follows it,
 * and for others the seat copy is the master until SaveSeatBlock writes it back.
 */
#include "shell/players/SeatData.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "shell/Game.h"
#include "shell/ProfileTables.h"
#include "shell/RoomNumbers.h"
#include "shell/players/CharacterSpeech.h"

namespace {

bool IsUsersSeat(const SeatProfiles& profiles, const SeatPerson& person) {
  return person.isPerson && profiles.user != nullptr && !person.name.empty() &&
         person.name == profiles.user->UserName();
}

}  // namespace

// The result points into `game` and its loader captures it by reference, so it must not outlive
// the game. The user's file name is a copy taken now and does not follow later changes.
SeatProfiles SeatProfilesOf(Game& game) {
  SeatProfiles p;
  p.user = &game.profile;
  p.userFile = game.GetUserFileName();
  p.loadByName = [&game](const std::string& name, std::string* file) {
    return game.LoadProfileByName(name, file);
  };
  p.write = [](const std::string& file, const std::vector<uint8_t>& bytes) {
    return plat::WriteWholeFileSafely(file, bytes);
  };
  return p;
}

int32_t LoadSeatBlock(const SeatProfiles& profiles, int32_t room, const SeatPerson& person,
                      uint8_t* block) {
  if (!person.isPerson || !IsGameRoom(room) || block == nullptr) return 0;
  if (profiles.user != nullptr && person.name == profiles.user->UserName()) {
    std::memcpy(block, profiles.user->GameBlock(room), kSeatBlockSize);
    return 1;
  }
  if (!profiles.loadByName) return 0;
  // The profile is freed on return, so its block has to be copied out, not pointed to.
  std::unique_ptr<UserProfile> other = profiles.loadByName(person.name, nullptr);
  if (!other) return 0;
  std::memcpy(block, other->GameBlock(room), kSeatBlockSize);
  return 1;
}

// Changes made through the returned pointer go straight into the user's profile, but for other
// seats only into `seatCopy`, which reaches a file when SaveSeatBlock runs.
uint8_t* SeatGameBlock(const SeatProfiles& profiles, int32_t room, const SeatPerson& person,
                       uint8_t* seatCopy) {
  if (IsGameRoom(room) && IsUsersSeat(profiles, person)) return profiles.user->GameBlock(room);
  return seatCopy;
}

void SaveSeatBlock(const SeatProfiles& profiles, int32_t room, bool networkGame,
                   const SeatPerson& person, uint8_t* seatCopy) {
  if (networkGame || !IsGameRoom(room) || !person.isPerson || seatCopy == nullptr) return;
  if (profiles.user != nullptr && person.name == profiles.user->UserName()) {
    // The copy runs from profile to seat, the reverse of the branch for other persons below;
    // turning it round would overwrite the live data with the older seat copy.
    std::memcpy(seatCopy, profiles.user->GameBlock(room), kSeatBlockSize);
    if (profiles.write && !profiles.userFile.empty())
      profiles.write(profiles.userFile, profiles.user->ToBytes());
    return;
  }
  if (!profiles.loadByName) return;
  std::string file;
  std::unique_ptr<UserProfile> other = profiles.loadByName(person.name, &file);
  // Without a file name there is nowhere to write the changed profile, so the seat's data is
  // dropped.
  if (!other || file.empty()) return;
  std::memcpy(other->GameBlock(room), seatCopy, kSeatBlockSize);
  if (profiles.write) profiles.write(file, other->ToBytes());
}

bool ReadSeatRecord(const uint8_t* bytes, size_t size, SeatRecord& out) {
  if (bytes == nullptr || size < kSeatRecordSize) return false;
  SeatRecord r;
  r.kind = bytes[0];
  // The condition covers both comparisons: numbers below kComputerCharacters and the
  // kEmptyCharacter marker pass unchanged, and anything else becomes 0.
  r.character = bytes[1] < kComputerCharacters || bytes[1] == kEmptyCharacter ? bytes[1] : 0;
  r.picture = bytes[2] == 255 ? -1 : bytes[2];
  r.skill = bytes[3] <= 2 ? bytes[3] : 1;
  const char* name = reinterpret_cast<const char*>(bytes + 4);
  // The stored name may fill its field without a terminator, so the scan is bounded by length and
  // not left to a string function.
  size_t length = 0;
  while (length < UserProfile::kNameSize - 1 && name[length] != '\0') ++length;
  r.name.assign(name, length);
  out = r;
  return true;
}

bool ReadSavedGameSeats(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  std::FILE* f = plat::OpenFile(path, "rb");
  if (f == nullptr) return false;
  out.resize(kSavedSeatsEnd);
  // Shrinks the buffer to the bytes actually read. A file shorter than 201 bytes still returns
  // true, and SavedGameSeatsPerson then turns it down by size.
  out.resize(std::fread(out.data(), 1, out.size(), f));
  std::fclose(f);
  return true;
}

bool SavedGameSeatsPerson(const uint8_t* bytes, size_t size, const std::string& name) {
  if (bytes == nullptr || size < kSavedSeatsEnd || name.empty()) return false;
  for (size_t s = 0; s < kSavedSeats; ++s) {
    SeatRecord r;
    // Record s starts at 1 + 20 * s, so seat 3 is at 61 and the last one ends at 201.
    if (ReadSeatRecord(bytes + kSavedSeatsOffset + s * kSeatRecordSize, kSeatRecordSize, r) &&
        r.kind == SeatRecord::kPerson && r.name == name)
      return true;
  }
  return false;
}

void StoreRestoredSkill(UserProfile& user, int32_t room, int32_t character, int32_t skill) {
  bool inTable = room >= 0 && static_cast<size_t>(room) < UserProfile::kHeaderGames &&
                 character >= 0 && character < 10;
  if (!inTable) return;
  // Clamps to the nearest end, so 7 becomes 2 here, whereas ReadSeatRecord reads 7 as 1.
  user.computerSkill[room][character] = static_cast<uint8_t>(std::clamp(skill, 0, 2));
}

std::string UnregisteredPlayerMessage(const std::string& name, bool allowsEmptySeats) {
  if (allowsEmptySeats)
    return name +
           ", who was a player in this saved game, is no longer registered.  The game "
           "will be opened as a single-player game.";
  return name +
         ", who was a player in this saved game, is no longer registered and will be "
         "replaced with a computer player.";
}
