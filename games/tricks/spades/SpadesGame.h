// The Spades table: four seats in two partnerships, the deck, the bid
// panel, the scoreboard, the computer player, the scores and the course of
// the game. The rules live in plain functions over the table's state
// (SpadesRules.h, SpadesScoring.h); this object applies them move by move,
// makes the pictures follow, paces the game through the room script's
// states (RoomSpades.h) and lets the characters talk (SpadesTalk.h).
//
// Every change is a move applied by ApplyMove, for the local player, the
// computer players and (in a network game) the other machines alike. One
// instance exists while the Spades room is up (TheSpadesGame()).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "games/tricks/TrickDeckGame.h"
#include "games/tricks/spades/SpadesAI.h"
#include "games/tricks/spades/SpadesBidPanel.h"
#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesScoreboard.h"
#include "games/tricks/spades/SpadesScoring.h"
#include "games/tricks/spades/SpadesState.h"
#include "games/tricks/spades/SpadesTalk.h"

class RoomSpades;
class SpadesStandingsDialog;
class kivScript;

class SpadesGame
    : public TrickDeckGame<SpadesTable, SpadesMove, spades::kRecordSize, spades::kMoveOffset> {
 public:
  static constexpr int32_t kGameBlock = 3;
  static constexpr int32_t kOptionBytes = 32;
  // The hidden table commands.
  static constexpr int32_t kDealAgain = 40048;
  static constexpr int32_t kTakeBack = 40050;

  explicit SpadesGame(RoomSpades& room);
  ~SpadesGame() override;

  // --- TrickTable ---
  const CardList& HandOf(int32_t seat) const override;
  // The local player's cards once he has bid, and during his turn to bid
  // once he has asked to see them.
  bool ShowsFaces(int32_t seat) const override;
  bool IsAscending() const override;

  // --- TrickGame ---
  // A new game (StartHand).
  void StartGame() override { StartHand(); }
  const char* TraceName() const override { return "SPADES"; }
  // The scoreboard names the computer that took the seat.
  void SeatReplaced(int32_t seat) override;

  // --- TrickDeckGame ---
  Card DealNextTo(int32_t receiver) override;
  void DealEnds(kivScript& script) override;
  void FillStateRecord(uint8_t* record) const override;
  void SetCurrentState(const uint8_t* record) override;
  void TakeDeal(const CardList& order) override;
  void PlayHeldCard(int32_t seat, Card card) override;
  // The bids.
  bool ApplyOwnMove(const SpadesMove& move) override;
  // The scoreboard follows the restored scores.
  void AfterRestore() override { UpdateScoreboard(); }

  // --- Set-up and games ---
  // The deck, the four seats (the user at the bottom, three random computer
  // characters), the bid panel, the wait text, the scoreboard.
  void SetUpTable();
  // A new game: scores 0, hand 1, South deals; the first deal is due.
  void StartHand();
  // New Game: asks, then a new game.
  void ConfirmNewGame();

  // --- The room script's steps ---
  void DealOrScore(int32_t shuffle);  // 1
  void CollectTrick();                // 2
  void ClearTrick();                  // 3
  void CheckGameOver();               // 4
  void ShowStandings();               // 5
  void NextTurn() override;           // 6
  void PlayShuffleSound();            // 7
  // 8: StartDeal
  void BidTurn(int32_t delay);   // 9 with 0
  void PlayTurn(int32_t delay);  // 10 with 0
  void AfterCardPlayed();        // 11
  // 12: StartNextGame (the shared ready step at a network table)
  void EndGame();  // 13

  // --- Moves ---
  // A click on the bid panel: -1 "Show Hand", 0 Nil (Double Nil before
  // looking), 1-13 a number.
  void BidButtonClicked(int32_t id);

  // --- Questions ---
  bool CanUserAct() const;
  bool IsPreGame() const;
  bool IsWaitingForUser() const;
  bool IsChatterBlocked(const BoardCharacter* character) const;
  void UpdateTurnCharacter();
  // 40048 deals the hand's cards again, 40050 takes the last trick back;
  // 1 when done.
  int32_t DoGameCommand(int32_t command);
  // After the Players dialog: the scoreboard's picture and names.
  void SeatsChanged();
  // After the Settings dialog: every hand laid out again (not while
  // dealing), so a changed rank order shows at once.
  void SettingsChanged();
  void UpdateScoreboard();
  void ForgetStandings(const SpadesStandingsDialog* dialog);
  // The score dialog's OK: the next hand, or the end of the game.
  void StandingsClosed();
  SpadesStandingsDialog* GetStandings() const { return standings; }
  // The "Network Game Setup" dialog, open on the machine that sets up a
  // network game before its first deal (none outside network games).
  void OpenSetupDialog() override;

  SpadesBidPanel* GetBidPanel() const { return bidPanel.get(); }
  SpadesScoreboard* GetScoreboard() const { return scoreboard.get(); }
  const spades::HandScores& LastScores() const { return lastScores; }

  SpadesAI ai;

 private:
  kivScript* Script() const override;
  // The current player's turn to bid or to play: the local user may act; a
  // computer acts on this machine (after the delay, in room state 9 or
  // 10); another machine's move is awaited.
  void TakeTurn(bool bidding, int32_t delay);
  void RefreshLabel(int32_t seat);
  void RefreshLabels();
  void CloseStandings() override;
  void ShowBidPanel(bool show);
  // False, changing nothing, for a bid the rules refuse.
  bool ApplyBid(const SpadesMove& move);
  void ComputerBid(int32_t seat);
  void ComputerPlay(int32_t seat);
  void ScoreHand();
  void RecordStatistics(bool gameOver, bool won);
  void ReactToEvent(int32_t event, kivScript* script, int32_t nextState, int32_t ticks);
  int32_t SouthSeat() const;

  RoomSpades& room;
  std::unique_ptr<SpadesBidPanel> bidPanel;
  std::unique_ptr<SpadesScoreboard> scoreboard;
  SpadesStandingsDialog* standings = nullptr;
  spades::HandScores lastScores;
};

// The Spades game while the Spades room exists, else null.
SpadesGame* TheSpadesGame();
