// The War room (game room 8): the board room of the War table. It makes the
// game in its script's first state and runs the script whose states pace
// the game:
//
//   0 set-up                 5, 200 the current player's card
//   1 a new game              6 the card has landed: resolve the play
//   2 the next turn           7, 8 the events of the resolution, one by one
//   3 the deal                9 the next game, 10 ticks after the standings
//   4 waiting for the person  10, 11 the statistics and the standings
//
// It connects the board-room operations (saving, seats, settings,
// standings, card pictures) to the game, and takes the space bar.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "games/family/common/MyCardRoom.h"

class RoomWar;
class WarGame;

class RoomWarScript : public kivScript {
 public:
  explicit RoomWarScript(RoomWar& room) : room(room) {}
  void ChangeState(int32_t newState) override;

 private:
  RoomWar& room;
};

class RoomWar : public MyCardRoom {
 public:
  static constexpr int32_t kMenuBar = 121;
  static constexpr int32_t kStateDeal = 3;
  static constexpr int32_t kStateRunEvents = 8;
  static constexpr int32_t kStateNextGame = 9;
  static constexpr int32_t kNextGameTicks = 10;
  static constexpr uint8_t kSpaceBar = ' ';

  // Window title "War"; no game until the script's first state.
  RoomWar();
  ~RoomWar() override;

  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  void DoFrame() override;
  void ScriptStep(int32_t state);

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
  void ApplySeats() override;
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  WarGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<WarGame> game;
};

// The War room while it exists, else null.
RoomWar* TheRoomWar();
// Installs the room's maker and the menu's Play Card command.
void InstallWarRoom();
