/*
 * Builds and closes the standings window. OpenPinochleStandings picks one of two layouts: a box
 * for each side, or a single ranked table when four play for themselves. Both read the scores
 * straight from the game's table and finish by creating the OK button, whose click makes the game
 * drop the dialog, disposes of it and then tells the game that the standings are closed.
 */
#include "games/tricks/pinochle/PinochleStandings.h"

#include <array>
#include <cstdio>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "shell/BoardRoom.h"

using namespace pinochle;

namespace {

constexpr int32_t kOkView = 25009;
constexpr uint8_t kEnter = 13;

// Sixteen characters hold the longest 32-bit value, -2147483648, with its sign and the closing
// zero.
std::string Number(int32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", v);
  return text;
}

kivText* Row(kivPlane* plane, const std::string& text, int32_t font, int32_t x, int32_t y, int32_t w) {
  kivText* t = dialogs::MakeText(plane, text.c_str(), font, x, y, w, 15, 3);
  t->Show();
  return t;
}

}  // namespace

// The dialog and the game are fetched into locals first, because disposing of the dialog may take
// this button with it; no member is touched after that. The game forgets the dialog while the
// pointer is still good, and StandingsClosed comes last so that play goes on without the window.
void PinStandingsOkButton::DoClick(int32_t) {
  SetState(kNormal);
  kivPlane* dialog = GetPlane();
  PinochleGame* game = ThePinochleGame();
  if (game) game->ForgetDialog(dialog);
  if (dialog) dialog->Dispose();
  if (game) game->StandingsClosed();
}

PinochleStandingsDialog::PinochleStandingsDialog() : kivDialogBox(0, 1) {}

// Covers a dialog destroyed without a click on OK, so the game keeps no pointer to it.
PinochleStandingsDialog::~PinochleStandingsDialog() {
  if (PinochleGame* game = ThePinochleGame()) game->ForgetDialog(this);
}

// Does the same as a click on OK, and answers false when there is no button yet or the dialog is
// hidden. After the click the dialog may be gone, so nothing but the return may follow.
bool PinochleStandingsDialog::GiveWayToMenu() {
  if (!okButton || !IsShown()) return false;
  okButton->DoClick(0);
  return true;
}

// Partners carry the same total, so one seat speaks for each side: 0 for the first, 3 for the
// second (1 in Two-Hand). Reaching the target ends the game, but the higher total wins it: with a
// target of 1000, 1010 against 1040 goes to the second side. winningSide may be null; it gets -1
// while the game goes on and on a tie.
std::string SidesTitle(const PinochleGame& game, int32_t* winningSide) {
  const PinochleTable& t = game.table;
  const bool two = t.gameType == kTwoHand;
  const int32_t target = GameTarget(t.gameType);
  const int32_t a = t.Seat(0).totalScore, b = t.Seat(two ? 1 : 3).totalScore;
  if (winningSide) *winningSide = -1;
  if (a < target && b < target) return "Scores";
  if (a == b) return "Game Over -- It's a Tie!";
  const int32_t side = a > b ? 0 : 1;
  if (winningSide) *winningSide = side;
  char text[128];
  if (two)
    std::snprintf(text, sizeof text, "Game Over -- %s Wins!", game.NameOf(side).c_str());
  else if (side == 0)
    std::snprintf(text, sizeof text, "Game Over -- %s & %s Win!", game.NameOf(0).c_str(), game.NameOf(2).c_str());
  else
    std::snprintf(text, sizeof text, "Game Over -- %s & %s Win!", game.NameOf(3).c_str(), game.NameOf(1).c_str());
  return text;
}

void PinochleStandingsDialog::BuildSides(const PinochleGame& game) {
  const PinochleTable& t = game.table;
  const bool two = t.gameType == kTwoHand;
  int32_t winner = -1;
  SetTitle(SidesTitle(game, &winner).c_str(), 2);
  // Seat 3 leads the second pair, matching the seat SidesTitle reads and the order of the names in
  // its title.
  const std::array<std::array<int32_t, 2>, 2> sides = {{{0, 2}, {3, 1}}};
  for (int32_t side = 0; side < 2; ++side) {
    const int32_t first = two ? side : sides[static_cast<size_t>(side)][0];
    const int32_t second = two ? side : sides[static_cast<size_t>(side)][1];
    const std::string title = two ? game.NameOf(first) : game.NameOf(first) + " & " + game.NameOf(second);
    const int32_t top = side == 0 ? 48 : 182;
    kivGroupBox* box = dialogs::MakeGroupBox(this, title.c_str(), 22, top, 254, 116, 3);
    box->SetTitleFont(5);
    box->Show();
    const PinochleSeat& s = t.Seat(first);
    // Both layouts fill six rows, with empty texts where there is nothing to say, so the loop
    // below needs no cases. Two-Hand leaves the first and last rows blank, which centres its four
    // lines in the box.
    std::array<std::pair<std::string, std::string>, 6> rows;
    if (two) {
      rows = {{{"", ""}, {"Meld", Number(s.meldPoints)}, {"Tricks taken this hand", Number(s.trickPoints)},
               {"Score this hand", Number(s.handScore)}, {"Total Score", Number(s.totalScore)}, {"", ""}}};
    } else {
      // The bid appears in the box of the side that made it. IsPlayer is asked first, so
      // ArePartners is not called with a highBidder that names nobody.
      const bool bid = t.IsPlayer(t.highBidder) && ArePartners(t, t.highBidder, first);
      rows = {{{bid ? "Bid" : "", bid ? Number(t.highBid) : ""},
               {game.NameOf(first) + "'s meld", Number(s.meldPoints)},
               {game.NameOf(second) + "'s meld", Number(t.Seat(second).meldPoints)},
               {"Tricks taken this hand", Number(s.trickPoints)},
               {"Score this hand", Number(s.handScore)},
               {"Total Score", Number(s.totalScore)}}};
    }
    for (int32_t r = 0; r < 6; ++r) {
      const int32_t y = (side == 0 ? 63 : 197) + 16 * r;
      const auto& [label, value] = rows[static_cast<size_t>(r)];
      // The total is recognised by its label because its row differs: the fifth in Two-Hand, the
      // sixth with partners. Changing the label's text in one place would lose the larger emphasis
      // and the trophy.
      const bool total = label == "Total Score";
      Row(this, label, 4, 44, y, 180);
      kivText* v = Row(this, value, total ? 2 : 4, 230, y, 40);
      if (total && winner == side) {
        kivView* trophy = dialogs::MakeView(this, kTrophyView, 0, 230 - 27, y - 9, 100);
        trophy->Show();
        (void)v;
      }
    }
  }
  okButton = new PinStandingsOkButton();
  dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 207, 315, 3);
  okButton->SetHotKey(kEnter);
  okButton->Enable();
  okButton->Show();
}

void PinochleStandingsDialog::BuildFourHand(const PinochleGame& game) {
  const PinochleTable& t = game.table;
  std::array<int32_t, 4> order = {0, 1, 2, 3};
  // Three passes of neighbour swaps are enough to sort four seats, highest first. The strict
  // comparison keeps equal totals in seat order: 100, 300, 200, 300 gives seats 1, 3, 2, 0.
  for (int32_t pass = 0; pass < 3; ++pass)
    for (size_t i = 0; i + 1 < order.size(); ++i)
      if (t.Seat(order[i]).totalScore < t.Seat(order[i + 1]).totalScore) std::swap(order[i], order[i + 1]);
  const int32_t top = t.Seat(order[0]).totalScore;
  const bool over = top >= GameTarget(t.gameType);
  // After the sort, comparing the first two places is enough to find a tie at the top.
  const bool tie = over && t.Seat(order[1]).totalScore == top;
  std::string title = over ? "Game Over" : IsHandOver(t) ? "Hand Results" : "Current Standings";
  if (over && tie) title += " -- It's a Tie!";
  if (over && !tie) {
    const BoardCharacter* winner = game.PlayerCharacter(order[0]);
    title += " -- " + game.NameOf(order[0]) + " " + BoardRoom::WinWord(winner, true) + "!";
    dialogs::MakeView(this, kTrophyView, 0, 380, 64, 100)->Show();
  }
  SetTitle(title.c_str(), 2);
  kivGroupBox* box = dialogs::MakeGroupBox(this, "Players", 22, 44, 454, 109, 3);
  box->SetTitleFont(5);
  box->Show();
  Row(this, "Meld", 4, 107, 56, 70);
  Row(this, "Tricks", 4, 202, 56, 70);
  Row(this, "Points Taken", 4, 290, 56, 80);
  Row(this, "Total Points", 4, 390, 56, 80);
  for (int32_t rank = 0; rank < 4; ++rank) {
    const int32_t p = order[static_cast<size_t>(rank)];
    const PinochleSeat& s = t.Seat(p);
    // An outright winner's row gets its own font; on a tie no row stands out.
    const int32_t font = rank == 0 && over && !tie ? 2 : 4;
    const int32_t y = 75 + 19 * rank;
    Row(this, game.NameOf(p), font, 33, y, 130);
    Row(this, Number(s.meldPoints), font, 112, y, 60);
    Row(this, Number(s.trickPoints), font, 207, y, 60);
    Row(this, Number(s.handScore), font, 318, y, 60);
    Row(this, Number(s.totalScore), font, 410, y, 60);
  }
  okButton = new PinStandingsOkButton();
  dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 212, 154, 3);
  okButton->SetHotKey(kEnter);
  okButton->Enable();
  okButton->Show();
}

// The contents are built before the dialog is centred and shown, and the title, which the builders
// set, is shown separately after it.
kivDialogBox* OpenPinochleStandings(PinochleGame& game) {
  auto* d = new PinochleStandingsDialog();
  if (!d) return nullptr;
  const bool four = game.table.gameType == kFourHand;
  d->SetPicture(four ? PinochleStandingsDialog::kFourHandPicture : PinochleStandingsDialog::kPicture);
  d->SetDragBarHeight(20);
  if (four)
    d->BuildFourHand(game);
  else
    d->BuildSides(game);
  d->Center();
  d->Show();
  if (d->GetTitle()) d->GetTitle()->Show();
  return d;
}
