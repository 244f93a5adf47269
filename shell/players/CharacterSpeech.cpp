/*
 * Decides whether a seated computer character speaks, which situation it speaks about and which
 * line it plays. DecideSpeech first draws whether to speak and which situation to use, falls back
 * to the other situation when the first has no lines, and may then turn the request into a home
 * line or a reply by another character. PickLine later chooses the entry and records it in the
 * seat's UsedLines. Apart from those flags and the caller's generator nothing changes between
 * calls, but the order of the draws matters to any repeatable random sequence.
 */
#include "shell/players/CharacterSpeech.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "shell/RoomNumbers.h"
#include "shell/players/SituationOffsets.h"

namespace {

// SituationOffset indexes the table directly after its range check, so the table needs one entry
// for every number from 0 to kHighestSituation.
static_assert(kSituationOffsetCount == kHighestSituation + 1);


// Reply partners by speaking character 0-9.
constexpr std::array<ReplyPartners, kComputerCharacters> kPartners{{
    {{6, kNoPartner}, {1, kNoPartner}},           // 0
    {{9, kNoPartner}, {2, kNoPartner}},           // 1
    {{kNoPartner, kNoPartner}, {4, 7}},           // 2
    {{0, 7}, {5, 8}},                             // 3
    {{2, kNoPartner}, {kNoPartner, kNoPartner}},  // 4
    {{8, kNoPartner}, {9, kNoPartner}},           // 5
    {{4, kNoPartner}, {0, kNoPartner}},           // 6
    {{1, kNoPartner}, {3, kNoPartner}},           // 7
    {{5, kNoPartner}, {kNoPartner, kNoPartner}},  // 8
    {{3, kNoPartner}, {6, kNoPartner}},           // 9
}};

// Indexed by character: 1, 2 and 9 belong to the cabin, 0, 3, 4, 5 and 8 to space, while 6 and 7
// have no home.
constexpr std::array<int32_t, kComputerCharacters> kHomeScenery{2, 1, 1, 2, 2, 2, 0, 0, 2, 1};
constexpr int32_t kHomeCabin = 1;
constexpr int32_t kHomeSpace = 2;

constexpr std::array<int32_t, 15> kBlinkSyncs{0,    0,    1297, 0,    1299, 1293, 1288, 1295,
                                              1289, 1292, 1291, 1290, 1298, 1296, 0};

constexpr int32_t kFirstLines = 5;

bool IsComputer(int32_t character) { return character >= 0 && character < kComputerCharacters; }

int32_t Draw(Random& random, int32_t n) {
  return static_cast<int32_t>(random.Next(static_cast<uint32_t>(n)));
}

// The situation to say after the fallback to the other one, with its count.
SpeechDecision TalkOrSilence(int32_t chosen, int32_t other, const SpeechSeatView& seat) {
  // The other situation is tried only when the chosen one is missing or has no lines. kNoSituation
  // is never passed to countLines.
  SpeechDecision d;
  d.situation = chosen;
  d.lineCount = chosen == kNoSituation ? 0 : seat.countLines(chosen);
  if (d.lineCount <= 0 && other != kNoSituation) {
    d.situation = other;
    d.lineCount = seat.countLines(other);
  }
  d.outcome = d.lineCount > 0 ? SpeechOutcome::Talk : SpeechOutcome::Silent;
  return d;
}

}  // namespace

int32_t SituationOffset(int32_t situation) {
  if (situation < 0 || situation > kHighestSituation) return -1;
  return kSituationOffsets[static_cast<size_t>(situation)];
}

int32_t SyncGroupOf(int32_t situation, int32_t speechBase) {
  int32_t offset = SituationOffset(situation);
  return offset < 0 ? -1 : offset + speechBase;
}

int32_t LineIndexOf(int32_t group, int32_t speechBase, int32_t line) {
  int64_t index = static_cast<int64_t>(group) - speechBase + line;
  if (index > kUsedLineCount) index -= kHighOffsetBias;
  return index >= 0 && index < kUsedLineCount ? static_cast<int32_t>(index) : -1;
}

double SpeakChance(int32_t chatterLevel, double importance) {
  double d = std::clamp(chatterLevel, 0, kChatterLevels) / static_cast<double>(kChatterLevels);
  if (importance > 0.5) return d + (1.0 - d) * 2.0 * (importance - 0.5);
  return d * 2.0 * importance;
}

// The comparison includes the limit: a chance of 0.5 accepts draws 0 to 128, and a chance of 0
// still accepts draw 0.
bool SpeaksOnDraw(uint32_t draw, double chance) { return draw <= chance * 256.0; }

// Draws only when both situations are given; with neither, the result is kNoSituation.
int32_t ChooseSituation(int32_t s1, int32_t s2, double chanceGeneric, Random& random) {
  if (s2 == kNoSituation) return s1;
  if (s1 == kNoSituation) return s2;
  double q = Draw(random, 256) / 256.0;
  return q <= chanceGeneric ? s2 : s1;
}

int32_t ReplyBaseOf(int32_t situation) {
  switch (situation) {
    case 5:
    case 24:
      return 7;
    case 16:
      return 18;
    case 0:
    case 20:
    case 28:
      return 2;
    default:
      return -1;
  }
}

int32_t HomeSituationOf(int32_t situation) {
  if (situation == 0) return 4;
  if (situation == 5) return 9;
  return -1;
}

int32_t HomeSceneryOf(int32_t character) {
  return IsComputer(character) ? kHomeScenery[static_cast<size_t>(character)] : 0;
}

bool IsAtHome(int32_t homeScenery, int32_t locationRoom) {
  return (homeScenery == kHomeSpace && locationRoom == kRoomSpaceLobby) ||
         (homeScenery == kHomeCabin && locationRoom == kRoomCabinLobby);
}

ReplyPartners ReplyPartnersOf(int32_t character) {
  return IsComputer(character) ? kPartners[static_cast<size_t>(character)] : ReplyPartners{};
}

ReplyChoice ChooseReplyPartner(int32_t character, int32_t trigger,
                               const std::function<bool(int32_t)>& seated, Random& random) {
  ReplyPartners partners = ReplyPartnersOf(character);
  // Slots 0 and 1 hold the partners that answer with the reply base, slots 2 and 3 those that
  // answer with base + 1; the test on k below relies on this order.
  std::array<int32_t, 4> named{partners.first[0], partners.first[1], partners.second[0],
                               partners.second[1]};
  std::array<bool, 4> present{};
  bool any = false;
  for (size_t k = 0; k < named.size(); ++k) {
    present[k] = named[k] != kNoPartner && seated(named[k]);
    any = any || present[k];
  }
  ReplyChoice choice;
  int32_t base = ReplyBaseOf(trigger);
  // The redraw loop below ends only because at least one slot is known to be present here.
  if (!any || base < 0) return choice;
  // For character 3 and trigger 5 with only 7 and 8 seated, draws 0 and 2 are repeated, 1 makes
  // character 7 say situation 7, and 3 makes character 8 say situation 8.
  int32_t k = Draw(random, 4);
  while (!present[static_cast<size_t>(k)]) k = Draw(random, 4);
  choice.partner = named[static_cast<size_t>(k)];
  choice.situation = k < 2 ? base : base + 1;
  return choice;
}

int32_t EligibleLineCount(int32_t lineCount, int32_t chatterLevel, Random& random) {
  // No draw is made for groups of up to 5 lines or at level 16. At level 4, draws 4 to 15 keep the
  // first five, which is 12 cases in 16.
  if (lineCount > kFirstLines && chatterLevel != kChatterLevels && Draw(random, 16) >= chatterLevel)
    return kFirstLines;
  return lineCount;
}

// An index outside the flags reads as unused and Mark ignores it, so the -1 of LineIndexOf can be
// passed straight in.
bool UsedLines::IsUsed(int32_t index) const {
  return index >= 0 && index < kUsedLineCount && flags[static_cast<size_t>(index)] != 0;
}

void UsedLines::Mark(int32_t index, bool used) {
  if (index >= 0 && index < kUsedLineCount) flags[static_cast<size_t>(index)] = used ? 1 : 0;
}

int32_t PickLine(UsedLines& used, int32_t group, int32_t speechBase, int32_t count,
                 Random& random) {
  if (count < 1) return 0;
  auto isUsed = [&](int32_t line) { return used.IsUsed(LineIndexOf(group, speechBase, line)); };
  int32_t r = Draw(random, count);
  bool anyOpen = false;
  // Finding one open line first guarantees that the redraw loop can end. Only the first `count`
  // lines are examined, so a group cut to five lines is also used up and reset by those five.
  for (int32_t i = 0; i < count && !anyOpen; ++i) anyOpen = !isUsed(i);
  if (anyOpen) {
    while (isUsed(r)) {
      DebugPrint("Picked a used line. Trying again.\n");
      r = Draw(random, count);
    }
  } else {
    DebugPrint("No open lines. Resetting group.\n");
    for (int32_t i = 0; i < count; ++i) used.Mark(LineIndexOf(group, speechBase, i), false);
    // After a reset all lines are open again, including the one played last, so it may come up
    // twice in a row.
    r = Draw(random, count);
  }
  used.Mark(LineIndexOf(group, speechBase, r), true);
  DebugPrint("DoLipSyncComplete() will play: syncGroup = %d, sync = %d\n", group, r);
  return r;
}

SpeechDecision DecideSpeech(const SpeechRequest& request, const SpeechSeatView& seat,
                            Random& random) {
  double chance = SpeakChance(request.chatterLevel, request.importance);
  bool speaks = SpeaksOnDraw(static_cast<uint32_t>(Draw(random, 256)), chance);
  int32_t s1 = request.gameSpecificSituation;
  int32_t s2 = request.genericSituation;
  // Drawn before the silent return, so a refused request uses up the same speak and situation
  // draws as an accepted one.
  int32_t chosen = ChooseSituation(s1, s2, request.chanceGeneric, random);
  if (!speaks) return SpeechDecision{};
  SpeechDecision d = TalkOrSilence(chosen, chosen == s1 ? s2 : s1, seat);
  // Tests the situation left after the fallback. One that triggers no reply skips the home and
  // reply draws and goes straight to the line count.
  if (d.outcome == SpeechOutcome::Silent || ReplyBaseOf(d.situation) < 0) {
    if (d.outcome == SpeechOutcome::Talk)
      d.lineCount = EligibleLineCount(d.lineCount, request.chatterLevel, random);
    return d;
  }
  if (Draw(random, 4) == 0) {
    int32_t home = HomeSituationOf(d.situation);
    // The draw comes before the lobby test, so it is used up away from home too. For a character
    // at home, situation 0 becomes 4 in about 1 request in 8 that gets this far.
    if (home >= 0 && Draw(random, 2) == 1 &&
        IsAtHome(HomeSceneryOf(request.character), request.locationRoom)) {
      return SpeechDecision{SpeechOutcome::Home, home, kNoPartner, 0};
    }
    // Also reached when the home line was not taken. If no partner is seated, the character says
    // its own line after all.
    ReplyChoice reply = ChooseReplyPartner(request.character, d.situation, seat.seated, random);
    if (reply.partner != kNoPartner)
      return SpeechDecision{SpeechOutcome::Reply, reply.situation, reply.partner, 0};
  }
  d.lineCount = EligibleLineCount(d.lineCount, request.chatterLevel, random);
  return d;
}

void TraceSpeechRequest(const std::string& gameName, const SpeechRequest& request, long callerId,
                        bool isPerson) {
  DebugPrint(
      "DoLipSyncComplete() called: game = %s, gameSpecificSituation = %d, genericSituation = %d, "
      "chanceGeneric = %lf, importance = %lf, caller = %ld\n",
      gameName.c_str(), request.gameSpecificSituation, request.genericSituation,
      request.chanceGeneric, request.importance, callerId);
  if (isPerson)
    DebugPrint("  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");
}

// Pictures whose table entry is 0 give the same answer as numbers outside the table; picture 2
// gives 1297.
int32_t BlinkSyncOf(int32_t picture) {
  if (picture < 0 || picture >= static_cast<int32_t>(kBlinkSyncs.size())) return 0;
  return kBlinkSyncs[static_cast<size_t>(picture)];
}
