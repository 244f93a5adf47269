/*
 * Turns a saved game into the bytes of one file and back, and maps rooms and solitaire game
 * numbers to file names and block sizes. For writing, WriteHeader lays the header out and
 * EncodeFile puts the state block behind it. For reading, ReadFile settles the exact length first,
 * lets ReadHeader check the fields, then compares the game id and asks the caller's check about
 * the block. Results are gathered in local copies and handed over only after the last check. The
 * table of game rooms drives both the names and the id check, so a room without a row can neither
 * name nor load a file.
 */
#include "dialogs/SavedGameFile.h"

#include <algorithm>
#include <cstring>

#include "engine/ByteReader.h"
#include "shell/BlockWriter.h"
#include "shell/RoomNumbers.h"

namespace savedgame {

namespace {

constexpr int32_t kFirstSolitaireGame = 100;
constexpr int32_t kLastSolitaireGame = 149;
constexpr const char* kSolitairePrefix = "sol";

// One row of the table below. The prefix points at a string literal, so FilePrefix can hand it out
// without the caller owning or freeing it.
struct GameFiles {
  int32_t room;
  const char* prefix;
  size_t blockSize;
};

// The game rooms that keep saved games, with their file prefixes and the
// size of their state blocks.
constexpr GameFiles kGameFiles[] = {
    {kRoomCribbage, "cribb", 144},    {kRoomHearts, "hearts", 208},
    {kRoomSpades, "spades", 196},     {kRoomOldMaid, "oldmai", 134},
    {kRoomGinRummy, "gin", 244},      {kRoomEuchre, "euchre", 164},
    {kRoomCrazyEights, "crazy", 396}, {kRoomWar, "war", 640},
    {kRoomPoker, "poker", 44},        {kRoomBridge, "bridge", 76},
    {kRoomPinochle, "pin", 884},      {kRoomMemoryMatch, "memory", 352},
    {kRoomGoFish, "gofish", 329},     {kRoomDavivudAveze, "MJclas", 3516},
    {kRoomZivodeRazir, "MJmem", 72},  {kRoomGravityTiles, "MJgrav", 1020},
};

// Returns null for a solitaire game number as well as for a room without a row, so callers must
// deal with solitaire themselves.
const GameFiles* FindGame(int32_t room) {
  for (const GameFiles& g : kGameFiles)
    if (g.room == room) return &g;
  return nullptr;
}

bool IsSolitaireGame(int32_t id) { return id >= kFirstSolitaireGame && id <= kLastSolitaireGame; }

// A NUL within the field's bytes.
bool HasTerminator(const uint8_t* bytes, size_t size) {
  return std::memchr(bytes, 0, size) != nullptr;
}

// Checks the fields a record's kind uses; the other bytes are free.
bool IsValidRecord(const std::array<uint8_t, kRecordSize>& r) {
  // Byte 0 selects the kind and so which bytes matter. A person needs picture 0-14 or 255 in byte
  // 2 and a non-empty name in bytes 4-19, ended within the record. A computer needs character 0-9
  // or 101 in byte 1 and skill 0-2 in byte 3.
  switch (r[0]) {
    case kNoPlayer:
      return true;
    case kPerson:
      return (r[2] < kPictures || r[2] == kNoPicture) && r[4] != 0 &&
             HasTerminator(&r[4], kRecordNameSize);
    case kComputer:
      return (r[1] < kComputerCharacters || r[1] == kEmptySeatCharacter) && r[3] < kSkills;
    default:
      return false;
  }
}

}  // namespace

// Without a NUL the whole field is taken, so the read never runs past the array.
std::string Header::Title() const {
  const char* end = static_cast<const char*>(std::memchr(title.data(), 0, title.size()));
  return std::string(title.data(), end ? static_cast<size_t>(end - title.data()) : title.size());
}

void Header::SetTitle(const std::string& text) {
  // Clearing first removes the rest of a longer old title. As at most 31 of the 33 bytes are
  // copied, the last two stay 0 and the title passes the terminator check in ReadHeader.
  title.fill(0);
  std::memcpy(title.data(), text.data(), std::min(text.size(), kMaxTitleLength));
}

std::string Header::RecordName(size_t player) const {
  // The record's kind is not looked at: for anything but a person the result is whatever the name
  // bytes hold.
  if (player >= kPlayers) return "";
  const auto& r = records[player];
  const char* name = reinterpret_cast<const char*>(&r[4]);
  const char* end = static_cast<const char*>(std::memchr(name, 0, kRecordNameSize));
  return std::string(name, end ? static_cast<size_t>(end - name) : kRecordNameSize);
}

const char* ReadErrorText(ReadError error) {
  switch (error) {
    case ReadError::kNone:
      return "ok";
    case ReadError::kShort:
      return "file too short";
    case ReadError::kLong:
      return "file too long";
    case ReadError::kGameId:
      return "unknown game id";
    case ReadError::kForeignGame:
      return "saved game of another game";
    case ReadError::kPlayer:
      return "damaged player record";
    case ReadError::kTitle:
      return "damaged title";
    case ReadError::kBlock:
      return "damaged game state";
  }
  // Reached only by a value outside the enum.
  return "damaged";
}

const char* FilePrefix(int32_t gameId) {
  // Every solitaire game shares one prefix and so one set of numbers 0-99. Only the game id byte
  // inside the file tells them apart.
  if (IsSolitaireGame(gameId)) return kSolitairePrefix;
  const GameFiles* g = FindGame(gameId);
  return g ? g->prefix : nullptr;
}

int32_t GameIdOf(int32_t room, int32_t solitaireGame) {
  // In the solitaire room the game number takes the place of the room number, so the id names the
  // exact game.
  if (room == kRoomSolitaire) return IsSolitaireGame(solitaireGame) ? solitaireGame : -1;
  return FindGame(room) ? room : -1;
}

size_t BlockSizeOf(int32_t room) {
  const GameFiles* g = FindGame(room);
  return g ? g->blockSize : 0;
}

std::string FileName(int32_t gameId, int32_t n) {
  const char* prefix = FilePrefix(gameId);
  // For example, game 105 with n 12 gives "sol12.sav", while n 100 gives an empty name.
  if (!prefix || n < 0 || n >= kFileNumbers) return "";
  return std::string(prefix) + std::to_string(n) + ".sav";
}

void WriteHeader(const Header& header, uint8_t* out) {
  // The order of the writes is the file format and must match ReadHeader: 1 id byte, 10 x 20
  // record bytes up to 201, the flag, 33 title bytes up to 235, then 97,344 thumbnail bytes.
  BlockWriter w(out, kHeaderSize);
  w.WriteU8(header.gameId);
  for (const auto& record : header.records) w.WriteBytes(record.data(), record.size());
  w.WriteU8(header.sameSkillForAll);
  w.WriteBytes(header.title.data(), header.title.size());
  w.WriteBytes(header.thumbnail.data(), header.thumbnail.size());
}

std::vector<uint8_t> EncodeFile(const Header& header, const uint8_t* block, size_t blockSize) {
  // The vector starts zeroed, so a null block with a size above 0 yields a state of zeros at the
  // full length.
  std::vector<uint8_t> bytes(kHeaderSize + blockSize);
  WriteHeader(header, bytes.data());
  if (blockSize > 0 && block) std::memcpy(bytes.data() + kHeaderSize, block, blockSize);
  return bytes;
}

ReadError ReadHeader(const uint8_t* bytes, size_t size, Header& out) {
  ByteReader r(bytes, size);
  Header h;
  const uint8_t* field = nullptr;
  r.ReadU8(h.gameId);
  for (auto& record : h.records)
    if (r.ReadBytes(kRecordSize, field)) std::memcpy(record.data(), field, kRecordSize);
  r.ReadU8(h.sameSkillForAll);
  if (r.ReadBytes(kTitleSize, field)) std::memcpy(h.title.data(), field, kTitleSize);
  if (r.ReadBytes(kThumbnailSize, field)) std::memcpy(h.thumbnail.data(), field, kThumbnailSize);
  // The reads are judged together here, before a field is used. What was read so far sits in the
  // local header and is dropped on failure.
  if (r.Failed()) return ReadError::kShort;
  if (!FilePrefix(h.gameId)) return ReadError::kGameId;
  for (const auto& record : h.records)
    if (!IsValidRecord(record)) return ReadError::kPlayer;
  if (!HasTerminator(reinterpret_cast<const uint8_t*>(h.title.data()), kTitleSize))
    return ReadError::kTitle;
  out = h;
  return ReadError::kNone;
}

ReadError ReadFile(const uint8_t* bytes, size_t size, int32_t expectedGameId, size_t blockSize,
                   const std::function<bool(const uint8_t*, size_t)>& check, Header& header,
                   uint8_t* block) {
  // The length must match exactly: a poker file is 97,579 + 44 = 97,623 bytes. ReadHeader looks
  // only for too few bytes, so an overlong file has to be caught here.
  if (!bytes || size < kHeaderSize + blockSize) return ReadError::kShort;
  if (size > kHeaderSize + blockSize) return ReadError::kLong;
  Header h;
  ReadError error = ReadHeader(bytes, size, h);
  if (error != ReadError::kNone) return error;
  if (expectedGameId >= 0 && h.gameId != expectedGameId) return ReadError::kForeignGame;
  const uint8_t* data = bytes + kHeaderSize;
  if (check && !check(data, blockSize)) return ReadError::kBlock;
  // Nothing can fail from here on, which is why the caller's header and block are first written
  // now.
  header = h;
  if (blockSize > 0 && block) std::memcpy(block, data, blockSize);
  return ReadError::kNone;
}

bool IsValidCardCode(uint8_t code) {
  // 0x2C is suit 2, rank 12 and passes; 0x10 (rank 0), 0x0F (rank 15) and 0x41 (suit 4) fail.
  int32_t suit = code >> 4, rank = code & 0x0F;
  return suit <= 3 && rank >= 1 && rank <= 14;
}

bool AreValidCardCodes(const uint8_t* bytes, size_t count) {
  if (!bytes) return count == 0;
  return std::all_of(bytes, bytes + count, IsValidCardCode);
}

bool AreValidDeckIndices(const uint8_t* bytes, size_t count, int32_t deckSize) {
  // A null pointer is fine only for an empty range. With a deck of 52, the bytes 0-51 and 255 pass
  // and 52 fails.
  if (!bytes) return count == 0;
  return std::all_of(bytes, bytes + count,
                     [deckSize](uint8_t b) { return b == 0xFF || b < deckSize; });
}

// The value is signed, so a file byte of 0xFF arrives as -1 and fails the lower bound.
bool IsValidCount(int8_t value, int32_t max) { return value >= 0 && value <= max; }

}  // namespace savedgame
