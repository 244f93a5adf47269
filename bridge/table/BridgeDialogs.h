// The Bridge table's dialogs: the call box ("Select Call", one button per
// call, the illegal ones greyed, and the part scores and vulnerability of
// the side to call), the auction ("Auction", the calls in four columns),
// the score sheet ("Rubber Score") and the play summary ("Contract"). What
// each shows is worked out by the game model (BridgeAuctionViews,
// BridgeScoreSheet); these draw it. The table builds each once and then
// only shows and hides it.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "bridge/game/BridgeMove.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class BridgeGame;
class kivEvent;
class kivFeature;
class kivText;
class kivView;

namespace bridge {
// Shows or hides the feature (nothing for null).
void ShowIf(kivFeature* feature, bool on);
}  // namespace bridge

class BridgeCallButton : public kivButton {
 public:
  explicit BridgeCallButton(int32_t index) : index(index) {}
  // The button's call, as the person's move; Ctrl and Shift held toggle
  // the seed line.
  void DoClick(int32_t argument) override;
  // Notes the modifier keys of the click.
  int32_t HandleEvent(kivEvent& event) override;
  int32_t GetIndex() const { return index; }

 private:
  int32_t index;
  uint32_t lastModifiers = 0;
};

class BridgeCallDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27652;
  static constexpr int32_t kBidButtonView = 27639;

  BridgeCallDialog() : kivDialogBox(0, 0) {}
  void Build();
  // Shown for the next caller, the legal calls enabled.
  void Refresh(const BridgeGame& game);
  BridgeCallButton* Button(int32_t index) const { return buttons[static_cast<size_t>(index)]; }

 private:
  std::array<BridgeCallButton*, bridge::kCallCount> buttons{};
  std::array<kivView*, 28> suits{};
  std::array<kivText*, 3> labels{};
  std::array<kivText*, 3> values{};
};

class BridgeAuctionOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class BridgeAuctionDialog : public kivDialogBox {
 public:
  static constexpr int32_t kLivePicture = 27635, kModalPicture = 27651;

  explicit BridgeAuctionDialog(int32_t modal);
  void Build();
  void Refresh(const BridgeGame& game);
  // The cell's text (row, column West .. South).
  const kivText* Cell(int32_t row, int32_t column) const;
  // The seed line ("Debug: [seed]"), shown while the table's flag is set.
  const kivText* SeedText() const { return debugLine; }

 private:
  int32_t rows, follow, hasOkay;
  std::array<kivText*, 4> headers{};
  std::array<std::array<kivView*, 4>, 7> pictures{};
  std::array<std::array<kivText*, 4>, 7> texts{};
  kivText* debugLine = nullptr;
  BridgeAuctionOkayButton* okay = nullptr;
};

class BridgeRubberScoreOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class BridgeRubberScoreDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27653, kFourDealPicture = 25240, kMarkView = 2288;
  static constexpr int32_t kRows = 11;

  explicit BridgeRubberScoreDialog(int32_t modal) : kivDialogBox(0, modal) {}
  void Build();
  void Fill(const BridgeGame& game);
  // The continue flag set when asked; the rubber or four-deal layout.
  void ShowAll(const BridgeGame& game, bool continues);
  // Hidden; a sheet that waited to continue lets the table go on.
  void Close();
  bool Continues() const { return continueFlag != 0; }
  void ClearContinue() { continueFlag = 0; }
  const kivText* Label(int32_t row) const { return labels[static_cast<size_t>(row)]; }
  const kivText* We(int32_t row) const { return we[static_cast<size_t>(row)]; }
  const kivText* They(int32_t row) const { return they[static_cast<size_t>(row)]; }
  BridgeRubberScoreOkayButton* Okay() const { return okay; }
  // The winner's mark (shown on a finished rubber's sheet only).
  const kivView* Mark() const { return mark; }

 private:
  BridgeRubberScoreOkayButton* okay = nullptr;
  kivText* weHeader = nullptr;
  kivText* theyHeader = nullptr;
  std::array<kivText*, kRows> labels{}, we{}, they{};
  kivView* mark = nullptr;
  int32_t finalFlag = 0, continueFlag = 0, fourDeal = 0;
};

class BridgePlaySummaryDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27654;

  BridgePlaySummaryDialog() : kivDialogBox(0, 0) {}
  void Build();
  void Fill(const BridgeGame& game);
  void ShowAll(const BridgeGame& game);
  const kivText* Level() const { return level; }
  const kivText* Tail() const { return tail; }

 private:
  int32_t showStrain = 0;
  kivText* level = nullptr;
  kivText* tail = nullptr;
  kivView* strain = nullptr;
  kivText* made = nullptr;
  kivText* declarerTricks = nullptr;
  kivText* lost = nullptr;
  kivText* defenderTricks = nullptr;
  kivText* debugLine = nullptr;
};
