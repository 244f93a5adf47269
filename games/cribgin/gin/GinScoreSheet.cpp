/*
 * Builds and fills the Gin Rummy score sheet and takes it down again. Open makes the sheet, hands
 * it to the game, and runs Build before Fill, since Build creates the texts, lines and views that
 * Fill writes to, shows or moves. Values come straight from the table's two GinScores, seat i in
 * column i + 1. On OK the button calls Close, which makes the game forget the sheet before
 * disposing of it.
 */
#include "games/cribgin/gin/GinScoreSheet.h"

#include <cstdio>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/RoomGin.h"

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kRuleFont = 5;
constexpr int32_t kPriority = 1;
constexpr int32_t kLabelJustify = 17, kValueJustify = 48;
// A line of the font whole (rows lie 13 to 15 pixels apart, and the texts
// are see-through).
constexpr int32_t kCellHeight = 15;
constexpr int32_t kColumnX[3] = {22, 172, 282};
constexpr int32_t kColumnW[3] = {150, 90, 90};
// The names stand a little above their rule line so it does not cross them.
constexpr int32_t kRowY[GinScoreDialog::kRows] = {29, 50, 63, 78, 91, 104, 119, 134, 147, 160, 173, 188, 203, 216};
constexpr int32_t kRuleY[6] = {45, 74, 114, 130, 184, 199};
constexpr int32_t kShutoutSound = 4031;
constexpr const char* kLabels[GinScoreDialog::kRows] = {
    "",          "Layoff Points",       "Deadwood",  "Deadwood Points", "Gin Bonus",
    "Spades Bonus", "Points for Hand",  "Points for All Hands", "Hands Won", "Game Bonus",
    "Shutout Bonus", "Game Total",      "Match Total", "Games Won in Match"};

// Each value indexes cells, kRowY and kLabels alike, so their orders must change together. kBonus
// serves both the gin and the undercut bonus; Fill changes its label for the latter.
enum Row : int32_t {
  kNames = 0,
  kLayoff = 1,
  kDeadwood = 2,
  kDeadwoodPoints = 3,
  kBonus = 4,
  kSpades = 5,
  kHandPoints = 6,
  kAllHands = 7,
  kHandsWon = 8,
  kGameBonus = 9,
  kShutout = 10,
  kGameTotal = 11,
  kMatchTotal = 12,
  kGamesWon = 13,
};

std::string Number(int32_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "%d", v);
  return text;
}

}  // namespace

void GinScoresOKButton::DoClick(int32_t) {
  // The button's state is set back first, because Close disposes of the sheet that holds the
  // button.
  SetState(kNormal);
  if (auto* sheet = dynamic_cast<GinScoreDialog*>(GetPlane())) sheet->Close();
}

void GinScoreDialog::Close() {
  // Copied out because the member may not be read once the sheet is disposed of.
  const bool wake = wakeScript;
  if (GinGame* game = TheGinGame()) game->ForgetScoreSheet(this);
  Hide();
  Dispose();
  if (!wake) return;
  if (RoomGin* room = TheRoomGin())
    if (kivScript* s = room->GetScript()) s->SetTicks(0);
}

GinScoreDialog::GinScoreDialog() : kivDialogBox(0, 1) {}

GinScoreDialog::~GinScoreDialog() {
  // Covers a sheet destroyed without Close, so that the game does not keep a pointer to it.
  if (GinGame* game = TheGinGame()) game->ForgetScoreSheet(this);
}

GinScoreDialog* GinScoreDialog::Open(GinGame& game, bool wakeScript, bool showHand) {
  auto* sheet = new GinScoreDialog();
  if (!sheet) return nullptr;
  sheet->wakeScript = wakeScript;
  game.scoreDialog = sheet;
  sheet->SetPicture(kPicture);
  sheet->Build(game);
  sheet->MoveTo(kX, kY, 0);
  sheet->Fill(game, showHand);
  return sheet;
}

void GinScoreDialog::Build(const GinGame& game) {
  SetDragBarHeight(30);
  const GinTableState& t = game.table;
  title = "Standings -- ";
  int32_t suitX = 235;
  if (t.options.gameType == gin::kOklahomaGin) {
    title += "Oklahoma Gin: Upcard = ";
    if (t.upcardRank < 1) {
      title += "?";
    } else if (t.upcardRank == 10) {
      title += "10";
      // Ten is the one rank written with two characters, so the suit view moves 6 pixels to the
      // right.
      suitX = 241;
    } else {
      // Rank 1 picks A and 13 picks K; the T is never picked but keeps the later ranks in place.
      title += "A23456789TJQK"[t.upcardRank - 1];
    }
  } else {
    title += "Gin Rummy";
  }
  if (t.options.gameType == gin::kOklahomaGin && t.upcardRank >= 1 && t.upcardSuit >= 0 &&
      t.upcardSuit < 4) {
    suit = dialogs::MakeView(this, kSuitViews[t.upcardSuit], 0, suitX, 7, 10);
  }
  SetTitle(title.c_str(), kTitleFont);
  okButton = new GinScoresOKButton();
  dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 380, 204, kPriority + 1);
  okButton->SetHotKey(13);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < 3; ++c) {
      const std::string text = c == 0 ? kLabels[r] : r == kNames ? game.Name(c - 1) : "";
      kivText* cell =
          dialogs::MakeText(this, text.c_str(), kTextFont, kColumnX[c], kRowY[r], kColumnW[c], kCellHeight, kPriority);
      cell->SetJustify(c == 0 ? kLabelJustify : kValueJustify);
      cell->SetText(text.c_str());
      cells[r][c] = cell;
    }
  for (int32_t k = 0; k < 6; ++k) {
    // The width is what is left up to 375, so all the lines end at the same x although the first
    // starts further right.
    const int32_t x = k == 0 ? 170 : 20;
    rules[k] = dialogs::MakeGroupBox(this, nullptr, x, kRuleY[k], 375 - x, 2, kPriority);
    rules[k]->SetTitleFont(kRuleFont);
  }
  marker = dialogs::MakeView(this, kMarkerView, 0, 0, 0, 10);
  marker->Hide();
}

void GinScoreDialog::SetValue(int32_t row, int32_t column, const std::string& text) {
  if (kivText* cell = cells[row][column]) cell->SetText(text.c_str());
}

// Only the label is hidden, so this suits a row whose values were left empty; written values would
// stay on view without it.
void GinScoreDialog::HideRow(int32_t row) {
  if (kivText* label = cells[row][0]) label->Hide();
}

void GinScoreDialog::Fill(const GinGame& game, bool showHand) {
  // Everything is shown before any row is hidden; the other way round, this would bring the hidden
  // labels back.
  Show();
  if (GetTitle()) GetTitle()->Show();
  okButton->Show();
  for (auto& row : cells)
    for (kivText* cell : row)
      if (cell) cell->Show();
  for (kivGroupBox* rule : rules)
    if (rule) rule->Show();
  const GinTableState& t = game.table;
  const GinScores* s[2] = {&t.seats[0].scores, &t.seats[1].scores};
  auto both = [&](int32_t row, int32_t GinScores::*field) {
    for (int32_t i = 0; i < 2; ++i) SetValue(row, i + 1, Number(s[i]->*field));
  };
  both(kAllHands, &GinScores::gameScore);
  both(kHandsWon, &GinScores::handsWon);
  both(kMatchTotal, &GinScores::matchTotal);
  both(kGamesWon, &GinScores::gamesWon);
  if (!showHand) {
    for (int32_t row : {kLayoff, kDeadwood, kDeadwoodPoints, kBonus, kSpades, kHandPoints, kGameBonus,
                        kShutout, kGameTotal})
      HideRow(row);
    return;
  }
  // The scores of a scored hand must still be in place here: if neither seat has wonHand set, seat
  // 1 is taken as the winner.
  const int32_t w = s[0]->wonHand ? 0 : 1;
  const int32_t l = 1 - w;
  const GinScores& W = *s[w];
  const GinScores& L = *s[l];
  for (int32_t i = 0; i < 2; ++i) {
    if (s[i]->layoffPoints > 0) SetValue(kLayoff, i + 1, Number(s[i]->layoffPoints));
    if (s[i]->deadwoodPoints != 0) SetValue(kDeadwoodPoints, i + 1, Number(s[i]->deadwoodPoints));
  }
  both(kDeadwood, &GinScores::deadwood);
  both(kHandPoints, &GinScores::handScore);
  if (W.ginBonus != 0) {
    SetValue(kBonus, w + 1, Number(W.ginBonus));
  } else if (W.undercutBonus != 0) {
    cells[kBonus][0]->SetText("Undercut Bonus");
    SetValue(kBonus, w + 1, Number(W.undercutBonus));
  } else {
    HideRow(kBonus);
  }
  if (W.spadesBonus != 0)
    SetValue(kSpades, w + 1, Number(W.spadesBonus));
  else
    HideRow(kSpades);
  // ScoreHand raises only the hand winner's game score, so the seat that ends the game is this
  // hand's winner and holds the bonus. With four boxes its cell reads "100 + (4 x 25)".
  const bool gameEnded = W.gameBonus != 0;
  if (gameEnded) {
    std::string bonus = Number(W.gameBonus);
    if (W.boxBonus != 0) bonus += " + (" + Number(W.boxBonus / 25) + " x 25)";
    SetValue(kGameBonus, w + 1, bonus);
    SetValue(kGameBonus, l + 1, L.boxBonus != 0 ? Number(L.boxBonus / 25) + " x 25" : "0");
    both(kGameTotal, &GinScores::gameTotal);
  } else {
    HideRow(kGameBonus);
    HideRow(kGameTotal);
  }
  if (W.shutoutBonus != 0) {
    SetValue(kShutout, w + 1, Number(W.shutoutBonus));
    if (RoomGin* room = TheRoomGin())
      if (room->sound) room->sound->Play(kShutoutSound);
  } else {
    HideRow(kShutout);
  }
  // The result.
  const bool gameOver = s[0]->gameScore > 99 || s[1]->gameScore > 99;
  const bool matchOver = gameOver && gin::IsMatchOver(t);
  const char* word = matchOver ? "match" : gameOver ? "game" : "hand";
  int32_t winner = w;
  std::string result;
  // A games match goes to the higher total, which need not belong to the winner of the last hand,
  // and a tie gives -1. In a points match only the last game's winner gained points, so the hand's
  // winner stays.
  if (matchOver && t.options.matchKind == gin::kGamesMatch) winner = gin::MatchWinner(t);
  if (winner < 0) {
    result = "It's a tied match!";
  } else {
    char text[96];
    std::snprintf(text, sizeof text, "%s wins the %s!", game.Name(winner).c_str(), word);
    result = text;
    if (kivText* cell = cells[kMatchTotal][winner + 1]) {
      // Beside the total, which the cell centres.
      marker->SetPosition(cell->GetX() + cell->GetWidth() - 26, cell->GetY() - 7);
      marker->Show();
    }
  }
  // During an Oklahoma game the title keeps the upcard, and only the marker shows who won the
  // hand. Otherwise the result replaces the title, and the suit view that belonged to it has to
  // go.
  if (t.options.gameType == gin::kOklahomaGin && !gameOver && !matchOver) return;
  if (suit) suit->Hide();
  title = result;
  SetTitle(title.c_str(), kTitleFont);
  if (GetTitle()) GetTitle()->Show();
}
