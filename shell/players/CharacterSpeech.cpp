#include "shell/players/CharacterSpeech.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "shell/RoomNumbers.h"

namespace {

// Line offsets of situations 0-265 (266 entries); -1: no lines.
constexpr std::array<int32_t, kHighestSituation + 1> kOffsets{
    0,      20,     40,     50,     60,     65,     80,     95,     105,    115,     // 0
    120,    135,    150,    165,    175,    180,    185,    200,    210,    215,     // 10
    220,    230,    240,    245,    250,    260,    270,    275,    280,    290,     // 20
    300,    305,    310,    315,    320,    325,    330,    340,    350,    353,     // 30
    355,    357,    359,    361,    363,    365,    367,    369,    372,    0,       // 40
    400,    405,    410,    420,    430,    435,    440,    445,    450,    452,     // 50
    454,    456,    458,    463,    468,    473,    478,    480,    485,    490,     // 60
    495,    497,    499,    501,    504,    507,    510,    513,    518,    523,     // 70
    526,    528,    530,    532,    534,    536,    539,    542,    544,    546,     // 80
    549,    552,    556,    560,    564,    568,    572,    576,    581,    586,     // 90
    400,    401,    402,    403,    404,    405,    406,    407,    408,    409,     // 100
    410,    411,    412,    413,    414,    415,    416,    417,    418,    423,     // 110
    428,    430,    432,    433,    435,    437,    439,    441,    443,    445,     // 120
    448,    451,    452,    453,    458,    463,    464,    465,    466,    467,     // 130
    468,    469,    470,    471,    472,    473,    474,    476,    479,    482,     // 140
    487,    492,    496,    497,    499,    501,    505,    509,    513,    517,     // 150
    519,    521,    522,    523,    524,    528,    532,    534,    536,    537,     // 160
    539,    543,    547,    549,    551,    553,    555,    556,    557,    562,     // 170
    564,    568,    572,    576,    580,    581,    582,    583,    -1,     584,     // 180
    585,    586,    587,    588,    589,    590,    591,    592,    593,    594,     // 190
    595,    596,    597,    598,    599,    600,    601,    602,    607,    612,     // 200
    615,    618,    620,    622,    627,    632,    636,    640,    642,    644,     // 210
    647,    650,    653,    656,    661,    666,    671,    676,    678,    680,     // 220
    682,    687,    692,    694,    699,    704,    706,    708,    710,    711,     // 230
    712,    715,    718,    721,    724,    726,    728,    730,    732,    733,     // 240
    100734, 100747, 100756, 100758, 100762, 100766, 100768, 100769, 100771, 100773,  // 250
    100777, 100781, 100783, 100785, 100787, 100789};                                 // 260

constexpr int32_t kHighOffsetBias = 100000;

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
  return kOffsets[static_cast<size_t>(situation)];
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

bool SpeaksOnDraw(uint32_t draw, double chance) { return draw <= chance * 256.0; }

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
  if (!any || base < 0) return choice;
  int32_t k = Draw(random, 4);
  while (!present[static_cast<size_t>(k)]) k = Draw(random, 4);
  choice.partner = named[static_cast<size_t>(k)];
  choice.situation = k < 2 ? base : base + 1;
  return choice;
}

int32_t EligibleLineCount(int32_t lineCount, int32_t chatterLevel, Random& random) {
  if (lineCount > kFirstLines && chatterLevel != kChatterLevels && Draw(random, 16) >= chatterLevel)
    return kFirstLines;
  return lineCount;
}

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
  for (int32_t i = 0; i < count && !anyOpen; ++i) anyOpen = !isUsed(i);
  if (anyOpen) {
    while (isUsed(r)) {
      DebugPrint("Picked a used line. Trying again.\n");
      r = Draw(random, count);
    }
  } else {
    DebugPrint("No open lines. Resetting group.\n");
    for (int32_t i = 0; i < count; ++i) used.Mark(LineIndexOf(group, speechBase, i), false);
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
  int32_t chosen = ChooseSituation(s1, s2, request.chanceGeneric, random);
  if (!speaks) return SpeechDecision{};
  SpeechDecision d = TalkOrSilence(chosen, chosen == s1 ? s2 : s1, seat);
  if (d.outcome == SpeechOutcome::Silent || ReplyBaseOf(d.situation) < 0) {
    if (d.outcome == SpeechOutcome::Talk)
      d.lineCount = EligibleLineCount(d.lineCount, request.chatterLevel, random);
    return d;
  }
  if (Draw(random, 4) == 0) {
    int32_t home = HomeSituationOf(d.situation);
    if (home >= 0 && Draw(random, 2) == 1 &&
        IsAtHome(HomeSceneryOf(request.character), request.locationRoom)) {
      return SpeechDecision{SpeechOutcome::Home, home, kNoPartner, 0};
    }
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

int32_t BlinkSyncOf(int32_t picture) {
  if (picture < 0 || picture >= static_cast<int32_t>(kBlinkSyncs.size())) return 0;
  return kBlinkSyncs[static_cast<size_t>(picture)];
}
