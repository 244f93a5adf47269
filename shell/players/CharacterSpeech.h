// The rules by which a seated computer character decides what to say: the
// chance to speak, the choice between a game's own situation and the
// generic one, replies by related characters, home-lobby lines, and the
// choice of a line that was not played yet. Plain functions over plain
// data; the seat (BoardCharacter) calls them with the application's
// random numbers and its own line counts.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/ProfileTables.h"

class Random;

constexpr int32_t kNoSituation = -1;
constexpr int32_t kUsedLineCount = 2000;
constexpr int32_t kPersonCharacter = 100;  // BOARD_HUMAN
constexpr int32_t kEmptyCharacter = 101;
constexpr int32_t kRandomCharacter = 102;
constexpr int32_t kNoPartner = 101;
constexpr int32_t kHighestSituation = 265;
constexpr int32_t kIdleChatterSituation = 37;
constexpr int32_t kChatterLevels = 16;  // chatter level 0-16

// The offset of a situation's lines; -1 for a situation without one
// (outside 0-265, or a number the tables leave out).
int32_t SituationOffset(int32_t situation);
// The sync group (SYNC resource) of a situation for a seat: offset +
// speech base; -1 when the situation has no offset.
int32_t SyncGroupOf(int32_t situation, int32_t speechBase);
// The used-line flag of line `line` of group `group`: group - speech base
// + line, less 100000 above 2000. -1 for any index outside the 2000 flags,
// so a bad resource or call can never reach past them.
int32_t LineIndexOf(int32_t group, int32_t speechBase, int32_t line);

// The chance (0-1) that a character speaks at this chatter level (0-16,
// clamped) for a moment of this importance (0-1).
double SpeakChance(int32_t chatterLevel, double importance);
// A draw of 0-255 speaks when draw <= chance x 256.
bool SpeaksOnDraw(uint32_t draw, double chance);
// Game-specific s1 or generic s2: with both given, one draw of 256 takes
// s2 when draw / 256 <= chanceGeneric.
int32_t ChooseSituation(int32_t s1, int32_t s2, double chanceGeneric, Random& random);
// The first reply situation a trigger calls for (5, 24: 7; 16: 18; 0, 20,
// 28: 2); -1 for a situation that triggers no reply.
int32_t ReplyBaseOf(int32_t situation);
// The home situation that replaces 0 (4) or 5 (9); -1 for others.
int32_t HomeSituationOf(int32_t situation);
// 0 none, 1 the cabin lobby, 2 the space lobby; 0 outside 0-9.
int32_t HomeSceneryOf(int32_t character);
// Whether a character of this home scenery is at home in that lobby.
bool IsAtHome(int32_t homeScenery, int32_t locationRoom);

struct ReplyPartners {
  std::array<int32_t, 2> first{kNoPartner, kNoPartner};   // answer with the reply base
  std::array<int32_t, 2> second{kNoPartner, kNoPartner};  // answer with the reply base + 1
};
// No partners outside 0-9.
ReplyPartners ReplyPartnersOf(int32_t character);

struct ReplyChoice {
  int32_t partner = kNoPartner;  // kNoPartner: nobody answers
  int32_t situation = kNoSituation;
};
// Draws 0-3 until the partner it names is at the table; none when no
// partner is. `seated` tells whether a character number sits at the table.
ReplyChoice ChooseReplyPartner(int32_t character, int32_t trigger,
                               const std::function<bool(int32_t)>& seated, Random& random);

// The number of lines eligible in a group of `lineCount`: above 5 and
// below chatter level 16, a draw of 16 at or above the chatter level
// keeps only the first 5.
int32_t EligibleLineCount(int32_t lineCount, int32_t chatterLevel, Random& random);

// One flag per line index: set once a line was played.
class UsedLines {
 public:
  void Clear() { flags.fill(0); }
  bool IsUsed(int32_t index) const;
  void Mark(int32_t index, bool used);

 private:
  std::array<uint8_t, kUsedLineCount> flags{};
};

// Picks one of the first `count` lines of group `group`, avoiding used ones
// until every one was used (then they are cleared), marks it used and
// traces the choice. Lines whose index falls outside the flags count as
// open and are never marked. Returns the entry, 0 when count < 1.
int32_t PickLine(UsedLines& used, int32_t group, int32_t speechBase, int32_t count, Random& random);

// What a seat asked to speak does.
enum class SpeechOutcome : uint8_t {
  Silent,  // wake the caller after its ticks
  Home,    // say home situation `situation` instead (importance 1.0)
  Reply,   // `partner` says `situation` instead (importance 1.0)
  Talk,    // say a line of `situation` from the first `lineCount` lines
};

struct SpeechRequest {
  int32_t gameSpecificSituation = kNoSituation;
  int32_t genericSituation = kNoSituation;
  double chanceGeneric = 0.0;
  double importance = 0.5;
  int32_t character = 0;     // the speaking seat's character number
  int32_t chatterLevel = 0;  // 0-16
  int32_t locationRoom = 0;  // the user's lobby
};

struct SpeechDecision {
  SpeechOutcome outcome = SpeechOutcome::Silent;
  int32_t situation = kNoSituation;
  int32_t partner = kNoPartner;
  int32_t lineCount = 0;
};

struct SpeechSeatView {
  // The line count of a situation's sync group for the speaking seat.
  std::function<int32_t(int32_t situation)> countLines;
  // Whether a computer character of that number is seated at the table.
  std::function<bool(int32_t character)> seated;
};

// The whole decision of a request, drawing from `random` in the order the
// seat does: speak draw, situation draw, reply draws, first-five draw.
SpeechDecision DecideSpeech(const SpeechRequest& request, const SpeechSeatView& seat,
                            Random& random);

// The trace lines of a request.
void TraceSpeechRequest(const std::string& gameName, const SpeechRequest& request, long callerId,
                        bool isPerson);

// Portrait blink sync of picture 0-14 (0: none, also outside 0-14).
int32_t BlinkSyncOf(int32_t picture);
