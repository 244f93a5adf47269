// The plain state of a Euchre table: four players in two partnerships,
// their hands (kept by effective suit), the 24-card pack, the trick on the
// table with its running winner, the bidding and the score. The rules
// (EuchreRules.h), the computer player (EuchreAI.h), the snapshot and
// records (EuchreRecord.h) and the harness work on it; the table's
// pictures follow it (EuchreGame.h).
//
// Players are numbered 0-3 (the seats' index). Each has a table position
// of the trick base (0 South, 1 West, 2 North, 3 East: play goes to
// position + 1), and a Euchre seat number that the records and set-up
// messages carry (0 North, 1 South, 2 East, 3 West). Partners sit across:
// North with South, East with West. Outside network games player 0 is the
// user at South, 1 West, 2 North, 3 East, so number order is play order.
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/TrickState.h"
#include "games/tricks/euchre/EuchreCards.h"

namespace euchre {

enum SeatNumber : int16_t { kNorthSeat = 0, kSouthSeat = 1, kEastSeat = 2, kWestSeat = 3 };

// The Euchre seat of a table position and back.
constexpr int16_t SeatOfPosition(int32_t position) {
  constexpr int16_t kSeat[4] = {kSouthSeat, kWestSeat, kNorthSeat, kEastSeat};
  return position >= 0 && position < 4 ? kSeat[position] : -1;
}
constexpr int16_t PositionOfSeat(int32_t seat) {
  constexpr int16_t kPosition[4] = {2, 0, 3, 1};
  return seat >= 0 && seat < 4 ? kPosition[seat] : -1;
}

enum RankOrder : int16_t { kOrderNone = 0, kOrderAscending = 1, kOrderDescending = 2 };

// A bid: pass, a suit named in the second round, or the turned card
// ordered up (picked up by the dealer) in the first.
constexpr int16_t kPass = -1;
constexpr int16_t kOrderUp = 4;

// The winning score of an option index: 0 -> 5, 1 -> 7, 2 -> 10; any
// other index plays to 5.
constexpr int16_t WinningScoreOf(int32_t index) { return index == 1 ? 7 : index == 2 ? 10 : 5; }
constexpr int16_t WinningIndexOf(int32_t score) { return score == 7 ? 1 : score == 10 ? 2 : 0; }

// What the game reads of the profile's Euchre block (bytes 0-2).
struct Options {
  int16_t winningIndex = 0;
  int16_t rankOrder = kOrderAscending;
  int16_t stickDealer = 0;
  bool operator==(const Options&) const = default;
};

}  // namespace euchre

struct EuchreSeat : TrickSeatState {
  // The hand by effective suit at the time each card arrived, each list in
  // ascending comparison rank; `hand` (the base's list) is the order the
  // player sees: arrival order, or these lists by the rank order.
  std::array<CardList, euchre::kSuits> suitLists{};
  int16_t tricks = 0;
  int16_t lastPoints = 0;  // what the side scored in the last hand
  int16_t points = 0;      // the side's game points (both partners alike)
  int16_t discarded = 0;   // the dealer's discard was applied this hand
  int16_t playedThisTrick = 0;
  int16_t bidEvaluation = -1;  // the computer player's last bidding total
  // By Euchre suit 0-3: known to hold none of it this hand. (The base's
  // marks count the suits of the 52-card games, 1-4.)
  std::array<int16_t, euchre::kSuits> voidIn{};

  // 1 when marked void in the suit; any value outside 0-3 answers 1.
  int32_t GetSuitFlag(int32_t suit) const { return euchre::IsSuit(suit) ? voidIn[suit] : 1; }
  // Marks the suit; values outside 0-3 change nothing.
  void SetSuitFlags(int32_t suit) {
    if (euchre::IsSuit(suit)) voidIn[suit] = 1;
  }
};

// The cards on the table in the current trick and what the rules keep of
// it while it grows.
struct EuchreTrick {
  CardList cards;                    // in play order
  std::array<int16_t, 4> players{};  // who played cards[k]
  // By suit: the player who last led a trick of it this hand, -1 none.
  std::array<int16_t, euchre::kSuits> suitLeader{-1, -1, -1, -1};
  int16_t spare = 0;
  int16_t tricksPlayed = 0;
  int16_t ledSuit = -1;  // effective suit of the lead, -1 before it
  int16_t highLed = 0;   // highest comparison rank of the led suit
  int16_t winner = -1;
  int16_t highTrump = 0;  // highest trump's comparison rank, 0 none
  int16_t currentWinner = -1;
  int16_t cardsPerTrick = 4;  // 3 in a lone hand
  int16_t trump = euchre::kNoTrump;
  Card winningCard;

  int32_t Size() const { return cards.Size(); }
  bool IsFull() const { return cards.Size() >= cardsPerTrick; }
};

struct EuchreTable : TrickTableState<EuchreSeat> {
  EuchreTrick trick;
  int16_t maker = -1;
  Card turnedCard;
  Card discarded;    // the dealer's discard this hand
  Card discardMark;  // the dealer's card lying in the discard tray
  // The computer player's memory of the dealer's discard (its effective
  // suit), kept when the dealer is a computer; -1 none.
  int16_t knownDiscardSuit = -1;
  int16_t preGame = 1;
  int16_t awaitingUser = 0;
  int16_t cardInFlight = 0;
  int16_t dealDone = 0;
  int16_t alone = 0;
  int16_t newGame = 1;
  int16_t gameOver = 0;
  int16_t round = 1;
  int16_t bid = euchre::kPass;
  int16_t winningScore = 5;
  int16_t rankOrder = euchre::kOrderAscending;
  int16_t stickDealer = 0;
  // The players in play order from current when the play began (or went
  // on after a restore), as the computer player reads it.
  std::array<int16_t, 4> playOrder{0, 1, 2, 3};

  euchre::Trump GetTrump() const { return euchre::Trump{trick.trump}; }
  bool IsPlayer(int32_t p) const { return p >= 0 && p < trick::kSeatCount; }
  EuchreSeat& Seat(int32_t p) { return seats[Clamp(p)]; }
  const EuchreSeat& Seat(int32_t p) const { return seats[Clamp(p)]; }

  // The Euchre seat (0 North, 1 South, 2 East, 3 West) of a player.
  int16_t SeatOf(int32_t p) const { return euchre::SeatOfPosition(Seat(p).position); }
  // The player at a Euchre seat, or -1.
  int32_t PlayerAtSeat(int32_t seat) const {
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      if (SeatOf(i) == seat) return i;
    return -1;
  }
  int32_t Partner(int32_t p) const {
    return PlayerAtPosition((Seat(p).position + 2) % trick::kSeatCount);
  }
  int32_t PreviousPlayer(int32_t p) const {
    return PlayerAtPosition((Seat(p).position + 3) % trick::kSeatCount);
  }
  // The maker's partner while the maker plays alone.
  bool SitsOut(int32_t p) const { return alone && IsPlayer(maker) && p == Partner(maker); }
  // The next player in play, passing over the one who sits out.
  int32_t NextInPlay(int32_t p) const {
    int32_t next = NextPlayer(p);
    if (SitsOut(next)) next = NextPlayer(next);
    return next;
  }
  int32_t PreviousInPlay(int32_t p) const {
    int32_t previous = PreviousPlayer(p);
    if (SitsOut(previous)) previous = PreviousPlayer(previous);
    return previous;
  }
  int32_t TeamTricks(int32_t p) const { return Seat(p).tricks + Seat(Partner(p)).tricks; }
  bool IsMakerTeam(int32_t p) const {
    return IsPlayer(maker) && (p == maker || Partner(p) == maker);
  }
  // The side's points, never above the winning score.
  int32_t GetPoints(int32_t p) const {
    return Seat(p).points < winningScore ? Seat(p).points : winningScore;
  }
  // The players at South and at West: one of each side.
  int32_t SouthPlayer() const { return PlayerAtSeat(euchre::kSouthSeat); }
  int32_t WestPlayer() const { return PlayerAtSeat(euchre::kWestSeat); }
};
