// The War game object: the table of the rules (WarTable) with its pictures
// (the 52 cards, the two piles with their counts, the seats' characters and
// the battlefield), the steps the room script runs, the player of the event
// queue, the options of the player's profile, the characters' remarks, the
// statistics and the saved block.
//
// Every card, the person's and the computer's alike, is played through
// PlayCurrent, which asks the rules and flies the card; every event the
// rules queue is played by RunNextEvent, which applies it to the table and
// shows it.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Random.h"
#include "games/family/common/MyCardGame.h"
#include "games/family/common/MyCardPlayer.h"
#include "games/family/war/WarCard.h"
#include "games/family/war/WarRecord.h"
#include "games/family/war/WarRules.h"
#include "games/family/war/WarState.h"

class BoardCharacter;
class RoomWar;
class WarBattlefield;
class WarStandingsDialog;
class kivScript;
class kivText;

class WarPlayer : public MyCardPlayer {
 public:
  std::unique_ptr<WarStack> stack;
  std::unique_ptr<kivText> countText;
};

class WarGame : public MyCardGame {
 public:
  static constexpr int32_t kGameNumber = 8;
  static constexpr int32_t kDesertBackground = 4056;
  static constexpr int32_t kRockyBackground = 4055;
  static constexpr int32_t kStartSound = 4001;
  static constexpr int32_t kCardSound = 4020;
  static constexpr int32_t kPlayCommand = 40109;
  // Profile block 8.
  static constexpr size_t kMarkingsOffset = 4;
  static constexpr size_t kTerrainOffset = 8;
  static constexpr size_t kHelicopterOffset = 12;
  static constexpr size_t kWinningOffset = 16;
  static constexpr size_t kPlayedOffset = 20;
  static constexpr size_t kWonOffset = 24;

  explicit WarGame(RoomWar& room);
  ~WarGame() override;
  // Games made from now on shuffle from this seed (0: from the clock), so
  // a deal can be repeated (the help's picture of the table).
  static void SetDeckSeed(uint32_t seed);

  // --- The room script's steps ---
  void SetUp();          // 0: cards, seats, tanks and options
  void NewGame();        // 1: a new table; the deal follows the start sound
  void Deal();           // 3
  void NextTurn();       // 2
  void PlayCurrent();    // 5, 200 and the person's input
  void ResolvePlay();    // 6
  void StartEvents();    // 7
  void RunNextEvent();   // 8
  void FinishGame();     // 11: statistics and the standings

  // --- Input ---
  // The current player is a person here who may play now.
  bool PersonMayPlay() const;
  // The person plays the top card (the space bar, the pile, the menu).
  bool PlayPersonCard();
  // Menu command 40109: 1 when a card was played.
  int32_t PlayCardCommand();

  // --- Board-room operations ---
  void ApplyOptions();
  void StopEverything();
  void SaveState();
  // Reads the saved block into the table (checked before), false when it
  // is refused; the saved game length becomes the player's option.
  bool RestoreState();
  // After a restore and its seats: the table on the screen, and the
  // current player's turn.
  void ResumeRestored();
  const uint8_t* SaveBlock() const { return saveBlock.data(); }
  uint8_t* SaveBlock() { return saveBlock.data(); }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);
  void RedrawBacks();
  void RedrawFaces();
  // Seat changes of the Players dialog: who is a computer now, and a
  // computer that takes over a waiting person's turn plays at once.
  void SyncSeats();
  // Opens the standings (once: an open dialog stays as it is).
  void ShowStandings();
  WarStandingsDialog* Standings() const { return standings; }
  void ForgetStandings(const WarStandingsDialog* dialog) {
    if (standings == dialog) standings = nullptr;
  }

  BoardCharacter* Character(int32_t seat) const;
  const war::WarTable& Table() const { return table; }
  war::WarTable& Table() { return table; }
  int16_t PileSize(int32_t side) const;
  WarBattlefield* Battlefield() const { return battlefield.get(); }
  WarCard* CardOf(war::Card code) const;
  RoomWar& Room() const { return room; }
  bool EventsRunning() const { return eventsRunning != 0; }

 private:
  kivScript* Script() const;
  void Next(int32_t state, int32_t ticks = 0);
  Random& Rng() const;
  war::TableOptions ReadOptions() const;
  void ShareCounters();
  void SetUserMayPlay(bool allowed);
  void CreateDeck();
  void CreatePlayers();
  void RefreshStacks();
  void RefreshCounts();
  void HideAllCards();
  void PlaceTableCards();
  void Remark(int32_t situation, int32_t generic, kivScript* caller);
  void ShowEvent(const war::WarEvent& e, const war::EventOutcome& out, kivScript* caller);
  void BuildBanner();
  BoardCharacter* ComputerCharacter() const;
  int32_t PersonSide() const;

  RoomWar& room;
  war::WarTable table;
  std::array<uint8_t, war::kRecordSize> saveBlock{};
  std::array<std::unique_ptr<WarCard>, war::kDeckSize> cards;
  Random deckRandom;
  std::array<std::unique_ptr<WarPlayer>, war::kSeats> players;
  std::unique_ptr<WarBattlefield> battlefield;
  WarStandingsDialog* standings = nullptr;  // the open dialog, owned by its plane
  int32_t eventsRunning = 0;
  bool helicopterOn = true;
};

// The War game while it exists, else null.
WarGame* TheWarGame();
