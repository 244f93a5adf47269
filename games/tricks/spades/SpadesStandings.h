// The Spades score dialog after every hand: for each partnership the six
// score lines of the hand (its score at the start, what was made, set,
// exceeded or penalised, its score at the end), titled "Scores", or at the
// end of a game who won or lost, with a trophy beside the winners' score.
// Its OK goes on with the next hand or ends the game.
//
// The game keeps the open dialog; closing it disposes of the plane.
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/tricks/spades/SpadesScoring.h"

class kivGroupBox;
class kivText;
class kivView;

class SpadesStandingsOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class SpadesStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25209;
  static constexpr int32_t kTrophyView = 2288;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kRows = 2 * spades::kScoreLines;

  SpadesStandingsDialog();
  // The game forgets the dialog.
  ~SpadesStandingsDialog() override;

  // The two boxes titled with the partners' names, the twelve rows, OK, the
  // trophy and the title.
  void Build(const spades::HandScores& scores, const std::string (&names)[4]);
  // The plane and every control shown (the trophy only at a game's end).
  void ShowAll();

  kivText* Label(int32_t row) const { return labels[row]; }
  kivText* Points(int32_t row) const { return points[row]; }
  kivView* GetTrophy() const { return trophy; }
  kivGroupBox* Box(int32_t team) const { return boxes[team & 1]; }
  SpadesStandingsOKButton* GetOK() const { return ok; }

 private:
  kivGroupBox* boxes[2] = {};
  kivText* labels[kRows] = {};
  kivText* points[kRows] = {};
  SpadesStandingsOKButton* ok = nullptr;
  kivView* trophy = nullptr;
  bool gameOver = false;
};
