// The meld of Pinochle: the value of each meld, a player's meld list, the
// tests of what a hand can lay down (the availability of the cards, and
// for a person at this machine the cards he selected), and the one search
// that lays melds down for the computer (the whole hand, CountMeld) and
// for the person (one meld per click of a meld button, FindMeld on his
// selection). Cards carry their meld group and class flags in the hand's
// marks (PinochleState.h): a card belongs to one meld of each class at
// most.
#pragma once
#include <cstdint>
#include <vector>

#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle {

// The points of `count` copies (1-4) of a meld kind; 0 for kind 0 and for
// anything out of range.
int32_t MeldValue(int32_t kind, int32_t count);
// The sum over the entries in use.
int32_t GetMeldTotal(const MeldList& list);
// The name the meld panel and the standings show ("Run", "Dix", ...).
const char* MeldName(int32_t kind);

// --- The meld list of a player ---
void ClearMeldList(PinochleSeat& seat);
// Adds one meld: merged into an entry of the same kind and suit when
// `merge` (or when the list is full), else a new entry. A reduced run
// outside Two-Hand Pinochle promotes the royal marriage instead.
void BuildMeldList(const PinochleTable& t, PinochleSeat& seat, int32_t kind, int32_t suit, bool merge);
void PromoteMarriageToRun(PinochleSeat& seat, int32_t trump, int32_t suit);
// The count of the first entry of that kind and suit (0 none) and its
// index (-1 none).
int32_t FindMeldEntry(const PinochleSeat& seat, int32_t kind, int32_t suit, int32_t* index = nullptr);

void SetAllSelected(PinochleSeat& seat, bool value);
int32_t CountSelected(const PinochleSeat& seat);
int32_t CountSelectedRank(const PinochleSeat& seat, int32_t rank);

// How a meld search reads the hand: a person at this machine melds what he
// selected (the selection rules apply as well as the availability rules);
// a computer or a remote player by the availability rules alone.
struct MeldSearch {
  const PinochleTable& table;
  PinochleSeat& seat;
  bool person = false;

  int16_t Trump() const { return table.trumpSuit; }
  bool TwoHand() const { return table.gameType == kTwoHand; }
};

bool CanMeldRun(const MeldSearch& m);
bool CanMeldRoyalMarriage(const MeldSearch& m);
bool CanMeldAround(const MeldSearch& m, int32_t rank);
bool CanMeldPinochle(const MeldSearch& m);
bool CanMeldMarriage(const MeldSearch& m, int32_t suit);
bool CanMeldDix(const MeldSearch& m);
bool HasRunSelected(const MeldSearch& m);
// A run can be completed from a royal marriage already laid down.
bool CanCompleteRunFromMarriage(const MeldSearch& m);

// Lays down the first meld, in the fixed order, that the hand can meld
// now (as many copies as one call allows); its points, 0 when none.
int32_t FindMeld(const MeldSearch& m);
// The computer's whole meld for the current trump: FindMeld until it finds
// nothing (the auction types start from an empty list and clean marks);
// sets and answers `meldPoints`.
int16_t CountMeld(const PinochleTable& t, PinochleSeat& seat);

// Whether a meld list with these marks on the seat's hand (one per card,
// in hand order) is one the seat can lay down: every card each meld needs,
// copies included, is held and marked with that meld's class, no other
// card is marked, each meld has the suit its kind takes (trump for a run,
// a royal marriage and the dix), and a traded dix is one the seat was
// given (the dealer may hold the nine he took up at the dix round marked
// beside his meld). Two-Hand Pinochle, whose melds build up over the hand,
// is not checked.
bool MeldHeldInHand(const PinochleTable& t, const PinochleSeat& seat, const MeldList& list,
                    const std::vector<MeldMark>& marks);

}  // namespace pinochle
