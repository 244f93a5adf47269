/*
 * Builds and runs the Euchre standings box. Open creates the dialog, fills it from the game's
 * table, centres it and shows it. Build makes each control only if its slot is empty but sets
 * texts and fonts every time, so it can also refresh an existing box. Closing goes through the OK
 * button's DoClick, which detaches the dialog from the game before telling the game to carry on.
 */
#include "games/tricks/euchre/EuchreStandings.h"

#include <cstdio>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "shell/players/BoardCharacter.h"

using namespace euchre;

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kWinnerFont = 19;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr const char* kSeatLetters = "NSEW";
// The name lines by seat (North, South, East, West).
constexpr int32_t kNameY[4] = {102, 118, 159, 175};
constexpr int32_t kRowY[2] = {108, 165};
constexpr int32_t kColumnX[3] = {180, 259, 339};

std::string Text(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

// A side has won: the game is over and its points reached the target.
bool HasWon(const EuchreTable& t, int32_t player) {
  // The points are capped at the target, so a winning side exactly equals it. Both partners carry
  // the side's points, so both names pass this test.
  return t.gameOver && t.IsPlayer(player) && t.GetPoints(player) >= t.winningScore;
}

}  // namespace

void EuchreDialogOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<EuchreStandingsDialog*>(GetPlane());
  EuchreGame* game = TheEuchreGame();
  // This is read before Dispose because the game needs it afterwards, when the dialog may no
  // longer be used.
  const int32_t fromHandEnd = dialog ? dialog->FromHandEnd() : 0;
  // The game drops its pointer before the dialog is disposed of, and hears of the closing last, so
  // what it does next doesn't meet the old box.
  if (game && dialog) game->ForgetStandings(dialog);
  if (dialog) dialog->Dispose();
  if (game) game->StandingsClosed(fromHandEnd);
}

EuchreStandingsDialog::EuchreStandingsDialog() : kivDialogBox(0, 1) {}

bool EuchreStandingsDialog::GiveWayToMenu() {
  // A box that is not built or not shown has nothing to close, and the caller is told so with
  // false.
  if (!okButton || !IsShown()) return false;
  okButton->DoClick(0);
  return true;
}

EuchreStandingsDialog::~EuchreStandingsDialog() {
  // This covers a dialog destroyed without a click on OK; the game is looked up afresh, as it may
  // already be gone.
  if (EuchreGame* game = TheEuchreGame()) game->ForgetStandings(this);
}

EuchreStandingsDialog* EuchreStandingsDialog::Open(EuchreGame& game, int32_t fromHandEnd) {
  auto* dialog = new EuchreStandingsDialog();
  if (!dialog) return nullptr;
  dialog->SetPicture(kPicture);
  dialog->Build(game, fromHandEnd);
  dialog->Center();
  dialog->OpenAll(game);
  return dialog;
}

void EuchreStandingsDialog::Build(const EuchreGame& game, int32_t fromEnd) {
  const EuchreTable& t = game.table;
  fromHandEnd = fromEnd;
  const int32_t south = t.SouthPlayer(), west = t.WestPlayer();
  char title[64];
  // While the game is still on, winner stays -1 and the title gives the target instead, such as
  // "Current Standings (10-Point Game)".
  const int32_t winner = t.gameOver ? WinningSide(t) : -1;
  if (winner >= 0) {
    const int32_t seat = t.SeatOf(winner);
    std::snprintf(
        title, sizeof title, "%s",
        seat == kEastSeat || seat == kWestSeat ? "East/West Team Wins" : "North/South Team Wins");
  } else {
    std::snprintf(title, sizeof title, "Current Standings (%d-Point Game)", t.winningScore);
  }
  SetTitle(title, kTitleFont);
  if (!okButton) {
    okButton = new EuchreDialogOkayButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 309, 229, 3);
    okButton->SetHotKey(kEnter);
    okButton->SetAltHotKey(kEscape);
  }
  okButton->Enable();
  if (!playersBox) {
    playersBox = dialogs::MakeGroupBox(this, "Players", 22, 50, 357, 166, 3);
    playersBox->SetTitleFont(5);
  }
  if (!tricksHead)
    tricksHead = dialogs::MakeText(this, "Tricks\nWon", kTextFont, 169, 59, 60, 30, 4);
  if (!pointsHead)
    pointsHead = dialogs::MakeText(this, "Points\nWon", kTextFont, 249, 59, 60, 30, 4);
  if (!totalHead)
    totalHead = dialogs::MakeText(this, "Total\nPoints", kTextFont, 330, 59, 60, 30, 4);
  if (!winnerView) {
    winnerView = dialogs::MakeView(this, kWinnerView, 0, 309, 156, 5);
    winnerView->Hide();
  }
  // The trophy goes beside the upper row if South's side has reached the target, otherwise beside
  // the lower one. During a game the place means nothing, since OpenAll leaves the trophy hidden.
  winnerView->SetPosition(309, t.GetPoints(south) >= t.winningScore ? 99 : 156);
  for (int32_t p = 0; p < 4; ++p) {
    const BoardCharacter* c = game.PlayerCharacter(p);
    const int32_t seat = t.SeatOf(p);
    char line[64];
    // The letter is indexed by Euchre seat, not player number: player 0 at position 0 has seat 1,
    // hence "S" and the second name line.
    std::snprintf(line, sizeof line, "%s (%c)", c ? c->GetName().c_str() : "",
                  seat >= 0 && seat < 4 ? kSeatLetters[seat] : '?');
    kivText*& name = names[p];
    if (!name)
      name = dialogs::MakeText(this, "", kTextFont, 33, kNameY[seat >= 0 ? seat : 0], 130, 15, 4);
    name->SetFont(HasWon(t, p) ? kWinnerFont : kTextFont);
    name->SetText(line);
  }
  // One player stands for each side, as tricks are summed over partners and points are the same
  // for both.
  const int32_t rows[2] = {south, west};
  for (int32_t r = 0; r < 2; ++r) {
    const int32_t p = rows[r];
    const std::string values[3] = {Text(t.TeamTricks(p)),
                                   fromHandEnd ? Text(t.Seat(p).lastPoints) : std::string("-"),
                                   Text(t.GetPoints(p))};
    for (int32_t k = 0; k < 3; ++k) {
      // Row and column give the slot: East/West's total is 3 * 1 + 2 = 5.
      kivText*& number = numbers[3 * r + k];
      if (!number)
        number = dialogs::MakeText(this, "", kTextFont, kColumnX[k], kRowY[r], 75, 15, 4);
      number->SetFont(HasWon(t, p) ? kWinnerFont : kTextFont);
      number->SetText(values[k].c_str());
    }
  }
}

void EuchreStandingsDialog::OpenAll(const EuchreGame& game) {
  Show();
  if (GetTitle()) GetTitle()->Show();
  kivFeature* parts[] = {okButton, playersBox, tricksHead, pointsHead, totalHead};
  for (kivFeature* f : parts)
    if (f) f->Show();
  for (kivText* t : names)
    if (t) t->Show();
  for (kivText* t : numbers)
    if (t) t->Show();
  // The trophy is kept out of the list above because it appears only once the game is over.
  if (winnerView && game.table.gameOver) winnerView->Show();
}
