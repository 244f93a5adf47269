/*
 * Shows the state of the game in a dialog and, on OK, starts a new game if this one is over. Open
 * fills the controls from the table with Build and then shows them with ShowAll, in that order.
 * Both the OK button and the destructor tell the game to forget the dialog, so it is told however
 * the dialog goes away.
 */
#include "games/poker/PokerStandings.h"

#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRules.h"
#include "shell/players/BoardCharacter.h"

using namespace poker;

namespace {
constexpr int32_t kTitleFont = 2, kTextFont = 4, kBoxFont = 5, kPriority = 3;
constexpr uint8_t kEnter = 13;
}  // namespace

void PokerStandingsOKButton::DoClick(int32_t) {
  SetState(kNormal);
  auto* dialog = dynamic_cast<PokerStandingsDialog*>(GetPlane());
  PokerGame* game = ThePokerGame();
  // The game forgets the dialog before it is disposed of, so it is not left pointing at it; after
  // Dispose only game is used, not the button or the dialog.
  if (game && dialog) game->ForgetStandings(dialog);
  if (dialog) dialog->Dispose();
  if (game && CheckGameOver(game->table) != GameEnd::kGoesOn) game->NewGame();
}

PokerStandingsDialog::~PokerStandingsDialog() {
  if (PokerGame* game = ThePokerGame()) game->ForgetStandings(this);
}

PokerStandingsDialog* PokerStandingsDialog::Open(PokerGame& game, const char* title) {
  auto* d = new PokerStandingsDialog();
  if (!d) return nullptr;
  d->SetPicture(kPicture);
  d->Center();
  d->Build(game);
  d->ShowAll(title);
  return d;
}

void PokerStandingsDialog::Build(const PokerGame& game) {
  const PokerTable& t = game.table;
  SetTitle("Current Standings", kTitleFont);
  // Makes a text only while its pointer is null, so another Build refreshes the same controls
  // instead of stacking new ones on top.
  auto text = [&](kivText*& at, int32_t x, int32_t y, int32_t w) {
    if (!at) at = dialogs::MakeText(this, "", kTextFont, x, y, w, 15, kPriority);
    return at;
  };
  text(handText, 33, 35, 200)->SetText(TitleText(t).c_str());
  const std::string limits[3] = {"Minimum bet: " + MoneyText(t.limits.minimumBet),
                                 "Maximum bet before draw: " + MoneyText(t.limits.maxBeforeDraw),
                                 "Maximum bet after draw: " + MoneyText(t.limits.maxAfterDraw)};
  for (int32_t i = 0; i < 3; ++i) text(limitTexts[i], 33, 51 + 16 * i, 200)->SetText(limits[i].c_str());
  if (!okButton) {
    okButton = new PokerStandingsOKButton();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 153, 293, kPriority);
    okButton->SetHotKey(kEnter);
  }
  if (!box) {
    box = dialogs::MakeGroupBox(this, "Players", 22, 110, 200, 165, kPriority);
    box->SetTitleFont(kBoxFont);
  }
  const auto order = StandingsOrder(t);
  for (int32_t k = 0; k < kSeatCount; ++k) {
    // Rows are 18 apart, so the last starts at 125 + 18 * 7 = 251.
    kivText* row = text(rows[k], 33, 125 + 18 * k, 175);
    const int32_t seat = order[k];
    BoardCharacter* c = seat >= 0 ? game.Character(seat) : nullptr;
    if (seat < 0 || !c) {
      // Blanking clears a name left by an earlier Build.
      row->SetText("");
      continue;
    }
    row->SetText((c->GetName() + ": " + MoneyText(t.seats[seat].bankroll)).c_str());
    // Set on each Build, since a new order can put another player in this row.
    row->SetFont(c->IsLocalUser() ? kTitleFont : kTextFont);
  }
}

void PokerStandingsDialog::ShowAll(const char* title) {
  // Replaces the title Build set; with null that one stays.
  if (title) SetTitle(title, kTitleFont);
  Show();
  if (GetTitle()) GetTitle()->Show();
  kivFeature* features[] = {okButton, box, handText, limitTexts[0], limitTexts[1], limitTexts[2]};
  for (kivFeature* f : features)
    if (f) f->Show();
  for (kivText* r : rows)
    if (r) r->Show();
}
