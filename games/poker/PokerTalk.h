// What the characters at the poker table say, as plain functions: the
// speech situation and importance of each cue, and the rules by which a
// cue becomes another situation or a line spoken by another seat (a broke
// seat's complaint, a remark of the one far behind).
#pragma once
#include <cstdint>

#include "games/poker/PokerFlow.h"
#include "games/poker/PokerState.h"

class Random;

namespace poker {

// The speech situations of the table.
enum Situation : int32_t {
  kSayNone = -1,
  kSayLeaderClear = 10,
  kSayPersonLeadsClear = 11,
  kSayWinFarAhead = 12,
  kSayPersonWinsFarAhead = 13,
  kSayAnswerFromBehind = 16,
  kSayPersonWinsFarBehind = 17,
  kSayWin = 207,
  kSayPersonWins = 208,
  kSayLeaderClose = 209,
  kSayPersonLeadsClose = 210,
  kSayWinAlternative = 225,
  kSayBroke = 226,
  kSayFold = 228,
  kSayCheck = 229,
  kSayBet = 230,
  kSayRaise = 231,
  kSayCall = 232,
  kSayWinByFold = 233,
  kSayPersonWinsByFold = 234,
  kSayPersonWinHoldingStrong = 235,
  kSayStrongWin = 236,
};

struct TalkChoice {
  int32_t speaker = -1;  // the table seat that speaks, -1 nobody
  int32_t situation = kSayNone;
  int32_t fallback = kSayNone;
  double chance = 0.0;  // of the fallback instead
  double importance = 0.0;
  bool Says() const { return speaker >= 0 && situation != kSayNone; }
};

// The cue's own situation and importance at seat `seat` (kSayNone for
// kCueSkip).
TalkChoice CueSituation(const PokerTable& t, Cue cue);
// Who says what when seat `seat` is cued.
TalkChoice ChooseTalk(const PokerTable& t, int32_t seat, Cue cue, Random& r);
// The remark at the end of a game: the computer leader's, or one computer's
// about the person's lead; nobody when no computer sits at the table.
TalkChoice ChooseGameOverTalk(const PokerTable& t, Random& r);

}  // namespace poker
