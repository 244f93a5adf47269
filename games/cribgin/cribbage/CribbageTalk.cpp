/*
 * Turns a remark code into its speech situations and trace text, and a pegging score into the
 * codes it earns. PegRemarks gives two codes, with -1 in unused places; SituationsOf then looks
 * each one up from its arguments alone, with no stored state.
 */
#include "games/cribgin/cribbage/CribbageTalk.h"

namespace cribbage {

TalkSituations SituationsOf(int32_t code, bool winnerIsPerson, bool seatZeroWon,
                            bool speakerAhead) {
  // Indexed directly by remark code, so the order must follow TalkCode; entry 0 is null because
  // code 0 has no trace.
  static const char* const kTraces[] = {
      nullptr,
      "\n*****\nTwo for heels!\n*****\n",
      "\n*****\nFifteen for 2!\n*****\n",
      "\n*****\nPair for 2!\n*****\n",
      "\n*****\nTriple for 6!\n*****\n",
      "\n*****\nFour for 12!\n*****\n",
      "\n*****\nRun of 3 for 3!\n*****\n",
      "\n*****\nRun of 4 for 4!\n*****\n",
      "\n*****\nRun of 5 for 5!\n*****\n",
      "\n*****\nRun of 6 for 6!\n*****\n",
      "\n*****\nRun of 7 for 7!\n*****\n",
      "\n*****\nThirty-One for 2!\n*****\n",
      "\n*****\nGo dammit!\n*****\n",
      "\n*****\nLast card for 1!\n*****\n",
      "\n*****\nSkunk! Game counts 2!\n*****\n",
      "\n*****\nDouble Skunk! Game counts 3!\n*****\n",
      "\n*****\nMuggins!\n*****\n",
  };
  TalkSituations s;
  if (code >= 0 && code <= kTalkMuggins) s.trace = kTraces[code];
  if (code == 0) s.game = 37;
  // Codes 1 to 13 become 100 to 112 in step: a pair, code 3, gives 102.
  if (code >= kTalkHeels && code <= kTalkLastCard) s.game = 99 + code;
  if (code == kTalkSkunk) s.game = winnerIsPerson ? 114 : 113;
  if (code == kTalkDoubleSkunk) s.game = winnerIsPerson ? 116 : 115;
  if (code == kTalkMuggins) s.game = 117;
  if (code == kTalkCloseWin) s.generic = seatZeroWon ? 210 : 209;
  if (code == kTalkBigPeg) s.generic = 225;
  if (code == kTalkNothing) s.generic = 226;
  if (code == kTalkWideWin) s.generic = seatZeroWon ? 11 : 10;
  if (code == kTalkAhead) s.generic = speakerAhead ? 12 : 13;
  if (code == kTalkBehind) s.generic = speakerAhead ? 17 : 16;
  return s;
}

std::array<int32_t, 2> PegRemarks(const PegScore& p) {
  std::array<int32_t, 2> codes{-1, -1};
  size_t n = 0;
  if (p.fifteen) codes[n++] = kTalkFifteen;
  if (p.pairs)
    codes[n < 2 ? n++ : 1] = p.pairs == 2 ? kTalkPair : p.pairs == 6 ? kTalkTriple : kTalkFour;
  // A run of 5 gives 6 + 5 - 3 = 8. Once fifteen and a pair have filled both places, this and the
  // later remarks are dropped.
  if (p.run && n < 2) codes[n++] = kTalkRun3 + p.run - 3;
  if (p.thirtyOne && n < 2) codes[n++] = kTalkThirtyOne;
  if (p.lastCard && n < 2) codes[n++] = kTalkLastCard;
  return codes;
}

}  // namespace cribbage
