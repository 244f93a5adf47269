// The game object of the program. On top of the engine's frame loop it
// reads the start settings, holds the signed-in user's profile and the eight
// signed-in player slots, decides whether a room change may happen now, and
// builds rooms by number (the room factory).
//
// A player is signed in when a profile file has been opened for them
// (SignInProfile): the profile is then saved under the name of that file,
// whatever name the record itself carries.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/kiv/kivGame.h"
#include "shell/UserProfile.h"

class kivPlane;

// One of the people (or computer characters placed through the Players
// dialog) signed in at this machine; the same layout as a table's seat.
struct SignedInPlayer {
  static constexpr size_t kSize = 277;
  static constexpr size_t kNameSize = 16;
  static constexpr uint8_t kPerson = 'd';
  static constexpr uint8_t kEmpty = 'e';
  static constexpr uint8_t kNoPicture = 255;

  // Makes this slot the empty slot number `slot`.
  void Empty(int32_t slot);
  std::string Name() const;
  void SetName(const std::string& text);

  uint8_t kind = kEmpty;  // kPerson, kEmpty, or 0-9 a computer character
  uint8_t picture = kNoPicture;
  uint8_t skill = 1;  // 0 beginner, 1 intermediate, 2 expert
  uint8_t sameSkillForAll = 0;
  char name[kNameSize] = {};
  uint8_t index = 0;
  uint8_t block[UserProfile::kSeatBlockSize] = {};
};

constexpr int32_t kSignedInSlots = 8;

// Read by the seated characters' fidget script ("MegaHabits", "NoHabits").
extern int32_t gMegaHabits;
extern int32_t gNoHabits;
// The signed-in user's record while the game exists, else null.
extern UserProfile* gUserProfile;

class Game : public kivGame {
 public:
  // Opens a dialog of a later subsystem and returns its plane (null when it
  // could not be opened).
  using DialogOpener = kivPlane* (*)(int32_t game);
  // Writes a whole file so that a failure leaves the old one intact.
  using FileWriter = bool (*)(const std::string& path, const std::vector<uint8_t>& bytes);

  Game();
  ~Game() override;

  void RequestRoom(int32_t number) override;
  void StartRoom(int32_t number) override;
  // 1 when it opened the Too-many-logins dialog instead of changing rooms.
  int32_t CheckTooManyPlayers(int32_t number);
  int32_t InGameRoom() const;
  void GetPlayerCounts(int32_t game, int32_t& seats, int32_t& minPlayers, int32_t& maxPeople) const;
  int32_t CountSignedInPlayers() const;
  int32_t CountPeopleSlots() const;
  static int32_t AllowsEmptySeats(int32_t game);
  // Opens the Getting Started dialog of a game once per room, when the
  // profile asks for it and no network game runs.
  void ShowGettingStarted(int32_t game);
  // Opens the Getting Started dialog of a game whatever the profile says
  // (the menu's command); the room counts it as shown.
  void OpenGettingStarted(int32_t game);

  // --- The signed-in user's profile ---
  std::string GetUserName() const { return profile.UserName(); }
  int32_t GetUserPicture() const { return profile.picture; }
  // The file the profile was opened from ("" when nobody is signed in).
  std::string GetUserFileName() const { return profileFile; }
  int32_t GetAnimations() const { return profile.animations; }
  int32_t GetMusicOn() const { return profile.musicOn; }
  int32_t GetSoundEffects() const { return profile.soundEffects; }
  int32_t GetCharacterSpeech() const { return profile.characterSpeech; }
  int32_t GetGameSpeed() const { return profile.gameSpeed; }
  int32_t GetChatterLevel() const { return profile.chatterLevel; }
  int32_t GetMusicSelection() const { return profile.musicSelection; }
  int32_t GetBackground() const { return profile.background; }
  int32_t GetCardBack() const { return profile.cardBack; }
  int32_t GetCardFaceSet() const { return profile.cardFaceSet; }
  int32_t GetLastGame() const { return profile.lastGame; }
  int32_t GetCabinSeason() const { return profile.cabinSeason; }
  // 9000 in the reduced-resources mode, else the player's lobby (9000,
  // 9010 or 9012; any other stored value counts as 9000).
  int32_t GetLocationRoom() const;
  int32_t GetCardBackIndex() const;
  int32_t GetCardFaceIndex() const;
  // 0: 1 when fast play is on (speed above 4, no network game); 1: the
  // speed in ticks; 2: the same, at least 60; other kinds: the speed.
  int32_t GetSpeedValue(int32_t kind) const;
  // The skill of a computer character in the current room's game.
  int32_t GetComputerSkill(int32_t character) const;
  int32_t GetGameSeatFlag() const;
  ChatSettings GetChatSettings() const { return profile.chatSettings; }
  void SetChatSettings(const ChatSettings& settings) { profile.chatSettings = settings; }

  // --- Records ---
  void InitUserProfile(UserProfile& record) const;
  void InitGameBlock(UserProfile& record, int32_t game) const;
  void ClearGameStats(int32_t game, uint8_t* block) const;
  // Writes the profile to the file it was opened from: 1 when written, 0
  // when nobody is signed in or the file cannot be written ("Unable to
  // save settings.", once until a save works again or another profile is
  // signed in; the previous file stays as it was).
  int32_t SaveUserProfile();
  // The first profile file "user0.log" ... "user99.log" whose name is
  // `name`, with the name of that file; null when none matches.
  std::unique_ptr<UserProfile> LoadProfileByName(const std::string& name,
                                                 std::string* fileName) const;
  // Makes `record` the signed-in profile, opened from (or created as)
  // `fileOpened`, a name "user%d.log"; the record's own file name field is
  // set to it. False (and nothing changed) for any other file name.
  bool SignInProfile(const UserProfile& record, const std::string& fileOpened);
  // Nobody signed in: the profile returns to the defaults.
  void SignOutProfile();
  // Stores a whole 512-byte block for the named player (games 0-17).
  void StoreGameBlockForPlayer(const std::string& name, int32_t game, const uint8_t* block);
  // The display name of a game, or of the current room's game for -1.
  std::string GetGameName(int32_t game) const;
  static std::string GetComputerName(int32_t character);
  static int32_t FindComputerByName(const std::string& name);
  static int32_t GetPortraitView(int32_t face, int32_t layout, int32_t mirror);
  static int32_t GetPortraitCel(int32_t face, int32_t layout);

  // The Too-many-logins dialog clears its field when it closes.
  void ClearTooManyLoginsDialog() { tooManyLoginsDialog = nullptr; }
  // The lobbies call this when nobody is signed in: it opens the sign-in
  // dialog in its first sign-in mode (or gives the one already open; the
  // dialog keeps `signInDialog` while it is open). Null when the dialog is
  // not part of the program.
  kivPlane* OpenSignIn();
  // Installed by the subsystems that build these dialogs.
  static void SetTooManyLoginsOpener(DialogOpener opener);
  static void SetGettingStartedOpener(DialogOpener opener);
  // The opener gets the current room's number.
  static void SetSignInOpener(DialogOpener opener);
  // Replaces the file layer's safe whole-file write (null restores it).
  static void SetProfileWriter(FileWriter writer);

  UserProfile profile;
  SignedInPlayer players[kSignedInSlots];
  kivPlane* tooManyLoginsDialog = nullptr;
  kivPlane* signInDialog = nullptr;  // the open sign-in dialog

 private:
  void ReadStartSettings();
  int32_t CurrentSolitaireGame() const;
  // The room to build for a requested number, with the profile's lobby
  // and last game recorded and the profile saved where the rules ask.
  int32_t PrepareRoomNumber(int32_t number);
  void BuildRoom(int32_t number);

  std::string profileFile;
  // "Unable to save settings." was shown and no save has worked since.
  bool saveFailureShown = false;
  int32_t gettingStartedShown = 0;
};

// The game as the shell's `Game`, or null.
Game* TheGame();
