/*
 * Builds the table's three dialogs and routes their answers back to the game. Each Open creates
 * its dialog, fills it, and shows the dialog before the controls on it. One OK class serves all
 * three: DoClick finds out which dialog it sits on, disposes of it and calls the matching method
 * of the game. CountLines turns the point groups of a score into text, and the number of its lines
 * picks the size of the score dialog.
 */
#include "games/cribgin/cribbage/CribbageDialogs.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "shell/players/BoardCharacter.h"

using namespace cribbage;

namespace {

constexpr int32_t kOkView = 25009;
constexpr int32_t kWinnerMark = 2288;
constexpr uint8_t kEnter = 13;

// The format must hold exactly one %d; text beyond 47 characters would be cut off.
std::string Line(const char* format, int32_t total) {
  char text[48];
  std::snprintf(text, sizeof text, format, total);
  return text;
}

// The button comes back enabled but not yet shown; each Open shows it after its dialog.
CribDialogOkay* MakeOkay(kivPlane* plane, int32_t x, int32_t y) {
  auto* okay = new CribDialogOkay();
  dialogs::PlaceButton(okay, plane, kOkView, "OK", 2, 3, -1, x, y, 3);
  okay->SetHotKey(kEnter);
  okay->Enable();
  return okay;
}

std::string NameOf(BoardCharacter* c) { return c ? c->GetName() : std::string(); }

}  // namespace

// A score holds points per group, not single combinations, so each group is split up again from
// its total. Fifteens 16, pairs 12 and nobs 1 give eight fifteens up to 16, then "Four of a kind
// for 28" and "Nobs for 29".
std::vector<std::string> cribbage::CountLines(const HandScore& s) {
  std::vector<std::string> lines;
  int32_t total = 0;
  auto add = [&](const char* format, int32_t points) {
    total += points;
    lines.push_back(Line(format, total));
  };
  for (int32_t i = 0; i < s.fifteens / 2; ++i) add("Fifteen for %d", 2);
  // A pair is worth 2, three alike 6 and four alike 12, so among five cards each total stands for
  // one combination: 4 is two separate pairs, 8 is three alike with a pair.
  switch (s.pairs) {
    case 2:
      add("Pair for %d", 2);
      break;
    case 4:
      add("Pair for %d", 2), add("Pair for %d", 2);
      break;
    case 6:
      add("Three of a kind for %d", 6);
      break;
    case 8:
      add("Three of a kind for %d", 6), add("Pair for %d", 2);
      break;
    case 12:
      add("Four of a kind for %d", 12);
      break;
    default:
      break;
  }
  // Totals above 5 are runs counted several times through paired cards: 3-3-4-5 holds two runs of
  // three (6), 3-3-3-4-5 three (9), 3-3-4-4-5 four (12), and 3-3-4-5-6 two runs of four (8).
  switch (s.runs) {
    case 3:
      add("Run of Three for %d", 3);
      break;
    case 4:
      add("Run of Four for %d", 4);
      break;
    case 5:
      add("Run of Five for %d", 5);
      break;
    case 6:
      add("Run of Three for %d", 3), add("Run of Three for %d", 3);
      break;
    case 8:
      add("Run of Four for %d", 4), add("Run of Four for %d", 4);
      break;
    case 9:
      for (int32_t i = 0; i < 3; ++i) add("Run of Three for %d", 3);
      break;
    case 12:
      for (int32_t i = 0; i < 4; ++i) add("Run of Three for %d", 3);
      break;
    default:
      break;
  }
  if (s.flush) add("Flush for %d", s.flush);
  if (s.nobs) add("Nobs for %d", 1);
  if (lines.empty()) lines.push_back("Nothing for Zero");
  return lines;
}

// The plane and the game are fetched first, so that nothing of the button is used once its dialog
// has been disposed of. The game is told last and may then open the next dialog.
void CribDialogOkay::DoClick(int32_t) {
  SetState(kNormal);
  kivPlane* plane = GetPlane();
  CribbageGame* game = TheCribbageGame();
  if (auto* score = dynamic_cast<CribScoreDialog*>(plane)) {
    score->Dispose();
    if (game) game->ScoreDialogClosed();
  } else if (auto* standings = dynamic_cast<CribStandingsDialog*>(plane)) {
    standings->Dispose();
    if (game) game->StandingsClosed();
  } else if (auto* muggins = dynamic_cast<CribMugginsDialog*>(plane)) {
    // The number is read while the entry still exists. An empty box gives -1 and leaves the dialog
    // open, so the game waits for an answer.
    const int32_t entered = muggins->Entered();
    if (entered < 0) return;
    muggins->Dispose();
    if (game) game->MugginsEntered(entered);
  }
}

// --- The count ---------------------------------------------------------------------

CribScoreDialog::~CribScoreDialog() = default;

CribScoreDialog* CribScoreDialog::Open(CribbageGame& game, const ShowCount& count,
                                       BoardCharacter* counted) {
  auto* d = new CribScoreDialog();
  if (!d) return nullptr;
  const std::vector<std::string> texts = CountLines(count.score);
  // Up to 4 lines use size 0, 5 to 7 size 1 and 8 or more size 2; the size selects the picture and
  // the height of the OK button. A count of 0 has one line of text but is taken as having none.
  const int32_t n = count.score.Total() == 0 ? 0 : static_cast<int32_t>(texts.size());
  const int32_t size = n <= 4 ? 0 : n <= 7 ? 1 : 2;
  static constexpr int32_t kOkY[3] = {139, 193, 265};
  d->SetPicture(kScorePictures[size]);
  // The dialog stands clear of the dealer's crib.
  const int32_t y = size == 0 ? 146 : game.table.dealer == 0 ? (size == 1 ? 91 : 10) : 109;
  d->MoveTo(350, y, 0);
  d->SetTitle((NameOf(counted) + (count.crib ? "'s Crib" : "'s Hand")).c_str(), 2);
  for (size_t i = 0; i < texts.size(); ++i)
    d->lines.push_back(dialogs::MakeText(d, texts[i].c_str(), 2, 20,
                                         42 + 18 * static_cast<int32_t>(i), 150, 15, 4));
  d->okay = MakeOkay(d, 60, kOkY[size]);
  d->Show();
  if (d->GetTitle()) d->GetTitle()->Show();
  for (kivText* t : d->lines) t->Show();
  d->okay->Show();
  return d;
}

// --- The standings -----------------------------------------------------------------

CribStandingsDialog::~CribStandingsDialog() = default;

CribStandingsDialog* CribStandingsDialog::Open(CribbageGame& game) {
  auto* d = new CribStandingsDialog();
  if (!d) return nullptr;
  d->SetPicture(kStandingsPicture);
  const Table& t = game.table;
  const int32_t winner = Winner(t);
  // Both tests are needed: without a finished game and a valid winner the dialog shows plain
  // standings, with no name in the title, no special font and no mark.
  const bool over = t.gameOver && winner >= 0;
  d->SetTitle(over ? (NameOf(game.Character(winner)) + " " +
                      BoardRoom::WinWord(game.Character(winner), true))
                         .c_str()
                   : "Current Standings",
              2);
  d->okay = MakeOkay(d, 325, 140);
  kivGroupBox* box = dialogs::MakeGroupBox(d, "Player", 22, 50, 372, 77, 3);
  box->SetTitleFont(5);
  std::vector<kivFeature*> shown = {d->okay, box};
  shown.push_back(dialogs::MakeText(d, "Score", 4, 175, 58, 60, 15, 4));
  shown.push_back(dialogs::MakeText(d, "Points Remaining", 4, 273, 59, 120, 15, 4));
  // Seat 1 has the upper row and seat 0 the lower one. The heights 73 and 95 of the winner's mark
  // below belong to these rows and must move with them.
  for (int32_t seat : {1, 0}) {
    const int32_t y = seat == 1 ? 83 : 104;
    const int32_t font = over && seat == winner ? 19 : 4;
    char score[16], left[16];
    std::snprintf(score, sizeof score, "%d", t.At(seat).score);
    std::snprintf(left, sizeof left, "%d", kGameHoles - t.At(seat).score);
    shown.push_back(
        dialogs::MakeText(d, NameOf(game.Character(seat)).c_str(), font, 36, y, 120, 15, 4));
    d->scores[seat] = dialogs::MakeText(d, score, font, 185, y, 60, 15, 4);
    shown.push_back(d->scores[seat]);
    shown.push_back(dialogs::MakeText(d, left, font, 305, y, 60, 15, 4));
  }
  if (over) shown.push_back(dialogs::MakeView(d, kWinnerMark, 0, 157, winner == 1 ? 73 : 95, 5));
  d->Center();
  d->Show();
  if (d->GetTitle()) d->GetTitle()->Show();
  for (kivFeature* f : shown)
    if (f) f->Show();
  return d;
}

// --- Muggins -----------------------------------------------------------------------

int32_t CribMugginsEditBox::HandleEvent(kivEvent& event) {
  // Enter, the hot key of the OK button, passes as well, and so do navigation keys. Other
  // characters are claimed here and never reach the base class.
  if (event.type == kivEvent::kKeyChar && !event.navigation &&
      !(event.key >= '0' && event.key <= '9') && event.key != 8 && event.key != kEnter) {
    event.claimed = 1;
    return 1;
  }
  return EditBox::HandleEvent(event);
}

CribMugginsDialog::~CribMugginsDialog() = default;

// With digits only and at most two of them the result is 0 to 99, so -1 cannot be mistaken for a
// typed number; a typed 0 is a real answer.
int32_t CribMugginsDialog::Entered() const {
  const char* text = entry ? entry->GetText() : nullptr;
  if (!text || !*text) return -1;
  return std::atoi(text);
}

CribMugginsDialog* CribMugginsDialog::Open(CribbageGame&, bool crib) {
  auto* d = new CribMugginsDialog();
  if (!d) return nullptr;
  d->SetPicture(kMugginsPicture);
  d->MoveTo(350, 209, 0);
  d->SetTitle(crib ? "Enter Crib Score" : "Enter Hand Score", 2);
  d->okay = MakeOkay(d, 60, 74);
  kivText* label = dialogs::MakeText(d, "Points:", 2, 15, 44, 60, 15, 4);
  d->entry = new CribMugginsEditBox();
  d->entry->SetPlane(d);
  d->entry->SetFont(4);
  d->entry->SetWidth(60);
  d->entry->SetHeight(15);
  d->entry->SetMaxLength(2);
  d->entry->SetText("");
  d->entry->Init();
  d->entry->SetPosition(65, 44);
  d->entry->SetPriority(4);
  d->Show();
  if (d->GetTitle()) d->GetTitle()->Show();
  label->Show();
  d->okay->Show();
  d->entry->Show();
  return d;
}
