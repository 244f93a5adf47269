/*
 * Builds the three turn dialogs and turns the person's clicks into answers for the hand. Build
 * creates the controls hidden, and Open or SetUpForTurn fills and shows them for one decision. A
 * click goes through PokerDialogButton to the dialog's static Clicked, which gets the plane and
 * the button's number and stores the answer in the room's result words. MakePlay and Discard then
 * wake the waiting hand, while Ante starts the deal itself.
 */
#include "games/poker/PokerDialogs.h"

#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerTableView.h"
#include "games/poker/RoomPoker.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/cards/CardLook.h"

using namespace poker;

namespace {

constexpr int32_t kOkView = 25009, kOtherView = 25010;
constexpr int32_t kFont = 2, kActiveFont = 3, kDisabledFont = 8;
constexpr uint8_t kSpace = ' ', kEscape = 27;

PokerDialogButton* MakeButton(kivPlane* dialog, PokerDialogButton::Handler h, int32_t which,
                              int32_t view, const char* label, int32_t x, int32_t y) {
  auto* b = new PokerDialogButton(h, which);
  dialogs::PlaceButton(b, dialog, view, label, kFont, kActiveFont, kDisabledFont, x, y, 1);
  b->SetCels(0, 1, 0, 0);
  b->Hide();
  return b;
}

kivText* MakeLabel(kivPlane* dialog, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
                   int32_t h, int32_t justify) {
  kivText* t = dialogs::MakeText(dialog, text, font, x, y, w, h, 1);
  t->SetJustify(justify);
  t->Hide();
  return t;
}

}  // namespace

std::string PokerMoney(int32_t dollars, bool emptyBelowOne) {
  if (emptyBelowOne && dollars < 1) return "";
  return MoneyText(dollars);
}

void PokerDialogButton::DoClick(int32_t) {
  // The handler gets the plane the button lies on, so each Clicked casts it back to its own dialog
  // type and gives up if that fails.
  if (handler) handler(GetPlane(), which);
}

// --- Ante ---

AnteDialog* AnteDialog::Make() {
  auto* d = new AnteDialog();
  if (!d) return nullptr;
  d->SetPicture(kPicture);
  d->Build();
  d->Center();
  d->MoveTo(d->left, d->top + 25, 0);
  d->SetTitle("Ante", 2);
  return d;
}

void AnteDialog::Build() {
  anteButton = MakeButton(this, &Clicked, RoomPoker::kAnteAnswer, kOkView, "Ante", 12, 36);
  anteButton->SetHotKey('a');
  anteButton->SetAltHotKey(kSpace);
  sitOutButton = MakeButton(this, &Clicked, RoomPoker::kSitOutAnswer, kOtherView, "Sit Out", 12, 62);
  sitOutButton->SetHotKey('s');
  sitOutButton->SetAltHotKey(kEscape);
}

void AnteDialog::Open() {
  Show();
  if (GetTitle()) GetTitle()->Show();
  anteButton->Show();
  sitOutButton->Show();
}

void AnteDialog::Clicked(kivPlane* plane, int32_t which) {
  auto* d = dynamic_cast<AnteDialog*>(plane);
  RoomPoker* room = TheRoomPoker();
  PokerGame* game = ThePokerGame();
  if (!d || !room || !game) return;
  if (which == RoomPoker::kSitOutAnswer) {
    // Stays zero when there is no shell, and the sit-out is then allowed.
    uint8_t block[16] = {};
    if (const Game* shell = TheGame()) GetProfileGameBlock(PokerGame::kGameBlock, shell->profile, block, sizeof block);
    // The first two bytes form a little-endian number: 2, 0 reads as 2, while 2, 1 would be 258.
    // At 2 the sit-out is refused before anything has changed, so the dialog stays open for
    // another answer.
    if ((block[0] | block[1] << 8) == 2) {
      ShowMessageBox("You cannot sit out when playing Poker against just one opponent.", "Cannot Sit Out",
                     plat::MB_OK | plat::MB_ICONINFORMATION);
      return;
    }
  }
  room->antePending = 0;
  // An answer ends the wait for the automatic ante.
  if (kivScript* script = room->GetScript()) {
    script->SetNextState(1);
    script->ClearTicks();
  }
  d->Hide();
  room->result[RoomPoker::kAnte] = static_cast<int16_t>(which);
  d->anteButton->SetState(0);
  d->sitOutButton->SetState(0);
  room->EnableSaveMenu(0);
  // Counts the hand whether the person plays or sits out.
  ++game->table.handsPlayed;
  // The seat's status has to be set before StartDeal, since the deal begins with the answer
  // already in place.
  game->table.seats[kPersonSeat].status = which == RoomPoker::kAnteAnswer ? kPlaying : kOut;
  game->StartDeal();
}

// --- MakePlay ---

MakePlayDialog* MakePlayDialog::Make() {
  auto* d = new MakePlayDialog();
  if (!d) return nullptr;
  d->SetPicture(kPicture);
  d->Build();
  d->Center();
  d->MoveTo(d->left, d->top - 30, 0);
  return d;
}

void MakePlayDialog::Build() {
  // The buttons are numbered from 1, leaving 0 in the room's result word to mean no answer yet;
  // Clicked subtracts 1 to find the button again.
  buttons[0] = MakeButton(this, &Clicked, 1, kOkView, "Check", 22, 101);
  buttons[0]->SetHotKey('c');
  buttons[0]->SetAltHotKey(kSpace);
  buttons[1] = MakeButton(this, &Clicked, 2, kOtherView, "Open...", 94, 101);
  buttons[1]->SetHotKey('r');
  // The two hot keys, r and o, fit the two labels this button switches between, Raise and Open.
  buttons[1]->SetAltHotKey('o');
  buttons[2] = MakeButton(this, &Clicked, 3, kOtherView, "Fold", 166, 101);
  buttons[2]->SetHotKey('f');
  bankrollText = MakeLabel(this, "", 4, 156, 44, 80, 15, 17);
  toCallText = MakeLabel(this, "", 4, 156, 70, 80, 15, 17);
  bankrollCaption = MakeLabel(this, "Bankroll:", 4, 98, 45, 55, 15, 5);
  toCallCaption = MakeLabel(this, "Amount to Call:", 4, 48, 71, 106, 15, 5);
  marker = dialogs::MakeView(this, kMarkerView, 0, 0, 0, 2);
  marker->Hide();
}

void MakePlayDialog::SetUpForTurn(int32_t bankroll, int32_t unitsToCall, int32_t mayRaise,
                                  int32_t hasMatched, int32_t raiseRoom, int32_t betOpened,
                                  int32_t mayNotOpen, int32_t defaultButton) {
  RoomPoker* room = TheRoomPoker();
  PokerGame* game = ThePokerGame();
  const int32_t unit = game ? game->table.moneyUnit : 1;
  const int32_t minimum = game ? game->table.limits.minimumBet : 0;
  // The bankroll is in dollars but the call arrives in money units. The call is capped at what the
  // person has: 5 units of 10 dollars against a bankroll of 30 shows 30, not 50.
  const int32_t toCall = std::min(unitsToCall * unit, bankroll);
  // Clears the answer of the previous turn before the dialog appears.
  if (room) room->result[RoomPoker::kMakePlay] = 0;
  buttons[1]->SetLabel("Raise...");
  buttons[2]->Enable();
  // With nothing to call, the amount row is dropped: another picture is used and the buttons sit
  // 27 pixels higher.
  const int32_t y = toCall > 0 ? 101 : 74;
  SetPicture(toCall > 0 ? kPicture : kCheckPicture);
  const int32_t xs[3] = {22, 94, 166};
  for (int32_t i = 0; i < 3; ++i) buttons[i]->SetPosition(xs[i], y);
  buttons[0]->SetLabel(toCall > 0 ? "Call" : "Check");
  toCallText->SetText(PokerMoney(toCall, false).c_str());
  bankrollText->SetText(PokerMoney(bankroll, true).c_str());
  buttons[1]->SetLabel(toCall == 0 && !betOpened ? "Open..." : "Raise...");
  bool raiseOk;
  // The minimum bet is checked against the bankroll only when raiseRoom is -1. With a bankroll of
  // 100, a call of 90, a minimum of 2 and a unit of 10, the 10 left is under 20 and raising is
  // off. Otherwise a matched bet leaves the choice to mayNotOpen alone, and an unmatched one needs
  // both raiseRoom and mayRaise to be nonzero.
  if (raiseRoom == -1 && bankroll - toCall < minimum * unit) raiseOk = false;
  else if (hasMatched) raiseOk = !mayNotOpen;
  else raiseOk = raiseRoom != 0 && mayRaise;
  if (raiseOk) buttons[1]->Enable();
  else buttons[1]->Disable();
  // The marker must not point at a disabled button, so a suggested raise falls back to check or
  // call.
  if (defaultButton == 2 && !raiseOk) defaultButton = 1;
  if (defaultButton >= 1 && defaultButton <= 3) {
    kivButton* b = buttons[defaultButton - 1];
    // Taken from the button's present position, so this has to follow the loop that moves the
    // buttons.
    marker->SetPosition(b->GetX() - 2, b->GetY() - 2);
    marker->Show();
  } else {
    marker->Hide();
  }
  Show();
  if (GetTitle()) GetTitle()->Show();
  for (kivButton* b : buttons) b->Show();
  bankrollText->Show();
  bankrollCaption->Show();
  if (toCall > 0) {
    toCallText->Show();
    toCallCaption->Show();
  } else {
    toCallText->Hide();
    toCallCaption->Hide();
  }
}

void MakePlayDialog::Clicked(kivPlane* plane, int32_t which) {
  auto* d = dynamic_cast<MakePlayDialog*>(plane);
  RoomPoker* room = TheRoomPoker();
  if (!d || !room) return;
  for (kivButton* b : d->buttons) b->Hide();
  d->bankrollText->Hide();
  d->Hide();
  // The answer must be stored before WakeHand, because the hand resumes to act on it.
  room->result[RoomPoker::kMakePlay] = static_cast<int16_t>(which);
  d->buttons[which - 1]->SetState(0);
  room->WakeHand();
}

// --- Discard ---

DiscardDialog* DiscardDialog::Make() {
  auto* d = new DiscardDialog();
  if (!d) return nullptr;
  d->SetPicture(kPicture);
  d->Build();
  d->Center();
  d->SetTitle("Select Cards To Discard", 2);
  return d;
}

void DiscardDialog::Build() {
  // The number 100 lies outside the card buttons' 0-4, which is how Clicked tells OK from a card.
  okButton = new PokerDialogButton(&Clicked, 100);
  dialogs::PlaceButton(okButton, this, kOkView, "OK", kFont, kActiveFont, kDisabledFont, 0, 0, 1);
  // Uses the dialog's size, so Make sets the picture before it calls Build.
  okButton->SetPosition((GetWidth() - okButton->GetWidth()) / 2, GetHeight() - 15 - okButton->GetHeight());
  okButton->SetHotKey('o');
  okButton->SetAltHotKey(kSpace);
  okButton->Hide();
  for (int32_t i = 0; i < 5; ++i) {
    auto* b = new PokerDialogButton(&Clicked, i);
    b->SetPlane(this);
    b->SetButtonView(CurrentCardBack());
    b->SetPriority(1);
    b->InitWithSize(0, 0);
    // The buttons run from right to left: button 0 is at x 258 with key 5, button 4 at x 14 with
    // key 1. The keys 1 to 5 thus follow the cards from left to right.
    b->SetPosition(258 - 61 * i, 33);
    b->SetHotKey(static_cast<uint8_t>('5' - i));
    b->Hide();
    cardButtons[i] = b;
    stateTexts[i] = MakeLabel(this, "Hold", 0, 258 - 61 * i, 114, 55, 25, 48);
    stateTexts[i]->SetFont(2);
    marks[i] = dialogs::MakeView(this, kMarkView, 0, 258 - 61 * i, 33, 2);
    marks[i]->Hide();
  }
}

void DiscardDialog::Open(const PokerSeat& seat, int32_t most) {
  RoomPoker* room = TheRoomPoker();
  maximum = most;
  // `marked` has to equal the number of discard flags set, so both are reset here and Toggle
  // changes them together.
  marked = 0;
  const int32_t n = static_cast<int32_t>(seat.cards.size());
  for (int32_t i = 0; i < 5; ++i) {
    // Button i shows card 4 - i, so the leftmost button has the seat's first card. The room's
    // discardFlags are indexed by button, not by card: flag 0 stands for card 4.
    const int32_t index = 4 - i;
    if (index < n) cardButtons[i]->SetButtonView(PokerCardActor::FaceView(CurrentCardFaceSet(), seat.cards[index]));
    if (room) room->discardFlags[i] = 0;
    stateTexts[i]->SetText("Hold");
    marks[i]->Hide();
  }
  Show();
  if (GetTitle()) GetTitle()->Show();
  okButton->Show();
  for (int32_t i = 0; i < 5; ++i) {
    cardButtons[i]->Show();
    stateTexts[i]->Show();
  }
}

void DiscardDialog::Toggle(int32_t i) {
  RoomPoker* room = TheRoomPoker();
  if (!room) return;
  if (room->discardFlags[i]) {
    --marked;
    stateTexts[i]->SetText("Hold");
    marks[i]->Hide();
    room->discardFlags[i] = 0;
  } else if (marked < maximum) {
    ++marked;
    stateTexts[i]->SetText("Discard");
    marks[i]->Show();
    room->discardFlags[i] = 1;
  }
  // Stored even when the maximum blocked the mark; it names the last card clicked, 1-5, and does
  // not wake the hand.
  room->result[RoomPoker::kDiscard] = static_cast<int16_t>(i + 1);
}

void DiscardDialog::Clicked(kivPlane* plane, int32_t which) {
  auto* d = dynamic_cast<DiscardDialog*>(plane);
  RoomPoker* room = TheRoomPoker();
  if (!d || !room) return;
  if (which < 5) {
    d->cardButtons[which]->SetState(0);
    d->Toggle(which);
    return;
  }
  d->okButton->Hide();
  for (int32_t i = 0; i < 5; ++i) {
    d->cardButtons[i]->Hide();
    d->stateTexts[i]->Hide();
    d->marks[i]->Hide();
  }
  d->Hide();
  // Differs from the 1-5 that card clicks store, so a finished choice can be told from one still
  // being made. The chosen cards themselves are in discardFlags.
  room->result[RoomPoker::kDiscard] = 30001;
  d->okButton->SetState(0);
  room->WakeHand();
}
