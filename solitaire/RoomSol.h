// The solitaire room (game room 0), in which every solitaire game is
// played. It holds the current solitaire game number, builds that game
// through the game table, runs the room script that drives it, and hands
// the board-room operations (card back and faces, saving and restoring,
// standings, settings, new game, seats) to it. Choosing another solitaire
// game while the room is up builds the new game in place.
//
// The current game number outlives the room: returning to room 0 resumes
// the same game, and a fresh run takes the last game from the profile.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/BoardRoom.h"

class Solitaire_Game;

class RoomSol : public BoardRoom {
 public:
  // Without a chosen game the profile's last game becomes current; any
  // number outside 100-149 becomes Aces Up (100). The window title shows
  // the game's name.
  RoomSol();
  // The title back to the product's, the game deleted, the room forgotten.
  ~RoomSol() override;

  // --- kivRoom ---
  // The board room, the current game, the saved-game controller (once),
  // and the room script.
  void Init() override;
  // Bowling's marker blink runs every frame.
  void DoFrame() override;
  void NoteDue(kivDue& due) override;

  // --- Board-room operations ---
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  // Arcade games take the score; the others ask "Start a new game?".
  void NewGame() override;
  void LoadSeats() override;
  void ApplySeats() override;
  // The sign-in dialog's page of a seat: the piece note is hidden, and for
  // a person the skill level too (solitaire has no computer players).
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  // Deletes the current game and builds the one of `number` (the current
  // number), with its title, menu bar, About item and the profile's last
  // game. A game whose class the program lacks is an empty table.
  void CreateGame(int32_t number);
  // Builds the current game number again and deals it.
  void SwitchGame();
  Solitaire_Game* GetGame() const { return game.get(); }

  // The current solitaire game number (-1 before any is chosen).
  static int32_t GetGameNumber();
  static void SetGameNumber(int32_t number);
  // The display name of the current game; "" outside 100-149.
  static const char* GetGameName();

 private:
  void WriteLastGame(int32_t number);
  // Nothing in the solitaire menu offers a game the program cannot play.
  void GreyGamesNotBuilt();

  std::unique_ptr<Solitaire_Game> game;
};

// The solitaire room while it exists, else null.
RoomSol* CurrentRoomSol();
