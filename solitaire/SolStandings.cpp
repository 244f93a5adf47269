/*
 * Counts finished deals in the player's profile and shows the standings dialog. Open is the way
 * in: it records the deal if it is over or resigned, replaces a dialog still up, fills the new one
 * with either plain standings or an arcade round's results, and shows it. The game's
 * standingsDialog pointer tracks the one open dialog, and its standingsRecorded flag keeps a deal
 * from being counted twice. The dialog's record flag decides the title and whether OK deals anew.
 */
#include "solitaire/SolStandings.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/DebugLog.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/SolArcadeDisplay.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Game.h"

namespace {

constexpr int32_t kTicksPerMinute = 3600;
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kHeadingPriority = 3;
constexpr int32_t kValuePriority = 4;
constexpr int32_t kHeadingHeight = 30;
constexpr int32_t kValueHeight = 15;
constexpr int32_t kHeadingY = 59;
constexpr int32_t kValueY = 86;
// The group box ends 14 pixels short of the dialog's right edge and the
// time starts 30 pixels left of its heading, so that "12 min.   59 sec."
// in the text font ends inside the box.
constexpr int32_t kBoxWidth = 380;
constexpr int32_t kTimeX = 290;
constexpr uint32_t kHalfMask = 0xFFFF;

// Game numbers that RoundTitle gives a fourth round and their own score limits; the first also has
// a smaller time bonus.
constexpr int32_t kFast21 = 130;
constexpr int32_t kBest21 = 131;

int32_t Now() { return gGame != nullptr ? gGame->GetTick() : 0; }

// An empty player name counts as none, so the user's name takes its place; without a shell the
// result may be empty.
std::string PlayerName(Solitaire_Game& game) {
  BoardCharacter* player = game.GetPlayer(0);
  std::string name = player != nullptr ? player->GetName() : std::string();
  if (name.empty() && TheGame() != nullptr) name = TheGame()->GetUserName();
  return name;
}

std::string Number(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// Each game has one 4-byte word, so the third game's lies 8 bytes past the start. The number must
// pass IsSolitaireGame first: one below kFirstGame would wrap to a huge offset.
size_t StatisticsAt(int32_t game) {
  return solstats::kStatisticsOffset + 4 * static_cast<size_t>(game - solfw::kFirstGame);
}

bool IsSolitaireGame(int32_t game) { return game >= solfw::kFirstGame && game <= solfw::kLastGame; }

}  // namespace

// --- Statistics -------------------------------------------------------------------

namespace solstats {

// Decides what the low half of a game's word means: an average score for these games, a count of
// wins for the others. Moving a game from one group to the other would make words already saved
// read wrongly.
bool KeepsAverageScore(int32_t game) {
  return game == solgame::kBowling || game == solgame::kCribSquare || game == 120 ||
         game == solgame::kSlide;
}

// The high 16 bits count games played, the low 16 hold wins or the average. A win turns 0x00050002
// into 0x00060003. Both counts stop at 65535, so neither can spill over into the other half or
// wrap to 0.
uint32_t CountGame(int32_t game, uint32_t word, bool won, int32_t score) {
  uint32_t played = word >> 16;
  uint32_t low = word & kHalfMask;
  if (KeepsAverageScore(game)) {
    // The old average is weighted by the games before this one: 3 games averaging 20 and a new
    // score of 40 give (40 + 60) / 4 = 25. The division drops fractions, and a negative result is
    // stored as 0. This must come before played is raised.
    const int64_t average =
        (static_cast<int64_t>(score) + static_cast<int64_t>(low) * played) / (int64_t{played} + 1);
    low = static_cast<uint32_t>(std::clamp<int64_t>(average, 0, kHalfMask));
  } else if (won && low < kHalfMask) {
    ++low;
  }
  if (played < kHalfMask) ++played;
  return played << 16 | low;
}

uint32_t ReadWord(int32_t game) {
  if (gUserProfile == nullptr || !IsSolitaireGame(game)) return 0;
  return static_cast<uint32_t>(
      GameBlockI32(*gUserProfile, solfw::kSolitaireBlock, StatisticsAt(game)));
}

void RecordGame(Solitaire_Game& game) {
  const int32_t number = game.GetGameNumber();
  // Bowling's final score is stored in the game before IsWon is asked, and this happens even when
  // there is no profile to count in.
  if (number == solgame::kBowling) game.score = game.GetFinalScore();
  const bool won = game.IsWon() != 0;
  const int32_t score = number == solgame::kBowling ? game.score : game.GetScore();
  if (gUserProfile == nullptr || !IsSolitaireGame(number)) return;
  uint8_t block[solfw::kBlockBytes] = {};
  // The whole block is read, one word replaced and the block written back, so the other games'
  // words and the rest of the block keep their values.
  GetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
  const uint32_t word = CountGame(number, ReadWord(number), won, score);
  BlockWriter writer(block, sizeof block);
  writer.Seek(StatisticsAt(number));
  writer.WriteI32(static_cast<int32_t>(word));
  SetProfileGameBlock(solfw::kSolitaireBlock, *gUserProfile, block, sizeof block);
  DebugPrint("Solitaire %d: game counted (%s), played %u, low word %u\n", number,
             won ? "won" : "not won", word >> 16, word & kHalfMask);
  if (BoardCharacter* player = game.GetPlayer(0)) player->SaveGameBlock();
}

}  // namespace solstats

void OpenSolStandings(Solitaire_Game& game, int32_t record) {
  SolStandingsDialog::Open(game, record);
}

// --- The OK button ------------------------------------------------------------------

void SolDialogOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<SolStandingsDialog*>(GetPlane());
  Solitaire_Game* game = CurrentSolGame();
  // OK restarts only after a finished or resigned deal; over current standings it just closes the
  // dialog.
  if (game != nullptr && dialog != nullptr && (game->gameOver || dialog->GetRecord()))
    game->RestartGame();
  if (dialog == nullptr) return;
  dialog->Dispose();
  // Only the pointer's value is compared after Dispose; the dialog itself is not touched again.
  if (game != nullptr && game->standingsDialog == dialog) game->standingsDialog = nullptr;
}

// --- The dialog ---------------------------------------------------------------------

SolStandingsDialog::SolStandingsDialog(int32_t recordFlag)
    : kivDialogBox(0, 1), record(recordFlag) {
  SetPicture(kPicture);
  SetDragBarHeight(kDragBarHeight);
}

SolStandingsDialog::~SolStandingsDialog() {
  Solitaire_Game* game = CurrentSolGame();
  // The pointer is cleared only if it still names this dialog, so a late deletion cannot wipe out
  // its successor.
  if (game != nullptr && game->standingsDialog == this) game->standingsDialog = nullptr;
}

SolStandingsDialog* SolStandingsDialog::Open(Solitaire_Game& game, int32_t recordFlag) {
  // A resigned deal comes with recordFlag set while gameOver may still be 0; either one is enough
  // to count it.
  if (recordFlag || game.gameOver) {
    // A deal is counted once, however often its standings are shown.
    if (!game.standingsRecorded) solstats::RecordGame(game);
    game.standingsRecorded = 1;
    if (game.GetGameNumber() == solgame::kEuchre) game.gameOver = 1;
  }
  // A dialog still up is replaced; a resigned game it recorded stays
  // recorded, so its OK still deals anew.
  if (auto* open = dynamic_cast<SolStandingsDialog*>(game.standingsDialog))
    recordFlag = recordFlag || open->GetRecord();
  // The old dialog's flag has to be read before this call, which deletes it.
  DeleteFor(game);
  auto* dialog = new SolStandingsDialog(recordFlag);
  if (dialog == nullptr) return nullptr;
  game.standingsDialog = dialog;
  if (game.IsArcadeGame()) {
    // Set before the results are filled in, so FillRoundResults marks the dialog as recorded and
    // takes its title from RoundTitle, and OK then restarts the game.
    game.gameOver = 1;
    SolArcadeDisplay::ShowScoreDigits(game, game.totalScore);
    dialog->FillRoundResults(game);
  } else {
    dialog->FillStandings(game);
  }
  dialog->Center();
  dialog->ShowAll(game);
  return dialog;
}

void SolStandingsDialog::DeleteFor(Solitaire_Game& game) {
  // The game's pointer is emptied first, so the destructor finds nothing to clear. With no dialog
  // open the rest does nothing.
  kivObject* dialog = std::exchange(game.standingsDialog, nullptr);
  if (auto* plane = dynamic_cast<kivPlane*>(dialog)) plane->Hide();
  delete dialog;
}

// 45000 ticks give 12 minutes, and the remaining 1800 ticks give 30 seconds. Negative times show
// as zero, and minutes run on past 60 because there is no hours part.
std::string SolStandingsDialog::FormatTime(int32_t ticks) {
  const int32_t t = std::max(ticks, 0);
  char text[48];
  std::snprintf(text, sizeof text, "%d min.   %d sec.", t / kTicksPerMinute,
                (t % kTicksPerMinute) / kTicksPerSecond);
  return text;
}

// Falling short of the pace ends the game early: in kPickTwo a total of 79999 after round 2 gives
// "Game Over", while 80000 gives "Round Over". The limits are tested first because the round tests
// below would otherwise title such a round "Round Over". The win decides only after the last
// round: the third, or the fourth in the two games numbered 130 and 131.
const char* SolStandingsDialog::RoundTitle(int32_t game, int32_t round, int32_t totalScore,
                                           bool recorded, bool won) {
  if (!recorded) return "Round Over";
  const bool shortOfPace = ((game == solgame::kPickTwo || game == solgame::kSumEleven) &&
                            round == 2 && totalScore < 80000) ||
                           (game == solgame::kThreeTowers && round == 2 && totalScore < 50000) ||
                           (game == kFast21 && round == 3 && totalScore < 30000) ||
                           (game == kBest21 && round == 3 && totalScore < 120000);
  if (shortOfPace) return "Game Over";
  if (round < 3) return "Round Over";
  if (round == 3 && (game == kFast21 || game == kBest21)) return "Round Over";
  return won ? "Winner" : "Game Over";
}

// Makes the text on first use and stores it in the caller's slot; later calls move, resize and
// reword that same object. Font and priority are fixed by the first call.
kivText* SolStandingsDialog::Text(kivText*& slot, const char* text, int32_t x, int32_t y, int32_t w,
                                  int32_t h, int32_t priority) {
  if (slot == nullptr) {
    slot = dialogs::MakeText(this, text, kTextFont, x, y, w, h, priority);
    return slot;
  }
  slot->SetPosition(x, y);
  slot->SetWidth(w);
  slot->SetHeight(h);
  slot->SetText(text);
  return slot;
}

void SolStandingsDialog::MakeFrame(Solitaire_Game& game) {
  if (okButton == nullptr) {
    okButton = new SolDialogOkayButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 325, 140, 3);
    okButton->SetHotKey(kEnter);
    // OK is the dialog's only way out, so Escape does what it does.
    okButton->SetAltHotKey(kivButton::kEscapeKey);
  }
  // Done on every fill, not just when the button is made.
  okButton->Enable();
  if (playerBox == nullptr) {
    playerBox = dialogs::MakeGroupBox(this, "Player", 22, 50, kBoxWidth, 77, 3);
    playerBox->SetTitleFont(kGroupFont);
  }
  Text(nameText, PlayerName(game).c_str(), 36, kValueY, 150, kValueHeight, kValuePriority);
}

void SolStandingsDialog::FillStandings(Solitaire_Game& game) {
  // A finished game counts as recorded even when the dialog was opened without the flag, so it
  // never gets the "Current Standings" title.
  if (!record && game.gameOver) record = 1;
  const char* title = record ? (game.IsWon() ? "Winner" : "Game Over") : "Current Standings";
  SetTitle(title, kTitleFont);
  MakeFrame(game);
  const bool euchre = game.GetGameNumber() == solgame::kEuchre;
  Text(scoreHeading, "            Score", 140, kHeadingY, 150, kHeadingHeight, kHeadingPriority);
  Text(timeHeading, euchre ? "Computer Score" : "Time", euchre ? 270 : 320, kHeadingY, 80,
       kHeadingHeight, kHeadingPriority);
  char score[32];
  game.FormatScore(score, sizeof score);
  Text(scoreText, score, 183, kValueY, 60, kValueHeight, kValuePriority);
  // A finished, recorded deal keeps the end tick it has, so its time stands still however often it
  // is shown. A running or just resigned deal is timed up to now.
  if (!(game.gameOver && record)) game.endTick = Now();
  const int32_t ticks =
      game.startTick != 0
          ? SolSaveRecord::AddElapsed(int64_t{game.endTick} - game.startTick, game.savedElapsed)
          : 0;
  // Euchre shows the computer's score in the place of the time, which is why its heading is
  // different and starts further left.
  const std::string time = euchre ? Number(game.GetComputerScore()) : FormatTime(ticks);
  Text(timeText, time.c_str(), kTimeX, kValueY, 150, kValueHeight, kValuePriority);
}

// Reuses the slots of the plain standings under other headings: scoreText holds the time bonus and
// timeText the round's score, with the total in a third column of its own.
void SolStandingsDialog::FillRoundResults(Solitaire_Game& game) {
  const char* title = "Round Over";
  if (record || game.gameOver) {
    record = 1;
    title = RoundTitle(game.GetGameNumber(), game.round, game.totalScore, true, game.IsWon() != 0);
  }
  SetTitle(title, kTitleFont);
  MakeFrame(game);
  Text(scoreHeading, "\t\t\tTime Bonus", 120, kHeadingY, 80, kHeadingHeight, kHeadingPriority);
  Text(timeHeading, "Score This Round", 210, kHeadingY, 150, kHeadingHeight, kHeadingPriority);
  Text(roundHeading, "Total Score", 330, kHeadingY, 150, kHeadingHeight, kHeadingPriority);
  const int32_t perSecond = game.GetGameNumber() == kFast21 ? 10 : 100;
  // 12 seconds left earn 1200 points, or 120 in game 130; no time left, or a negative count, earns
  // 0.
  const int32_t bonus = game.secondsLeft > 0 ? game.secondsLeft * perSecond : 0;
  Text(scoreText, Number(bonus).c_str(), 145, kValueY, 150, kValueHeight, kValuePriority);
  Text(timeText, Number(game.GetRoundScore()).c_str(), 245, kValueY, 60, kValueHeight,
       kValuePriority);
  Text(roundScore, Number(game.totalScore).c_str(), 350, kValueY, 60, kValueHeight, kValuePriority);
}

void SolStandingsDialog::ShowAll(Solitaire_Game& game) {
  Show();
  if (GetTitle() != nullptr) GetTitle()->Show();
  kivFeature* always[] = {okButton, playerBox, scoreHeading, timeHeading,
                          nameText, scoreText, timeText};
  for (kivFeature* feature : always) {
    if (feature != nullptr) feature->Show();
  }
  // The third column is made only by FillRoundResults, so in plain standings these slots can be
  // null and are skipped.
  kivFeature* round[] = {roundHeading, roundScore};
  for (kivFeature* feature : round) {
    if (feature == nullptr) continue;
    if (game.IsArcadeGame()) {
      feature->Show();
    } else {
      feature->Hide();
    }
  }
}
