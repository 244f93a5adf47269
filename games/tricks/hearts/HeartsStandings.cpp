/*
 * Builds the standings box from the game's table and carries on with the scoring when it is
 * closed. Open fills the dialog before showing it. Fill creates each control once and reuses it on
 * later calls, so it can refresh an open box. OK, and a menu command through GiveWayToMenu, both
 * end in the button's DoClick, which detaches the dialog from the game first.
 */
#include "games/tricks/hearts/HeartsStandings.h"

#include <cstdio>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"

namespace {

using trick::kSeatCount;

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kBoxFont = 5;
constexpr int32_t kPriority = 3;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr int32_t kRowHeight = 15;
// The columns are name, points of the hand and total, in the order of the texts that Fill builds.
constexpr int32_t kRowX[3] = {33, 183, 276};
constexpr int32_t kRowWidth[3] = {130, 75, 75};

// The value is narrowed to a short, which loses nothing for the seats' 16-bit points and totals.
std::string Number(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%hd", static_cast<short>(value));
  return text;
}

}  // namespace

void HeartsStandingsOKButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<HeartsStandingsDialog*>(GetPlane());
  HeartsGame* game = TheHeartsGame();
  // The dialog is forgotten and disposed of before the scoring goes on,
  // which may open the next dialog or start a new game.
  if (game && dialog) game->ForgetStandings(dialog);
  // The button belongs to the dialog, so from here on only the local game pointer is used.
  if (dialog) dialog->Dispose();
  // The trick number passes 13 only once the last trick is collected; during a hand, OK just
  // closes the box.
  if (game && game->table.trickNumber > hearts::kTricksPerHand) game->ScoreHand(3);
}

HeartsStandingsDialog::HeartsStandingsDialog() : kivDialogBox(0, 1) {}

bool HeartsStandingsDialog::GiveWayToMenu() {
  if (!okButton || !IsShown()) return false;
  // The click can dispose of this dialog, so no member may be touched after it.
  okButton->DoClick(0);
  return true;
}

HeartsStandingsDialog::~HeartsStandingsDialog() {
  // OK has already made the game forget the dialog, so ForgetStandings must accept one it no
  // longer keeps.
  if (HeartsGame* game = TheHeartsGame()) game->ForgetStandings(this);
}

HeartsStandingsDialog* HeartsStandingsDialog::Open(HeartsGame& game) {
  auto* dialog = new HeartsStandingsDialog();
  if (!dialog) return nullptr;
  dialog->SetPicture(kPicture);
  dialog->Center();
  dialog->Fill(game);
  dialog->ShowAll();
  return dialog;
}

kivText* HeartsStandingsDialog::MakeText(const char* text, int32_t x, int32_t y, int32_t w,
                                         int32_t font) {
  kivText* t = dialogs::MakeText(this, text, font, x, y, w, kRowHeight, kPriority);
  return t;
}

void HeartsStandingsDialog::Fill(const HeartsGame& game) {
  const HeartsTable& t = game.table;
  int32_t seatAt[kSeatCount];
  // The order array holds table positions, not seats; seatAt turns a position into the seat whose
  // data is shown.
  for (int32_t p = 0; p < kSeatCount; ++p) seatAt[p] = t.PlayerAtPosition(p);
  auto total = [&](int32_t p) { return t.seats[seatAt[p]].total; };
  // Neighbours swap only when strictly out of order, so equal totals keep their earlier order.
  // Totals 30, 12, 45, 12 by position turn 0, 1, 2, 3 into 1, 3, 0, 2.
  for (int32_t pass = 0; pass < 4; ++pass)
    for (int32_t i = 0; i + 1 < kSeatCount; ++i)
      if (total(order[i + 1]) < total(order[i])) std::swap(order[i], order[i + 1]);
  if (!picture) {
    picture = dialogs::MakeView(this, kWinnerPicture, 0, 0, 0, 100);
    picture->Hide();
  }
  int32_t highest = 0;
  for (int32_t p = 0; p < kSeatCount; ++p) highest = std::max<int32_t>(highest, total(p));
  const bool gameOver = highest >= hearts::kGameOverTotal;
  // Only the two lowest totals decide a tie: 104, 50, 50, 70 is one, while 104, 60, 60, 26 has a
  // single winner.
  const bool tie = total(order[0]) == total(order[1]);
  std::string title;
  if (!gameOver) {
    title = t.trickNumber > hearts::kTricksPerHand ? "Hand Results" : "Current Standings";
  } else if (tie) {
    title = "Game Over -- It's a Tie!";
  } else {
    BoardCharacter* winner = game.Character(seatAt[order[0]]);
    char text[96];
    std::snprintf(text, sizeof text, "Game Over -- %s %s!", winner ? winner->GetName().c_str() : "",
                  BoardRoom::WinWord(winner, true));
    title = text;
    picture->SetPosition(246, 64);
  }
  SetTitle(title.c_str(), kTitleFont);
  if (!okButton) {
    okButton = new HeartsStandingsOKButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 262, 168, kPriority);
    okButton->SetHotKey(kEnter);
    okButton->SetAltHotKey(kEscape);
  }
  okButton->Enable();
  if (!box) {
    box = dialogs::MakeGroupBox(this, "Players", 22, 44, 309, 109, kPriority);
    box->SetTitleFont(kBoxFont);
  }
  // "Points Taken" needs more than 70 pixels in the game's font.
  if (!pointsHead) pointsHead = MakeText("Points Taken", 150, 56, 90, kTextFont);
  if (!totalHead) totalHead = MakeText("Total Points", 256, 56, 70, kTextFont);
  for (int32_t r = 0; r < kSeatCount; ++r) {
    const int32_t seat = seatAt[order[r]];
    BoardCharacter* c = game.Character(seat);
    const std::string texts[3] = {c ? c->GetName() : "", Number(t.seats[seat].handPoints),
                                  Number(t.seats[seat].total)};
    const int32_t font = gameOver && !tie && r == 0 ? kTitleFont : kTextFont;
    for (int32_t col = 0; col < 3; ++col) {
      // The reference makes a newly created text land in rows, where the next Fill finds it.
      kivText*& text = rows[r][col];
      // Rows start at 75, 94, 113 and 132, leaving 4 pixels between texts 15 high.
      if (!text) text = MakeText("", kRowX[col], 19 * r + 75, kRowWidth[col], font);
      // The font is set on every call, because the first row changes to the title font once there
      // is a single winner.
      text->SetFont(font);
      text->SetText(texts[col].c_str());
    }
  }
  if (gameOver && !tie) picture->Show();
}

void HeartsStandingsDialog::ShowAll() {
  Show();
  if (GetTitle()) GetTitle()->Show();
  // The winner picture is left out here, since Fill decides whether it appears.
  kivFeature* features[] = {okButton, box, pointsHead, totalHead};
  for (kivFeature* f : features)
    if (f) f->Show();
  for (auto& row : rows)
    for (kivText* text : row)
      if (text) text->Show();
}
