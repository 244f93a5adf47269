// The plain state of a Pinochle table on the trick tables' base: the five
// game types and what each deals and scores, the cards' trick order, the
// meld marks every card of a hand carries, the meld list of a player, the
// seats and the table. The rules (PinochleRules.h), the meld search
// (PinochleMeld.h), the moves (PinochleMoves.h), the records
// (PinochleRecord.h) and the computer player (PinochleAI.h) work on it.
//
// Cards are the trick tables' one-byte codes (suit x 16 + rank) with the
// ranks 9-14 of the Pinochle pack (two copies of each card, four of 10-A
// in the double pack). Positions are the base's: 0 South, 1 West, 2 North,
// 3 East; Two-Hand Pinochle seats player 0 at South and player 1 at North.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/tricks/TrickState.h"

namespace pinochle {

enum GameType : int16_t {
  kNoGameType = 0,
  kTeamAuction = 1,
  kDoublePack = 2,
  kTeamPinochle = 3,
  kFourHand = 4,
  kTwoHand = 5,
};
constexpr int16_t kFirstGameType = kTeamAuction;
constexpr int16_t kLastGameType = kTwoHand;
constexpr bool IsGameType(int32_t type) { return type >= kFirstGameType && type <= kLastGameType; }

constexpr int16_t kNine = 9;
constexpr int16_t kTen = 10;
constexpr int16_t kMaxHandCards = 20;
constexpr int16_t kMaxDeckCards = 80;
constexpr int16_t kTwoHandStockLeft = 22;  // the deck's next card once the deal is done
constexpr int16_t kTwoHandEarlyTricks = 12;
constexpr int16_t kNoPlayer = trick::kNoSeat;

// The per-type facts; an unknown type answers 0 everywhere.
constexpr int16_t PlayerCount(int32_t type) { return type == kTwoHand ? 2 : IsGameType(type) ? 4 : 0; }
constexpr int16_t CardsPerHand(int32_t type) {
  return type == kDoublePack ? 20 : IsGameType(type) ? 12 : 0;
}
constexpr int16_t DeckSize(int32_t type) { return type == kDoublePack ? 80 : IsGameType(type) ? 48 : 0; }
// Tricks in a hand: 24 in Two-Hand Pinochle (12 with the stock, 12 after).
constexpr int16_t TricksPerHand(int32_t type) {
  return type == kTwoHand ? 24 : CardsPerHand(type);
}
constexpr bool IsAuctionType(int32_t type) { return type == kTeamAuction || type == kDoublePack; }
constexpr bool IsTeamType(int32_t type) { return type >= kTeamAuction && type <= kTeamPinochle; }
constexpr bool HasDixRound(int32_t type) { return type == kTeamPinochle || type == kFourHand; }
// The high bid before anybody bids (-1 where there is no auction).
constexpr int16_t OpeningHighBid(int32_t type) {
  return type == kTeamAuction ? 90 : type == kDoublePack ? 490 : -1;
}
constexpr int16_t GameTarget(int32_t type) { return type == kDoublePack ? 3550 : 1000; }

// The trick order of a rank: 9 -> 1, J -> 2, Q -> 3, K -> 4, 10 -> 5, A -> 6;
// 0 for any other rank.
constexpr int16_t TrickOrder(int32_t rank) {
  switch (rank) {
    case kNine: return 1;
    case trick::kJack: return 2;
    case trick::kQueen: return 3;
    case trick::kKing: return 4;
    case kTen: return 5;
    case trick::kAce: return 6;
    default: return 0;
  }
}
constexpr int16_t TrickOrder(Card c) { return TrickOrder(c.Rank()); }
constexpr int16_t kTopOrder = 6;
// Kings, tens and aces score in tricks.
constexpr bool IsCounter(Card c) { return TrickOrder(c) > 3; }

// A card of the Pinochle pack of that type (ranks 9-14, 10-14 in the double
// pack; suits 1-4).
constexpr bool IsPackCard(Card c, int32_t type) {
  const int32_t low = type == kDoublePack ? kTen : kNine;
  return c.Suit() >= trick::kFirstSuit && c.Suit() <= trick::kLastSuit && c.Rank() >= low &&
         c.Rank() <= trick::kAce;
}

// The meld classes a card can belong to, one meld of each at most.
enum MeldClass : uint8_t { kSequence = 1, kGroup = 2, kSpecial = 4 };
constexpr uint8_t kAllClasses = kSequence | kGroup | kSpecial;

// What a card in a hand carries for the meld: the group it was laid down
// in (0 none), its class flags, the selection of a meld search or a
// person's clicks, and the computer's hold-back mark.
struct MeldMark {
  uint8_t group = 0;
  uint8_t classes = 0;
  bool selected = false;
  bool keep = false;

  bool Uses(uint8_t cls) const { return (classes & cls) != 0; }
  bool operator==(const MeldMark&) const = default;
};

enum MeldKind : int8_t {
  kNoMeld = 0,
  kDix = 1,
  kTradedDix = 2,
  kPinochleMeld = 3,
  kAcesAround = 4,
  kKingsAround = 5,
  kQueensAround = 6,
  kJacksAround = 7,
  kMarriage = 8,
  kRoyalMarriage = 9,
  kRun = 10,
  kReducedRun = 11,
};
constexpr int8_t kLastMeldKind = kReducedRun;
constexpr int32_t kMeldEntries = 12;

// One line of a meld list, stored as four bytes: spare, count, suit, kind.
struct MeldEntry {
  int8_t spare = 0;
  int8_t count = 0;
  int8_t suit = 0;
  int8_t kind = kNoMeld;
  bool operator==(const MeldEntry&) const = default;
};

struct MeldList {
  int8_t count = 0;
  std::array<MeldEntry, kMeldEntries> entries{};
  bool operator==(const MeldList&) const = default;
};

// The stage a hand is in, read from the table by NextStage.
enum class Stage : uint8_t {
  kDeal,      // no hand dealt
  kBid,       // the auction goes on
  kTrump,     // the high bidder names trump
  kDix,       // the dix round of Team and Four-Hand Pinochle
  kMeld,      // the meld round
  kPlay,      // a card to play
  kTrickDone  // every seat has its card in the trick
};

}  // namespace pinochle

struct PinochleSeat : TrickSeatState {
  // Beside each card of `hand`, in the same order.
  std::vector<pinochle::MeldMark> marks;
  pinochle::MeldList meld;
  uint8_t meldGroupCounter = 0;
  int16_t hasMelded = 0;
  int16_t hasPassed = 0;
  int16_t holdsBid = 0;
  int16_t dixDone = 0;
  int16_t bid = 90;
  int16_t meldPoints = 0;
  int16_t handScore = 0;
  int16_t trickPoints = 0;
  int16_t totalScore = 0;
  int16_t preferredTrump = 0;
  int16_t trumpRemarkMade = 0;
  int16_t bidRemarkMade = 0;
  int16_t meldRemarkMade = 0;
  // By suit 1-4: the person played a copy of his partner's winning card.
  std::array<int16_t, 5> duplicatedPartner{};
  // By suit 1-4: the highest trick order the player can still hold.
  std::array<int16_t, 5> maxOrder{6, 6, 6, 6, 6};
  // (`voids` of the base: shown out of the suit this hand.)

  int32_t HandSize() const { return hand.Size(); }
  const pinochle::MeldMark& Mark(int32_t i) const { return marks[static_cast<size_t>(i)]; }
  pinochle::MeldMark& Mark(int32_t i) { return marks[static_cast<size_t>(i)]; }
};

struct PinochleTable : TrickTableState<PinochleSeat> {
  int16_t gameType = pinochle::kTeamAuction;
  int16_t trumpSuit = 0;
  int16_t highBidder = pinochle::kNoPlayer;  // -1 before any bid
  int16_t highBid = 90;
  int16_t trumpChosen = 0;
  int16_t bidDumped = 0;
  // The turned-up trump card of types 3-5 (after a dix trade, the 9).
  Card upCard;
  // Who took the last trick; kNoPlayer before the first trick of a hand
  // or when the record did not say.
  int16_t trickTaker = pinochle::kNoPlayer;
  int16_t inProgress = 0;

  PinochleSeat& Seat(int32_t p) { return seats[Clamp(p)]; }
  const PinochleSeat& Seat(int32_t p) const { return seats[Clamp(p)]; }
  int32_t Players() const { return pinochle::PlayerCount(gameType); }
  bool IsPlayer(int32_t p) const { return p >= 0 && p < Players(); }
  // The high bidder's seat, or null when nobody holds the bid.
  const PinochleSeat* HighBidderSeat() const { return IsPlayer(highBidder) ? &Seat(highBidder) : nullptr; }
};
