/*
 * Turns clicks in the bid, trump and standings dialogs into changes on the current Euchre game. A
 * button's click resets its drawn state, looks the game up through CurrentEuchreSol and does
 * nothing more when there is none. The choice travels through the game's trumpSuit and
 * doubleStakes fields and its bidding and next-hand calls. Each Build makes missing controls, then
 * resets and shows the kept ones, so it can run again for every hand.
 */
#include "solitaire/games/EuchreSolDialogs.h"

#include <cstdio>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/games/EuchreSol.h"

namespace {

constexpr const char* kChooseTrump = "Choose Trump";
constexpr int32_t kTitleFont = 2;
constexpr int32_t kCheckView = 25003;
constexpr int32_t kOrderItUpView = 25219;
constexpr int32_t kPassView = 25218;
constexpr int32_t kOkView = 25009;
constexpr int32_t kSuitViews[4] = {27691, 27686, 27687, 27688};
// Indexed by suit, like kSuitViews. Suit() reads the suit back from these coordinates, so moving a
// button or reordering an entry means checking that method too: suit 2 sits at x 26, y 121.
constexpr int32_t kSuitX[4] = {26, 86, 26, 86};
constexpr int32_t kSuitY[4] = {60, 121, 121, 60};

std::string Number(int32_t n) {
  // The longest value, -2147483648, takes 11 characters and the terminator, so 16 always suffice.
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

}  // namespace

// --- Buttons ---------------------------------------------------------------------------

void SolEuchrePassButton::DoClick(int32_t) {
  SetState(kNormal);
  EuchreSol* game = CurrentEuchreSol();
  if (game == nullptr) return;
  game->EndBidding(1);
  game->ShowEuchreDialog(2);
  if (dialog != nullptr) dialog->TakeDoubleStakes();
}

void SolEuchreTakeItUpButton::DoClick(int32_t) {
  SetState(kNormal);
  EuchreSol* game = CurrentEuchreSol();
  if (game == nullptr) return;
  // Without a turned card there is no suit to order up, so the click ends here and the bidding
  // stays open.
  SolCard* turned = game->GetPile(EuchreSol::kTurned) != nullptr
                        ? game->GetPile(EuchreSol::kTurned)->GetTopCard()
                        : nullptr;
  if (turned == nullptr) return;
  // Trump is stored before EndBidding, so whatever that call starts already finds the suit set.
  game->trumpSuit = static_cast<int16_t>(turned->GetSuit());
  game->EndBidding(1);
  if (dialog != nullptr) dialog->TakeDoubleStakes();
}

int32_t SolSuitTrumpButton::Suit() {
  // The left column holds suits 0 and 2, the right one 3 and 1. A place outside the table still
  // yields a suit, since the last branch takes everything left over.
  if (GetX() == kSuitX[0]) return GetY() == kSuitY[0] ? 0 : 2;
  return GetY() == kSuitY[3] ? 3 : 1;
}

void SolSuitTrumpButton::DoClick(int32_t) {
  SetState(kNormal);
  EuchreSol* game = CurrentEuchreSol();
  if (game == nullptr) return;
  game->trumpSuit = static_cast<int16_t>(Suit());
  game->EndBidding(2);
}

void SolEuchreDialogOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  if (EuchreSol* game = CurrentEuchreSol()) game->StartNextHand();
}

// --- The bid dialog -----------------------------------------------------------------------

SolPassTakeOrAloneDialog::SolPassTakeOrAloneDialog() : kivDialogBox(0, 0) {}

// The plane deletes its controls.
SolPassTakeOrAloneDialog::~SolPassTakeOrAloneDialog() = default;

void SolPassTakeOrAloneDialog::Build() {
  SetPicture(kPicture);
  SetDragBarHeight(20);
  SetTitle(kChooseTrump, kTitleFont);
  if (doubleStakes == nullptr) {
    doubleStakes = new kivCheckBox(0);
    dialogs::PlaceCheck(doubleStakes, this, kCheckView, "Double Stakes", 4, 7, 20, 15, 38, 6);
  }
  if (orderItUp == nullptr) {
    orderItUp = new SolEuchreTakeItUpButton(this);
    dialogs::PlaceButton(orderItUp, this, kOrderItUpView, "Order It Up", 2, 3, -1, 18, 63, 3);
  }
  if (pass == nullptr) {
    pass = new SolEuchrePassButton(this);
    dialogs::PlaceButton(pass, this, kPassView, "Pass", 2, 3, -1, 18, 93, 3);
  }
  // The controls keep their state from the previous hand, so a tick left in the box has to be
  // cleared here or it would double the new hand as well.
  doubleStakes->Enable();
  if (doubleStakes->IsChecked()) doubleStakes->Uncheck();
  orderItUp->Enable();
  pass->Enable();
  MoveTo(kX, kY);
  Show();
  if (GetTitle() != nullptr) GetTitle()->Show();
  doubleStakes->Show();
  pass->Show();
  orderItUp->Show();
}

// Only ever raises the game's flag; an unchecked box leaves it as it was. Clearing the box makes a
// second call for the same hand do nothing.
void SolPassTakeOrAloneDialog::TakeDoubleStakes() {
  EuchreSol* game = CurrentEuchreSol();
  if (doubleStakes == nullptr || !doubleStakes->IsChecked()) return;
  if (game != nullptr) game->doubleStakes = 1;
  doubleStakes->Uncheck();
}

// --- The trump dialog ------------------------------------------------------------------------

SolPickTrumpDialog::SolPickTrumpDialog() : kivDialogBox(0, 1) {}

SolPickTrumpDialog::~SolPickTrumpDialog() = default;

// Null for a suit outside 0-3, and for every suit until the first Build.
SolSuitTrumpButton* SolPickTrumpDialog::GetSuitButton(int32_t suit) const {
  return suit >= 0 && suit < 4 ? buttons[static_cast<size_t>(suit)] : nullptr;
}

void SolPickTrumpDialog::Build(int32_t turnedSuit) {
  SetPicture(kPicture);
  SetDragBarHeight(25);
  SetTitle(kChooseTrump, kTitleFont);
  for (int32_t suit = 0; suit < 4; ++suit) {
    SolSuitTrumpButton*& button = buttons[static_cast<size_t>(suit)];
    if (button == nullptr) {
      button = new SolSuitTrumpButton();
      dialogs::PlaceButton(button, this, kSuitViews[suit], "", 2, 3, -1, kSuitX[suit],
                           kSuitY[suit], 3);
    }
  }
  MoveTo(kX, kY);
  Show();
  if (GetTitle() != nullptr) GetTitle()->Show();
  for (int32_t suit = 0; suit < 4; ++suit) {
    SolSuitTrumpButton* button = buttons[static_cast<size_t>(suit)];
    // Both branches are needed because the buttons are reused: if suit 2 was turned last hand and
    // suit 0 now, 2 must be enabled again. A turnedSuit of -1 matches none and leaves all four
    // enabled.
    if (suit == turnedSuit) {
      button->Disable();
    } else {
      button->Enable();
    }
    button->Show();
  }
}

// --- The hand dialog --------------------------------------------------------------------------

SolEuchreStandingsDialog::SolEuchreStandingsDialog() : kivDialogBox(0, 1) {}

SolEuchreStandingsDialog::~SolEuchreStandingsDialog() = default;

kivText* SolEuchreStandingsDialog::GetNumber(int32_t i) const {
  return i >= 0 && i < 6 ? numbers[static_cast<size_t>(i)] : nullptr;
}

kivText* SolEuchreStandingsDialog::Text(kivText*& slot, const char* text, int32_t font, int32_t x,
                                        int32_t y, int32_t w, int32_t h) {
  // The slot is a reference to the member, so the first call fills it in. Font and place count
  // only then; later calls change just the text.
  if (slot == nullptr) {
    slot = dialogs::MakeText(this, text, font, x, y, w, h, 4);
  } else {
    slot->SetText(text);
  }
  return slot;
}

// The totals are shown as passed and nothing is added to them here, so the caller has to include
// this hand's points already.
void SolEuchreStandingsDialog::Build(int32_t tricks, int32_t playerTotal, int32_t computerTotal,
                                     bool doubled) {
  SetPicture(kPicture);
  SetTitle("Current Standings", kTitleFont);
  if (ok == nullptr) {
    ok = new SolEuchreDialogOkayButton();
    dialogs::PlaceButton(ok, this, kOkView, "OK", 2, 3, -1, 309, 229, 3);
  }
  ok->Enable();
  if (players == nullptr) {
    players = dialogs::MakeGroupBox(this, "Players", 22, 50, 357, 166, 3);
    players->SetTitleFont(5);
  }
  const char* const heads[3] = {"Tricks\nWon", "Points\nWon", "Total\nPoints"};
  const int32_t headX[3] = {169, 249, 330};
  for (size_t i = 0; i < 3; ++i) Text(headers[i], heads[i], 4, headX[i], 59, 60, 30);
  Game* shell = TheGame();
  EuchreSol* game = CurrentEuchreSol();
  BoardCharacter* seat = game != nullptr ? game->GetPlayer(0) : nullptr;
  std::string name = seat != nullptr ? seat->GetName() : std::string();
  // An unnamed or missing seat falls back to the shell's user name; if that is missing too, the
  // text stays empty.
  if (name.empty() && shell != nullptr) name = shell->GetUserName();
  Text(names[0], name.c_str(), 5, 33, 100, 130, 15);
  Text(names[1], "Computer", 5, 33, 130, 130, 15);
  const int32_t points = EuchreSol::HandPoints(tricks, doubled);
  // Ordered in pairs, player first, then computer. HandPoints is signed, so at most one side shows
  // points: a result of -2 gives 0 for the player and 2 for the computer. With 3 tricks the first
  // pair is 3 and 2.
  const int32_t values[6] = {tricks,          5 - tricks,      points > 0 ? points : 0,
                             points < 0 ? -points : 0, playerTotal, computerTotal};
  const int32_t valueX[3] = {174, 254, 340};
  for (size_t i = 0; i < 6; ++i) {
    // Even entries go on the player's row and odd ones on the computer's, while i / 2 picks the
    // column: entry 3 lands at x 254, y 130.
    const int32_t y = i % 2 == 0 ? 100 : 130;
    Text(numbers[i], Number(values[i]).c_str(), 4, valueX[i / 2], y, 75, 15);
  }
  Center();
  Show();
  if (GetTitle() != nullptr) GetTitle()->Show();
  ok->Show();
  players->Show();
  for (kivText* text : headers) text->Show();
  for (kivText* text : names) text->Show();
  for (kivText* text : numbers) text->Show();
}
