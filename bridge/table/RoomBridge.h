// The Bridge room (game room 10): the board room of the Bridge table. It
// makes the table when it starts, connects the board-room operations
// (saving, seats, settings, standings, card pictures, new game) and the
// Bridge menu's commands to it, and runs the room script whose states are
// the table's steps (BridgeGame::State).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/tricks/TrickRoom.h"

class BridgeGame;

class RoomBridge : public TrickRoom {
 public:
  static constexpr int32_t kMenuBar = 118;

  // Window title "Bridge".
  RoomBridge();
  // The table deleted first, then the room.
  ~RoomBridge() override;

  void Init() override;

  // --- TrickRoom ---
  BoardCharacter* SeatCharacter(int32_t seat) const override;
  SavedGameBlock SaveBlock() override;
  TrickTable* Table() const override;
  void ScriptStep(kivScript& script, int32_t state) override;

  // --- Board-room operations ---
  int32_t IsWaitingForUser() override;
  int32_t IsChatterBlocked(BoardCharacter* character) override;
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void ApplySeats() override;
  int32_t IsPreGame() override;

  BridgeGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<BridgeGame> game;
};

// The Bridge room while it exists, else null.
RoomBridge* TheRoomBridge();
// Installs the room's maker and the Bridge menu's command receiver.
void InstallBridgeRoom();
