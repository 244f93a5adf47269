// The base of the trick tables' rooms (Hearts, Spades, Euchre, Pinochle
// through TrickGameRoom; Bridge and Gin Rummy directly): a board room
// with the game's window title, its menu bar, the saved-game controller and
// a room script whose every state is one step of the game. It answers the
// board-room questions every four-seat table answers the same way: the
// player records of a saved game, the seats behind the Players dialog, the
// sign-in dialog's page of a seat, and card backs and faces.
//
// A room derives from it, names its four seats' characters, its save block
// and its table of pictures, and runs its script states (ScriptStep).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class BoardCharacter;
class TrickTable;

class TrickRoom;

// The room script: it stores each state and hands it to the room.
class TrickRoomScript : public kivScript {
 public:
  explicit TrickRoomScript(TrickRoom& room) : room(room) {}
  void ChangeState(int32_t newState) override;

 private:
  TrickRoom& room;
};

class TrickRoom : public BoardRoom {
 public:
  static constexpr int32_t kSeats = 4;

  // The board room, and the window title "<product> - <title>".
  TrickRoom(const char* title, int32_t menuBar);
  // The title back to the product's alone.
  ~TrickRoom() override;

  // The board room's init, the saved-game controller (once), the menu bar
  // and a new room script.
  void Init() override;

  // --- What the room's game tells the base ---
  // The character of seat 0-3, or null (no game yet).
  virtual BoardCharacter* SeatCharacter(int32_t seat) const = 0;
  // The game's saved block, or an empty block without a game.
  virtual SavedGameBlock SaveBlock() = 0;
  // The table of pictures, or null.
  virtual TrickTable* Table() const = 0;
  // One step of the room script.
  virtual void ScriptStep(kivScript& script, int32_t state) = 0;

  // --- Board-room operations shared by the trick tables ---
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveRestore(int32_t mode) override;
  // Every record cleared, then seats 0-3 from their characters.
  void WriteSavePlayers() override;
  void LoadSeats() override;
  // The seats from their records, then the profile saved.
  void ApplySeats() override;
  // The sign-in dialog's page of a seat: no piece note, and for a person
  // no computer skill.
  void ShowSeatSettings(int32_t seat) override;

 private:
  int32_t menuBar;
};
