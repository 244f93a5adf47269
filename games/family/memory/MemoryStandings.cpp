/*
 * Fills a dialog box with the standings of a game as they are at the moment of the call. Build
 * deletes the controls of the last time and makes either the solo or the head-to-head set, and
 * ShowAll must follow to make them visible. The controls are held in okButton, boxes and texts so
 * that they can be shown and deleted together, while the trophy lives as long as the dialog. Close
 * hides the box and, when the room script stands at the end of a game, lets it move on.
 */
#include "games/family/memory/MemoryStandings.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/family/memory/MemoryArt.h"
#include "games/family/memory/MemoryGame.h"
#include "games/family/memory/MemoryPlayers.h"
#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/RoomMemory.h"

namespace {

constexpr int32_t kOkView = 25009;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kTextPriority = 30;
constexpr int32_t kBoxPriority = 3;
constexpr int32_t kTrophyPriority = 100;

// Indexed by the grid number, so the order has to follow the grid shapes of the rules.
constexpr const char* kGridNames[3] = {"Grid size:  4 x 4", "Grid size:  6 x 4",
                                       "Grid size:  6 x 6"};
constexpr const char* kDifficultyNames[4] = {"Deck difficulty:  Easy", "Deck difficulty:  Medium",
                                             "Deck difficulty:  Hard",
                                             "Deck difficulty:  Brain Strain"};

// The second number is passed even when the format has one place, which printf allows. Text beyond
// 95 characters is cut off.
std::string Format(const char* format, int32_t a, int32_t b = 0) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Cuts toward zero as SoloScore does, so the factors shown follow the same rounding as the total.
int32_t Truncated(double value) { return static_cast<int32_t>(std::trunc(value)); }

}  // namespace

void MemoryDialogOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  // On any other plane the cast gives null and the click closes nothing.
  if (auto* dialog = dynamic_cast<MemoryStandingsDialog*>(GetPlane())) dialog->Close();
}

MemoryStandingsDialog::MemoryStandingsDialog() : kivDialogBox(0, 1) {
  trophy = dialogs::MakeView(this, memart::kTrophyView, 0, 145, 225, kTrophyPriority);
  trophy->Hide();
}

MemoryStandingsDialog::~MemoryStandingsDialog() {
  // The trophy is not among the controls Clear deletes, so it needs its own delete.
  Clear();
  delete trophy;
}

void MemoryStandingsDialog::Clear() {
  // The pointer is emptied along with the delete, so a later ShowAll or Clear does not touch a
  // dead button.
  delete std::exchange(okButton, nullptr);
  for (kivGroupBox* b : boxes) delete b;
  boxes.clear();
  for (kivText* t : texts) delete t;
  texts.clear();
}

kivText* MemoryStandingsDialog::AddText(const std::string& words, int32_t font, int32_t x,
                                        int32_t y, int32_t w) {
  kivText* t = dialogs::MakeText(this, words.c_str(), font, x, y, w, 16, kTextPriority);
  // Being in this list is what gets a text shown by ShowAll and deleted by Clear. The order of the
  // calls is also the order Texts returns.
  texts.push_back(t);
  return t;
}

void MemoryStandingsDialog::Build(const MemoryGame& game) {
  Clear();
  SetDragBarHeight(20);
  if (game.HeadToHead())
    BuildHeadToHead(game);
  else
    BuildSolo(game);
  // The title is set by the solo or head-to-head builder, so this has to come after them.
  SetTitle(title.c_str(), kTitleFont);
  okButton = new MemoryDialogOkayButton();
  const bool h2h = game.HeadToHead();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", h2h ? 262 : 162, h2h ? 168 : 291, 3);
  okButton->SetHotKey(kEnter);
  okButton->SetAltHotKey(kEscape);
}

void MemoryStandingsDialog::BuildSolo(const MemoryGame& game) {
  SetPicture(memart::kSoloStandingsPicture);
  title = "Game Over";
  const memory::MemoryState& s = game.State();
  const int32_t f = memory::PointsPerMatch(s.grid, s.difficulty);
  // The same fallback to 1 as in the rules, so the names shown belong to the points per match
  // used.
  const int32_t grid = s.grid >= 0 && s.grid < 3 ? s.grid : 1;
  const int32_t difficulty = s.difficulty >= 0 && s.difficulty < 4 ? s.difficulty : 1;
  boxes.push_back(dialogs::MakeGroupBox(this, "Score Factors", 22, 44, 205, 100, kBoxPriority));
  AddText(kGridNames[grid], kTextFont, 33, 60, 190);
  AddText(kDifficultyNames[difficulty], kTextFont, 33, 75, 190);
  AddText(Format("For each match:  %d", f), kTextFont, 33, 90, 190);
  AddText(Format("For each triplet:  %d", Truncated(f * 1.5)), kTextFont, 33, 105, 190);
  AddText(Format("For each miss:  -%d", Truncated(f * 0.5)), kTextFont, 33, 120, 190);
  boxes.push_back(dialogs::MakeGroupBox(this, "Your Score", 22, 160, 205, 100, kBoxPriority));
  struct Row {
    const char* label;
    int32_t count;
    std::string factor;
    int32_t product;
  };
  // Each product is worked out from the full factor and then cut, not from the factor as printed.
  // With f = 10, 12 matches, 2 triplets and 5 misses the rows read 120, 30 and -25. The minus of
  // the misses is written twice, once in the factor's format and once on the product.
  const Row rows[3] = {
      {"Matches:", s.pairs[0], Format("%d", f), s.pairs[0] * f},
      {"Triplets:", s.triplets, Format("%d", Truncated(f * 1.5)), Truncated(s.triplets * f * 1.5)},
      {"Misses:", s.misses, Format("-%d", Truncated(f * 0.5)), -Truncated(s.misses * f * 0.5)},
  };
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t y = 175 + 15 * i;
    AddText(rows[i].label, kTextFont, 33, y, 60);
    AddText(Format("%d", rows[i].count), kTextFont, 93, y, 20);
    AddText("x", kTextFont, 113, y, 15);
    AddText(rows[i].factor, kTextFont, 128, y, 30);
    AddText("=", kTextFont, 158, y, 15);
    AddText(Format("%d", rows[i].product), kTextFont, 173, y, 50);
  }
  AddText("Total:", kTextFont, 113, 235, 50);
  // The total is asked from the game and not added up from the rows, so a change to the score
  // formula has to be made in the rows as well.
  AddText(Format("%d", game.GetSoloScore()), kTitleFont, 173, 235, 50);
  const int32_t ticks = s.timerTicks;
  // 3600 ticks make a minute: 7530 ticks show as 2 min. 5 sec.
  AddText(Format("Elapsed time:  %d min.   %d sec.", ticks / 3600, (ticks / 60) % 60), kTextFont,
          33, 265, 300);
}

void MemoryStandingsDialog::BuildHeadToHead(const MemoryGame& game) {
  SetPicture(memart::kHeadToHeadStandingsPicture);
  const memory::MemoryState& s = game.State();
  const MemoryPlayer* winner = game.GetPlayer(s.pairs[0] > s.pairs[1] ? 0 : 1);
  title = "Game Over - " + winner->GetName() + " Wins";
  boxes.push_back(dialogs::MakeGroupBox(this, "Scores", 22, 44, 312, 110, kBoxPriority));
  AddText("Players", kTextFont, 38, 60, 110);
  AddText("Matches", kTextFont, 240, 60, 60);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 90 + 20 * i;
    AddText(game.GetPlayer(i)->GetName(), kTextFont, 38, y, 120);
    AddText(Format("%d", s.pairs[i]), kTextFont, 248, y, 40);
  }
}

void MemoryStandingsDialog::ShowAll() {
  Show();
  if (okButton) okButton->Show();
  for (kivGroupBox* b : boxes) b->Show();
  for (kivText* t : texts) t->Show();
  if (trophy) {
    // The number of group boxes tells which standings were built: solo makes two, head to head
    // one. Adding or removing a box in either builder would change when the trophy appears.
    if (boxes.size() == 2)
      trophy->Show();
    else
      trophy->Hide();
  }
}

// The result tells the caller whether a box was open and has been closed.
bool MemoryStandingsDialog::GiveWayToMenu() {
  if (!IsShown()) return false;
  Close();
  return true;
}

void MemoryStandingsDialog::Close() {
  Hide();
  // At the end of a game the room script waits for this OK.
  MemoryRoom* room = TheMemoryRoom();
  kivScript* script = room ? room->GetScript() : nullptr;
  // The game-over state sets no ticks of its own, so this call is what sends the script on. When
  // the standings are opened in the middle of a game the state differs, and closing them leaves
  // the script alone.
  if (script && script->GetState() == MemoryRoomScript::kGameOver) script->SetTicks(0);
}

std::vector<std::string> MemoryStandingsDialog::Texts() const {
  std::vector<std::string> out;
  for (const kivText* t : texts) out.push_back(t->GetText());
  return out;
}
