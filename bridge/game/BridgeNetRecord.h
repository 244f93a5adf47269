// The 160-byte state record of a network Bridge game: the table as every
// machine holds it, sent in front of each move (the move at offset 16) and
// compared by the session before a peer's move is applied. Little-endian,
// field by field; every byte the record does not name is written as 0, so
// no old memory ever reaches a peer:
//
//   0 header (state number, sender, link)   12 next computer index (255 none)
//   16 the carried move (24 bytes)          40 dealer's network seat (255: no
//   deal yet; bytes 41-158 then stay 0)  41 the auction is over
//   42 doubling (0 no contract, 1 undoubled, 2 doubled, 3 redoubled)
//   43 contract level (0 none)  44 strain (1 D, 2 C, 3 H, 4 S, 5 NT; 0 none)
//   45 declarer's network seat (4 none)  46 trick number while the card
//   play runs (else 0)   47 + 28 x table player: 0 network seat, 1 kind (0
//   person, 1 computer), 2-14 rank numbers and 15-27 suit numbers of the
//   cards held (0 beyond them)
//
// Network seats number the compass clockwise from South: 0 South, 1 West,
// 2 North, 3 East. The table players are the network players 0-3.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeMove.h"

namespace bridge {

constexpr size_t kStateRecordSize = 160;
constexpr size_t kMoveOffset = 16;
constexpr uint8_t kNoComputerIndex = 255;
constexpr uint8_t kNoAuction = 255;

// What the record says of a table player besides his cards.
struct RecordPlayer {
  uint8_t networkSeat = 0;  // 0-3
  uint8_t kind = 0;         // 0 person, 1 computer
};

// The cards a seat holds as the match stands: the card play's hand from
// its set-up to its last trick, else the deal's (none before the first
// deal).
BridgeHand CurrentHand(const BridgeMatchRecord& match, BridgeSeat seat);

// What a table has taken in but not yet shown in its match: a call or a
// card received (none once added), and whether the match's card play is
// the current deal's (-1: judged by its hands).
struct PendingMoves {
  BridgeCall call;
  BridgeCard card;
  int32_t playOfThisDeal = -1;
};

// The current deal as every machine holds it once the moves applied so
// far have been carried through, however far its own table has got in
// showing them (a machine still gathering a trick, another already
// waiting for the next deal): the dealer, the auction with a pending call,
// and with a contract the card play with a pending card, begun at the
// opening lead even before the table has laid it out. The state record is
// written from it, so machines at the same state number write the same.
struct SettledDeal {
  bool dealt = false;
  BridgeSeat dealer;
  BridgeAuction auction;
  bool hasContract = false;
  BridgePlayState play;
  BridgeDeal deal;
};
SettledDeal Settle(const BridgeMatchRecord& match, const PendingMoves& pending = PendingMoves());

// The card play of the current deal has begun (the opening lead is due
// or made) and is not finished.
bool CardPlayRuns(const BridgeMatchRecord& match);

// Writes bytes 12-159 (the header is the caller's): every byte zeroed
// first, no move carried.
void FillStateRecord(const BridgeMatchRecord& match, const std::array<RecordPlayer, 4>& players,
                     uint8_t nextComputer, uint8_t* record,
                     const PendingMoves& pending = PendingMoves());
// The move a record carries, and a move put into one.
BridgeMove RecordMove(const uint8_t* record);
void PutMove(const BridgeMove& move, uint8_t* record);

// 1 when both records stand before any auction; 0 when the next computer
// index or the deal's fields differ; else 1 when every table player's
// seat, kind and cards (as sets) agree.
int32_t EqualStates(const uint8_t* a, const uint8_t* b);

// A seating move whose every byte is in range: computer characters and
// the next computer index 0-9, the network seats of players 0-3 each of
// 0-3 once (so every local player number finds its seat), the game option
// 0 or 1, the first dealer 0-3.
bool IsSeatingMove(const BridgeMove& move);

// A record from another machine: exactly kStateRecordSize bytes, every
// field in its range (a record of this game, though perhaps not of this
// table: the session compares it with this machine's own), and the move
// it carries none, a seating in range while the table is not yet
// seated (`seated` false), or a deal, call or card the match waits for and
// the laws allow (bridge::CheckMove). Only the move is ever used.
bool IsAcceptableRecord(const BridgeMatchRecord& match, bool seated, const uint8_t* record,
                        size_t size);

// A record held for later (numbered beyond the next state): exactly
// kStateRecordSize bytes, every field in its range, and the move it carries
// none, a seating in range, a deal, or a call or card of some index (the
// table it is for is not reached yet, so whether the match waits for it and
// the laws allow it is judged by IsAcceptableRecord when its turn comes).
bool IsWellFormedRecord(const uint8_t* record, size_t size);

// The seating of a table whose creator left before setting it up:
// computer characters 0, 1, 2, the next one 3, the players South, West,
// North, East in number order, rubber bridge, North deals first.
BridgeMove DefaultSeating();

}  // namespace bridge
