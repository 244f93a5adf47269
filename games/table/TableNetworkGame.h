// The network steps a card table's game object takes alike, whatever its
// seats and pictures (the trick tables, Cribbage, Gin Rummy):
// - which machine acts for a seat: the seat's own while its player plays,
//   else the first machine still playing (it deals, and moves for the
//   computer seats and for players who left);
// - the local seat played by the computer player under automatic play;
// - the ready flag the session reads before it hands the game a message,
//   and the shared turn during which every player acts at once;
// - the next computer index as a record carries it.
// Outside network games every machine question answers "this one".
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/table/TableNetwork.h"

class TableNetworkGame {
 public:
  virtual ~TableNetworkGame() = default;

  // The game's name in the trace ("HEARTS", "Cribbage").
  virtual const char* TraceName() const = 0;

  static bool IsNetworkGame() { return TableNetworkSession() != nullptr; }
  // The local seat is played by the computer player (tests).
  static bool AutoPlays() {
    TableNetwork* net = TableNetworkSession();
    return net && net->AutoPlay();
  }
  // A pause of `ticks` that lets the player see what happened: none under
  // automatic play, where nobody watches.
  static int32_t WatchedPause(int32_t ticks) { return AutoPlays() ? 0 : ticks; }
  // The network player whose machine acts for `seat`: its own while he
  // plays, else the first still playing (-1 none); 0 outside network
  // games.
  static int32_t ActingPlayerFor(int32_t seat) {
    TableNetwork* net = TableNetworkSession();
    if (!net) return 0;
    if (net->IsPresent(seat)) return seat;
    return net->FirstPlayingPlayer();
  }
  // This machine acts for `seat` (always outside network games).
  static bool IsMyMoveFor(int32_t seat) {
    TableNetwork* net = TableNetworkSession();
    return !net || ActingPlayerFor(seat) == net->LocalPlayer();
  }
  // This machine is the first of the network game still playing (always
  // outside network games).
  static bool FirstPlayingHere() {
    TableNetwork* net = TableNetworkSession();
    if (!net) return true;
    const int32_t first = net->FirstPlayingPlayer();
    return first >= 0 && first == net->LocalPlayer();
  }
  // This machine's network player (0 outside network games).
  static int32_t LocalNetworkPlayer() {
    TableNetwork* net = TableNetworkSession();
    return net ? net->LocalPlayer() : 0;
  }
  // The next computer index as a record writes it: the session's, or
  // `none` while the set-up is not done and outside network games.
  template <class Index>
  static Index RecordedComputerIndex(Index none) {
    TableNetwork* net = TableNetworkSession();
    const int32_t next = net ? net->NextComputerIndex() : -1;
    return next < 0 ? none : static_cast<Index>(next);
  }

  // Whether the session may hand the game a message; traced in a network
  // game.
  void SetReady(int32_t value);

  int32_t readyForMessages = 0;
  // Every player acts at once (the session holds moves back meanwhile).
  int32_t sharedTurn = 0;
};
