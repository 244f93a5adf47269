// The Gin Rummy room (game room 5): the board room of the Gin table. It
// makes the game in its script's first state, connects the board-room
// operations (saving, seats, settings, standings, card pictures, idle
// chatter) to it, follows the Shift key for the manual sort, and runs the
// script whose states pace the hand:
//
//   0 a new match            7 after the first discard   14 score the hand
//   1 a new hand (the deal)  8 a draw turn                15 the game-over talk
//   2 the deal's animation   9 the computer drew          16 the win animation
//   3 the upcard turn        10 the discard turn          17 the score sheet
//   4 the computer acts      11 the computer's discard    18 the next hand
//   5 the upcard taken       12 after a discard
//   6 the computer's first discard                       13 the knock test
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/tricks/TrickRoom.h"

class GinGame;

class RoomGin : public TrickRoom {
 public:
  static constexpr int32_t kMenuBar = 106;

  // Window title "Gin Rummy"; no game until the script's first state.
  RoomGin();
  // The game deleted first, then the room.
  ~RoomGin() override;

  int32_t HandleEvent(kivEvent& event) override;
  void DoFrame() override;

  // --- TrickRoom ---
  BoardCharacter* SeatCharacter(int32_t seat) const override;
  SavedGameBlock SaveBlock() override;
  TrickTable* Table() const override { return nullptr; }
  void ScriptStep(kivScript& script, int32_t state) override;

  // --- Board-room operations ---
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  int32_t IsWaitingForUser() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  int32_t IsPreGame() override;

  GinGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<GinGame> game;
};

// The Gin room while it exists, else null.
RoomGin* TheRoomGin();
// Installs the room's maker.
void InstallGinRoom();
