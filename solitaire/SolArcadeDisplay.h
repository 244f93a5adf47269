// The display of the five arcade solitaire games (130 Fast 21, 131 Best 21,
// 146 3 Towers, 147 Sum 11, 148 Pick 2), which play timed rounds: a score
// of six digits at the top right with a minus sign, the round indicator,
// and a countdown of seconds and tenths at the bottom left over the
// display's frame. Every digit is a prop of view 1012 (cels 0-9 the digits,
// cel 11 the minus sign).
//
// The countdown: the tenths digit runs a SolCounterCycle that steps down
// one cel every 6 ticks and, each time it passes below 0, shows 9 again and
// wakes the tenths prop's SolDigitScript, which takes a second off the
// clock, warns at 9 seconds left and ends the round when time runs out.
//
// The props and views are the game's fields (Solitaire_Game), made on the
// first set-up of an arcade game and deleted with the game. Also here: the
// blackjack count of Fast 21 and Best 21. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivScript.h"

class Solitaire_Game;

// The tenths prop's script: state 1 runs once a second.
class SolDigitScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

// Counts the tenths down from 9 to 0, waking its caller each time it
// wraps; the digits' view has more cels, so the wrap is held at 9.
class SolCounterCycle : public kivReverseWithCue {
 public:
  static constexpr int32_t kLastDigit = 9;
  explicit SolCounterCycle(kivScript* caller);
  void Init(kivProp* cycleProp) override;
  void ReachedEnd() override;
  void DoFrame() override;
};

class SolArcadeDisplay {
 public:
  static constexpr int32_t kDigitView = 1012;
  static constexpr int32_t kMinusCel = 11;
  static constexpr int32_t kRoundView = 1013;
  static constexpr int32_t kFrameView = 1019;
  static constexpr int32_t kDigitPriority = 10;
  static constexpr int32_t kRoundPriority = 9;
  static constexpr int32_t kFramePriority = 1;
  static constexpr int32_t kTenthsTicks = 6;
  static constexpr int32_t kScoreDigits = 6;
  static constexpr int32_t kScoreUnitsX = 596;
  static constexpr int32_t kScoreY = 32;
  static constexpr int32_t kDigitStep = 14;
  static constexpr int32_t kTensX = 121, kUnitsX = 135, kTenthsX = 154, kCountdownY = 389;
  static constexpr int32_t kBackgroundsCommand = 40167;
  static constexpr int32_t kSoundWarning = 7001;
  static constexpr int32_t kSoundTimeUp = 7002;
  static constexpr int32_t kSoundStart = 7007;
  static constexpr int32_t kWarningSeconds = 9;

  // Seconds a round of the game lasts (0 for a game without rounds).
  static int32_t TimeLimit(int32_t game);
  // The round indicator's cel: round - 1, but the third round of Pick 2,
  // 3 Towers and Sum 11 (their last) shows cel 3.
  static int32_t RoundCel(int32_t game, int32_t round);

  // From the set-up of an arcade game: the countdown and score digits, the
  // round indicator, the time limit, the frame; "&Backgrounds..." greyed.
  static void ShowArcadeDisplay(Solitaire_Game& game);
  // The six digits of |score| without leading zeros (the units always),
  // the minus sign one place left of the first digit when negative.
  static void ShowScoreDigits(Solitaire_Game& game, int32_t score);
  // The first stock deal of a round starts the clock.
  static void StartCountdown(Solitaire_Game& game);
  // Seconds on the two digits; `ticking` rolls the tens digit down when a
  // new ten begins, otherwise the digits are set at once.
  static void ShowTime(Solitaire_Game& game, int32_t ticking);
  // A new round: the clock stopped and full again, the round shown.
  static void ResetCountdown(Solitaire_Game& game);
  // The countdown halted where it stands (a restored round waits for its
  // first play), its time shown.
  static void StopCountdown(Solitaire_Game& game);
  // Deletes the display's props and views (the game's destructor).
  static void Delete(Solitaire_Game& game);

  // The blackjack count of ranks given from the top card down (1 or 14 an
  // ace): 2-10 their rank, courts 10, the first ace 11 and later ones 1,
  // 10 off once when an ace was met and the total passes 21; with `best21`
  // a total above 21 then counts 0.
  static uint16_t BlackjackCount(const std::vector<int32_t>& ranksFromTop, bool best21);
  // The count of pile `pile` of the game (Best 21 scores a bust as 0).
  static uint16_t BlackjackCount(Solitaire_Game& game, int32_t pile);
};
