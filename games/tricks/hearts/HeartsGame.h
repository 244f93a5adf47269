// The Hearts table: four seats, the deck, the pass tray, the computer
// player, the scores and the course of the game. The rules live in plain
// functions over the table's state (HeartsRules.h); this object applies
// them move by move, makes the pictures follow, paces the game through the
// room script's states (RoomHearts.h) and lets the characters talk.
//
// Every change is a move applied by ApplyMove, for the local player,
// the computer players and (in a network game) the other machines alike.
// One instance exists while the Hearts room is up (TheHeartsGame()).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/tricks/TrickDeckGame.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "games/tricks/hearts/HeartsRules.h"
#include "games/tricks/hearts/HeartsState.h"
#include "games/tricks/hearts/HeartsTalk.h"

class HeartsStandingsDialog;
class HeartsTray;
class RoomHearts;
class kivScript;

class HeartsGame
    : public TrickDeckGame<HeartsTable, HeartsMove, hearts::kRecordSize, hearts::kMoveOffset> {
 public:
  static constexpr int32_t kGameBlock = 2;
  static constexpr int32_t kOptionBytes = 40;
  static constexpr int32_t kRankOrderOffset = 8;
  static constexpr int32_t kGamesPlayedOffset = 24;
  static constexpr int32_t kGamesWonOffset = 28;
  static constexpr int32_t kBestTotalOffset = 32;
  static constexpr int32_t kMoonCountOffset = 36;
  // Commands of the Hearts menu.
  enum Command : int32_t { kReplayHand = 40058, kTakeBack = 40059 };

  explicit HeartsGame(RoomHearts& room);
  ~HeartsGame() override;

  // --- TrickTable ---
  const CardList& HandOf(int32_t seat) const override;
  bool ShowsFaces(int32_t seat) const override;
  bool IsAscending() const override;
  // The hand, and with `full` the seat's tray cards above it.
  void LayOutHand(int32_t seat, int32_t full) override;

  const char* TraceName() const override { return "HEARTS"; }

  // --- The deal (TrickDeckGame) ---
  Card DealNextTo(int32_t receiver) override;
  void DealEnds(kivScript& script) override;
  void TakeDeal(const CardList& order) override;

  // --- Set-up and games ---
  // The deck, the tray, the four seats (the user at the bottom, three
  // random computer characters), the trick pile, the wait text.
  void SetUp();
  // A new game: totals 0, hand 1, the options read, the first deal due.
  void StartGame() override;
  // New Game: asks first unless nobody has moved; then a new game.
  void NewGame();

  // --- The room script's steps ---
  void ContinueHand(int32_t shuffle);  // 1
  void CollectTrick();                 // 2
  void WaitAfterTrick();               // 3
  void EndTrick();                     // 4
  void NextTurn() override;            // 5
  void PlayShuffleSound();             // 6
  // 7: StartDeal
  void PassTurn(int32_t delay);  // 8
  void PlayTurn(int32_t delay);  // 9
  void AfterCardPlayed();        // 10
  void FinishPassing();          // 12
  // 0 after the 13th trick, 1 after the game-over speech, 2 the standings,
  // 3 the standings' OK after a hand.
  void ScoreHand(int32_t kind);

  // --- Moves (TrickDeckGame) ---
  void PlayHeldCard(int32_t seat, Card card) override;
  // The options and the passes.
  bool ApplyOwnMove(const HeartsMove& move) override;
  // The options come before the deal, while the notice still says whose
  // machine sets the table up.
  bool HidesWaitNotice(uint8_t kind) const override { return kind != hearts::kMoveSettings; }
  // The user's moves from the tray.
  void UserTogglesTray(int32_t seat, Card card);
  void UserPassesTray();

  // --- The record (TrickDeckGame) ---
  void FillStateRecord(uint8_t* record) const override;
  void SetCurrentState(const uint8_t* record) override;
  // The options of a restored game become the player's own.
  void AfterRestore() override;

  // --- Questions ---
  bool CanUserAct() const;
  bool IsDealing() const { return table.IsDealing(); }
  bool IsPreGame() const;
  bool IsWaitingForUser() const;
  void UpdateTurnCharacter();
  // The menu's Hearts commands: replay the hand, take back the last trick.
  int32_t DoGameCommand(int32_t command);
  // The standings dialog: made, centred, filled and shown.
  void ShowStandings();
  // After a hand: the standings, whose OK goes on (at once with automatic
  // play).
  void ShowHandStandings();
  void ForgetStandings(const HeartsStandingsDialog* dialog);
  void CloseStandings() override;
  // The "Network Game Setup" dialog, opened on the acting machine before
  // the first deal of a network game (Advanced skill chosen at first);
  // Start sends the set-up move.
  void OpenSetupDialog() override;
  // After the Settings dialog: hands laid out again; before anyone moved
  // the rules apply, and a changed passing option restarts the game.
  void SettingsChanged();

  // --- Talk ---
  void Speak(int32_t kind, kivScript* caller, int32_t value, int32_t index);

  HeartsAI ai;
  hearts::TakeBackMemory takeBack;
  HeartsTray* tray = nullptr;
  HeartsStandingsDialog* standings = nullptr;
  // The ready flag under the name the Hearts code reads.
  int32_t& ready = readyForMessages;
  int16_t speech = hearts::kNoTalk;

 private:
  kivScript* Script() const override;
  void ReadOptions();
  void RefreshScores();
  void ApplySettings(const HeartsMove& move);
  bool ApplyPass(const HeartsMove& move);
  void ExchangePassedCards();
  void ComputerPlay();
  void GameOver();
  void RecordMoon(int32_t shooter);
  void ShowTrayForLocalPasser();
  void ShowTray(int32_t seat);
  int32_t SouthSeat() const { return table.PlayerAtPosition(trick::kSouth); }

  RoomHearts& room;
};

// The Hearts game while the Hearts room exists, else null.
HeartsGame* TheHeartsGame();
