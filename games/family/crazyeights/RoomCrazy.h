// The Crazy Eights room (game room 7). It makes the game in its script's
// first state and connects the board-room operations (saving, seats,
// settings, standings, card pictures) to it. Its script paces the game:
//
//   0 a new game            7 the turn is done           100 the starter
//   1 a new hand            8 the turn's events          101 a draw
//   2 the next turn         9 the next hand              102 a penalty draw
//   3 the deal              10 the win animation         103 a pass
//   4 a person's turn       11 the end of the hand       104 a lost turn
//   5 a computer's turn                                  105 "Choose a Suit"
//   6 after a play                                       106 the suit chosen
//                                                        108 an opened game's eight
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "games/family/common/MyCardRoom.h"

class CrazyGame;
class kivSound;

class RoomCrazyScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

class RoomCrazy : public MyCardRoom {
 public:
  static constexpr int32_t kMenuBar = 114;

  // Window title "Crazy Eights"; no game until the script's first state.
  RoomCrazy();
  ~RoomCrazy() override;

  void Init() override;
  void DoFrame() override;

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

  // The script's state 0: the game made when missing, and a new game.
  void StartGame();
  CrazyGame* GetGame() const { return game.get(); }

  std::unique_ptr<kivSound> ownSound;

 private:
  std::unique_ptr<CrazyGame> game;
};

// The Crazy Eights room while it exists, else null.
RoomCrazy* TheRoomCrazy();
// Installs the room's maker.
void InstallCrazyRoom();
