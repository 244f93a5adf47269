// The rooms of the trick games that own their game (Hearts, Spades,
// Euchre, Pinochle), over the trick tables' room (TrickRoom).
//
// TrickGameRoom<Room, TableGame> holds the game, made by the room as
// `TableGame(Room&)` and deleted before the room, and keeps the room that
// exists now (one at a time). It answers what every such room passes to
// its game alike: the seats' characters, the saved block, the table of
// pictures, waiting for the player, saving and restoring the game's state
// (the signed-in players synchronised after a restore), the settings, and
// whether a game is under way. `Room` is the deriving room. For a game
// with table commands of its own (TableGame::DoGameCommand) it also hands
// the menu's commands on (ForwardCommand, the command receiver).
//
// TrickStepRoom<Room, TableGame> is the room whose game is made as the room
// starts and runs every state of the room script itself
// (TableGame::Step): it also passes on idle chatter, a new game and the
// seats, and stops the lobby's music as it starts.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/tricks/TrickRoom.h"

template <class Room, class TableGame>
class TrickGameRoom : public TrickRoom {
 public:
  // The game's saved block: its size and its check.
  struct Record {
    size_t size = 0;
    bool (*check)(const uint8_t* bytes, size_t size) = nullptr;
  };

  // Window title `title`; no game yet.
  TrickGameRoom(const char* title, int32_t menuBar, Record record)
      : TrickRoom(title, menuBar), record(record) {
    current = this;
  }
  // The game deleted first, then the room.
  ~TrickGameRoom() override {
    game.reset();
    if (current == this) current = nullptr;
  }

  // The room while it exists, else null.
  static Room* Current() { return static_cast<Room*>(current); }
  // The room factory's maker of the room.
  static kivRoom* Make(int32_t, int32_t) { return new Room(); }

  TableGame* GetGame() const { return game.get(); }

  // The game's own table command; 0 without a game.
  int32_t DoGameCommand(int32_t command) { return game ? game->DoGameCommand(command) : 0; }
  // The menu's command receiver: the command to the room that exists now.
  static void ForwardCommand(int32_t command) {
    if (Room* room = Current()) room->DoGameCommand(command);
  }

  // --- TrickRoom ---
  BoardCharacter* SeatCharacter(int32_t seat) const override {
    return game ? game->Character(seat) : nullptr;
  }
  SavedGameBlock SaveBlock() override {
    SavedGameBlock block;
    if (!game) return block;
    block.data = game->SaveBlock();
    block.size = record.size;
    block.check = record.check;
    return block;
  }
  TrickTable* Table() const override { return game.get(); }

  // --- Board-room operations ---
  int32_t IsWaitingForUser() override { return game && game->IsWaitingForUser() ? 1 : 0; }
  void SaveGameState() override {
    if (game) game->SaveGameState();
  }
  void RestoreGameState() override {
    if (!game) return;
    game->RestoreGameState();
    SyncSignedInPlayers();
  }
  void SettingsChanged() override {
    if (game) game->SettingsChanged();
  }
  // Before the game is made the room is before a game too.
  int32_t IsPreGame() override { return !game || game->IsPreGame() ? 1 : 0; }

 protected:
  // The game, made once.
  TableGame& MakeGame() {
    if (!game) game = std::make_unique<TableGame>(static_cast<Room&>(*this));
    return *game;
  }

  std::unique_ptr<TableGame> game;

 private:
  Record record;
  static inline TrickGameRoom* current = nullptr;
};

template <class Room, class TableGame>
class TrickStepRoom : public TrickGameRoom<Room, TableGame> {
  using Base = TrickGameRoom<Room, TableGame>;

 public:
  using Base::Base;

  // The trick room's init, the game made, the lobby's music stopped.
  void Init() override {
    Base::Init();
    this->MakeGame();
    if (gGame && gGame->GetSound()) gGame->GetSound()->Stop();
  }

  // --- TrickRoom ---
  void ScriptStep(kivScript& script, int32_t state) override {
    if (this->game) this->game->Step(script, state);
  }

  // --- Board-room operations ---
  int32_t IsChatterBlocked(BoardCharacter* character) override {
    return this->game && this->game->IsChatterBlocked(character) ? 1 : 0;
  }
  void NewGame() override {
    if (this->game) this->game->NewGame();
  }
  // The seats from their characters, each seat's options as they stand.
  void LoadSeats() override {
    Base::LoadSeats();
    for (int32_t seat = 0; seat < TrickRoom::kSeats; ++seat) this->RefreshSeatOptions(seat);
  }
  // The seats stored, then the game's seats taken from their characters.
  void ApplySeats() override {
    Base::ApplySeats();
    if (this->game) this->game->SyncSeatsFromCharacters();
  }
};
