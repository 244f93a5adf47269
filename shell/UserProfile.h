// The player profile record: one file "user%d.log" per registered player,
// holding exactly one record of 10,240 bytes (little-endian): the player's
// name and portrait, preferences, the computer characters' skills, per-game
// flags, and one 512-byte GameBlock of options and statistics per game.
//
// The record is kept as typed fields in memory and written and read field by
// field at the offsets of the file layout (ToBytes / FromBytes). The game
// blocks are opaque here: each game's own code gives them a layout, reading
// and writing them through GetProfileGameBlock / SetProfileGameBlock.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/RoomNumbers.h"

// The chat window's settings, copied as a whole to and from the window.
struct ChatSettings {
  static constexpr size_t kSize = 168;
  static constexpr size_t kGames = 15;
  struct Position {
    int32_t x = -1, y = -1;  // -1: not yet placed
  };

  int32_t logShown = 0;
  int32_t balloonsShown = 1;
  int32_t fade = 1;
  int16_t logScrollDelay = 30;
  int16_t balloonHoldTime = 5;
  std::array<Position, kGames> positions{};  // chat window position per game
  std::array<int16_t, kGames> logLines{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
};

class UserProfile {
 public:
  static constexpr size_t kSize = 10240;
  static constexpr size_t kNameSize = 16;      // at most 15 characters
  static constexpr size_t kFileNameSize = 15;  // "user%d.log"
  static constexpr size_t kHeaderGames = 20;   // per-game arrays of the header
  static constexpr size_t kCharacters = 20;    // per-character arrays (0-9 used)
  static constexpr size_t kReservedSize = 248;
  static constexpr size_t kGameBlockOffset = 1024;
  static constexpr size_t kGameBlockSize = 512;
  // The part of a block that travels with a person seated at a table.
  static constexpr size_t kSeatBlockSize = 256;

  // Every field 0 (an empty record, not the defaults: see InitProfileDefaults).
  UserProfile() = default;

  // The record in its file layout, kSize bytes.
  std::vector<uint8_t> ToBytes() const;
  // Reads the first kSize bytes; false (and the record unchanged) when
  // fewer are given. Both names are cut to fit their fields.
  bool FromBytes(const uint8_t* data, size_t size);

  std::string UserName() const;
  std::string FileName() const;
  // Stores a name cut to 15 characters.
  void SetUserName(const std::string& name);
  // Stores a file name cut to 14 characters.
  void SetFileName(const std::string& name);
  // The block of game 0-17, or null for any other number.
  uint8_t* GameBlock(int32_t game);
  const uint8_t* GameBlock(int32_t game) const;

  char userName[kNameSize] = {};
  uint8_t picture = 0;  // portrait 0-14; 255 none
  char fileName[kFileNameSize] = {};
  int32_t animations = 0;
  int32_t musicOn = 0;
  int32_t soundEffects = 0;
  int32_t characterSpeech = 0;
  int32_t listEntryFlag = 0;  // written as 1; carried in the sign-in player list
  int32_t gameSpeed = 0;
  int32_t chatterLevel = 0;
  int32_t musicSelection = 0;
  int32_t background = 0;
  int32_t cardBack = 0;
  int32_t cardFaceSet = 0;
  int32_t locationRoom = 0;
  int8_t cabinSeason = 0;
  uint8_t computerSkill[kHeaderGames][kCharacters] = {};  // [game][character]
  int32_t sameSkillForAll[kHeaderGames] = {};
  uint8_t favoriteComputer[kCharacters] = {};
  uint8_t showGettingStarted[kHeaderGames] = {};
  ChatSettings chatSettings;
  int32_t lastGame = 0;
  uint8_t reserved[kReservedSize] = {};
  uint8_t gameBlocks[kGameCount][kGameBlockSize] = {};
};

// Why the bytes of a profile file were not taken as a player's record.
enum class ProfileCheck : uint8_t {
  kAccepted,
  kShort,       // fewer than the record's 10,240 bytes
  kNoName,      // an empty name
  kBadPicture,  // a picture the portraits cannot show (0-14 or 255 none)
};
// The trace text of a reason.
const char* ProfileCheckText(ProfileCheck check);

// The acceptance check of every profile file read from disk: the whole
// record, with a name and a picture the portraits can show; every header
// field then comes back into its range (ClampProfileFields; how many were
// out of range goes to `clamped`). On refusal `out` is left as it was.
ProfileCheck AcceptProfileBytes(const uint8_t* data, size_t size, UserProfile& out,
                                int32_t* clamped = nullptr);
// Brings every header field outside the range the record allows back to a
// value the game can use (flags to 0 or 1, numbers clamped, unknown
// choices to their defaults); returns how many fields changed. The game
// blocks are each game's own and are checked where they are read.
int32_t ClampProfileFields(UserProfile& record);

// Fills the header with the defaults (the blocks are left as they are).
// The lobby field takes the current room when that is the space or the
// cabin lobby.
void InitProfileDefaults(UserProfile& record, int32_t currentRoom);
// Sets the default fields of one game's block and clears its statistics;
// fields the defaults do not name keep their values. `solitaireGame` is the
// solitaire game whose statistics are cleared (-1: the last game the block
// records). Games outside 0-17 change nothing.
void InitProfileGameBlock(UserProfile& record, int32_t game, int32_t solitaireGame);
// Clears the statistics fields of one game in a 512-byte copy of its block.
void ClearProfileGameStats(int32_t game, uint8_t* block, int32_t solitaireGame);

// Copies the first `length` bytes of block `game` into the buffer; returns
// `length`. A game outside 0-17 or a length outside 0-512 copies nothing
// and returns 0.
int32_t GetProfileGameBlock(int32_t game, const UserProfile& record, void* buffer, int32_t length);
// Zeroes block `game` and copies `length` bytes of data into its start;
// returns 0. A game outside 0-17 or a length outside 0-512 changes nothing
// and returns -1.
int32_t SetProfileGameBlock(int32_t game, UserProfile& record, const void* data, int32_t length);

// Little-endian fields inside a game's block (0 outside the block).
int32_t GameBlockI16(const UserProfile& record, int32_t game, size_t offset);
int32_t GameBlockI32(const UserProfile& record, int32_t game, size_t offset);

// "user%d.log" for n = 0-99, the only names a profile file can have.
std::string ProfileFileName(int32_t n);
bool IsProfileFileName(const std::string& name);
