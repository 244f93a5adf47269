/*
 * Fills and shows the standings box from the game's table. Open sets the picture, runs Build,
 * centres the dialog and calls ShowAll, which depends on the winnerShown flag that Build leaves.
 * Build creates a control when its pointer is still null and otherwise reuses it, so a second call
 * refreshes the same dialog. The OK button and the destructor both make the game forget its
 * pointer to the dialog.
 */
#include "games/family/war/WarStandings.h"

#include <cstdio>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/family/war/WarGame.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"

namespace {

using namespace war;

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kBoxFont = 5;
constexpr int32_t kPriority = 4;
constexpr int32_t kButtonPriority = 3;
constexpr uint8_t kEnter = 13;
constexpr int32_t kRowHeight = 15;
// Columns are name, tanks and wars lost, in the order of `texts` in Build; the widths below share
// the index.
constexpr int32_t kColumnX[3] = {33, 187, 305};
constexpr int32_t kColumnWidth[3] = {150, 60, 80};
constexpr int32_t kRowY[2] = {83, 104};

std::string Number(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return text;
}

}  // namespace

void WarDialogOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<WarStandingsDialog*>(GetPlane());
  if (!dialog) return;
  // The game drops its pointer before the dialog is disposed of, so it cannot reach a closing
  // dialog.
  if (WarGame* game = TheWarGame()) game->ForgetStandings(dialog);
  dialog->Dispose();
}

WarStandingsDialog::~WarStandingsDialog() {
  if (WarGame* game = TheWarGame()) game->ForgetStandings(this);
}

WarStandingsDialog* WarStandingsDialog::Open(const WarGame& game) {
  auto* dialog = new WarStandingsDialog();
  if (!dialog) return nullptr;
  dialog->SetPicture(kPicture);
  dialog->Build(game);
  dialog->Center();
  dialog->ShowAll();
  return dialog;
}

void WarStandingsDialog::Build(const WarGame& game) {
  const WarTable& t = game.Table();
  const bool over = t.roundOver != 0;
  // During a game the top player comes first; at its end the winner.
  const int32_t firstSide = over && !t.topWon ? kBottomSide : kTopSide;
  // Maps a display row to a side: when the bottom player has won this is {1, 0}, and row 0 shows
  // side 1.
  const int32_t sides[2] = {firstSide, OtherSide(firstSide)};
  winnerShown = false;
  std::string title = "Current Standings";
  BoardCharacter* first = game.Character(SeatOfSide(firstSide));
  if (over && t.tiedGame) {
    title = "Tied game!";
  } else if (over) {
    char text[96];
    // A missing character gives an empty name, and a title longer than 95 characters is cut to fit
    // the buffer.
    std::snprintf(text, sizeof text, "%s %s!", first ? first->GetName().c_str() : "",
                  BoardRoom::WinWord(first, true));
    title = text;
    winnerShown = true;
  }
  SetTitle(title.c_str(), kTitleFont);
  if (!winner) {
    // Below the rows, between the cards and OK, clear of the numbers.
    winner = dialogs::MakeView(this, kWinnerPicture, 0, 262, 136, 5);
    // Hidden from the start; ShowAll reveals it only when Build found a winner, so a tie or a
    // running game leaves it hidden.
    winner->Hide();
  }
  if (!okButton) {
    okButton = new WarDialogOkayButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 325, 142, kButtonPriority);
    okButton->SetHotKey(kEnter);
  }
  okButton->Enable();
  if (!box) {
    box = dialogs::MakeGroupBox(this, "Players", 22, 50, 372, 77, kButtonPriority);
    box->SetTitleFont(kBoxFont);
  }
  if (!tanksHead) tanksHead = dialogs::MakeText(this, "Tanks", kTextFont, 176, 59, 60, kRowHeight, kPriority);
  if (!lostHead)
    lostHead = dialogs::MakeText(this, "Battles Lost", kTextFont, 281, 59, 100, kRowHeight, kPriority);
  const BattleRecord& r = t.record;
  for (int32_t row = 0; row < 2; ++row) {
    const int32_t side = sides[row];
    BoardCharacter* c = game.Character(SeatOfSide(side));
    // Wars lost are the decided wars minus those this side won: with 5 wars and topWars 3, the top
    // row shows 2 and the bottom row 3.
    const int32_t won = side == kTopSide ? r.topWars : r.bottomWars;
    const std::string texts[3] = {c ? c->GetName() : "", Number(t.Side(side).tanks.tanksLeft),
                                  Number(r.wars - won)};
    for (int32_t col = 0; col < 3; ++col) {
      kivText*& cell = rows[row][col];
      if (!cell)
        cell = dialogs::MakeText(this, "", kTextFont, kColumnX[col], kRowY[row], kColumnWidth[col],
                                 kRowHeight, kPriority);
      cell->SetText(texts[col].c_str());
    }
  }
}

void WarStandingsDialog::ShowAll() {
  Show();
  if (GetTitle()) GetTitle()->Show();
  kivFeature* features[] = {okButton, box, tanksHead, lostHead};
  for (kivFeature* f : features)
    if (f) f->Show();
  for (auto& row : rows)
    for (kivText* cell : row)
      if (cell) cell->Show();
  if (winner) {
    if (winnerShown)
      winner->Show();
    else
      winner->Hide();
  }
}
