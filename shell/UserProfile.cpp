/*
 * Turns a player's profile into a fixed-size byte record and back, checks a record read from disk,
 * and fills in and resets the per-game blocks. Bytes from disk go through AcceptProfileBytes,
 * which parses them into a local record, refuses it or clamps its fields, and hands it out only on
 * success. Game blocks pass those checks as raw bytes. Their contents are set by two tables, the
 * defaults and the statistics, which InitProfileGameBlock applies in that order. The offsets,
 * ToBytes and FromBytes describe one layout and have to change together.
 */
#include "shell/UserProfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/ByteReader.h"
#include "engine/Sounder.h"
#include "shell/BlockWriter.h"
#include "shell/ProfileTables.h"

namespace {

// Offsets of the record's fields in the file.
enum Offset : size_t {
  // ToBytes and FromBytes run through the fields in this order and seek only to 484, 604, 620, 740
  // and 772. Elsewhere a field's place follows from the sizes of the fields before it, so changing
  // a number here does not move it.
  kOffUserName = 0,
  kOffPicture = 16,
  kOffFileName = 17,
  kOffAnimations = 32,
  kOffMusicOn = 36,
  kOffSoundEffects = 40,
  kOffCharacterSpeech = 44,
  kOffListEntryFlag = 48,
  kOffGameSpeed = 52,
  kOffChatterLevel = 56,
  kOffMusicSelection = 60,
  kOffBackground = 64,
  kOffCardBack = 68,
  kOffCardFaceSet = 72,
  kOffLocationRoom = 76,
  kOffCabinSeason = 80,
  kOffComputerSkill = 81,
  kOffSameSkillForAll = 484,
  kOffFavoriteComputer = 564,
  kOffShowGettingStarted = 584,
  kOffChatSettings = 604,
  kOffChatPositions = 620,
  kOffChatLogLines = 740,
  kOffLastGame = 772,
  kOffReserved = 776,
};

// --- Default block fields ----------------------------------------------------

enum class Width : uint8_t { I8, I16, I32 };

// `count` fields of one width from `offset` on, all set to `value`.
struct BlockField {
  // The game's number, which is also the index of its block in gameBlocks.
  int8_t game;
  Width width;
  uint16_t offset;
  uint8_t count;
  // Cast to the field's width when written, so it has to fit: an I8 field holds at most 127.
  int32_t value;
};

constexpr size_t WidthBytes(Width w) { return w == Width::I8 ? 1 : w == Width::I16 ? 2 : 4; }

// The solitaire block: an options word and a statistics word per solitaire
// game 100-149, and the last game played.
constexpr size_t kSolitaireOptions = 0;
// Fifty option words of 4 bytes fill 0-199, so the statistics start at 200 and end where the last
// game's word begins, at 400.
constexpr size_t kSolitaireStats = 200;
constexpr size_t kSolitaireLastGame = 400;
constexpr int32_t kFirstSolitaireGame = 100;
constexpr int32_t kSolitaireGames = 50;
constexpr int32_t kDefaultSolitaireGame = 116;

// Rows are written over the existing block, so bytes that no row covers keep what they held.
constexpr BlockField kBlockDefaults[] = {
    {0, Width::I32, kSolitaireOptions, kSolitaireGames, 0},
    {0, Width::I32, kSolitaireStats, kSolitaireGames, 0},
    {0, Width::I32, kSolitaireLastGame, 1, kDefaultSolitaireGame},
    // Cribbage
    {1, Width::I8, 0, 2, 0},
    {1, Width::I8, 2, 1, 1},
    {1, Width::I8, 3, 1, 0},
    {1, Width::I8, 4, 1, 1},
    {1, Width::I8, 5, 1, 0},
    // Hearts
    {2, Width::I32, 0, 1, 1},
    {2, Width::I32, 4, 1, 0},
    {2, Width::I32, 8, 2, 1},
    {2, Width::I32, 16, 1, 0},
    {2, Width::I32, 20, 1, 1},
    // Spades
    {3, Width::I32, 0, 1, 1},
    {3, Width::I32, 4, 1, 0},
    // Old Maid
    {4, Width::I32, 0, 1, 2},
    {4, Width::I32, 4, 1, 1},
    // Gin Rummy
    {5, Width::I8, 0, 1, 1},
    {5, Width::I8, 1, 1, 0},
    {5, Width::I8, 2, 1, 2},
    {5, Width::I8, 3, 1, 5},
    {5, Width::I32, 4, 1, 500},
    // Euchre
    {6, Width::I8, 0, 1, 0},
    {6, Width::I8, 1, 1, 1},
    {6, Width::I8, 2, 1, 0},
    // Crazy Eights
    {7, Width::I32, 0, 2, 0},
    {7, Width::I16, 8, 1, 4},
    {7, Width::I16, 10, 1, 400},
    {7, Width::I32, 12, 2, 0},
    // War
    {8, Width::I32, 4, 2, 0},
    {8, Width::I32, 12, 1, 1},
    {8, Width::I32, 16, 3, 0},
    // Poker
    {9, Width::I16, 0, 1, 8},
    {9, Width::I16, 2, 1, 0},
    // Bridge
    {10, Width::I32, 0, 1, 1},
    {10, Width::I16, 4, 1, 0},
    {10, Width::I32, 20, 1, 0},
    // Pinochle: the game type at 4
    {11, Width::I32, 0, 1, 1},
    {11, Width::I16, 4, 1, 1},
    // Memory Match
    {12, Width::I32, 0, 3, 0},
    {12, Width::I32, 12, 1, 1},
    {12, Width::I32, 16, 1, 0},
    // Go Fish
    {13, Width::I16, 0, 1, 4},
    {13, Width::I16, 2, 1, 0},
    {13, Width::I32, 4, 2, 1},
    {13, Width::I32, 12, 2, 0},
    // Davivud Aveze (its layout name at 16 is set below)
    {15, Width::I16, 0, 1, 1},
    {15, Width::I32, 4, 1, 0},
    {15, Width::I16, 8, 1, 30},
    {15, Width::I32, 12, 1, 0},
    {15, Width::I32, 32, 2, 0},
    // Zivode Razir
    {16, Width::I16, 0, 1, 1},
    {16, Width::I16, 2, 2, 4},
    {16, Width::I16, 6, 1, 20},
    {16, Width::I32, 12, 1, 0},
    // Gravity Tiles
    {17, Width::I16, 0, 1, 4},
    {17, Width::I16, 2, 1, 0},
    {17, Width::I32, 4, 3, 0},
};

constexpr int32_t kDavivudAveze = 15;
constexpr size_t kLayoutNameOffset = 16;
constexpr size_t kLayoutNameSize = 16;
const char* const kDefaultLayout = "Classic";

// The statistics fields each game's Clear resets (the solitaire game's
// word is handled apart: only one game's is cleared).
constexpr BlockField kStatFields[] = {
    {1, Width::I32, 8, 2, 0},     {1, Width::I8, 16, 2, 0},   {1, Width::I32, 20, 4, 0},
    {2, Width::I32, 24, 2, 0},    {2, Width::I32, 36, 1, 0},  {2, Width::I32, 32, 1, 100},
    {3, Width::I32, 8, 6, 0},     {4, Width::I32, 8, 2, 0},   {5, Width::I32, 8, 5, 0},
    {6, Width::I32, 4, 2, 0},     {7, Width::I32, 12, 2, 0},  {8, Width::I32, 20, 2, 0},
    {9, Width::I32, 4, 3, 0},     {10, Width::I32, 8, 3, 0},  {11, Width::I32, 8, 2, 0},
    {12, Width::I32, 20, 5, 0},   {13, Width::I32, 12, 2, 0}, {15, Width::I32, 40, 8, 0},
    {16, Width::I32, 16, 6, 0},   {17, Width::I32, 16, 4, 0}, {17, Width::I32, 36, 1, 0},
    {17, Width::I32, 32, 1, 162},
};

// Seeks once and lets the writer move on by itself, so the fields lie side by side: {9, I32, 4, 3,
// 0} clears bytes 4-7, 8-11 and 12-15.
void WriteField(uint8_t* block, const BlockField& f) {
  BlockWriter w(block, UserProfile::kGameBlockSize);
  w.Seek(f.offset);
  for (int i = 0; i < f.count; ++i) {
    switch (f.width) {
      case Width::I8:
        w.WriteI8(static_cast<int8_t>(f.value));
        break;
      case Width::I16:
        w.WriteI16(static_cast<int16_t>(f.value));
        break;
      case Width::I32:
        w.WriteI32(f.value);
        break;
    }
  }
}

// Reads the word unsigned and casts it, so a block word with all bits set comes back as -1.
int32_t ReadBlockI32(const uint8_t* block, size_t offset) {
  ByteReader r(block, UserProfile::kGameBlockSize);
  uint32_t v = 0;
  r.Seek(offset);
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

// Both block calls rely on this before they use game as an index and length as a copy size. A
// length of 0 passes, and so does a whole block.
bool ValidBlockCall(int32_t game, int32_t length) {
  return IsGameRoom(game) && length >= 0 &&
         static_cast<size_t>(length) <= UserProfile::kGameBlockSize;
}

// --- Header fields -------------------------------------------------------

void WriteChat(BlockWriter& w, const ChatSettings& c) {
  w.Seek(kOffChatSettings);
  w.WriteI32(c.logShown);
  w.WriteI32(c.balloonsShown);
  w.WriteI32(c.fade);
  w.WriteI16(c.logScrollDelay);
  w.WriteI16(c.balloonHoldTime);
  w.Seek(kOffChatPositions);
  for (const ChatSettings::Position& p : c.positions) {
    w.WriteI32(p.x);
    w.WriteI32(p.y);
  }
  w.Seek(kOffChatLogLines);
  for (int16_t lines : c.logLines) w.WriteI16(lines);
}

int32_t ReadI32(ByteReader& r) {
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

void ReadChat(ByteReader& r, ChatSettings& c) {
  r.Seek(kOffChatSettings);
  c.logShown = ReadI32(r);
  c.balloonsShown = ReadI32(r);
  c.fade = ReadI32(r);
  r.ReadI16(c.logScrollDelay);
  r.ReadI16(c.balloonHoldTime);
  r.Seek(kOffChatPositions);
  for (ChatSettings::Position& p : c.positions) {
    p.x = ReadI32(r);
    p.y = ReadI32(r);
  }
  r.Seek(kOffChatLogLines);
  for (int16_t& lines : c.logLines) r.ReadI16(lines);
}

// Copies a text field and ends it inside the field, whatever the bytes hold.
void ReadText(ByteReader& r, char* out, size_t size) {
  const uint8_t* at = nullptr;
  if (!r.ReadBytes(size, at)) return;
  std::memcpy(out, at, size);
  // A field filled to its last byte loses that byte: 16 non-zero bytes in the name field become 15
  // characters and the terminator.
  out[size - 1] = '\0';
}

// Clears the whole field first, so nothing of a longer old name stays behind a shorter one, and
// copies at most size - 1 bytes so the text stays terminated. A 20-character name in a 16-byte
// field keeps its first 15.
void CopyCut(char* out, size_t size, const std::string& text) {
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

// --- UserProfile -------------------------------------------------------------

std::vector<uint8_t> UserProfile::ToBytes() const {
  // Zeroed up front, so bytes that a Seek jumps over are stored as 0 and equal profiles give equal
  // records.
  std::vector<uint8_t> bytes(kSize, 0);
  BlockWriter w(bytes.data(), bytes.size());
  w.WriteText(userName, kNameSize);
  w.WriteU8(picture);
  w.WriteText(fileName, kFileNameSize);
  // The order here is the file layout: twelve 4-byte values from 32 on end at 80, where the season
  // goes. FromBytes lists the same twelve; swapping two in one list alone would exchange those
  // settings without an error.
  for (int32_t v : {animations, musicOn, soundEffects, characterSpeech, listEntryFlag, gameSpeed,
                    chatterLevel, musicSelection, background, cardBack, cardFaceSet, locationRoom})
    w.WriteI32(v);
  w.WriteI8(cabinSeason);
  w.WriteBytes(computerSkill, sizeof computerSkill);
  // The skill bytes start at the odd offset 81, so the 32-bit fields after them are placed by
  // their offset instead of running on.
  w.Seek(kOffSameSkillForAll);
  for (int32_t v : sameSkillForAll) w.WriteI32(v);
  w.WriteBytes(favoriteComputer, sizeof favoriteComputer);
  w.WriteBytes(showGettingStarted, sizeof showGettingStarted);
  WriteChat(w, chatSettings);
  w.Seek(kOffLastGame);
  w.WriteI32(lastGame);
  w.WriteBytes(reserved, sizeof reserved);
  w.WriteBytes(gameBlocks, sizeof gameBlocks);
  return bytes;
}

// Parses into a local profile and assigns it last, so a failed read leaves this one as it was.
// Bytes past kSize are ignored. Values are taken as they stand; ClampProfileFields brings them
// into range.
bool UserProfile::FromBytes(const uint8_t* data, size_t size) {
  if (!data || size < kSize) return false;
  UserProfile p;
  ByteReader r(data, kSize);
  ReadText(r, p.userName, kNameSize);
  r.ReadU8(p.picture);
  ReadText(r, p.fileName, kFileNameSize);
  for (int32_t* v : {&p.animations, &p.musicOn, &p.soundEffects, &p.characterSpeech,
                     &p.listEntryFlag, &p.gameSpeed, &p.chatterLevel, &p.musicSelection,
                     &p.background, &p.cardBack, &p.cardFaceSet, &p.locationRoom})
    *v = ReadI32(r);
  // Read as an unsigned byte and then cast: a stored 255 becomes -1, which the later season check
  // turns into 0.
  uint8_t season = 0;
  r.ReadU8(season);
  p.cabinSeason = static_cast<int8_t>(season);
  const uint8_t* at = nullptr;
  if (r.ReadBytes(sizeof p.computerSkill, at))
    std::memcpy(p.computerSkill, at, sizeof p.computerSkill);
  r.Seek(kOffSameSkillForAll);
  for (int32_t& v : p.sameSkillForAll) v = ReadI32(r);
  if (r.ReadBytes(sizeof p.favoriteComputer, at))
    std::memcpy(p.favoriteComputer, at, sizeof p.favoriteComputer);
  if (r.ReadBytes(sizeof p.showGettingStarted, at))
    std::memcpy(p.showGettingStarted, at, sizeof p.showGettingStarted);
  ReadChat(r, p.chatSettings);
  r.Seek(kOffLastGame);
  p.lastGame = ReadI32(r);
  if (r.ReadBytes(sizeof p.reserved, at)) std::memcpy(p.reserved, at, sizeof p.reserved);
  if (r.ReadBytes(sizeof p.gameBlocks, at)) std::memcpy(p.gameBlocks, at, sizeof p.gameBlocks);
  // One test stands for all the reads above, whose results are not checked one by one. It has to
  // come before the assignment.
  if (r.Failed()) return false;
  *this = p;
  return true;
}

// The length search stops at the field's size, so it cannot run into the next field even if no
// terminator is found.
std::string UserProfile::UserName() const {
  return std::string(userName, strnlen(userName, kNameSize));
}

std::string UserProfile::FileName() const {
  return std::string(fileName, strnlen(fileName, kFileNameSize));
}

void UserProfile::SetUserName(const std::string& name) { CopyCut(userName, kNameSize, name); }

void UserProfile::SetFileName(const std::string& name) { CopyCut(fileName, kFileNameSize, name); }

// Returns a pointer into the profile itself, not a copy, so writes change the record at once and
// the pointer is good only as long as the profile lives. Null for a number that is no game room.
uint8_t* UserProfile::GameBlock(int32_t game) {
  return IsGameRoom(game) ? gameBlocks[game] : nullptr;
}

const uint8_t* UserProfile::GameBlock(int32_t game) const {
  return IsGameRoom(game) ? gameBlocks[game] : nullptr;
}

// --- Checks of a record read from disk -------------------------------------------

namespace {

constexpr int32_t kMaxGameSpeed = 10;
constexpr int32_t kMaxChatterLevel = 16;
constexpr int32_t kSeasons = 6;
constexpr int32_t kSkills = 3;
constexpr int32_t kDefaultSkill = 1;
constexpr int32_t kPictures = 15;
constexpr uint8_t kNoPicture = 255;
constexpr int32_t kAreaWidth = 640;
constexpr int32_t kAreaHeight = 480;

// Counts the fields a check had to change.
class FieldClamp {
 public:
  // Any non-zero value means on: 7 becomes 1 and counts as a change, while 1 stays and does not
  // count.
  template <typename T>
  void Flag(T& v) {
    Set(v, v != 0 ? T{1} : T{0});
  }
  // Moves a value to the nearer end of the range, so a game speed of 25 becomes 10. Low must not
  // be above high.
  template <typename T>
  void Range(T& v, T low, T high) {
    Set(v, std::clamp(v, low, high));
  }
  // For values where the nearest valid one means nothing, such as a picture number. The caller
  // judges the value, and an invalid one is replaced by the fallback.
  template <typename T>
  void Choice(T& v, bool valid, T fallback) {
    if (!valid) Set(v, fallback);
  }
  int32_t Changed() const { return changed; }

 private:
  // Counts real differences only, so a value that already equals its replacement adds nothing.
  template <typename T>
  void Set(T& v, T value) {
    if (v == value) return;
    v = value;
    ++changed;
  }
  int32_t changed = 0;
};

bool IsSong(int32_t n) {
  return std::find(std::begin(kRandomSongs), std::end(kRandomSongs), n) != std::end(kRandomSongs);
}

// The lobbies a profile may name as its location. The solitaire and Mahjong lobbies are not among
// them, so a record naming one is sent to the main lobby.
bool IsLobby(int32_t n) {
  return n == kRoomMainLobby || n == kRoomSpaceLobby || n == kRoomCabinLobby;
}

void ClampChat(ChatSettings& c, FieldClamp& f) {
  // Fallbacks come from a fresh ChatSettings, so they follow that type's own defaults.
  const ChatSettings defaults;
  f.Flag(c.logShown);
  f.Flag(c.balloonsShown);
  f.Flag(c.fade);
  f.Choice(c.logScrollDelay, c.logScrollDelay >= 0, defaults.logScrollDelay);
  f.Choice(c.balloonHoldTime, c.balloonHoldTime >= 0, defaults.balloonHoldTime);
  for (ChatSettings::Position& p : c.positions) {
    // A window that could not be seen starts unplaced.
    bool onScreen = p.x >= -1 && p.x < kAreaWidth && p.y >= -1 && p.y < kAreaHeight;
    // Both coordinates are judged together before either is changed, so one bad coordinate
    // unplaces the window: (700, 20) becomes (-1, -1) and counts as two changes.
    f.Choice(p.x, onScreen, -1);
    f.Choice(p.y, onScreen, -1);
  }
  for (size_t g = 0; g < c.logLines.size(); ++g)
    f.Choice(c.logLines[g], c.logLines[g] >= 0, defaults.logLines[g]);
}

}  // namespace

const char* ProfileCheckText(ProfileCheck check) {
  switch (check) {
    case ProfileCheck::kAccepted:
      return "ok";
    case ProfileCheck::kShort:
      return "shorter than a profile";
    case ProfileCheck::kNoName:
      return "no player name";
    case ProfileCheck::kBadPicture:
      return "a picture number no portrait has";
  }
  return "damaged";
}

// Corrects the settings in place and returns how many fields changed, 0 if none. The names, the
// picture, the reserved bytes and the game blocks are left alone.
int32_t ClampProfileFields(UserProfile& p) {
  FieldClamp f;
  for (int32_t* flag : {&p.animations, &p.musicOn, &p.soundEffects, &p.characterSpeech})
    f.Flag(*flag);
  f.Range(p.gameSpeed, 0, kMaxGameSpeed);
  f.Range(p.chatterLevel, 0, kMaxChatterLevel);
  // -1 is valid besides the listed songs and is also the fallback, the same value
  // InitProfileDefaults sets.
  f.Choice(p.musicSelection, p.musicSelection == -1 || IsSong(p.musicSelection), -1);
  f.Choice(p.background, p.background == kRandomTableBackground || IsTableBackground(p.background),
           kRandomTableBackground);
  // A negative index means the number is not in the table. The fallbacks here and for the card
  // faces repeat the values in InitProfileDefaults, so change both places together.
  f.Choice(p.cardBack, CardBackIndex(p.cardBack) >= 0, 27001);
  f.Choice(p.cardFaceSet, CardFaceIndex(p.cardFaceSet) >= 0, 2800);
  f.Choice(p.locationRoom, IsLobby(p.locationRoom), static_cast<int32_t>(kRoomMainLobby));
  f.Choice(p.cabinSeason, p.cabinSeason >= 0 && p.cabinSeason < kSeasons, int8_t{0});
  for (auto& game : p.computerSkill)
    for (uint8_t& skill : game) f.Choice(skill, skill < kSkills, uint8_t{kDefaultSkill});
  for (int32_t& same : p.sameSkillForAll) f.Flag(same);
  for (uint8_t& favorite : p.favoriteComputer) f.Flag(favorite);
  for (uint8_t& show : p.showGettingStarted) f.Flag(show);
  ClampChat(p.chatSettings, f);
  f.Choice(p.lastGame, p.lastGame >= 0 && p.lastGame <= kLastProfileGame, 0);
  return f.Changed();
}

// On any refusal neither out nor clamped is written, so the caller must look at the result before
// using them. The checks run on the values as stored, and clamping starts only once the record is
// accepted.
ProfileCheck AcceptProfileBytes(const uint8_t* data, size_t size, UserProfile& out,
                                int32_t* clamped) {
  UserProfile record;
  // Every failed parse is reported as kShort, null data included.
  if (!record.FromBytes(data, size)) return ProfileCheck::kShort;
  if (record.UserName().empty()) return ProfileCheck::kNoName;
  // A bad picture refuses the record instead of being corrected. 0 to 14 and 255 pass; 255 is what
  // a new profile starts with.
  if (record.picture >= kPictures && record.picture != kNoPicture) return ProfileCheck::kBadPicture;
  int32_t changed = ClampProfileFields(record);
  if (clamped) *clamped = changed;
  out = record;
  return ProfileCheck::kAccepted;
}

// --- Defaults ------------------------------------------------------------------

void InitProfileDefaults(UserProfile& p, int32_t currentRoom) {
  std::memset(p.userName, 0, sizeof p.userName);
  p.picture = 255;
  std::memset(p.fileName, 0, sizeof p.fileName);
  p.animations = 1;
  p.musicOn = 0;
  p.soundEffects = 1;
  p.characterSpeech = 1;
  p.listEntryFlag = 1;
  p.gameSpeed = 4;
  p.chatterLevel = 7;
  p.musicSelection = -1;
  p.background = -3;
  p.cardBack = 27001;
  p.cardFaceSet = 2800;
  // A profile made in the space or cabin lobby starts there; from any other room it starts in the
  // main lobby.
  bool scenery = currentRoom == kRoomSpaceLobby || currentRoom == kRoomCabinLobby;
  p.locationRoom = scenery ? currentRoom : kRoomMainLobby;
  p.cabinSeason = 0;
  std::memset(p.computerSkill, 1, sizeof p.computerSkill);
  // Set one by one because these are 32-bit values: a memset with 1, as used for the byte arrays,
  // would store 16843009 in each.
  for (int32_t& v : p.sameSkillForAll) v = 1;
  std::memset(p.favoriteComputer, 0, sizeof p.favoriteComputer);
  std::memset(p.showGettingStarted, 1, sizeof p.showGettingStarted);
  p.chatSettings = ChatSettings();
  p.lastGame = 0;
  std::memset(p.reserved, 0, sizeof p.reserved);
}

// Builds the block in a local copy and then stores it whole. Does nothing if game is no game room.
void InitProfileGameBlock(UserProfile& record, int32_t game, int32_t solitaireGame) {
  uint8_t* stored = record.GameBlock(game);
  if (!stored) return;
  uint8_t copy[UserProfile::kGameBlockSize];
  std::memcpy(copy, stored, sizeof copy);
  for (const BlockField& f : kBlockDefaults)
    if (f.game == game) WriteField(copy, f);
  if (game == kDavivudAveze) {
    BlockWriter w(copy, sizeof copy);
    w.Seek(kLayoutNameOffset);
    w.WriteText(kDefaultLayout, kLayoutNameSize);
  }
  // Has to follow the defaults. With solitaireGame -1 it reads the last game from the block, which
  // by now is the default 116, and so clears the word at 200 + 4 * 16 = 264.
  ClearProfileGameStats(game, copy, solitaireGame);
  std::memset(stored, 0, UserProfile::kGameBlockSize);
  std::memcpy(stored, copy, sizeof copy);
}

// Resets the statistics and leaves the game's options as they are. For solitaire a single word is
// cleared: that of solitaireGame, or of the last game played if it is -1.
void ClearProfileGameStats(int32_t game, uint8_t* block, int32_t solitaireGame) {
  if (!block) return;
  if (game == kRoomSolitaire) {
    int32_t n = solitaireGame == -1 ? ReadBlockI32(block, kSolitaireLastGame) : solitaireGame;
    // A number outside the table (a damaged block) names no statistics word.
    if (n < kFirstSolitaireGame || n >= kFirstSolitaireGame + kSolitaireGames) return;
    BlockWriter w(block, UserProfile::kGameBlockSize);
    // Game 103 is the fourth word: 200 + 4 * 3 = 212.
    w.Seek(kSolitaireStats + 4 * static_cast<size_t>(n - kFirstSolitaireGame));
    w.WriteI32(0);
    return;
  }
  // A reset is not always to 0: the rows for games 2 and 17 put 100 and 162 into their fields at
  // 32.
  for (const BlockField& f : kStatFields)
    if (f.game == game) WriteField(block, f);
}

// --- Blocks --------------------------------------------------------------------

int32_t GetProfileGameBlock(int32_t game, const UserProfile& record, void* buffer, int32_t length) {
  if (!ValidBlockCall(game, length) || (!buffer && length > 0)) return 0;
  if (length > 0) std::memcpy(buffer, record.GameBlock(game), static_cast<size_t>(length));
  return length;
}

// Replaces the whole block, not just its first length bytes: after a call with 40 bytes,
// everything from 40 on is 0, and length 0 empties the block. Returns 0 on success and -1 if
// refused, in which case the block is unchanged.
int32_t SetProfileGameBlock(int32_t game, UserProfile& record, const void* data, int32_t length) {
  if (!ValidBlockCall(game, length) || (!data && length > 0)) return -1;
  uint8_t* block = record.GameBlock(game);
  // The block is cleared before the copy, so data must not point into this same block.
  std::memset(block, 0, UserProfile::kGameBlockSize);
  if (length > 0) std::memcpy(block, data, static_cast<size_t>(length));
  return 0;
}

// Returns 0 for a number that is no game room, which looks the same as a stored 0.
int32_t GameBlockI16(const UserProfile& record, int32_t game, size_t offset) {
  const uint8_t* block = record.GameBlock(game);
  if (!block) return 0;
  ByteReader r(block, UserProfile::kGameBlockSize);
  int16_t v = 0;
  r.Seek(offset);
  r.ReadI16(v);
  return v;
}

int32_t GameBlockI32(const UserProfile& record, int32_t game, size_t offset) {
  const uint8_t* block = record.GameBlock(game);
  return block ? ReadBlockI32(block, offset) : 0;
}

// The number is written without padding, so 7 gives user7.log. The result is cut to what the
// profile's file name field can hold.
std::string ProfileFileName(int32_t n) {
  char name[UserProfile::kFileNameSize];
  std::snprintf(name, sizeof name, "user%d.log", n);
  return name;
}

// Compares with each name from user0.log to user99.log, so the match is exact: user07.log,
// USER7.LOG and user100.log are all refused.
bool IsProfileFileName(const std::string& name) {
  for (int32_t n = 0; n < 100; ++n)
    if (name == ProfileFileName(n)) return true;
  return false;
}
