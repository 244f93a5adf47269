// The Spades room (game room 3): the board room of the Spades table. It
// makes the game in its script's first state, connects the board-room
// operations (saving, seats, settings, card pictures, idle chatter) to it,
// and runs the script whose states pace the game:
//
//   0 set-up and a new game          7 the shuffle sound
//   1 deal, score, or the trick's    8 the deal
//     comment                        9 a computer's bid now
//   2 gather the trick               10 a computer's card now
//   3 the trick joins the pile       11 after a card: talk, then 6
//   4 the game-over test             12 the next game
//   5 the score dialog               13 the end of a game
//   6 the next turn
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickGameRoom.h"
#include "games/tricks/spades/SpadesGame.h"

class RoomSpades : public TrickGameRoom<RoomSpades, SpadesGame> {
 public:
  static constexpr int32_t kMenuBar = 111;

  // Window title "Spades"; no game until the script's first state.
  RoomSpades();

  // The board room's frame, then the turn's name plate follows the player
  // to move.
  void DoFrame() override;

  // --- TrickRoom ---
  void ScriptStep(kivScript& script, int32_t state) override;

  // --- Board-room operations ---
  int32_t IsChatterBlocked(BoardCharacter* character) override;
  // A new game asked for, once the player confirms it.
  void NewGame() override;
  // The seats stored, then the game told that they changed.
  void ApplySeats() override;

  // The table commands (DoGameCommand: 40048 deal the same cards again,
  // 40050 take back the last trick, 40049 nothing) come from the base.
};

// The Spades room while it exists, else null.
RoomSpades* TheRoomSpades();
// Installs the room's maker and the table commands' receiver.
void InstallSpadesRoom();
