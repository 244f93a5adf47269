// The Hearts room (game room 2): the board room of the Hearts table. It
// makes the game in its script's first state, connects the board-room
// operations (saving, seats, settings, standings, card pictures, idle
// chatter) to it, and runs the script whose states pace the game:
//
//   0 set-up and a new game          8 a computer's pass now
//   1 deal, or score the trick       9 a computer's card now
//   2 gather the trick               10 after a card: talk, then 5
//   3 the pause after a trick        11 the next game
//   4 the trick joins the pile       12 the passed cards arrive
//   5 the next turn                  13 after the game-over talk
//   6 the shuffle sound              14 the standings
//   7 the deal
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickGameRoom.h"
#include "games/tricks/hearts/HeartsGame.h"

class RoomHearts : public TrickGameRoom<RoomHearts, HeartsGame> {
 public:
  static constexpr int32_t kMenuBar = 109;

  // Window title "Hearts"; no game until the script's first state.
  RoomHearts();

  // The board room's frame, then the turn's name plate follows the player
  // to move.
  void DoFrame() override;

  // --- TrickRoom ---
  void ScriptStep(kivScript& script, int32_t state) override;

  // --- Board-room operations ---
  void ShowStandings() override;
  void NewGame() override;
  void ApplySeats() override;

  // The menu's Hearts commands (DoGameCommand: 40058 replay the hand,
  // 40059 take back the last trick, 40060 nothing) come from the base.
};

// The Hearts room while it exists, else null.
RoomHearts* TheRoomHearts();
// Installs the room's maker and the menu's Hearts commands.
void InstallHeartsRoom();
