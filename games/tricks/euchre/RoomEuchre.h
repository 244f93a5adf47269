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

#include "games/tricks/TrickGameRoom.h"
#include "games/tricks/euchre/EuchreGame.h"

class RoomEuchre : public TrickStepRoom<RoomEuchre, EuchreGame> {
 public:
  static constexpr int32_t kMenuBar = 110;

  // Window title "Euchre".
  RoomEuchre();

  // The board room's frame, then the game's own (a departed player's turn
  // resumed after a moment).
  void DoFrame() override;
  void ShowStandings() override;
};

// The Euchre room while it exists, else null.
RoomEuchre* TheRoomEuchre();
// Installs the room's maker.
void InstallEuchreRoom();
