/*
 * Keeps the books of a run of timed rounds: which round is on, the total banked so far and the
 * pieces that show them. StartRound and RestoreRound open a round, EndRound banks its score and
 * time bonus, and ShowTotal shows a sum without banking it. The roundEnded flag links them: it
 * makes a second EndRound do nothing and turns a save down.
 */
#include "solitaire/games/ArcadeGame.h"

#include <algorithm>
#include <limits>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolArcadeDisplay.h"

namespace {

constexpr const char* kRoundOverNotSaved =
    "This round is over. Save the game again when the next round has begun.";

}  // namespace

ArcadeGame::ArcadeGame(int32_t number, int32_t recordSize, int32_t commonAt,
                       const ArcadeRules& arcadeRules)
    : PileGame(number, recordSize, commonAt), rules(arcadeRules) {
  // The first set-up advances to round 1.
  round = 0;
}

ArcadeGame::~ArcadeGame() {
  for (kivProp*& digit : digits) {
    if (digit != nullptr) digit->Hide();
    DeleteOwned(digit);
  }
  if (board != nullptr) board->Hide();
  DeleteOwned(board);
}

// --- Rounds -----------------------------------------------------------------------

int32_t ArcadeGame::NextRound(const ArcadeRules& r, int32_t round, int32_t total) {
  // With lastRound 3, round 2 leads to round 3 at the pace or above and to round 1 below it; round
  // 3 gives 4, which wraps to 1.
  const int32_t next = round + 1;
  if (next == r.lastRound && total < r.paceTotal) return 1;
  if (next > r.lastRound || next < 1) return 1;
  return next;
}

void ArcadeGame::StartRound(int32_t stockCards) {
  drawCount = 1;
  stockSize = stockCards;
  // NextRound needs the total of the rounds before for the pace test, so the total is cleared
  // after this call.
  round = NextRound(rules, round, totalScore);
  if (round == 1) totalScore = 0;
  roundEnded = false;
  SolArcadeDisplay::ResetCountdown(*this);
  // The board picture takes the background's place.
  if (BoardRoom* room = Room()) room->SetPicture(0);
}

void ArcadeGame::EndRound() {
  if (roundEnded) return;
  roundEnded = true;
  BoardRoom* room = Room();
  if (room != nullptr && room->sound2) room->sound2->Stop();
  const int64_t bonus = secondsLeft > 0 ? int64_t{rules.bonusPerSecond} * secondsLeft : 0;
  totalScore = ClampScore(int64_t{totalScore} + GetRoundScore() + bonus);
  // The total already includes this round here, so the pace is judged with the round's score and
  // bonus in it.
  if ((round == rules.lastRound - 1 && totalScore < rules.paceTotal) || round == rules.lastRound)
    gameOver = 1;
  if (tenthsDigit != nullptr) {
    tenthsDigit->SetCycle(nullptr);
    tenthsDigit->SetCel(0);
  }
  // ShowTotal would add the round score a second time, as it is already in totalScore.
  SolArcadeDisplay::ShowScoreDigits(*this, totalScore);
  SetScriptState(IsWon() ? SolScriptState::kWinAnimation : SolScriptState::kStandings);
}

int32_t ArcadeGame::IsWon() {
  return round == rules.lastRound && totalScore >= rules.winTotal ? 1 : 0;
}

void ArcadeGame::RefreshPiles() { RedrawPiles(); }

const char* ArcadeGame::SaveRefusal() {
  if (roundEnded) return kRoundOverNotSaved;
  return PileGame::SaveRefusal();
}

void ArcadeGame::StartCountdownOnce() {
  if (countdownStarted) return;
  countdownStarted = 1;
  StartCountdown();
}

void ArcadeGame::ShowTotal() {
  SolArcadeDisplay::ShowScoreDigits(*this, ClampScore(int64_t{GetRoundScore()} + totalScore));
}

// --- The table's pieces --------------------------------------------------------------

void ArcadeGame::ShowBoard(int32_t view) {
  // The view matters when the board is made; later calls show the same picture whatever view they
  // pass.
  if (board == nullptr) {
    MakeOwned(board);
    if (board == nullptr) return;
    board->SetView(view);
    board->SetPriority(kBoardPriority);
    board->SetPosition(0, 0);
    board->Init();
  }
  board->Show();
}

kivProp* ArcadeGame::MakeDigit(int32_t x, int32_t y) {
  // The slot is stored before the prop is made, so a failed make leaves a null in digits; the
  // destructor tests for it, and ShowNumber takes null props.
  kivProp*& slot = digits.emplace_back(nullptr);
  kivProp* digit = MakeOwned(slot);
  if (digit == nullptr) return nullptr;
  digit->SetView(SolArcadeDisplay::kDigitView);
  digit->SetCel(0);
  digit->Init();
  digit->SetPosition(x, y);
  digit->SetPriority(SolArcadeDisplay::kDigitPriority);
  return digit;
}

void ArcadeGame::ShowNumber(kivProp* ones, kivProp* tens, int32_t value) {
  // Negative values show as 0 and larger ones keep their last two digits: 42 gives cels 2 and 4,
  // 107 gives 7 with the tens hidden.
  const int32_t v = value < 0 ? 0 : value % 100;
  if (ones != nullptr) {
    ones->SetCel(v % 10);
    ones->Show();
  }
  if (tens == nullptr) return;
  tens->SetCel(v / 10);
  if (v >= 10) {
    tens->Show();
  } else {
    tens->Hide();
  }
}

// --- Saved rounds ----------------------------------------------------------------------

void ArcadeGame::RestoreRound(int32_t seconds, int32_t savedRound, int32_t total) {
  // The clock comes back exactly as it was saved: saving and opening again
  // gains no time.
  secondsLeft = seconds;
  round = savedRound;
  totalScore = total;
  roundEnded = false;
  countdownStarted = 0;
  if (roundView != nullptr) roundView->SetCel(SolArcadeDisplay::RoundCel(gameNumber, round));
  // A countdown that ran before the open stops: the clock waits for the
  // round's first play.
  SolArcadeDisplay::StopCountdown(*this);
  // Adds GetRoundScore as it stands now, so the game's own counters must be restored before this
  // call.
  ShowTotal();
}

int32_t ArcadeGame::ClampScore(int64_t score) {
  return static_cast<int32_t>(std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool ArcadeGame::RoundValuesValid(int32_t seconds, int32_t savedRound) const {
  return seconds >= 0 && seconds <= SolArcadeDisplay::TimeLimit(gameNumber) && savedRound >= 1 &&
         savedRound <= rules.lastRound;
}
