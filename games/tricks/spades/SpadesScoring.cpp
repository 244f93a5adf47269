/*
 * Turns the bids and tricks of a finished hand into points, bags and the printed lines that
 * explain them, then into a standings title and statistics. ScoreTeam gathers one partnership's
 * result in a Running without changing the table, and ScoreHand writes both results to the
 * score-holding seats. Scoring and HandStatistics read the seats' bids and tricks, so they must
 * run before ResetForHand clears those. The statistics functions return amounts to add, which
 * ApplyStatistics puts into a stored block.
 */
#include "games/tricks/spades/SpadesScoring.h"

#include <algorithm>
#include <cstdio>

#include "engine/ByteReader.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/spades/SpadesRules.h"
#include "shell/BlockWriter.h"

namespace spades {
namespace {

constexpr int16_t kTrickPoints = 10;
constexpr int16_t kNilPoints = 100;
constexpr int16_t kBagPenalty = 100;

// Keeps a sum inside int16_t, where a plain cast could change its sign.
int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32000, 32000)); }

// The format must hold exactly one %hd, matching the single short passed.
std::string Format(const char* format, int32_t value) {
  char text[128];
  std::snprintf(text, sizeof text, format, static_cast<short>(value));
  return text;
}

struct Running {
  TeamHandScore result;
  int32_t score = 0;
  int32_t newBags = 0;
  int32_t line = 1;

  void Add(std::string text, int32_t points) {
    // The last line is reserved for the closing score. A full list drops the points along with the
    // text, so the printed lines still account for the total.
    if (line >= kScoreLines - 1) return;
    result.lines[static_cast<size_t>(line)] = {std::move(text), Clamp16(points)};
    ++line;
    score += points;
  }
};

// The contract of a bid against the tricks that count toward it.
void ScoreContract(int32_t bid, int32_t tricks, Running& r) {
  // A set contract earns nothing for the tricks taken: bid 5 with 3 tricks is -50. Bid 5 with 7
  // tricks is 50 + 2 points and 2 bags.
  if (tricks < bid) {
    r.Add(Format("Bid of %hd was set:", bid), -kTrickPoints * bid);
    return;
  }
  r.Add(Format("Bid of %hd was made:", bid), kTrickPoints * bid);
  if (tricks > bid) {
    const int32_t n = tricks - bid;
    char text[128];
    std::snprintf(text, sizeof text, "Bid was exceeded by %hd %s:", static_cast<short>(n),
                  n == 1 ? "trick" : "tricks");
    r.Add(text, n);
    r.newBags += n;
  }
}

void ScoreNil(const SpadesSeat& s, Running& r) {
  if (!s.BidNil()) return;
  const bool doubled = s.doubleNil != 0;
  const int32_t worth = doubled ? 2 * kNilPoints : kNilPoints;
  if (s.tricks == 0) {
    r.Add(doubled ? "Double Nil bid was made:" : "Nil bid was made:", worth);
    return;
  }
  r.Add(doubled ? "Double Nil bid was set:" : "Nil bid was set:", -worth);
  // The tricks of a failed Nil become bags but earn no points and do not help the partner's
  // contract. If the Nil bidder takes 2 and his partner bids 4 and takes 5, the hand gives 40 + 1
  // - 100 = -59 and 3 bags.
  r.newBags += s.tricks;
}

}  // namespace

TeamHandScore ScoreTeam(const SpadesTable& t, int32_t positionA, int32_t positionB) {
  const SpadesSeat& a = t.seats[t.PlayerAtPosition(positionA)];
  const SpadesSeat& b = t.seats[t.PlayerAtPosition(positionB)];
  const SpadesSeat& holder = t.seats[ScoreHolderOf(t, t.PlayerAtPosition(positionA))];
  Running r;
  r.score = holder.score;
  r.result.lines[0] = {"Score at start of hand:", holder.score};
  // Two Nil bids leave no contract to score; with one, only the other partner's own bid and tricks
  // count.
  if (!(a.BidNil() && b.BidNil())) {
    if (!a.BidNil() && !b.BidNil())
      ScoreContract(a.bid + b.bid, a.tricks + b.tricks, r);
    else if (a.BidNil())
      ScoreContract(b.bid, b.tricks, r);
    else
      ScoreContract(a.bid, a.tricks, r);
  }
  ScoreNil(a, r);
  ScoreNil(b, r);
  int32_t bags = holder.bags + r.newBags;
  // Bags carry over from earlier hands: 8 held and 3 new make 11, which costs 100 points and
  // leaves 1.
  if (bags >= kBagLimit) {
    r.Add("10 or more bags accumulated:", -kBagPenalty);
    r.result.bagPenalty = true;
    bags %= kBagLimit;
  }
  r.result.score = Clamp16(r.score);
  r.result.bags = static_cast<int16_t>(bags);
  r.result.lines[kScoreLines - 1] = {"Score at end of hand:", r.result.score};
  return r.result;
}

// Adds to the stored totals, so it must run once per hand; a second call would count the hand
// again.
HandScores ScoreHand(SpadesTable& t) {
  HandScores scores;
  scores.northSouth = ScoreTeam(t, trick::kSouth, trick::kNorth);
  scores.eastWest = ScoreTeam(t, trick::kEast, trick::kWest);
  SpadesSeat& ns = t.seats[NorthSouthHolder(t)];
  ns.score = scores.northSouth.score;
  ns.bags = scores.northSouth.bags;
  SpadesSeat& ew = t.seats[EastWestHolder(t)];
  ew.score = scores.eastWest.score;
  ew.bags = scores.eastWest.bags;
  return scores;
}

StandingsTitle TitleFor(int16_t ns, int16_t ew, const std::string& south, const std::string& north,
                        const std::string& east, const std::string& west) {
  StandingsTitle title;
  auto over = [](int16_t s) { return s >= kWinningScore || s <= kLosingScore; };
  if (!over(ns) && !over(ew)) {
    title.text = "Scores";
    return title;
  }
  title.gameOver = true;
  title.text = "Game Over -- It's a Tie!";
  auto pair = [](const char* format, const std::string& x, const std::string& y) {
    char text[160];
    std::snprintf(text, sizeof text, format, x.c_str(), y.c_str());
    return std::string(text);
  };
  // Later tests overwrite earlier ones. At 510 to -310 the first names South and North as winners,
  // then the last replaces the text with East and West losing; the trophy stays with team 0. Each
  // test needs a strict lead, so the trophy cannot switch sides and equal scores keep the tie
  // text.
  if (ns >= kWinningScore && ew < ns) {
    title.text = pair("Game Over -- %s & %s Win!", south, north);
    title.trophyTeam = 0;
  }
  if (ew >= kWinningScore && ns < ew) {
    title.text = pair("Game Over -- %s & %s Win!", east, west);
    title.trophyTeam = 1;
  }
  if (ns <= kLosingScore && ns < ew) {
    title.text = pair("Game Over -- %s & %s Lose!", south, north);
    title.trophyTeam = 1;
  }
  if (ew <= kLosingScore && ew < ns) {
    title.text = pair("Game Over -- %s & %s Lose!", east, west);
    title.trophyTeam = 0;
  }
  return title;
}

StatisticsUpdate HandStatistics(const SpadesTable& t) {
  StatisticsUpdate u;
  const SpadesSeat& south = t.seats[NorthSouthHolder(t)];
  // Only the South seat's own Nil is counted, not his partner's. A Double Nil goes to words 6 and
  // 7 alone, not also to 4 and 5.
  if (!south.BidNil()) return u;
  const bool made = south.tricks == 0;
  if (south.doubleNil) {
    u.add[6] = 1;
    u.add[7] = made ? 1 : 0;
  } else {
    u.add[4] = 1;
    u.add[5] = made ? 1 : 0;
  }
  return u;
}

StatisticsUpdate GameStatistics(bool won) {
  StatisticsUpdate u;
  u.add[2] = 1;
  u.add[3] = won ? 1 : 0;
  return u;
}

void ApplyStatistics(const StatisticsUpdate& update, uint8_t* block, size_t size) {
  for (size_t word = 0; word < update.add.size(); ++word) {
    // A word that does not fit whole is skipped: word 7 fills bytes 28 to 31 and needs a block of
    // at least 32. Words with nothing to add are not rewritten.
    if (update.add[word] == 0 || 4 * word + 4 > size) continue;
    ByteReader r(block, size);
    r.Seek(4 * word);
    uint32_t old = 0;
    r.ReadU32(old);
    BlockWriter w(block, size);
    w.Seek(4 * word);
    w.WriteI32(static_cast<int32_t>(old) + update.add[word]);
  }
}

}  // namespace spades
