// The Pinochle room (game room 11): the board room of the Pinochle table.
// It makes the game when it starts, connects the board-room operations
// (saving, seats, settings, standings, card pictures, idle chatter, new
// game) to it, and runs the script whose states are the steps of a hand
// (PinochleGame::State).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/tricks/TrickRoom.h"

class PinochleGame;

class RoomPinochle : public TrickRoom {
 public:
  static constexpr int32_t kMenuBar = 124;

  RoomPinochle();
  ~RoomPinochle() override;

  void Init() override;
  // The board room's frame, then the turn marker follows the player to move.
  void DoFrame() override;

  // --- TrickRoom ---
  BoardCharacter* SeatCharacter(int32_t seat) const override;
  SavedGameBlock SaveBlock() override;
  TrickTable* Table() const override;
  void ScriptStep(kivScript& script, int32_t state) override;

  // --- Board-room operations ---
  int32_t IsWaitingForUser() override;
  int32_t IsChatterBlocked(BoardCharacter* character) override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void LoadSeats() override;
  void ApplySeats() override;
  int32_t IsPreGame() override;

  PinochleGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<PinochleGame> game;
};

// The Pinochle room while it exists, else null.
RoomPinochle* TheRoomPinochle();
// Installs the room's maker.
void InstallPinochleRoom();
