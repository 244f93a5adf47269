// The person's bet dialog at the poker table: the amount of a bet or
// raise is built with chip buttons worth 1 to 25,000 dollars (left click
// or the digit key adds a chip, right click or the shifted digit takes one
// back, holding a chip repeats it), cleared, and confirmed with OK or
// backed out of with Cancel. The amount plus what is left of the bankroll
// always equals the bankroll the dialog was opened with.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "games/poker/PokerDialogs.h"

class BetDialog;
class kivText;

// The dialog's buttons: OK, Cancel, Clear and the chips (value 0 for the
// first three). A right click takes the button's value back.
class ChipButton : public kivButton {
 public:
  enum Kind { kOK, kCancel, kClear, kChip };
  ChipButton(BetDialog& dialog, Kind kind, int32_t value) : dialog(dialog), kind(kind), value(value) {}
  void DoClick(int32_t argument) override;
  void DoRightClick() override;
  int32_t Value() const { return value; }

 private:
  BetDialog& dialog;
  Kind kind;
  int32_t value;
};

class BetDialog : public PokerDialogBox {
 public:
  static constexpr int32_t kPicture = 25192, kChipView = 25194;
  static constexpr int32_t kChips = 8;
  static constexpr int32_t kChipValues[kChips] = {1, 5, 25, 100, 500, 1000, 5000, 25000};

  // Made, given its picture and built, centred and moved 35 pixels up.
  static BetDialog* Make();
  void Build();
  void SetBetMode();
  void SetRaiseMode();
  // Minimum and maximum (0: none) of the amount; it starts at `initial`
  // capped at the bankroll.
  void Open(int32_t bankroll, int32_t minimum, int32_t maximum, int32_t initial);
  int32_t GetAmount() const { return amount; }
  int32_t GetBankrollLeft() const { return bankrollLeft; }
  kivButton* GetOK() const { return okButton; }
  kivButton* GetCancel() const { return cancelButton; }
  kivButton* GetClear() const { return clearButton; }
  kivButton* GetChip(int32_t i) const { return i >= 0 && i < kChips ? chips[i] : nullptr; }
  kivText* GetAmountText() const { return amountText; }

  // The buttons' actions.
  void AddChip(int32_t value);
  void TakeBack(int32_t value);
  void Clear();
  void Confirm();
  void Cancel();

  // "$1,500 (Max)", "$100 (Min)", "$25", or empty for nothing.
  static std::string AmountText(int32_t amount, int32_t minimum, int32_t maximum);

 private:
  void Refresh();
  void Report(int32_t value);

  kivText* amountText = nullptr;
  kivText* bankrollText = nullptr;
  kivText* amountCaption = nullptr;
  kivText* bankrollCaption = nullptr;
  int32_t amount = 0;
  int32_t bankrollLeft = 0;
  ChipButton* okButton = nullptr;
  int32_t minimum = 0;
  int32_t maximum = 0;
  ChipButton* cancelButton = nullptr;
  ChipButton* clearButton = nullptr;
  ChipButton* chips[kChips] = {};
};
