/*
 * Fills and shows the standings and the suit choice from the game's table. Each dialog has a Build
 * step that creates its controls once and reuses them, and a show step that decides which are
 * visible. Build has to run before ShowStandings, which uses the button, box and texts without
 * testing them. A suit click leaves its answer in chosenSuit.
 */
#include "games/family/crazyeights/CrazyDialogs.h"

#include <cstdio>
#include <string>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/DebugLog.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"

using namespace crazy;

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kBoxFont = 5;
constexpr int32_t kPriority = 3;
constexpr uint8_t kEnter = 13;
constexpr int32_t kRowHeight = 15;
constexpr int32_t kCentredBothWays = 48;

// The value passes through a short, so the text is exact from -32768 to 32767.
std::string Number(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%hd", static_cast<short>(value));
  return text;
}

}  // namespace

void CrazyDialogOkayButton::DoClick(int32_t) {
  // The button returns to its normal state before the dialog goes, since the same button object is
  // shown again next time.
  SetState(kNormal);
  if (kivPlane* dialog = GetPlane()) dialog->Hide();
}

void CrazyStandingsDialog::Build(const CrazyGame& game) {
  const Table& t = game.table;
  const int32_t found = FindWinner(t);
  // Kept in a member because ShowStandings needs it later to decide on the win picture.
  winner = found != kNoSeat;
  char title[96];
  if (winner) {
    BoardCharacter* c = game.Character(found);
    // A winner outranks the pass count below. A seat without a character gives an empty name
    // rather than a null string.
    std::snprintf(title, sizeof title, "%s %s!", c ? c->GetName().c_str() : "", BoardRoom::WinWord(c, true));
  } else if (t.passCount < t.playerCount) {
    // Reached while fewer players have passed in a row than are playing: with three players,
    // passCount 2 still shows the current standings and 3 shows the game as over.
    std::snprintf(title, sizeof title, "Current Standings -- Game to %hd", t.winningScore);
  } else {
    std::snprintf(title, sizeof title, "Game Over -- All Passed");
  }
  SetTitle(title, kTitleFont);
  if (winner && !winPicture) winPicture = dialogs::MakeView(this, kWinPicture, 0, 218, 62, 5);
  // Highest score first; equal scores keep the seat order.
  order = {kNorth, kSouth, kEast, kWest};
  auto score = [&](int32_t seat) { return t.seats[static_cast<size_t>(seat)].score; };
  // Bubble sort with a strict comparison, so ties never swap. Scores of north 10, south 40, east
  // 40, west 5 give south, east, north, west after the first pass, and the later passes change
  // nothing.
  for (int32_t pass = 0; pass < 4; ++pass)
    for (size_t i = 0; i + 1 < order.size(); ++i)
      if (score(order[i]) < score(order[i + 1])) std::swap(order[i], order[i + 1]);
  if (!okButton) {
    okButton = new CrazyDialogOkayButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 241, 230, kPriority);
    okButton->SetHotKey(kEnter);
  }
  if (!box) {
    box = dialogs::MakeGroupBox(this, "Players", 22, 40, 288, 186, kPriority);
    box->SetTitleFont(kBoxFont);
  }
  if (!pointsHead) pointsHead = dialogs::MakeText(this, "Points in hand", kTextFont, 115, 61, 160, kRowHeight, kPriority);
  if (!scoreHead) scoreHead = dialogs::MakeText(this, "Current score", kTextFont, 217, 61, 160, kRowHeight, kPriority);
  static constexpr int32_t kColumnX[3] = {33, 141, 245};
  static constexpr int32_t kColumnWidth[3] = {160, 20, 20};
  for (size_t r = 0; r < 4; ++r) {
    // Row r belongs to a place in the ranking, not to a seat, so its three texts are rewritten on
    // each Build.
    const int32_t seat = order[r];
    BoardCharacter* c = game.Character(seat);
    const std::string texts[3] = {c ? c->GetName() : "", Number(HandPoints(t.seats[static_cast<size_t>(seat)].hand)),
                                  Number(score(seat))};
    for (size_t col = 0; col < 3; ++col) {
      kivText*& text = rows[r][col];
      if (!text) {
        text = dialogs::MakeText(this, "", kTextFont, kColumnX[col], 75 + 19 * static_cast<int32_t>(r),
                                 kColumnWidth[col], kRowHeight, kPriority);
        // The two number columns are narrow and centred under their headings; names keep the
        // default justification.
        if (col > 0) text->SetJustify(kCentredBothWays);
      }
      text->SetText(texts[col].c_str());
    }
  }
}

void CrazyStandingsDialog::ShowStandings(const CrazyGame& game) {
  const Table& t = game.table;
  Show();
  if (GetTitle()) GetTitle()->Show();
  okButton->Show();
  box->Show();
  scoreHead->Show();
  const bool afterHand = game.roundOver != 0;
  if (afterHand) {
    pointsHead->Show();
  } else {
    pointsHead->Hide();
  }
  for (size_t r = 0; r < 4; ++r) {
    // Rows are counted from the top of the ranking, so with two players rows 0 and 1 are visible
    // and the other two are filled but hidden.
    const bool shown = static_cast<int32_t>(r) < t.playerCount;
    for (size_t col = 0; col < 3; ++col) {
      // Column 1 is the points in hand and follows its heading; names and scores don't depend on
      // afterHand.
      if (shown && (col != 1 || afterHand)) {
        rows[r][col]->Show();
      } else {
        rows[r][col]->Hide();
      }
    }
  }
  // The picture is first made when somebody wins and then kept, so it must be hidden again for
  // standings without a winner.
  if (winPicture) {
    if (winner) {
      winPicture->Show();
    } else {
      winPicture->Hide();
    }
  }
  DebugPrint("westPlayer score: %hd\n", t.seats[kWest].score);
  DebugPrint("northPlayer score: %hd\n", t.seats[kNorth].score);
  DebugPrint("eastPlayer score: %hd\n", t.seats[kEast].score);
  DebugPrint("southPlayer score: %hd\n", t.seats[kSouth].score);
}

void SuitButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = dynamic_cast<SuitDialog*>(GetPlane())) {
    dialog->Hide();
    // Written after Hide, so code that runs inside Hide still sees the previous choice.
    dialog->chosenSuit = suit;
  }
}

void SuitDialog::Build() {
  SetDragBarHeight(22);
  struct Place {
    int32_t view, x, y;
  };
  // Indexed by suit number and laid out two by two: suit 0 top left, 3 top right, 2 bottom left, 1
  // bottom right.
  static constexpr Place kPlaces[kSuits] = {{27691, 10, 36}, {27686, 70, 97}, {27687, 10, 97}, {27688, 70, 36}};
  for (int16_t s = 0; s < kSuits; ++s) {
    SuitButton*& button = buttons[static_cast<size_t>(s)];
    // Buttons from an earlier Build are kept, so building again adds no duplicates.
    if (button) continue;
    button = new SuitButton(s);
    dialogs::PlaceButton(button, this, kPlaces[s].view, "", 2, 3, -1, kPlaces[s].x, kPlaces[s].y, kPriority);
  }
  SetTitle("Choose a Suit", kTitleFont);
}

void SuitDialog::ShowDialog() {
  Show();
  if (GetTitle()) GetTitle()->Show();
  for (SuitButton* b : buttons)
    if (b) b->Show();
}
