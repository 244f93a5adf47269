// The base of the five timed arcade games (130 Fast 21, 131 Best 21, 146
// 3 Towers, 147 Sum 11, 148 Pick 2). A game is a run of rounds, each a new
// deal of the same game object, scored on its own and added to a running
// total: the round advances at every set-up, the round before the last
// must reach a pace or the game ends there, and the last round's total
// decides the win. A round ends when its table is cleared, when its time
// runs out or when the player takes the score; the time left adds a bonus.
// The board picture stands in for the table background, and the games'
// counters are two-digit props of the arcade digits.
//
// What differs between the games is data (ArcadeRules) and the game's own
// round score (GetRoundScore).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <deque>

#include "solitaire/games/PileGame.h"

class kivProp;
class kivView;

struct ArcadeRules {
  int32_t lastRound;       // 3, or 4 in Fast 21 and Best 21
  int32_t paceTotal;       // the round before the last must reach it
  int32_t bonusPerSecond;  // the time bonus per second left
  int32_t winTotal;        // the last round's total that wins
};

class ArcadeGame : public PileGame {
 public:
  // Below every other feature, so that the piles' outlines and the stock's
  // thickness picture show on it.
  static constexpr int32_t kBoardPriority = 0;
  static constexpr int32_t kBustSound = 7008;

  ArcadeGame(int32_t gameNumber, int32_t recordSize, int32_t commonAt, const ArcadeRules& rules);
  // The board and the game's digits go, then the piles and the rest.
  ~ArcadeGame() override;

  // The round's end: the warning sound stopped, the round score and the
  // time bonus added to the total, the game over after the last round (or
  // the round before it short of the pace), the countdown stopped, then the
  // win animation or the round dialog. A round ends once.
  void EndRound() override;
  // The last round ended with the winning total.
  int32_t IsWon() override;
  // From the second round on the total of the rounds before is at stake.
  bool HasRunningTotal() const override { return round > 1; }
  // The piles redrawn; no rule of an arcade game changes in a round.
  void RefreshPiles() override;
  // A round that has ended is not saved: its score is already in the total,
  // and opened it would end, and count, again.
  const char* SaveRefusal() override;

  const ArcadeRules& Rules() const { return rules; }
  bool RoundEnded() const { return roundEnded; }
  kivView* GetBoard() const { return board; }

  // The round that follows `round` with `total` (the set-up's advance): one
  // more; after the round before the last short of the pace, and after the
  // last, round 1 again.
  static int32_t NextRound(const ArcadeRules& rules, int32_t round, int32_t total);
  // The two digits of a counter: the ones always shown, the tens only from
  // 10 on.
  static void ShowNumber(kivProp* ones, kivProp* tens, int32_t value);

 protected:
  // The round set-up of ReadOptions: one card a click, `stockCards` in
  // the stock, the round advanced (a first round clears the total), the
  // countdown full again, and the room's picture cleared for the board.
  void StartRound(int32_t stockCards);
  // The board picture (made once) shown at priority 2.
  void ShowBoard(int32_t view);
  // A digit prop of view 1012 at (x, y), cel 0, priority 10, kept and
  // deleted by the game.
  kivProp* MakeDigit(int32_t x, int32_t y);
  // The score digits show the round's score and the total of the rounds
  // before it.
  void ShowTotal();
  // The first play of a round starts the countdown.
  void StartCountdownOnce();
  // A restored round: its seconds as saved (the clock stands until the
  // next play), its number and total, the round indicator and the
  // countdown digits.
  void RestoreRound(int32_t seconds, int32_t savedRound, int32_t total);
  // A saved round's values are in range: seconds 0 .. the round's limit,
  // the round 1 .. the last.
  bool RoundValuesValid(int32_t seconds, int32_t savedRound) const;
  // A score sum brought into 32 bits: a saved game's total and counters
  // are what its file says, so sums of them saturate instead of wrapping.
  static int32_t ClampScore(int64_t score);

 private:
  ArcadeRules rules;
  kivView* board = nullptr;  // Owned<kivView>
  // Owned<kivProp>; a deque keeps every slot where it is as digits are made.
  std::deque<kivProp*> digits;
  bool roundEnded = false;
};
