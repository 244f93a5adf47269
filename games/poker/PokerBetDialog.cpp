/*
 * Lets the person build a bet from chips and passes the outcome to the poker room. Button clicks
 * arrive in ChipButton, which forwards them to the dialog; the dialog moves money between amount
 * and bankrollLeft, redraws both texts and writes a number to the room's kBet result. Build
 * creates the controls hidden, and Open sets the limits and shows them. Confirm and Cancel hide
 * the dialog and wake the waiting hand.
 */
#include "games/poker/PokerBetDialog.h"

#include <algorithm>
#include <string>

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivText.h"
#include "games/poker/PokerRules.h"
#include "games/poker/RoomPoker.h"

using namespace poker;

namespace {

constexpr int32_t kOkView = 25009, kOtherView = 25010;
constexpr uint8_t kSpace = ' ', kEscape = 27;
constexpr int32_t kRepeatDelay = 60, kRepeatInterval = 6;
// Row i belongs to kChipValues[i] and to loop i of the chip view, so the three orders must stay in
// step.
constexpr struct {
  int32_t x, y;
  char add, remove;
} kChipPlaces[BetDialog::kChips] = {
    {16, 38, '1', '!'}, {57, 38, '2', '@'}, {97, 38, '3', '#'}, {137, 38, '4', '$'},
    {16, 84, '5', '%'}, {57, 84, '6', '^'}, {97, 84, '7', '&'}, {137, 84, '8', '*'},
};

kivText* MakeLabel(kivPlane* dialog, const char* text, int32_t font, int32_t x, int32_t y, int32_t w,
                   int32_t h) {
  kivText* t = dialogs::MakeText(dialog, text, font, x, y, w, h, 1);
  t->SetJustify(17);
  t->Hide();
  return t;
}

}  // namespace

void ChipButton::DoClick(int32_t) {
  switch (kind) {
    case kOK:
      dialog.Confirm();
      break;
    case kCancel:
      dialog.Cancel();
      break;
    case kClear:
      dialog.Clear();
      break;
    case kChip:
      dialog.AddChip(value);
      break;
  }
}

void ChipButton::DoRightClick() {
  if (kind == kChip) dialog.TakeBack(value);
  else dialog.TakeBack(0);
}

BetDialog* BetDialog::Make() {
  auto* d = new BetDialog();
  if (!d) return nullptr;
  d->SetPicture(kPicture);
  d->Build();
  d->Center();
  d->MoveTo(d->left, d->top - 35, 0);
  return d;
}

void BetDialog::Build() {
  okButton = new ChipButton(*this, ChipButton::kOK, 0);
  dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, 66, 136, 1);
  okButton->SetHotKey('o');
  okButton->SetAltHotKey(kSpace);
  cancelButton = new ChipButton(*this, ChipButton::kCancel, 0);
  dialogs::PlaceButton(cancelButton, this, kOtherView, "Cancel", 2, 3, -1, 140, 136, 1);
  cancelButton->SetHotKey(kEscape);
  clearButton = new ChipButton(*this, ChipButton::kClear, 0);
  dialogs::PlaceButton(clearButton, this, kOtherView, "Clear", 2, 3, -1, 214, 136, 1);
  clearButton->SetCels(0, 1, 1, 0);
  clearButton->SetHotKey('0');
  amountText = MakeLabel(this, "$0", 2, 200, 61, 90, 18);
  bankrollText = MakeLabel(this, "$0", 2, 200, 102, 90, 18);
  amountCaption = MakeLabel(this, "", 4, 192, 44, 90, 15);
  bankrollCaption = MakeLabel(this, "Bankroll:", 4, 192, 85, 90, 15);
  for (int32_t i = 0; i < kChips; ++i) {
    auto* c = new ChipButton(*this, ChipButton::kChip, kChipValues[i]);
    c->SetPlane(this);
    c->SetButtonView(kChipView);
    c->SetLabel("");
    c->SetPriority(1);
    c->InitWithSize(0, 0);
    c->SetCels(0, 1, 1, 0);
    c->SetPosition(kChipPlaces[i].x, kChipPlaces[i].y);
    c->SetHotKey(static_cast<uint8_t>(kChipPlaces[i].add));
    c->SetRightHotKey(static_cast<uint8_t>(kChipPlaces[i].remove));
    c->SetRepeat(kRepeatDelay, kRepeatInterval);
    // Each chip shows its own value: one loop a chip.
    c->SetLoop(i);
    chips[i] = c;
  }
  for (kivFeature* f : std::initializer_list<kivFeature*>{okButton, cancelButton, clearButton})
    f->Hide();
  for (ChipButton* c : chips) c->Hide();
}

void BetDialog::SetBetMode() { amountCaption->SetText("Bet Amount:"); }

void BetDialog::SetRaiseMode() { amountCaption->SetText("Raise Amount:"); }

// The starting amount is held between 0 and the bankroll, but not to the minimum or maximum: a
// bankroll of 300 with an initial 500 starts at 300 with nothing left. The room's result is zeroed
// so that an old answer is not taken for a new one.
void BetDialog::Open(int32_t bankroll, int32_t minimumAmount, int32_t maximumAmount, int32_t initial) {
  minimum = minimumAmount;
  maximum = maximumAmount;
  amount = std::clamp(initial, 0, std::max(0, bankroll));
  bankrollLeft = bankroll - amount;
  if (RoomPoker* room = TheRoomPoker()) room->result[RoomPoker::kBet] = 0;
  Refresh();
  Show();
  if (GetTitle()) GetTitle()->Show();
  for (kivFeature* f : std::initializer_list<kivFeature*>{okButton, cancelButton, clearButton, amountText,
                                                          bankrollText, amountCaption, bankrollCaption})
    f->Show();
  for (ChipButton* c : chips) c->Show();
}

std::string BetDialog::AmountText(int32_t a, int32_t minimumAmount, int32_t maximumAmount) {
  if (a <= 0) return "";
  // Tested before the minimum, so when both limits are equal the text says Max. A maximum of 0
  // cannot match, as the amount is positive here.
  if (a == maximumAmount) return MoneyText(a) + " (Max)";
  if (a == minimumAmount) return MoneyText(a) + " (Min)";
  return MoneyText(a);
}

void BetDialog::Refresh() {
  amountText->SetText(AmountText(amount, minimum, maximum).c_str());
  bankrollText->SetText(bankrollLeft > 0 ? MoneyText(bankrollLeft).c_str() : "$0");
}

void BetDialog::Report(int32_t value) {
  if (RoomPoker* room = TheRoomPoker()) room->result[RoomPoker::kBet] = static_cast<int16_t>(value);
}

// A chip is trimmed to the maximum or topped up to the minimum, then limited to the money left.
// With a minimum of 100 the first 25 chip adds 100; with a maximum of 500 and 450 already in, a
// 100 chip adds 50.
void BetDialog::AddChip(int32_t value) {
  int32_t v = value;
  if (maximum > 0 && amount + v > maximum) v = maximum - amount;
  else if (amount + v < minimum) v = minimum - amount;
  v = std::min(v, bankrollLeft);
  // If the amount already exceeds the maximum, v is negative here, and adding a chip must not
  // lower the bet.
  v = std::max(v, 0);
  amount += v;
  bankrollLeft -= v;
  Refresh();
  // Reports the chip's face value, even when a different sum was moved.
  Report(value);
}

void BetDialog::TakeBack(int32_t value) {
  int32_t v = std::min(value, amount);
  // A remainder under the minimum is no valid bet, so everything goes back: 120 less 25 would
  // leave 95 of a minimum of 100, and the amount becomes 0.
  if (amount - v < minimum) v = amount;
  amount -= v;
  bankrollLeft += v;
  Refresh();
  Report(value);
}

void BetDialog::Clear() {
  const int32_t was = amount;
  bankrollLeft += amount;
  amount = 0;
  Refresh();
  Report(-was);
}

void BetDialog::Confirm() {
  // The dialog stays open, and the hand asleep, until the amount is one that can be bet.
  if (amount <= 0 || amount < minimum) return;
  Hide();
  // The result has to be stored before WakeHand, so that the hand finds the answer when it
  // resumes.
  Report(kBetOK);
  if (RoomPoker* room = TheRoomPoker()) room->WakeHand();
}

void BetDialog::Cancel() {
  Hide();
  Report(kBetCancel);
  if (RoomPoker* room = TheRoomPoker()) room->WakeHand();
}
