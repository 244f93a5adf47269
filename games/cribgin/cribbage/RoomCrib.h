// The Cribbage room (game room 1): the board room of the two-seat
// Cribbage table. It makes the game at its script's first state, connects
// the board-room operations (saving, seats, settings, standings, card
// pictures, idle chatter) to it, and runs the script whose states pace each
// hand (CribbageGame.h).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class CribbageGame;
class RoomCrib;

class RoomCribScript : public kivScript {
 public:
  explicit RoomCribScript(RoomCrib& room) : room(room) {}
  void ChangeState(int32_t newState) override;

 private:
  RoomCrib& room;
};

class RoomCrib : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 112;

  // Window title "Cribbage".
  RoomCrib();
  ~RoomCrib() override;

  void Init() override;
  void Step(int32_t state);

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
  int32_t IsPreGame() override;

  CribbageGame* GetGame() const { return game.get(); }

 private:
  std::unique_ptr<CribbageGame> game;
};

// The Cribbage room while it exists, else null.
RoomCrib* TheRoomCrib();
// Installs the room's maker.
void InstallCribbageRoom();
