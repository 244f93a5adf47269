// The end of a solitaire game: the game counted in the player's statistics
// and the standings dialog ("Winner", "Game Over" or "Current Standings"
// with the player's score and time; in the arcade games the round's time
// bonus, round score and total). The dialog's OK deals a new game after a
// finished or resigned one and only closes it after "Current Standings".
//
// A deal is counted once: asking for the standings again after its end
// (the Current Standings command while the win animation runs or the
// dialog is up) shows them without counting the game a second time.
//
// The game keeps its open dialog (Solitaire_Game::standingsDialog); the
// dialog reaches the game only as the current one. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class Solitaire_Game;
class kivGroupBox;
class kivText;

class SolDialogOkayButton : public kivButton {
 public:
  // A finished or recorded game deals anew; the dialog then goes.
  void DoClick(int32_t argument) override;
};

class SolStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25182;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kDragBarHeight = 25;
  static constexpr int32_t kTitleFont = 2;
  static constexpr int32_t kGroupFont = 5;
  static constexpr int32_t kTextFont = 4;
  static constexpr uint8_t kEnter = 13;

  // A modal dialog of priority 0 with its picture; `record` is 1 when it
  // records a finished or resigned game.
  explicit SolStandingsDialog(int32_t record);
  // The current game forgets the dialog.
  ~SolStandingsDialog() override;

  // Title, OK, group box, headings and the player's score and time.
  void FillStandings(Solitaire_Game& game);
  // The arcade games: title, OK, group box, the time bonus, the round's
  // score and the total.
  void FillRoundResults(Solitaire_Game& game);
  // Shows the plane and its controls; the round texts only in arcade games.
  void ShowAll(Solitaire_Game& game);

  int32_t GetRecord() const { return record; }
  SolDialogOkayButton* GetOkButton() const { return okButton; }
  kivGroupBox* GetPlayerBox() const { return playerBox; }
  kivText* GetScoreHeading() const { return scoreHeading; }
  kivText* GetTimeHeading() const { return timeHeading; }
  kivText* GetNameText() const { return nameText; }
  kivText* GetScoreText() const { return scoreText; }
  kivText* GetTimeText() const { return timeText; }
  kivText* GetRoundHeading() const { return roundHeading; }
  kivText* GetRoundScore() const { return roundScore; }

  // Makes the game's dialog for `record` (the one it had goes first), fills
  // and shows it.
  static SolStandingsDialog* Open(Solitaire_Game& game, int32_t record);
  // Deletes the game's dialog, if any.
  static void DeleteFor(Solitaire_Game& game);

  // The time of "%d min.   %d sec." for a tick count (60 a second).
  static std::string FormatTime(int32_t ticks);
  // The title of the arcade round results.
  static const char* RoundTitle(int32_t game, int32_t round, int32_t totalScore, bool recorded,
                                bool won);

 private:
  void MakeFrame(Solitaire_Game& game);
  kivText* Text(kivText*& slot, const char* text, int32_t x, int32_t y, int32_t w, int32_t h,
                int32_t priority);

  // In declared order: the OK button, the "Player" group box, the score
  // and time headings, the name, score and time texts, the two round texts.
  SolDialogOkayButton* okButton = nullptr;
  kivGroupBox* playerBox = nullptr;
  kivText* scoreHeading = nullptr;
  kivText* timeHeading = nullptr;
  kivText* nameText = nullptr;
  kivText* scoreText = nullptr;
  kivText* timeText = nullptr;
  kivText* roundHeading = nullptr;
  kivText* roundScore = nullptr;
  int32_t record = 0;
};

// The solitaire statistics of the profile: a 32-bit word per game, the
// games played in its high 16 bits, in the low 16 bits the games won or,
// in the four scoring games, the average final score.
namespace solstats {
constexpr size_t kStatisticsOffset = 200;

// Bowling, Cribbage Square, Poker Square and Slide.
bool KeepsAverageScore(int32_t game);
// The word after one more game: played + 1, and wins + 1 when won or the
// new running average of `score`. Both halves stay within 0-65535.
uint32_t CountGame(int32_t game, uint32_t word, bool won, int32_t score);
// The game's word in the signed-in profile (0 without one).
uint32_t ReadWord(int32_t game);
// Counts the current deal of the game in the profile and saves the
// player's seat data; Bowling first takes its final score.
void RecordGame(Solitaire_Game& game);
}  // namespace solstats

// The standings opener installed into the solitaire framework:
// Solitaire_Game::ShowStandings lands here.
void OpenSolStandings(Solitaire_Game& game, int32_t record);
