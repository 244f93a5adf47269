// The poker room (game room 9): the board room of the draw table. It makes
// the table in its script's first state, owns the person's four turn
// dialogs (Ante, MakePlay, Bet, Discard) with the words their buttons
// answer in, and connects the board-room operations (saving, seats,
// settings, standings, card pictures) to the table. Its script runs the
// game from hand to hand:
//
//   0 the table and a new game (the Ante dialog opens)
//   1 a deal has ended: the hand starts
//   2 a hand has ended: the next Ante dialog, or the closing remark
//   3 the win animation when the person won
//   4 the standings with the end of the game
//   5 the person antes by himself (the "AutoAnte" setting), unless he
//     answered the Ante dialog first
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "games/poker/PokerFlow.h"
#include "shell/BoardRoom.h"

class AnteDialog;
class BetDialog;
class DiscardDialog;
class MakePlayDialog;
class PokerGame;

class RoomPokerScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

class RoomPoker : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 115;
  // The dialogs' kinds (and their result words).
  enum Dialog : int32_t { kMakePlay = 1, kBet = 2, kDiscard = 3, kAnte = 4 };
  static constexpr int32_t kAnteAnswer = 1, kSitOutAnswer = 2;
  // How long the Ante dialog waits before the automatic ante: 2 seconds.
  static constexpr int32_t kAutoAnteTicks = 120;
  static constexpr int32_t kAutoAnteState = 5;

  RoomPoker();
  ~RoomPoker() override;

  void Init() override;
  // The Ante dialog comes back while an answer is pending and it is hidden.
  void DoFrame() override;

  // --- The person's dialogs ---
  // Prepares the dialog of `kind` (made on first use); its word -1.
  void ShowDialog(int32_t kind);
  void HideDialogs();
  // The Ante dialog before a hand, saving allowed meanwhile. True when the
  // person antes by himself after a moment (he anted the last hand and the
  // "AutoAnte" setting is on).
  bool OpenAnte();
  // The dialog the flow asks the person with, set up for the turn.
  void AskPerson(poker::Prompt prompt, poker::PokerFlow& flow);
  // The dialogs' answers, handed to the flow before the state that reads
  // them.
  void CopyAnswers(int32_t state, poker::PersonAnswer& answer) const;
  // The hand script is woken (a dialog answered).
  void WakeHand();
  int16_t result[5] = {-1, -1, -1, -1, -1};
  int32_t discardFlags[5] = {};
  int32_t antePending = 0;

  AnteDialog* GetAnteDialog() const { return ante; }
  MakePlayDialog* GetMakePlayDialog() const { return makePlay; }
  BetDialog* GetBetDialog() const { return bet; }
  DiscardDialog* GetDiscardDialog() const { return discard; }
  PokerGame* GetGame() const { return game.get(); }
  void MakeGame();
  void ScriptStep(kivScript& script, int32_t state);

  // --- Board-room operations ---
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
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  // The table seat of a Players dialog line: line 0 the person's seat 5,
  // lines 1-5 seats 0-4, lines 6 and 7 seats 6 and 7.
  static int32_t SeatOfLine(int32_t line);

 private:
  // The dialogs are planes of the room: the room deletes them, after the
  // game.
  AnteDialog* ante = nullptr;
  MakePlayDialog* makePlay = nullptr;
  BetDialog* bet = nullptr;
  DiscardDialog* discard = nullptr;
  std::unique_ptr<PokerGame> game;
};

// The poker room while it exists, else null.
RoomPoker* TheRoomPoker();
// Installs the room's maker.
void InstallPokerRoom();
