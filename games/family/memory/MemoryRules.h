// The rules of Memory Match as pure functions over MemoryState: the grids
// and their points, the deal with or without the wild pair, turning a card
// and judging two, the end of a round and of the game, the head-to-head
// peek and blackout rounds, and the solo score. The game object and the
// simulation both play through TurnCard, so every turn a person makes is
// one the simulation can make.
#pragma once
#include <cstdint>
#include <vector>

#include "games/family/memory/MemoryState.h"

class Random;

namespace memory {

struct GridShape {
  int32_t columns, rows;
  int32_t left, top;       // the top-left card on the table
  int32_t points[kDifficulties];  // per match, by difficulty
};
// Any grid value other than 0-2 plays as 1 (6 x 4).
const GridShape& GridOf(int32_t grid);
int32_t CardsOf(int32_t grid);
constexpr int32_t kCardStep = 70;  // the column and row step of the grid

// Options from the profile's block 12: values out of range play as their
// defaults (grid 1, difficulty 1, 20 pairs), a colour out of range as red.
Options ReadOptions(const uint8_t* block);
// 20, 40 or 60.
int32_t PairsToWin(int32_t pairsOption);

// The pair numbers of a deal of `cards` cards, before the shuffle: with
// the wild pair two cards of pair 1, then two of each picture pair.
std::vector<int32_t> DealtPairs(int32_t cards, bool wild);
// The deck's shuffle of those numbers (five passes of the one shuffle).
void ShufflePairs(std::vector<int32_t>& pairs, Random& random);
// A new deal into `s`: the grid's cards from `pairs`, none taken, no card
// turned.
void LayDeal(MemoryState& s, const std::vector<int32_t>& pairs);

// The wild pair comes with a chance of four in ten.
bool DrawWild(Random& random);
int32_t DrawWildPicture(Random& random);
// A new deal of the state's grid: the wild pair drawn with `draw` (and its
// picture when it comes), the pairs shuffled with `shuffle`.
void DealNew(MemoryState& s, Random& draw, Random& shuffle);

// A new game with the options and the number of players; the first player
// of a head-to-head game is `starter`.
void StartGame(MemoryState& s, const Options& o, int32_t players, int32_t starter);
// The next head-to-head round: the other player begins it; pair counts
// carry over.
void StartRound(MemoryState& s);

enum class TurnResult {
  kIgnored,   // no card there, already up, or two already turned
  kFirst,     // the first card of the turn
  kLoneWild,  // the last card on the table is a wild card: it leaves alone
  kMatch,     // the pair (or a wild card and a card with its partner)
  kNoMatch,
};
// Turns the card at deck `position`. A match counts the pair (and, solo,
// the streak and triplets) at once; a miss counts the miss. The turned
// cards stay recorded until TakeTurned or ClearTurned.
TurnResult TurnCard(MemoryState& s, int32_t position);
bool IsWildCard(const MemoryState& s, int32_t position);
// Another card of the deck with the same pair number (kNoCard when none).
int32_t PartnerOf(const MemoryState& s, int32_t position);
// The turned cards leave the table.
void TakeTurned(MemoryState& s);
// The turned cards are forgotten (they lie face down again).
void ClearTurned(MemoryState& s);
// Head to head, after a miss: the other player's turn.
void SwitchPlayer(MemoryState& s);
int32_t CardsOnTable(const MemoryState& s);

bool IsGameOver(const MemoryState& s);
bool IsRoundOver(const MemoryState& s);
bool IsBlackoutRound(int32_t round);
int32_t PeekTicks(int32_t round);

// The solo score: F x matches - F/2 x misses + 3F/2 x triplets, with F the
// points per match of the grid and difficulty, truncated toward zero.
int32_t PointsPerMatch(int32_t grid, int32_t difficulty);
int32_t SoloScore(int32_t grid, int32_t difficulty, int32_t matches, int32_t misses,
                  int32_t triplets);
// The lamps lit for the triplets (at most six).
int32_t LampsLit(int32_t triplets);

}  // namespace memory
