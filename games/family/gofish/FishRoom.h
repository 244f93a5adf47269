// The Go Fish room (game room 13): the board room whose script runs the
// whole game through the game object's states (FishTurn.cpp), and which
// answers the board-room operations the menus and the shared dialogs call:
// new game, saving and opening, settings, the seats and the standings.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/family/RoomStepScript.h"
#include "shell/BoardRoom.h"

class FishGame;
class FishRoom;

// The room script: each state is one step of the game (made in state 0).
using FishRoomScript = RoomStepScript<FishRoom>;

class FishRoom : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 122;
  static constexpr int32_t kBackground = 2454;

  // The room script's states.
  enum State : int32_t {
    kStartGame = 0,
    kNextHand = 1,
    kDeal = 2,
    kAfterDeal = 3,
    kTurnStart = 4,
    kAsk = 5,
    kCollect = 6,
    kCatch = 7,
    kGoFish = 8,
    kDraw = 9,
    kPondEmpty = 10,
    kBookCheck = 11,
    kBook = 12,
    kBookShown = 13,
    kSparkle = 14,
    kAfterBook = 15,
    kTurnEnd = 16,
    kHandOver = 17,
    kWinAnimation = 18,
    kStandings = 19,
    kNextGame = 20,
    // After a player out of cards drew from the pond: the turn passes.
    kAfterRefill = 21,
  };

  // Window title "Go Fish", the table's picture.
  FishRoom();
  // The title cleared, the game deleted, the global cleared.
  ~FishRoom() override;

  void Init() override;
  // The board room's frame, then the "Go Fish" button's blink.
  void DoFrame() override;
  void ScriptStep(kivScript& script, int32_t state);

  // --- Board-room operations ---
  int32_t IsWaitingForUser() override;
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void LoadSeats() override;
  // The seats from their records; the occupied seats become the player
  // count of the Go Fish block; the settings are taken over.
  void ApplySeats() override;
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  FishGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<FishGame> game;
};

// The Go Fish room while it exists, else null.
FishRoom* TheFishRoom();
// Installs the room's maker.
void InstallFishRoom();
