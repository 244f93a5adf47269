// The three dialogs of the Cribbage table: the count of a hand or the crib
// line by line with its running total, the standings (score and points
// remaining, the winner marked after a game), and the Muggins entry where a
// person types his own count. Each tells the game when it is answered; the
// game keeps the open one and disposes of it when the table goes on.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/cribgin/cribbage/CribbageFlow.h"

class BoardCharacter;
class CribbageGame;
class kivText;

namespace cribbage {

// The lines of a count in the order the dialog lists them: every fifteen,
// the pairs, the runs, the flush and nobs, each with the running total
// ("Fifteen for 2", "Pair for 4", ...); "Nothing for Zero" alone when the
// count is 0.
std::vector<std::string> CountLines(const HandScore& score);

}  // namespace cribbage

class CribDialogOkay : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class CribScoreDialog : public kivDialogBox {
 public:
  CribScoreDialog() : kivDialogBox(0, 0) {}
  ~CribScoreDialog() override;
  // Picture and place by the number of lines; title "%s's Hand" or "%s's
  // Crib"; shown.
  static CribScoreDialog* Open(CribbageGame& game, const cribbage::ShowCount& count,
                               BoardCharacter* counted);
  const std::vector<kivText*>& Lines() const { return lines; }

 private:
  std::vector<kivText*> lines;
  CribDialogOkay* okay = nullptr;
};

class CribStandingsDialog : public kivDialogBox {
 public:
  CribStandingsDialog() : kivDialogBox(0, 1) {}
  ~CribStandingsDialog() override;
  // "%s Wins" after a game, else "Current Standings"; centred and shown.
  static CribStandingsDialog* Open(CribbageGame& game);
  kivText* Score(int32_t seat) const { return scores[seat & 1]; }

 private:
  kivText* scores[2] = {};
  CribDialogOkay* okay = nullptr;
};

class CribMugginsEditBox : public EditBox {
 public:
  // Only digits and backspace reach the box.
  int32_t HandleEvent(kivEvent& event) override;
};

class CribMugginsDialog : public kivDialogBox {
 public:
  CribMugginsDialog() : kivDialogBox(0, 0) {}
  ~CribMugginsDialog() override;
  // "Enter Hand Score" or "Enter Crib Score" with an empty two-digit box.
  static CribMugginsDialog* Open(CribbageGame& game, bool crib);
  CribMugginsEditBox* Entry() const { return entry; }
  // The typed number, or -1 when the box is empty.
  int32_t Entered() const;

 private:
  CribMugginsEditBox* entry = nullptr;
  CribDialogOkay* okay = nullptr;
};
