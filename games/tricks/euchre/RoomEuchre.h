// The Euchre room (game room 6): the board room of the Euchre table. It
// makes the game when it starts, connects the board-room operations
// (saving, seats, settings, standings, card pictures, idle chatter, new
// game) to it, and runs the script whose states are the steps of a hand
// (EuchreGame::State): the deal, the turned card, the bidding, the lone
// hand, the dealer's pick-up, the tricks, the score and the standings.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/tricks/TrickRoom.h"

class EuchreGame;

class RoomEuchre : public TrickRoom {
 public:
  static constexpr int32_t kMenuBar = 110;

  // Window title "Euchre".
  RoomEuchre();
  // The game deleted first, then the room.
  ~RoomEuchre() override;

  // The board room's init, the menu bar, the saved-game controller, the
  // game, the lobby's music stopped, the room script (state 0 next frame).
  void Init() override;
  // The board room's frame, then the game's own (a departed player's turn
  // resumed after a moment).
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

  EuchreGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<EuchreGame> game;
};

// The Euchre room while it exists, else null.
RoomEuchre* TheRoomEuchre();
// Installs the room's maker.
void InstallEuchreRoom();
