/*
 * Builds the score dialog from a scored hand and leads its OK back into the game. Build creates
 * the controls and places the trophy, and ShowAll makes them visible afterwards, using the
 * `gameOver` flag that Build stored. Rows of both partnerships share flat arrays, indexed by team
 * times kScoreLines plus line.
 */
#include "games/tricks/spades/SpadesStandings.h"

#include <cstdio>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/spades/SpadesGame.h"

namespace {

constexpr int32_t kPriority = 3;
constexpr int32_t kTitleFont = 2;
constexpr int32_t kBoxFont = 5;
constexpr int32_t kLineFont = 4;
constexpr int32_t kEndFont = 2;
constexpr uint8_t kEnter = 13;
constexpr int32_t kLabelX = 44, kLabelWidth = 180;
constexpr int32_t kPointsX = 230, kPointsWidth = 40;
constexpr int32_t kRowHeight = 15;
// Indexed by team, North-South first. Rows start 15 below the top of their box; the sixth starts
// at 63 + 5 * 16 = 143 and ends at 158, inside the box that ends at 48 + 116 = 164. Move these
// together with kBoxY.
constexpr int32_t kFirstRowY[2] = {63, 197};
constexpr int32_t kRowStep = 16;
constexpr int32_t kBoxY[2] = {48, 182};
constexpr int32_t kTrophyPriority = 100;

}  // namespace

void SpadesStandingsOKButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<SpadesStandingsDialog*>(GetPlane());
  SpadesGame* game = TheSpadesGame();
  // The dialog is forgotten and disposed of before the game goes on, which
  // may start the next hand or a new game.
  if (game && dialog) game->ForgetStandings(dialog);
  // After this call only the local `game` is used, because the button belongs to the dialog being
  // disposed of.
  if (dialog) dialog->Dispose();
  if (game) game->StandingsClosed();
}

SpadesStandingsDialog::SpadesStandingsDialog() : kivDialogBox(0, 1) {}

SpadesStandingsDialog::~SpadesStandingsDialog() {
  // Covers a dialog that goes away without its OK. After an OK the game may be told about the same
  // dialog twice.
  if (SpadesGame* game = TheSpadesGame()) game->ForgetStandings(this);
}

void SpadesStandingsDialog::Build(const spades::HandScores& scores, const std::string (&names)[4]) {
  // `names` goes by position: 0 South, 1 West, 2 North, 3 East. East is put before West, as in the
  // scoring.
  const std::string* pairs[2][2] = {{&names[0], &names[2]}, {&names[3], &names[1]}};
  for (int32_t team = 0; team < 2; ++team) {
    char title[160];
    // Long names are cut to fit the buffer.
    std::snprintf(title, sizeof title, "%s & %s", pairs[team][0]->c_str(), pairs[team][1]->c_str());
    boxes[team] = dialogs::MakeGroupBox(this, title, 22, kBoxY[team], 254, 116, kPriority);
    boxes[team]->SetTitleFont(kBoxFont);
    const spades::TeamHandScore& s = team == 0 ? scores.northSouth : scores.eastWest;
    for (int32_t line = 0; line < spades::kScoreLines; ++line) {
      const int32_t row = team * spades::kScoreLines + line;
      const int32_t y = kFirstRowY[team] + kRowStep * line;
      const spades::ScoreLine& entry = s.lines[static_cast<size_t>(line)];
      labels[row] = dialogs::MakeText(this, entry.text.c_str(), kLineFont, kLabelX, y, kLabelWidth,
                                      kRowHeight, kPriority);
      char value[16] = "";
      // Only kNoPoints leaves the field blank; an entry worth 0 points still shows "0".
      if (entry.points != spades::kNoPoints)
        std::snprintf(value, sizeof value, "%hd", entry.points);
      const bool end = line == spades::kScoreLines - 1;
      points[row] = dialogs::MakeText(this, value, end ? kEndFont : kLineFont, kPointsX, y,
                                      kPointsWidth, kRowHeight, kPriority);
    }
  }
  ok = new SpadesStandingsOKButton();
  dialogs::PlaceButton(ok, this, kOkView, "OK", 2, 3, -1, 207, 315, kPriority);
  ok->SetHotKey(kEnter);
  // OK is the dialog's only way out, so Escape does what it does.
  ok->SetAltHotKey(kivButton::kEscapeKey);
  ok->Enable();
  trophy = dialogs::MakeView(this, kTrophyView, 0, 0, 0, kTrophyPriority);
  trophy->Hide();
  const spades::StandingsTitle title = spades::TitleFor(
      scores.northSouth.score, scores.eastWest.score, names[0], names[2], names[3], names[1]);
  gameOver = title.gameOver;
  if (title.trophyTeam >= 0) {
    // The end score is the last row of the winners' box: for team 1 that is 1 * 6 + 5 = row 11.
    kivText* end = points[title.trophyTeam * spades::kScoreLines + spades::kScoreLines - 1];
    trophy->SetPosition(end->GetX() - 27, end->GetY() - 9);
  }
  SetTitle(title.text.c_str(), kTitleFont);
}

void SpadesStandingsDialog::ShowAll() {
  // The null checks let this run before Build has filled the members.
  Show();
  if (GetTitle()) GetTitle()->Show();
  for (kivGroupBox* box : boxes)
    if (box) box->Show();
  for (int32_t row = 0; row < kRows; ++row) {
    if (labels[row]) labels[row]->Show();
    if (points[row]) points[row]->Show();
  }
  if (ok) ok->Show();
  if (trophy && gameOver) trophy->Show();
}
