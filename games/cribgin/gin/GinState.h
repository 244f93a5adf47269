// The plain state of a Gin Rummy table: the two seats with their hands and
// scores, the deck in deck order (the stock is its cards 0 .. nextCard, the
// top at nextCard), the discard pile (top first), the phase and turn of the
// hand, the upcard of an Oklahoma hand and the options of the match. The
// rules (GinRules.h), the meld analysis (GinMelds.h), the computer player
// (GinAI.h) and the record (GinRecord.h) work on it; the table's pictures
// follow it (GinGame.h).
//
// Cards are the one-byte codes suit x 16 + rank of the trick games' Card,
// with Gin's numbering: suits 0 spades, 1 clubs, 2 diamonds, 3 hearts and
// ranks 1 (ace, low only) to 13 (king).
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"

namespace gin {

constexpr int32_t kSeats = 2;
constexpr int32_t kHandSize = 10;
constexpr int32_t kFullHand = 11;
constexpr int32_t kDeckSize = 52;
constexpr int32_t kSuits = 4;
constexpr int32_t kRanks = 13;
constexpr int32_t kSpades = 0;
constexpr int32_t kKing = 13;
// A hand is a draw once a discard leaves this many cards or fewer.
constexpr int32_t kDrawHandStock = 2;
constexpr int32_t kGinKnockLimit = 10;

enum GameType : int32_t { kGinRummy = 1, kOklahomaGin = 2 };
enum MatchKind : int32_t { kGamesMatch = 1, kPointsMatch = 2 };

// The phase of a hand, as the room script sets it and moves raise it.
enum Phase : int32_t {
  kBetweenHands = 0,  // dealing, or between hands
  kUpcard = 1,        // first turn: take the upcard or pass
  kUpcardDiscard = 2, // first turn, upcard taken: discard
  kDraw = 3,          // draw from the stock or the discard pile
  kDiscard = 4,       // discard (or knock)
};

// The options of profile game block 5 (bytes 0-7).
struct Options {
  int32_t gameType = kGinRummy;
  int32_t manualSort = 0;
  int32_t matchKind = kPointsMatch;
  int32_t matchGames = 5;
  int32_t matchPoints = 500;
  bool operator==(const Options&) const = default;
};

// The fixed options of every network game: Gin Rummy, a match of 3 games.
inline constexpr Options kNetworkOptions{kGinRummy, 0, kGamesMatch, 3, 500};

// The deadwood value of a card: its rank, but 10 for the court cards.
constexpr int32_t CardValue(Card c) { return c.Rank() > 10 ? 10 : c.Rank(); }
// A code that names one of Gin's 52 cards.
constexpr bool IsGinCardCode(uint8_t code) {
  const Card c(code);
  return c.Suit() >= 0 && c.Suit() < kSuits && c.Rank() >= 1 && c.Rank() <= kRanks;
}

}  // namespace gin

// The scores of a seat (the hand's, the game's and the match's).
struct GinScores {
  int32_t wonHand = 0;
  int32_t layoffPoints = 0;
  int32_t deadwood = 0;
  int32_t deadwoodPoints = 0;
  int32_t ginBonus = 0;
  int32_t undercutBonus = 0;
  int32_t spadesBonus = 0;
  int32_t handScore = 0;
  int32_t gameScore = 0;
  int32_t handsWon = 0;
  int32_t boxBonus = 0;
  int32_t gameBonus = 0;
  int32_t shutoutBonus = 0;
  int32_t gameTotal = 0;
  int32_t matchTotal = 0;
  int32_t gamesWon = 0;

  void ClearHand() {
    wonHand = layoffPoints = deadwood = deadwoodPoints = 0;
    ginBonus = undercutBonus = spadesBonus = handScore = 0;
  }
  void ClearGame() { gameScore = handsWon = boxBonus = gameBonus = shutoutBonus = gameTotal = 0; }
  bool operator==(const GinScores&) const = default;
};

struct GinSeat {
  CardList hand;          // in display order
  int32_t isComputer = 0; // played by the computer player
  int32_t skill = 2;      // the computer's skill 0-2
  int32_t awaiting = 1;   // has not acted yet in this hand
  Card passedUpcard;      // the upcard it passed at the first turn, or none
  GinScores scores;
};

struct GinTableState {
  std::array<GinSeat, gin::kSeats> seats{};
  CardList deck;         // the 52 codes in deck order; empty: no deck yet
  int32_t nextCard = -1; // the stock's top card in the deck, -1 none left
  CardList discard;      // the discard pile, top first
  int32_t phase = gin::kBetweenHands;
  int32_t current = 0;
  int32_t dealer = 0;
  int32_t drawAllowed = 0;
  int32_t upcardRank = -1;  // the Oklahoma upcard (-1 not set)
  int32_t upcardSuit = -1;
  int32_t knockLimit = gin::kGinKnockLimit;
  int32_t turnCount = 0;   // completed turn pairs of the hand
  int32_t turnToggle = 1;  // flips at every change of player
  int32_t drawnFromStock = -1;
  int32_t knockPending = 0;
  int32_t knocker = -1;    // the knocker's seat while a knock is pending
  gin::Options options;
  // The person's cards the computer has seen (after an invalid knock).
  CardList playedCards;

  int32_t StockCount() const { return nextCard + 1; }
  Card DiscardTop() const { return discard.At(0); }
  int32_t Other(int32_t seat) const { return seat == 0 ? 1 : 0; }
  GinSeat& Current() { return seats[current == 1 ? 1 : 0]; }
  const GinSeat& Current() const { return seats[current == 1 ? 1 : 0]; }
  // The stock's cards, top last (deck 0 .. nextCard).
  CardList Stock() const {
    CardList s;
    for (int32_t i = 0; i <= nextCard && i < deck.Size(); ++i) s.Append(deck.At(i));
    return s;
  }
};
