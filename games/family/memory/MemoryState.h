// The plain state of a game of Memory Match: the options it is played
// with, the deck by position (each card's pair number and whether it has
// left the table), the cards turned this turn and the counts of the two
// players. The game object shows it; the rules change it; the saved-game
// record writes it.
//
// A deal lays the deck out from its end: deck position count - 1 lies top
// left and the positions go down row by row, so grid cell k (row-major)
// holds deck position count - 1 - k.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace memory {

constexpr int32_t kGame = 12;
constexpr int32_t kMaxCards = 36;
// Pair number 1 is the wild pair; the picture pairs are numbered from 2.
constexpr int32_t kWildPair = 1;
constexpr int32_t kFirstPicturePair = 2;
// The two wild pictures of a face set (cels 18 and 19).
constexpr int32_t kWildPictureA = 18;
constexpr int32_t kWildPictureB = 19;
constexpr int32_t kDifficulties = 4;
constexpr int32_t kColours = 4;  // red, green, blue, yellow
constexpr int32_t kGrids = 3;
constexpr int32_t kLamps = 6;
constexpr int32_t kSolo = 1;
constexpr int32_t kHeadToHead = 2;
constexpr int32_t kNoCard = -1;

// The options of the profile's block 12 (the first 40 bytes).
struct Options {
  int32_t peek = 0;         // head to head: a look at the faces each round
  int32_t grid = 0;         // 0 4 x 4, 1 6 x 4, 2 6 x 6
  int32_t colour = 0;       // the card backs: 0 red, 1 green, 2 blue, 3 yellow
  int32_t difficulty = 1;   // 0 easy .. 3 brain strain
  int32_t pairsOption = 0;  // head to head: 0 20, 1 40, 2 60 pairs to win
};

struct MemoryState {
  int32_t players = kSolo;
  int32_t grid = 0;
  int32_t difficulty = 1;
  int32_t peek = 0;
  int32_t pairsOption = 0;
  // The deck: `cards` positions of the grid, each with its pair number
  // and whether it has been taken off the table.
  int32_t cards = 0;
  std::array<int32_t, kMaxCards> pair{};
  std::array<int32_t, kMaxCards> taken{};
  int32_t wild = 0;         // the deal holds the wild pair
  int32_t wildPicture = kWildPictureA;
  // The cards turned this turn (deck positions, kNoCard when none); the
  // third is the partner a wild card brings along.
  int32_t first = kNoCard, second = kNoCard, third = kNoCard;
  int32_t pairs[2] = {};
  int32_t misses = 0;
  int32_t streak = 0;       // solo: matches since the last triplet or miss
  int32_t triplets = 0;     // solo
  int32_t round = 1;
  int32_t current = 0;      // the player to move (0 or 1)
  int32_t roundStarter = 0; // head to head: who began this round
  int32_t firstTurn = 1;    // no card has been turned in this game yet
  int32_t timerTicks = 0;   // the elapsed time, in ticks of 1/60 s

  bool HeadToHead() const { return players == kHeadToHead; }
  bool OnTable(int32_t position) const {
    return position >= 0 && position < cards && taken[static_cast<size_t>(position)] == 0;
  }
  int32_t PairAt(int32_t position) const {
    return position >= 0 && position < cards ? pair[static_cast<size_t>(position)] : 0;
  }
};

}  // namespace memory
