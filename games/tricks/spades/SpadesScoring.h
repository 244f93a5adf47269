// The scoring of a Spades hand as plain functions: each partnership's
// contract (made with its overtricks as bags, or set), its Nil and Double
// Nil bids, the 10-bag penalty, and the six score lines the score dialog
// shows; the titles of that dialog at the end of a game; and what a hand
// and a game add to the South player's statistics.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "games/tricks/spades/SpadesState.h"

namespace spades {

constexpr int32_t kScoreLines = 6;
// A score line without points.
constexpr int16_t kNoPoints = -32000;

struct ScoreLine {
  std::string text;
  int16_t points = kNoPoints;
};

// One partnership's hand: line 0 "Score at start of hand:", lines 1-4 the
// entries that apply, line 5 "Score at end of hand:".
struct TeamHandScore {
  std::array<ScoreLine, kScoreLines> lines;
  int16_t score = 0;        // the new score
  int16_t bags = 0;         // the new bags (below 10)
  bool bagPenalty = false;  // 10 bags were reached this hand
};

// The hand of the partnership of the players at positions a and b (a
// first), from its score holder's score and bags.
TeamHandScore ScoreTeam(const SpadesTable& t, int32_t positionA, int32_t positionB);
// Both partnerships (North-South as South and North, East-West as East and
// West) are scored and the score holders take their new scores and bags.
struct HandScores {
  TeamHandScore northSouth, eastWest;
};
HandScores ScoreHand(SpadesTable& t);

// The score dialog's title and where its trophy goes (-1 hidden, 0 by
// North-South's end score, 1 by East-West's). The names are the players'
// at South, North, East and West.
struct StandingsTitle {
  std::string text;
  int32_t trophyTeam = -1;
  bool gameOver = false;
};
StandingsTitle TitleFor(int16_t northSouth, int16_t eastWest, const std::string& south,
                        const std::string& north, const std::string& east, const std::string& west);

// What a hand or a game adds to the statistic words of the Spades block
// (words 2 games played, 3 won, 4 Nil bid, 5 Nil made, 6 Double Nil bid,
// 7 Double Nil made).
struct StatisticsUpdate {
  std::array<int32_t, 8> add{};
};
// After a hand: South's Nil or Double Nil, bid and made.
StatisticsUpdate HandStatistics(const SpadesTable& t);
// At the end of a game: one game played, and won when North-South won.
StatisticsUpdate GameStatistics(bool won);
// The Spades block's first 32 bytes with the update applied.
void ApplyStatistics(const StatisticsUpdate& update, uint8_t* block, size_t size);

}  // namespace spades
