// The board room: the base of every game room and of the lobby and scenery
// rooms. It holds what all of them share: the seated characters (through
// its SeatRoster part) with the eight seat records that mirror them, the
// blinking nameplate and the turn marker of the player to move, idle
// chatter when the user has not acted for a while, the table background
// chosen from the player's location and season, the win animation, two
// sound channels, the saved-game controller, the greying of the save menu
// items, and the virtual game-room operations through which the menu
// commands, the shared dialogs and the room scripts drive the room's game.
// Every such operation does nothing here (or the least the room can do), so
// a game room overrides only what its game needs.
//
// The saved-game controller, the win animation, the Players dialog and the
// network session are built by later subsystems; the room reaches them
// through the small interfaces and hooks below, which those subsystems
// implement and install.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kiv/kivRoom.h"
#include "shell/Game.h"
#include "shell/players/SeatRoster.h"

class BoardCharacter;
class BoardRoom;
class kivScript;
class kivSound;
class kivView;

// The room's state block as a saved game carries it: where it lives, its
// size, and the game's check of a block read from a file (null accepts
// any block of the right size). A block that fails the check is refused
// before it reaches the live game.
struct SavedGameBlock {
  uint8_t* data = nullptr;
  size_t size = 0;
  std::function<bool(const uint8_t* bytes, size_t size)> check;
};

// The room's saved-game controller, as the room sees it. The shared
// dialogs implement it and install its factory (SetBoardSaveFactory).
class BoardSaveController {
 public:
  static constexpr int32_t kHeaderPlayers = 10;
  virtual ~BoardSaveController() = default;
  // Sets the kind byte of player record `player` (0-9) of the header.
  virtual void SetPlayerKind(int32_t player, uint8_t kind) = 0;
  // Record `seat` (0-9) from a seated character: null no player, a person
  // with picture and name, else a computer character with its skill.
  virtual void SetPlayerRecord(int32_t seat, BoardCharacter* character) {
    (void)character;
    SetPlayerKind(seat, 0);
  }
  // Every record of kind 0.
  virtual void ClearPlayerRecords() {
    for (int32_t i = 0; i < kHeaderPlayers; ++i) SetPlayerKind(i, 0);
  }
  // The 20 bytes of record `seat`; false when there is none.
  virtual bool GetPlayerRecord(uint8_t* record, int32_t seat) {
    (void)record, (void)seat;
    return false;
  }
  // Runs a save (0), save as (1), open (2) or revert (3) with the block.
  virtual void SaveRestore(const SavedGameBlock& block, int32_t mode) { (void)block, (void)mode; }
  // A new game: there is no current file any more.
  virtual void ForgetCurrentFile() {}
};

// The room's win animation, as the room sees it.
class BoardWinAnimation {
 public:
  virtual ~BoardWinAnimation() = default;
  // Starts the animation with its caption; `caller` is woken at its end.
  virtual void Start(kivScript* caller, const std::string& text) = 0;
  virtual bool IsRunning() const = 0;
  // Ends a running animation at once.
  virtual void End() = 0;
};

// The local date the season is read from.
struct LocalDate {
  int32_t month = 1;  // 1-12
  int32_t day = 1;    // 1-31
};

class BoardRoom : public kivRoom, public SeatRoster {
 public:
  static constexpr int32_t kSeats = 8;
  static constexpr int32_t kTurnMarkerView = 27634;
  static constexpr int32_t kTurnMarkerPriority = 120;
  static constexpr uint32_t kBlinkMs = 299;
  static constexpr uint32_t kIdleChatterMs = 15000;
  static constexpr int32_t kChatterSituation = 37;
  static constexpr uint8_t kComputerPicture = 254;
  static constexpr int32_t kRandomBackground = -3;
  static constexpr int32_t kReducedBackground = 4053;

  enum Season : int32_t { kWinter = 0, kSpring = 1, kSummer = 2, kFall = 3 };
  enum SaveMode : int32_t { kSave = 0, kSaveAs = 1, kOpen = 2, kRevert = 3 };

  using WinAnimationFactory = BoardWinAnimation* (*)(BoardRoom& room);
  // The seat index carried by each line of the open Players dialog (empty
  // when no dialog is open).
  using PlayersLinesSource = std::vector<int32_t> (*)();
  using EjectPlayerHook = void (*)(const std::string& name);
  using DateSource = LocalDate (*)();
  using BoardSaveFactory = BoardSaveController* (*)(BoardRoom& room);

  // Sounds and season, the background, the room's music, empty seats.
  BoardRoom();
  // Deletes what the room owns, stops the music and leaves the roster.
  ~BoardRoom() override;

  // --- kivRoom ---
  // Plane 0; in game rooms the turn marker (hidden), once.
  void Init() override;
  // A mouse-down ends a running win animation first.
  int32_t HandleEvent(kivEvent& event) override;
  // Idle chatter, the nameplate blink, then the room's frame.
  void DoFrame() override;
  // The next chatter while the room waits on the user, the next blink.
  void NoteDue(kivDue& due) override;

  // --- SeatRoster ---
  // During a network game a person's seat is ejected from the session.
  void SeatRightClick(BoardCharacter* seat) override;
  void SeatRestored(BoardCharacter* seat, int32_t code) override;
  // The saved game's record, from the room's saved-game controller.
  bool GetPlayerRecord(uint8_t* record, int32_t seat) override;

  // --- Game-room operations ---
  virtual int32_t IsWaitingForUser();
  virtual int32_t IsChatterBlocked(BoardCharacter* character);
  virtual void SetCardBack(int32_t view);
  virtual void SetCardFaceSet(int32_t view);
  virtual void SaveRestore(int32_t mode);
  // The ten player records of the saved-game header: all of kind 0 here.
  virtual void WriteSavePlayers();
  virtual void SaveGameState();
  virtual void RestoreGameState();
  virtual void ShowStandings();
  virtual void SettingsChanged();
  virtual void NewGame();
  // Empties the seat's record and moves it past the occupied ones after it.
  virtual void RemoveSeat(int32_t seat);
  virtual void LoadSeats();
  virtual void PlayersLineUpdated(int32_t line);
  virtual void RefreshSeatOptions(int32_t seat);
  virtual void ApplySeats();
  virtual void PlayersDialogClosed();
  virtual void ShowSeatSettings(int32_t seat);
  virtual void ApplySeatSettings(int32_t seat);
  virtual void RemoveSeatSettings(int32_t seat);
  virtual int32_t IsPreGame();

  // --- Idle chatter and turns ---
  // Non-zero restarts the idle clock; 0 runs the chatter check.
  void IdleChatter(int32_t reset);
  // Dims every nameplate and lights (and blinks) the one of `character`;
  // null stops the blink.
  void SetTurnCharacter(BoardCharacter* character);
  // Shows the marker beside the seat's plate (on the other side for a
  // mirrored seat); null hides it.
  void PlaceTurnMarker(BoardCharacter* character);

  // --- Seat records ---
  // Seats outside 0-7 are ignored by all of these.
  void SetSeatFromCharacter(int32_t seat, BoardCharacter* character);
  void EmptySeat(int32_t seat);
  // Brings the character in line with its record (a person, an empty seat
  // or a computer character, with the signed-in slots following), then
  // writes a computer character's skill into the profile.
  void StoreSeatSettings(int32_t seat, BoardCharacter* character);
  // Outside network sessions: the signed-in slots become the seated persons.
  void SyncSignedInPlayers();
  // The Players dialog's line of a seat; the seat itself when none matches.
  int32_t FindPlayersLine(int32_t seat) const;

  // --- Background ---
  // The season from the profile's `cabinSeason` and the local date.
  void ComputeSeason();
  // The room's picture: the location's and season's in the game rooms, a
  // random table for -3, the plain table in the reduced-resources mode.
  void SetBackground(int32_t requested);
  static int32_t IsSpaceLocation();
  static int32_t IsCabinLocation();
  // The season of a `cabinSeason` setting on a date.
  static int32_t SeasonFor(int32_t cabinSeason, const LocalDate& date);

  // --- Characters ---
  // Every talking computer character back to idle.
  void SilenceCharacters();
  // A seated computer character at random, or null.
  BoardCharacter* PickRandomComputer() const;
  // "Win"/"win" for a character called "You"/"you", else "Wins"/"wins".
  static const char* WinWord(const BoardCharacter* character, bool capitalised);

  // --- Save menu and win animation ---
  // Enables both save items when allowed and no network session runs.
  void EnableSaveMenu(int32_t allowed);
  // Enables or greys one menu command of the shown bar (a game's own item).
  static void EnableCommand(int32_t command, bool enabled);
  // Makes the win animation on first use (when its subsystem is installed).
  void StartWinAnimation(kivScript* caller, const std::string& text);

  // --- Saved games ---
  // A saving game room calls this when it is built: the room's saved-game
  // controller, from the installed factory (none without one).
  void MakeBoardSave();
  // The file commands of the menu: save (0) and save as (1) write the
  // players and the game state, then SaveRestore; open (2) and revert (3)
  // first ask, unless the room is in its pre-game state, then write the
  // players and SaveRestore. Nothing in a room without a controller.
  void RunFileCommand(int32_t mode);

  // --- Hooks of the later subsystems (null: none) ---
  static void SetWinAnimationFactory(WinAnimationFactory factory);
  static void SetPlayersLinesSource(PlayersLinesSource source);
  static void SetEjectPlayerHook(EjectPlayerHook hook);
  static void SetBoardSaveFactory(BoardSaveFactory factory);
  // Replaces the local calendar (null restores it).
  static void SetDateSource(DateSource source);

  // The idle-chatter clock of all rooms (milliseconds of the tick count).
  static uint32_t LastActivityTime();
  static void SetLastActivityTime(uint32_t ms);

  BoardCharacter* turnCharacter = nullptr;
  kivView* turnMarker = nullptr;
  int32_t blinkLit = 0;
  uint32_t lastBlinkTime = 0;
  std::unique_ptr<BoardSaveController> boardSave;
  int32_t gettingStartedShown = 0;
  SignedInPlayer seats[kSeats];
  int32_t season = kWinter;
  std::unique_ptr<BoardWinAnimation> winAnimation;
  std::unique_ptr<kivSound> sound;
  std::unique_ptr<kivSound> sound2;

 private:
  // The computer character idle chatter lets speak, or null.
  BoardCharacter* PickChatterer();
  void BringInLine(int32_t seat, const SignedInPlayer& record, BoardCharacter* character);
  void WriteSkill(const SignedInPlayer& record, BoardCharacter* character);
  void TakeSignedInSlot(const SignedInPlayer& record, int32_t seat, bool wasPerson);
  bool IsSeated(const BoardCharacter* character) const;
  bool HasSeatedPerson(const std::string& name) const;

  // The room's own number: the game's current room when it was built.
  int32_t roomNumber = -1;
};

// The current room as a board room, or null.
BoardRoom* CurrentBoardRoom();
