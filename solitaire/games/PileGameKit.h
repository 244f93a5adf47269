// Small pieces the table-driven games 110-119 share: building their piles
// from the pile tables, moving chosen cards to where the deal takes them
// first, and the rank tests their no-move checks use.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

class SolCard;
class SolTable;
class Solitaire_Game;
class Solitaire_Deck;

namespace pilekit {

// The first time, creates the game's piles (its own pile class, each laid
// out from the pile table); later empties them. Then every pile's spot goes
// home, its face-down counter to 0, its thickness picture is hidden, and
// the option changes of the table apply (`options`: bit i is the game's
// option i).
void BuildTablePiles(SolTable& game, uint32_t options);
// Applies the options' pile changes again without emptying anything.
void ApplyOptions(SolTable& game, uint32_t options);
// The game's save record as it lies in the game passes the record check
// (a restore of it will take place).
bool RecordAccepted(Solitaire_Game& game);
// Every pile redraws its stacked picture.
void RedrawPiles(SolTable& game);
// Moves the cards, in the order given, to the end of the deck's list: the
// deal takes the last one first.
void MoveToDealFirst(Solitaire_Deck& deck, const std::vector<SolCard*>& cards);
// The deck's cards of one rank (1-13), in deck order.
std::vector<SolCard*> CardsOfRank(const Solitaire_Deck& deck, int32_t rank);
// The ranks of the two cards differ by one (King and Ace too with `wrap`).
bool RanksApart(const SolCard* a, const SolCard* b, bool wrap);
// The upper card is one rank above the lower one in its suit (with `wrap`
// an Ace follows a King).
bool FollowsInSuit(const SolCard* lower, const SolCard* upper, bool wrap);

}  // namespace pilekit
