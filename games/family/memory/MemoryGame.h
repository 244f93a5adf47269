// The game object of Memory Match (room 12): a grid of face-down picture
// cards; a player turns two cards a turn and keeps them when they show the
// same picture (a wild card matches any card and brings its partner
// along). One person plays alone for a score; two people at one computer
// play head to head for 20, 40 or 60 pairs over as many deals as it takes,
// each round opening with a peek at the faces (when chosen) unless it is
// a blackout round.
//
// The rules are MemoryRules' (every click goes through TurnCard); this
// object shows them: the cards, the players with their counts, the solo
// lamps, the sounds, the statistics and the standings. The room's script
// paces the game (RoomMemory.h).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivObject.h"
#include "games/family/memory/MemoryCards.h"
#include "games/family/memory/MemoryRecord.h"
#include "games/family/memory/MemoryState.h"

class MemoryIndicator;
class MemoryPlayer;
class MemoryRoom;
class MemoryStandingsDialog;
class kivScript;
class kivSound;

class MemoryGame : public kivObject {
 public:
  explicit MemoryGame(MemoryRoom& room);
  ~MemoryGame() override;

  // A new game with the options of block 12 and the people signed in.
  void NewGame();
  // The same, from the New Game command or a change of players.
  void RestartGame();
  void StartNextRound();
  // The deal laid out row by row from the grid's top-left corner.
  void DealGrid();
  // A click on a card: the rules judge it; the card turns and the turn's
  // script starts as the result says.
  void CardClicked(MemoryCard* card);

  bool IsGameOver() const;
  bool IsRoundOver() const;
  bool IsBlackoutRound() const;
  int32_t GetPeekTicks() const;
  void ShowAllCards(bool up);
  void SwitchPlayer();
  // Statistics, then the standings; their OK lets the room script go on.
  void GameOver();
  void ShowStandings();
  // The settings dialog's OK: a new colour at once; other new options
  // start a new game unless a card has been turned.
  void ApplySettings();

  // The saved-game block: SaveState fills it from the game; RestoreState
  // takes a block the check accepted.
  void SaveState();
  void RestoreState();
  void WriteSavePlayers();
  uint8_t* SavedBlock() { return saved; }

  void SetBusy(bool on) { busy = on ? 1 : 0; }
  bool IsBusy() const { return busy != 0; }
  bool IsBeforeFirstTurn() const { return state.firstTurn != 0; }
  bool HeadToHead() const { return state.HeadToHead(); }
  MemoryPlayer* GetPlayer(int32_t index) const;
  // Player 0 in solo.
  MemoryPlayer* GetCurrentPlayer() const;
  MemoryPlayer* GetRoundStarter() const;
  // The count under the current player's name.
  void ShowCurrentCount();
  // After a match: the turned cards leave the table.
  void RemoveTurnedCards();
  // After a miss: the turned cards are face down and clickable again.
  void ForgetTurnedCards();
  MemoryCard* TurnedCard(int32_t which) const;
  MemoryCard* CardAt(int32_t position) const { return deck.CardAtPosition(position); }
  // The card at a grid cell (row-major), null when taken or none.
  MemoryCard* CardAtCell(int32_t cell) const;
  MemoryIndicator* GetIndicator() const { return indicator.get(); }
  MemoryStandingsDialog* GetStandings() const { return standings.get(); }
  const memory::MemoryState& State() const { return state; }
  int32_t GetColour() const { return look.colour; }
  int32_t GetSoloScore() const;

 private:
  void ReadOptions();
  void ShowPlayers();
  void MakeLamps();
  void TurnUp(MemoryCard* card);
  void StartChild(kivScript* script);
  void PlaceCard(MemoryCard* card);
  MemoryCard* Turned(int32_t position) const { return deck.CardAtPosition(position); }

  MemoryRoom& room;
  memory::MemoryState state;
  memory::Options options;
  MemoryLook look;
  MemoryDeck deck;
  std::unique_ptr<MemoryPlayer> players[2];
  std::unique_ptr<MemoryIndicator> indicator;
  std::unique_ptr<MemoryStandingsDialog> standings;
  std::unique_ptr<kivSound> sound;
  int32_t busy = 1;
  uint8_t saved[memory::kSavedBlockSize] = {};
};

// The Memory Match game while it exists, else null.
MemoryGame* TheMemoryGame();
