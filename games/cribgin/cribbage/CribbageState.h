// The plain state of a Cribbage table: the deck's order, the two seats with
// their hands, crib choices, scores and pegs, the crib, the starter, the
// pegging pile with its running count, the options and the game and match
// counters. The rules (CribbageRules.h), the hand flow (CribbageFlow.h), the
// computer player (CribbageAI.h) and the saved block (CribbageRecord.h) work
// on it; the table's pictures follow it (CribbageGame.h).
#pragma once
#include <array>
#include <cstdint>

#include "games/cribgin/PlayingCard.h"

namespace cribbage {

using cribgin::PlayingCard;

constexpr int32_t kSeats = 2;
constexpr int32_t kDealtCards = 6;
constexpr int32_t kKeptCards = 4;
constexpr int32_t kCribCards = 4;
constexpr int32_t kPegCards = 8;
constexpr int32_t kShowCards = 5;  // a hand or the crib with the starter
constexpr int32_t kGameHoles = 121;
constexpr int32_t kThirtyOne = 31;
// A loser with this many points or fewer is skunked (the game counts 2),
// with kDoubleSkunkLine or fewer double skunked (3).
constexpr int32_t kSkunkLine = 90;
constexpr int32_t kDoubleSkunkLine = 60;
constexpr int32_t kMatchGames = 7;
// The deck's next-card index before the deal and once twelve cards are out.
constexpr int32_t kTopOfDeck = 51;
constexpr int32_t kAfterDeal = 39;

enum FirstDealer : uint8_t {
  kFirstDealerYou = 0,
  kFirstDealerOpponent = 1,
  kFirstDealerRandom = 2
};
enum RankOrder : uint8_t { kRankOrderNone = 0, kRankOrderAscending = 1, kRankOrderDescending = 2 };

// The six option bytes of profile game block 1, in block order.
struct Options {
  uint8_t muggins = 0;  // each person enters his own count
  uint8_t firstDealer = kFirstDealerYou;
  uint8_t rankOrder = kRankOrderAscending;
  uint8_t pegColour = 0;  // seat 0's peg colour (seat 1 has the other)
  uint8_t pegTrack = 1;   // seat 0's track: 1 outer, 0 inner
  uint8_t sevenGameMatch = 0;
  bool operator==(const Options&) const = default;
};

// The pegging pile: every card played this hand in order, and the running
// count of the cards since the count last started again at 0.
struct Pegging {
  std::array<PlayingCard, kPegCards> cards{};
  std::array<int8_t, kPegCards> seats{};  // who played each card
  int32_t cardsPlayed = 0;
  int32_t count = 0;
  int32_t seriesLength = 0;

  int32_t SeriesStart() const { return cardsPlayed - seriesLength; }

  // The rank of the i-th card of the current series (0 the oldest).
  int32_t SeriesRank(int32_t i) const {
    return cards[static_cast<size_t>(cardsPlayed - seriesLength + i)].Rank();
  }
  bool AllPlayed() const { return cardsPlayed == kPegCards; }
};

// A hand of up to six cards in hand order (by rank, lowest first, as dealt
// and kept; a reopened game keeps the saved order).
struct Hand {
  std::array<PlayingCard, kDealtCards> cards{};
  int32_t size = 0;

  PlayingCard At(int32_t i) const { return cards[static_cast<size_t>(i)]; }
  // Inserts before the first card of equal or higher rank.
  void InsertByRank(PlayingCard card);
  void Append(PlayingCard card) { cards[static_cast<size_t>(size++)] = card; }
  // Removes the card at `index`; the cards after it move up.
  void RemoveAt(int32_t index);
  int32_t IndexOf(PlayingCard card) const;
  bool Contains(PlayingCard card) const { return IndexOf(card) >= 0; }
  void Clear() { *this = Hand(); }
};

struct Seat {
  Hand hand;  // six after the deal, four after the discard
  int32_t saidGo = 0;
  int32_t discarded = 0;  // the two crib cards are laid
  // Hand positions and ranks of the two crib cards chosen (the tray's
  // cards while the person chooses); -1 and 0 none.
  int32_t cribIndex1 = -1, cribIndex2 = -1;
  int32_t cribRank1 = 0, cribRank2 = 0;
  int32_t score = 0;
  // The two scoring pegs leapfrog: holes (0 the start, 1-121) and the peg
  // that moves next.
  std::array<int32_t, 2> pegHoles{};
  int32_t movingPeg = 0;
  int32_t gamesWon = 0;  // in the current seven-game match (0-7)
  // Drawing priorities of the two scoring pegs and the match peg (they
  // cross where the tracks meet; the table keeps them in order).
  std::array<int32_t, 3> pegPriority{};
  // The lowest pip value the opponent can still hold, known from his last
  // Go (32 minus the count then); 1 when nothing is known.
  int32_t playLimit = 1;
  int32_t lastPoints = 0;  // of this seat's last pegging play
  int32_t lastCard = 0;    // that play was the hand's last card
};

struct Table {
  cribgin::DeckOrder deck{};
  int32_t nextCard = kTopOfDeck;
  std::array<Seat, kSeats> seats{};
  Hand crib;
  PlayingCard starter{};  // code 0 before the cut
  Pegging pegging;
  int32_t dealer = 0;
  int32_t current = 0;  // the seat to act
  Options options;
  int32_t gameNumber = 1;  // 1 for the first game in the room, then counting
  int32_t handsDealt = 0;  // in this game
  int32_t gameOver = 0;
  int32_t matchOver = 0;
  // The show of this hand: 0 none counted yet, 1 the non-dealer's hand, 2
  // the dealer's hand too, 3 the crib too.
  int32_t shown = 0;

  Seat& Current() { return seats[static_cast<size_t>(current)]; }
  const Seat& Current() const { return seats[static_cast<size_t>(current)]; }
  Seat& Other() { return seats[static_cast<size_t>(1 - current)]; }
  const Seat& Other() const { return seats[static_cast<size_t>(1 - current)]; }
  Seat& At(int32_t seat) { return seats[static_cast<size_t>(seat)]; }
  const Seat& At(int32_t seat) const { return seats[static_cast<size_t>(seat)]; }
  bool HasStarter() const { return starter.code != 0; }
};

}  // namespace cribbage
