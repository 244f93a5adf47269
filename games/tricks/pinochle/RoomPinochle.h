// The Pinochle room (game room 11): the board room of the Pinochle table.
// It makes the game when it starts, connects the board-room operations
// (saving, seats, settings, standings, card pictures, idle chatter, new
// game) to it, and runs the script whose states are the steps of a hand
// (PinochleGame::State).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickGameRoom.h"
#include "games/tricks/pinochle/PinochleGame.h"

class RoomPinochle : public TrickStepRoom<RoomPinochle, PinochleGame> {
 public:
  static constexpr int32_t kMenuBar = 124;

  RoomPinochle();
  ~RoomPinochle() override;

  // The board room's frame, then the turn marker follows the player to move.
  void DoFrame() override;
  // The character of a player of the game (none for the seats a two-handed
  // game leaves empty).
  BoardCharacter* SeatCharacter(int32_t seat) const override;
  void ShowStandings() override;
};

// The Pinochle room while it exists, else null.
RoomPinochle* TheRoomPinochle();
// Installs the room's maker.
void InstallPinochleRoom();
