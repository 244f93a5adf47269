/*
 * Carries out room changes for the program's game object and keeps the signed-in player's record.
 * A request enters through RequestRoom, which may redirect it, hand it to the solitaire room or
 * hold it back behind a dialog. StartRoom then lets the base class end the old room, settles the
 * number and builds the new room through the factory. The profile, its file name and the player
 * slots live in the object, while the dialog openers and the file writer are file-wide hooks.
 * Saving depends on the file name: while it is empty, SaveUserProfile writes nothing.
 */
#include "shell/Game.h"

#include <algorithm>
#include <cstring>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/EngineHooks.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivRoom.h"
#include "platform/Files.h"
#include "shell/ProfileTables.h"
#include "shell/RoomCabin.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/MouthLetterTables.h"

int32_t gMegaHabits = 0;
int32_t gNoHabits = 0;
UserProfile* gUserProfile = nullptr;

namespace {

// Tries made one after the other, without a pause, before a save counts as failed.
constexpr int32_t kSaveAttempts = 3;

// maxPeople can be lower than seats: Hearts has four seats but accepts one signed-in player.
// CheckTooManyPlayers compares it with the number of named slots.
struct PlayerCounts {
  int32_t seats, minPlayers, maxPeople;
};

// Games 0-17; the two games whose counts depend on their options are
// adjusted in GetPlayerCounts.
constexpr PlayerCounts kPlayerCounts[kGameCount] = {
    {1, 1, 1},  // Solitaire
    {2, 2, 2},  // Cribbage
    {4, 4, 1},  // Hearts
    {4, 4, 1},  // Spades
    {4, 4, 1},  // Old Maid
    {2, 2, 1},  // Gin Rummy
    {4, 4, 1},  // Euchre
    {4, 2, 4},  // Crazy Eights
    {2, 2, 2},  // War
    {8, 2, 1},  // Poker
    {4, 4, 1},  // Bridge
    {4, 4, 1},  // Pinochle
    {2, 1, 2},  // Memory Match
    {4, 2, 1},  // Go Fish
    {2, 1, 2},  // Mahjong selection
    {2, 1, 2},  // Davivud Aveze
    {2, 1, 2},  // Zivode Razir
    {1, 1, 1},  // Gravity Tiles
};
constexpr PlayerCounts kOtherGameCounts = {2, 1, 2};
constexpr PlayerCounts kBowlingCounts = {4, 1, 4};
constexpr PlayerCounts kTwoHandPinochleCounts = {2, 2, 1};
constexpr size_t kPinochleTypeOffset = 4;
constexpr int32_t kTwoHandPinochle = 5;

// These hooks belong to the program, not to one Game object. While one is null, the code that
// would open its dialog goes on without it.
Game::DialogOpener gTooManyLoginsOpener = nullptr;
Game::DialogOpener gGettingStartedOpener = nullptr;
Game::DialogOpener gSignInOpener = nullptr;
Game::FileWriter gProfileWriter = nullptr;

// Null without an application object, in which case SettingInt gives every setting its default.
IniFile* Settings() { return gApplication ? gApplication->settings : nullptr; }

int32_t SettingInt(const char* key, int32_t def) {
  IniFile* s = Settings();
  return s ? s->GetInt(key, def) : def;
}

bool WriteProfileFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return gProfileWriter ? gProfileWriter(path, bytes) : plat::WriteWholeFileSafely(path, bytes);
}

bool IsLobbyRoom(int32_t n) {
  return n == kRoomMainLobby || n == kRoomSpaceLobby || n == kRoomCabinLobby;
}

}  // namespace

// --- SignedInPlayer ----------------------------------------------------------

void SignedInPlayer::Empty(int32_t slot) {
  // Resets the fields below; sameSkillForAll and block keep their contents.
  kind = kEmpty;
  picture = kNoPicture;
  skill = 1;
  std::memset(name, 0, sizeof name);
  index = static_cast<uint8_t>(slot);
}

// The length is bounded by the field, so a name that fills all 16 bytes without a terminator does
// not read on into index.
std::string SignedInPlayer::Name() const { return std::string(name, strnlen(name, kNameSize)); }

void SignedInPlayer::SetName(const std::string& text) {
  // Clearing first supplies the terminator: at most 15 bytes are copied, so the last stays zero. A
  // 20-byte text keeps its first 15.
  std::memset(name, 0, sizeof name);
  std::memcpy(name, text.data(), std::min(text.size(), kNameSize - 1));
}

// --- Construction ----------------------------------------------------------------

Game::Game() {
  ReadStartSettings();
  LoadMouthLetterTables(gApplication ? gApplication->resourceManager : nullptr);
  for (int32_t i = 0; i < kSignedInSlots; ++i) players[i].Empty(i);
  InitUserProfile(profile);
  // Sign-in and sign-out assign into this same object, so the pointer stays valid for the whole
  // life of the game.
  gUserProfile = &profile;
}

Game::~Game() {
  // The game is ending: the room goes while the game is still whole, so
  // nothing it does on its way out finds a half-destroyed game, and it sees
  // the quit flag (it starts nothing that should outlive the run).
  quit = 1;
  // The base version is named on purpose: Game::StartRoom would go on to build a room, as
  // PrepareRoomNumber turns an unlisted number into the main lobby.
  kivGame::StartRoom(-1);
  tooManyLoginsDialog = nullptr;
  signInDialog = nullptr;
  if (gUserProfile == &profile) gUserProfile = nullptr;
}

void Game::ReadStartSettings() {
  StartupValues& start = Startup();
  // A return room already present in the startup values wins; the setting fills in only a zero.
  if (start.netReturnRoom == 0) start.netReturnRoom = SettingInt("ZARNAutoReturnRoom", 0);
  pendingRoom = SettingInt("Room", kRoomMainLobby);
  gMegaHabits = SettingInt("MegaHabits", 0);
  gNoHabits = SettingInt("NoHabits", 0);
  // Has to follow the read of NoHabits, or the setting would overwrite the value forced by the
  // reduced mode.
  if (start.reducedResources) gNoHabits = 1;
  start.useJoystick = SettingInt("UseJoystick", 0);
  confirmQuit = SettingInt("ConfirmQuit", confirmQuit);
}

// Null both when there is no game and when gGame is of another class, so callers test the result.
Game* TheGame() { return dynamic_cast<Game*>(gGame); }

// --- Room changes --------------------------------------------------------------

void Game::RequestRoom(int32_t n) {
  // The swap comes before the other tests so that they see the number that will really be used.
  if (gZARN && n == kRoomMainLobby) n = kRoomNetworkWaiting;
  if (n == kRoomSolitaire && roomNumber == kRoomSolitaire) {
    // A solitaire game chosen inside the solitaire room: the room stays and
    // deals the new game.
    if (GetSolitaireLink().switchGame) GetSolitaireLink().switchGame();
    // The base class is not told of the request, so the running room is not torn down.
    return;
  }
  if (CheckTooManyPlayers(n) == 0) kivGame::RequestRoom(n);
}

int32_t Game::CheckTooManyPlayers(int32_t n) {
  if (gZARN) return 0;
  // The limit applies only on the way into a game, from the player's lobby or from another game.
  // Requests made in other rooms pass unchecked.
  bool fromLobbyOrGame = roomNumber == GetLocationRoom() || IsGameRoom(roomNumber);
  if (!fromLobbyOrGame || !IsGameRoom(n)) return 0;
  int32_t seats = 0, minPlayers = 0, maxPeople = 0;
  GetPlayerCounts(n, seats, minPlayers, maxPeople);
  // With three names signed in, Cribbage (at most 2) goes on to the dialog; with two names the
  // change is allowed.
  if (CountSignedInPlayers() <= maxPeople) return 0;
  // Without the dialog in the program, the change is not held up.
  if (!gTooManyLoginsOpener) return 0;
  kivPlane* dialog = gTooManyLoginsOpener(n);
  if (!dialog) return 0;
  tooManyLoginsDialog = dialog;
  return 1;
}

// Does the change without any check of the player count. The old room ends first, because
// PrepareRoomNumber overwrites roomNumber and BuildRoom installs the new room.
void Game::StartRoom(int32_t n) {
  SetFirstRepaintPending();
  BeginWait();
  kivGame::StartRoom(n);
  // Dialogs of the old room went with it.
  tooManyLoginsDialog = nullptr;
  signInDialog = nullptr;
  gettingStartedShown = 0;
  BuildRoom(PrepareRoomNumber(n));
}

int32_t Game::PrepareRoomNumber(int32_t n) {
  // A number the table does not list is the main lobby.
  if (!FindRoomInfo(n)) n = kRoomMainLobby;
  roomNumber = n;
  // With 9010 stored as the player's lobby, a request for 9000 ends with n and roomNumber both
  // 9010. The save also writes out a lobby choice made just before the request, as the menu's
  // location commands do.
  if (n == kRoomMainLobby) {
    n = GetLocationRoom();
    roomNumber = n;
    SaveUserProfile();
  }
  if (IsProfileGameRoom(n)) {
    profile.lastGame = n;
    SaveUserProfile();
  }
  // Comes after the saves above, so this call turns the music off in memory without writing that
  // to the file.
  if (n == kRoomCharacterTest) profile.musicOn = 0;
  return n;
}

void Game::BuildRoom(int32_t n) {
  int32_t argument = 0;
  if (n == kRoomNetworkWaiting) {
    argument = Startup().netReturnRoom;
    // Used once: a later visit to the waiting room gets 0 unless the value is set again.
    Startup().netReturnRoom = 0;
  }
  kivRoom* r = MakeRoom(n, argument);
  if (!r && n != kRoomMainLobby) {
    // A room that cannot be made leaves the player in the main lobby.
    r = MakeRoom(kRoomMainLobby, 0);
    // roomNumber has to name the room really built, since game names, skills and player checks are
    // looked up by it.
    roomNumber = kRoomMainLobby;
  }
  SetRoom(r);
  // Init runs after SetRoom, so what it calls can already reach the room through the game. r is
  // null here only when the main lobby itself could not be made.
  if (r) r->Init();
}

int32_t Game::InGameRoom() const { return IsGameRoom(roomNumber) ? 1 : 0; }

int32_t Game::CurrentSolitaireGame() const {
  const SolitaireLink& link = GetSolitaireLink();
  return link.gameNumber ? link.gameNumber() : -1;
}

// --- Players -----------------------------------------------------------------------

void Game::GetPlayerCounts(int32_t game, int32_t& seats, int32_t& minPlayers,
                           int32_t& maxPeople) const {
  // The table gives the usual counts and two cases replace them: Solitaire is 1, 1, 1 but Bowling
  // 4, 1, 4, and Pinochle is 4, 4, 1 but 2, 2, 1 when the profile's type field holds 5.
  PlayerCounts c = IsGameRoom(game) ? kPlayerCounts[game] : kOtherGameCounts;
  if (game == kRoomSolitaire && CurrentSolitaireGame() == kSolitaireBowling) c = kBowlingCounts;
  if (game == kRoomPinochle &&
      GameBlockI16(profile, kRoomPinochle, kPinochleTypeOffset) == kTwoHandPinochle)
    c = kTwoHandPinochleCounts;
  seats = c.seats;
  minPlayers = c.minPlayers;
  maxPeople = c.maxPeople;
}

// Counts slots by name, so a named computer character counts as well; CountPeopleSlots goes by
// kind instead.
int32_t Game::CountSignedInPlayers() const {
  return static_cast<int32_t>(
      std::count_if(std::begin(players), std::end(players),
                    [](const SignedInPlayer& p) { return p.name[0] != 0; }));
}

int32_t Game::CountPeopleSlots() const {
  return static_cast<int32_t>(
      std::count_if(std::begin(players), std::end(players),
                    [](const SignedInPlayer& p) { return p.kind == SignedInPlayer::kPerson; }));
}

int32_t Game::AllowsEmptySeats(int32_t game) {
  switch (game) {
    case kRoomSolitaire:
    case kRoomMemoryMatch:
    case kRoomMahjongSelection:
    case kRoomDavivudAveze:
    case kRoomZivodeRazir:
    case kRoomGravityTiles:
      return 1;
    default:
      return 0;
  }
}

void Game::ShowGettingStarted(int32_t game) {
  if (gZARN || gettingStartedShown || !gGettingStartedOpener) return;
  // The range test guards the array index on the next line.
  if (game < 0 || static_cast<size_t>(game) >= UserProfile::kHeaderGames) return;
  if (!profile.showGettingStarted[game]) return;
  // Set before the opener runs, so a call made while the dialog opens stops at the first test.
  gettingStartedShown = 1;
  gGettingStartedOpener(game);
}

void Game::OpenGettingStarted(int32_t game) {
  gettingStartedShown = 1;
  if (gGettingStartedOpener) gGettingStartedOpener(game);
}

// --- Profile accessors ---------------------------------------------------------

int32_t Game::GetLocationRoom() const {
  // The stored lobby is passed over, not changed, so it counts again in a run without the reduced
  // mode.
  if (Startup().reducedResources) return kRoomMainLobby;
  // A damaged record never sends the lobby request anywhere but a lobby.
  return IsLobbyRoom(profile.locationRoom) ? profile.locationRoom : kRoomMainLobby;
}

int32_t Game::GetCardBackIndex() const { return CardBackIndex(profile.cardBack); }

int32_t Game::GetCardFaceIndex() const { return CardFaceIndex(profile.cardFaceSet); }

int32_t Game::GetSpeedValue(int32_t kind) const {
  int32_t speed = profile.gameSpeed;
  switch (kind) {
    case 0:
      // Speed 5 gives 1 and speed 4 gives 0.
      return speed > 4 && !gZARN ? 1 : 0;
    case 1:
      return speed * 20;
    case 2:
      // Speed 2 gives 40, raised to 60; speed 5 gives 100.
      return std::max(speed * 20, 60);
    default:
      return speed;
  }
}

int32_t Game::GetComputerSkill(int32_t character) const {
  bool inTable = roomNumber >= 0 && static_cast<size_t>(roomNumber) < UserProfile::kHeaderGames &&
                 character >= 0 && static_cast<size_t>(character) < UserProfile::kCharacters;
  return inTable ? profile.computerSkill[roomNumber][character] : 1;
}

int32_t Game::GetGameSeatFlag() const {
  if (roomNumber < 0 || roomNumber > kLastProfileGame) return 0;
  return profile.sameSkillForAll[roomNumber];
}

// --- Records -----------------------------------------------------------------------

void Game::InitUserProfile(UserProfile& record) const {
  InitProfileDefaults(record, roomNumber);
  for (int32_t g = 0; g < kGameCount; ++g) InitGameBlock(record, g);
}

void Game::InitGameBlock(UserProfile& record, int32_t game) const {
  // The number of the solitaire game is passed only from inside the solitaire room; elsewhere -1
  // stands for no particular game.
  InitProfileGameBlock(record, game, roomNumber == kRoomSolitaire ? CurrentSolitaireGame() : -1);
}

void Game::ClearGameStats(int32_t game, uint8_t* block) const {
  ClearProfileGameStats(game, block, roomNumber == kRoomSolitaire ? CurrentSolitaireGame() : -1);
}

int32_t Game::SaveUserProfile() {
  if (profileFile.empty()) return 0;
  // The file name is set in a copy, so the stored record names the file it lies in and the live
  // profile is not touched.
  UserProfile stored = profile;
  stored.SetFileName(profileFile);
  std::vector<uint8_t> bytes = stored.ToBytes();
  for (int32_t attempt = 0; attempt < kSaveAttempts; ++attempt) {
    if (WriteProfileFile(profileFile, bytes)) {
      saveFailureShown = false;
      return 1;
    }
  }
  // A folder that cannot be written fails every save until it can: the
  // player hears of it once, not at every sign-in step and room change.
  DebugPrint("Unable to save settings to %s\n", profileFile.c_str());
  if (!saveFailureShown)
    ShowMessageBox("Unable to save settings.", "File Error", plat::MB_TASKMODAL | plat::MB_OK);
  saveFailureShown = true;
  return 0;
}

std::unique_ptr<UserProfile> Game::LoadProfileByName(const std::string& name,
                                                     std::string* fileName) const {
  // A gap in the numbering, an unreadable file or a rejected record does not end the search. If
  // user3.log and user7.log hold the same name, user3.log is returned.
  for (int32_t n = 0; n < 100; ++n) {
    std::string file = ProfileFileName(n);
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(file, bytes)) continue;
    auto record = std::make_unique<UserProfile>();
    if (AcceptProfileBytes(bytes.data(), bytes.size(), *record) != ProfileCheck::kAccepted)
      continue;
    if (record->UserName() != name) continue;
    if (fileName) *fileName = file;
    return record;
  }
  return nullptr;
}

bool Game::SignInProfile(const UserProfile& record, const std::string& fileOpened) {
  if (!IsProfileFileName(fileOpened)) return false;
  profile = record;
  profile.SetFileName(fileOpened);
  profileFile = fileOpened;
  saveFailureShown = false;
  // The cabin follows the signed-in player's season.
  ApplyCabinSeason();
  return true;
}

void Game::SignOutProfile() {
  // With the name cleared, saves do nothing until the next sign-in. Nothing is written here, so
  // changes since the last save are dropped.
  profileFile.clear();
  profile = UserProfile();
  InitUserProfile(profile);
}

void Game::StoreGameBlockForPlayer(const std::string& name, int32_t game, const uint8_t* block) {
  if (!IsGameRoom(game) || !block) return;
  // A block for anyone but the signed-in user is ignored. The stored block reaches the file with
  // the next SaveUserProfile.
  if (name == profile.UserName())
    SetProfileGameBlock(game, profile, block, static_cast<int32_t>(UserProfile::kGameBlockSize));
}

std::string Game::GetGameName(int32_t game) const {
  if (game == -1) game = roomNumber;
  const SolitaireLink& link = GetSolitaireLink();
  // The particular solitaire game is named only from within its room; asked from elsewhere,
  // solitaire gets its entry from GameDisplayName.
  if (game == kRoomSolitaire && roomNumber == kRoomSolitaire && link.gameName)
    return link.gameName();
  return GameDisplayName(game);
}

std::string Game::GetComputerName(int32_t character) { return ComputerName(character); }

int32_t Game::FindComputerByName(const std::string& name) { return FindComputerName(name.c_str()); }

int32_t Game::GetPortraitView(int32_t face, int32_t layout, int32_t mirror) {
  return PortraitView(face, layout, mirror);
}

int32_t Game::GetPortraitCel(int32_t face, int32_t layout) { return PortraitCel(face, layout); }

void Game::SetTooManyLoginsOpener(DialogOpener opener) { gTooManyLoginsOpener = opener; }

void Game::SetGettingStartedOpener(DialogOpener opener) { gGettingStartedOpener = opener; }

void Game::SetSignInOpener(DialogOpener opener) { gSignInOpener = opener; }

kivPlane* Game::OpenSignIn() {
  // Giving back the open dialog keeps repeated calls from stacking a second one.
  if (signInDialog) return signInDialog;
  return gSignInOpener ? gSignInOpener(roomNumber) : nullptr;
}

void Game::SetProfileWriter(FileWriter writer) { gProfileWriter = writer; }
