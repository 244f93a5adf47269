// The saved-game file: a fixed header (game id, ten player records, the
// same-skill flag, the title and a thumbnail picture) followed directly by
// the game's state block. There is no magic number or version: a file is
// known by its name ("<prefix><n>.sav", n 0-99) and its game id byte.
//
// Files come from the disk and are not trusted: the reader checks every
// header field the game later uses and refuses a short, long or damaged
// file as a whole, so a refused file changes nothing. Plain functions over
// bytes; BoardSave uses them for every file it touches.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace savedgame {

constexpr size_t kPlayers = 10;
constexpr size_t kRecordSize = 20;
constexpr size_t kRecordNameSize = 16;
constexpr size_t kTitleSize = 33;
constexpr size_t kMaxTitleLength = 31;  // the longest title the dialog takes
constexpr int32_t kThumbnailRows = 156;
constexpr int32_t kThumbnailRowBytes = 624;  // 312 pixels of 2 bytes
constexpr int32_t kThumbnailPixels = 312;
constexpr int32_t kThumbnailShownWidth = 208;
constexpr size_t kThumbnailSize = static_cast<size_t>(kThumbnailRows) * kThumbnailRowBytes;

// Offsets in the file.
constexpr size_t kGameIdOffset = 0;
constexpr size_t kRecordsOffset = 1;
constexpr size_t kSameSkillOffset = 201;
constexpr size_t kTitleOffset = 202;
constexpr size_t kThumbnailOffset = 235;
constexpr size_t kHeaderSize = kThumbnailOffset + kThumbnailSize;  // 97,579
static_assert(kHeaderSize == 97579);

constexpr int32_t kFileNumbers = 100;  // n 0-99 of "<prefix><n>.sav"
constexpr size_t kFileNameSize = 13;   // the longest name, "MJclas99.sav", and a NUL

// Player record kinds and the numbers a record may carry.
enum RecordKind : uint8_t { kNoPlayer = 0, kPerson = 1, kComputer = 2 };
constexpr uint8_t kComputerCharacters = 10;
// A seat left empty (a tile game played alone) is written as a computer
// record of the shell's empty-seat character.
constexpr uint8_t kEmptySeatCharacter = 101;
constexpr uint8_t kSkills = 3;
constexpr uint8_t kPictures = 15;
constexpr uint8_t kNoPicture = 255;

// The header in memory. The records are kept as their 20 file bytes,
// because bytes that a record's kind does not use keep whatever the header
// held before.
struct Header {
  uint8_t gameId = 0;
  std::array<std::array<uint8_t, kRecordSize>, kPlayers> records{};
  uint8_t sameSkillForAll = 0;
  std::array<char, kTitleSize> title{};
  std::array<uint8_t, kThumbnailSize> thumbnail{};

  std::string Title() const;
  // Stores the title cut to 31 characters.
  void SetTitle(const std::string& text);
  uint8_t RecordKind(size_t player) const { return records[player][0]; }
  // The person's name of a record (its 16 name bytes up to the first NUL).
  std::string RecordName(size_t player) const;
};

// Why a file was refused.
enum class ReadError {
  kNone,
  kShort,        // fewer bytes than the header and the block
  kLong,         // more bytes than the header and the block
  kGameId,       // a game id no game has
  kForeignGame,  // the file of another game
  kPlayer,       // a player record with a bad kind, character, skill, picture or name
  kTitle,        // a title without its terminator
  kBlock,        // the game refused its state block
};
// The trace text of a reason.
const char* ReadErrorText(ReadError error);

// The file prefix of a game id: the room numbers 1-13 and 15-17, and the
// solitaire game numbers 100-149 (all "sol"); null for any other id.
const char* FilePrefix(int32_t gameId);
// The game id of a room (the solitaire game number in room 0), or -1 when
// the room keeps no saved games.
int32_t GameIdOf(int32_t room, int32_t solitaireGame);
// The fixed block size of a game room's state (1-17); 0 for the solitaire
// room (whose size is its game's) and rooms without saved games.
size_t BlockSizeOf(int32_t room);
// "<prefix><n>.sav", or "" for an id without prefix or n outside 0-99.
std::string FileName(int32_t gameId, int32_t n);

// Writes the header into `out` (kHeaderSize bytes) field by field.
void WriteHeader(const Header& header, uint8_t* out);
// The header and the block as one file.
std::vector<uint8_t> EncodeFile(const Header& header, const uint8_t* block, size_t blockSize);

// Reads and checks the header fields from `bytes` (at least kHeaderSize).
// On failure `out` is left as it was.
ReadError ReadHeader(const uint8_t* bytes, size_t size, Header& out);
// Reads a whole file: its header is checked, its game id must be
// `expectedGameId` (-1: any valid one), its length must be the header and
// `blockSize` bytes, and `check` (when set) must accept the block. On
// success the header goes to `header` and the block to `block`
// (blockSize bytes); on failure neither is touched.
ReadError ReadFile(const uint8_t* bytes, size_t size, int32_t expectedGameId, size_t blockSize,
                   const std::function<bool(const uint8_t*, size_t)>& check, Header& header,
                   uint8_t* block);

// --- Checks a game's block check can use --------------------------------------

// A card code, suit << 4 | rank: suit 0-3, rank 1-14 (14 the high ace).
bool IsValidCardCode(uint8_t code);
// `count` card codes at `bytes`.
bool AreValidCardCodes(const uint8_t* bytes, size_t count);
// `count` deck indices at `bytes`: each 255 (-1, no card) or below `deckSize`.
bool AreValidDeckIndices(const uint8_t* bytes, size_t count, int32_t deckSize);
// A signed count byte within 0..max.
bool IsValidCount(int8_t value, int32_t max);

}  // namespace savedgame
