// The Gin Rummy score sheet: 14 rows of three columns (the label, then the
// person's and the computer's values): lay-off points, deadwood, deadwood
// points, the gin or undercut bonus, the spades bonus, the points for the
// hand and for all hands, hands won, the game bonus with its boxes, the
// shutout bonus, the game and match totals and games won. After a hand it
// is titled with the result ("%s wins the hand!", the game, the match, or
// "It's a tied match!"); from the standings command it shows only the
// running totals under "Standings -- Gin Rummy" (or the Oklahoma upcard).
//
// The game keeps the open sheet; its OK disposes of it and, after a hand,
// wakes the room script.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class GinGame;
class kivGroupBox;
class kivText;
class kivView;

class GinScoresOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class GinScoreDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25276;
  static constexpr int32_t kMarkerView = 2288;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kRows = 14;
  static constexpr int32_t kX = 85, kY = 50;
  static constexpr int32_t kSuitViews[4] = {27644, 27641, 27642, 27643};

  GinScoreDialog();
  ~GinScoreDialog() override;

  // Made, filled and shown (modal); the game keeps it.
  static GinScoreDialog* Open(GinGame& game, bool wakeScript, bool showHand);
  void Build(const GinGame& game);
  void Fill(const GinGame& game, bool showHand);
  // OK: the sheet goes; after a hand the room script goes on.
  void Close();

  kivText* Cell(int32_t row, int32_t column) const { return cells[row][column]; }
  kivView* Marker() const { return marker; }
  const std::string& TitleText() const { return title; }
  bool WakesScript() const { return wakeScript; }

 private:
  void SetValue(int32_t row, int32_t column, const std::string& text);
  void HideRow(int32_t row);

  GinScoresOKButton* okButton = nullptr;
  kivText* cells[kRows][3] = {};
  kivGroupBox* rules[6] = {};
  kivView* suit = nullptr;
  kivView* marker = nullptr;
  std::string title;
  bool wakeScript = false;
};
