// The working record of one card decision after the opening lead: who is on
// turn and in which role, the trick so far, what each hand is known to be
// void in, which cards are played, held, visible or unseen, and the
// candidate entries with their scores. It lives on the decider's stack; the
// look-ahead's samples are kept apart from it (BridgeLookAhead.h), so the
// record is cheap to build again for every card of a play-out.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "bridge/ai/BridgePlayPosition.h"

namespace bridgeplay {

// Roles around the declarer, the index of every by-role table.
enum Role : int32_t { kDeclarer = 0, kLeftDefender = 1, kDummy = 2, kRightDefender = 3 };

// What the card play asks of the auction and of the bidding and lead rules
// (the computer player's own questions, put through its virtual operations
// by the game's adapter). Seats are seat codes; suits 0 clubs .. 3 spades;
// a hand is its 13 cards.
class BridgeAuctionKnowledge {
 public:
  virtual ~BridgeAuctionKnowledge() = default;
  // 1 when the seat's calls showed the suit.
  virtual int32_t HasShownSuit(int32_t suit, int32_t seat) = 0;
  // The rating (-1 .. 3) the bidding rules give the auction's call at
  // `position` (from 1) when made with `hand` after the calls before it.
  virtual int32_t RateCall(int32_t position, const SuitMasks& hand) = 0;
  // The rating (-1 .. 3) the lead rules give the opening lead `card` from `hand`.
  virtual int32_t RateLead(uint8_t card, const SuitMasks& hand) = 0;
};

// The draws of a decision: values 0 .. 32767, one per candidate for the
// tie-break and the re-deals' choices. The game passes its deal generator,
// tests a fixed stream.
class BridgeRandomStream {
 public:
  virtual ~BridgeRandomStream() = default;
  virtual uint32_t Draw() = 0;
};

// Where a decision's trace goes: every rule that adds to a candidate, the
// look-ahead's totals and the final ratings, one line each. Null: no trace.
using BridgeDecisionLog = std::string;

// The contract and auction facts a decision needs besides the play.
struct BridgeDealFacts {
  int32_t declarer = 0;       // seat code
  int32_t contractLevel = 1;  // 1..7
  int32_t dealer = 0;         // seat code of the first caller
  int32_t callCount = 0;      // calls in the finished auction
};

struct CardPlayContext {
  BridgeAuctionKnowledge* knowledge = nullptr;  // link; never owned
  const BridgePlayPosition* play = nullptr;     // link; the play being decided
  BridgeDecisionLog* log = nullptr;             // link; null when not tracing
  int32_t seat = 0;                             // seat code on turn
  std::array<int32_t, 4> roleSeat{};            // seat code of each role
  int32_t role = 0;
  int32_t position = 0;  // cards already in the current trick
  int32_t trickNumber = 1;
  std::array<std::array<int32_t, 4>, 4> shownSuits{};  // [suit][role]
  std::array<int32_t, kTricks> ratings{};
  std::array<uint8_t, kTricks> heldCards{};
  int32_t heldCount = 0;
  int32_t legalCount = 0;
  int32_t entryCount = 0;
  std::array<int32_t, kTricks> entries{};
  std::array<double, kTricks> scores{};
  int32_t trumpSuit = kNoTrump;
  int32_t contractTricks = 7;
  int32_t ledSuit = -1;
  std::array<std::array<int32_t, 4>, 4> showedOut{};  // [role][suit]
  SuitMasks playedCards{};
  SuitMasks ownCards{};
  SuitMasks partnerCards{};  // the other visible hand
  SuitMasks unseenCards{};
  std::array<uint8_t, 3> trickCards{};
  int32_t winningCard = -1;
  uint8_t openingLead = kNoCard;
  // The card the seat's partner played to trick 1.
  uint8_t partnerFirstCard = kNoCard;
};

// Fills everything but shownSuits, ratings, entries and scores from the play.
void BuildCardPlayContext(CardPlayContext& c, const BridgePlayPosition& play,
                          const BridgeDealFacts& deal);
// Asks the knowledge which suits each role's seat showed in the auction.
void ReadShownSuits(CardPlayContext& c);
// Rates every held card 3 (legal now) or -1.
void RateLegalCards(CardPlayContext& c);
// Counts the legal cards and builds the entries: dummy's are its legal
// cards; any other hand has one entry per held card, an illegal card's
// entry standing for the nearest legal card before it (or the last legal
// card).
void MakeEntries(CardPlayContext& c);
// The tie-break draw and the situation rules of the seat's role for every entry.
void RateEntries(CardPlayContext& c, BridgeRandomStream& random);
// Rates the best-scored entry's card 3 and the others 2, 1 or 0 by their gap.
void PickBestEntry(CardPlayContext& c);
// The first held card rated 3.
uint8_t FirstChosenCard(const CardPlayContext& c);
// The situation rules of the seat's role and the contract kind for one entry.
void RateCardByRules(CardPlayContext& c, int32_t entry, uint8_t card);

// A full rating of the hand on turn without look-ahead (a card of a
// play-out, or the rating of a card an unseen hand really played): returns
// the card rated 3; `c` keeps the ratings.
uint8_t RateWithoutLookAhead(CardPlayContext& c, BridgeRandomStream& random);

}  // namespace bridgeplay
