// The game object of a network-playable trick table: the table's pictures
// (TrickTable) over the game's plain state (`table`, a TrickTableState of
// the game's seats), with the steps of a network game that every such
// table takes alike, over the steps of every network card table
// (TableNetworkGame: which machine acts, the ready flag):
// - the set-up move seating the table (the creator's dialog, or the
//   default table when the creator left before setting it up);
// - the shared ready step before every game after the first;
// - a departed player's seat taken by a computer character, and the turn
//   he owed resumed on the machine that acts now.
// The game answers a few small hooks: how it starts a game and applies a
// set-up move, the room script and its states, and its trace name.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "engine/DebugLog.h"
#include "engine/kiv/kivScript.h"
#include "games/table/TableNetwork.h"
#include "games/table/TableNetworkGame.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickState.h"
#include "games/tricks/TrickTable.h"
#include "games/tricks/TrickTableLayout.h"

template <class State>
class TrickGame : public TrickTable, public TableNetworkGame {
 public:
  // The kind of a seat played by a computer character.
  static constexpr int16_t kComputerKind = 3;
  // A set-up's first deal, and a departed player's turn, wait this long.
  static constexpr int32_t kSetUpDelay = 60;

  // --- What the game answers ---
  // The room script that paces the game (null while the room has none).
  virtual kivScript* Script() const = 0;
  // A new game: scores cleared, the first deal due.
  virtual void StartGame() = 0;
  // Applies, without sending, the set-up move carrying `data`.
  virtual void ApplySetUpMove(const trick::SetUpData& data) = 0;
  // The room script's state that deals or scores, and the one that gives
  // the player to move his turn.
  virtual int32_t DealState() const = 0;
  virtual int32_t TurnState() const = 0;
  // A computer character took the seat (the game redraws what names it).
  virtual void SeatReplaced(int32_t /*seat*/) {}

  // --- Who plays where ---
  // The seat is this machine's player (in a network game its own seat,
  // else any person's seat).
  bool IsLocalPlayer(int32_t seat) const {
    if (seat < 0 || seat >= trick::kSeatCount) return false;
    if (TableNetwork* net = TableNetworkSession()) return seat == net->LocalPlayer();
    return table.seats[seat].IsPerson();
  }
  // The side of the screen the seat is drawn on: this machine's player
  // at the bottom.
  int32_t ScreenSideOf(int32_t seat) const {
    TableNetwork* net = TableNetworkSession();
    const int32_t local = net ? table.seats[State::Clamp(net->LocalPlayer())].position : 0;
    return trick::ScreenSide(table.seats[State::Clamp(seat)].position, local);
  }
  // The network player whose machine acts for the player to move (0
  // outside network games).
  int32_t ActingPlayer() const { return ActingPlayerFor(table.current); }
  // This machine acts now (always outside network games).
  bool IsMyMove() const { return IsMyMoveFor(table.current); }

  // --- The set-up ---
  // Seats the table as a set-up move says: refused (traced, nothing
  // changed) unless every position is given once; else every seat placed
  // again, the shared next computer index taken, and the acting machine
  // deals after a moment while the others wait for its deal.
  void SeatSetUp(const trick::SetUpData& data) {
    TableNetwork* net = TableNetworkSession();
    if (!net) return;
    if (!SeatFromSetUp(table, data)) {
      DebugPrint("%s: a set-up with a bad table position was refused\n", TraceName());
      return;
    }
    for (int32_t i = 0; i < trick::kSeatCount; ++i) PlaceSeat(i, ScreenSideOf(i));
    net->SetNextComputerIndex(data[12]);
    if (IsMyMove())
      ArmScript(DealState(), kSetUpDelay);
    else
      SetReady(1);
  }
  // The creator left before the set-up: the people still playing keep
  // their seats, computer characters 0-3 by seat number take the others,
  // applied here alone (every machine does the same).
  void SetUpWithoutCreator(int32_t leaver) {
    TableNetwork* net = TableNetworkSession();
    if (!net) return;
    std::array<bool, trick::kSeatCount> people{};
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      people[static_cast<size_t>(i)] = i != leaver && net->IsPresent(i);
    const trick::SetUpData data = trick::DefaultSetUp(people);
    CloseSetupDialog();
    ApplySetUpMove(data);
  }

  // --- The shared ready step ---
  // After a game: outside network games the next one starts. At a network
  // table it starts once every player is ready: the computer seats at
  // once, this machine's player now, the others when their machines say so
  // (their marks may have come already).
  void StartNextGame() {
    TableNetwork* net = TableNetworkSession();
    if (!net) {
      StartGame();
      return;
    }
    sharedTurn = 1;
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      if (table.seats[i].kind != 0) {
        table.seats[i].ready = 1;
        net->SeatReady(i);
        if (!sharedTurn) return;
      }
    SetReady(1);
    net->SeatReady(net->LocalPlayer());
    net->SendReady();
  }
  // The seat is ready for the next game; when all four are, during the
  // shared ready step, the game starts (1).
  int32_t MarkSeatReady(int32_t seat) {
    table.seats[State::Clamp(seat)].ready = 1;
    if (!sharedTurn) return 0;
    for (const auto& s : table.seats)
      if (!s.ready) return 0;
    sharedTurn = 0;
    for (auto& s : table.seats) s.ready = 0;
    StartGame();
    SetReady(0);
    return 1;
  }

  // --- Departures ---
  // Computer character `character` (0-9) takes a departed player's seat.
  void ReplaceWithComputer(int32_t seat, int32_t character) {
    if (seat < 0 || seat >= trick::kSeatCount) return;
    SeatComputer(seat, character);
    table.seats[seat].kind = kComputerKind;
    SeatReplaced(seat);
  }
  // The turn a departed player owed goes on here after a moment.
  void ResumeTurn() { ArmScript(TurnState(), kSetUpDelay); }

  State table;

 protected:
  // The room script goes to `state` after `ticks`.
  void ArmScript(int32_t state, int32_t ticks) const {
    kivScript* s = Script();
    if (!s) return;
    s->SetNextState(state);
    s->SetTicks(ticks);
  }
};
